/*
 * Binds onlooker kinds to the component classes that play them, so a mission row naming a kind can
 * be turned into a component by the factory. The binding happens as a side effect of initialising
 * a constant, before any level asks for an onlooker. Each entry stores a maker that adds its class
 * to a scene object when called; no onlooker is built here. A new kind needs its class, an entry
 * here and, if it is stationary, a row in the stationary table.
 */
#include "game/scenes/dating/DateGameObserverKinds.h"

#include "game/scenes/dating/DateGameObserverModels.h"
#include "game/scenes/dating/DateGameObserverPhones.h"
#include "game/scenes/dating/DateGameObserverStationary.h"
#include "game/scenes/dating/DateGameObserverTalks.h"
#include "game/scenes/dating/DateGameObserverWalk.h"

namespace Game {
namespace {

// The comma expression calls RegisterAll and then yields true, so the call runs during static
// initialisation. The order against globals in other source files is not fixed, so RegisterAll
// must not rely on them being ready.
[[maybe_unused]] const bool s_registered = (DateGameObserverKinds::RegisterAll(), true);

} // namespace

void DateGameObserverKinds::RegisterAll()
{
    using F = DateGameObserverFactory;
    using T = ObserverType;
    F::Register<DateGameObserverCallingMan>(T::Boy_Stand_PlayPhone);
    F::Register<DateGameObserverGirlSeatPlayPhone>(T::Girl_Seat_PlayPhone);
    F::Register<DateGameObserverBoySeatPlayPhone>(T::Boy_Seat_PlayPhone);
    F::Register<DateGameObserverGirlStandPlayPhone>(T::Girl_Stand_PlayPhone);
    // Kind and class names do not match word for word (Move_OldLady is made by the crutch walker),
    // so take the pairing from these lines.
    F::Register<DateGameObserverWalkWoman>(T::Move_Girl_Wine);
    F::Register<DateGameObserverWalkBoy>(T::Move_Boy);
    F::Register<DateGameObserverWalkGirl>(T::Move_Girl);
    F::Register<DateGameObserverWalkCrutch>(T::Move_OldLady);
    F::Register<DateGameObserverGirlSleep>(T::Girl_Sleep);
    F::Register<DateGameObserverGirlCoffee>(T::Girl_Coffee);
    F::Register<DateGameObserverGirlPopcorn>(T::Girl_Popcorn);
    F::Register<DateGameObserverGirlEatIceCream>(T::Girl_IceCream);
    F::Register<DateGameObserverGirlGym>(T::Girl_CheerLeader);
    F::Register<DateGameObserverGirlHuLaQuan>(T::Girl_HuLaQuan);
    F::Register<DateGameObserverCheersWoman>(T::Girl_Stand_Wine);
    F::Register<DateGameObserverBoyEat>(T::Boy_Pizza);
    F::Register<DateGameObserverBoyCabinet>(T::Boy_Cabinet);
    F::Register<DateGameObserverBoySeatReadBook>(T::Boy_ReadBook);
    F::Register<DateGameObserverBoyFat>(T::Fat_Boy);
    F::Register<DateGameObserverBoyStrong>(T::Storng_Boy);
    F::Register<DateGameObserverWomanCoffee>(T::OldLady_Coffee);
    F::Register<DateGameObserverWomanReadBook>(T::OldLady_ReadBook);
    F::Register<DateGameObserverWomanJuice>(T::Woman_Juice);
    F::Register<DateGameObserverPoliceInShop>(T::Police_Shop);
    F::Register<DateGameObserverPoliceSleep>(T::Police_Sleep);
    F::Register<DateGameObserverTalkWaiterBoy>(T::Talk_Waiter_Boy01);
    F::Register<DateGameObserverTalkWaiterGirl>(T::Talk_Waiter_Girl01);
    F::Register<DateGameObserverTalkBoyBoy>(T::Talk_Boy01_Boy01);
    F::Register<DateGameObserverTalkBoyGirl>(T::Talk_Boy01_Girl01);
    F::Register<DateGameObserverTalkGirlBoy>(T::Talk_Girl01_Boy01);
    F::Register<DateGameObserverTalkGirlGirl>(T::Talk_Girl01_Girl01);
    F::Register<DateGameObserverTalkGirlBagBoy>(T::Talk_Girl01Bag_Boy01);
    F::Register<DateGameObserverTalkGirlBagGirl>(T::Talk_Girl01Bag_Girl01);
}

} // namespace Game

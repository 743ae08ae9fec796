/*
 * Holds the fixed data of the onlookers that stay in one place, plus the few kinds that need more
 * than data. Infos looks a kind up in a table of character id, name, controllers and prop, and
 * subclasses then adjust the result in their own InitInfos, after the base step. The reading boy
 * and the cabinet boy also touch the scene, one by adding a tablecloth and the other by hiding a
 * door. The gym girl swaps in a set dress.
 */
#include "game/scenes/dating/DateGameObserverStationary.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CollectionExtensions.h"
#include "game/scenes/dating/DateGameStoryDoorControl.h"
#include "studio/core/WeppLoad.h"

#include <utility>

namespace Game {
namespace {

constexpr GameRoleID Girl = GameRoleID::Wepp;
constexpr GameRoleID Boy = GameRoleID::Mark;

// One kind with its data, written in the order character id, name, character controller, prop,
// prop controller and an optional final pair. Rows that leave out the pair, such as Girl_Coffee,
// take that member's default. Names are not unique: Girl_Seat_PlayPhone and Girl_Stand_Wine are
// both called DateGameObserverCheersWoman, so never use the name to find a kind.
struct Row {
    ObserverType type;
    DateGameObserverInfos infos;
};

// The phone and book kinds replace the prop named here by one of their lists when they initialise.
const std::vector<Row>& Rows()
{
    // Built on the first call and unchanged afterwards, so references into it stay valid until the
    // program ends. The first row must stay Boy_Stand_PlayPhone: Infos hands it out for kinds not
    // listed, and it matches the factory's FallbackType.
    static const std::vector<Row> rows{
        {ObserverType::Boy_Stand_PlayPhone,
         {Boy, "NightClubCallingMan", "Animator/boy_playphone_stand_anim", "",
          "Animator/boy_playphone_stand_prop_anim"}},
        {ObserverType::Girl_Seat_PlayPhone,
         {Girl, "DateGameObserverCheersWoman", "Animator/girl_playphone_seat_anim", "",
          "Animator/girl_playphone_seat_prop_anim"}},
        {ObserverType::Boy_Seat_PlayPhone,
         {Boy, "OBserverSeatPlayPhoneBoy", "Animator/npc_boy_playphone_seat_anim", "",
          "Animator/npc_boy_playphone_seat_prop_anim"}},
        {ObserverType::Girl_Stand_PlayPhone,
         {Girl, "DateGameObserverGirlStandPlayPhone", "Animator/girl_playphone_stand_anim", "",
          "Animator/girl_playphone_stand_prop_anim"}},
        {ObserverType::Girl_Sleep,
         {Girl, "DateGameObserverGirlSleep", "Animator/npc_girl_sleep_seat_anim", "", "", {0, 0.1f}}},
        {ObserverType::Girl_Coffee,
         {Girl, "DateGameObserverGirlCoffee", "Animator/npc_girl_coffee_seat_anim", "npc_girl_coffee",
          "Animator/npc_girl_coffee_seat_prop_anim"}},
        {ObserverType::Girl_Popcorn,
         {Girl, "DateGameObserverGirlPopcorn", "Animator/npc_girl_popcorn_seat_anim", "popcorn@girl_popcorn",
          "Animator/npc_girl_popcorn_seat_prop_anim"}},
        {ObserverType::Girl_IceCream,
         {Girl, "DateGameObserverGirlEatIceCream", "Animator/npc_girl_eat_icecream", "npc_icecream@girl_icecream",
          "Animator/npc_girl_eat_icecream_prop"}},
        {ObserverType::Girl_CheerLeader,
         {Girl, "DateGameObserverGirlGym", "Animator/npc_girl_gym_stand_anim", "npc_poms@girl_gym",
          "Animator/npc_girl_gym_stand_prop_anim"}},
        {ObserverType::Girl_HuLaQuan,
         {Girl, "DateGameObserverGirlHuLaQuan", "Animator/npc_girl_hulaquan_anim", "npc_girl_hulaquan",
          "Animator/npc_girl_hulaquan_prop_anim"}},
        {ObserverType::Girl_Stand_Wine,
         {Girl, "DateGameObserverCheersWoman", "Animator/girl_cheer_stand_anim", "date@brittany_cheers",
          "Animator/girl_cheer_stand_prop_anim"}},
        {ObserverType::Boy_Pizza,
         {Boy, "DateGameObserverBoyEat", "Animator/npc_boy_pizza_seat_anim", "pizza@boy_eat",
          "Animator/npc_boy_pizza_seat_prop_anim"}},
        {ObserverType::Boy_Cabinet,
         {Boy, "DateGameObserverBoyCabinet", "Animator/npc_boy_cabinet_stand_anim", "door@boy_cabinet",
          "Animator/npc_boy_cabinet_stand_prop_anim"}},
        {ObserverType::Boy_ReadBook,
         {Boy, "OBserverSeatReadBookBoy", "Animator/boy_readbook_seat_anim", "",
          "Animator/boy_readbook_seat_prop_anim"}},
        {ObserverType::Fat_Boy,
         {Girl,
          "gym_boy_fat",
          "Animator/npc_boy_fat_anim",
          "npc_boy_fat_prop",
          "Animator/npc_boy_fat_prop_anim",
          {0, 0.45f}}},
        {ObserverType::Storng_Boy,
         {Girl, "DateGameObserverBoyStrong", "Animator/npc_boy_strong_anim", "", "", {0, 0.45f}}},
        {ObserverType::OldLady_Coffee,
         {Girl,
          "DateGameObserverWomanCoffee",
          "Animator/npc_woman_seat_coffee",
          "npc_woman_coffee",
          "Animator/npc_woman_seat_coffee_prop",
          {0, 0.17f}}},
        {ObserverType::OldLady_ReadBook,
         {Girl,
          "DateGameObserverWomanReadBook",
          "Animator/npc_woman_readbook",
          "npc_woman_book",
          "Animator/npc_woman_readbook_prop",
          {0, 0.17f}}},
        {ObserverType::Woman_Juice,
         {Girl, "DateGameObserverWomanJuice", "Animator/npc_woman_juice", "npc_woman_juice",
          "Animator/npc_woman_juice_prop"}},
        {ObserverType::Police_Shop,
         {Girl,
          "DateGameObserverPoliceInShop",
          "Animator/npc_police_shopping",
          "npc_police_DuiJiangJi",
          "Animator/npc_police_shopping_prop",
          {0, 0.45f}}},
        {ObserverType::Police_Sleep,
         {Girl,
          "DateGameObserverPoliceSleep",
          "Animator/npc_police_sleep",
          "npc_police",
          "Animator/npc_police_sleep",
          {0, 0.2f}}},
        {ObserverType::Talk_Waiter_Boy01,
         {Boy, "DateGameObserverWaiterBoy", "Animator/npc_talk_boy_right_001", "npc_waiter", "Animator/npc_waiter"}},
        {ObserverType::Talk_Waiter_Girl01,
         {Girl, "DateGameObserverTalkWaiterGirl", "Animator/npc_talk_girl_right_001", "npc_waiter",
          "Animator/npc_waiter"}},
        {ObserverType::Talk_Boy01_Boy01,
         {Boy, "DateGameObserverTalkBoyBoy", "Animator/npc_talk_boy_left_001", "", "Animator/npc_talk_boy_right_001"}},
        {ObserverType::Talk_Boy01_Girl01,
         {Boy, "DateGameObserverTalkBoyGirl", "Animator/npc_talk_boy_left_001", "",
          "Animator/npc_talk_girl_right_001"}},
        {ObserverType::Talk_Girl01_Boy01,
         {Girl, "DateGameObserverTalkGirlBoy", "Animator/npc_talk_girl_left_002", "", ""}},
        {ObserverType::Talk_Girl01_Girl01,
         {Girl, "DateGameObserverTalkGirlGirl", "Animator/npc_talk_girl_left_002", "", ""}},
        {ObserverType::Talk_Girl01Bag_Boy01,
         {Girl, "DateGameObserverTalkGirlBoy", "Animator/npc_talk_girl_left_001", "npc_girl_bag",
          "Animator/npc_talk_girl_left_001_prop"}},
        {ObserverType::Talk_Girl01Bag_Girl01,
         {Girl, "DateGameObserverTalkGirlGirl", "Animator/npc_talk_girl_left_001", "npc_girl_bag",
          "Animator/npc_talk_girl_left_001_prop"}},
    };
    return rows;
}

} // namespace

// Scans from the top and returns the first match, so a second row for the same kind would have no
// effect. The result refers into the shared table; callers change their own settings, not the row.
const DateGameObserverInfos& DateGameObserverStationary::Infos(ObserverType type)
{
    for (const Row& row : Rows())
        if (row.type == type)
            return row.infos;
    // Reached by kinds without a row, for example the Move_ kinds: Infos(ObserverType::Move_Boy)
    // returns the NightClubCallingMan data. This needs the table to have at least one row.
    return Rows().front().infos;
}

void DateGameObserverBoyCabinet::InitInfos()
{
    DateGameObserverStationary::InitInfos();
    // His row brings a door as the prop, door@boy_cabinet, so the door already in the scene is
    // hidden when he initialises. A scene without that control is left as it is.
    if (auto* door = Engine::FindObjectOfType<DateGameStoryDoorControl>())
        door->HideDoor();
}

// The list is filled in the constructor so that it is ready when InitInfos draws from it.
DateGameObserverBoySeatReadBook::DateGameObserverBoySeatReadBook()
    : DateGameObserverStationary(ObserverType::Boy_ReadBook), _BookPropPaths{"npc_book_001", "npc_book_002"}
{
}

void DateGameObserverBoySeatReadBook::InitInfos()
{
    DateGameObserverStationary::InitInfos();
    // Same order as the phone onlookers: base data first, then the random book over it. With an
    // empty list the path from the base step stands.
    if (!_BookPropPaths.empty())
        SetPropPath(Vostrel::IListExtensions::GetRandomItem(_BookPropPaths));
}

void DateGameObserverBoySeatReadBook::AfterRoleCreate()
{
    DateGameObserverStationary::AfterRoleCreate();
    // Parented to the onlooker, so the cloth moves with him. It is not added to AllAnimators, and
    // state triggers do not reach it.
    Engine::SceneObject* cloth =
        Quorvane::WeppLoad::Instantiate(TableclothPath, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
    // A missing template costs only the cloth; the character and the base step are already done.
    if (!cloth)
        return;
    // Offsets are in the onlooker's own space. With him at (2, 0, 5), unrotated and unscaled, the
    // cloth lands at (1.7, 0, 4.8).
    cloth->GetTransform().SetLocalPosition({-0.3f, 0, -0.2f});
    cloth->GetTransform().SetLocalEulerAngles({-90, 0, 0});
}

// Replaces the base dress entirely instead of adding to it, so she wears the same five parts every
// time. Bottom, hat, shoes and top share the number 025, while the hair is 004; change the four
// together to keep the outfit matched.
std::vector<std::string> DateGameObserverGirlGym::GetRoleDress()
{
    return {"girl_bottom_025", "girl_hat_025", "girl_shoes_025", "girl_top_025", "girl_hair_004"};
}

} // namespace Game

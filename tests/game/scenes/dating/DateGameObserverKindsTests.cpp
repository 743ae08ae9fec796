// The onlooker kinds on characters of the test configuration and the shipped templates and
// controllers: every stationary kind as the factory makes it, and the kinds with creation steps of
// their own (models, pairs, phones, the cabinet, the book reader).

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/scenes/dating/AnimatorAutoSwitchRolePose.h"
#include "game/scenes/dating/DateGameObserverKinds.h"
#include "game/scenes/dating/DateGameObserverModels.h"
#include "game/scenes/dating/DateGameObserverPhones.h"
#include "game/scenes/dating/DateGameObserverStationary.h"
#include "game/scenes/dating/DateGameObserverTalks.h"
#include "game/scenes/dating/DateGameStoryDoorControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/game/model/record/CharacterTestSupport.h"

#include <cmath>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Game::ObserverType;

// Makes onlookers through the factory on a cut-down character configuration and checks what they
// have built once the scene has run. The fixture adds a boy and a body prefab to the inherited
// files, seeds the random numbers and registers the kinds before each test. A test calls Make, may
// still change the onlooker's fields, and then calls Step, during which the characters, props and
// animators come into being. After that it reads AllAnimators, ObserverRole and ObserverHead,
// usually against a table with one row per case.
class DateGameObserverKindsTest : public Testing::CharacterTest {
protected:
    // Boys as well as girls, and a body with an animator for the onlookers' controllers.
    std::map<std::string, std::string> Files() const override
    {
        // Starts from the inherited files and changes two of them in place, so the rest of the
        // test configuration stays as the base class gives it.
        auto files = CharacterTest::Files();
        std::string& global = files["cfg/global.json"];
        const std::string wepp = R"({"assetPath": "cfg/role_wepp.json"})";
        // The new entry goes straight after the existing one, so the list reads wepp, then mark.
        // The search text must match the inherited JSON to the character: if it is not found,
        // replace gets npos and throws std::out_of_range, which stops the test before anything is
        // loaded.
        global.replace(global.find(wepp), wepp.size(), wepp + R"(, {"assetPath": "cfg/role_mark.json"})");
        files["cfg/role_mark.json"] = R"({"id": "Mark"})";
        // Replaces any prefab the base class has under this path. The Animator on the root takes
        // the onlookers' controllers, and the chain Bip01, Bip01_Spine, Bip01_Head gives the body
        // a head bone.
        files["role/player.prefab"] =
            R"({"name": "player", "components": [{"type": "Animator"}], "children": [{"name": "Bip01", "children": [{"name": "Bip01_Spine", "children": [{"name": "Bip01_Head"}]}]}]})";
        return files;
    }

    // The base set-up comes first because the last line hands the inherited control to the role
    // tool, through which characters are created.
    void SetUp() override
    {
        CharacterTest::SetUp();
        // A fixed seed before each test makes whatever draws from Engine::Random come out the same
        // on each run and independent of the tests that ran earlier.
        Engine::Random::InitState(3);
        Game::DateGameObserverKinds::RegisterAll();
        Game::GameCreateRoleTool::Instance()->_roleControl = control;
    }

    // The onlooker the factory makes for the kind, initialised at a watch point facing that way.
    Game::DateGameObserverBase* Make(ObserverType type, Game::DateGameDir dir = Game::DateGameDir::Left)
    {
        // The type is the one field filled in; the rest of the data keeps its defaults.
        Game::DateGameObserverData data;
        data.observerType = type;
        Engine::SceneObject* object = Engine::SceneObject::Create("Onlooker");
        Game::DateGameObserverBase* observer = Game::DateGameObserverFactory::AddObserverBase(data, *object);
        if (!observer)
            return nullptr;
        // Has to be set before the caller's first Step, because a talking pair uses the direction
        // to choose which of its two characters carries the marks.
        observer->WatchPointDirState = dir;
        return observer;
    }

    static std::vector<std::string> ControllerNames(const Game::DateGameObserverBase& observer)
    {
        // An animator that is missing or has no controller gives "-" instead of being left out, so
        // each name keeps the index its animator has in AllAnimators.
        std::vector<std::string> names;
        for (const auto& animator : observer.AllAnimators)
            names.push_back(animator && animator->RuntimeController() ? animator->RuntimeController()->Name() : "-");
        return names;
    }

    // The controller of the character's own animator.
    static std::string RoleController(Quorvane::WeppRoleEntity* entity)
    {
        // A missing entity, animator or controller gives an empty string, so a comparison with an
        // expected name fails with a message instead of crashing on a null pointer.
        auto* animator = entity ? entity->GetComponentInChildren<Engine::Animator>(true) : nullptr;
        return animator && animator->RuntimeController() ? animator->RuntimeController()->Name() : "";
    }

    // Walks up the parents from the bone until it meets the root. In the test prefab, Bip01_Head
    // passes Bip01_Spine and Bip01 and matches at player. The root counts as below itself, and a
    // null bone gives false.
    static bool IsBelow(const Engine::Transform* bone, const Engine::Transform& root)
    {
        for (; bone; bone = bone->Parent())
            if (bone == &root)
                return true;
        return false;
    }
};

TEST_F(DateGameObserverKindsTest, EveryStationaryKindIsMadeWithItsControllersAndProps)
{
    struct Case {
        ObserverType type;
        // A reference, since std::type_info cannot be copied; the objects typeid refers to live
        // until the program ends.
        const std::type_info& kind;
        // The path found must be one of these, so a row with an empty set would fail whatever the
        // onlooker shows.
        std::set<std::string> props;          // the prop it shows (one of them for phones and books)
        std::vector<std::string> controllers; // every animator's controller, in creation order
        float tipY;
    };
    // Either phone is accepted, so the rows do not depend on which one the seed happens to pick.
    const std::set<std::string> boyPhones{"npc_boy_phone_001", "npc_boy_phone_002"};
    const std::set<std::string> selfies{"park@brittany_phone_001", "park@brittany_phone_002"};
    using namespace Game;
    // The order of the controllers is part of the expectation and differs between kinds.
    // Girl_Coffee lists the character before the prop, Fat_Boy the prop before the model, and the
    // pairs with a bag list the left character, the right character and then the bag.
    const Case cases[] = {
        {ObserverType::Boy_Stand_PlayPhone,
         typeid(DateGameObserverCallingMan),
         boyPhones,
         {"boy_playphone_stand_anim", "boy_playphone_stand_prop_anim"},
         0.4f},
        {ObserverType::Girl_Seat_PlayPhone,
         typeid(DateGameObserverGirlSeatPlayPhone),
         selfies,
         {"girl_playphone_seat_anim", "girl_playphone_seat_prop_anim"},
         0.4f},
        {ObserverType::Boy_Seat_PlayPhone,
         typeid(DateGameObserverBoySeatPlayPhone),
         boyPhones,
         {"npc_boy_playphone_seat_anim", "npc_boy_playphone_seat_prop_anim"},
         0.4f},
        {ObserverType::Girl_Stand_PlayPhone,
         typeid(DateGameObserverGirlStandPlayPhone),
         selfies,
         {"girl_playphone_stand_anim", "girl_playphone_stand_prop_anim"},
         0.4f},
        {ObserverType::Girl_Sleep, typeid(DateGameObserverGirlSleep), {""}, {"npc_girl_sleep_seat_anim"}, 0.1f},
        {ObserverType::Girl_Coffee,
         typeid(DateGameObserverGirlCoffee),
         {"npc_girl_coffee"},
         {"npc_girl_coffee_seat_anim", "npc_girl_coffee_seat_prop_anim"},
         0.4f},
        {ObserverType::Girl_Popcorn,
         typeid(DateGameObserverGirlPopcorn),
         {"popcorn@girl_popcorn"},
         {"npc_girl_popcorn_seat_anim", "npc_girl_popcorn_seat_prop_anim"},
         0.4f},
        {ObserverType::Girl_IceCream,
         typeid(DateGameObserverGirlEatIceCream),
         {"npc_icecream@girl_icecream"},
         {"npc_girl_eat_icecream", "npc_girl_eat_icecream_prop"},
         0.4f},
        {ObserverType::Girl_CheerLeader,
         typeid(DateGameObserverGirlGym),
         {"npc_poms@girl_gym"},
         {"npc_girl_gym_stand_anim", "npc_girl_gym_stand_prop_anim"},
         0.4f},
        {ObserverType::Girl_HuLaQuan,
         typeid(DateGameObserverGirlHuLaQuan),
         {"npc_girl_hulaquan"},
         {"npc_girl_hulaquan_anim", "npc_girl_hulaquan_prop_anim"},
         0.4f},
        {ObserverType::Girl_Stand_Wine,
         typeid(DateGameObserverCheersWoman),
         {"date@brittany_cheers"},
         {"girl_cheer_stand_anim", "girl_cheer_stand_prop_anim"},
         0.4f},
        {ObserverType::Boy_Pizza,
         typeid(DateGameObserverBoyEat),
         {"pizza@boy_eat"},
         {"npc_boy_pizza_seat_anim", "npc_boy_pizza_seat_prop_anim"},
         0.4f},
        {ObserverType::Boy_Cabinet,
         typeid(DateGameObserverBoyCabinet),
         {"door@boy_cabinet"},
         {"npc_boy_cabinet_stand_anim", "npc_boy_cabinet_stand_prop_anim"},
         0.4f},
        {ObserverType::Boy_ReadBook,
         typeid(DateGameObserverBoySeatReadBook),
         {"npc_book_001", "npc_book_002"},
         {"boy_readbook_seat_anim", "boy_readbook_seat_prop_anim"},
         0.4f},
        {ObserverType::Fat_Boy,
         typeid(DateGameObserverBoyFat),
         {"npc_boy_fat_prop"},
         {"npc_boy_fat_prop_anim", "npc_boy_fat_anim"},
         0.45f},
        {ObserverType::Storng_Boy, typeid(DateGameObserverBoyStrong), {""}, {"npc_boy_strong_anim"}, 0.45f},
        {ObserverType::OldLady_Coffee,
         typeid(DateGameObserverWomanCoffee),
         {"npc_woman_coffee"},
         {"npc_woman_seat_coffee_prop", "npc_woman_seat_coffee"},
         0.17f},
        {ObserverType::OldLady_ReadBook,
         typeid(DateGameObserverWomanReadBook),
         {"npc_woman_book"},
         {"npc_woman_readbook_prop", "npc_woman_readbook"},
         0.17f},
        {ObserverType::Woman_Juice,
         typeid(DateGameObserverWomanJuice),
         {"npc_woman_juice"},
         {"npc_woman_juice", "npc_woman_juice_prop"},
         0.4f},
        {ObserverType::Police_Shop,
         typeid(DateGameObserverPoliceInShop),
         {"npc_police_DuiJiangJi"},
         {"npc_police_shopping_prop", "npc_police_shopping"},
         0.45f},
        {ObserverType::Police_Sleep, typeid(DateGameObserverPoliceSleep), {"npc_police"}, {"npc_police_sleep"}, 0.2f},
        {ObserverType::Talk_Waiter_Boy01,
         typeid(DateGameObserverTalkWaiterBoy),
         {"npc_waiter"},
         {"npc_talk_boy_right_001", "npc_waiter"},
         0.4f},
        {ObserverType::Talk_Waiter_Girl01,
         typeid(DateGameObserverTalkWaiterGirl),
         {"npc_waiter"},
         {"npc_talk_girl_right_001", "npc_waiter"},
         0.4f},
        {ObserverType::Talk_Boy01_Boy01,
         typeid(DateGameObserverTalkBoyBoy),
         {""},
         {"npc_talk_boy_left_001", "npc_talk_boy_right_001"},
         0.4f},
        {ObserverType::Talk_Boy01_Girl01,
         typeid(DateGameObserverTalkBoyGirl),
         {""},
         {"npc_talk_boy_left_001", "npc_talk_girl_right_001"},
         0.4f},
        {ObserverType::Talk_Girl01_Boy01,
         typeid(DateGameObserverTalkGirlBoy),
         {""},
         {"npc_talk_girl_left_002", "npc_talk_boy_right_001"},
         0.4f},
        {ObserverType::Talk_Girl01_Girl01,
         typeid(DateGameObserverTalkGirlGirl),
         {""},
         {"npc_talk_girl_left_002", "npc_talk_girl_right_001"},
         0.4f},
        {ObserverType::Talk_Girl01Bag_Boy01,
         typeid(DateGameObserverTalkGirlBagBoy),
         {"npc_girl_bag"},
         {"npc_talk_girl_left_001", "npc_talk_boy_right_001", "npc_talk_girl_left_001_prop"},
         0.4f},
        {ObserverType::Talk_Girl01Bag_Girl01,
         typeid(DateGameObserverTalkGirlBagGirl),
         {"npc_girl_bag"},
         {"npc_talk_girl_left_001", "npc_talk_girl_right_001", "npc_talk_girl_left_001_prop"},
         0.4f},
    };
    // Guards against a row being dropped by accident; adding a row means raising the number. It
    // counts rows, not enum values, so a new ObserverType does not trip it.
    ASSERT_EQ(std::size(cases), 29u);
    for (const Case& c : cases) {
        SCOPED_TRACE(Game::DateGameObserverTypeExcention::Name(c.type));
        // The onlookers of earlier rows are not destroyed, so they stay in the scene while later
        // ones are built.
        Game::DateGameObserverBase* observer = Make(c.type);
        // An ASSERT ends the whole test, not just this row. It is used where the following lines
        // dereference the pointer; the EXPECT checks let the remaining rows run.
        ASSERT_NE(observer, nullptr);
        Step();
        // Dereferencing gives the dynamic type, and the comparison is exact: a class derived from
        // the expected one would fail.
        EXPECT_EQ(typeid(*observer), c.kind);
        EXPECT_TRUE(c.props.count(observer->PropPath())) << observer->PropPath();
        // Compares the whole list, so a missing, extra or swapped animator fails, as does one
        // without its controller, which shows up as "-".
        EXPECT_EQ(ControllerNames(*observer), c.controllers);
        EXPECT_FLOAT_EQ(observer->tip_offset.y, c.tipY);
        ASSERT_NE(observer->ObserverRole(), nullptr);
        EXPECT_TRUE(observer->ObserverHead);
        // Each animator has a copy of its own or, for the models, the shared resource; all react.
        observer->SetAnimatorTrigger(Game::DateGameObserverBase::ObserveTrigger);
        // Gives the animators time to leave their first state and arrive in the triggered one. The
        // state is read from props as well as characters, since both are in AllAnimators.
        Step(20);
        for (const auto& animator : observer->AllAnimators)
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("observe"));
    }
}

TEST_F(DateGameObserverKindsTest, AKindWithoutAClassOfItsOwnIsTheCallingMan)
{
    // Zero, 104 and a negative number must all give the same fallback class rather than null. Only
    // the class is looked at, so the onlookers are not stepped and need no controllers.
    for (int value : {0, 4 + 100, -1}) {
        Game::DateGameObserverData data;
        data.observerType = static_cast<ObserverType>(value);
        Engine::SceneObject* object = Engine::SceneObject::Create("Onlooker");
        Game::DateGameObserverBase* observer = Game::DateGameObserverFactory::AddObserverBase(data, *object);
        ASSERT_NE(observer, nullptr);
        EXPECT_EQ(typeid(*observer), typeid(Game::DateGameObserverCallingMan)) << value;
    }
}

TEST_F(DateGameObserverKindsTest, ModelOnlookersKeepAHiddenStandInThatGoesWithThem)
{
    struct Case {
        ObserverType type;
        const char* model;
        // True if the animator plays a controller object of its own instead of the loaded asset
        // itself.
        bool ownCopy;
    };
    // The copy depends on the kind, not on the model: npc_principal plays the shared controller
    // with the coffee and its own copy with the book, and npc_police likewise differs between shop
    // and sleep.
    const Case cases[] = {
        {ObserverType::Girl_Sleep, "npc_woman", false},          {ObserverType::Fat_Boy, "gym_boy_fat", false},
        {ObserverType::Storng_Boy, "gym_boy_muscle", false},     {ObserverType::OldLady_Coffee, "npc_principal", false},
        {ObserverType::OldLady_ReadBook, "npc_principal", true}, {ObserverType::Police_Shop, "npc_police", false},
        {ObserverType::Police_Sleep, "npc_police", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Game::DateGameObserverBase* observer = Make(c.type);
        Step();
        // Held as a Ref, which turns false once the entity is destroyed; a raw pointer would
        // dangle at the last check.
        Engine::Ref<Quorvane::WeppRoleEntity> standIn = observer->ObserverRole();
        ASSERT_TRUE(standIn);
        // For these kinds ObserverRole is an inactive character, while the animated figure is a
        // separate model.
        EXPECT_FALSE(standIn->GetSceneObject()->ActiveSelf());
        // The head is the model's; the model plays the last controller.
        const Engine::Animator& model = *observer->AllAnimators.back();
        EXPECT_EQ(model.GetSceneObject()->Name(), std::string(c.model) + "(Clone)");
        ASSERT_TRUE(observer->ObserverHead);
        EXPECT_TRUE(IsBelow(observer->ObserverHead.Get(), model.GetTransform()));
        // Loads the asset again by the name of the controller in use, for example
        // "Animator/npc_police_sleep", and compares addresses. This relies on the loader returning
        // the same object for the same path, and on a copy keeping its asset's name.
        auto shared = Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(
            "Animator/" + model.RuntimeController()->Name());
        EXPECT_EQ(model.RuntimeController() != shared, c.ownCopy);

        // Only the onlooker's own object is destroyed, so the hidden character has to go as a
        // consequence. The Step lets the destruction take effect before the Ref is tested.
        Engine::Object::Destroy(observer->GetSceneObject());
        Step();
        EXPECT_FALSE(standIn);
    }
}

TEST_F(DateGameObserverKindsTest, TalkingPairsHandTheirMarksToTheSecondCharacter)
{
    struct Case {
        ObserverType type;
        Game::DateGameDir dir;
        const char* roleController; // the character whose head carries the marks
    };
    // The boy and girl pair changes with the direction: facing right the first character carries
    // the marks, facing left the second. The two pairs of the same sex are tried facing right,
    // where the second character carries them.
    const Case cases[] = {
        {ObserverType::Talk_Boy01_Girl01, Game::DateGameDir::Right, "npc_talk_boy_left_001"},
        {ObserverType::Talk_Boy01_Girl01, Game::DateGameDir::Left, "npc_talk_girl_right_001"},
        {ObserverType::Talk_Boy01_Boy01, Game::DateGameDir::Right, "npc_talk_boy_right_001"},
        {ObserverType::Talk_Girl01Bag_Girl01, Game::DateGameDir::Right, "npc_talk_girl_right_001"},
    };
    for (const Case& c : cases) {
        // The direction is part of the trace because the same pair occurs twice in the table.
        SCOPED_TRACE(std::string(Game::DateGameObserverTypeExcention::Name(c.type)) +
                     (c.dir == Game::DateGameDir::Left ? " left" : " right"));
        Game::DateGameObserverBase* observer = Make(c.type, c.dir);
        Step();
        // The two characters are told apart by the controller they play, so this shows which of
        // them ObserverRole returns.
        EXPECT_EQ(RoleController(observer->ObserverRole()), c.roleController);
        ASSERT_TRUE(observer->ObserverHead);
        // The head must belong to that same character, not to its partner.
        EXPECT_TRUE(IsBelow(observer->ObserverHead.Get(), observer->ObserverRole()->GetTransform()));
    }
}

TEST_F(DateGameObserverKindsTest, ASecondCharacterWithoutItsControllerStillCountsAndTriggersSkipIt)
{
    // The cast to the concrete class is needed to reach the path of the second character's
    // controller.
    auto* pair = dynamic_cast<Game::DateGameObserverTalkGirlGirl*>(Make(ObserverType::Talk_Girl01_Girl01));
    ASSERT_NE(pair, nullptr);
    // Takes effect because the controller is loaded during the Step below, not in Make.
    pair->_LessRoleAnim = "Animator/no_such_controller";
    Step();
    // The second animator keeps its place in the list though it has nothing to play, so index 0 is
    // still the first character.
    ASSERT_EQ(pair->AllAnimators.size(), 2u);
    EXPECT_FALSE(pair->AllAnimators[1]->HasController());
    // The trigger goes to the whole list; the animator without a controller must not stop the
    // first one from reaching "catch".
    pair->SetAnimatorTrigger(Game::DateGameObserverBase::CatchTrigger);
    Step(20);
    EXPECT_TRUE(pair->AllAnimators[0]->GetCurrentAnimatorStateInfo(0).IsName("catch"));
}

TEST_F(DateGameObserverKindsTest, GirlsWithPhonesListenForTheirSecondPose)
{
    for (ObserverType type : {ObserverType::Girl_Seat_PlayPhone, ObserverType::Girl_Stand_PlayPhone}) {
        Game::DateGameObserverBase* observer = Make(type);
        Step();
        Engine::Animator* animator = observer->ObserverRole()->Animation()->animator();
        // The pose switch is a behaviour found through the animator, so the controller must be in
        // place, hence the Step before it.
        auto* pose = animator->GetBehaviour<Game::AnimatorAutoSwitchRolePose>();
        ASSERT_NE(pose, nullptr);
        EXPECT_TRUE(pose->OnPlayPose02) << static_cast<int>(type);
        // Called directly instead of waiting for the animation to reach that point. Nothing is
        // checked afterwards; the call just has to return normally on a fully built onlooker.
        pose->OnPlayPose02();
    }
    // A boy's controller switches no poses.
    Game::DateGameObserverBase* boy = Make(ObserverType::Boy_Seat_PlayPhone);
    Step();
    // The front animator is the boy's own, as his character controller comes before the phone's in
    // creation order.
    EXPECT_EQ(boy->AllAnimators.front()->GetBehaviour<Game::AnimatorAutoSwitchRolePose>(), nullptr);
}

TEST_F(DateGameObserverKindsTest, CabinetHidesTheStoryDoorAndTheReaderLaysACloth)
{
    Engine::SceneObject* door = Engine::SceneObject::Create("Door");
    // The door control must be in the scene with its door assigned before the cabinet onlooker is
    // stepped, since that is when the door gets hidden.
    Engine::SceneObject::Create("Story")->AddComponent<Game::DateGameStoryDoorControl>()->m_Door = door;
    Make(ObserverType::Boy_Cabinet);
    Step();
    EXPECT_FALSE(door->ActiveSelf());

    Game::DateGameObserverBase* reader = Make(ObserverType::Boy_ReadBook);
    Step();
    Engine::SceneObject* cloth = nullptr;
    // Looks at the reader's direct children only, so the cloth must hang on the onlooker itself
    // and not deeper down.
    for (int i = 0; i < reader->GetTransform().ChildCount(); ++i)
        if (Engine::SceneObject& child = reader->GetTransform().GetChild(i)->GetSceneObject();
            child.Name() == std::string(Game::DateGameObserverBoySeatReadBook::TableclothPath) + "(Clone)")
            cloth = &child;
    ASSERT_NE(cloth, nullptr);
    // Local values, so the cloth keeps this offset from the reader wherever the onlooker is
    // placed.
    EXPECT_FLOAT_EQ(cloth->GetTransform().LocalPosition().x, -0.3f);
    EXPECT_FLOAT_EQ(cloth->GetTransform().LocalPosition().z, -0.2f);
    // Brings the angle into the range from 0 to 360, so both ways of writing the same rotation
    // pass: -90 becomes 270, and 270 becomes 630 and then 270 again. The tolerance absorbs
    // rounding in the conversion to Euler angles.
    EXPECT_NEAR(std::fmod(cloth->GetTransform().LocalEulerAngles().x + 360.0f, 360.0f), 270, 0.01f);
}

} // namespace

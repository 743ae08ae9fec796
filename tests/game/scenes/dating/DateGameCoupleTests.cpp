// The dating couple: its four states and the triggers they fire, the controller chosen for each
// role, the shipped couple controllers, the idle poses, the boy's phone and the places' spots.

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/dating/DateGameAnimDate.h"
#include "game/scenes/dating/DateGameCoupleBehaviours.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameSceneManagerPlaces.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Game;
using State = DateGameRolerState;

namespace {

// idle, the two kiss states and one "heard_<trigger>" state per trigger, reached from any state:
// after a step the state names the trigger that was set.
const nlohmann::json ProbeJson = nlohmann::json::parse(R"({
    "parameters": [{"name": "kiss", "type": "Trigger"}, {"name": "flirtend", "type": "Trigger"},
                   {"name": "catch", "type": "Trigger"}, {"name": "pose001", "type": "Trigger"},
                   {"name": "pose002", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "idle",
        "states": [{"name": "idle", "length": 100}, {"name": "kiss_start", "length": 100},
                   {"name": "kiss_cycle", "length": 100}, {"name": "heard_kiss"}, {"name": "heard_flirtend"},
                   {"name": "heard_catch"}, {"name": "heard_pose001"}, {"name": "heard_pose002"}],
        "anyStateTransitions": [
            {"to": "heard_kiss", "conditions": [{"parameter": "kiss", "mode": "If"}], "duration": 0},
            {"to": "heard_flirtend", "conditions": [{"parameter": "flirtend", "mode": "If"}], "duration": 0},
            {"to": "heard_catch", "conditions": [{"parameter": "catch", "mode": "If"}], "duration": 0},
            {"to": "heard_pose001", "conditions": [{"parameter": "pose001", "mode": "If"}], "duration": 0},
            {"to": "heard_pose002", "conditions": [{"parameter": "pose002", "mode": "If"}], "duration": 0}]}]})");

// Gives the tests roles whose animators can be stepped by hand. With the probe controller a
// trigger shows up as a state name, but only after an Update, so the usual order is to bring the
// animators to a known state, call the couple's operation, step, and then read StateOf.
class DateGameCoupleTest : public Testing::EngineTest {
protected:
    // A character: a role entity with its animator on a child, playing the controller.
    Quorvane::WeppRoleEntity* MakeRole(const std::string& name,
                                       std::shared_ptr<Engine::RuntimeAnimatorController> controller = nullptr)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create(name);
        auto* role = root->AddComponent<Quorvane::WeppRoleEntity>();
        Engine::SceneObject* body = Engine::SceneObject::Create("body");
        body->GetTransform().SetParent(&root->GetTransform(), false);
        auto* animator = body->AddComponent<Engine::Animator>();
        // Without a controller the animator stays empty, which the level tests rely on: there
        // SetRolesAnim is what assigns one.
        if (controller)
            animator->SetRuntimeController(std::move(controller));
        return role;
    }
    static std::shared_ptr<Engine::AnimatorController> Probe()
    {
        // Parsed anew on each call, and MakeProbeCouple calls it once per role, so the two
        // animators are not handed the same controller object.
        return Engine::AnimatorController::FromJson(ProbeJson, "probe", "test");
    }
    static Engine::Animator* AnimatorOf(Quorvane::WeppRoleEntity* role)
    {
        return role->GetComponentInChildren<Engine::Animator>(true);
    }
    // A couple control over two roles playing the probe controller.
    std::tuple<DateGameKissRoleCtrl*, Quorvane::WeppRoleEntity*, Quorvane::WeppRoleEntity*> MakeProbeCouple()
    {
        auto* couple = Engine::SceneObject::Create("Level")->AddComponent<DateGameKissRoleCtrl>();
        Quorvane::WeppRoleEntity* main = MakeRole("Main", Probe());
        Quorvane::WeppRoleEntity* less = MakeRole("Less", Probe());
        couple->AddKissRole(main, less);
        return {couple, main, less};
    }
    static std::string StateOf(Engine::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }
    // Update(0) makes the requested state current without any time passing, so StateOf can be read
    // straight afterwards.
    static void PlayNow(Engine::Animator* animator, const std::string& state)
    {
        animator->Play(state);
        animator->Update(0);
    }
};

// ---- The couple's states

TEST_F(DateGameCoupleTest, EachOperationChangesOnlyFromItsStatesAndFiresItsTriggerOnBothRoles)
{
    using Op = void (DateGameKissRoleCtrl::*)();
    // One row per starting state and operation. A refused operation keeps the state, tells nobody
    // and leaves the animators in idle. Kissing again is the special row: the state stays Kiss,
    // yet one change is told and the trigger fires again.
    const struct {
        const char* name;
        State from;
        Op op;
        State to;
        int changes;
        const char* heard; // the state both animators reach: the trigger fired, or "idle" for none
    } cases[] = {
        {"flirt from idle", State::Idle, &DateGameKissRoleCtrl::StartFlirt, State::Flirt, 1, "heard_kiss"},
        {"flirt while flirting", State::Flirt, &DateGameKissRoleCtrl::StartFlirt, State::Flirt, 0, "idle"},
        {"flirt while caught", State::Catch, &DateGameKissRoleCtrl::StartFlirt, State::Catch, 0, "idle"},
        {"end a flirt", State::Flirt, &DateGameKissRoleCtrl::EndFlirt, State::Idle, 1, "heard_flirtend"},
        {"end while idle", State::Idle, &DateGameKissRoleCtrl::EndFlirt, State::Idle, 0, "idle"},
        {"end while caught", State::Catch, &DateGameKissRoleCtrl::EndFlirt, State::Catch, 0, "idle"},
        {"end while kissing", State::Kiss, &DateGameKissRoleCtrl::EndFlirt, State::Kiss, 0, "idle"},
        {"catch a flirt", State::Flirt, &DateGameKissRoleCtrl::CatchFlirt, State::Catch, 1, "heard_catch"},
        {"catch when caught", State::Catch, &DateGameKissRoleCtrl::CatchFlirt, State::Catch, 0, "idle"},
        {"kiss when caught", State::Catch, &DateGameKissRoleCtrl::StartKiss, State::Kiss, 1, "heard_kiss"},
        {"kiss again", State::Kiss, &DateGameKissRoleCtrl::StartKiss, State::Kiss, 1, "heard_kiss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [couple, main, less] = MakeProbeCouple();
        ASSERT_EQ(couple->Animators().size(), 2u);
        for (Quorvane::WeppRoleEntity* role : {main, less})
            AnimatorOf(role)->Update(0);
        // Sets the starting state before the listener is attached, so this change is not counted
        // in told. It fires no trigger either, or the rows that expect "idle" would fail.
        couple->ChangeState(c.from);
        std::vector<State> told;
        couple->OnStateChange = [&told](State s) { told.push_back(s); };

        (couple->*c.op)();

        EXPECT_EQ(couple->State(), c.to);
        EXPECT_EQ(static_cast<int>(told.size()), c.changes);
        // LastState is compared only after a change, since a refused operation leaves there
        // whatever the set-up call stored.
        if (c.changes == 1) {
            EXPECT_EQ(told[0], c.to);
            EXPECT_EQ(couple->LastState(), c.from);
        }
        for (Quorvane::WeppRoleEntity* role : {main, less}) {
            // The probe's transitions have zero duration, so one short step is enough to take up
            // the trigger and land in its heard state.
            AnimatorOf(role)->Update(0.01f);
            EXPECT_EQ(StateOf(AnimatorOf(role)), c.heard);
        }
    }
}

TEST_F(DateGameCoupleTest, CatchingTwiceTellsOnce)
{
    // No roles are added, so this also covers a couple control that has no animators to trigger.
    auto* couple = Engine::SceneObject::Create("Level")->AddComponent<DateGameKissRoleCtrl>();
    int told = 0;
    couple->OnStateChange = [&told](State) { ++told; };
    couple->StartFlirt();
    couple->CatchFlirt();
    couple->CatchFlirt();
    // The flirt tells once, the first catch once and the second catch not at all: 1 + 1 + 0 = 2.
    EXPECT_EQ(told, 2) << "the flirt and one catch";
    EXPECT_EQ(couple->State(), State::Catch);
}

TEST_F(DateGameCoupleTest, TheKissTriggerSkipsAnAnimatorAlreadyKissingButOtherTriggersDoNot)
{
    // The state the main animator starts in, then where it stands after the kiss trigger and after
    // the catch trigger. Only the kiss column depends on the start: from kiss_start it stays
    // there, from idle it reaches heard_kiss.
    const struct {
        const char* mainState;
        const char* afterKiss;
        const char* afterCatch;
    } cases[] = {
        {"kiss_start", "kiss_start", "heard_catch"},
        {"kiss_cycle", "kiss_cycle", "heard_catch"},
        {"idle", "heard_kiss", "heard_catch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainState);
        auto [couple, main, less] = MakeProbeCouple();
        PlayNow(AnimatorOf(main), c.mainState);
        // The other role starts idle in each row and must hear the kiss each time, which shows
        // that the skip is decided per animator and not for the couple as a whole.
        PlayNow(AnimatorOf(less), "idle");

        couple->StartFlirt(); // the flirt shares the kiss trigger
        AnimatorOf(main)->Update(0.01f);
        AnimatorOf(less)->Update(0.01f);
        EXPECT_EQ(StateOf(AnimatorOf(main)), c.afterKiss);
        EXPECT_EQ(StateOf(AnimatorOf(less)), "heard_kiss");

        // Puts the main animator back to its starting state, because in the idle row it has moved
        // on to heard_kiss; the catch is thus tried from the same state as the kiss.
        PlayNow(AnimatorOf(main), c.mainState);
        // Accepted even where the kiss trigger was skipped, because StartFlirt had still moved the
        // couple to Flirt.
        couple->CatchFlirt();
        AnimatorOf(main)->Update(0.01f);
        EXPECT_EQ(StateOf(AnimatorOf(main)), c.afterCatch);
    }
}

// ---- Controllers

TEST(DateGameAnimDateTest, EachRoleGetsTheControllerOfItsCoupleItsPlaceAndItsPosture)
{
    const GameRoleID girl = GameRoleID::Wepp;
    // An ID that is neither Wepp nor Mark; the expected paths put it with the girls.
    const GameRoleID otherGirl = static_cast<GameRoleID>(7);
    const GameRoleID boy = GameRoleID::Mark;
    // Paths come back with the main role's first. A mixed couple's files are named by boy and
    // girl, so swapping the roles swaps the paths; a couple of the same sex is told apart by main
    // and less instead.
    const struct {
        GameRoleID main, less;
        bool seat;
        std::vector<std::string> paths;
    } cases[] = {
        {girl, boy, false, {"Animator/_boy_girl_flirt_girl_stand_anim", "Animator/_boy_girl_flirt_boy_stand_anim"}},
        {boy, girl, false, {"Animator/_boy_girl_flirt_boy_stand_anim", "Animator/_boy_girl_flirt_girl_stand_anim"}},
        {boy, otherGirl, true, {"Animator/_boy_girl_flirt_boy_seat_anim", "Animator/_boy_girl_flirt_girl_seat_anim"}},
        {boy, boy, false, {"Animator/_boy_boy_flirt_main_stand_anim", "Animator/_boy_boy_flirt_less_stand_anim"}},
        {boy, boy, true, {"Animator/_boy_boy_flirt_main_seat_anim", "Animator/_boy_boy_flirt_less_seat_anim"}},
        {girl,
         otherGirl,
         false,
         {"Animator/_girl_girl_flirt_main_stand_anim", "Animator/_girl_girl_flirt_less_stand_anim"}},
        {otherGirl,
         girl,
         true,
         {"Animator/_girl_girl_flirt_main_seat_anim", "Animator/_girl_girl_flirt_less_seat_anim"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paths[0]);
        EXPECT_EQ(DateGameAnimDate::GetInstance().GetAnimatorsAnimator(c.main, c.less, c.seat), c.paths);
    }
}

TEST_F(DateGameCoupleTest, EveryShippedCoupleControllerFlirtsEndsAndIsCaught)
{
    // The keys whose controllers must carry BoyPlayPose02. The seated boys are among them, so
    // whether the phone really comes out is decided elsewhere, by the behaviour's open flag.
    const std::set<std::string> boys{"boy_girl_boy",      "boy_girl_boy_seat", "boy_boy_main",
                                     "boy_boy_main_seat", "boy_boy_less",      "boy_boy_less_seat"};
    // Three kinds of couple, two roles and two postures make 3 * 2 * 2 = 12. The check also keeps
    // the loop below from passing on an empty table.
    ASSERT_EQ(DateGameAnimDate::GetInstance().Paths().size(), 12u);
    for (const auto& [key, path] : DateGameAnimDate::GetInstance().Paths()) {
        SCOPED_TRACE(path);
        auto asset = Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(path);
        ASSERT_NE(asset, nullptr);
        auto* animator = Engine::SceneObject::Create("Role")->AddComponent<Engine::Animator>();
        // The animator plays a clone, so the test steps its own copy and not the loaded asset.
        animator->SetRuntimeController(asset->Clone());
        for (const char* trigger : {"kiss", "flirtend", "catch", "pose001", "pose002"})
            EXPECT_TRUE(animator->HasParameter(trigger)) << trigger;
        EXPECT_NE(animator->GetBehaviour<RoleKissIdle>(), nullptr);
        EXPECT_EQ(animator->GetBehaviour<BoyPlayPose02>() != nullptr, boys.contains(key));

        // Idle loops on its own and strikes a pose after two or three loops of 2 s.
        Engine::Random::InitState(11);
        animator->Update(0);
        EXPECT_EQ(StateOf(animator), "idle");
        // The value -1 means no pose yet: it keeps the loop going, and if none comes within 7.5 s
        // it fails the check below. Two loops of 2 s end at 4 s and three at 6 s, so the limit
        // leaves room for the fade.
        float posedAt = -1;
        for (float t = 0; t < 7.5f && posedAt < 0; t += 0.05f) {
            animator->Update(0.05f);
            if (StateOf(animator).starts_with("pose_00"))
                posedAt = t;
        }
        EXPECT_GT(posedAt, 4.0f);
        // Forces idle whichever pose was struck, so the kiss is tried from a known state.
        PlayNow(animator, "idle");
        animator->SetTrigger("kiss");
        // The first step takes up the trigger and the second carries the animator through the
        // fade, while kiss_start is still playing.
        animator->Update(0.1f);
        animator->Update(0.5f);
        EXPECT_EQ(StateOf(animator), "kiss_start");
        // Two seconds in small steps let kiss_start run out and pass into kiss_cycle without
        // another trigger.
        for (int i = 0; i < 20; ++i)
            animator->Update(0.1f);
        EXPECT_EQ(StateOf(animator), "kiss_cycle");
        animator->SetTrigger("flirtend");
        for (int i = 0; i < 20; ++i)
            animator->Update(0.1f);
        EXPECT_EQ(StateOf(animator), "idle");
        animator->SetTrigger("catch");
        for (int i = 0; i < 5; ++i)
            animator->Update(0.1f);
        EXPECT_EQ(StateOf(animator), "catch");
        // The parameter exists in this controller, so the trigger can be set; the catch state
        // simply has to offer no way out through it.
        animator->SetTrigger("pose002");
        for (int i = 0; i < 5; ++i)
            animator->Update(0.1f);
        EXPECT_EQ(StateOf(animator), "catch") << "a caught couple strikes no pose";
    }
}

// ---- Idle poses

TEST_F(DateGameCoupleTest, IdlePosesComeAfterTwoOrThreeLoopsThenThreeOrFour)
{
    Engine::AnimatorStateInfo loopDone;
    loopDone.name = "idle";
    // Normalized time counts loops: 1.2 is one full loop and a fifth of the next, while the 0.7
    // below is a loop left before its end.
    loopDone.normalizedTime = 1.2f;
    Engine::AnimatorStateInfo cutShort = loopDone;
    cutShort.normalizedTime = 0.7f;

    std::set<int> firstGaps, laterGaps;
    std::set<std::string> poses;
    // The sets are compared exactly, so both possible gaps have to turn up at least once; forty
    // seeds give them the chance.
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        auto* animator = Engine::SceneObject::Create("Role")->AddComponent<Engine::Animator>();
        animator->SetRuntimeController(Probe());
        PlayNow(animator, "idle");
        // A new behaviour for each seed, so its count starts from nothing and gaps[0] really is a
        // first gap.
        RoleKissIdle idle;
        int exits = 0;
        std::vector<int> gaps;
        for (int loop = 0; loop < 30; ++loop) {
            // Sent before each full loop. If it were counted, the first loop would already bring
            // the count to two and a pose could come at a gap of 1, which the sets below would
            // reject.
            idle.OnStateExit(*animator, cutShort, 0); // a loop left early never counts
            idle.OnStateExit(*animator, loopDone, 0);
            ++exits;
            // The behaviour only sets a trigger on the animator; this step turns it into a heard
            // state that can be read.
            animator->Update(0.01f);
            const std::string state = StateOf(animator);
            if (state == "idle")
                continue;
            poses.insert(state);
            gaps.push_back(exits);
            exits = 0;
            // Leaves the heard state again, or the next pass would take it for a new pose.
            PlayNow(animator, "idle");
        }
        // Guards gaps[0] and begin() + 1 below. Thirty loops are ample: with a first gap of 3 and
        // later ones of 4, seven poses fit into 3 + 6 * 4 = 27 loops.
        ASSERT_GE(gaps.size(), 3u);
        firstGaps.insert(gaps[0]);
        laterGaps.insert(gaps.begin() + 1, gaps.end());
    }
    EXPECT_EQ(firstGaps, (std::set<int>{2, 3}));
    EXPECT_EQ(laterGaps, (std::set<int>{3, 4}));
    EXPECT_EQ(poses, (std::set<std::string>{"heard_pose001", "heard_pose002"}));
}

// ---- The couple on a level

class DateGameCoupleLevelTest : public DateGameCoupleTest {
public:
    void SetUp() override
    {
        DateGameCoupleTest::SetUp();
        // Fixes the random choices, so the idle behaviour's pose delays are the same on each run.
        Engine::Random::InitState(3);
        // The level's object stays inactive: its scene life cycle is not under test.
        host = Engine::SceneObject::Create("Level");
        host->SetActive(false);
        parent = Engine::SceneObject::Create("ObserverParent");
    }
    // Adds a further component to the one host object, so tests that loop over places or couples
    // pile up several levels there. It has to be public because the table's lambdas reach it
    // through a reference to this base class.
    template <class T> T* MakeLevel()
    {
        auto* level = host->AddComponent<T>();
        level->ObserverParent = &parent->GetTransform();
        return level;
    }
    // Fills in by hand the roles and their data that the level's methods work on. The animators
    // have no controller yet, and only the less role is placed under the observer parent.
    void Couple(DateGameSceneManagerBase& level, GameRoleID main, GameRoleID less)
    {
        level.MainRoleDB = std::make_shared<GameRoleDB>(main, "main");
        level.LessRoleDB = std::make_shared<GameRoleDB>(less, "less");
        level.MainRoleEntity = MakeRole("Main");
        level.LessRoleEntity = MakeRole("Less");
        level.LessRoleEntity->GetTransform().SetParent(&parent->GetTransform(), false);
        // An offset that matches none of the places' spots, so a level that failed to move this
        // role would be noticed.
        level.LessRoleEntity->GetTransform().SetLocalPosition({0.3f, 0, -1});
    }

    Engine::SceneObject* host = nullptr;
    Engine::SceneObject* parent = nullptr;
};

TEST_F(DateGameCoupleLevelTest, EachPlaceHandsTheCoupleOverAndStandsItOnItsSpot)
{
    // Each place is made inside the loop through its lambda. The lambdas take auto&, which makes t
    // a dependent type, so the explicit template call needs the word template.
    const struct {
        const char* name;
        std::function<DateGameSceneManagerBase*(DateGameCoupleLevelTest&)> make;
        Engine::Vector3 spot;
    } cases[] = {
        {"park", [](auto& t) { return t.template MakeLevel<DateGameParkSceneManager>(); }, {0.1f, 0, -2.7f}},
        {"nightclub", [](auto& t) { return t.template MakeLevel<DateGameNightclubSceneManager>(); }, {0, 0, -2}},
        {"home", [](auto& t) { return t.template MakeLevel<DateGameHomeSceneManager>(); }, {0.16f, 0, -2.32f}},
        {"cinema", [](auto& t) { return t.template MakeLevel<DateGameCinemaSceneManager>(); }, {-0.05f, 0.02f, -0.92f}},
        {"restaurant", [](auto& t) { return t.template MakeLevel<DateGameRestaurantSceneManager>(); }, {0, 0, -2.26f}},
        {"story", [](auto& t) { return t.template MakeLevel<DateGameStorySceneManager>(); }, {0.6f, 0, 0.3f}},
        {"gym", [](auto& t) { return t.template MakeLevel<DateGameGYMSceneManager>(); }, {0.18f, 0, -0.82f}},
        {"shopping", [](auto& t) { return t.template MakeLevel<DateGameShoppingSceneManager>(); }, {0, 0, -2.7f}},
    };
    // One control on the shared host serves the eight levels in turn. Finding two animators each
    // time shows that a new couple replaces the last one; if roles were only added, the second
    // place would already have four.
    auto* couple = host->AddComponent<DateGameKissRoleCtrl>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DateGameSceneManagerBase* level = c.make(*this);
        Couple(*level, GameRoleID::Wepp, GameRoleID::Mark);
        level->SetRolePosition();
        EXPECT_EQ(level->RoleCtrl.Get(), couple);
        EXPECT_EQ(couple->Animators().size(), 2u);
        for (Quorvane::WeppRoleEntity* role : {level->MainRoleEntity.Get(), level->LessRoleEntity.Get()}) {
            const Engine::Vector3 at = role->GetTransform().LocalPosition();
            EXPECT_FLOAT_EQ(at.x, c.spot.x);
            EXPECT_FLOAT_EQ(at.y, c.spot.y);
            EXPECT_FLOAT_EQ(at.z, c.spot.z);
        }
    }
}

TEST_F(DateGameCoupleLevelTest, TheControllersFollowTheCoupleAndOnlyAStandingBoyTakesOutHisPhone)
{
    const GameRoleID girl = GameRoleID::Wepp;
    const GameRoleID boy = GameRoleID::Mark;
    // The flirting role is the boy in a mixed couple and the main role otherwise. phoneRole is an
    // index into roles: 0 for main, 1 for less. With two boys only the main one gets the phone,
    // and seated couples get none.
    const struct {
        const char* name;
        GameRoleID main, less;
        bool seat;
        const char* mainController;
        const char* lessController;
        bool flirtIsLess;
        int phoneRole; // -1: no phone pose opened
    } cases[] = {
        {"girl and boy", girl, boy, false, "_boy_girl_flirt_girl_stand_anim", "_boy_girl_flirt_boy_stand_anim", true,
         1},
        {"boy and girl", boy, girl, false, "_boy_girl_flirt_boy_stand_anim", "_boy_girl_flirt_girl_stand_anim", false,
         0},
        {"two boys", boy, boy, false, "_boy_boy_flirt_main_stand_anim", "_boy_boy_flirt_less_stand_anim", false, 0},
        {"two girls", girl, girl, false, "_girl_girl_flirt_main_stand_anim", "_girl_girl_flirt_less_stand_anim", false,
         -1},
        {"seated", girl, boy, true, "_boy_girl_flirt_girl_seat_anim", "_boy_girl_flirt_boy_seat_anim", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* level = MakeLevel<DateGameParkSceneManager>();
        Couple(*level, c.main, c.less);
        // Must be set before SetRolesAnim, which takes the posture from here, stores it in
        // m_SceneIsSeat and picks the controllers by it.
        level->dateGameMissionData.sceneData.roleState = c.seat ? SceneKissRoleState::Seat : SceneKissRoleState::Stand;

        level->SetRolesAnim();

        EXPECT_EQ(level->m_SceneIsSeat, c.seat);
        Quorvane::WeppRoleEntity* roles[] = {level->MainRoleEntity.Get(), level->LessRoleEntity.Get()};
        EXPECT_EQ(AnimatorOf(roles[0])->RuntimeController()->Name(), c.mainController);
        EXPECT_EQ(AnimatorOf(roles[1])->RuntimeController()->Name(), c.lessController);
        EXPECT_EQ(level->_MainFlirt.Get(), roles[c.flirtIsLess ? 1 : 0]);
        for (int r = 0; r < 2; ++r) {
            BoyPlayPose02* pose = AnimatorOf(roles[r])->GetBehaviour<BoyPlayPose02>();
            // A null behaviour counts as closed, which covers the girls' controllers. The seated
            // boy and the second of two boys do have the behaviour, so for them it is the open
            // flag that must be false.
            EXPECT_EQ(pose && pose->open, r == c.phoneRole) << r;
        }
    }
}

TEST_F(DateGameCoupleLevelTest, CleaningTakesTheControllersAndShowsTheHiddenBulletAgain)
{
    auto* level = MakeLevel<DateGameParkSceneManager>();
    Couple(*level, GameRoleID::Wepp, GameRoleID::Mark);
    // Gives both animators a controller first; without it the checks that they have none after
    // cleaning would pass for no reason.
    level->SetRolesAnim();
    Engine::SceneObject* bullet = Engine::SceneObject::Create("bullet");
    bullet->SetActive(false);
    level->_CupidBullet = bullet;

    level->cleanCharacter();

    EXPECT_FALSE(AnimatorOf(level->MainRoleEntity.Get())->HasController());
    EXPECT_FALSE(AnimatorOf(level->LessRoleEntity.Get())->HasController());
    // Cleaning only shows the bullet and lets go of it; the object itself is still there to be
    // asked.
    EXPECT_TRUE(bullet->ActiveSelf());
    EXPECT_EQ(level->_CupidBullet.Get(), nullptr);
}

TEST_F(DateGameCoupleLevelTest, TheBoysPosePlaysAPhoneBesideTheCoupleAndPutsItAway)
{
    auto* level = MakeLevel<DateGameParkSceneManager>();
    // The boy is the main role and the couple stands, which is the case where SetRolesAnim opens
    // the phone pose on the main animator.
    Couple(*level, GameRoleID::Mark, GameRoleID::Wepp);
    level->SetRolesAnim();
    Engine::Animator* boy = AnimatorOf(level->MainRoleEntity.Get());
    // The level keeps its phones and props in maps keyed by the animator's instance ID, so this ID
    // is used for the lookups and calls below.
    const int boyId = static_cast<int>(boy->InstanceId());
    const int before = parent->GetTransform().ChildCount();

    // Enters the default state first, so the trigger starts a fade out of idle.
    boy->Update(0);
    boy->SetTrigger("pose002");
    boy->Update(0.1f); // the fade into the pose starts
    // Has to stop the test on failure, since the operator[] lookups below would otherwise insert
    // an empty entry.
    ASSERT_EQ(level->_KissRolePhone.count(boyId), 1u) << "the phone comes out as the pose starts";
    boy->Update(0.5f);
    ASSERT_EQ(StateOf(boy), "pose_002");
    Engine::Animation* phone = level->_KissRolePhone[boyId].Get();
    ASSERT_NE(phone, nullptr);
    EXPECT_TRUE(phone->IsPlaying("player01_date_kiss01_pose02"));
    Engine::SceneObject* prop = level->_KissRolePhoneProp[boyId].Get();
    EXPECT_EQ(prop->GetTransform().Parent(), &parent->GetTransform());
    // The prop and the less role share a parent, so their local positions can be compared
    // directly; height is left out of the comparison.
    const Engine::Vector3 at = prop->GetTransform().LocalPosition();
    const Engine::Vector3 less = level->LessRoleEntity->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, less.x);
    EXPECT_FLOAT_EQ(at.z, less.z);

    // At most 40 steps, or 4 s, so a pose that never ends fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 40 && StateOf(boy) == "pose_002"; ++i)
        boy->Update(0.1f);
    EXPECT_EQ(StateOf(boy), "idle");
    // The prop is hidden and not destroyed, which is why the same pointer can be used again after
    // the next show.
    EXPECT_FALSE(prop->ActiveSelf());

    level->ShowKissRolePhone(boyId);
    EXPECT_TRUE(prop->ActiveSelf());
    EXPECT_EQ(parent->GetTransform().ChildCount(), before + 1) << "the kept phone comes back";
    level->HideKissRolePhone(boyId + 1000); // no prop for that animator: nothing happens
    EXPECT_TRUE(prop->ActiveSelf());
    // Showing differs from hiding for an unknown ID: hiding does nothing, while showing makes a
    // new prop, so the child count goes from before + 1 to before + 2.
    level->ShowKissRolePhone(boyId + 1000);
    EXPECT_EQ(parent->GetTransform().ChildCount(), before + 2) << "each animator has its own phone";
}

} // namespace

// The walking onlookers on a stepped engine: the timing a level row gives, the walk itself with its
// edge warning, head mark, run beam and passes, a catch and the level's end.

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/dating/DateGameObserverKinds.h"
#include "game/scenes/dating/DateGameObserverWalk.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Game::DateGameObserverState;
using Game::ObserverType;
using Game::WarningActType;

// Puts a walker on a stepped engine and turns what it sends out into words in events, so a test
// can compare the order of edge warning, head mark and beam in one go. The tests call Step once
// before StartShow, and read the timing, the animators and the head only after that first frame.
class DateGameObserverWalkTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A fixed seed gives every run the same random picks, so expected times and places can be
        // written as plain numbers.
        Engine::Random::InitState(5);
        // MakeWalker builds through the factory, so the kinds must be registered before a test
        // body runs.
        Game::DateGameObserverKinds::RegisterAll();
        warnings = std::make_shared<Game::WarningSingle>();
        left = std::make_shared<Game::WarningLeftSingle>();
        runBeams = std::make_shared<Game::RunObserberWatchBeamSingle>();
        // Only adding and deleting the warning mark become words. Another act, such as
        // delete_thinkpopup, leaves events alone, though lastOffset still follows it.
        warnings->AddListener([this](Quorvane::WeppRoleEntity*, WarningActType act, Engine::Vector2 offset) {
            if (act == WarningActType::add_warning)
                events.push_back("mark");
            else if (act == WarningActType::delete_warning)
                events.push_back("unmark");
            lastOffset = offset;
        });
        left->AddListener([this](bool show) { events.push_back(show ? "edge on" : "edge off"); });
        runBeams->AddListener([this](Engine::Transform*, float time, Engine::Vector3 offset) {
            events.push_back("beam");
            beamTime = time;
            beamOffset = offset;
        });
    }

    // The woman of the example row: a 6, w 2, o 3, starting at once.
    static Game::DateGameObserverLevel ExampleLevel() { return {0, 6, 6, 2, 3}; }

    // Builds a walker through the factory, as a level does, and then hands it the row and the
    // three signals the fixture listens to. The walker kinds tested here all derive from
    // DateGameObserverWalkWoman, so one pointer type fits them. No frame may run before the row is
    // set, since the timing read after the first Step comes from it.
    Game::DateGameObserverWalkWoman* MakeWalker(ObserverType type = ObserverType::Move_Girl_Wine,
                                                Game::DateGameObserverLevel level = ExampleLevel())
    {
        Game::DateGameObserverData data;
        data.observerType = type;
        Engine::SceneObject* object = Engine::SceneObject::Create("Walker");
        auto* walker = dynamic_cast<Game::DateGameObserverWalkWoman*>(
            Game::DateGameObserverFactory::AddObserverBase(data, *object));
        // An ASSERT returns without a value and so can't be used in a function that returns a
        // pointer; the check is an EXPECT, and the null is handed back by hand.
        EXPECT_NE(walker, nullptr);
        if (!walker)
            return nullptr;
        walker->Level = level;
        walker->warningSingle = warnings;
        walker->warningLeftSingle = left;
        walker->RunWatchBeamSingle = runBeams;
        return walker;
    }

    // An orthographic main camera looking back along z, so that increasing x walks from beyond the
    // right edge (x below -2) to beyond the left one (x above 2).
    void MakeCamera()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition({0, 0, 5});
        object->GetTransform().SetLocalEulerAngles({0, 180, 0});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the height of the view, and aspect 1 makes half the width 2 as well.
        // With the camera turned 180 degrees about y, x = -2 is its right edge and x = 2 its left.
        camera->SetOrthographicSize(2);
        camera->SetAspect(1);
    }

    void StepSeconds(float seconds)
    {
        // Rounded, not cut off: a quotient such as 5.9999 has to give 6 frames, or the expected
        // times would slip by a frame with each call.
        const int frames = static_cast<int>(std::lround(seconds / FrameTime));
        for (int i = 0; i < frames; ++i)
            Step();
    }

    std::shared_ptr<Game::WarningSingle> warnings;
    std::shared_ptr<Game::WarningLeftSingle> left;
    std::shared_ptr<Game::RunObserberWatchBeamSingle> runBeams;
    std::vector<std::string> events;
    Engine::Vector2 lastOffset;
    float beamTime = 0;
    Engine::Vector3 beamOffset;
};

TEST_F(DateGameObserverWalkTest, ExampleRowGivesThePassTimingAndPace)
{
    Game::DateGameObserverWalkWoman* walker = MakeWalker();
    Step();
    // The pass runs on one clock: idle to 3.325, then 2 s of warning to 5.325, 3 s of looking to
    // 8.325 and 2 s of idling to 10.325.
    EXPECT_NEAR(walker->_FirstIdleTime, 3.325f, 1e-4f);
    EXPECT_NEAR(walker->_ObserverBeforeTime, 5.325f, 1e-4f);
    EXPECT_NEAR(walker->_SecondIdleTime, 2.0f, 1e-4f);
    EXPECT_NEAR(walker->_ObserverAfterTime, 8.325f, 1e-4f);
    EXPECT_NEAR(walker->_LevelAllTime, 10.325f, 1e-4f);
    // The look covers 1.6 units in 3 s, hence 0.5333, while the kind's own pace is 5 / 7.5 =
    // 0.6667. The start is set back so that the look begins at the right place: -4.09 + 5.325 *
    // 0.5333 = -1.25.
    EXPECT_NEAR(walker->_CurSpeed, 0.5333f, 1e-4f);
    EXPECT_NEAR(walker->_InitSpeed, 0.6667f, 1e-4f);
    EXPECT_NEAR(walker->_StartPos, -4.09f, 1e-4f);
    EXPECT_FLOAT_EQ(walker->tip_offset.x, -0.1f);
    EXPECT_FLOAT_EQ(walker->tip_offset.y, 0.38f);
    // Both timing complaints begin with these characters, so one search rules out either. The row
    // passes: idle 6 is above warning 2, and 6 + 2 is more than twice 3.
    EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "警告时间"));

    // The wine glass plays at the walk's pace; the look covers x from -1.25 to 0.35.
    ASSERT_EQ(walker->AllAnimators.size(), 1u);
    walker->StartShow();
    Step();
    // 0.5333 / 0.6667 = 0.8, so the steps keep up with the slower walk.
    EXPECT_NEAR(walker->AllAnimators.front()->Speed(), 0.8f, 1e-4f);
    // The show opens at 3.325 on the pass's clock, so the look is 2 s away. The extra tenth steps
    // clear of the change of state and adds 0.053 to x.
    StepSeconds(2.0f + 0.1f);
    EXPECT_EQ(walker->State, DateGameObserverState::Observe);
    EXPECT_NEAR(walker->GetTransform().LocalPosition().x, -1.25f + 0.1f * 0.5333f, 0.02f);
    StepSeconds(3.0f);
    EXPECT_EQ(walker->State, DateGameObserverState::Idle);
    EXPECT_NEAR(walker->GetTransform().LocalPosition().x, 0.35f + 0.1f * 0.5333f, 0.02f);
}

TEST_F(DateGameObserverWalkTest, EveryWalkerKindHasItsLookAndPace)
{
    struct Case {
        ObserverType type;
        // A reference, because type_info can't be copied; the objects typeid refers to live until
        // the program ends.
        const std::type_info& kind;
        float baseTime;
        bool gymDress;
        const char* roleAnim;
        const char* prop;
    };
    const Case cases[] = {
        {ObserverType::Move_Girl_Wine, typeid(Game::DateGameObserverWalkWoman), 7.5f, false,
         "Animator/girl_walk_cheer_anim", "date@brittany_walk"},
        {ObserverType::Move_Boy, typeid(Game::DateGameObserverWalkBoy), 2.5f, true, "Animator/boy_run", ""},
        {ObserverType::Move_Girl, typeid(Game::DateGameObserverWalkGirl), 2.5f, true, "Animator/girl_run", ""},
        {ObserverType::Move_OldLady, typeid(Game::DateGameObserverWalkCrutch), 11, false,
         "Animator/npc_crutch_walk_anim", "crutch@principal_walk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Game::DateGameObserverWalkWoman* walker = MakeWalker(c.type);
        ASSERT_NE(walker, nullptr);
        Step();
        // Compares the exact class. A dynamic_cast would also accept a class derived from the
        // expected one.
        EXPECT_EQ(typeid(*walker), c.kind);
        EXPECT_FLOAT_EQ(walker->_BaseTime, c.baseTime);
        // The same 5 units are spread over each kind's base time: 7.5 gives 0.667, 2.5 gives 2 and
        // 11 gives 0.455.
        EXPECT_NEAR(walker->_InitSpeed, 5 / c.baseTime, 1e-4f);
        EXPECT_EQ(walker->GymDress, c.gymDress);
        EXPECT_EQ(walker->RoleAnimPath(), c.roleAnim);
        EXPECT_EQ(walker->PropPath(), c.prop);
    }
}

TEST_F(DateGameObserverWalkTest, TheCrutchWalkerShowsThePrincipalWithItsHead)
{
    Game::DateGameObserverWalkWoman* walker = MakeWalker(ObserverType::Move_OldLady);
    Step();
    // The crutch and the model, the model on the shared walk controller.
    ASSERT_EQ(walker->AllAnimators.size(), 2u);
    EXPECT_EQ(walker->AllAnimators[0]->RuntimeController()->Name(), "npc_crutch_walk_prop_anim");
    EXPECT_EQ(walker->AllAnimators[1]->RuntimeController()->Name(), "npc_crutch_walk_anim");
    // The head is found by its bone's name in the model, so it must be set before its object is
    // asked for.
    ASSERT_TRUE(walker->ObserverHead);
    EXPECT_EQ(walker->ObserverHead->GetSceneObject().Name(), "Bip001 Head");
}

TEST_F(DateGameObserverWalkTest, IdleShorterThanTheWarningIsLoggedAndTheWalkGoesOn)
{
    // Idle 1 is shorter than warning 2, which breaks the first timing rule.
    Game::DateGameObserverWalkWoman* walker = MakeWalker(ObserverType::Move_Girl_Wine, {0, 1, 1, 2, 3});
    Step();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "警告时间不能大于空闲时间"));
    // (1 + 2) / 3 is below 2 as well.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "警告时间+空闲时间需要是观察时间的两倍以上"));

    walker->StartShow();
    Step();
    const float start = walker->GetTransform().LocalPosition().x;
    StepSeconds(1);
    // Only a lower bound is checked, since the point is that a rejected row still moves the
    // walker.
    EXPECT_GT(walker->GetTransform().LocalPosition().x, start + 0.3f);
    EXPECT_NE(walker->State, DateGameObserverState::None);
}

TEST_F(DateGameObserverWalkTest, EdgeWarningThenHeadMarkBeamAndLookOncePerPass)
{
    MakeCamera();
    Game::DateGameObserverWalkWoman* walker = MakeWalker();
    Step();
    walker->StartShow();

    // First pass: it starts at the end of its idling, still beyond the right edge.
    StepSeconds(0.1f);
    // At 3.325 on the clock x is -4.09 + 3.325 * 0.5333 = -2.32, so the walker is out of view and
    // the warning shows at the edge.
    EXPECT_EQ(walker->State, DateGameObserverState::Warning);
    EXPECT_EQ(events, std::vector<std::string>{"edge on"});
    StepSeconds(2.0f);
    // The walker crosses x = -2 about 0.6 s in, where the edge warning gives way to the head mark.
    // The look then sends the beam and takes both warnings down, so a second "edge off" arrives
    // although the edge warning has already gone.
    const std::vector<std::string> pass{"edge on", "edge off", "mark", "beam", "edge off", "unmark"};
    EXPECT_EQ(events, pass);
    EXPECT_FLOAT_EQ(beamTime, 3);
    EXPECT_FLOAT_EQ(beamOffset.x, 0.09f);

    // Idle from 8.325; the pass ends at 10.325 with the walker still in sight, so it walks on until
    // it is past the left edge (x 2.4, at about 12.17) before jumping back.
    StepSeconds(3.5f);
    EXPECT_EQ(walker->State, DateGameObserverState::Idle);
    // 8.1 s after the start the clock reads 11.425, and -4.09 + 11.425 * 0.5333 = 2.0. The clock
    // has run past 10.325 without a jump.
    StepSeconds(2.5f);
    EXPECT_NEAR(walker->GetTransform().LocalPosition().x, 2.0f, 0.02f);
    // The jump at about 12.17 starts the clock anew, so a quarter of a second of the next pass has
    // been walked.
    StepSeconds(1.0f);
    EXPECT_NEAR(walker->GetTransform().LocalPosition().x, -4.09f + 0.25f * 0.5333f, 0.03f);
    EXPECT_EQ(events.size(), pass.size());

    // Second pass: the edge warning in the last second of idling, then the same again.
    StepSeconds(5.2f);
    // 5.2 s more bring the second pass to about 5.45, just after its look begins at 5.325, so its
    // last words are in the list as well.
    std::vector<std::string> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    EXPECT_EQ(events, twice);
}

TEST_F(DateGameObserverWalkTest, CatchFreezesTheWalkerAndCancelsItsTweens)
{
    Game::DateGameObserverWalkWoman* walker = MakeWalker();
    Step();
    walker->StartShow();
    StepSeconds(1);
    int tweenEnds = 0;
    // The delayed call is tied to the walker and would fire a second later; the catch has to
    // cancel it along with the walker's own tweens.
    Platform::Tween::DelayedCall(
        1, [&] { ++tweenEnds; }, walker);
    walker->Catch();
    Step();
    // The place is read one frame after the catch, so the comparison covers only the frames that
    // follow it.
    const float x = walker->GetTransform().LocalPosition().x;
    StepSeconds(3);
    EXPECT_FLOAT_EQ(walker->GetTransform().LocalPosition().x, x);
    EXPECT_EQ(tweenEnds, 0);
    EXPECT_EQ(walker->State, DateGameObserverState::Catch);
}

TEST_F(DateGameObserverWalkTest, FinishCleansUpOnceAndTheWalkerWalksOn)
{
    Game::DateGameObserverWalkWoman* walker = MakeWalker();
    Step();
    walker->StartShow();
    StepSeconds(1);
    // Drops the words of the running warning, leaving only what the finish itself sends.
    events.clear();
    walker->Finish();
    const float x = walker->GetTransform().LocalPosition().x;
    StepSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"edge off", "unmark"}));
    // Two seconds at 0.5333 make 1.07 units; 0.9 leaves room for a few frames.
    EXPECT_GT(walker->GetTransform().LocalPosition().x, x + 0.9f);
    EXPECT_EQ(walker->State, DateGameObserverState::Finish);
}

TEST_F(DateGameObserverWalkTest, AWalkerLookingAtAFlirtingCoupleCatchesIt)
{
    auto* server = Engine::SceneObject::Create("Level")->AddComponent<Game::DateGameObserversServer>();
    Game::DateGameMissionObserverData row;
    row.ObserverData.observerType = ObserverType::Move_Girl_Wine;
    row.watchPoint = Game::SceneWatchPoint(Game::DateGameDir::Left, Game::DateGameMove::Move, {0, 0, 0}, {}, {});
    row.observerLevel = ExampleLevel();
    Game::DateGameObserverBase* walker = server->CreateObserver(row, &server->GetTransform());
    ASSERT_NE(dynamic_cast<Game::DateGameObserverWalkWoman*>(walker), nullptr);
    int catches = 0;
    // The server owns the catch rule, so this walker is made by CreateObserver and not by
    // MakeWalker.
    server->onCatch = [&] { ++catches; };
    Step();
    server->StartShow();
    server->UpdateRoleState(Game::DateGameRolerState::Flirt);

    // The look starts 2 s in (5.325 - 3.325); the catch follows a tenth later.
    StepSeconds(1.95f);
    // 1.95 s is short of the look at 2.0, and 2.15 s is past the catch due at 2.1, so neither
    // check hangs on a single frame.
    EXPECT_EQ(catches, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(walker->State, DateGameObserverState::Catch);
}

} // namespace

// The cupid's state behaviours on a stepped animator: idle entry and exit reports, the shot's one
// report past 0.7 of the state, and the level's count of full idle loops between poses.

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/dating/DateGameCupidIdleAnim.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Steps an animator by hand and checks the order and timing of what its state behaviours report.
// The controller here has two one-second states, a looping idle and a shot that returns to idle at
// its end. The fixture listens to the behaviours' static signals and writes their calls into one
// list of strings, so order and count are compared together. The pose counter is tried alone,
// without an animator.
const nlohmann::json CupidJson = nlohmann::json::parse(R"({
    "parameters": [{"name": "shoot", "type": "Trigger"}],
    "clips": [{"name": "fly_idle", "length": 1, "wrapMode": "Loop"}, {"name": "fly_shoot", "length": 1}],
    "layers": [{"name": "Base Layer", "defaultState": "idle",
        "states": [{"name": "idle", "clip": "fly_idle", "behaviours": [{"type": "DateGameCupidIdleAnim"}]},
                   {"name": "shoot", "clip": "fly_shoot", "behaviours": [{"type": "DateGameCuipidShoot"}]}],
        "transitions": [{"from": "idle", "to": "shoot", "conditions": [{"parameter": "shoot", "mode": "If"}], "duration": 0},
                        {"from": "shoot", "to": "idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]})");

TEST(DateGameCupidIdlePoseCounterTest, EveryFourthExitPastTheLoopsEndAsksForAPose)
{
    DateGameCupidIdlePoseCounter counter;
    // 0.9, 0.85 and 1.5 count and 0.81 is the fourth, so it asks for the pose; 0.5 and 0.8 itself
    // do not count, or the pose would come sooner. The 2.0 then opens a new count.
    const std::pair<float, bool> exits[] = {{0.9f, false}, {0.5f, false}, {0.8f, false}, {0.85f, false},
                                            {1.5f, false}, {0.81f, true}, {2.0f, false}};
    for (const auto& [time, pose] : exits)
        EXPECT_EQ(counter.OnIdleExit(time), pose) << time;
    EXPECT_EQ(counter.Count(), 1) << "the count starts again after a pose";
}

class DateGameCupidBehavioursTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto controller = Engine::AnimatorController::FromJson(CupidJson, "cupid", "test");
        ASSERT_NE(controller, nullptr);
        animator = Engine::SceneObject::Create("Cupid")->AddComponent<Engine::Animator>();
        animator->SetRuntimeController(controller);
        connections.push_back(DateGameCupidIdleAnim::OnIdleEnter().AddListener([this] { calls.push_back("enter"); }));
        // The time is cut to whole tenths, so an exit at 0.5 or 0.55 reads "exit 5" either way.
        connections.push_back(DateGameCupidIdleAnim::OnIdleExit().AddListener(
            [this](float t) { calls.push_back("exit " + std::to_string(static_cast<int>(t * 10))); }));
        connections.push_back(DateGameCuipidShoot::OnShoot().AddListener([this] { calls.push_back("shoot"); }));
    }
    void TearDown() override
    {
        // The signals are static and the listeners hold this fixture's pointer, so they must go
        // before the fixture does.
        for (auto& c : connections)
            c.Disconnect();
        EngineTest::TearDown();
    }
    void Run(float seconds)
    {
        // The small slack keeps float rounding from adding a step: 0.5 s is ten updates.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            animator->Update(0.05f);
    }
    Engine::Animator* animator = nullptr;
    std::vector<std::string> calls;
    std::vector<Platform::Ioc::Connection> connections;
};

TEST_F(DateGameCupidBehavioursTest, IdleReportsItsExitTimeAndTheShotLeavesOnceAfterSevenTenths)
{
    animator->Update(0);
    Run(0.5f);
    animator->SetTrigger("shoot");
    animator->Update(0.05f);
    EXPECT_THAT(calls, ElementsAre("enter", "exit 5"));
    // The clip lasts one second, so seconds played equal the state's normalized time: about 0.6
    // here, about 0.75 after the next run.
    Run(0.6f);
    EXPECT_THAT(calls, ElementsAre("enter", "exit 5")) << "not yet past 0.7";
    Run(0.15f);
    EXPECT_THAT(calls, ElementsAre("enter", "exit 5", "shoot"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "stateInfo.normalizedTime : "));
    // This takes the first shot past its end and back to idle, the second "enter". The next shot
    // passes 0.7 again without a report.
    Run(0.5f);
    animator->SetTrigger("shoot");
    Run(1.0f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "shoot"), 1) << "a behaviour shoots once";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "enter"), 2);
}

} // namespace

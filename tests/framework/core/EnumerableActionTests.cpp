/*
 * Checks how actions and routines are wrapped, chained and run over several frames. Factories are
 * passed around instead of routines, so each run gets a fresh one. Some tests step a routine by
 * hand and count the steps, which shows when each part is made; others start it on the engine
 * through the runner and measure frames or game time, which shows whether yielded waits are
 * honoured.
 */
#include "framework/core/EnumerableAction.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CoroutineFactory.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

Engine::Routine WaitTwoSeconds() { co_yield Engine::WaitForSeconds{2.0f}; }

Engine::Routine YieldOnce() { co_yield nullptr; }

Engine::Routine EndAtOnce() { co_return; }

// Counts the calls to MoveNext, including the last one that answers false. A routine that ends at
// once takes 1 step, and one with a single yield takes 2.
int StepsOf(Engine::Routine routine)
{
    int steps = 1;
    while (routine.MoveNext())
        ++steps;
    return steps;
}

class EnumerableActionTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        // The base setup comes first, so the runner is created in the engine prepared for this
        // test.
        FrameworkTest::SetUp();
        m_runner = Engine::SceneObject::Create("Runner")->AddComponent<CoroutineFactory>();
    }
    // Frames until the routine has ended when run on the engine.
    int FramesToFinish(const RoutineFactory& factory, int limit = 1000)
    {
        Engine::RoutineHandle handle = m_runner->StartCoroutine(factory);
        int frames = 0;
        // The limit stops a routine that never ends, in which case the result equals the limit.
        while (!handle.IsDone() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    CoroutineFactory* m_runner = nullptr;
};

TEST_F(EnumerableActionTest, EachRunCallsTheFactoryAndReportsItsResult)
{
    int made = 0;
    int value = 0;
    auto action = EnumerableAction::Create(
        RoutineFactory([&made]() {
            ++made;
            return EndAtOnce();
        }),
        [&value]() { return ++value; }, 3, "counter");
    std::vector<int> results;
    Engine::Routine first = action->Run([&results](const int& r) { results.push_back(r); });
    Engine::Routine second = action->Run();
    // Run calls the factory straight away, so both routines exist before either has been stepped.
    EXPECT_EQ(made, 2);
    first.RunToEnd();
    second.RunToEnd();
    // The result function is called once per finished run. The first run had a callback for its 1,
    // and the second had none, yet the value must still be worked out for this to be a fair count
    // of 2.
    EXPECT_THAT(results, ElementsAre(1, 2));
    EXPECT_EQ(action->Name(), "counter");
    // One step out of the estimated three.
    EXPECT_FLOAT_EQ(action->EstimateProgress(1), 1.0f / 3.0f);
}

TEST_F(EnumerableActionTest, MakersNamesAndEstimates)
{
    EXPECT_EQ(EnumerableAction::Null()->Name(), "NullAction");
    EXPECT_FLOAT_EQ(EnumerableAction::Null()->EstimateProgress(1), 1.0f);
    auto plain = EnumerableAction::Create([]() {});
    // With no estimate given, progress stays close to zero even after five steps.
    EXPECT_LT(plain->EstimateProgress(5), 1e-6f);
    auto unnamed = EnumerableAction::Create(
        RoutineFactory(&EndAtOnce), []() { return 1; }, 4);
    EXPECT_EQ(unnamed->Name(), "<unkonwn>");
    bool called = false;
    EXPECT_EQ(StepsOf(EnumerableAction::WrapAction([&called]() { called = true; })), 1);
    EXPECT_TRUE(called);
    std::vector<int> order;
    // Each action is followed by a yield, so two actions need two steps and a third that finds the
    // end.
    EXPECT_EQ(StepsOf(EnumerableAction::FromActions(
                  {[&order]() { order.push_back(1); }, [&order]() { order.push_back(2); }})),
              3);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(EnumerableActionTest, SerialHonoursWaitsParallelIgnoresThem)
{
    const float start = Engine::Time::GameTime();
    FramesToFinish(EnumerableAction::Serialize({&WaitTwoSeconds, &WaitTwoSeconds}));
    // The two waits add up, 2 + 2 seconds; the tolerance leaves room for whole frames.
    EXPECT_NEAR(Engine::Time::GameTime() - start, 4.0f, 0.05f);

    // Running in parallel steps past the yielded waits, so this takes 2 frames and not 2 seconds.
    // An empty list still needs one frame to end.
    EXPECT_EQ(FramesToFinish(EnumerableAction::Parallelize({&WaitTwoSeconds, &WaitTwoSeconds})), 2);
    EXPECT_EQ(FramesToFinish(EnumerableAction::Parallelize({})), 1);
}

TEST_F(EnumerableActionTest, ConcatMakesTheSecondOnlyAfterTheFirst)
{
    // The first routine ends without yielding, so it adds no step of its own to the two of the
    // second.
    EXPECT_EQ(StepsOf(EnumerableAction::Concat(&EndAtOnce, &YieldOnce)()), 2);
    bool secondMade = false;
    Engine::Routine both = EnumerableAction::Concat(&YieldOnce, [&secondMade]() {
        secondMade = true;
        return EndAtOnce();
    })();
    // This step stops at the yield of the first routine, before the second factory may be called.
    // The next step ends the first, makes the second and finishes it as well.
    EXPECT_TRUE(both.MoveNext());
    EXPECT_FALSE(secondMade);
    EXPECT_FALSE(both.MoveNext());
    EXPECT_TRUE(secondMade);
}

TEST_F(EnumerableActionTest, WaitForPredicateHonoursItsTimeout)
{
    auto never = []() { return false; };
    const float start = Engine::Time::GameTime();
    FramesToFinish([never]() { return EnumerableAction::WaitForPredicate(never, 0.5f); });
    // The wait ends on a frame after the timeout has passed, so the elapsed time is slightly more
    // than 0.5.
    EXPECT_GT(Engine::Time::GameTime() - start, 0.5f);
    EXPECT_LT(Engine::Time::GameTime() - start, 0.55f);
    // A negative timeout means waiting without end, so the loop stops only at its limit of 30
    // frames.
    EXPECT_EQ(FramesToFinish([never]() { return EnumerableAction::WaitForPredicate(never, -1.0f); }, 30), 30);
}

TEST(ActionExtensions, SafeFireSkipsAnEmptyCallback)
{
    int sum = 0;
    std::function<void(int, int)> add = [&sum](int a, int b) { sum += a + b; };
    ActionExtensions::SafeFire(add, 2, 3);
    // Calling an empty std::function directly would throw std::bad_function_call.
    ActionExtensions::SafeFire(std::function<void(int, int)>(), 2, 3);
    EXPECT_EQ(sum, 5);
}

} // namespace

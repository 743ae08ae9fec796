/*
 * Tests the life of a task that runs a coroutine frame by frame: how it ends, what it reports and
 * who keeps it alive. Make wraps a step-counting routine in an action and a task, Start runs its
 * first step at once, and Step advances engine frames to drive the rest. Endings are collected in
 * a list, which shows both the kind of ending and that it was not reported twice. The step counter
 * lives outside the routine, so it can be read after the routine is gone.
 */
#include "framework/core/CoroutineTask.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EnumerableAction.h"
#include "framework/core/TaskFactory.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class Factory : public TaskFactory {};

// Counts its steps; throws at the step given (1-based), or yields forever with 0.
Engine::Routine Stepper(std::shared_ptr<int> steps, int throwAt, int length)
{
    while (true) {
        ++*steps;
        if (*steps == throwAt)
            throw std::runtime_error("step " + std::to_string(*steps) + " failed");
        // The length counts the ending step: 1 finishes without yielding at all, and 10 runs ten
        // steps with nine yields. With 0 the routine has no end of its own.
        if (length > 0 && *steps >= length)
            co_return;
        co_yield nullptr;
    }
}

class CoroutineTaskTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        factory = Engine::SceneObject::Create("Factory")->AddComponent<Factory>();
    }
    std::shared_ptr<CoroutineTask<>> Make(int throwAt, int length, std::string name = "work")
    {
        // The lambda takes its own share of the counter. Tasks made in the same test use one
        // counter, so a test that starts over must set it back to 0.
        auto steps = this->m_steps;
        auto action = EnumerableAction::Create(
            RoutineFactory([steps, throwAt, length]() { return Stepper(steps, throwAt, length); }), INT_MAX,
            std::move(name));
        return std::make_shared<CoroutineTask<>>(factory, action);
    }
    ResultHandler Record()
    {
        // Endings are appended, not overwritten, so a repeated report shows up as an extra
        // element.
        return [this](TaskEnding ending) { m_endings.push_back(ending); };
    }
    Factory* factory = nullptr;
    std::shared_ptr<int> m_steps = std::make_shared<int>(0);
    std::vector<TaskEnding> m_endings;
};

TEST_F(CoroutineTaskTest, ActionEndingAtOnceEndsInsideStart)
{
    auto task = Make(0, 1);
    EXPECT_EQ(task->ToString(), "[Task: Routine=Action 'work', State=Ready]");
    task->Start(Record(), -1);
    // No frame has passed yet: a routine that ends on its first step reports its ending before
    // Start returns.
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    EXPECT_EQ(task->CountIterations(), 1);
    EXPECT_EQ(task->State(), TaskState::Done);
}

TEST_F(CoroutineTaskTest, DeadlineEndsTimeoutOnTheFirstPassAfterIt)
{
    // Zero and negative timeouts both mean no deadline, so 200 frames pass without an ending.
    for (float timeout : {0.0f, -1.0f}) {
        auto open = Make(0, 0);
        open->Start(Record(), timeout);
        Step(200);
        EXPECT_TRUE(m_endings.empty()) << timeout;
        open->Cancel();
        // The cancel is handled on the next pass. Clearing the list before this step would leave a
        // Cancelled ending for the checks further down.
        Step();
        m_endings.clear();
    }
    auto task = Make(0, 0);
    const float start = Engine::Time::GameTime();
    task->Start(Record(), 2.0f);
    int frames = 0;
    // The limit of 500 keeps the loop from running forever if the deadline is never noticed.
    while (m_endings.empty() && frames < 500) {
        Step();
        ++frames;
    }
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Timeout));
    EXPECT_GT(Engine::Time::GameTime(), start + 2.0f);
    // The deadline is looked at once per frame, so the end may come up to one frame late; the
    // extra 1% covers float error.
    EXPECT_LE(Engine::Time::GameTime(), start + 2.0f + FrameTime * 1.01f);
    const int stepsAtEnd = *m_steps;
    Step(3);
    EXPECT_EQ(*m_steps, stepsAtEnd);
    EXPECT_EQ(m_endings.size(), 1u);
}

TEST_F(CoroutineTaskTest, TimeoutWinsOverCancelInTheSamePass)
{
    auto task = Make(0, 0);
    task->Start(Record(), 0.05f);
    Step(3);
    task->Cancel();
    // This one pass finds both the expired deadline and the cancel request, and the deadline is
    // considered first.
    Step(1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Timeout));
}

TEST_F(CoroutineTaskTest, CancelledBeforeStartEndsInsideStartAndStaysCancelled)
{
    auto task = Make(0, 0);
    // The handler is handed over with the cancel; nothing is reported until Start, and then once
    // for each Start.
    task->Cancel(Record());
    task->Start(-1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Cancelled));
    task->Start(-1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Cancelled, TaskEnding::Cancelled));
}

TEST_F(CoroutineTaskTest, ExceptionPoliciesReportOnce)
{
    struct Case {
        ExceptionHandling policy;
        std::string prefix;
    };
    for (const Case& c :
         {Case{ExceptionHandling::ReportAsError, "error|Tasks|"}, Case{ExceptionHandling::Ignore, "notice|Tasks|"}}) {
        *m_steps = 0;
        m_endings.clear();
        logger.lines.clear();
        auto task = Make(3, 0, "throws");
        task->ExceptionHandling = c.policy;
        task->Start(Record(), -1);
        Step(5);
        EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Exception));
        // Five frames were stepped, but the count stays at 3, so nothing runs after the exception.
        EXPECT_EQ(*m_steps, 3);
        // The policy changes only the severity, error or notice; the ending and the message are
        // the same.
        EXPECT_THAT(logger.Matching(c.prefix),
                    ElementsAre(c.prefix + "exception raised by task [throws] during iteration #3: step 3 failed, )"));
    }
    // At the first step the text is the short one.
    logger.lines.clear();
    *m_steps = 0;
    Make(1, 0, "early")->Start(Record(), -1);
    // A failure in the first step names no iteration and ends with a stack heading instead.
    EXPECT_THAT(logger.Matching("error|Tasks|"),
                ElementsAre("error|Tasks|exception raised by task [early]: step 1 failed)\nStack:\n"));
}

TEST_F(CoroutineTaskTest, RaiseLetsTheExceptionEndTheRoutineWithoutAnEnding)
{
    auto task = Make(2, 0, "raises");
    task->ExceptionHandling = ExceptionHandling::Raise;
    task->Start(Record(), -1);
    Step(3);
    // With Raise the exception passes through the task to the engine, which logs it. The task gets
    // no chance to finish, so it reports nothing and its state stays Started.
    EXPECT_TRUE(m_endings.empty());
    EXPECT_EQ(task->State(), TaskState::Started);
    EXPECT_TRUE(Log().ContainsAny("step 2 failed"));
    EXPECT_EQ(*m_steps, 2);
}

TEST_F(CoroutineTaskTest, HandleRunsToTheEndWithoutEvents)
{
    auto task = Make(0, 10);
    task->Done().Subscribe([this](TaskEnding e) { m_endings.push_back(e); });
    // Handle drives all the steps in a single call, without frames. It returns the ending, but
    // subscribers hear nothing and the state remains Ready.
    EXPECT_EQ(task->Handle(), TaskEnding::Done);
    EXPECT_EQ(*m_steps, 10);
    EXPECT_TRUE(m_endings.empty());
    EXPECT_EQ(task->State(), TaskState::Ready);
    *m_steps = 0;
    // There is no policy at work here: an exception reaches the caller directly.
    EXPECT_THROW(Make(2, 0)->Handle(), std::runtime_error);
}

TEST_F(CoroutineTaskTest, WorkTimeIsGameTimeForARun)
{
    auto task = Make(0, 4);
    task->Start(-1);
    Step(3);
    EXPECT_EQ(task->State(), TaskState::Done);
    // The first of the four steps runs inside Start and takes no game time, so only three frames
    // are counted.
    EXPECT_NEAR(task->WorkTime(), 3 * FrameTime, 1e-4);
}

TEST_F(CoroutineTaskTest, ATaskOutlivesItsLastOwnerWhileRunning)
{
    std::weak_ptr<CoroutineTask<>> watch;
    {
        auto task = Make(0, 3);
        watch = task;
        task->Start(Record(), -1);
    }
    // The test's own pointer is gone, so the running routine must be holding the task. It lets go
    // at the end, which makes the weak pointer expire.
    EXPECT_FALSE(watch.expired());
    Step(3);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    EXPECT_TRUE(watch.expired());
}

TEST_F(CoroutineTaskTest, DestroyedFactoryCancelsTheStart)
{
    auto task = Make(0, 3);
    Engine::Object::DestroyImmediate(factory->GetSceneObject());
    // With its factory destroyed the task has nothing to run on, so Start reports Cancelled at
    // once instead of failing.
    task->Start(Record(), -1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Cancelled));
}

} // namespace

#include "framework/core/TaskQueue.h"

#include "engine/scene/SceneObject.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class TaskQueueTest : public Testing::FrameworkTest {
protected:
    TaskQueue* MakeQueue(bool autoStart = true)
    {
        auto* object = Engine::SceneObject::Create("Queue");
        object->SetActive(false);
        auto* created = object->AddComponent<TaskQueue>();
        created->autoStart = autoStart;
        object->SetActive(true);
        return created;
    }
    std::vector<std::string> m_ran;
    std::function<void()> Record(std::string name)
    {
        return [this, name]() { m_ran.push_back(name); };
    }
};

TEST_F(TaskQueueTest, InstantTasksRunInOneFrameInOrderWithTheirLines)
{
    CoreLogger::SetEnabled(true);
    TaskQueue* queue = MakeQueue();
    queue->Enqueue(Record("a"), "A");
    queue->Enqueue(Record("b"), "B");
    queue->Enqueue(Record("c"), "C");
    Step();
    EXPECT_THAT(m_ran, ElementsAre("a", "b", "c"));
    EXPECT_THAT(
        logger.Matching("info|Queue|"),
        ElementsAre("info|Queue|starting task...A", "info|Queue|done with task A, result: Done, time: 0.01666667",
                    "info|Queue|starting task...B", "info|Queue|done with task B, result: Done, time: 0.01666667",
                    "info|Queue|starting task...C", "info|Queue|done with task C, result: Done, time: 0.01666667"));
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(TaskQueueTest, ManualStartTwiceGivesOneLoopAndANotice)
{
    TaskQueue* queue = MakeQueue(false);
    queue->Enqueue(Record("a"), "A");
    Step(3);
    EXPECT_TRUE(m_ran.empty());
    queue->ManualStart();
    queue->ManualStart();
    EXPECT_THAT(m_ran, ElementsAre("a"));
    EXPECT_THAT(logger.Matching("notice|Queue|"),
                ElementsAre("notice|Queue|TaskQueue.ManualStart called when queue already handling!"));
    queue->Enqueue(Record("b"), "B");
    Step();
    EXPECT_THAT(m_ran, ElementsAre("a", "b"));
}

TEST_F(TaskQueueTest, CountIncludesTheRunningTask)
{
    TaskQueue* queue = MakeQueue();
    bool open = false;
    queue->Parallelize([&open]() { return open; }, -1, "gate");
    Step();
    EXPECT_EQ(queue->Count(), 1);
    queue->Enqueue(Record("next"), "next");
    EXPECT_EQ(queue->Count(), 2);
    open = true;
    Step(); // the gate ends in this frame's routine pass; the loop sees it in the next
    EXPECT_TRUE(m_ran.empty());
    Step();
    EXPECT_THAT(m_ran, ElementsAre("next"));
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(TaskQueueTest, QueueEmptyFiresEachIdleFrameAndAfterHandleAll)
{
    TaskQueue* queue = MakeQueue();
    int empties = 0;
    queue->QueueEmpty().Subscribe([&empties]() { ++empties; });
    Step(3);
    EXPECT_EQ(empties, 3);
    queue->HandleAll();
    EXPECT_EQ(empties, 4);
}

TEST_F(TaskQueueTest, InactiveQueueTakesOneTaskPerFrame)
{
    TaskQueue* queue = MakeQueue();
    queue->SetActive(false);
    for (const char* name : {"a", "b", "c"})
        queue->Enqueue(Record(name), name);
    Step(); // the loop starts and waits its frame
    EXPECT_TRUE(m_ran.empty());
    Step();
    EXPECT_EQ(m_ran.size(), 1u);
    EXPECT_EQ(queue->Count(), 2);
    Step();
    EXPECT_EQ(m_ran.size(), 2u);
    EXPECT_EQ(queue->Count(), 1);
    Step();
    EXPECT_THAT(m_ran, ElementsAre("a", "b", "c"));
    EXPECT_EQ(queue->Count(), 0);
}

// The loop takes what was queued in one go; whatever is queued after that (by a running task, or
// while the loop waits) still runs after it, in the frame loop and in HandleAll alike.
TEST_F(TaskQueueTest, TasksQueuedWhileTheLoopRunsKeepQueueOrder)
{
    TaskQueue* queue = MakeQueue();
    queue->Enqueue(
        [this, queue]() {
            m_ran.push_back("a");
            queue->Enqueue(Record("queued by a"), "x");
        },
        "a");
    queue->Enqueue(Record("b"), "b");
    Step();
    EXPECT_THAT(m_ran, ElementsAre("a", "b", "queued by a"));

    m_ran.clear();
    queue->SetActive(false);
    for (const char* name : {"c", "d", "e"})
        queue->Enqueue(Record(name), name);
    Step();
    Step();
    EXPECT_THAT(m_ran, ElementsAre("c"));
    queue->Enqueue(Record("f"), "f");
    EXPECT_EQ(queue->Count(), 3);
    queue->HandleAll();
    EXPECT_THAT(m_ran, ElementsAre("c", "d", "e", "f"));
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(TaskQueueTest, TasksQueuedFromAnotherThreadAllRunInTheirOrder)
{
    TaskQueue* queue = MakeQueue();
    std::vector<int> ran;
    std::atomic<bool> done{false};
    std::thread producer([&]() {
        for (int i = 0; i < 500; ++i)
            queue->Enqueue([&ran, i]() { ran.push_back(i); }, "from a worker");
        done = true;
    });
    while (!done)
        Step();
    producer.join();
    Step();
    ASSERT_EQ(ran.size(), 500u);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(ran[size_t(i)], i);
}

TEST_F(TaskQueueTest, ParallelizeTimesOutAfterItsDeadlineAndTheQueueGoesOn)
{
    CoreLogger::SetEnabled(true);
    TaskQueue* queue = MakeQueue();
    Step();
    auto waiting = queue->Parallelize([]() { return false; }, 2.0f, "wait for ever");
    queue->Enqueue(Record("after"), "after");
    std::vector<TaskEnding> endings;
    waiting->Done().Subscribe([&endings](TaskEnding e) { endings.push_back(e); });
    Step(120);
    EXPECT_TRUE(m_ran.empty());
    Step(2);
    EXPECT_THAT(endings, ElementsAre(TaskEnding::Timeout));
    EXPECT_THAT(m_ran, ElementsAre("after"));
    EXPECT_EQ(logger.Matching("info|Queue|done with task wait for ever, result: Timeout").size(), 1u);
}

TEST_F(TaskQueueTest, ThrowingTaskIsReportedAndTheNextStartsInTheSameStep)
{
    CoreLogger::SetEnabled(true);
    TaskQueue* queue = MakeQueue();
    queue->Enqueue([]() { throw std::runtime_error("broken"); }, "bad");
    queue->Enqueue(Record("good"), "good");
    Step();
    EXPECT_THAT(m_ran, ElementsAre("good"));
    EXPECT_THAT(logger.Matching("error|Tasks|"),
                ElementsAre("error|Tasks|exception raised by task [bad]: broken)\nStack:\n"));
    EXPECT_EQ(logger.Matching("info|Queue|done with task bad, result: Exception").size(), 1u);
}

TEST_F(TaskQueueTest, HandleAllDrainsTasksQueuedOnTheWay)
{
    TaskQueue* queue = MakeQueue(false);
    queue->Enqueue(
        [this, queue]() {
            m_ran.push_back("first");
            queue->Enqueue(Record("queued during"), "late");
        },
        "first");
    std::vector<TaskEnding> endings;
    auto task = queue->Enqueue(Record("second"), "second");
    task->Done().Subscribe([&endings](TaskEnding e) { endings.push_back(e); });
    queue->HandleAll();
    EXPECT_THAT(m_ran, ElementsAre("first", "second", "queued during"));
    EXPECT_TRUE(endings.empty());
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(TaskQueueTest, PredicateTasksAreQueuedOnAQueue)
{
    TaskQueue* queue = MakeQueue(false);
    auto nullTask = queue->NullTask();
    EXPECT_EQ(queue->Count(), 1);
    EXPECT_EQ(nullTask->Name(), "NullTask");
    queue->ManualStart();
    EXPECT_EQ(nullTask->State(), TaskState::Done);
}

} // namespace

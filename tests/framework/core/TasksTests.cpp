#include "framework/core/Tasks.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TaskFactory.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class Factory : public TaskFactory {};

// A controller task whose routine yields `frames` times.
class CountingTask : public ControllerTask {
public:
    CountingTask(ITaskFactory* factory, int frames) : ControllerTask(factory), m_frames(frames) {}
    CountingTask(int frames) : m_frames(frames) {}
    void Cancel() override {}
    int steps = 0;

protected:
    Engine::Routine Controller() override
    {
        for (int i = 0; i < m_frames; ++i) {
            ++steps;
            co_yield nullptr;
        }
    }

private:
    int m_frames;
};

class TasksTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        factory = Engine::SceneObject::Create("Factory")->AddComponent<Factory>();
    }
    ResultHandler Record()
    {
        return [this](TaskEnding ending) { m_endings.push_back(ending); };
    }
    Factory* factory = nullptr;
    std::vector<TaskEnding> m_endings;
};

TEST(TaskEnums, Tests)
{
    EXPECT_TRUE(TaskEndingExtensions::IsOk(TaskEnding::Done));
    for (TaskEnding e : {TaskEnding::Timeout, TaskEnding::Cancelled, TaskEnding::Exception})
        EXPECT_FALSE(TaskEndingExtensions::IsOk(e));
    EXPECT_TRUE(TaskStateExtensions::IsRunning(TaskState::Paused));
    EXPECT_FALSE(TaskStateExtensions::IsRunning(TaskState::Done));
    EXPECT_TRUE(TaskStateExtensions::IsDone(TaskState::Done));
}

TEST_F(TasksTest, SerializedTaskRunsOneAfterAnotherAFrameApart)
{
    factory->Serialize({})->Start(Record(), -1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    m_endings.clear();

    auto serial = factory->Serialize({factory->NullTask(), factory->NullTask(), factory->NullTask()});
    serial->Start(Record(), 0);
    Step(2);
    EXPECT_TRUE(m_endings.empty());
    Step();
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    EXPECT_EQ(serial->State(), TaskState::Done);
}

TEST_F(TasksTest, SerializedTaskCancelAndDeadline)
{
    auto never = factory->FromPredicate([]() { return false; }, "never");
    auto serial = factory->Serialize({never});
    serial->Start(Record(), -1);
    Step(50);
    EXPECT_TRUE(m_endings.empty());
    serial->Cancel();
    Step();
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Cancelled));

    m_endings.clear();
    auto timed = factory->Serialize({factory->FromPredicate([]() { return false; }, "never")});
    timed->Start(Record(), 0.5f);
    Step(29);
    EXPECT_TRUE(m_endings.empty());
    Step(2);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Timeout));
}

TEST_F(TasksTest, WaitTaskWaitsGameTimeThenFramesAndIgnoresTheTimeout)
{
    factory->GetWaiter(0, 0)->Start(Record(), 5);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    m_endings.clear();
    factory->GetWaiter(0, 2)->Start(Record(), 0.001f);
    Step();
    EXPECT_TRUE(m_endings.empty());
    Step();
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    m_endings.clear();
    auto wait = factory->GetWaiter(1.0f, 0);
    wait->Start(Record(), -1);
    Step(59);
    EXPECT_TRUE(m_endings.empty());
    Step(2);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    EXPECT_FLOAT_EQ(wait->Progress(), 1.0f);
    // Handle lets the waits pass at once.
    m_endings.clear();
    auto handled = factory->GetWaiter(30.0f, 5);
    handled->Done().Subscribe(Record());
    EXPECT_EQ(handled->Handle(), TaskEnding::Done);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
}

TEST_F(TasksTest, AsyncOperationTaskEndsWithItsOperationOrTimesOutOnce)
{
    auto operation = Engine::AsyncOperation::Create();
    auto task = factory->FromAsyncOperation(operation);
    task->Start(Record(), -1);
    Step(3);
    EXPECT_TRUE(m_endings.empty());
    operation->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(task->Progress(), 0.5f);
    operation->Complete();
    Step();
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));

    m_endings.clear();
    auto stuck = factory->FromAsyncOperation([]() { return Engine::AsyncOperation::Create(); });
    stuck->Start(Record(), 0);
    Step(5);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Timeout));
    EXPECT_FLOAT_EQ(Progress::FromAsyncOperation(operation)->Progress(), 1.0f);
}

TEST_F(TasksTest, ControllerTaskEndsWithItsInnerTaskAndHandlesSynchronously)
{
    auto task = std::make_shared<CountingTask>(factory, 3);
    int starting = 0;
    task->Starting().Subscribe([&starting]() { ++starting; });
    task->Start(Record(), -1);
    EXPECT_EQ(starting, 1);
    EXPECT_EQ(task->State(), TaskState::Started);
    Step(3);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    EXPECT_EQ(task->steps, 3);

    // The same task started again reports to its earlier subscriber again.
    task->Start(-1);
    Step(3);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done, TaskEnding::Done));

    auto handled = std::make_shared<CountingTask>(factory, 10);
    handled->Done().Subscribe(Record());
    EXPECT_EQ(handled->Handle(), TaskEnding::Done);
    EXPECT_EQ(handled->steps, 10);
    EXPECT_EQ(m_endings.size(), 3u);
}

TEST_F(TasksTest, ControllerTaskInnerDeadlineAppliesInGameTime)
{
    auto task = std::make_shared<CountingTask>(factory, 1000);
    task->Start(Record(), 0.25f);
    Step(20);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Timeout));
}

TEST_F(TasksTest, ControllerTaskWithoutFactoryUsesTheApplicationsFactory)
{
    // Nothing provided yet: a shared factory is made on an object that survives scene loads.
    auto task = std::make_shared<CountingTask>(2);
    task->Start(Record(), -1);
    Step(2);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    // An installed provider wins.
    ApplicationTaskFactory::SetProvider([this]() -> ITaskFactory* { return factory; });
    EXPECT_EQ(ApplicationTaskFactory::Get(), static_cast<ITaskFactory*>(factory));
    ApplicationTaskFactory::SetProvider(nullptr);
}

} // namespace

#include "framework/core/TarnDispatcher.h"
#include "framework/core/TaskFactory.h"

#include "engine/scene/SceneObject.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class Factory : public TaskFactory {};

Engine::Routine Frames(int n)
{
    for (int i = 0; i < n; ++i)
        co_yield nullptr;
}

Engine::Routine Throwing()
{
    throw std::runtime_error("bad");
    co_return;
}

class DispatcherTest : public Testing::FrameworkTest {
protected:
    TarnDispatcher& MakeDispatcher(int32_t perIteration = -1)
    {
        auto* object = Engine::SceneObject::Create("Dispatcher");
        auto* dispatcher = object->AddComponent<TarnDispatcher>();
        dispatcher->actionsPerIteration = perIteration;
        return *dispatcher;
    }
    std::vector<std::string> m_ran;
    std::function<void()> Record(std::string name)
    {
        return [this, name]() { m_ran.push_back(name); };
    }
};

TEST_F(DispatcherTest, PostsRunInTheirPassInPostingOrder)
{
    TarnDispatcher& dispatcher = MakeDispatcher();
    dispatcher.Post(Record("a"), 1);
    dispatcher.Post(Record("b"), 1);
    dispatcher.Post([&]() { dispatcher.Post(Record("c"), 1); }, 3);
    Step();
    EXPECT_THAT(m_ran, ElementsAre("a", "b"));
    Step();
    EXPECT_EQ(m_ran.size(), 2u);
    Step(); // the third pass runs the poster
    EXPECT_EQ(m_ran.size(), 2u);
    Step(); // what it posted runs in the next pass
    EXPECT_THAT(m_ran, ElementsAre("a", "b", "c"));
}

TEST_F(DispatcherTest, ActionsPerIterationLimitsWhatStartsCounting)
{
    TarnDispatcher& dispatcher = MakeDispatcher(2);
    for (int i = 0; i < 5; ++i)
        dispatcher.Post(Record(std::to_string(i)), 1);
    std::vector<size_t> perPass;
    for (int pass = 0; pass < 4; ++pass) {
        size_t before = m_ran.size();
        Step();
        perPass.push_back(m_ran.size() - before);
    }
    EXPECT_THAT(perPass, ElementsAre(2, 2, 1, 0));
    EXPECT_THAT(m_ran, ElementsAre("0", "1", "2", "3", "4"));
}

TEST_F(DispatcherTest, ThrowingActionIsLoggedAndThePassGoesOn)
{
    TarnDispatcher& dispatcher = MakeDispatcher();
    dispatcher.Post([]() { throw std::runtime_error("boom"); }, 1);
    dispatcher.Post(Record("after"), 1);
    Step();
    EXPECT_THAT(m_ran, ElementsAre("after"));
    EXPECT_THAT(logger.Matching("error|Tasks|"),
                ElementsAre("error|Tasks|Error in Dispatcher Action: boom\n Stack Trace:"));
}

TEST_F(DispatcherTest, SendRunsAtOnceAndTheLoopLogsItsLife)
{
    CoreLogger::SetEnabled(true);
    TarnDispatcher& dispatcher = MakeDispatcher();
    dispatcher.Send(Record("now"));
    EXPECT_THAT(m_ran, ElementsAre("now"));
    EXPECT_THROW(dispatcher.Send([]() { throw std::runtime_error("x"); }), std::runtime_error);
    Engine::Object::Destroy(dispatcher.GetSceneObject());
    Step();
    EXPECT_THAT(logger.Matching("debug|Tasks|"), ElementsAre("debug|Tasks|dispatcher Dispatcher starting up!",
                                                             "debug|Tasks|dispatcher Dispatcher going down"));
}

TEST_F(DispatcherTest, FactoriesRunNoDispatchLoop)
{
    auto* factory = Engine::SceneObject::Create("Factory")->AddComponent<Factory>();
    factory->Post(Record("never"), 1);
    Step(3);
    EXPECT_TRUE(m_ran.empty());
    // The first factory to wake is the shared routine factory.
    EXPECT_EQ(&CoroutineFactory::Instance(), factory);
}

class FactoryTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        factory = Engine::SceneObject::Create("Factory")->AddComponent<Factory>();
    }
    Factory* factory = nullptr;
    std::vector<TaskEnding> m_endings;
    ResultHandler Record()
    {
        return [this](TaskEnding ending) { m_endings.push_back(ending); };
    }
};

TEST_F(FactoryTest, NullTaskAndPredicateTasksEndAtTheirFirstTrueStep)
{
    factory->NullTask()->Start(Record(), -1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    int polls = 0;
    auto task = factory->FromPredicate([&polls]() { return ++polls == 3; }, "three");
    EXPECT_EQ(task->Name(), "three");
    task->Start(Record(), -1);
    Step(1);
    EXPECT_EQ(m_endings.size(), 1u);
    Step(1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done, TaskEnding::Done));
}

TEST_F(FactoryTest, ParallelizeEndsWhenEveryTaskEndedHoweverItEnded)
{
    factory->Parallelize({})->Start(Record(), -1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    m_endings.clear();
    factory->Parallelize({factory->NullTask(), factory->NullTask(), factory->NullTask()})->Start(Record(), -1);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
    m_endings.clear();
    auto failing = factory->FromEnumerableAction(RoutineFactory(&Throwing));
    bool open = true;
    auto waiting = factory->FromPredicate([&open]() { return !open; }, "gate");
    factory->Parallelize({failing, waiting})->Start(Record(), -1);
    Step(2);
    EXPECT_TRUE(m_endings.empty());
    open = false;
    Step(2);
    EXPECT_THAT(m_endings, ElementsAre(TaskEnding::Done));
}

TEST_F(FactoryTest, BuiltTasksCarryThePolicyOfTheirTime)
{
    factory->exceptionHandling = ExceptionHandling::Ignore;
    auto ignoring = std::dynamic_pointer_cast<CoroutineTask<>>(factory->NullTask());
    factory->exceptionHandling = ExceptionHandling::Raise;
    EXPECT_EQ(ignoring->ExceptionHandling, ExceptionHandling::Ignore);
}

TEST_F(FactoryTest, WaitsOnTasks)
{
    // Wait(task, 0) ends at its first test, even though the task is still running.
    bool open = false;
    auto gate = factory->FromPredicate([&open]() { return open; }, "gate");
    gate->Start(-1);
    EXPECT_TRUE(factory->Wait(gate, 0).IsDone());
    Engine::RoutineHandle waiting = factory->Wait(gate);
    Step();
    EXPECT_FALSE(waiting.IsDone());
    open = true;
    Step(2);
    EXPECT_TRUE(waiting.IsDone());

    // StartWait of a task that ends inside Start ends one frame later.
    Engine::RoutineHandle started = factory->StartWait(factory->NullTask());
    EXPECT_FALSE(started.IsDone());
    Step();
    EXPECT_TRUE(started.IsDone());
}

TEST_F(FactoryTest, ConcatEndsAfterBoth)
{
    auto frames = [](int n) -> RoutineFactory { return [n]() { return Frames(n); }; };
    Engine::RoutineHandle one = factory->StartCoroutine(frames(1));
    Engine::RoutineHandle three = factory->StartCoroutine(frames(3));
    Engine::RoutineHandle both = factory->Concat(one, three);
    Step(2);
    EXPECT_FALSE(both.IsDone());
    Step(2);
    EXPECT_TRUE(three.IsDone());
    Step();
    EXPECT_TRUE(both.IsDone());
    EXPECT_THROW(factory->StartCoroutine(RoutineFactory()), AssertionError);
    EXPECT_THAT(logger.Matching("error|Default|"), ElementsAre("error|Default|serialAction parameter cannot be null!"));
}

} // namespace

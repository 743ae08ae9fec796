#include "framework/kernel/Module.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/BaseTask.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

#include <climits>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class App : public TaskFactory {};

std::vector<std::string>* g_events = nullptr;

// Initialises over `frames` frames and records what happens to it.
template <int N> class StageModule : public Module {
public:
    int frames = 0;
    bool throwOnStart = false;
    void StartModule() override
    {
        g_events->push_back("start " + std::to_string(N));
        if (throwOnStart)
            throw std::runtime_error("cannot start");
    }
    void StopModule() override { g_events->push_back("stop " + std::to_string(N)); }
    void Terminate() override { g_events->push_back("terminate " + std::to_string(N)); }

protected:
    Engine::Routine ModuleInitializer() override
    {
        g_events->push_back("init " + std::to_string(N));
        for (int i = 0; i < frames; ++i)
            co_yield nullptr;
    }
};

class TimingOutModule : public Module {
public:
    std::shared_ptr<ITask> GetInitializer(IModuleContainer&) override { return std::make_shared<Ending>(); }

protected:
    Engine::Routine ModuleInitializer() override { co_return; }

private:
    class Ending : public BaseTask {
    public:
        ITask& Start(float) override
        {
            BeginRun();
            InvokeDone(TaskEnding::Timeout);
            return *this;
        }
        using BaseTask::Start;
        void Cancel() override {}
        TaskEnding Handle() override { return TaskEnding::Timeout; }
    };
};

class ModuleContainerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        CoreLogger::SetEnabled(true);
        g_events = &m_events;
        m_app = Engine::SceneObject::Create("App");
        factory = m_app->AddComponent<App>();
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        g_events = nullptr;
    }
    template <class M> M* AddChildModule(int stage)
    {
        Engine::SceneObject* child = Engine::SceneObject::Create("Child");
        child->GetTransform().SetParent(&m_app->GetTransform(), false);
        M* module = child->AddComponent<M>();
        module->loadingStage = stage;
        return module;
    }
    std::vector<std::string> m_events;
    Engine::SceneObject* m_app = nullptr;
    App* factory = nullptr;
};

TEST_F(ModuleContainerTest, StagesAreInitialisedRunByRun)
{
    AddChildModule<StageModule<3>>(3);
    AddChildModule<StageModule<0>>(0);
    AddChildModule<StageModule<-5>>(-5);
    ModuleContainer container(factory, nullptr);
    container.Init(INT_MIN, -1);
    container.Init(0, 0);
    container.Init(1, INT_MAX);
    container.Init(0, 0);
    EXPECT_THAT(m_events, ElementsAre("init -5", "init 0", "init 3"));
    EXPECT_EQ(container.Modules().size(), 3u);
    EXPECT_EQ(logger.Matching("debug|GameApplication|located module").size(), 3u);
}

TEST_F(ModuleContainerTest, FailedModuleIsNotStartedNorRetried)
{
    AddChildModule<TimingOutModule>(0);
    ModuleContainer container(factory, nullptr);
    container.Init(0, 0);
    EXPECT_TRUE(container.IsFailed(typeid(TimingOutModule)));
    EXPECT_EQ(logger.Matching("debug|GameApplication|failed to initalize module TimingOutModule: Timeout").size(), 1u);
    EXPECT_EQ(container.Get<TimingOutModule>(), nullptr);
    container.Start();
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ModuleContainerTest, StartAndStopRunOnceAndInOrder)
{
    auto* failing = AddChildModule<StageModule<1>>(0);
    failing->throwOnStart = true;
    AddChildModule<StageModule<2>>(0);
    ModuleContainer container(factory, nullptr);
    container.Stop();
    EXPECT_EQ(logger.Matching("warning|GameApplication|Stop called before Start!").size(), 1u);
    container.Init(0, 0);
    m_events.clear();
    container.Start();
    container.Start();
    EXPECT_THAT(m_events, ElementsAre("start 1", "start 2"));
    EXPECT_THAT(logger.Matching("error|GameApplication|"),
                ElementsAre("error|GameApplication|failed to initialize module StageModule<1>:cannot start"));
    EXPECT_EQ(logger.Matching("warning|GameApplication|Start called twice!").size(), 1u);
    m_events.clear();
    container.Stop();
    container.Stop();
    EXPECT_THAT(m_events, ElementsAre("stop 1", "terminate 1", "stop 2", "terminate 2"));
    EXPECT_EQ(logger.Matching("warning|GameApplication|Stop called twice!").size(), 1u);
}

TEST_F(ModuleContainerTest, NonBlockingInitRunsSideBySideThenCompletes)
{
    AddChildModule<StageModule<1>>(0)->frames = 2;
    AddChildModule<StageModule<2>>(0)->frames = 4;
    ModuleContainer container(factory, nullptr);
    bool completed = false;
    container.Init(0, 0, [&completed]() { completed = true; });
    EXPECT_THAT(m_events, ElementsAre("init 1", "init 2"));
    Step(3);
    EXPECT_EQ(container.Modules().size(), 1u);
    EXPECT_FALSE(completed);
    Step(3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(container.Modules().size(), 2u);
    EXPECT_EQ(logger
                  .Matching("debug|GameApplication|successfully done with module StageModule<2> (Done); 0 modules "
                            "remaining")
                  .size(),
              1u);
    bool again = false;
    container.Init(0, 0, [&again]() { again = true; });
    EXPECT_TRUE(again);
}

TEST_F(ModuleContainerTest, GetInitialisesAnAvailableModuleAndStartsItAfterStart)
{
    auto* late = AddChildModule<StageModule<7>>(7);
    ModuleContainer container(factory, nullptr);
    EXPECT_EQ(container.Get<StageModule<8>>(), nullptr);
    container.Start();
    m_events.clear();
    size_t linesBefore = logger.lines.size();
    EXPECT_EQ(container.Get<StageModule<7>>(), late);
    EXPECT_THAT(m_events, ElementsAre("init 7", "start 7"));
    EXPECT_EQ(container.Get<StageModule<7>>(), late);
    EXPECT_EQ(m_events.size(), 2u);
    EXPECT_GT(logger.lines.size(), linesBefore);

    // The asynchronous form tells the ending and the module.
    auto* other = AddChildModule<StageModule<9>>(9);
    ModuleContainer second(factory, nullptr);
    std::vector<TaskEnding> endings;
    IModule* got = nullptr;
    second.Get<StageModule<9>>([&](TaskEnding e, StageModule<9>* m) {
        endings.push_back(e);
        got = m;
    });
    second.Get<StageModule<4>>([&](TaskEnding e, StageModule<4>*) { endings.push_back(e); });
    EXPECT_THAT(endings, ElementsAre(TaskEnding::Done, TaskEnding::Cancelled));
    EXPECT_EQ(got, other);
}

} // namespace

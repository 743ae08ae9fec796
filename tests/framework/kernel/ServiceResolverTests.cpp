#include "framework/kernel/ServiceResolver.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/BaseTask.h"
#include "framework/core/TaskFactory.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class Factory : public TaskFactory {};

// A task that ends as told: at once when started, or when handled.
class FixedTask : public BaseTask {
public:
    explicit FixedTask(TaskEnding ending) : m_ending(ending) {}
    ITask& Start(float) override
    {
        BeginRun();
        m_taskState = TaskState::Started;
        InvokeDone(m_ending);
        return *this;
    }
    using BaseTask::Start;
    void Cancel() override {}
    TaskEnding Handle() override { return m_ending; }

private:
    TaskEnding m_ending;
};

template <int N> struct IServiceN : virtual IService {
};
using IAlpha = IServiceN<1>;
using IBeta = IServiceN<2>;
struct NotAService {
    virtual ~NotAService() = default;
};

// Lists IAlpha (and, for the second kind, IBeta); its initialiser ends as configured.
class AlphaProvider : public IAlpha {
public:
    explicit AlphaProvider(TaskEnding ending = TaskEnding::Done) : ending(ending) {}
    std::shared_ptr<ITask> GetInitializer(IServiceResolver&) override
    {
        ++initialisations;
        return std::make_shared<FixedTask>(ending);
    }
    TaskEnding ending;
    int initialisations = 0;
};
class AlphaBetaProvider : public IAlpha, public IBeta {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver&) override
    {
        ++initialisations;
        return std::make_shared<FixedTask>(TaskEnding::Done);
    }
    int initialisations = 0;
};
// Inherits IAlpha but lists only IBeta directly in the registry.
class SecondHandAlpha : public AlphaProvider, public IBeta {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& r) override { return AlphaProvider::GetInitializer(r); }
};

const Engine::TypeRegistrar<AlphaProvider, IAlpha> s_alpha("AlphaProvider");
const Engine::TypeRegistrar<AlphaBetaProvider, IAlpha, IBeta> s_alphaBeta("AlphaBetaProvider");
const Engine::TypeRegistrar<SecondHandAlpha, IBeta> s_secondHand("SecondHandAlpha");

class ServiceResolverTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        CoreLogger::SetEnabled(true);
        factory = Engine::SceneObject::Create("App")->AddComponent<Factory>();
        m_resolver = std::make_unique<ServiceResolver>(factory, 0);
    }
    Factory* factory = nullptr;
    std::unique_ptr<ServiceResolver> m_resolver;
};

TEST_F(ServiceResolverTest, DeclaresOnlyServiceTypesOnce)
{
    std::vector<ServiceType> types = {
        ServiceType::Of<IServiceN<1>>(), ServiceType::Of<IServiceN<2>>(), ServiceType::Of<IServiceN<3>>(),
        ServiceType::Of<IServiceN<4>>(), ServiceType::Of<IServiceN<5>>(), ServiceType::Of<IServiceN<6>>(),
        ServiceType::Of<IServiceN<7>>(), ServiceType::Of<IServiceN<8>>(), ServiceType::Of<NotAService>()};
    EXPECT_EQ(m_resolver->AddServices(types), 8);
    EXPECT_EQ(m_resolver->AddServices(types), 0);
    EXPECT_FALSE(m_resolver->AddService(ServiceType::Of<NotAService>()));
    EXPECT_TRUE(m_resolver->AddService(ServiceType::Of<IAlpha>()));
    EXPECT_EQ(logger.Matching("warning|Default|cannot add incompatible type NotAService to loader of IService").size(),
              1u);
    EXPECT_EQ(logger.Matching("debug|Default|service ").size(), 1u);
}

TEST_F(ServiceResolverTest, AddingAProviderTwiceKeepsOneEntry)
{
    AlphaProvider provider;
    m_resolver->AddProvider(&provider, 3);
    EXPECT_EQ(m_resolver->AddProviders({&provider}), 0);
    m_resolver->AddProvider(&provider, 1);
    EXPECT_EQ(m_resolver->Providers().size(), 1u);
    EXPECT_THAT(logger.Matching("debug|Default|provider "),
                ElementsAre("debug|Default|provider AlphaProvider already handled by this container"));
}

TEST_F(ServiceResolverTest, TriesProvidersByPriorityAndListsTheFailedOne)
{
    m_resolver->AddService(ServiceType::Of<IAlpha>());
    AlphaProvider late(TaskEnding::Done);
    AlphaProvider early(TaskEnding::Timeout);
    m_resolver->AddProvider(&late, 5);
    m_resolver->AddProvider(&early, 0);
    EXPECT_EQ(m_resolver->Get<IAlpha>(), &late);
    EXPECT_EQ(early.initialisations, 1);
    EXPECT_THAT(m_resolver->FailedProviders(), ElementsAre(&early));
    EXPECT_THAT(m_resolver->ActiveProviders(), ElementsAre(&late));
    EXPECT_EQ(m_resolver->Get<IAlpha>(), &late);
    EXPECT_EQ(late.initialisations, 1);
}

TEST_F(ServiceResolverTest, FallsBackToAFactoryAndKeepsWhatItMade)
{
    m_resolver->AddService(ServiceType::Of<IAlpha>());
    AlphaProvider failing(TaskEnding::Cancelled);
    m_resolver->AddProvider(&failing, 0);
    int calls = 0;
    m_resolver->AddProvider<AlphaProvider>([&calls]() {
        ++calls;
        return std::make_shared<AlphaProvider>();
    });
    IAlpha* first = m_resolver->Get<IAlpha>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &failing);
    EXPECT_EQ(m_resolver->Get<IAlpha>(), first);
    EXPECT_EQ(calls, 1);
}

TEST_F(ServiceResolverTest, AnActiveProviderServesOtherServicesItListsWithoutActivation)
{
    m_resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<IBeta>()});
    AlphaBetaProvider both;
    m_resolver->AddProvider(&both, 0);
    EXPECT_EQ(m_resolver->Get<IAlpha>(), &both);
    EXPECT_EQ(m_resolver->FetchService(ServiceType::Of<IBeta>()), &both);
    EXPECT_EQ(both.initialisations, 1);
}

TEST_F(ServiceResolverTest, OnlyDirectlyListedServicesCount)
{
    m_resolver->AddServices({ServiceType::Of<IAlpha>()});
    SecondHandAlpha provider;
    m_resolver->AddProvider(&provider, 0);
    EXPECT_EQ(m_resolver->Get<IAlpha>(), nullptr);
    EXPECT_EQ(provider.initialisations, 0);
}

TEST_F(ServiceResolverTest, UndeclaredServicesActivateNothing)
{
    AlphaProvider provider;
    m_resolver->AddProvider(&provider, 0);
    EXPECT_EQ(m_resolver->Get<IAlpha>(), nullptr);
    EXPECT_EQ(provider.initialisations, 0);
    EXPECT_THAT(logger.Matching("notice|"), ElementsAre("notice|Default|requested service IServiceN<1> is not known "
                                                        "to this container!"));
}

TEST_F(ServiceResolverTest, AsynchronousGetReportsDoneOrCancelled)
{
    m_resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<IBeta>()});
    AlphaProvider provider;
    m_resolver->AddProvider(&provider, 0);
    std::vector<std::pair<TaskEnding, IService*>> results;
    m_resolver->Get<IAlpha>([&results](TaskEnding e, IAlpha* p) { results.emplace_back(e, p); });
    m_resolver->Get<IBeta>([&results](TaskEnding e, IBeta* p) { results.emplace_back(e, p); });
    Step(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], std::make_pair(TaskEnding::Done, static_cast<IService*>(&provider)));
    EXPECT_EQ(results[1], std::make_pair(TaskEnding::Cancelled, static_cast<IService*>(nullptr)));
    // Already bound: the handler is called at once.
    m_resolver->Get<IAlpha>([&results](TaskEnding e, IAlpha* p) { results.emplace_back(e, p); });
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(ServiceResolverTest, StartProvidersResolvesEveryDeclaredService)
{
    m_resolver->AddServices({ServiceType::Of<IAlpha>(), ServiceType::Of<IBeta>()});
    AlphaBetaProvider both;
    m_resolver->AddProviders({&both});
    m_resolver->StartProviders();
    EXPECT_EQ(m_resolver->FetchService(ServiceType::Of<IBeta>()), &both);
    EXPECT_EQ(logger.Matching("debug|Default|resolver will now provide").size(), 2u);
}

} // namespace

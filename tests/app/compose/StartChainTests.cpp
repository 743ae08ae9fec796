// The root context's bindings, the start command chain and the life-cycle relays.

#include "app/compose/LifeCycleCommands.h"
#include "app/compose/MirlConfigModel.h"
#include "app/compose/SceneManagerEvents.h"
#include "app/compose/StartCommands.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/data/GameStateModel.h"
#include "framework/kernel/GameRoot.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "online/social/SocialNetworkService.h"
#include "online/social/SocialSync.h"
#include "online/sync/ModelSyncService.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/CrashTools.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

// Keeps breadcrumbs in call order, so a test can check their sequence as well as their text. The
// level-load test binds one as ICrashTools and also hands it straight to SceneManagerEvents.
class RecordingCrashTools : public Publishing::ICrashTools {
public:
    std::vector<std::string> crumbs;
    void AddBreadCrumb(const std::string& text) override { crumbs.push_back(text); }
};

// Stands in as the sink of an AnalyticsService. Each call is stored with its own copy of the name
// and params, so they can be read after the sender has finished.
class RecordingAnalytics : public Publishing::IAnalyticsEventSink {
public:
    struct Event {
        int64_t targets;
        std::string name;
        Publishing::AnalyticsParams params;
        bool timed;
    };
    std::vector<Event> events;
    void LogEvent(int64_t targets, const std::string& name, const Publishing::AnalyticsParams& params,
                  bool timed) override
    {
        events.push_back({targets, name, params, timed});
    }
};

class StartChainTest : public Testing::RoadTest {};

TEST_F(StartChainTest, AConfiguredBindingWinsOverItsNullProviderAndARejectedOneIsSkipped)
{
    // The rows cover three outcomes: a usable pair, an unknown key, and a known key whose provider
    // does not fit it. The misfit comes after the good row for the same key, so it must also leave
    // the earlier binding in place.
    ShipDatabase(R"([{"id": "Bindings", "data": {"id": "Bindings", "bindings": [
        {"Bind": "ISocialService", "To": "NullSocialProvider", "Options": ["ToSingleton", "CrossContext"]},
        {"Bind": "INoSuchService", "To": "NullSocialProvider", "Options": []},
        {"Bind": "ISocialService", "To": "NullLocations", "Options": []}]}}])");
    ASSERT_TRUE(RunStartUp());

    EXPECT_EQ(LinesWith("BindingLoading - Successfully binded: { Bind:ISocialService, To:NullSocialProvider, "
                        "Options:[ToSingleton,CrossContext] }")
                  .size(),
              1u);
    EXPECT_EQ(LinesWith("BindingLoading - did not load binding: { Bind:INoSuchService").size(), 1u);
    EXPECT_EQ(LinesWith("BindingLoading - did not load binding: { Bind:ISocialService, To:NullLocations").size(), 1u);
    // The binder's error goes to the warnings; the mismatched pair is an injection error and does not.
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 2u); // the early-access read, and the unknown name
    EXPECT_TRUE(LinesWith("no provider for ISocialService").empty());
    // This count depends on the rows shipped above: ISocialService has a provider and is not among
    // the 13.
    EXPECT_EQ(LinesWith("LoadBindingsCommand - no provider for ").size(), 13u);
    EXPECT_NE(MainBinder().GetInstance<ISocialService>(), nullptr);
}

TEST_F(StartChainTest, WithReadyPromisesTheWholeChainEndsInTheFrameOfTheStartSignal)
{
    LoadBootstrapScene();
    IocRoot* root = nullptr;
    // Stops at the first frame that has a main context, so the checks below see that very frame.
    // The root is fetched again after each step because it may not exist yet, and the cap turns a
    // failed start into a failed assertion instead of an endless loop.
    for (int i = 0; i < StartUpFrameCap && !(root && root->MainContext()); ++i) {
        Step();
        root = Root();
    }
    ASSERT_TRUE(root && root->MainContext());
    // The frame that made the contexts also sent StartSignal and ran all four commands.
    EXPECT_TRUE(GameApplication::Instance()->IocServicesInitDone());
    EXPECT_TRUE(MainBinder().GetInstance<Data::GameStateModel>()->GameStarted());

    // The chain runs once: a second StartSignal runs no command.
    const size_t executed = LinesWith("LoadBindingsCommand:Execute").size();
    // Requires exactly one run first; otherwise the comparison after the second dispatch could
    // pass as 0 equal to 0.
    ASSERT_EQ(executed, 1u);
    MainBinder().GetInstance<StartSignal>()->Dispatch();
    EXPECT_EQ(LinesWith("LoadBindingsCommand:Execute").size(), executed);
    // InitDoneSignal runs its command on every dispatch.
    GameApplication::Instance()->SetIocServicesInitDone(false);
    // The flag was lowered just before, so finding it raised again proves that this dispatch ran
    // the command.
    MainBinder().GetInstance<InitDoneSignal>()->Dispatch();
    EXPECT_TRUE(GameApplication::Instance()->IocServicesInitDone());
}

TEST_F(StartChainTest, OneBindingUnderTwoKeysGivesOneObject)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    // Both sides are compared as pointers to the same interface, so equal addresses mean one
    // object. Two singletons, one per key, would differ here.
    EXPECT_EQ(static_cast<Data::ISyncService*>(binder.GetInstance<ModelSyncService>().get()),
              binder.GetInstance<Data::ISyncService>().get());
    EXPECT_EQ(static_cast<ISocialSync*>(binder.GetInstance<SocialSync>().get()),
              binder.GetInstance<ISocialSync>().get());
    // Seen the same from the game-level context.
    auto& game = Root()->GameRoot()->context()->GetInjectionBinder();
    EXPECT_EQ(game.GetInstance<ModelSyncService>(), binder.GetInstance<ModelSyncService>());
    EXPECT_EQ(game.GetInstance<StartSignal>(), binder.GetInstance<StartSignal>());
}

TEST(DebugCanvas, ShowsInADebugBuildWithTheSwitchOrWhenBothServersArePresentAndEqual)
{
    struct Case {
        const char* server;
        const char* serverDev;
        bool debugBuild;
        bool debugEnabled;
        bool shown;
    };
    // The debug build and the switch count only together: rows two and three each have one of them
    // and stay hidden. Equal servers show the canvas without either, as in row four, but "N/A"
    // counts as absent, so the equal pair in row five does not.
    const Case cases[] = {
        {"https://a", "https://b", true, true, true},
        {"https://a", "https://b", true, false, false},
        {"https://a", "https://b", false, true, false},
        {"https://a", "https://a", false, false, true},
        {"N/A", "N/A", false, true, false},
        {"https://a", "N/A", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " / " + c.serverDev);
        EXPECT_EQ(InitCommand::ShowsDebugCanvas(c.server, c.serverDev, c.debugBuild, c.debugEnabled), c.shown);
    }
}

TEST_F(StartChainTest, LevelLoadsPauseAndQuitArriveAsSignalsWithBreadcrumbs)
{
    auto crashTools = std::make_shared<RecordingCrashTools>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    // Put in place before the switch to the opening scene, which runs once InitDone was raised.
    GameApplication::InitDone().Subscribe([&]() {
        MainBinder()
            .Bind<Publishing::ICrashTools>()
            .ToValue(std::static_pointer_cast<Publishing::ICrashTools>(crashTools))
            .CrossContext();
        MainBinder().GetInstance<SceneManagerEvents>()->crashTools = crashTools;
        MainBinder().GetInstance<Publishing::AnalyticsService>()->sink = analytics;
    });
    // The InitDone handler runs during this call, so it must be subscribed beforehand, and the
    // recorders it captures by reference must still be alive.
    ASSERT_TRUE(RunStartUp());
    Step();
    auto events = MainBinder().GetInstance<SceneManagerEvents>();
    std::vector<std::string> signals;
    // The listeners are attached after the opening scene has loaded, so CoverPage appears in the
    // breadcrumbs but not in signals. The connections are declared after the vector and are
    // therefore destroyed before it.
    Platform::Ioc::ScopedConnection loaded =
        events->sceneLoadedSignal->AddListener([&](std::string s) { signals.push_back("loaded " + s); });
    // Expected to stay silent: Empty is the second scene, so a "first Empty" entry would break the
    // exact match below.
    Platform::Ioc::ScopedConnection first =
        events->firstSceneLoadedSignal->AddListener([&](std::string s) { signals.push_back("first " + s); });
    Platform::Ioc::ScopedConnection paused =
        events->gamePausedSignal->AddListener([&]() { signals.push_back("paused"); });
    Platform::Ioc::ScopedConnection quit = events->gameQuitSignal->AddListener([&]() { signals.push_back("quit"); });

    GameApplication::Instance()->SceneManager()->SwitchScene("Empty");
    Step();
    Runtime().SendApplicationPause(true);
    // Resuming must add nothing; the expected list holds a single "paused".
    Runtime().SendApplicationPause(false);
    GameApplication::Instance()->OnApplicationQuit();

    EXPECT_THAT(signals, ElementsAre("loaded Empty", "paused", "quit"));
    // The copy placed into the opening scene leaves its breadcrumb when that scene closes.
    ASSERT_EQ(crashTools->crumbs.size(), 4u);
    // Only the two CoverPage crumbs have a fixed order. The other two are the load of Empty and
    // one scene closing, matched in either order, which leaves no room in the total of four for a
    // crumb from pause or quit.
    EXPECT_THAT(std::vector<std::string>(crashTools->crumbs.begin(), crashTools->crumbs.begin() + 2),
                ElementsAre("On scene loaded: CoverPage", "On FIRST scene loaded: CoverPage"));
    EXPECT_THAT(crashTools->crumbs, ::testing::Contains("On scene loaded: Empty"));
    EXPECT_THAT(crashTools->crumbs, ::testing::Contains(::testing::StartsWith("On scene closing: ")));
    // The cover page's first-run level report goes to the same service.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[1].name, "levelUp");
    EXPECT_EQ(analytics->events[0].name, "loadingTime");
    EXPECT_EQ(analytics->events[0].targets, 4);
    EXPECT_FALSE(analytics->events[0].timed);
    // std::get throws if the parameter is held as another type, and at() throws if the key is
    // missing, so this checks the stored type as well as the value.
    EXPECT_EQ(std::get<std::string>(analytics->events[0].params.at("platform")), "ANDROID");
    EXPECT_EQ(LinesWith("FirstSceneLoadedCommand - Scene name :CoverPage").size(), 1u);
}

TEST_F(StartChainTest, TheLoadingTimeIsWholeSecondsAndDesktopPlayersReportNone)
{
    auto analytics = std::make_shared<RecordingAnalytics>();
    // Built by hand with its fields filled in, so Execute is tested without the binder or a
    // signal.
    FirstSceneLoadedCommand command;
    command.sceneName = "MainMenu";
    command.analyticsService = std::make_shared<Publishing::AnalyticsService>();
    command.analyticsService->sink = analytics;
    // 7.9 tells truncation from rounding: whole seconds give 7, rounding would give 8. The time is
    // added to the clock, so the clock must start below 0.1 for the result to hold.
    Engine::Time::AddRealTime(7.9);
    command.Execute();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(analytics->events[0].params.at("loadingTime")), 7);

    Engine::Application::SetPlatform(Engine::RuntimePlatform::OSXPlayer);
    command.Execute();
    EXPECT_EQ(analytics->events.size(), 1u);
    // Two log lines against one event show that the second Execute did run and left out only the
    // report.
    EXPECT_EQ(LinesWith("FirstSceneLoadedCommand - Scene name :MainMenu").size(), 2u);
}

TEST_F(StartChainTest, AStartedSceneIsRecordedInTheGameState)
{
    ASSERT_TRUE(RunStartUp());
    // No scene is loaded here; the signal alone must update the model, and before Dispatch
    // returns, since no frame is stepped.
    MainBinder().GetInstance<StartSceneSignal>()->Dispatch("Map");
    EXPECT_EQ(MainBinder().GetInstance<Data::GameStateModel>()->CurrentSceneName(), "Map");
}

// Gives tests a writable reference to the rows, so they can be set without shipping a database.
class VisibleMirlConfigModel : public MirlConfigModel {
public:
    std::vector<MirlConfigData>& Rows() { return _configs; }
};

TEST(MirlConfig, TheFirstBindingsRowCountsAndCopiesAreIndependent)
{
    VisibleMirlConfigModel model;
    EXPECT_TRUE(model.GetBindings().empty());
    MirlConfigData first;
    first.id = "Bindings";
    first.bindings.push_back({"ISocialService", "NullSocialProvider", {"ToSingleton"}});
    // The copy keeps the id "Bindings", so both rows match and differ only in To.
    MirlConfigData second = first;
    second.bindings[0].To = "Other";
    model.Rows() = {first, second};
    // A size of 1 shows that the rows are not merged, which would give 2; the To value below shows
    // that the first row was taken.
    ASSERT_EQ(model.GetBindings().size(), 1u);
    EXPECT_EQ(model.GetBindings()[0].To, "NullSocialProvider");
    EXPECT_EQ(model.GetBindings()[0].ToString(),
              "{ Bind:ISocialService, To:NullSocialProvider, Options:[ToSingleton] }");

    // The change is made two levels down, in the options of a binding. A clone that shared its
    // bindings would make the original report 2 options.
    MirlConfigData copy = first.Clone();
    copy.bindings[0].Options.push_back("CrossContext");
    EXPECT_EQ(first.bindings[0].Options.size(), 1u);
    EXPECT_EQ(first.GetTableName(), "mirl_config");
    EXPECT_EQ(first.ToLogString(),
              "MirlConfigData: Bindings:[{ Bind:ISocialService, To:NullSocialProvider, Options:[ToSingleton] }]");
}

} // namespace

// The start-up road from the bootstrap scene to "IoC ready" and the opening scene.

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/kernel/GameRoot.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Vostrel;

namespace {

// Notes a bar's fill after the frame's updates, where a routine's step of the same frame shows
// before its end-of-frame step.
class FillSampler : public Engine::Component {
public:
    Engine::Ref<Engine::Image> bar;
    std::vector<float>* fills = nullptr;
    void LateUpdate() override { Note(); }
    void Note()
    {
        if (!bar || !fills)
            return;
        if (fills->empty() || fills->back() != bar->FillAmount())
            fills->push_back(bar->FillAmount());
    }
};

class StartupRoadTest : public Testing::RoadTest {
protected:
    // What the asset pre-initialisation of build scene 1 showed: its bar's fill after the updates
    // and at the end of every frame (repeats left out), its report with the fill and the log length at that moment, and
    // the scene loads.
    struct PreInitRun {
        std::vector<float> fills;
        std::optional<bool> done;
        float fillAtDone = -1.0f;
        size_t logLinesAtDone = 0;
        std::vector<std::string> sceneLoads;
    };

    // Steps the start-up until the cover page is active or the application quits.
    PreInitRun RunPreInit()
    {
        PreInitRun run;
        Engine::Ref<Game::GameAssetPreInitSample> preInit;
        Engine::Ref<FillSampler> sampler;
        Runtime().AddSceneLoadedListener([&](Engine::Scene& scene, bool) {
            run.sceneLoads.push_back(scene.Name());
            if (scene.Name() != "GameInit")
                return;
            preInit = Engine::FindObjectOfType<Game::GameAssetPreInitSample>();
            if (!preInit)
                return;
            sampler = preInit->GetSceneObject()->AddComponent<FillSampler>();
            sampler->bar = preInit->_loadingBar;
            sampler->fills = &run.fills;
            preInit->Done().Subscribe([&run, &preInit, this](bool ok) {
                run.done = ok;
                run.fillAtDone = preInit->_loadingBar ? preInit->_loadingBar->FillAmount() : -1.0f;
                run.logLinesAtDone = Log().Entries().size();
            });
        });
        LoadBootstrapScene();
        for (int i = 0; i < StartUpFrameCap && !Engine::Application::IsQuitRequested(); ++i) {
            Step();
            if (sampler)
                sampler->Note();
            if (Engine::SceneManager::GetActiveScene()->Name() == "CoverPage")
                break;
        }
        return run;
    }
    // The index of the first log line at or after `from` that contains `text`; the log size when none.
    size_t LineIndex(const std::string& text, size_t from = 0)
    {
        const auto& entries = Log().Entries();
        while (from < entries.size() && entries[from].message.find(text) == std::string::npos)
            ++from;
        return from;
    }
};

TEST_F(StartupRoadTest, ThePreInitialisationFillsItsBarAndReportsBeforeTheCoverPageOpens)
{
    const PreInitRun run = RunPreInit();
    ASSERT_EQ(run.done, true);
    EXPECT_FLOAT_EQ(run.fillAtDone, 1.0f);
    ASSERT_FALSE(run.fills.empty());
    EXPECT_TRUE(std::is_sorted(run.fills.begin(), run.fills.end())) << "the bar never goes back";
    // 0.1 once the configuration is read, 0.7 after the locations, then on through the bundles.
    auto near = [&run](float value) {
        return std::any_of(run.fills.begin(), run.fills.end(), [=](float f) { return std::abs(f - value) < 1e-5f; });
    };
    EXPECT_TRUE(near(0.1f)) << ::testing::PrintToString(run.fills);
    EXPECT_TRUE(near(0.7f)) << ::testing::PrintToString(run.fills);
    EXPECT_TRUE(std::any_of(run.fills.begin(), run.fills.end(), [](float f) { return f > 0.71f && f < 0.99f; }))
        << "the bundles load over frames";
    EXPECT_FLOAT_EQ(run.fills.back(), 1.0f);

    EXPECT_THAT(run.sceneLoads, ::testing::ElementsAre("Bootstrap", "GameInit", "CoverPage"));
    const size_t first = LineIndex("---- START FIRST SCENE: [CoverPage<CoverPage>] --------------------------");
    EXPECT_LT(first, Log().Entries().size());
    EXPECT_GE(first, run.logLinesAtDone) << "the first scene starts after the report";
    EXPECT_LT(LineIndex("GameApplication succesfully finished Init!", run.logLinesAtDone), Log().Entries().size());
    EXPECT_EQ(LinesWith("failed to start the application").size(), 0u);
}

TEST_F(StartupRoadTest, AnUnreadableConfigurationFailsTheStartAndQuits)
{
    Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath((DataDir() / "no-package").string());
    const PreInitRun run = RunPreInit();
    EXPECT_EQ(run.done, false);
    EXPECT_FLOAT_EQ(run.fillAtDone, 0.0f);
    EXPECT_EQ(LinesWith("failed to start the application").size(), 1u);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_THAT(run.sceneLoads, ::testing::ElementsAre("Bootstrap", "GameInit"));
    EXPECT_TRUE(LinesWith("GameApplication succesfully finished Init!").empty());
    EXPECT_FALSE(GameApplication::Instance() && GameApplication::Instance()->IocServicesInitDone());
}

TEST_F(StartupRoadTest, LogsTheStagesInOrderThenSwitchesToTheOpeningSceneOnce)
{
    std::vector<std::string> sceneLoads;
    std::vector<int64_t> loadFrames;
    Runtime().AddSceneLoadedListener([&](Engine::Scene& scene, bool) {
        sceneLoads.push_back(scene.Name());
        loadFrames.push_back(Engine::Time::FrameCount());
    });
    ASSERT_TRUE(RunStartUp());
    Step();

    const std::vector<std::string> expected = {
        "GameApplication:done creating module containers: Done",
        "GameApplication:done finding service providers: Done",
        "done preparing service IConfigurationService: Done",
        "done preparing service IModalityManager: Done",
        "done preparing service IBackButtonService: Done",
        "done preparing service IGeneralDialogService: Done",
        "done preparing service IAssetManager: Done; provider is: KestroAssetManager",
        "done preparing service ISceneManager: Done; provider is: KestroSceneManager",
        "GameDbInitializer - ModuleInitializer start",
        "GameDB No local DB copy over the source db",
        "GameDbInitializer - ModuleInitializer end",
        "IocRoot:StartModule",
        // The shipped configuration binds the SDK's providers; the null providers fill in the rest.
        "BindingLoading - Successfully binded: { Bind:ILocationManager, To:VoveLocationManagerProvider",
        "BindingLoading - Successfully binded: { Bind:IVoveCoreInitializer, To:VoveCoreInitializer",
        "BindingLoading - Successfully binded: { Bind:IVoveCoreServices, To:VoveCoreServices",
        "BindingLoading - Successfully binded: { Bind:IRewardedAds, To:VoveRewardedAdsProvider",
        "BindingLoading - Successfully binded: { Bind:IBannerAds, To:VoveBannerAdsProvider",
        "BindingLoading - Successfully binded: { Bind:ICrashTools, To:VoveCrashTools",
        "no provider for IAppsFlyer",
        "no provider for ISocialNetworkService",
        "no provider for ISocialService",
        "no provider for IRateUsService",
        "no provider for IAppInfo",
        "no provider for IShareService",
        "no provider for INotificationService",
        "no provider for IAnalyticsService loaded from mirl_config json bindings, loading null provider "
        "NullAnalyticsProvider",
        "InitCommand: MIRL Initialisation is done",
        "GameApplication succesfully finished Init!",
    };
    const auto& entries = Log().Entries();
    size_t at = 0;
    for (const std::string& text : expected) {
        while (at < entries.size() && entries[at].message.find(text) == std::string::npos)
            ++at;
        ASSERT_LT(at, entries.size()) << "missing, or out of order: " << text;
    }
    EXPECT_EQ(LinesWith("LoadBindingsCommand - no provider for ").size(), 8u);
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();

    // The bootstrap opens build scene 1 at the end of its second frame, whose initializer then
    // switches once, to the opening scene; the game root and its context come along.
    EXPECT_THAT(sceneLoads, ::testing::ElementsAre("Bootstrap", "GameInit", "CoverPage"));
    ASSERT_EQ(loadFrames.size(), 3u);
    EXPECT_EQ(loadFrames[1] - loadFrames[0], 2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "CoverPage");
    ASSERT_NE(Root()->GameRoot(), nullptr);
    EXPECT_NE(Root()->GameRoot()->context(), nullptr);
    EXPECT_EQ(Root()->GameRoot()->context()->Parent(), Root()->MainContext());
    EXPECT_NE(Engine::SceneObject::Find("WeppMainController(Clone)"), nullptr);
    EXPECT_TRUE(GameApplication::Instance()->IocServicesInitDone());
}

TEST_F(StartupRoadTest, EachRunCountsOneLaunch)
{
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Engine::StoredSettings::GetInt("TimesLaunched"), 1);
    Restart();
    ResetStatics();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Engine::StoredSettings::GetInt("TimesLaunched"), 2);
    // Only the first run copied the shipped database; the second found its local copy.
    EXPECT_EQ(LinesWith("GameDB No local DB copy over the source db").size(), 1u);
}

TEST_F(StartupRoadTest, TheLaunchCountStopsAtTheLargestInt)
{
    Engine::StoredSettings::SetInt("TimesLaunched", std::numeric_limits<int>::max());
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Engine::StoredSettings::GetInt("TimesLaunched"), std::numeric_limits<int>::max());
}

} // namespace

// The start-up road from the bootstrap scene to "IoC ready" and the opening scene.

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/kernel/GameRoot.h"
#include "tests/framework/ioc/RoadTest.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Vostrel;

namespace {

class StartupRoadTest : public Testing::RoadTest {};

TEST_F(StartupRoadTest, LogsTheStagesInOrderThenSwitchesToTheOpeningSceneOnce)
{
    std::vector<std::string> sceneLoads;
    std::vector<int64_t> loadFrames;
    // Added before the start-up begins, so that the load of the bootstrap scene is recorded as the
    // first entry.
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
        "no provider for ILocationManager loaded from mirl_config json bindings, loading null provider NullLocations",
        "no provider for IVoveCoreInitializer",
        "no provider for IVoveCoreServices",
        "no provider for IAppsFlyer",
        "no provider for ISocialNetworkService",
        "no provider for ISocialService",
        "no provider for IRewardedAds",
        "no provider for IBannerAds",
        "no provider for IRateUsService",
        "no provider for IAppInfo",
        "no provider for IShareService",
        "no provider for INotificationService",
        "no provider for IAnalyticsService",
        "no provider for ICrashTools loaded from mirl_config json bindings, loading null provider NullVoveCrashTools",
        "InitCommand: MIRL Initialisation is done",
        "GameApplication succesfully finished Init!",
    };
    const auto& entries = Log().Entries();
    size_t at = 0;
    // Looks for the texts as an ordered selection from the log, so other lines may lie between
    // them. The position stays on the matched entry, and the next text is sought from that entry
    // on. A line that was logged too early has already been passed and counts as missing.
    for (const std::string& text : expected) {
        while (at < entries.size() && entries[at].message.find(text) == std::string::npos)
            ++at;
        // Stops at the first text not found. The position is then at the end of the log, so each
        // later text would fail as well and hide the real cause.
        ASSERT_LT(at, entries.size()) << "missing, or out of order: " << text;
    }
    // The list above names 14 interfaces without a provider, ILocationManager to ICrashTools. The
    // exact count shows that no further one fell back to a null provider.
    EXPECT_EQ(LinesWith("LoadBindingsCommand - no provider for ").size(), 14u);
    // The message after the check is only evaluated when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(Log().Messages(Engine::LogType::Error).empty()) << Log().Messages(Engine::LogType::Error).front();

    // The bootstrap opens build scene 1 at the end of its second frame, whose initializer then
    // switches once, to the opening scene; the game root and its context come along.
    EXPECT_THAT(sceneLoads, ::testing::ElementsAre("Bootstrap", "GameInit", "CoverPage"));
    // An ASSERT, because the frame difference below reads the first two entries.
    ASSERT_EQ(loadFrames.size(), 3u);
    EXPECT_EQ(loadFrames[1] - loadFrames[0], 2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "CoverPage");
    ASSERT_NE(Root()->GameRoot(), nullptr);
    EXPECT_NE(Root()->GameRoot()->context(), nullptr);
    // The game root's context hangs below the main one, so the two are separate contexts linked as
    // child and parent.
    EXPECT_EQ(Root()->GameRoot()->context()->Parent(), Root()->MainContext());
    EXPECT_NE(Engine::SceneObject::Find("WeppMainController(Clone)"), nullptr);
    EXPECT_TRUE(GameApplication::Instance()->IocServicesInitDone());
}

// Runs the start-up twice within one test. The stored settings have to survive the restart while
// the static state must not, as the second run would otherwise meet the leftovers of the first.
TEST_F(StartupRoadTest, EachRunCountsOneLaunch)
{
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Engine::StoredSettings::GetInt("TimesLaunched"), 1);
    Restart();
    // Needed before the second run, so that it begins without the application state held in
    // statics.
    ResetStatics();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Engine::StoredSettings::GetInt("TimesLaunched"), 2);
    // Only the first run copied the shipped database; the second found its local copy.
    EXPECT_EQ(LinesWith("GameDB No local DB copy over the source db").size(), 1u);
}

// The counter starts at the largest int, where adding one would overflow, which is undefined for a
// signed int in C++. The launch still succeeds and the stored value stays where it is.
TEST_F(StartupRoadTest, TheLaunchCountStopsAtTheLargestInt)
{
    Engine::StoredSettings::SetInt("TimesLaunched", std::numeric_limits<int>::max());
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Engine::StoredSettings::GetInt("TimesLaunched"), std::numeric_limits<int>::max());
}

} // namespace

/*
 * Drives the application object through its start-up, its creation on demand, its configuration
 * lookup and its pause events. Most checks read the log lines gathered by the fixture's logger, so
 * the exact wording of those messages is part of what is tested. Init is a routine: run to its end
 * in one go it blocks, while started on the object it advances with the stepped frames. The
 * instance, the configurations and the added documents live in statics, and some tests reset these
 * midway to begin afresh.
 */
#include "framework/kernel/GameApplication.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/DataTree.h"
#include "tests/framework/kernel/KernelTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

class GameApplicationTest : public Testing::KernelTest {};

// The stages are handed over as 3, 0, -5 and run in ascending order. Every stage finishes its init
// before the first one starts, so a module's start can rely on the init of them all.
TEST_F(GameApplicationTest, BlockingInitRunsEveryGroupInOrderAndStartsTheModulesWithoutInitDone)
{
    GameApplication* app = MakeApplication({3, 0, -5});
    Engine::Routine init = app->Init(true);
    init.RunToEnd();

    EXPECT_THAT(Testing::StageModule::s_events, ElementsAre("stage -5.init", "stage 0.init", "stage 3.init",
                                                            "stage -5.start", "stage 0.start", "stage 3.start"));
    EXPECT_FALSE(m_initDone);
    EXPECT_EQ(logger.Matching("debug|GameApplication|requested blocking initialization of modules stages").size(), 3u);
    // The shipped "logger" configuration is read twice.
    EXPECT_EQ(logger.Matching("debug|GameApplication|/////////////////////////// setting logger thresholds").size(),
              2u);
    // After the start-up the instance no longer warns.
    logger.lines.clear();
    EXPECT_EQ(GameApplication::Instance(), app);
    EXPECT_TRUE(logger.Matching("warning|GameApplication|early access").empty());
}

// Follows the routine frame by frame. Two reads of the instance before it is done give two
// warnings, so the warning is not limited to the first read.
TEST_F(GameApplicationTest, NonBlockingStartUpResolvesServicesWaitsForIocAndRaisesInitDoneOnce)
{
    GameApplication* app = MakeApplication({1}, true);
    app->StartRoutine(app->Init(false));
    // Reads during the start-up warn each time.
    GameApplication::Instance();
    GameApplication::Instance();
    EXPECT_EQ(
        logger.Matching("warning|GameApplication|early access to application singleton - consider revising!").size(),
        2u);

    ASSERT_TRUE(StepUntilInitDone());
    EXPECT_EQ(Testing::ReadyContext::s_starts, 1);
    EXPECT_TRUE(app->IocServicesInitDone());
    EXPECT_EQ(logger.Matching("debug|GameApplication|GameApplication succesfully finished Init!").size(), 1u);
    EXPECT_EQ(logger
                  .Matching("debug|GameApplication|done preparing service ISceneManager: Done; provider is: "
                            "RecordingSceneManager")
                  .size(),
              1u);
    EXPECT_NE(dynamic_cast<Testing::RecordingSceneManager*>(app->SceneManager()), nullptr);
    // Thirty more frames give a repeated finish the chance to show up; the message still stands in
    // the log once.
    Step(30);
    EXPECT_EQ(logger.Matching("debug|GameApplication|GameApplication succesfully finished Init!").size(), 1u);
}

TEST_F(GameApplicationTest, AServiceWithoutProviderKeepsItsWorkingInitialService)
{
    GameApplication* app = MakeApplication();
    // Kept from before Init. The comparison after the start-up is by address, so it shows that the
    // very same service object stays in place when the provider is null.
    IConfigurationService* initial = app->Configuration();
    ASSERT_NE(initial, nullptr);
    app->StartRoutine(app->Init(false));
    Step(10);
    EXPECT_EQ(logger
                  .Matching("debug|GameApplication|done preparing service IConfigurationService: Done; provider "
                            "is: null")
                  .size(),
              1u);
    EXPECT_EQ(app->Configuration(), initial);
    // No layer registered an asset manager here, so it stays as it was (none).
    EXPECT_EQ(app->AssetManager(), nullptr);
    EXPECT_NE(app->GeneralDialog(), nullptr);
}

// Both routines are started without a frame between them, so the second meets the first at work.
// It logs the error and gives up, and the first still reaches its end.
TEST_F(GameApplicationTest, ASecondInitDuringTheFirstIsRefusedAndTheFirstGoesOn)
{
    GameApplication* app = MakeApplication({}, true);
    app->StartRoutine(app->Init(false));
    app->StartRoutine(app->Init(false));
    EXPECT_EQ(logger.Matching("error|GameApplication|attempt to initialize kernel while already doing so!").size(), 1u);
    EXPECT_TRUE(StepUntilInitDone());
}

// The module takes 25 seconds against a time-out of 20. At 60 steps a second, 1199 frames end just
// short of the limit and bring no warning; the next 60 bring about one each. The time-out only
// warns and does not stop the start-up.
TEST_F(GameApplicationTest, ASlowStartUpWarnsOnEveryFrameAfterTheTimeOutAndStillFinishes)
{
    GameApplication* app = MakeApplication({0}, true);
    for (auto* module : app->GetSceneObject()->GetComponentsInChildren<Testing::StageModule>())
        module->seconds = 25;
    app->StartRoutine(app->Init(false));
    Step(20 * 60 - 1);
    EXPECT_TRUE(logger.Matching("warning|GameApplication|timeout in creating GameApplication object").empty());
    Step(60);
    const size_t warnings =
        logger.Matching("warning|GameApplication|timeout in creating GameApplication object").size();
    // One frame of room on either side of 60, as the summed frame times may cross the 20 seconds a
    // step early or late.
    EXPECT_GE(warnings, 59u);
    EXPECT_LE(warnings, 61u);
    ASSERT_TRUE(StepUntilInitDone());
    EXPECT_GE(Engine::Time::GameTime(), 25.0f);
}

// The first half has an object in the scene, which is found and returned. The second half takes
// away everything that could be found, so that an object has to be built.
TEST_F(GameApplicationTest, CreateOrGetFindsThePlacedObjectOrBuildsADefaultOne)
{
    GameApplication* placed = MakeApplication();
    EXPECT_EQ(GameApplication::CreateOrGet(), placed);
    EXPECT_EQ(
        logger.Matching("debug|GameApplication|an instance of GameApplication has miraculously appeared...").size(),
        1u);

    // Destroyed at once and not at the end of the frame, because the search below runs in the same
    // frame. The statics are reset next, so that no remembered instance is returned.
    Engine::Object::DestroyImmediate(placed->GetSceneObject());
    GameApplication::ResetStatics();
    // A new folder holds no prefab, which forces the built-in defaults: a time-out of 20 seconds
    // and a frame rate of 30.
    Testing::TempFolder assets;
    Engine::Application::SetAssetsPath(assets.Path().string());
    GameApplication* made = GameApplication::CreateOrGet();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "Unable to load Vostrel_Application.prefab - creating object with defaults"));
    EXPECT_FLOAT_EQ(made->initTimeout, 20.0f);
    EXPECT_EQ(made->targetFrameRate, 30);
    // The object has to live in the persistent scene to stay when the game switches scenes.
    EXPECT_TRUE(made->GetSceneObject()->GetScene()->IsPersistent());
    EXPECT_EQ(
        logger.Matching("warning|GameApplication|resource Vostrel_Application not found in framework paths!").size(),
        1u);
}

// With creation refused the call returns null at once and turns to the scene "Menu". The placed
// object is looked for only after a step, by which time it is gone.
TEST_F(GameApplicationTest, SynchronousCreationCanBeRefusedWithAFallbackScene)
{
    GameApplication* app = MakeApplication();
    app->AllowSynchronousCreation = false;
    app->synchronousCreationFallbackScene = "Menu";
    EXPECT_EQ(GameApplication::CreateInstanceSync(), nullptr);
    EXPECT_EQ(logger
                  .Matching("debug|GameApplication|synchronous creation not allowed in this game - reverting to scene "
                            "Menu")
                  .size(),
              1u);
    Step();
    EXPECT_EQ(Engine::FindObjectOfType<GameApplication>(), nullptr);
}

// Points the assets path at a temporary folder of its own, so the configurations found under that
// path are the ones a test has written.
class ConfigurationTest : public Testing::KernelTest {
protected:
    Testing::TempFolder assets;

    void SetUp() override
    {
        KernelTest::SetUp();
        Engine::Application::SetAssetsPath(assets.Path().string());
    }
    // The path is relative to Resources. The folders are made first, as a file cannot be written
    // into one that does not exist, and an existing file is replaced.
    void Write(const std::string& path, const std::string& text)
    {
        auto file = assets.Path() / "Resources" / path;
        Engine::Files::CreateDirectories(file.parent_path().string());
        Engine::Files::WriteAllText(file.string(), text);
    }
};

// Both folders hold the file. The local one decides "server", and "port", which it lacks, is
// filled in from the general one. An empty name stands for "gameConfig", as the second lookup
// returns the same element.
TEST_F(ConfigurationTest, TheMostSpecificFolderIsTheBaseAndTheResultIsCached)
{
    Write("LocalFramework/Config/gameConfig.json", R"({"server": "local"})");
    Write("Framework/Config/gameConfig.json", R"({"server": "general", "port": 7})");
    Data::DataElementPtr config = GameApplication::GetConfiguration("");
    EXPECT_EQ(Data::ToText(config->Get("server")), "local");
    EXPECT_EQ(Data::As<int32_t>(config->Get("port")), 7);

    // Changed after the first read. Getting the identical element back shows that the file is not
    // read again.
    Write("LocalFramework/Config/gameConfig.json", R"({"server": "changed"})");
    EXPECT_EQ(GameApplication::GetConfiguration("gameConfig"), config);
}

// A missing file gives an element that answers IsNull, not a null pointer, so the result can be
// used directly. The miss is not remembered, and a file written later is found.
TEST_F(ConfigurationTest, AMissingConfigurationIsTheNullElementAndIsLookedUpAgain)
{
    EXPECT_TRUE(GameApplication::GetConfiguration("connection")->IsNull());
    Write("Framework/Config/connection.json", R"({"server": "a"})");
    EXPECT_EQ(Data::ToText(GameApplication::GetConfiguration("connection")->Get("server")), "a");
}

// The layers are read from the newest down: "server" comes from the second document, "syncType"
// from the first and "port" from the shipped file. The text that is not JSON adds no layer and
// leaves the others working.
TEST_F(ConfigurationTest, AddedDocumentsGoOverTheShippedOnesNewestFirstUntilTheStaticsAreReset)
{
    Write("Framework/Config/connection.json", R"({"server": "shipped", "syncType": "Off", "port": 7})");
    // This read comes before the additions, so the later checks also show that added documents
    // take effect on a configuration already looked up.
    EXPECT_EQ(Data::ToText(GameApplication::GetConfiguration("connection")->Get("syncType")), "Off");
    GameApplication::AddConfiguration("connection", R"({"server": "first", "syncType": "Continuous"})");
    GameApplication::AddConfiguration("connection", R"({"server": "second"})");
    GameApplication::AddConfiguration("connection", "not json");
    Data::DataElementPtr config = GameApplication::GetConfiguration("connection");
    EXPECT_EQ(Data::ToText(config->Get("server")), "second");
    EXPECT_EQ(Data::ToText(config->Get("syncType")), "Continuous");
    EXPECT_EQ(Data::As<int32_t>(config->Get("port")), 7);

    // Drops the added documents, and the shipped value is visible again.
    GameApplication::ResetStatics();
    EXPECT_EQ(Data::ToText(GameApplication::GetConfiguration("connection")->Get("server")), "shipped");
}

// Tasks has its own entry and gets Debug. Audio is not named in the file, so it takes the default,
// Warning. A name that was never registered is answered with the default too.
TEST_F(ConfigurationTest, LoggerThresholdsFromTheDefaultThenEachMember)
{
    int tasks = CoreLogger::RegisterModule("Tasks");
    int audio = CoreLogger::RegisterModule("Audio");
    Write("Framework/Config/logger.json", R"({"Default": "Warning", "Tasks": "Debug"})");
    GameApplication* app = MakeApplication();
    app->LoadLoggerConfig();
    EXPECT_EQ(CoreLogger::GetThreshold(tasks), CoreLogger::Severity::Debug);
    EXPECT_EQ(CoreLogger::GetThreshold(audio), CoreLogger::Severity::Warning);
    EXPECT_EQ(CoreLogger::GetThreshold("NotYetRegistered"), CoreLogger::Severity::Warning);
}

TEST_F(ConfigurationTest, ALoggerConfigurationWithoutDefaultResetsEveryModuleFirst)
{
    int audio = CoreLogger::RegisterModule("Audio");
    // A threshold other than 0 is set first, or the reset to 0 could not be told from a module
    // left alone.
    CoreLogger::SetThreshold(audio, CoreLogger::Severity::Error);
    Write("Framework/Config/logger.json", R"({"Tasks": "Notice"})");
    MakeApplication()->LoadLoggerConfig();
    EXPECT_EQ(CoreLogger::GetThreshold(audio), 0);
    EXPECT_EQ(CoreLogger::GetThreshold("Tasks"), CoreLogger::Severity::Notice);
}

// The callbacks are called directly and the real-time clock is moved by hand, without stepping a
// frame. The pause begins at 10 and ends at 12.5, so its length is 2.5 seconds.
TEST_F(GameApplicationTest, PauseAndResumeReportThePauseLengthAndTheEventsAreRelayed)
{
    GameApplication* app = MakeApplication();
    std::vector<std::string> relayed;
    app->ApplicationEvents().Paused().Subscribe([&]() { relayed.push_back("paused"); });
    app->ApplicationEvents().Resumed().Subscribe([&](float s) { relayed.push_back("resumed " + std::to_string(s)); });
    app->ApplicationEvents().LevelLoaded().Subscribe([&](int i) { relayed.push_back("level " + std::to_string(i)); });

    Engine::Time::AddRealTime(10.0);
    app->OnApplicationPause(true);
    Engine::Time::AddRealTime(2.5);
    app->OnApplicationPause(false);
    app->OnLevelWasLoaded(2);

    // std::to_string writes a float with six decimals, hence "2.500000" here, while the log line
    // has the shorter "2.5".
    EXPECT_THAT(relayed, ElementsAre("paused", "resumed 2.500000", "level 2"));
    EXPECT_EQ(logger.Matching("info|GameApplication|Game Paused at time 10").size(), 1u);
    EXPECT_EQ(logger.Matching("info|GameApplication|Game Resumed at time 12.5, after 2.5 seconds").size(), 1u);
}

} // namespace

// The bootstrap component: the frames before build scene 1, the back key, permission requests
// with their rationale alerts and stored refusals, and the byte-count texts.

#include "game/shell/GameStartup.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "platform/native/AndroidBridge.h"
#include "platform/native/ObbDownloader.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Game;
using Platform::Native::AndroidBridge;
using Platform::Native::ObbDownloader;
using Platform::Native::PermissionAnswer;

namespace {

// The component's permission map gives this permission the value 2, which is why a refused write
// request leaves 2 in the stored PermissionRequestFlag.
constexpr const char* Write = GameStartup::PERMISSION_WRITE_EXTERNAL_STORAGE;
constexpr const char* Read = GameStartup::PERMISSION_READ_EXTERNAL_STORAGE;

// Bridge, downloader and build list are static state shared by every test, so they are reset on
// both sides of each one.
class GameStartupTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Fresh(false);
    }
    // A new process (when `restart`) with a fresh bridge, whose build scene 1 is the empty scene.
    void Fresh(bool restart = true)
    {
        // The platform, the operating system text and a quit request belong to the process, so
        // loops over several cases restart it between them. Stored settings survive this: a
        // PermissionRequestFlag written before Fresh is still there afterwards, and a test that
        // depends on it must set or delete it.
        if (restart)
            Restart();
        // Scripted answers, recorded requests and shown alerts are wiped here, so a test has to
        // script the bridge after calling Fresh, not before.
        AndroidBridge::Reset();
        ObbDownloader::Reset();
        // The position in the list is the build index: LoadScene(0) opens Bootstrap, and the
        // start-up component moves on to index 1.
        Engine::SceneManager::SetBuildList({"Bootstrap", "Empty"});
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        ObbDownloader::Reset();
        EngineTest::TearDown();
    }

    // A start-up component that outlives the scene switch of its own start.
    GameStartup* MakeStartup()
    {
        auto* object = Engine::SceneObject::Create("Startup");
        // The component loads build scene 1 at the end of its second frame. Without this its
        // object would go with the old scene, and so would a request or download routine still
        // running on it.
        Runtime().DontDestroyOnLoad(object);
        auto* startup = object->AddComponent<GameStartup>();
        // Called directly so that the map is filled before the first Step; some tests read it or
        // start a request with no frame in between.
        startup->InitPermissionFlagMapping();
        return startup;
    }

    // Runs a request to its end on Android; the end action's answer, none when it never ran.
    std::optional<bool> Request(GameStartup* startup, const std::string& permission)
    {
        std::optional<bool> result;
        startup->StartRoutine(startup->RequestPremission(permission, "We keep your progress.",
                                                         [&result](bool granted) { result = granted; }));
        // The answer is checked before stepping, so a routine that answers inside StartRoutine
        // costs no frame. Ten frames bound the wait for a routine that does not answer, and a quit
        // request ends it early.
        for (int i = 0; i < 10 && !result && !Engine::Application::IsQuitRequested(); ++i)
            Step();
        return result;
    }
};

TEST_F(GameStartupTest, BuildSceneOneLoadsAfterTheSecondFrameEnd)
{
    // After the first Step Bootstrap is still active and its widgets can be checked; the second
    // Step switches to Empty. The component is not kept here, so its pointer must not be used
    // after that second Step.
    Engine::SceneManager::LoadScene(0);
    Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Bootstrap");
    auto* startup = Engine::FindObjectOfType<GameStartup>();
    ASSERT_NE(startup, nullptr);
    ASSERT_NE(startup->progressPanel.Get(), nullptr);
    EXPECT_FALSE(startup->progressPanel->ActiveSelf());
    EXPECT_NE(startup->m_ProcressText.Get(), nullptr);
    EXPECT_NE(startup->m_SeverState.Get(), nullptr);
    EXPECT_NE(startup->m_ProcressImage.Get(), nullptr);
    Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Empty");
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one warning, so it does not read an empty list on success.
    EXPECT_TRUE(Log().Messages(Engine::LogType::Warning).empty()) << Log().Messages(Engine::LogType::Warning).front();
}

TEST_F(GameStartupTest, EscapeQuitsOnlyOnAndroid)
{
    // Android comes first on purpose of the check: a quit request that outlived Fresh would make
    // the two later platforms fail.
    for (auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::LinuxPlayer,
                          Engine::RuntimePlatform::WindowsEditor}) {
        SCOPED_TRACE(Engine::RuntimePlatformName(platform));
        Fresh();
        Engine::Application::SetPlatform(platform);
        MakeStartup();
        // One frame lets the component start before the key goes down.
        Step();
        Engine::InputDriver::KeyPress(Engine::KeyCode::Escape);
        Step(3);
        EXPECT_EQ(Engine::Application::IsQuitRequested(), platform == Engine::RuntimePlatform::Android);
    }
}

TEST_F(GameStartupTest, ByteCountsReadInStepsOfAThousand)
{
    // Halves round to the even neighbour: 1500 is 1.5 and reads 2KB, 2500 is 2.5 and also reads
    // 2KB, 3500 is 3.5 and reads 4KB. A unit begins exactly at its thousand, so 999 stays in
    // bytes. PB is the last unit, so 1e18 stays 1000PB instead of moving up.
    const std::pair<float, const char*> cases[] = {{0, "0B"},        {999, "999B"},   {1000, "1KB"},
                                                   {1500, "2KB"},    {2500, "2KB"},   {3500, "4KB"},
                                                   {1000000, "1MB"}, {2.5e9f, "2GB"}, {1e18f, "1000PB"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(GameStartup::HumanReadableFilesize(size), text) << size;
}

TEST_F(GameStartupTest, TheAlertStyleFollowsTheWholeAndroidVersion)
{
    // Version 10 must count as ten: read by its first digit alone it would rank below 3.2 and lose
    // the style. The change lies somewhere above 3.2 and no later than 4.4.2, and a system text
    // without Android gets no style.
    const std::pair<const char*, bool> cases[] = {{"Android OS 10 / API-29 (QP1A)", true},
                                                  {"Android OS 4.4.2 / API-19", true},
                                                  {"Android OS 3.2 / API-13", false},
                                                  {"Linux 6.1", false}};
    for (const auto& [description, styled] : cases) {
        SCOPED_TRACE(description);
        Fresh();
        Engine::Application::SetOperatingSystem(description);
        GameStartup* startup = MakeStartup();
        EXPECT_EQ(AndroidBridge::IsTextToSpeechReady(), styled);
        EXPECT_EQ(AndroidBridge::AlertTheme(), styled ? 2 : 0);
        // The map's values do not depend on the system version, so they are checked in every case.
        EXPECT_EQ(startup->mPermissionFlagsMapping.at(Write), 2);
        EXPECT_EQ(startup->mPermissionFlagsMapping.at(GameStartup::PERMISSION_CAMERA), 1);
    }
}

TEST_F(GameStartupTest, PermissionRequestsOnAndroid)
{
    struct Case {
        const char* name;
        const char* permission;
        PermissionAnswer answer;
        bool rationale;
        // PermissionRequestFlag before the request; 2 stands for a refused write permission and 0
        // for no refusal.
        int storedBefore;
        const char* pressed; // the alert's answer; "" cancels
        std::optional<bool> granted;
        // The button texts of each alert in the order shown; an empty list means that no alert may
        // appear.
        std::vector<std::vector<std::string>> alerts;
        int requests;
        int storedAfter;
        bool quits;
        bool opensSettings;
    };
    // A held permission ends the request with no alert, even when a rationale is due. A first
    // refusal stores 2. With 2 already stored and no rationale due, the alert offers the settings
    // instead: Settings opens them and still makes one request, while Cancel makes none and quits.
    // Reading meets the same alert after a refused write. A permission outside the map is answered
    // false without asking or storing.
    const std::vector<Case> cases = {
        {"held", Write, PermissionAnswer::Granted, false, 0, "", true, {}, 0, 0, false, false},
        {"refused, never asked", Write, PermissionAnswer::Refused, false, 0, "", false, {}, 1, 2, false, false},
        {"refused after a rationale",
         Write,
         PermissionAnswer::Refused,
         true,
         0,
         "OK",
         false,
         {{"OK"}},
         1,
         2,
         false,
         false},
        {"held, an old refusal of another kept",
         Read,
         PermissionAnswer::Granted,
         true,
         1,
         "",
         true,
         {},
         0,
         1,
         false,
         false},
        {"refused before, to the settings",
         Write,
         PermissionAnswer::Refused,
         false,
         2,
         "Settings",
         false,
         {{"Settings", "Cancel"}},
         1,
         2,
         false,
         true},
        {"write refused before, read cancelled",
         Read,
         PermissionAnswer::Refused,
         false,
         2,
         "Cancel",
         false,
         {{"Settings", "Cancel"}},
         0,
         2,
         true,
         false},
        {"not in the map",
         "android.permission.RECORD_AUDIO",
         PermissionAnswer::Refused,
         false,
         0,
         "",
         false,
         {},
         0,
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::Application::SetIdentifier("com.example.game");
        AndroidBridge::SetPermissionAnswer(c.permission, c.answer);
        AndroidBridge::SetShowRationale(c.permission, c.rationale);
        AndroidBridge::SetAlertAnswer(c.pressed);
        // Written for every row, zeros included, because the value left by the row before survives
        // Fresh.
        Engine::StoredSettings::SetInt("PermissionRequestFlag", c.storedBefore);
        GameStartup* startup = MakeStartup();

        const std::optional<bool> granted = Request(startup, c.permission);
        if (c.quits) {
            EXPECT_TRUE(Engine::Application::IsQuitRequested());
            // One more frame after the quit, so that a late request or alert would still show up
            // in the counts below.
            Step();
        }
        EXPECT_EQ(granted, c.granted);
        // Title and message are the same for every alert and are checked in the loop; only the
        // buttons differ by row and are compared as a whole.
        std::vector<std::vector<std::string>> alerts;
        for (const auto& alert : AndroidBridge::ShownAlerts()) {
            EXPECT_EQ(alert.title, "Message");
            EXPECT_EQ(alert.message, "We keep your progress.");
            alerts.push_back(alert.buttons);
        }
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(AndroidBridge::RequestedPermissions().size(), static_cast<size_t>(c.requests));
        EXPECT_EQ(Engine::StoredSettings::GetInt("PermissionRequestFlag", 0), c.storedAfter);
        EXPECT_EQ(AndroidBridge::StartedActivities().size(), c.opensSettings ? 1u : 0u);
        if (c.opensSettings) {
            // The address is built from the application identifier set before the request.
            EXPECT_EQ(AndroidBridge::StartedActivities()[0].data, "package:com.example.game");
        }
    }
}

TEST_F(GameStartupTest, WithoutADeviceThePermissionIsHeldAtOnce)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    std::optional<bool> result;
    GameStartup* startup = MakeStartup();
    startup->StartRoutine(
        startup->RequestPremission(Write, "We keep your progress.", [&result](bool granted) { result = granted; }));
    Step();
    // An empty optional is unequal to true, so this also fails when the end action did not run.
    EXPECT_EQ(result, true);
    EXPECT_TRUE(AndroidBridge::RequestedPermissions().empty());
    EXPECT_TRUE(AndroidBridge::ShownAlerts().empty());
}

TEST_F(GameStartupTest, OffAndroidTheRequestIsAnsweredAtRandomAfterASecond)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    GameStartup* startup = MakeStartup();
    std::optional<bool> result;
    startup->StartRoutine(
        startup->RequestPremission(Write, "We keep your progress.", [&result](bool granted) { result = granted; }));
    // At 60 frames a second, 59 frames are about 0.98 s and the two after them bring it to about
    // 1.02 s, so the answer has to fall between the two checks.
    Step(59);
    EXPECT_FALSE(result.has_value());
    Step(2);
    ASSERT_TRUE(result.has_value());
    // Either answer is accepted, but the stored flag must agree with it: 0 when granted, 2 when
    // refused.
    EXPECT_EQ(Engine::StoredSettings::GetInt("PermissionRequestFlag", 0), *result ? 0 : 2);
    EXPECT_EQ(AndroidBridge::RequestedPermissions(), std::vector<std::string>{Write});
}

TEST_F(GameStartupTest, ARefusalOutlivesTheProcess)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // No answer is scripted, and the reset bridge refuses.
    EXPECT_EQ(Request(MakeStartup(), Write), false);
    Fresh();
    EXPECT_EQ(Engine::StoredSettings::GetInt("PermissionRequestFlag", 0), 2);
}

// The bootstrap scene's start-up component with its progress widgets, kept across the scene
// switch of its start.
GameStartup* BootstrapStartup(Engine::Runtime& runtime)
{
    // The component is looked up and kept before any Step, well ahead of the scene switch at its
    // second frame end. A missing component is returned as null for the caller to assert on.
    Engine::SceneManager::LoadScene(0);
    auto* startup = Engine::FindObjectOfType<GameStartup>();
    if (startup)
        runtime.DontDestroyOnLoad(startup->GetSceneObject());
    return startup;
}

TEST_F(GameStartupTest, TheExpansionFileDownloadShowsItsProgressAndResumesNetworkPauses)
{
    GameStartup* startup = BootstrapStartup(Runtime());
    ASSERT_NE(startup, nullptr);
    int finished = 0;
    // The routine runs up to its first wait inside StartRoutine, so the fetch and the first text
    // can be checked without a Step.
    startup->StartRoutine(startup->DownLoadObb([&finished] { ++finished; }));
    auto downloader = ObbDownloader::GetDownloader();
    EXPECT_EQ(downloader->Fetches(), 1);
    EXPECT_EQ(startup->m_ProcressText->GetText(), "Checking assets...");

    // The pair is bytes done and bytes in total: 500000 of 2000000 fills the bar to 0.25 and reads
    // 500KB / 2MB.
    downloader->SetProgress({500000, 2000000});
    downloader->SetState(10);
    // Thirteen frames are about 0.217 s, enough for one look at the downloader, so exactly one
    // resume is expected.
    Step(13); // 0.2 s
    EXPECT_EQ(startup->m_ProcressText->GetText(), "Downloading assets : 500KB / 2MB");
    EXPECT_FLOAT_EQ(startup->m_ProcressImage->FillAmount(), 0.25f);
    EXPECT_EQ(startup->m_SeverState->GetText(), "Download paused because wifi is disabled");
    EXPECT_EQ(downloader->Resumes(), 1);
    EXPECT_TRUE(downloader->CellularAllowed());

    // Leaving the paused state first keeps the resume count at 1 to the end of the test.
    downloader->SetState(5);
    downloader->SetProgress({2000000, 2000000});
    downloader->SetMainObbPath("/sdcard/Android/obb/main.obb");
    downloader->SetFinished(true);
    Step(13);
    EXPECT_EQ(startup->m_ProcressText->GetText(), "Extracting files...");
    EXPECT_EQ(finished, 0) << "after a second";
    // The end action waits about a second after the extracting text appears; 61 frames take it
    // just past that.
    Step(61);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(downloader->Resumes(), 1);
}

TEST_F(GameStartupTest, TheExpansionFileCheckEndsAtOnceWithAFileOrWithoutADownloader)
{
    for (bool available : {true, false}) {
        SCOPED_TRACE(available ? "file on the device" : "no downloader");
        Fresh();
        ObbDownloader::SetAvailable(available);
        if (available)
            ObbDownloader::GetDownloader()->SetMainObbPath("/sdcard/Android/obb/main.obb");
        GameStartup* startup = BootstrapStartup(Runtime());
        ASSERT_NE(startup, nullptr);
        int finished = 0;
        startup->StartRoutine(startup->DownLoadObb([&finished] { ++finished; }));
        // Longer than the one-second wait after a download, so a late or second end action would
        // be counted. Without a downloader the action does not run at all and the text reports the
        // failure.
        Step(62);
        EXPECT_EQ(finished, available ? 1 : 0);
        EXPECT_EQ(startup->m_ProcressText->GetText(), available ? "Checking assets..." : "Connecting server failed...");
        if (available) {
            EXPECT_EQ(ObbDownloader::GetDownloader()->Fetches(), 0);
        }
    }
}

TEST_F(GameStartupTest, OnlySdkLevels23And24AskForStorageWhenTheDownloadStarts)
{
    // 22 and 25 are the neighbours just outside the range that asks.
    for (int level : {22, 23, 24, 25}) {
        SCOPED_TRACE(level);
        Fresh();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        AndroidBridge::SetSdkLevel(level);
        // The unscripted request at level 23 is refused and stores 2, which survives Fresh;
        // without the delete, level 24 would start as already refused.
        Engine::StoredSettings::DeleteKey("PermissionRequestFlag");
        // With the file in place there is nothing to fetch, which leaves the storage request as
        // the thing under test.
        ObbDownloader::GetDownloader()->SetMainObbPath("/sdcard/Android/obb/main.obb");
        GameStartup* startup = MakeStartup();
        startup->StartRoutine(startup->DownLoadObb({}));
        Step(3);
        const bool asks = level == 23 || level == 24;
        EXPECT_EQ(AndroidBridge::RequestedPermissions(),
                  asks ? std::vector<std::string>{Write} : std::vector<std::string>{});
    }
}

} // namespace

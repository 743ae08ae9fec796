// The scriptable Android bridge: device facts, permission answers, alerts and recorded addresses.

#include "platform/native/AndroidBridge.h"

#include <gmock/gmock.h>

using Platform::Native::AndroidBridge;
using Platform::Native::PermissionAnswer;
using ::testing::ElementsAre;

namespace {

// The bridge is driven through static calls, so its script and records outlive a single test.
// Resetting on both sides keeps a test from seeing what an earlier one left and from leaving
// anything to the next.
class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidBridge::Reset(); }
    void TearDown() override { AndroidBridge::Reset(); }
};

TEST_F(AndroidBridgeTest, DeviceFactsAreScriptedAndResetRestoresTheDefaults)
{
    // These hold only because SetUp has just reset the bridge; nothing is scripted yet.
    EXPECT_EQ(AndroidBridge::PlatformId(), "android");
    EXPECT_EQ(AndroidBridge::DeviceModel(), "Headless");
    EXPECT_EQ(AndroidBridge::DeviceLanguage(), "en");
    AndroidBridge::SetPlatformId("android-33");
    AndroidBridge::SetDeviceModel("Pixel 7");
    AndroidBridge::SetDeviceLanguage("fr");
    // A grant, a request and an opened address go in first, so the checks after the reset show
    // records being cleared and not records that were empty all along.
    AndroidBridge::SetPermissionAnswer("CAMERA", PermissionAnswer::Granted);
    AndroidBridge::RequestPermission("CAMERA");
    AndroidBridge::OpenUrl("https://example.org");
    EXPECT_EQ(AndroidBridge::PlatformId(), "android-33");
    EXPECT_EQ(AndroidBridge::DeviceModel(), "Pixel 7");
    EXPECT_EQ(AndroidBridge::DeviceLanguage(), "fr");

    AndroidBridge::Reset();
    EXPECT_EQ(AndroidBridge::DeviceLanguage(), "en");
    // CAMERA was granted above, so false means the grant itself is gone, not just the list of
    // requests.
    EXPECT_FALSE(AndroidBridge::HasPermission("CAMERA"));
    EXPECT_TRUE(AndroidBridge::RequestedPermissions().empty());
    EXPECT_TRUE(AndroidBridge::OpenedUrls().empty());
}

TEST_F(AndroidBridgeTest, PermissionsAreAnsweredAsScriptedAndEveryRequestIsRecorded)
{
    AndroidBridge::SetPermissionAnswer("CAMERA", PermissionAnswer::Granted);
    AndroidBridge::SetPermissionAnswer("STORAGE", PermissionAnswer::Refused);
    struct Case {
        const char* permission;
        PermissionAnswer answer;
    };
    const Case cases[] = {
        {"CAMERA", PermissionAnswer::Granted},
        {"STORAGE", PermissionAnswer::Refused},
        {"LOCATION", PermissionAnswer::Refused}, // never scripted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.permission);
        // The request goes first because the query is checked against its answer: CAMERA then
        // reads true, STORAGE false.
        EXPECT_EQ(AndroidBridge::RequestPermission(c.permission), c.answer);
        EXPECT_EQ(AndroidBridge::HasPermission(c.permission), c.answer == PermissionAnswer::Granted);
    }
    // A later script changes the next answer.
    AndroidBridge::SetPermissionAnswer("CAMERA", PermissionAnswer::Refused);
    EXPECT_EQ(AndroidBridge::RequestPermission("CAMERA"), PermissionAnswer::Refused);
    // One entry per call, not per permission: three from the loop and CAMERA again from the later
    // request. Refused requests are listed too.
    EXPECT_THAT(AndroidBridge::RequestedPermissions(), ElementsAre("CAMERA", "STORAGE", "LOCATION", "CAMERA"));
}

TEST_F(AndroidBridgeTest, OpenedAddressesAreRecordedInOrder)
{
    AndroidBridge::OpenUrl("market://details?id=game");
    AndroidBridge::OpenUrl("https://example.org/privacy");
    EXPECT_THAT(AndroidBridge::OpenedUrls(), ElementsAre("market://details?id=game", "https://example.org/privacy"));
}

TEST_F(AndroidBridgeTest, AlertsAreAnsweredAtOnceAsScriptedUntilReset)
{
    std::vector<std::string> answers;
    // Both callbacks write to one list, which then shows which of them ran for which alert.
    auto clicked = [&answers](const std::string& button) { answers.push_back(button); };
    auto cancelled = [&answers] { answers.push_back("(cancelled)"); };
    // With no answer scripted the alert counts as cancelled, although it offers an OK button.
    AndroidBridge::ShowAlert({"Message", "Why", {"OK"}}, clicked, cancelled);
    AndroidBridge::SetAlertAnswer("Settings");
    AndroidBridge::ShowAlert({"Message", "Why", {"Settings", "Cancel"}}, clicked, cancelled);
    AndroidBridge::SetShowRationale("CAMERA", true);
    AndroidBridge::SetSdkLevel(23);
    AndroidBridge::StartActivity({AndroidBridge::ActionApplicationDetailsSettings, "package:game"});
    // Nothing is stepped or awaited before this check, so the callbacks have run inside ShowAlert.
    EXPECT_THAT(answers, ElementsAre("(cancelled)", "Settings"));
    // Stops the test if the count is off, since the next line reads the second alert.
    ASSERT_EQ(AndroidBridge::ShownAlerts().size(), 2u);
    EXPECT_THAT(AndroidBridge::ShownAlerts()[1].buttons, ElementsAre("Settings", "Cancel"));
    EXPECT_TRUE(AndroidBridge::ShouldShowRationale("CAMERA"));
    EXPECT_FALSE(AndroidBridge::ShouldShowRationale("STORAGE"));

    AndroidBridge::Reset();
    // After the reset the alert is cancelled like the very first one. The list of answers belongs
    // to the test and keeps its two older entries, so only its last one is checked.
    AndroidBridge::ShowAlert({"Message", "Why", {"OK"}}, clicked, cancelled);
    EXPECT_EQ(answers.back(), "(cancelled)");
    EXPECT_EQ(AndroidBridge::ShownAlerts().size(), 1u);
    EXPECT_FALSE(AndroidBridge::ShouldShowRationale("CAMERA"));
    EXPECT_EQ(AndroidBridge::SdkLevel(), AndroidBridge::DefaultSdkLevel);
    EXPECT_TRUE(AndroidBridge::StartedActivities().empty());
}

TEST_F(AndroidBridgeTest, StartedActivitiesAreRecordedUntilReset)
{
    EXPECT_EQ(AndroidBridge::PackageName(), AndroidBridge::DefaultPackageName);
    AndroidBridge::SetPackageName("com.studio.game");
    AndroidBridge::StartActivity({AndroidBridge::ActionApplicationDetailsSettings, "package:com.studio.game"});
    // The action is written out as text here while the call above used the constant, so the
    // constant's value is pinned as well.
    EXPECT_THAT(AndroidBridge::StartedActivities(),
                ElementsAre(Platform::Native::Intent{"android.settings.APPLICATION_DETAILS_SETTINGS",
                                                     "package:com.studio.game"}));
    AndroidBridge::Reset();
    EXPECT_TRUE(AndroidBridge::StartedActivities().empty());
    EXPECT_EQ(AndroidBridge::PackageName(), AndroidBridge::DefaultPackageName);
}

} // namespace

// The studio's Android bridges over the bridge double: native alerts that wait for their answer,
// toasts, log lines, the studio plug-in's defaults off Android, and the DeltaDNA entry.

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppCommonAndroid.h"
#include "studio/core/WeppFlurry.h"
#include "studio/core/WeppNative.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using Platform::Native::AndroidBridge;
using ::testing::ElementsAre;

namespace {

// An empty component: StartRoutine is called on a component, so the alert routine needs one to run
// on.
struct Host : Engine::Component {};

// Clears the bridge double and the plug-in state around each test, since both are static and
// record alerts, toasts and device settings.
class WeppNativeTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AndroidBridge::Reset();
        WeppCommonAndroid::Reset();
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        WeppCommonAndroid::Reset();
        EngineTest::TearDown();
    }
    // Runs the alert routine on a component and steps until it ends.
    std::string RunAlert(const std::string& answer, const std::string& otherButton)
    {
        // The answer is set before the routine starts, so it is ready when the alert is shown.
        AndroidBridge::SetAlertAnswer(answer);
        // The value "none" survives only if neither callback ran, which keeps a silent alert apart
        // from either button.
        std::string ran = "none";
        auto* host = Engine::SceneObject::Create("Host")->AddComponent<Host>();
        host->StartRoutine(WeppNative::ShowAlertView(
            "Title", "Message", "OK", [&ran]() { ran = "button"; }, otherButton, [&ran]() { ran = "other"; }));
        // Both callbacks hold a reference to the local string, so the routine has to end within
        // these frames, before the function returns.
        Step(2);
        return ran;
    }
};

TEST_F(WeppNativeTest, AnAlertAnswersWithItsButtonAndACancelCountsAsTheOtherWhenThereIsOne)
{
    struct Case {
        std::string answer, otherButton, ran;
    };
    // An empty answer means the alert was cancelled. With "Later" as the second button it runs the
    // other callback; with no second button it runs the first one, so the caller gets a callback
    // in either case.
    const Case cases[] = {
        {"OK", "Later", "button"},
        {"Later", "Later", "other"},
        {"", "Later", "other"}, // cancelled, two buttons
        {"", "", "button"},     // cancelled, one button
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunAlert(c.answer, c.otherButton), c.ran) << c.answer << "/" << c.otherButton;
    // The bridge keeps the alerts of all four runs in order, so index 0 is the first case and
    // index 3 the last. An empty second label adds no button, which leaves the last alert with
    // "OK" alone.
    ASSERT_EQ(AndroidBridge::ShownAlerts().size(), 4u);
    EXPECT_THAT(AndroidBridge::ShownAlerts()[0].buttons, ElementsAre("OK", "Later"));
    EXPECT_THAT(AndroidBridge::ShownAlerts()[3].buttons, ElementsAre("OK"));
}

TEST_F(WeppNativeTest, PromptsAreToastsAndLogLinesAreErrors)
{
    WeppNative::ShowPrompt("Saved");
    EXPECT_THAT(AndroidBridge::Toasts(), ElementsAre("Saved"));
    // Numbered placeholders are filled by position, and the line is recorded at error level
    // although its text reports no failure.
    WeppNative::Log("loaded {0} of {1}", {"3", "5"});
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "loaded 3 of 5"));
}

TEST_F(WeppNativeTest, TheStudioPluginAnswersOnAndroidAndDefaultsElsewhere)
{
    // The bridge is given answers first, while the platform is not yet Android. The defaults that
    // follow show that the platform is checked and these answers are not used.
    AndroidBridge::SetDeviceLanguage("fr");
    AndroidBridge::SetAppInstalled("com.example.other", true);
    EXPECT_EQ(WeppCommonAndroid::GetCurrentLanguage(), "en-US");
    EXPECT_FALSE(WeppCommonAndroid::IsAppInstalled("com.example.other"));

    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(WeppCommonAndroid::GetCurrentLanguage(), "fr");
    EXPECT_TRUE(WeppCommonAndroid::IsAppInstalled("com.example.other"));
    EXPECT_FALSE(WeppCommonAndroid::IsAppInstalled("com.example.none"));

    // The plug-in has already answered in this test, so its state is cleared before it is taken
    // away. The language then falls back to "en-US" even on Android, and an error is logged.
    WeppCommonAndroid::Reset();
    AndroidBridge::SetHasStudioPlugin(false);
    EXPECT_EQ(WeppCommonAndroid::GetCurrentLanguage(), "en-US");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "cannot be reached"));
}

TEST_F(WeppNativeTest, TheDeltaDnaLineListsTheFrameTheNameAndEachParameter)
{
    // The text has a fixed shape: isTutorial is printed ahead of missionID although it is given
    // second, and a boolean is written as "False" with a capital. With no parameters a single
    // space is left between the braces.
    EXPECT_EQ(WeppFlurry::DebugLine(42, "missionStarted", {{"missionID", std::string("3")}, {"isTutorial", false}}),
              "WeppFlurry->LogEventDeltaDNA: [42] event - [missionStarted]: params: { <isTutorial - False> "
              "<missionID - 3> }]");
    EXPECT_EQ(WeppFlurry::DebugLine(0, "e", {}), "WeppFlurry->LogEventDeltaDNA: [0] event - [e]: params: { }]");
}

} // namespace

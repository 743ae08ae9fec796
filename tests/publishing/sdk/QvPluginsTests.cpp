// The plug-in layer over the SDK double: setup, analytics, shows, refusals and SDK messages.

#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/QvPEditorImpl.h"
#include "publishing/sdk/QvPServices.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel::QvPlugins;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;

namespace {

// This fixture adds nothing to SdkTest, so a test here starts on the Android platform with the SDK
// double and QvPCore just reset. Tests that change the platform inside their body must reset both
// again themselves.
class QvPluginsTest : public Testing::SdkTest {};

// Setup logs a line for each delegate class name, in the order of DelegateClassNames, so line i is
// compared with name i. A name that matches nothing in `found` must have logged "Couldn't find"
// instead of "Added"; adding or removing a plug-in therefore means changing `found`.
TEST_F(QvPluginsTest, SetupAddsTheDelegatesOfTheBuildInOrderAndRunsOncePerProcess)
{
    QvPCore::Setup();
    const std::vector<std::string> lines = LinesStartingWith("QvPCore::Setup: ");
    const std::vector<std::string> found = {
        "QvPPrivacySettings", "QvPInterstitials",     "QvPRewardedAds", "QvPAnalytics",
        "QvPPromotion",       "QvPCrossPromotion",    "QvPSocial",      "QvPOnDemandsResources",
        "QvPOpenAds",         "QvPFirebaseEchoAgent", "QvPAppsFlyer"};
    // The loop below reads lines[i] for each name, so a shorter log has to stop the test here.
    // More lines are allowed, because other messages may share the prefix.
    ASSERT_GE(lines.size(), QvPCore::DelegateClassNames().size());
    for (size_t i = 0; i < QvPCore::DelegateClassNames().size(); ++i) {
        const std::string& name = QvPCore::DelegateClassNames()[i];
        // rfind with position 0 is a starts-with test. The "+" closes the class name:
        // "Vostrel.QvPlugins.QvPPromotion+X" matches QvPPromotion, but a longer class name that
        // merely begins the same way does not. A name without a suffix must be equal in full.
        const bool inBuild = std::any_of(found.begin(), found.end(), [&](const std::string& cls) {
            return name.rfind("Vostrel.QvPlugins." + cls + "+", 0) == 0 || name == "Vostrel.QvPlugins." + cls;
        });
        EXPECT_EQ(lines[i], inBuild ? "QvPCore::Setup: Added " + name + " to QvPluginsGameObject"
                                    : "QvPCore::Setup: Couldn't find " + name);
    }
    EXPECT_EQ(QvPCore::DelegateClassNames().size(), 18u);
    EXPECT_EQ(VoveSdk::CallsOf("", "setup").size(), 1u);
    EXPECT_TRUE(QvPCore::IsSetupDone());

    // The log is emptied so that the checks below see only the second Setup. The SDK double's
    // calls are kept, so a "setup" count that is still 1 proves the repeat sent nothing.
    Log().Clear();
    QvPCore::Setup();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "QvPCore::Setup:: was called already in this lifecycle."));
    EXPECT_TRUE(LinesStartingWith("QvPCore::Setup: Added").empty());
    EXPECT_EQ(VoveSdk::CallsOf("", "setup").size(), 1u);
}

// Three events go in and two come out: the reserved name is dropped before the SDK, with only a
// log line to show for it. The double keeps arguments as text, so numbers, flags and the parameter
// map are compared in their written form.
TEST_F(QvPluginsTest, AnalyticsRefusesTheReservedEventName)
{
    QvPAnalytics::LogEvent(4, "ad_impression", {{"value", 1.5}}, false, false);
    // The whole-number type decides how the value is written: the JSON checked below holds 3,
    // without decimals.
    QvPAnalytics::LogEvent(4, "levelEnd", {{"level", int64_t{3}}}, false, true);
    QvPAnalytics::LogEvent(1, "empty", {}, true, false);
    const auto sent = VoveSdk::CallsOf("getAnalytics", "logEvent");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0].args, ElementsAre("4", "levelEnd", "{\"level\":3}", "false", "true"));
    EXPECT_THAT(sent[1].args, ElementsAre("1", "empty", "{}", "true", "false"));
    EXPECT_TRUE(Log().ContainsAny("eventName is ad_impression. This is a reserved event name"));
}

// On a refusal the callback runs inside Show, before it returns false. A caller that continues its
// flow in the callback must not continue it again on the false answer.
TEST_F(QvPluginsTest, ARefusedShowCallsItsCallbackBeforeAnsweringFalse)
{
    struct Case {
        const char* getter;
        std::function<bool(std::function<void()>)> show;
    };
    const std::vector<Case> cases = {
        {"getInterstitials", [](auto done) { return QvPInterstitials::Show("sceneTransitions", done); }},
        {"getCrossPromotion", [](auto done) { return QvPCrossPromotion::Show("sessionStart", done); }},
        {"getPromotion", [](auto done) { return QvPPromotion::ShowStand("moreApps", done); }},
        {"getRewardedAds",
         [](auto done) {
             // The rewarded callback carries a flag, and only false is passed on to the counter. A
             // refusal that reported the video as watched would leave the count at 0 and fail the
             // test.
             return QvPRewardedAds::Show("rv", [done](bool w) {
                 if (!w)
                     done();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        // The advert is ready but will not start, so the refusal comes from the start itself and
        // not from an earlier readiness check.
        VoveSdk::SetReady(c.getter, true);
        VoveSdk::SetShowStarts(c.getter, false);
        int called = 0;
        bool answeredYet = false;
        const bool started = c.show([&] {
            // The flag is still false while Show is running and turns true right after it returns,
            // so a callback that came late would fail here.
            ++called;
            EXPECT_FALSE(answeredYet);
        });
        answeredYet = true;
        EXPECT_FALSE(started);
        EXPECT_EQ(called, 1);
        // Further frames show that the refusal is not followed by a second, delayed callback.
        Step(3);
        EXPECT_EQ(called, 1);
    }
}

// The close takes two frames to be heard: after the first Step only the mute has arrived, after
// the second come the unmute and then the watched answer. The music is thus back on before the
// game's callback runs.
TEST_F(QvPluginsTest, AStartedShowClosesAFrameLaterAndPausesTheMusicMeanwhile)
{
    QvPCore::Setup();
    std::vector<std::string> events;
    QvPCore::PauseGameMusicEvent.Subscribe([&](bool mute) { events.push_back(mute ? "mute" : "unmute"); });
    VoveSdk::SetReady("getRewardedAds", true);
    VoveSdk::SetWatched(true);
    ASSERT_TRUE(QvPRewardedAds::Show("rv", [&](bool watched) { events.push_back(watched ? "watched" : "skipped"); }));
    Step();
    EXPECT_THAT(events, ElementsAre("mute"));
    Step();
    EXPECT_THAT(events, ElementsAre("mute", "unmute", "watched"));
    Step(3);
    EXPECT_EQ(events.size(), 3u);
}

// Each message raises LocationReadyEvent, and "default" raises ReadyEvent before it. Text that is
// not JSON is not dropped: it still raises the location event, with an empty location.
TEST_F(QvPluginsTest, OnlyTheDefaultPlacementRaisesTheRewardedReadyEvent)
{
    QvPCore::Setup();
    std::vector<std::string> heard;
    // Both handlers write to one list, so the order between the two events is checked as well as
    // their number.
    QvPRewardedAds::ReadyEvent.Subscribe([&](bool ready) { heard.push_back(ready ? "ready" : "not ready"); });
    QvPRewardedAds::LocationReadyEvent.Subscribe([&](const std::string& where, bool) { heard.push_back(where); });
    VoveSdk::Send("OnRewardedAdsReady", R"({"location":"shop","ready":true})");
    VoveSdk::Send("OnRewardedAdsReady", R"({"location":"default","ready":true})");
    VoveSdk::Send("OnRewardedAdsReady", "not json");
    Step();
    EXPECT_THAT(heard, ElementsAre("shop", "ready", "default", ""));
}

// Here the service object cannot be had at all, which differs from a refused show: Show answers
// false and the callback is not run. Code that waits for the callback alone would wait for good in
// this case.
TEST_F(QvPluginsTest, WithoutAnSdkImplementationCallsAnswerFalse)
{
    struct Case {
        Engine::RuntimePlatform platform;
        const char* line;
    };
    const Case cases[] = {
        {Engine::RuntimePlatform::IPhonePlayer, "QvPInterstitials::Impl: failed to create native impl"},
        {Engine::RuntimePlatform::Android, "QvPInterstitials::AndroidImpl: failed to get native instance."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // The plug-in layer, the double and the log are cleared on each pass, so the second
        // platform is not judged by the instance or the error line of the first.
        QvPCore::Reset();
        VoveSdk::Reset();
        Log().Clear();
        Engine::Application::SetPlatform(c.platform);
        VoveSdk::SetServiceAvailable("getInterstitials", false);
        bool called = false;
        EXPECT_FALSE(QvPInterstitials::IsReady());
        EXPECT_FALSE(QvPInterstitials::Show("sceneTransitions", [&] { called = true; }));
        EXPECT_FALSE(called);
        EXPECT_TRUE(VoveSdk::Calls().empty());
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, c.line));
    }
}

// Without a device the editor implementation answers: adverts show and close, a rewarded video is
// watched after its fixed time, and the SDK double hears nothing.
TEST_F(QvPluginsTest, WithoutADeviceTheEditorImplementationShowsAndClosesEveryAdvert)
{
    for (Engine::RuntimePlatform platform :
         {Engine::RuntimePlatform::LinuxEditor, Engine::RuntimePlatform::LinuxPlayer}) {
        SCOPED_TRACE(static_cast<int>(platform));
        QvPCore::Reset();
        VoveSdk::Reset();
        Log().Clear();
        Engine::Application::SetPlatform(platform);
        QvPCore::Setup();
        std::vector<std::string> heard;
        std::vector<bool> muted;
        QvPCore::PauseGameMusicEvent.Subscribe([&](bool pause) { muted.push_back(pause); });
        // No readiness was set on the double, so these answers come from the editor implementation
        // itself.
        EXPECT_TRUE(QvPInterstitials::IsReady());
        EXPECT_TRUE(QvPRewardedAds::IsReady());
        EXPECT_TRUE(QvPInterstitials::Show("sceneTransitions", [&] { heard.push_back("interstitial closed"); }));
        EXPECT_TRUE(QvPPromotion::ShowStand("moreApps", [&] { heard.push_back("stand closed"); }));
        EXPECT_TRUE(
            QvPRewardedAds::Show("rv", [&](bool watched) { heard.push_back(watched ? "watched" : "not watched"); }));
        // Three frames are enough for the interstitial and the stand to close, while the rewarded
        // video is still running.
        Step(3);
        EXPECT_THAT(heard, ElementsAre("interstitial closed", "stand closed"));
        // With N whole frames in the video's fixed time, 3 + (N - 5) = N - 2 frames have passed at
        // the next check and the video is not over. Four more make N + 2, and it is. This pins the
        // end to within two frames without relying on an exact rounding.
        const int videoFrames = static_cast<int>(QvPEditorImpl::RewardedVideoSeconds / FrameTime);
        Step(videoFrames - 5);
        EXPECT_EQ(heard.size(), 2u);
        Step(4);
        EXPECT_THAT(heard, ElementsAre("interstitial closed", "stand closed", "watched"));
        // The three shows give two pauses and one release, and the release comes last.
        EXPECT_THAT(muted, ElementsAre(true, true, false));
        EXPECT_TRUE(VoveSdk::Calls().empty());
        EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(LinesStartingWith("QvPRewardedAds::EditorImpl:show").size(), 1u);
    }
}

// Popup asks whether it should show before it shows, and the log lines prove that order. On the
// back key the rate-us side is asked first and the SDK core only if that answer is false.
TEST_F(QvPluginsTest, WithoutADeviceRateUsShowsItsPopupAndTheBackKeyGoesToRateUsFirst)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    QvPRateUs::Popup();
    EXPECT_THAT(
        LinesStartingWith("QvPRateUs::"),
        ElementsAre("QvPRateUs::Popup:", "QvPRateUs::EditorImpl:shouldShowRateUs", "QvPRateUs::EditorImpl:showRateUs"));
    // After this the "Qv" prefix, wide enough for both wrappers, picks up only the lines of the
    // back key.
    Log().Clear();
    EXPECT_FALSE(QvPCore::OnBackPressed());
    EXPECT_THAT(LinesStartingWith("Qv"),
                ElementsAre("QvPCore::EditorImpl:OnBackPressed", "QvPRateUs::EditorImpl:handleBackPressed",
                            "QvPCore::EditorImpl:onBackPressed"));

    // On a device the rate-us wrapper's answer, looked up by name, takes the key before the SDK.
    QvPCore::Reset();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    VoveSdk::SetAnswer("getRateUs", "handleBackPressed", true);
    EXPECT_TRUE(QvPCore::OnBackPressed());
    EXPECT_EQ(VoveSdk::CallsOf("getRateUs", "handleBackPressed").size(), 1u);
    EXPECT_TRUE(VoveSdk::CallsOf("", "onBackPressed").empty());
    // Now rate-us declines, so the key goes on and the SDK's own answer is returned. The
    // onBackPressed count of 1 belongs to this press, as the first one never got that far.
    VoveSdk::SetAnswer("getRateUs", "handleBackPressed", false);
    VoveSdk::SetAnswer("", "onBackPressed", true);
    EXPECT_TRUE(QvPCore::OnBackPressed());
    EXPECT_EQ(VoveSdk::CallsOf("", "onBackPressed").size(), 1u);
}

} // namespace

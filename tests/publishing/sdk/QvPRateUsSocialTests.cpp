// The rate-us and game-services wrappers over the SDK double and the device's connection, and
// the app-open advert's loading screen.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/QvPServices.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel::QvPlugins;
using Platform::Native::AndroidBridge;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The bridge double and the included-services settings are static, so both are cleared before and
// after each test. Tests then choose the settings through Included, set the connection on the
// bridge, and read what reached the store, the SDK double or the log.
class QvPRateUsSocialTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        AndroidBridge::Reset();
        QvPIncludedServices::Set(nullptr);
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        QvPIncludedServices::Set(nullptr);
        SdkTest::TearDown();
    }
    // Each call installs a new settings object, so anything not passed here returns to its default
    // instead of keeping a value from an earlier call.
    static void Included(bool rateUs, std::string loadingScreen = {})
    {
        auto services = std::make_shared<QvPIncludedServices>();
        services->rateUsIncluded = rateUs;
        services->openAdsLoadingScreen = std::move(loadingScreen);
        QvPIncludedServices::Set(services);
    }
};

TEST_F(QvPRateUsSocialTest, TheRateUsButtonOpensTheStoreOnlineAndReportsOffline)
{
    struct Case {
        bool included, online;
        bool opened, reported;
    };
    // The store opens only when the feature is included and the device is online. Included but
    // offline gives a toast and an analytics event instead, and without the feature neither
    // happens.
    const Case cases[] = {
        {true, true, true, false},
        {true, false, false, true},
        {false, true, false, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "included " << c.included << ", online " << c.online);
        // SetUp runs once for all four rows, so opened pages, toasts, SDK calls and log lines
        // would add up from row to row without these resets.
        AndroidBridge::Reset();
        VoveSdk::Reset();
        Log().Clear();
        Included(c.included);
        // Comes after the bridge reset above, which would otherwise undo it.
        AndroidBridge::SetOnline(c.online);
        QvPRateUs::Button();
        // The button logs its line in all four rows, even when the feature is not included.
        EXPECT_THAT(LinesStartingWith("QvPRateUs::"), ElementsAre("QvPRateUs::Button:"));
        EXPECT_EQ(AndroidBridge::OpenedUrls().size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(AndroidBridge::OpenedUrls()[0], "market://details?id=com.headless.game");
        }
        const auto reports = VoveSdk::CallsOf("getAnalytics", "logEvent");
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(AndroidBridge::Toasts().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(reports[0].args[1], "rateUsButton");
            EXPECT_EQ(reports[0].args[2], R"({"value":"NA"})");
        }
    }
}

TEST_F(QvPRateUsSocialTest, TheRateUsPopupShowsOnlyWhenTheSdkSuggestsIt)
{
    for (bool suggested : {false, true}) {
        SCOPED_TRACE(suggested);
        VoveSdk::Reset();
        QvPCore::Reset();
        // Set after the double's reset, which would wipe the answer.
        VoveSdk::SetAnswer("getRateUs", "shouldShowRateUs", suggested);
        QvPRateUs::Popup();
        EXPECT_EQ(VoveSdk::CallsOf("getRateUs", "showRateUs").size(), suggested ? 1u : 0u);
    }
}

TEST_F(QvPRateUsSocialTest, SignInWaitsForTheSdkOnlineAndAnswersAForcedOneOffline)
{
    QvPCore::Setup();
    std::vector<std::string> answers;
    // Builds a callback that adds its label and the outcome to answers, for example "forced out"
    // for a forced sign-in that failed.
    auto record = [&answers](const char* name) {
        return [&answers, name](bool signedIn) { answers.push_back(std::string(name) + (signedIn ? " in" : " out")); };
    };

    AndroidBridge::SetOnline(false);
    // Offline, an unforced sign-in is dropped without calling back, while a forced one is told at
    // once that it failed. Neither reaches the SDK.
    QvPSocial::SignIn(false, record("unforced"));
    QvPSocial::SignIn(true, record("forced"));
    EXPECT_THAT(answers, ElementsAre("forced out"));
    EXPECT_THAT(VoveSdk::CallsOf("getSocial", "signIn"), IsEmpty());

    AndroidBridge::SetOnline(true);
    QvPSocial::SignIn(true, record("online"));
    ASSERT_EQ(VoveSdk::CallsOf("getSocial", "signIn").size(), 1u);
    // The forced flag is passed on to the SDK as text.
    EXPECT_THAT(VoveSdk::CallsOf("getSocial", "signIn")[0].args, ElementsAre("true"));
    EXPECT_EQ(answers.size(), 1u) << "the answer waits for the SDK";
    VoveSdk::Send("OnSocialSignInSuccess");
    // Sent after the success to show that the callback is used up by the first answer; otherwise a
    // second entry, "online out", would appear.
    VoveSdk::Send("OnSocialSignInFail");
    Step();
    EXPECT_THAT(answers, ElementsAre("forced out", "online in")) << "answered once";

    bool signedOut = false;
    QvPSocial::SignOut([&] { signedOut = true; });
    VoveSdk::Send("OnSocialSignOut");
    Step();
    EXPECT_TRUE(signedOut);
}

TEST_F(QvPRateUsSocialTest, ScoresAndAchievementsGoToTheSdk)
{
    QvPSocial::SetPlayerScore(1200, "board");
    QvPSocial::ShowLeaderboard("board");
    QvPSocial::ReportProgress("ach", 50.0);
    QvPSocial::ShowAchievements();
    QvPSocial::ResetAllAchievements();
    std::vector<std::string> calls;
    // The double records the calls of all services, so only those to getSocial are kept, each as
    // one line of method and arguments.
    for (const auto& call : VoveSdk::Calls())
        if (call.service == "getSocial") {
            std::string line = call.method;
            for (const std::string& arg : call.args)
                line += " " + arg;
            calls.push_back(line);
        }
    // The progress of 50.0 travels as text with six decimals. ResetAllAchievements is missing from
    // this list because it never reaches the SDK and only writes the log line checked below.
    EXPECT_THAT(calls, ElementsAre("setPlayerScore 1200 board", "showLeaderboard board", "reportProgress ach 50.000000",
                                   "showAchievements"));
    EXPECT_THAT(LinesStartingWith("QvPSocial::AndroidImpl: ResetAllAchievements"),
                ElementsAre("QvPSocial::AndroidImpl: ResetAllAchievements not implemented."));
}

TEST_F(QvPRateUsSocialTest, TheOpenAdLoadingScreenOutlivesSceneLoadsUntilTheAdvertShows)
{
    QvPCore::Setup();
    // Two requests are sent, yet the single OnOpenAdShown below is enough to leave no loading
    // screen.
    VoveSdk::Send("ShowLoadingScreen");
    VoveSdk::Send("ShowLoadingScreen");
    Step();
    Engine::SceneObject* screen = QvPOpenAds::LoadingScreen();
    ASSERT_NE(screen, nullptr);
    // The suffix marks an instance made from the template, not the template itself.
    EXPECT_EQ(screen->Name(), "QvPOpenAdsLoadingScreen(Clone)");
    Engine::SceneManager::LoadScene("Empty");
    Step();
    // Comparing pointers shows that the same object survived, where a new screen made after the
    // load would differ.
    EXPECT_EQ(QvPOpenAds::LoadingScreen(), screen) << "kept across the scene load";

    VoveSdk::Send("OnOpenAdShown");
    // One frame more than showing the screen needed is stepped before it is expected to be gone.
    Step(2);
    EXPECT_EQ(QvPOpenAds::LoadingScreen(), nullptr);
}

TEST_F(QvPRateUsSocialTest, ACustomLoadingScreenIsUsedAndAMissingOneIsOnlyLogged)
{
    QvPCore::Setup();
    // The path is set after Setup and changed again before the second message, so it has to be
    // read when the message arrives and not once at the start.
    Included(true, "QvPlugins/NoSuchScreen");
    VoveSdk::Send("ShowLoadingScreen");
    Step();
    EXPECT_EQ(QvPOpenAds::LoadingScreen(), nullptr);
    EXPECT_TRUE(Log().ContainsAny("QvPOpenAds: no loading screen template [QvPlugins/NoSuchScreen]"));

    // The failed attempt does not block the next one. The screen is found by its resource path,
    // and the object's name keeps just the last part of that path, without the folder.
    Included(true, "Debug/OnSceneUnloadCrashToolsImpl");
    VoveSdk::Send("ShowLoadingScreen");
    Step();
    ASSERT_NE(QvPOpenAds::LoadingScreen(), nullptr);
    EXPECT_EQ(QvPOpenAds::LoadingScreen()->Name(), "OnSceneUnloadCrashToolsImpl(Clone)");
}

} // namespace

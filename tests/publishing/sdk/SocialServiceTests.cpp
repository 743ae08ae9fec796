// The game services over the plug-in layer: an unforced sign-in whose answer reaches the
// subscribers in order, and the achievement and leaderboard calls passed through to the SDK.

#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/QvPServices.h"
#include "publishing/sdk/SocialService.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

#include <memory>

using Platform::Native::AndroidBridge;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vostrel::SocialService;

namespace {

// The bridge is online and the plug-in layer already set up before each test, so a test can send
// SDK messages straight away. TearDown resets the bridge, whose state is static and would reach
// the next test.
class SocialServiceTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        AndroidBridge::Reset();
        AndroidBridge::SetOnline(true);
        Vostrel::QvPlugins::QvPCore::Setup();
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        SdkTest::TearDown();
    }
    // Writes each getSocial call as one line, the method and then its arguments, each after a
    // space. An empty argument still leaves its space, so "showLeaderboard " means one empty
    // argument while "showAchievements" means none.
    static std::vector<std::string> SocialCalls()
    {
        std::vector<std::string> calls;
        for (const auto& call : VoveSdk::Calls())
            if (call.service == "getSocial") {
                std::string line = call.method;
                for (const std::string& arg : call.args)
                    line += " " + arg;
                calls.push_back(line);
            }
        return calls;
    }
};

// Init and Authenticate send the same unforced request, and the answer comes only with an SDK
// message and a frame. Success and failure reach the same event, as true and false, in the order
// of subscription.
TEST_F(SocialServiceTest, InitAndAuthenticateSignInUnforcedAndTheAnswerReachesSubscribersInOrder)
{
    SocialService social;
    std::vector<std::string> heard;
    social.onAuthenticateEvent().Subscribe(
        [&](bool ok) { heard.push_back(std::string("first ") + (ok ? "in" : "out")); });
    social.onAuthenticateEvent().Subscribe(
        [&](bool ok) { heard.push_back(std::string("second ") + (ok ? "in" : "out")); });

    social.Init();
    EXPECT_THAT(SocialCalls(), ElementsAre("signIn false"));
    EXPECT_THAT(heard, IsEmpty()) << "waits for the SDK";
    VoveSdk::Send("OnSocialSignInSuccess");
    Step();
    EXPECT_THAT(heard, ElementsAre("first in", "second in"));
    EXPECT_THAT(LinesStartingWith("SocialService:: Init:: SignIn:: success = "),
                ElementsAre("SocialService:: Init:: SignIn:: success = True"));

    social.Authenticate();
    EXPECT_THAT(SocialCalls(), ElementsAre("signIn false", "signIn false"));
    VoveSdk::Send("OnSocialSignInFail");
    Step();
    EXPECT_THAT(heard, ElementsAre("first in", "second in", "first out", "second out"));
}

// The log line counts how often the answer was handled. The first answer, with nobody subscribed,
// is handled once without trouble; the second must not be handled, because its service no longer
// exists.
TEST_F(SocialServiceTest, AnAnswerWithoutSubscribersOrAfterTheServiceIsGoneDoesNothingFurther)
{
    {
        SocialService social;
        social.Init();
        VoveSdk::Send("OnSocialSignInSuccess");
        Step();
        EXPECT_EQ(LinesStartingWith("SocialService:: Init:: SignIn:: success = True").size(), 1u);
        // This request is still unanswered when the scope ends and destroys the service, so the
        // message below arrives for an object that is gone.
        social.Init();
    }
    VoveSdk::Send("OnSocialSignInSuccess");
    Step();
    EXPECT_EQ(LinesStartingWith("SocialService:: Init:: SignIn:: success = True").size(), 1u);
}

// SetPlayerScore takes the board before the score, but the SDK receives the score first, so the
// recorded line reads "1200 board". ShowLeaderboard without a board sends an empty id, and the
// progress of 100 goes out as the decimal 100.000000.
TEST_F(SocialServiceTest, ScoresGoScoreFirstAndTheOtherCallsPassThrough)
{
    SocialService social;
    social.SetPlayerScore("board", 1200);
    social.ShowLeaderboard();
    social.ShowLeaderboard("board");
    social.ReportProgress("ach", 100);
    social.ShowAchievements();
    bool signedOut = false;
    // The sign-out event is checked only once the SDK has confirmed with its own message and a
    // frame has run.
    social.onSignOutEvent().Subscribe([&] { signedOut = true; });
    social.SignOut();
    EXPECT_THAT(SocialCalls(), ElementsAre("setPlayerScore 1200 board", "showLeaderboard ", "showLeaderboard board",
                                           "reportProgress ach 100.000000", "showAchievements", "signOut"));
    EXPECT_THAT(LinesStartingWith("SocialService::SetPlayerScore"),
                ElementsAre("SocialService::SetPlayerScore: leaderboardId = board, score = 1200"));
    VoveSdk::Send("OnSocialSignOut");
    Step();
    EXPECT_TRUE(signedOut);
}

// SocialId logs an error and returns an empty text, so callers cannot identify a player by it.
// IsAuthenticated asks the SDK at each call: the same object changes its answer with no sign-in
// message in between.
TEST_F(SocialServiceTest, TheSocialIdIsAlwaysEmptyAfterAnError)
{
    SocialService social;
    EXPECT_EQ(social.SocialId(), "");
    EXPECT_THAT(Log().Messages(Engine::LogType::Error),
                ElementsAre("SocialService::SocialId: QvP doesn't support socialId"));
    EXPECT_FALSE(social.IsAuthenticated());
    VoveSdk::SetAnswer("getSocial", "isSignedIn", true);
    EXPECT_TRUE(social.IsAuthenticated());
}

} // namespace

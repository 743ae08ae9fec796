// The stand-by social providers: each call leaves one debug line under the class's tag and answers
// what a player without a network or game services has.

#include "online/social/SocialNetworkService.h"

#include "engine/scene/SceneObject.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Calls the stand-by providers directly and compares what they answer and what lands in the
// fixture's recording logger. The logger is opened fully in the set-up, because the lines under
// test are debug lines and would not be seen behind a higher threshold. Lists of lines are matched
// whole and in order, so an extra, missing or moved line fails as well as a changed one.
class NullSocialProvidersTest : public Testing::FrameworkTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the switch and threshold set after it are the ones in
        // force when a test body starts.
        FrameworkTest::SetUp();
        Vostrel::CoreLogger::SetEnabled(true);
        Vostrel::CoreLogger::SetThreshold(0);
    }
};

TEST_F(NullSocialProvidersTest, TheGameServicesProviderLogsEachCallAndNeverSignsIn)
{
    Vostrel::NullSocialProvider provider;
    int answers = 0;
    // Both subscribers raise the same counter, so the one check for zero covers both events.
    provider.onAuthenticateEvent().Subscribe([&answers](bool) { ++answers; });
    provider.onSignOutEvent().Subscribe([&answers] { ++answers; });

    provider.Init();
    provider.Authenticate();
    provider.SignOut();
    provider.ReportProgress("achievement_excellent_cupid", 100);
    // With the 100 above, this fixes the number format: a whole value prints without a decimal
    // part, a fraction keeps it.
    provider.ReportProgress("half", 12.5);
    provider.ResetAllAchievements();
    // Larger than any 32-bit integer can hold, so a score narrowed on its way to the log would
    // print another number.
    provider.SetPlayerScore("board", 9000000000);
    provider.ShowLeaderboard();
    provider.ShowAchievements();

    EXPECT_THAT(logger.lines,
                ElementsAre("debug|NullSocialProvider|init called", "debug|NullSocialProvider|authenticate user called",
                            "debug|NullSocialProvider|sign out",
                            "debug|NullSocialProvider|reporting achievement achievement_excellent_cupid: 100",
                            "debug|NullSocialProvider|reporting achievement half: 12.5",
                            "debug|NullSocialProvider|resetting achievements",
                            "debug|NullSocialProvider|reporting for leaderboard board: 9000000000",
                            "debug|NullSocialProvider|Leaderboard showing",
                            "debug|NullSocialProvider|Achievements showing"));
    EXPECT_EQ(answers, 0) << "subscribers are kept, never called";
    // The subscriber is still registered, so the zero above means the event never fired, not that
    // the subscription was lost.
    EXPECT_EQ(provider.onAuthenticateEvent().Count(), 1u);
    EXPECT_FALSE(provider.IsAuthenticated());
    EXPECT_EQ(provider.SocialId(), "");
}

TEST_F(NullSocialProvidersTest, TheNetworkProviderLogsEachOperationByNameAndKeepsWhatCallersSet)
{
    Vostrel::NullSocialNetworkProvider network;
    // The order matters: entry n here must log entry n of the names below.
    const std::function<void()> calls[] = {
        [&] { network.Init(); },
        [&] { network.Login(); },
        [&] { network.Logout(); },
        [&] { network.GetFriendList(); },
        [&] { network.Publish(); },
        [&] { network.RequestPhoto("id", 64, 64); },
        [&] { network.GetPermissions(); },
        [&] { network.InviteFriends(); },
        [&] { network.FacebookNotificationRequest("m", "t", {}, {"friend"}); },
    };
    for (const auto& call : calls)
        call();
    // The last entry differs from its method: FacebookNotificationRequest logs RecommendToFriends.
    const char* names[] = {"Init",         "Login",          "Logout",        "GetFriendList",     "Publish",
                           "RequestPhoto", "GetPermissions", "InviteFriends", "RecommendToFriends"};
    std::vector<std::string> expected;
    for (const char* name : names)
        expected.push_back(std::string("debug|NullSocialNetworkProvider|") + name);
    EXPECT_THAT(logger.lines, ElementsAreArray(expected));

    // A login changes nothing by itself; a caller may set the values.
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_FALSE(network.IsLoggedIn());
    EXPECT_EQ(network.UserId(), "");
    network.isLoggedIn = true;
    network.userId = "fb-1";
    EXPECT_TRUE(network.IsLoggedIn());
    EXPECT_EQ(network.UserId(), "fb-1");
}

TEST_F(NullSocialProvidersTest, TheRealtimeServiceStartsNoMatchAndTheLonePlayerIsMaster)
{
    auto& realtime = *Engine::SceneObject::Create("Realtime")->AddComponent<Vostrel::NullRealtimeService>();
    realtime.Init();
    realtime.StartQuickMatch(2, 4);
    realtime.ShowMatchmakerWithMinMaxPlayers(2, 4);
    EXPECT_EQ(realtime.SendRawMessageToAllPeers({1, 2, 3}, true), "");
    realtime.DisconnectFromMatch();
    EXPECT_TRUE(realtime.IsMaster());
    // Logging is fully open here too, so an empty list shows that this service, unlike the two
    // providers, writes nothing.
    EXPECT_TRUE(logger.lines.empty());
}

} // namespace

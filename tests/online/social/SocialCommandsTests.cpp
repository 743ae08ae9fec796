// The social commands on their signals, bound as the root context binds them: sign-ins reach the
// social link with the right network, the e-mail and the friends' pictures, the game services'
// screens, the highest level reached and the team score; and the first sign-in result as a signal.

#include "online/social/SocialCommands.h"

#include "engine/core/Application.h"
#include "online/social/SocialBindings.h"
#include "tests/framework/core/FrameworkTest.h"
#include "tests/online/social/SocialFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Raises service events and signals, or runs a command directly, and checks what reaches the
// recording doubles. The doubles stand in for the game services, the social link, the sync, the
// image cache and the team service, and append the calls of interest to vectors that the tests
// compare. Most of them are bound in the set-up under their interfaces, so commands made by the
// binder meet them without knowing. The service events object is created on its first Get, which
// is why listeners and sign-in state are arranged before that call.
struct RecordingGameServices : NullSocialProvider {
    bool IsAuthenticated() const override { return signedIn; }
    std::string SocialId() const override { return ""; }
    void ShowLeaderboard() override { calls.push_back("leaderboard"); }
    void ShowAchievements() override { calls.push_back("achievements"); }
    bool signedIn = false;
    std::vector<std::string> calls;
};

// Keeps what would have been sent to the link. The two refreshes are ignored, so a command that
// called them would leave no trace here.
struct RecordingLink : ISocialSync {
    void ConnectToNetwork(SocialConnectData data) override { links.push_back(std::move(data)); }
    void RefreshRelationships() override {}
    void RefreshRelationsScores(const std::string&) override {}
    std::vector<SocialConnectData> links;
};

struct RecordingProgress : Data::ISyncService {
    void SyncData() override {}
    void ReportMaxProgress(int32_t level) override { reported.push_back(level); }
    std::vector<int32_t> reported;
};

struct RecordingImages : ISocialImageCache {
    void CacheImage(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

// Only the score update has behaviour; the other methods return default-built values and are there
// to satisfy the interface.
struct ScriptedTeams : ITeamSyncService {
    Platform::Promise<std::vector<TeamData>> GetTeamsByName(const std::string&) override { return {}; }
    Platform::Promise<std::vector<TeamData>> GetTopTeams(bool) override { return {}; }
    Platform::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() override { return {}; }
    Platform::Promise<RankChange> CheckRankChanges() override { return {}; }
    Platform::Promise<TopData> RefreshTopIds() override { return {}; }
    Platform::Promise<TeamStateData> JoinTeam(const std::string&) override { return {}; }
    Platform::Promise<TeamData> GetTeamData(const std::string&) override { return {}; }
    // The score is recorded before the outcome is chosen, so a failing call counts too. Both
    // promises are already settled on return, which lets the test read the result without stepping
    // the engine. Success resolves to the score plus 100, so that the total returned cannot be
    // mistaken for the score sent.
    Platform::Promise<int> UpdateTeamScore(int scoreToAdd) override
    {
        added.push_back(scoreToAdd);
        return fail ? Platform::Promise<int>::Rejected(Platform::PromiseError("down"))
                    : Platform::Promise<int>::Resolved(scoreToAdd + 100);
    }
    TimeSpan TimeUntilNextTeamScoreReset() override { return {}; }
    std::vector<int> added;
    bool fail = false;
};

class SocialCommandsTest : public Testing::SocialTest {
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        // The cast gives the binder a pointer of the interface type that shares ownership with the
        // fixture's member, so the test and the commands look at the same object.
        m_binder->Bind<ISocialService>().ToValue(std::static_pointer_cast<ISocialService>(games));
        m_binder->Bind<ISocialSync>().ToValue(std::static_pointer_cast<ISocialSync>(link));
        // The binding made earlier for this interface is removed before the double takes its
        // place.
        m_binder->Unbind<Data::ISocialNetworkService>();
        m_binder->Bind<Data::ISocialNetworkService>().ToValue(
            std::static_pointer_cast<Data::ISocialNetworkService>(network));
        m_binder->Bind<ISocialImageCache>().ToValue(std::static_pointer_cast<ISocialImageCache>(images));
        m_binder->Bind<ITeamSyncService>().ToValue(std::static_pointer_cast<ITeamSyncService>(teams));
        SocialBindings::BindSocialService(*m_binder, *m_commands);
        // The platform is process-wide, so the value found here is put back in TearDown.
        m_previousPlatform = Engine::Application::Platform();
        CoreLogger::Reset();
        // The logger is handed the address of a fixture member, so TearDown must reset it before
        // the fixture is destroyed.
        CoreLogger::SetProvider(&coreLines);
        CoreLogger::SetEnabled(true);
        CoreLogger::SetThreshold(0);
    }
    void TearDown() override
    {
        Engine::Application::SetPlatform(m_previousPlatform);
        SocialTest::TearDown();
        // Last, so that lines written during the base tear-down still find the provider in place.
        CoreLogger::Reset();
    }
    // A line of the module logger, "word|module|message".
    bool CoreLine(const std::string& line) const
    {
        // Compares whole lines; text that is only part of a longer line does not count.
        return std::find(coreLines.lines.begin(), coreLines.lines.end(), line) != coreLines.lines.end();
    }
    // Records the sign-in signals into m_authenticated.
    void AuthenticateSignals()
    {
        // Has to run before the first Get of SocialServiceEvents in a test, since that object may
        // signal while it is being created.
        Get<SocialServiceAuthenticateSignal>()->AddListener(
            [this](bool ok, std::string id) { m_authenticated.emplace_back(ok, std::move(id)); });
    }

    std::shared_ptr<RecordingGameServices> games = std::make_shared<RecordingGameServices>();
    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
    std::shared_ptr<NullSocialNetworkProvider> network = std::make_shared<NullSocialNetworkProvider>();
    std::shared_ptr<RecordingImages> images = std::make_shared<RecordingImages>();
    std::shared_ptr<ScriptedTeams> teams = std::make_shared<ScriptedTeams>();
    std::vector<std::pair<bool, std::string>> m_authenticated;
    Testing::RecordingLoggerProvider coreLines;

private:
    Engine::RuntimePlatform m_previousPlatform = Engine::RuntimePlatform::LinuxPlayer;
};

TEST_F(SocialCommandsTest, TheFirstSignInResultBecomesOneSignalAndReachesTheLinkOnTheRightNetwork)
{
    AuthenticateSignals();
    // Creates the events object. Nobody is signed in yet, so it subscribes and waits.
    auto events = Get<SocialServiceEvents>();
    EXPECT_TRUE(events->IsSubscribed());
    EXPECT_THAT(m_authenticated, IsEmpty());

    games->signedIn = true;
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    games->onAuthenticateEvent().Fire(true);
    // The first result ended the subscription, so this one finds no listener and neither the
    // signal list nor the link grows.
    games->onAuthenticateEvent().Fire(true);
    EXPECT_THAT(m_authenticated, ElementsAre(std::pair<bool, std::string>{true, ""})) << "once per creation";
    EXPECT_FALSE(events->IsSubscribed());
    ASSERT_EQ(link->links.size(), 1u);
    EXPECT_EQ(link->links[0].network, ::SocialNetwork::PlayServices);
    EXPECT_EQ(link->links[0].userId, "");
    // A game-services sign-in is marked as not started by the user; the network login further down
    // is marked the other way.
    EXPECT_FALSE(link->links[0].initiatedByUser);
    EXPECT_TRUE(CoreLine("debug|SocialServiceEvents|OnAuthenticate True"));
    EXPECT_TRUE(CoreLine("debug|SocialServiceAuthenticateCommand|Execute IsAuthenticated:True SocialId:"));

    // Elsewhere it is Game Center; a failed sign-in reaches the signal and its command does nothing.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    // Sent on the signal itself, because the events object no longer listens to the service.
    Get<SocialServiceAuthenticateSignal>()->Dispatch(true, "");
    ASSERT_EQ(link->links.size(), 2u);
    EXPECT_EQ(link->links[1].network, ::SocialNetwork::GameCenter);
    games->signedIn = false;
    Get<SocialServiceAuthenticateSignal>()->Dispatch(false, "");
    EXPECT_EQ(link->links.size(), 2u);
}

TEST_F(SocialCommandsTest, EventsMadeWhileSignedInSignalDuringCreationAndTheNullProviderNeverDoes)
{
    // Set before the events object exists: this is what makes its creation signal at once instead
    // of subscribing.
    games->signedIn = true;
    AuthenticateSignals();
    auto events = Get<SocialServiceEvents>();
    EXPECT_THAT(m_authenticated, ElementsAre(std::pair<bool, std::string>{true, ""}));
    EXPECT_FALSE(events->IsSubscribed());

    // The stand-by provider: Init logs, nobody signs in, no signal.
    m_authenticated.clear();
    auto none = std::make_shared<NullSocialProvider>();
    // Built by hand around the stand-by provider, but with the same signal the listener is on, so
    // a stray sign-in would show up in m_authenticated.
    SocialServiceEvents standBy;
    standBy.socialService = none;
    standBy.socialServiceAuthenticateSignal = Get<SocialServiceAuthenticateSignal>();
    standBy.Init();
    none->Init();
    // Gives a delayed sign-in ten frames to appear before the list is checked.
    Step(10);
    EXPECT_TRUE(standBy.IsSubscribed());
    EXPECT_FALSE(none->IsAuthenticated());
    EXPECT_THAT(m_authenticated, IsEmpty());
    EXPECT_TRUE(CoreLine("debug|NullSocialProvider|init called"));
}

TEST_F(SocialCommandsTest, ANetworkLoginClearsTheWaitAndALoggedInAccountGoesToTheLink)
{
    auto social = Get<SocialStateModel>();
    // The failed login goes first: the link's record is not cleared between passes, so the counts
    // run 0, then 1.
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        // Set again on each pass, because the pass before has cleared it.
        social->SetWaitingForSocialLogin(true);
        network->userId = "fb-7";
        network->userToken = "tok";
        network->userName = "Mia";
        network->email = "mia@example.test";
        network->photoUrl = "https://img.test/mia.png";
        // The test never sets the network's own isLoggedIn, and the account fields are the same on
        // both passes, so the dispatched flag alone makes the difference.
        Get<SocialNetworkLoginCompletedSignal>()->Dispatch(loggedIn, "done");
        EXPECT_FALSE(social->WaitingForSocialLogin());
        EXPECT_EQ(link->links.size(), loggedIn ? 1u : 0u);
    }
    const SocialConnectData& data = link->links.at(0);
    EXPECT_EQ(data.network, ::SocialNetwork::Facebook);
    EXPECT_EQ(data.userId, "fb-7");
    EXPECT_EQ(data.userToken, "tok");
    EXPECT_EQ(data.userName, "Mia");
    EXPECT_EQ(data.email, "mia@example.test");
    EXPECT_EQ(data.photoUrl, "https://img.test/mia.png");
    EXPECT_TRUE(data.initiatedByUser);
    EXPECT_TRUE(CoreLine("debug|SocialServices|Execute IsLoggedIn False"));

    // The e-mail arrives by its own signal and goes to the social state model, without another
    // login.
    Get<SocialNetworkUserEmailReadySignal>()->Dispatch("new@example.test");
    EXPECT_EQ(social->GetEmail(), "new@example.test");
}

TEST_F(SocialCommandsTest, FriendsPicturesTheServicesScreensAndTheLevelReached)
{
    m_db->SaveSharedState("relationship_state", "a", R"({"id":"a","image":{"id":"i","value":"https://img.test/a"}})");
    // A relationship without an image, which must be skipped: three rows give two addresses.
    m_db->SaveSharedState("relationship_state", "b", R"({"id":"b"})");
    m_db->SaveSharedState("relationship_state", "c", R"({"id":"c","image":{"id":"i","value":"https://img.test/c"}})");
    Get<RelationshipsUpdateSignal>()->Dispatch();
    EXPECT_THAT(images->urls, ElementsAre("https://img.test/a", "https://img.test/c"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "HandleRelationshipsUpdageCommand.Execute - Updating all images"));

    Get<RequestShowAchievementsSignal>()->Dispatch();
    Get<RequestShowLeaderboardSignal>()->Dispatch();
    EXPECT_THAT(games->calls, ElementsAre("achievements", "leaderboard"));

    // Made without the binder, so the level and the sync service are filled in by hand before
    // Execute.
    ReportMaxProgressCommand report;
    report.levelReached = 12;
    auto progress = std::make_shared<RecordingProgress>();
    report.syncService = progress;
    report.Execute();
    EXPECT_THAT(progress->reported, ElementsAre(12));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log,
                               "ReportMaxProgressCommand.Execute : reporting max progress for new level reached - 12"));
}

TEST_F(SocialCommandsTest, TheTeamScoreGoesOutOnlyWithATeamAndAScore)
{
    // Makes a new command for each run; what changes between runs is the state in the shared
    // models.
    auto run = [&] {
        auto command = m_binder->Create<RefreshTeamStateCommand>();
        command->Execute();
    };
    auto match = Get<MatchStateModel>();
    // A score without a team, so that only the missing team can hold the update back.
    match->SetScore(30);
    run();
    EXPECT_THAT(teams->added, IsEmpty()) << "no team";

    Get<TeamStateModel>()->SetState([] {
        TeamStateData state;
        state.teamInfo->id = "t1";
        return state;
    }());
    // Now the team is there and the score is zero, which tests the other condition alone.
    match->SetScore(0);
    run();
    EXPECT_THAT(teams->added, IsEmpty()) << "no score";

    match->SetScore(30);
    run();
    teams->fail = true;
    run();
    // Two entries for the last two runs: the one that fails has still reached the service.
    EXPECT_THAT(teams->added, ElementsAre(30, 30));
    // 130 is the service's answer, 30 + 100, so the log shows the returned total and not the score
    // sent.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Team state score updated successfully :130"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Team state score update failed"));
}

} // namespace

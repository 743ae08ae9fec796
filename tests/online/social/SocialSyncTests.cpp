// The social link against the loopback game server, with the real model sync connected: links
// that need no request, the user id overrides, the server's answers (keep the player, switch to
// another, store the network id), and the friends' scores at most once per interval.

#include "online/social/SocialSync.h"

#include "engine/core/Application.h"
#include "engine/settings/StoredSettings.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/MirlSettingsData.h"
#include "online/social/SocialBindings.h"
#include "tests/online/social/SocialFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

// Runs account linking and friends' score refreshes with the real model sync in place of the base
// fixture's sync binding. Make registers the connection configuration, creates the link and the
// sync, and turns their signals into short strings in one list, so that order across different
// signals can be compared. ConnectSync then brings the sync to Connected and wipes requests,
// events and log, leaving a test with only what it causes itself. From there a test scripts the
// server's answer, calls the link, steps the engine and compares events, models and requests.
class SocialSyncTest : public Testing::SocialTest {
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        // The build flag is process-wide and decides whether the id overrides apply, so it is
        // saved here and put back in TearDown.
        m_wasDebugBuild = Engine::Application::IsDebugBuild();
        Engine::Application::SetDebugBuild(true);
        MirlSettingsData::Instance().SetSocialScoreRefreshCoolDownEnabled(true);
        m_binder->Unbind<Data::ISyncService>();
        m_binder->Bind<ModelSyncStartSignal>().ToSingleton();
        m_binder->Bind<ModelSyncCompletedSignal>().ToSingleton();
        m_binder->Bind<ConnectionDisconnectedSignal>().ToSingleton();
        // One singleton under both types: the object the tests drive as ModelSyncService is the
        // one others receive as the sync interface.
        m_binder->Bind<Data::ISyncService, ModelSyncService>().To<ModelSyncService>().ToSingleton();
        SocialBindings::BindSocialService(*m_binder, *m_commands);
        SocialBindings::BindSocialLink(*m_binder);
        // The player id the link saves beside the sync values (the database has their rows once it is open).
        Data::SqliteConnection local(LocalPath(), Data::SqliteConnection::Mode::ReadWriteCreate, 0);
        local.ExecuteScript("INSERT OR REPLACE INTO sync_info VALUES ('playerId', '');");
    }
    void TearDown() override
    {
        // The fixture lets go of its own references before the base takes down the server and the
        // database.
        m_sync.reset();
        m_link.reset();
        Engine::Application::SetDebugBuild(m_wasDebugBuild);
        // The settings and the registered configuration are static, so without these two resets a
        // test's cool-down switch or fake ids would carry over into the next one.
        MirlSettingsData::ResetInstance();
        GameApplication::ResetStatics();
        SocialTest::TearDown();
    }
    // The connection document, then the link and the sync made as the context makes them.
    void Make(const std::string& more = {})
    {
        // Registered before the services are created. The extra text is spliced in just ahead of
        // the closing brace, so it must start with its own comma, as in
        // ,"fakeGameCenterId":"gc-fake".
        GameApplication::AddConfiguration("connection", R"({"server":")" + server.Url() +
                                                            R"(","syncType":"Continuous","syncLoopLength":600)" + more +
                                                            "}");
        m_link = Get<SocialSync>();
        m_sync = Get<ModelSyncService>();
        // Listeners are added after the link and the sync exist, so signals sent during their
        // creation are not in the list.
        Get<SocialSyncCompletedSignal>()->AddListener([this] { events.push_back("completed"); });
        Get<SocialSyncStartedSignal>()->AddListener([this] { events.push_back("started"); });
        Get<SocialNetworkServerVerificationCompleteSignal>()->AddListener(
            [this](::SocialNetwork network) { events.push_back("verified " + EnumName(network)); });
        // Adds one entry for each name, so a signal that carries two names counts as two events.
        Get<Data::SyncStatesSignal>()->AddListener([this](const Data::SyncNames& names) {
            for (const std::string& name : names)
                events.push_back("states " + name);
        });
    }
    // Logged in and downloaded: the link may send.
    void ConnectSync()
    {
        m_sync->TryConnectToServer();
        // Gives up after 600 frames. Each paced frame waits for the transfers in flight, so a slow
        // machine does not use up the frames while the server is still answering.
        for (int frame = 0; frame < 600 && m_sync->State() != SyncLoopState::Connected; ++frame)
            StepPaced();
        // If the connection failed, the whole log is reported first, since the state alone would
        // not tell the cause.
        if (m_sync->State() != SyncLoopState::Connected)
            for (const auto& entry : Log().Entries())
                ADD_FAILURE() << entry.message;
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_EQ(m_sync->State(), SyncLoopState::Connected);
        // Drops the login and download traffic, so later request checks see only what the test
        // causes.
        server.ClearRequests();
        events.clear();
        Log().Clear();
    }
    static SocialConnectData Link(::SocialNetwork network, std::string userId, bool byUser = false)
    {
        SocialConnectData data;
        data.network = network;
        data.userId = std::move(userId);
        data.initiatedByUser = byUser;
        return data;
    }
    std::vector<Loopback::RecordedRequest> LinkRequests()
    {
        // Holds copies, filtered by path, so requests made by the sync loop do not disturb the
        // counts.
        std::vector<Loopback::RecordedRequest> out;
        for (auto& request : server.Requests())
            if (request.target.find("/socialstate?") != std::string::npos)
                out.push_back(request);
        return out;
    }
    std::string SocialStatePath()
    {
        // The player id is read at the time of the call, so the path is built after ConnectSync,
        // once the login is done. There is no leading slash here, while recorded request targets
        // have one.
        return "players/" + Engine::StoredSettings::GetString("playerId") + "/socialstate";
    }

    std::shared_ptr<SocialSync> m_link;
    std::shared_ptr<ModelSyncService> m_sync;
    std::vector<std::string> events;

private:
    bool m_wasDebugBuild = false;
};

TEST_F(SocialSyncTest, AnAccountAlreadyLinkedSendsNothingAndAnEmptyIdLinksNothing)
{
    Make();
    Get<SocialStateModel>()->SetFacebookId("fb-1");
    Get<SocialStateModel>()->SetGameCenterId("gc-1");
    ConnectSync();

    m_link->ConnectToNetwork(Link(::SocialNetwork::Facebook, "fb-1", true));
    m_link->ConnectToNetwork(Link(::SocialNetwork::GameCenter, "gc-1", false));
    // The Facebook link, started by the user, is verified and completed; the Game Center one is
    // only completed. No "started" appears, as that goes with an actual request.
    EXPECT_THAT(events, ElementsAre("verified Facebook", "completed", "completed"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "ConnectToNetwork - connected to Facebook"));

    // A game-services sign-in carries no id: nothing is linked, nothing announced.
    events.clear();
    m_link->ConnectToNetwork(Link(::SocialNetwork::PlayServices, ""));
    // Leaves time for a request to go out, so the empty lists below mean something.
    StepPaced(30);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "no user id for PlayServices"));
    EXPECT_TRUE(LinkRequests().empty());
}

TEST_F(SocialSyncTest, AnOverrideReplacesOnlyItsNetworksIdAndOnlyInDevelopmentBuilds)
{
    Make(R"(,"fakeGameCenterId":"gc-fake","fakeSFacebookId":"0")");
    EXPECT_EQ(m_link->Override(::SocialNetwork::GameCenter), "gc-fake");
    // "0" stands for no override: it is the answer both for the Facebook key set to "0" and for
    // Play Services, which has no key at all.
    EXPECT_EQ(m_link->Override(::SocialNetwork::Facebook), "0");
    EXPECT_EQ(m_link->Override(::SocialNetwork::PlayServices), "0");
    ConnectSync();
    const std::string player = Engine::StoredSettings::GetString("playerId");

    struct Case {
        ::SocialNetwork network;
        std::string userId;
        std::string sentId;
        std::string logged;
    };
    // The first row has its id replaced by the fake one. The second keeps its own, and the space
    // in "fb 9" travels as %20.
    const Case cases[] = {
        {::SocialNetwork::GameCenter, "", "gc-fake", " userId= (after config override=gc-fake)"},
        {::SocialNetwork::Facebook, "fb 9", "fb%209", " userId=fb 9 (not overriden by config)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentId);
        server.ClearRequests();
        // The "0" answer changes no player, so the next row starts from the same one.
        server.Script({SocialStatePath(), "200", R"({"playerId":"0"})"});
        m_link->ConnectToNetwork(Link(c.network, c.userId));
        StepUntil([&] { return !LinkRequests().empty(); });
        // Ten more frames let the answer be handled and would expose a second request.
        StepPaced(10);
        ASSERT_EQ(LinkRequests().size(), 1u);
        EXPECT_THAT(LinkRequests()[0].target,
                    ::testing::HasSubstr("type=" + EnumName(c.network) + "&id=" + c.sentId + "&socialToken="));
        EXPECT_TRUE(Log().Contains(Engine::LogType::Log,
                                   "SocialSync.ConnectToNetwork: network=" + EnumName(c.network) + c.logged));
    }
    // Each pass cleared the requests, so what is left here is the last row's. A result of 0 from
    // rfind at position 0 means the target starts with this text.
    EXPECT_EQ(LinkRequests()[0].target.rfind("/players/" + player + "/socialstate?", 0), 0u);
    // First connection: POST with the body "FirstTimeConnect".
    EXPECT_EQ(LinkRequests()[0].method, "POST");
    EXPECT_EQ(LinkRequests()[0].body, "FirstTimeConnect");

    // A shipped build keeps the ids it was given.
    Engine::Application::SetDebugBuild(false);
    // A separate link, initialised after the flag was turned off. The configuration from Make
    // still holds the fake id, which is what the warning reports.
    SocialSync shipped;
    shipped.Init(Server::ConnectionSettings{});
    EXPECT_EQ(shipped.Override(::SocialNetwork::GameCenter), "0");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "fakeGameCenterId is ignored outside development builds"));
}

TEST_F(SocialSyncTest, TheServersAnswerKeepsThePlayerStoresTheNetworkIdOrSwitches)
{
    Make();
    ConnectSync();
    const std::string player = Engine::StoredSettings::GetString("playerId");
    ASSERT_NE(player, "0");

    // "0": nothing changes.
    server.Script({SocialStatePath(), "200", R"({"playerId":"0","socialState":{}})"});
    m_link->ConnectToNetwork(Link(::SocialNetwork::Facebook, "fb-1", true));
    StepUntil([&] { return events.size() >= 2; });
    EXPECT_THAT(events, ElementsAre("started", "completed"));
    EXPECT_EQ(Get<SocialStateModel>()->GetFacebookId(), "");

    // The same player: the network id is stored; a new social state is written and announced.
    events.clear();
    // The player id goes out as a bare number here and as a quoted string in the answers around
    // it; both forms are understood. The state carries the Facebook id "old" on purpose: the check
    // for "fb-1" shows that the id just linked wins over the one in the answer.
    server.Script({SocialStatePath(), "200",
                   R"({"playerId":)" + player + R"(,"socialState":{"playerName":"Mia","facebookId":"old"}})"});
    m_link->ConnectToNetwork(Link(::SocialNetwork::Facebook, "fb-1", true));
    StepUntil([&] { return events.size() >= 3; });
    EXPECT_THAT(events, ElementsAre("started", "states socialState", "completed"));
    EXPECT_EQ(Get<SocialStateModel>()->GetFacebookId(), "fb-1");
    EXPECT_EQ(Get<SocialStateModel>()->GetPlayerName(), "Mia");

    // A failed answer goes to the sync's error handling; neither social signal follows.
    events.clear();
    server.Script({SocialStatePath(), "400", R"({"bad":"request"})"});
    m_link->ConnectToNetwork(Link(::SocialNetwork::GameCenter, "gc-2"));
    // A failed link sends no closing signal, so the wait has to be on the log line.
    StepUntil([&] { return Log().ContainsAny("HandleConnectToNetworkResponse (result=BadRequest)"); });
    StepPaced(10);
    EXPECT_THAT(events, ElementsAre("started"));
    EXPECT_EQ(Get<SocialStateModel>()->GetGameCenterId(), "");
}

TEST_F(SocialSyncTest, AnotherPlayerIdSwitchesTheGameToItAndLogsInAsIt)
{
    server.SetServerTime("2015-01-01T12:00:00Z");
    Make();
    ConnectSync();
    server.Script({SocialStatePath(), "200", R"({"playerId":"77"})"});
    m_link->ConnectToNetwork(Link(::SocialNetwork::Facebook, "fb-1", true));
    // ConnectSync has cleared its own login request, so one found here belongs to the switch.
    StepUntil([&] { return !server.RequestsTo("/players/login").empty(); });
    StepPaced(10);

    EXPECT_THAT(events, ElementsAre("started")) << "no completed signal: the restarted sync follows";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "got new user id from server: 77, switching to it from "));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "SwitchUser - switching to playerId 77"));
    ASSERT_FALSE(server.RequestsTo("/players/login").empty());
    EXPECT_EQ(server.RequestsTo("/players/login").front().target, "/players/login?playerId=77&platform=Android");
    // Both times equal the server clock fixed at the top of the test, so they come from the server
    // and not from the local clock.
    for (const char* key : {"lastStateUpdate", "lastSharedStateUpdate"})
        EXPECT_EQ(m_db->LoadSyncInfo(key), "2015-01-01T12:00:00Z") << key;
}

TEST_F(SocialSyncTest, FriendsScoresAreFetchedAtMostOncePerIntervalWhileHeld)
{
    // Gives level 5 a stored score row; level 6 is left without one, which is the difference the
    // two halves below rely on.
    m_db->SaveSharedState("relationship_score_state", "5", R"({"id":"5","scores":[]})");
    Make();
    ConnectSync();
    auto requestsFor = [&](const std::string& level) {
        return server
            .RequestsTo("/players/" + Engine::StoredSettings::GetString("playerId") + "/realtionshipsScore/" + level)
            .size();
    };
    // Thirty paced frames let the answer arrive and its time be stored before the next call
    // decides whether to skip.
    auto refresh = [&](const std::string& level) {
        m_link->RefreshRelationsScores(level);
        StepPaced(30);
    };

    // Level 5 has scores: the second refresh within the hour is skipped.
    refresh("5");
    refresh("5");
    EXPECT_EQ(requestsFor("5"), 1u);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "SocialSync.RefreshRelationsScores - Skipping scores refresh..."));
    // The time of the last answer is kept per level, under "rslt_" and the level id.
    EXPECT_NE(Engine::StoredSettings::GetString("rslt_5"), "");

    // Level 6 has none held: each refresh asks.
    refresh("6");
    refresh("6");
    EXPECT_EQ(requestsFor("6"), 2u);

    // With the cool-down switched off every refresh asks.
    MirlSettingsData::Instance().SetSocialScoreRefreshCoolDownEnabled(false);
    refresh("5");
    // One request from the first refresh and one from this: the interval has not passed, but it is
    // no longer consulted.
    EXPECT_EQ(requestsFor("5"), 2u);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "SocialSync.RefreshRelationsScores - Cooldown is disabled"));

    // A level id that is no number is reported and still asked for.
    refresh("abc");
    EXPECT_EQ(requestsFor("abc"), 1u);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "non-numeric level config id. levelConfigId=abc"));
    // The level is remembered exactly as given, even when it is not a number.
    EXPECT_EQ(m_link->ScoreRequestLevel(), "abc");

    // Relationships are rebuilt on request; the answer is not read.
    m_link->RefreshRelationships();
    StepPaced(30);
    auto rebuilt =
        server.RequestsTo("/players/" + Engine::StoredSettings::GetString("playerId") + "/refreshRelationships");
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0].method, "POST");
}

TEST_F(SocialSyncTest, AScoreAnswerIsStoredRowByRowAndAnnounced)
{
    Make();
    std::vector<std::set<std::string>> updates;
    std::vector<Data::SyncNames> tables;
    Get<RelationshipsScoresUpdateSignal>()->AddListener(
        [&](const std::set<std::string>& ids) { updates.push_back(ids); });
    Get<Data::SyncSharedStateSignal>()->AddListener([&](const Data::SyncNames& names) { tables.push_back(names); });

    // Calls the handler directly, so no connection is needed. One id is text and the other a
    // number; both are announced as text, "f1" and "2".
    m_link->HandleGetRelationshipsScoresResponse(Server::RequestResult::Ok,
                                                 R"([{"id":"f1","scores":[]},{"id":2,"scores":[]}])", "5");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], (std::set<std::string>{"f1", "2"}));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_THAT(tables[0], ElementsAre("relationship_score_state"));
    // A row reads as id, bar, stored document. The key is the text 2 while the document keeps its
    // numeric id. Other rows may be present, hence the superset match.
    EXPECT_THAT(SharedRows("relationship_score_state"),
                ::testing::IsSupersetOf({"f1|{\"id\":\"f1\",\"scores\":[]}", "2|{\"id\":2,\"scores\":[]}"}));

    // Not an array, an empty one and a failed request change nothing but the answer time.
    for (auto [result, body] : {std::pair{Server::RequestResult::Ok, std::string(R"({"id":"f1"})")},
                                std::pair{Server::RequestResult::Ok, std::string("[]")},
                                std::pair{Server::RequestResult::NotFound, std::string("[{\"id\":\"x\"}]")}}) {
        // A known value set beforehand, so that a new answer time shows for each of the three
        // bodies, the failed request included.
        Engine::StoredSettings::SetString("rslt_9", "0");
        m_link->HandleGetRelationshipsScoresResponse(result, body, "9");
        EXPECT_NE(Engine::StoredSettings::GetString("rslt_9"), "0") << body;
    }
    // Still the single update from the first answer: none of the three bodies was announced.
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "relationships scores response bad format A"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "error getting relationships scores"));
}

} // namespace

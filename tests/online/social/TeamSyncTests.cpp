// Teams against the loopback game server: the request forms, the retries, the answers read into
// the team records and the player's team state, the failures and the daily reset countdown.

#include "online/social/TeamSync.h"

#include "framework/scenes/DebugPanel.h"
#include "online/social/SocialBindings.h"

#include "framework/core/QvPlayerPrefs.h"
#include "tests/online/social/SocialFixture.h"
#include "tests/support/RequestOutcome.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Server::RequestResult;

namespace {

using Outcome = Testing::RequestOutcome;

// Puts the team bindings on top of the social fixture and supplies two ways in. Service() gives
// the whole team service with its handlers connected, for tests that follow promises. Send()
// drives a single handler and returns what its callback was given, for tests about the requests
// themselves.
class TeamSyncTest : public Testing::SocialTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the bindings below go into the binder that
        // belongs to the base fixture.
        SocialTest::SetUp();
        m_binder->Bind<Server::ConnectionHandler>();
        SocialBindings::BindTeams(*m_binder);
        // UpdateTeamScore stores the new total under this key. Without the deletion, the 12 stored
        // by the joining test would still be there for whichever test runs next.
        QvPlayerPrefs::DeleteKey(TeamSyncService::TeamScoreKey);
        // Cleared last, so that log checks see what the test causes and not what the set-up wrote.
        Log().Clear();
    }
    // Connects the handlers the service sends through, its own three and the regional service's
    // one, which the country look-up needs. The service is bound as a shared instance, so a test
    // may call this just for the connecting and then reach the same service through another type.
    std::shared_ptr<TeamSyncService> Service()
    {
        auto service = Get<TeamSyncService>();
        // The list holds the addresses of the handler pointers, hence the double dereference: once
        // to the shared pointer and once more to the handler.
        for (auto* handler : {&service->connectionHandler, &service->notificationConnectionHandler,
                              &service->topTeamsConnectionHandler})
            Connect(**handler);
        Connect(*service->regionalService->connectionHandler);
        return service;
    }
    // Starts one request and steps the engine until the callback has run, then returns the
    // outcome. It blocks for one request at a time, so tests with overlapping requests start their
    // routines themselves.
    std::shared_ptr<Outcome> Send(TeamSyncConnectionHandler& handler, TeamRequestType type, int score = 0,
                                  TeamData team = {}, std::string name = {}, bool flag = false)
    {
        // Shared with the callback, which fills it in on a later frame, after the call that
        // started the request has returned.
        auto outcome = std::make_shared<Outcome>();
        Runtime().Routines().Start(
            handler.SendRequest(type, Testing::RecordInto(outcome), score, std::move(team), std::move(name), flag));
        // The 60 further frames after the first callback give a mistaken second one time to
        // arrive, which is what makes a check for exactly one call meaningful.
        Testing::StepUntil([this] { Step(); }, [&] { return outcome->calls > 0; }, 60);
        return outcome;
    }
    // Puts the player in a team by writing the state model directly. No join request is sent, so
    // the server's request list stays untouched.
    void JoinTeamRow(const std::string& id, const std::string& country = {})
    {
        Get<TeamStateModel>()->SetState([&] {
            TeamStateData state;
            state.teamInfo->id = id;
            state.teamInfo->countryId = country;
            return state;
        }());
    }
    // Builds the team argument of a request. The id goes on the record itself and the country on
    // its nested info, the two places from which the address builder reads them.
    static TeamData Team(std::string id, std::string country = {})
    {
        TeamData team;
        team.id = std::move(id);
        team.teamInfo->countryId = std::move(country);
        return team;
    }
};

// A plain TEST without the fixture, since the records need neither engine nor server.
TEST(TeamRecords, TheTeamRecordsWriteTheirJsonAndCompareRanks)
{
    TeamInfo info("t1", "Red", 3, "FR");
    // Leaving out the picture list gives an empty list, and the JSON then shows an empty array
    // instead of dropping the field.
    EXPECT_TRUE(info.assets.empty());
    EXPECT_EQ(info.ToString(), R"({"id":"t1","name":"Red","fansCount":3,"countryId":"FR","assets":[]})");
    const std::vector<AssetData> pictures{AssetData("p", AssetType::ServerImage, "teams/red.png")};
    EXPECT_EQ(TeamInfo("t1", "Red", 3, "FR", &pictures).assets.size(), 1u);

    struct Case {
        RankChange change;
        bool player, team;
    };
    // The arguments run player rank, previous player rank, team rank, previous team rank. In the
    // first row the player went from 2 to 1 while the team stayed at 3, so the player flag alone
    // is set; the second row is the reverse. A default record reports no change.
    const Case cases[] = {
        {RankChange(1, 2, 3, 3), true, false}, {RankChange(4, 4, 1, 2), false, true}, {{}, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.change.IsPlayerRankChanged(), c.player) << c.change.ToString();
        EXPECT_EQ(c.change.IsTeamRankChanged(), c.team) << c.change.ToString();
    }
    // The JSON names the team ranks first although the constructor takes the player's first. Four
    // different numbers make a swapped pair show up.
    EXPECT_EQ(RankChange(1, 2, 3, 4).ToString(),
              R"({"teamRank":3,"previousTeamRank":4,"playerRank":1,"previousPlayerRank":2})");
}

TEST_F(TeamSyncTest, EachRequestGoesOutInItsForm)
{
    auto social = Get<SocialStateModel>();
    social->SetPlayerName("Mia Z");
    social->SetProfileImage(AssetData("me", AssetType::Image, "https://img.test/a b.png"));
    // UpdateScore takes its team from the player's state and not from the request's team argument.
    // The slash in this id shows that it is escaped as part of a path segment, giving own%2F1.
    JoinTeamRow("own/1");
    auto handler = Get<TeamSyncConnectionHandler>();
    Connect(*handler);
    TeamData named = Team("t 1", "FR");
    named.teamInfo->name = "Équipe";
    // The expected body comes from the same serialiser the records use, so this test fixes which
    // record is sent, and not the layout of its JSON.
    const std::string namedBody = Platform::Json::ToJson(named);

    // The first five fields are what goes into Send(); the last four are what the server and the
    // log must then show.
    struct Case {
        TeamRequestType type;
        int score;
        TeamData team;
        std::string name;
        bool flag;
        std::string method;
        std::string target;
        std::string body;
        std::string logName;
    };
    // Form-style escapes arrive as sent: a "+" stands for a space.
    const std::string player = "playerName=Mia+Z&playerImage=https%3A%2F%2Fimg.test%2Fa+b.png";
    // A space is written differently by position: the id "t 1" becomes t%201 in the path, while
    // "Red Fox" becomes Red+Fox in the query. Flags are spelled False and True with a capital. A
    // POST without content of its own carries a single space, and GetTop keeps an empty country
    // parameter when the team has none.
    const Case cases[] = {
        {TeamRequestType::AddTeam, 0, named, "", false, "POST", "/teams?" + player, namedBody, "AddTeamRequest"},
        {TeamRequestType::JoinTeam, 0, Team("t 1"), "", false, "POST", "/teams/t%201/players?" + player, " ",
         "JoinTeamRequest"},
        {TeamRequestType::GetTeamsByName,
         0,
         {},
         "Red Fox",
         false,
         "GET",
         "/teams?query=Red+Fox",
         "",
         "GetTeamsByNameRequest"},
        {TeamRequestType::GetTeamLeaderboard,
         0,
         {},
         "",
         false,
         "GET",
         "/teams/leaderboard?rankChange=False",
         "",
         "GetTopTeamsRequest"},
        {TeamRequestType::GetTeamLeaderboard,
         0,
         {},
         "",
         true,
         "GET",
         "/teams/leaderboard?rankChange=True",
         "",
         "GetTopTeamsRequest"},
        {TeamRequestType::GetPlayersLeaderboard, 0, Team("t1"), "", false, "GET", "/teams/t1/leaderboard", "",
         "GetTopPlayersRequest"},
        {TeamRequestType::GetTop, 0, Team("t1"), "", false, "GET", "/teams/t1/top?country=", "", "GetTopRequest"},
        {TeamRequestType::GetTop, 0, Team("t1", "C&A"), "", false, "GET", "/teams/t1/top?country=C%26A", "",
         "GetTopRequest"},
        {TeamRequestType::GetTeam, 0, Team("t1"), "", false, "GET", "/teams/t1", "", "GetTeamRequest"},
        {TeamRequestType::UpdateScore,
         25,
         {},
         "",
         false,
         "POST",
         "/teams/own%2F1/score?score=25",
         " ",
         "UpdateScoreRequest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The request list and the log are emptied per row, so the count of one and the log line
        // below belong to this row.
        server.ClearRequests();
        Log().Clear();
        auto outcome = Send(*handler, c.type, c.score, c.team, c.name, c.flag);
        EXPECT_EQ(outcome->calls, 1);
        auto sent = server.Requests();
        // Fatal, because the lines below index the first request. A count above one would mean
        // that an answered request was repeated.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, c.method);
        EXPECT_EQ(sent[0].target, c.target);
        EXPECT_EQ(sent[0].body, c.body);
        // A GET may leave the length header out or send 0, and both pass here. For a POST with the
        // one-space body the header has to read 1.
        EXPECT_EQ(sent[0].Header("Content-Length").value_or("0"), std::to_string(c.body.size()));
        EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
        const std::string logged = "SERVER REQUEST: " + c.logName + (c.method == "POST" ? " (POST)" : " (GET)");
        EXPECT_TRUE(Log().Contains(Engine::LogType::Log, logged));
        // POST bodies are logged empty; the player's name stays out of the log.
        EXPECT_FALSE(Log().ContainsAny("quipe"));
        EXPECT_FALSE(Log().ContainsAny("Mia"));
    }
    // The description travels as UTF-8, counted in bytes.
    EXPECT_NE(namedBody.find("Équipe"), std::string::npos);
}

// A client error is final after one attempt, while a server error or an unreachable server uses up
// three. Either way the callback runs once, with the last result and text.
TEST_F(TeamSyncTest, OnlyUnreachableAndServerErrorsAreRetriedThreeTimes)
{
    struct Case {
        std::string status;
        size_t attempts;
        RequestResult result;
    };
    const Case cases[] = {
        {"404", 1, RequestResult::NotFound},
        {"400", 1, RequestResult::BadRequest},
        {"500", 3, RequestResult::InternalServerError},
    };
    auto handler = Get<TeamSyncConnectionHandler>();
    Connect(*handler);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server.ClearRequests();
        Log().Clear();
        // One scripted answer is used per attempt, so the 500 row needs three of them. With fewer,
        // a later attempt would get the server's normal answer and the request would not end in
        // failure.
        for (size_t i = 0; i < c.attempts; ++i)
            server.Script({"teams/t9", c.status, R"({"why":")" + c.status + "\"}"});
        auto outcome = Send(*handler, TeamRequestType::GetTeam, 0, Team("t9"));
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(outcome->result, c.result);
        EXPECT_EQ(outcome->text, R"({"why":")" + c.status + "\"}");
        EXPECT_EQ(server.RequestsTo("/teams/t9").size(), c.attempts);
        // Compares two booleans, so it checks both ways: the give-up line must appear for 500 and
        // must be absent for 404 and 400.
        EXPECT_EQ(Log().Contains(Engine::LogType::Log, "Failed to perform request 3 times. Canceling request."),
                  c.attempts == 3);
    }

    // Nothing listening: three attempts, the last result reaches the callback.
    handler->Init(m_db, nullptr, [&] {
        // The same handler is initialised again with just the server address changed, which points
        // the next request at a port where nobody answers.
        Server::ConnectionSettings settings;
        settings.server = DeadUrl();
        return settings;
    }());
    Log().Clear();
    auto down = Send(*handler, TeamRequestType::GetTeam, 0, Team("t9"));
    EXPECT_EQ(down->calls, 1);
    EXPECT_EQ(down->result, RequestResult::CantReachServer);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Failed to perform request 3 times. Canceling request."));
}

// Both routines start before the engine takes a step, so the second request is made while the
// first still occupies the handler.
TEST_F(TeamSyncTest, RequestsStartedTogetherOnOneHandlerEachGetTheirOwnAnswer)
{
    server.SetTeam(R"({"id":"a","teamInfo":{"id":"a","name":"Alpha"}})");
    server.SetTeam(R"({"id":"b","teamInfo":{"id":"b","name":"Beta"}})");
    auto handler = Get<TeamSyncConnectionHandler>();
    Connect(*handler);
    // The callbacks hold a reference to this list, so the test has to wait for both before it
    // leaves the scope.
    std::vector<std::string> answers;
    for (const char* id : {"a", "b"})
        Runtime().Routines().Start(handler->SendRequest(
            TeamRequestType::GetTeam,
            [&answers](RequestResult, std::string text) { answers.push_back(std::move(text)); }, 0, Team(id)));
    StepUntil([&] { return answers.size() == 2; });
    ASSERT_EQ(answers.size(), 2u);
    // The answers arrive in the order of the starts, a before b, because the handler works through
    // its requests one after the other.
    EXPECT_NE(answers[0].find("Alpha"), std::string::npos) << answers[0];
    EXPECT_NE(answers[1].find("Beta"), std::string::npos) << answers[1];
}

// Handlers are created per injection while the models inside them are shared. A handler therefore
// has its own request queue but sees the same player and team state as the rest.
TEST_F(TeamSyncTest, EachInjectionGetsItsOwnHandlerAndTheServiceThreeOfThem)
{
    auto first = Get<TeamSyncConnectionHandler>();
    auto second = Get<TeamSyncConnectionHandler>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->teamStateModel, Get<TeamStateModel>());
    EXPECT_EQ(first->socialStateModel, Get<SocialStateModel>());
    EXPECT_EQ(first->gameDB, m_db);
    EXPECT_EQ(first->RequestHeaders().size(), 4u) << "initialised after injection";

    auto service = Get<TeamSyncService>();
    // The class and its interface resolve to one object, so state changed through one is seen
    // through the other.
    EXPECT_EQ(service, Get<ITeamSyncService>());
    // A handler sends its next request after the previous one has called back. Three separate
    // handlers keep the service's kinds of request from waiting on each other.
    EXPECT_NE(service->connectionHandler, service->notificationConnectionHandler);
    EXPECT_NE(service->connectionHandler, service->topTeamsConnectionHandler);
    EXPECT_NE(service->notificationConnectionHandler, service->topTeamsConnectionHandler);
    // With no reset time configured in this test, the service answers midnight.
    EXPECT_EQ(service->ResetTime(), "00:00:00");
}

TEST_F(TeamSyncTest, WithoutATeamScoreAndTopIdsRejectAtOnceAndSendNothing)
{
    auto service = Service();
    auto score = service->UpdateTeamScore(10);
    auto top = service->RefreshTopIds();
    // The errors are read before a single step, so both promises must already be rejected when
    // they are returned. The "(pending)" text stands in for a missing error and turns a null
    // pointer into a readable mismatch. Both calls share one message, though RefreshTopIds updates
    // no score.
    for (const std::string& message : {score.Error() ? score.Error()->Message() : std::string("(pending)"),
                                       top.Error() ? top.Error()->Message() : std::string("(pending)")})
        EXPECT_EQ(message, "Error : Attempted to update team score before a team was joined");
    // Gives a request that was started by mistake enough frames to reach the server before the
    // list is checked.
    Step(60);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TeamSyncTest, JoiningReplacesTheTeamStateAndAnEmptyIdJoinsTeamZero)
{
    server.SetTeam(R"({"id":"t1","teamInfo":{"id":"t1","name":"Red","countryId":"FR","assets":[]},"score":5})");
    auto service = Service();
    int updates = 0;
    Get<TeamStateUpdatedSignal>()->AddListener([&] { ++updates; });

    // An empty id is sent as 0. The server holds no such team, so the join is rejected, no update
    // is signalled and the player stays without a team.
    auto missing = service->JoinTeam("");
    StepUntilSettled(missing);
    ASSERT_EQ(server.Requests().size(), 1u);
    // Just the start is compared, because the rest of the address holds the player's name and
    // picture.
    EXPECT_THAT(server.Requests()[0].target, ::testing::StartsWith("/teams/0/players?"));
    ASSERT_TRUE(missing.IsRejected());
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(Get<TeamStateModel>()->PlayerHasATeam());

    auto joined = service->JoinTeam("t1");
    StepUntilSettled(joined);
    ASSERT_TRUE(joined.IsResolved());
    EXPECT_EQ(joined.Value()->teamInfo->name, "Red");
    // Still one in total: the rejected join added nothing and the successful one signalled once.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Get<TeamStateModel>()->GetTeamId(), "t1");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "HandleJoinTeamResponse (result=Ok)\nresponse="));

    // Now the score goes to the team, is stored and announced.
    std::vector<int> announced;
    Get<TeamScoreUpdatedSignal>()->AddListener([&](int s) { announced.push_back(s); });
    // The server adds the points to the team's score, 5 + 7 = 12. The promise, the signal and the
    // stored value all hold that new total, not the 7 that was sent.
    auto score = service->UpdateTeamScore(7);
    StepUntilSettled(score);
    ASSERT_TRUE(score.IsResolved());
    EXPECT_EQ(*score.Value(), 12);
    EXPECT_EQ(announced, std::vector<int>{12});
    EXPECT_EQ(QvPlayerPrefs::GetValue(TeamSyncService::TeamScoreKey, 0), 12);
    EXPECT_EQ(server.RequestsTo("/teams/t1/score").size(), 1u);

    // The top ids use the team's own country.
    auto top = service->RefreshTopIds();
    StepUntilSettled(top);
    ASSERT_TRUE(top.IsResolved());
    EXPECT_EQ(top.Value()->topTeams, std::vector<std::string>{"t1"});
    ASSERT_EQ(server.RequestsTo("/teams/t1/top").size(), 1u);
    // FR was never passed to RefreshTopIds. It comes from the team info that the join answer put
    // into the state.
    EXPECT_EQ(server.RequestsTo("/teams/t1/top")[0].target, "/teams/t1/top?country=FR");
}

TEST_F(TeamSyncTest, TeamDataAnnouncesItsScoreAndAFailureAnswersTheLastScore)
{
    server.SetTeam(R"({"id":"t1","teamInfo":{"id":"t1","name":"Red"},"score":40})");
    auto service = Service();
    std::vector<int> announced;
    Get<TeamScoreUpdatedSignal>()->AddListener([&](int s) { announced.push_back(s); });

    // Reading a team's data announces its score even though the player has not joined that team.
    auto data = service->GetTeamData("t1");
    StepUntilSettled(data);
    ASSERT_TRUE(data.IsResolved());
    EXPECT_EQ(data.Value()->score, 40);
    EXPECT_EQ(announced, std::vector<int>{40});

    auto gone = service->GetTeamData("nope");
    StepUntilSettled(gone);
    ASSERT_TRUE(gone.IsRejected());
    // The error carries the last known score as text, here the 40 from the successful call, and
    // not the server's answer. Callers can parse it as a fallback.
    EXPECT_EQ(gone.Error()->Message(), "40");
    // The failed call must not announce the old score a second time.
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(TeamSyncTest, TopTeamsNeedTheCountryAndAnUnreadableAnswerRejects)
{
    server.SetTeam(R"({"id":"a","teamInfo":{"id":"a","name":"Alpha"},"score":1})");
    server.SetTeam(R"({"id":"b","teamInfo":{"id":"b","name":"Beta"},"score":9})");
    auto service = Service();

    // The country cannot be had: rejected with its error, no leaderboard request.
    server.Script({"country", "404", R"({"no":"country"})"});
    // The country is fetched before the leaderboard. When that fails, the promise is rejected with
    // the country answer's text and the second request is not made.
    auto noCountry = service->GetTopTeams(false);
    StepUntilSettled(noCountry);
    ASSERT_TRUE(noCountry.IsRejected());
    EXPECT_EQ(noCountry.Error()->Message(), R"({"no":"country"})");
    EXPECT_TRUE(server.RequestsTo("/teams/leaderboard").empty());

    // The scripted failure was used up by the first call, so this one gets the server's normal
    // country. An earlier failure does not block a later try.
    auto top = service->GetTopTeams(true);
    StepUntilSettled(top);
    ASSERT_TRUE(top.IsResolved());
    ASSERT_EQ(top.Value()->size(), 2u);
    // Beta comes first with 9 points against 1, although Alpha was added to the server first.
    EXPECT_EQ((*top.Value())[0].id, "b");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "CountryCode :US"));
    EXPECT_EQ(server.RequestsTo("/teams/leaderboard").back().target, "/teams/leaderboard?rankChange=True");

    auto found = service->GetTeamsByName("Al");
    StepUntilSettled(found);
    ASSERT_TRUE(found.IsResolved());
    ASSERT_EQ(found.Value()->size(), 1u);
    EXPECT_EQ(found.Value()->front().teamInfo->name, "Alpha");

    // An Ok answer that is not the expected JSON rejects with the response text.
    server.Script({"teams", "200", R"({"not":"a list"})"});
    auto broken = service->GetTeamsByName("Al");
    StepUntilSettled(broken);
    ASSERT_TRUE(broken.IsRejected());
    EXPECT_EQ(broken.Error()->Message(), R"({"not":"a list"})");

    // Nothing settles the rank check.
    EXPECT_TRUE(service->CheckRankChanges().IsPending());
}

// Checks the time left until the next daily reset, with the clock set by hand for each row.
TEST_F(TeamSyncTest, TheResetCountdownRunsOnTheServerClockInUtc)
{
    struct Case {
        std::string resetTime;
        DateTime now;
        TimeSpan left;
    };
    const int64_t hour = TimeSpan::TicksPerHour;
    // At the exact reset time the rest is zero and not a full day. Unreadable times count as
    // midnight: 25:00:00 seen at 22:30 leaves an hour and a half, not two and a half. Once today's
    // time has passed, tomorrow's is used, so 06:30 seen at 07:00 leaves 23 and a half hours.
    const Case cases[] = {
        {"00:00:00", DateTime(2024, 3, 10, 23, 0, 0), TimeSpan(hour)},
        {"00:00:00", DateTime(2024, 3, 10, 0, 0, 0), TimeSpan()},
        {"not a time", DateTime(2024, 3, 10, 23, 0, 0), TimeSpan(hour)},
        {"25:00:00", DateTime(2024, 3, 10, 22, 30, 0), TimeSpan(hour + hour / 2)},
        {"06:30:00", DateTime(2024, 3, 10, 6, 0, 0), TimeSpan(hour / 2)},
        {"06:30:00", DateTime(2024, 3, 10, 7, 0, 0), TimeSpan(23 * hour + hour / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetTime + " at " + c.now.ToString());
        Config("general_parameter_config", "TeamsResetTime",
               R"({"id":"TeamsResetTime","type":"string","value":")" + c.resetTime + "\"}");
        // Built by hand for each row instead of taken from the binder, whose shared service would
        // not start afresh with the new configuration. The dependencies must be in place before
        // PostConstruct, which picks up the reset time.
        TeamSyncService service;
        service.generalParameterConfigModel = std::make_shared<GeneralParameterConfigModel>();
        m_binder->InjectInto(*service.generalParameterConfigModel);
        service.serverTime = Get<ServerTime>();
        service.PostConstruct();
        // The configured text is kept as it is, even when it is no time at all. The fallback to
        // midnight belongs to the countdown.
        ASSERT_EQ(service.ResetTime(), c.resetTime);
        SetNow(c.now);
        EXPECT_EQ(service.TimeUntilNextTeamScoreReset(), c.left);
    }
}

TEST_F(TeamSyncTest, TheTeamTestSuiteGetsTheAnswersAsText)
{
    server.SetTeam(R"({"id":"t1","teamInfo":{"id":"t1","name":"Red"},"score":3})");
    // Called for its effect alone: the test suite object sends through the shared service, whose
    // handlers have to be connected first.
    Service();
    auto suite = Get<IDebugTeamServices>();
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite, Get<IDebugTeamServices>());

    auto country = suite->GetCountryName();
    auto found = suite->GetTeamsByName("R");
    StepUntilSettled(country);
    StepUntilSettled(found);
    ASSERT_TRUE(country.IsResolved());
    // The country arrives as a name and not as its code, cut after twelve characters with a marker
    // added.
    EXPECT_EQ(*country.Value(), "United State... TRUNCATED");
    ASSERT_TRUE(found.IsResolved());
    ASSERT_EQ(found.Value()->size(), 1u);
    EXPECT_NE(found.Value()->front().find("\"name\":\"Red\""), std::string::npos) << found.Value()->front();

    auto joined = suite->JoinTeam("t1");
    StepUntilSettled(joined);
    ASSERT_TRUE(joined.IsResolved());
    // The join answer is shown as the log text of the player's team state, so the state must
    // already be updated when the promise resolves.
    EXPECT_EQ(*joined.Value(), Get<TeamStateModel>()->GetState().ToLogString());

    auto missing = suite->GetTeamData("none");
    StepUntilSettled(missing);
    ASSERT_TRUE(missing.IsRejected());
}

} // namespace

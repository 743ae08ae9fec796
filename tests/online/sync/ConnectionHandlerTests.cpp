// The connection handler against the loopback game server, on a stepped engine: the request
// forms, the retries, queued requests on one handler, the log and the analytics reports.

#include "online/sync/ConnectionHandler.h"
#include "online/sync/NetworkCheck.h"

#include "app/tools/LoopbackGameServer.h"
#include "engine/settings/StoredSettings.h"
#include "tests/online/sync/RawHttpCapture.h"
#include "tests/online/sync/SyncInfoDB.h"
#include "tests/support/DeadServerUrl.h"
#include "tests/support/EngineRoutines.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RequestOutcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

using Vostrel::Server::ConnectionHandler;
using Vostrel::Server::ConnectionSettings;
using Vostrel::Server::RequestResult;
using Vostrel::Server::RequestType;

using Testing::RecordInto;
using Outcome = Testing::RequestOutcome;

// Runs a real handler against a local HTTP server while the test steps the engine by hand. Send()
// just starts a request; the test then decides how to wait, which lets several requests overlap.
class ConnectionHandlerTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Fatal, so a test body does not run without a server. The addresses below are also valid
        // only once the server has started.
        ASSERT_TRUE(server.Start());
        // The check address is shared by the whole process, so the old one is kept for TearDown.
        // Pointing it at the local server keeps the online check off the network and lets tests
        // count its pings.
        previousCheckUrl = Vostrel::Server::NetworkCheck::NetworkCheckUrl();
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        handler.Init(db, nullptr, Settings(server.Url()));
    }
    void TearDown() override
    {
        // Put back before the server stops, so that the shared check address does not outlive the
        // server it points to.
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(previousCheckUrl);
        server.Stop();
        EngineTest::TearDown();
    }
    static ConnectionSettings Settings(std::string url)
    {
        ConnectionSettings settings;
        settings.server = std::move(url);
        return settings;
    }
    // Starts the request on the engine's runner; the outcome fills in when it calls back.
    std::shared_ptr<Outcome> Send(RequestType type, std::string data = {},
                                  Vostrel::Server::SocialConnectData social = {}, std::string table = {})
    {
        // Held by both the test and the callback, so the test can look at it while the request is
        // still running.
        auto outcome = std::make_shared<Outcome>();
        Runtime().Routines().Start(
            handler.SendRequest(type, RecordInto(outcome), std::move(data), std::move(social), std::move(table)));
        return outcome;
    }
    void StepUntil(const std::function<bool()>& done)
    {
        Testing::StepUntil([this] { Step(); }, done);
    }
    // Waits for the first callback and then lets the extra frames pass. Tests that compare the
    // call count with 1 should wait through this and not through StepUntil, which stops as soon as
    // its condition holds.
    void StepUntilCalled(const std::shared_ptr<Outcome>& outcome)
    {
        // A second callback would come within the settling frames.
        Testing::StepUntil([this] { Step(); }, [&] { return outcome->calls > 0; }, 60);
    }
    // A port with nothing listening on it.
    static std::string DeadUrl() { return Testing::DeadServerUrl(); }

    Loopback::LoopbackGameServer server;
    // Shared with the handler, which reads it when it builds a request. A test can therefore
    // change the token or the sync times after Init and see them in the next request.
    std::shared_ptr<Testing::SyncInfoDB> db = std::make_shared<Testing::SyncInfoDB>();
    ConnectionHandler handler;
    std::string previousCheckUrl;
};

TEST_F(ConnectionHandlerTest, LoginGoesOutInItsExactForm)
{
    auto outcome = Send(RequestType::Login);
    StepUntilCalled(outcome);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->result, RequestResult::Ok);
    EXPECT_NE(outcome->text.find("\"token\""), std::string::npos);

    auto logins = server.RequestsTo("/players/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins.front().method, "POST");
    // With no player id stored, the login goes out with id 0.
    EXPECT_EQ(logins.front().target, "/players/login?playerId=0&platform=Android");
    // The body is a single space and not empty, which is why the raw check below expects a length
    // of 1.
    EXPECT_EQ(logins.front().body, " ");

    // The header lines as they go out, the empty token included, each exactly once.
    Testing::RawHttpCapture capture;
    // A second handler on the same database, aimed at a socket that records the header lines as
    // they arrive. The normal server cannot show the token line, because its HTTP layer hides
    // headers without a value.
    ConnectionHandler raw;
    raw.Init(db, nullptr, Settings(capture.Url()));
    auto captured = std::make_shared<Outcome>();
    Runtime().Routines().Start(raw.SendRequest(RequestType::Login, RecordInto(captured)));
    StepUntilCalled(captured);
    ASSERT_TRUE(capture.Done());
    const std::vector<std::pair<std::string, std::string>> expected = {{"token", ""},
                                                                       {"clientVersion", "1.0"},
                                                                       {"clientConfigVersion", "1.0"},
                                                                       {"Content-Length", "1"},
                                                                       {"Content-Type", "application/json"}};
    const auto sent = capture.Headers();
    for (const auto& header : expected) {
        // Counting by name catches a header that is sent twice with different values; the search
        // after it then checks the value of the one that is left.
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [&](const auto& h) { return h.first == header.first; }), 1)
            << header.first;
        EXPECT_NE(std::find(sent.begin(), sent.end(), header), sent.end()) << header.first;
    }
    // Login logs no body, so it reads as a GET in the log.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "SERVER REQUEST: LoginRequest (GET) info: \nUrl=" + server.Url() +
                                                         "players/login?playerId=0&platform=Android"));
}

// Each way a server can fail a request ends in one callback and one warning line, which the
// game prints without --verbose; a redirect elsewhere takes neither the token nor the save along.
TEST_F(ConnectionHandlerTest, EachServerFailureIsToldInOneWarningAndNothingLeaksElsewhere)
{
    Testing::LoopbackServer elsewhere;
    // Atomic because the HTTP server calls its handlers on its own threads while the test reads
    // the count on this one.
    std::atomic<int> reachedElsewhere{0};
    elsewhere.Server().Post(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++reachedElsewhere;
        res.set_content("{}", "application/json");
    });
    // Status 307 tells a client to repeat the same method and body at the new address. A handler
    // that followed it would hand over the whole save, and the counter above would show it.
    Testing::LoopbackServer redirecting;
    redirecting.Server().Post(
        ".*", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(elsewhere.Url("/grab"), 307); });
    redirecting.Server().Get(
        ".*", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    db->syncInfo["token"] = "secret-token";

    // The address is a function so that its side effects wait for the row's turn. The 500 row
    // scripts its answers there, and doing so earlier would let them reach another row's requests.
    struct Case {
        const char* name;
        std::function<std::string()> url;
        RequestResult result;
    };
    const Case cases[] = {
        {"500",
         [&] {
             // Three failures for three attempts. With one fewer, the last attempt would succeed
             // and there would be no warning to check.
             for (int i = 0; i < 3; ++i)
                 server.Script({"players/", "500", "{}"});
             return server.Url();
         },
         RequestResult::InternalServerError},
        {"closed port", [&] { return DeadUrl(); }, RequestResult::CantReachServer},
        {"unknown host", [] { return std::string("https://game.invalid/"); }, RequestResult::CantReachServer},
        {"redirect elsewhere", [&] { return redirecting.Url("/"); }, RequestResult::CantReachServer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        handler.Init(db, nullptr, Settings(c.url()));
        auto outcome = Send(RequestType::SyncData, R"({"playerData":{"the":"save"}})");
        // Includes the pauses between attempts, so the warning count below covers the whole
        // request and not just its first try.
        StepUntilCalled(outcome);
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(outcome->result, c.result);
        const std::vector<std::string> warnings = Log().Messages(Engine::LogType::Warning);
        // One warning per request, not one per attempt, even for the rows that tried three times.
        ASSERT_EQ(warnings.size(), 1u);
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // test for the beginning of the line.
        EXPECT_EQ(warnings[0].rfind("ConnectionHandler - request SyncData to ", 0), 0u) << warnings[0];
        EXPECT_EQ(warnings[0].find("secret-token"), std::string::npos);
    }
    // Read after the loop, when the redirect row has finished its settling frames. Zero means that
    // the redirect was not followed.
    EXPECT_EQ(reachedElsewhere, 0);
    // The log was cleared at the start of the row, so this covers the redirect row's lines of
    // other types as well as its warning.
    EXPECT_FALSE(Log().ContainsAny("secret-token"));
}

// Follows one request through its attempts by way of the log: two retry lines, then the line that
// gives up, and a single callback at the end.
TEST_F(ConnectionHandlerTest, ServerDownIsTriedThreeTimesAndCalledBackOnce)
{
    handler.Init(db, nullptr, Settings(DeadUrl()));
    auto outcome = Send(RequestType::Login);
    StepUntilCalled(outcome);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->result, RequestResult::CantReachServer);
    EXPECT_FALSE(outcome->text.empty()); // the transfer's error text
    std::vector<std::string> lines = Log().Messages(Engine::LogType::Log);
    std::vector<std::string> retries;
    // Keeps the retry and give-up lines alone, so that the exact comparison below does not depend
    // on other lines in the log.
    for (const std::string& line : lines)
        if (line.rfind("Request [", 0) == 0 || line.rfind("Failed to perform", 0) == 0)
            retries.push_back(line);
    // The number counts the retries and not the attempts. The first failure announces #1, the
    // second #2, and the third gives up without announcing another.
    EXPECT_EQ(retries, (std::vector<std::string>{"Request [Login] failed with result [CantReachServer] retrying #1",
                                                 "Request [Login] failed with result [CantReachServer] retrying #2",
                                                 "Failed to perform request 3 times. Canceling request."}));
    // Each failed attempt asked the ping service whether the device is online.
    EXPECT_EQ(server.RequestsTo(Loopback::LoopbackGameServer::PingPath).size(), 3u);
}

TEST_F(ConnectionHandlerTest, NoInternetWhenThePingFailsToo)
{
    // With the ping address dead as well, the failed online check turns the result from
    // CantReachServer into NoInternet. TearDown restores the address.
    Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(DeadUrl() + "Vostrel-Test");
    handler.Init(db, nullptr, Settings(DeadUrl()));
    auto outcome = Send(RequestType::GetVersion);
    StepUntilCalled(outcome);
    EXPECT_EQ(outcome->result, RequestResult::NoInternet);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "Check internet connection result = False"));
}

TEST_F(ConnectionHandlerTest, PlaceholderServerFailsWithoutATransfer)
{
    Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(Vostrel::Server::NetworkCheck::BuiltInUrl);
    // Default settings hold the placeholder address, which the handler recognises and does not try
    // to contact.
    handler.Init(db, nullptr, ConnectionSettings{});
    auto outcome = Send(RequestType::Login);
    // No look-up: the attempts end on the frames that start them, so only the two pauses count.
    for (int frame = 0; frame < 80 && outcome->calls == 0; ++frame)
        Step();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->result, RequestResult::NoInternet);
    // The local server is running, yet it sees nothing, not even a ping, because the check address
    // was moved away from it above.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ConnectionHandlerTest, RefusedServerAddressKeepsThePlaceholder)
{
    // The set-up had already given this handler a working address. A refused one does not leave
    // that in place: the handler falls back to the placeholder and logs an error, so later
    // requests fail instead of going to the old server.
    handler.Init(db, nullptr, Settings("http://game.example.com/"));
    EXPECT_EQ(handler.BaseUrl(), ConnectionSettings::PlaceholderServer);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "refused"));
}

TEST_F(ConnectionHandlerTest, OnlyFailuresAreRetried)
{
    // The attempts field is the number of requests the server must have seen, so 1 means that the
    // answer was accepted as final.
    struct Case {
        const char* qvStatus;
        std::string body;
        RequestResult result;
        size_t attempts;
    };
    // An error object inside a 200 answer gets a result of its own and is not retried. Status 503
    // has no named result here, so its number is passed through as the enum value, and unlike 500
    // it ends after one attempt.
    const std::vector<Case> cases = {
        {"400", "{}", RequestResult::BadRequest, 1},
        {"200", R"({"error":{"code":401,"message":"expired"}})", RequestResult::OkWithErrorInside, 1},
        {"503", "{}", static_cast<RequestResult>(503), 1},
        {"500", "{}", RequestResult::Ok, 2}, // the second attempt is answered as usual
    };
    for (const Case& c : cases) {
        server.ClearRequests();
        // A single scripted answer, so a retry meets the server's normal reply. That is how the
        // 500 row ends in Ok after two attempts.
        server.Script({"version", c.qvStatus, c.body});
        auto outcome = Send(RequestType::GetVersion);
        StepUntilCalled(outcome);
        EXPECT_EQ(outcome->calls, 1) << c.qvStatus;
        EXPECT_EQ(outcome->result, c.result) << c.qvStatus;
        EXPECT_EQ(server.RequestsTo("/version").size(), c.attempts) << c.qvStatus;
    }
}

// Shows first that answers are not mixed up between callers, then that the handler holds back a
// request until the one before it has finished.
TEST_F(ConnectionHandlerTest, OverlappingRequestsEachGetTheirOwnOutcome)
{
    server.SetServerTime("2016-02-03T04:05:06Z");
    // All three start before a step is taken, so two of them have to wait for the handler.
    auto time = Send(RequestType::GetServerTime);
    auto login = Send(RequestType::Login);
    auto country = Send(RequestType::GetCountry);
    StepUntil([&] { return time->calls && login->calls && country->calls; });
    EXPECT_EQ(time->text, R"({"serverTime":"2016-02-03T04:05:06Z"})");
    EXPECT_NE(login->text.find("\"playerId\":1"), std::string::npos);
    EXPECT_EQ(country->text, R"({"country":"US"})");
    EXPECT_EQ(server.Requests().size(), 3u);

    // The second request goes out only once the first has called back.
    server.SetStallSeconds(0.05);
    // Takes the number of requests at the moment of the first callback: the 3 from above plus this
    // one make 4. A 5 here would mean that the second had not waited.
    size_t seenByFirst = 0;
    bool secondDone = false;
    Runtime().Routines().Start(handler.SendRequest(
        RequestType::GetVersion, [&](RequestResult, std::string) { seenByFirst = server.Requests().size(); }));
    Runtime().Routines().Start(
        handler.SendRequest(RequestType::GetCountry, [&](RequestResult, std::string) { secondDone = true; }));
    // The callbacks write to local variables by reference, so the test must not end before the
    // last of them has run.
    StepUntil([&] { return secondDone; });
    EXPECT_EQ(seenByFirst, 4u);
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(ConnectionHandlerTest, AnAbandonedRequestFreesTheHandler)
{
    // Keeps the answer back long enough for the routine to be stopped while its request is still
    // open.
    server.SetStallSeconds(0.2);
    auto first = std::make_shared<Outcome>();
    Engine::RoutineHandle running =
        Runtime().Routines().Start(handler.SendRequest(RequestType::GetVersion, RecordInto(first)));
    // Two frames let the routine take the handler and send its request. Stopping it earlier would
    // not test the release.
    Step(2);
    Runtime().Routines().Stop(running);
    server.SetStallSeconds(0);
    // Uses the same handler. If the stopped routine still held it, this request would wait for a
    // turn that does not come.
    auto second = Send(RequestType::GetCountry);
    StepUntilCalled(second);
    // Stopping a routine drops its callback too, so a caller that stops a request must not wait
    // for a result.
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(second->result, RequestResult::Ok);
}

// Compares addresses as text and sends nothing. The player id comes from the stored settings and
// the sync times from the database.
TEST_F(ConnectionHandlerTest, AddressesCarryStoredValuesUnchangedOrEncoded)
{
    Engine::StoredSettings::SetString("playerId", "42");
    // The two times go out with their colons untouched, while the shared value is encoded, so
    // a&b=c becomes a%26b%3Dc and cannot split the query. Its key also changes on the way, from
    // lastSharedStateUpdate to lastSharedUpdate.
    db->syncInfo = {{"lastStateUpdate", "2015-01-01T12:00:00Z"},
                    {"lastConfigUpdate", "2015-01-02T12:00:00Z"},
                    {"lastSharedStateUpdate", "a&b=c"},
                    {"maxProgress", "7"}};
    EXPECT_EQ(handler.BuildAddress(RequestType::GetData),
              server.Url() + "players/42?lastStateUpdate=2015-01-01T12:00:00Z&lastConfigUpdate=2015-01-02T12:00:00Z"
                             "&lastSharedUpdate=a%26b%3Dc&maxProgress=7");
    // An upload leaves out the configuration time that GetData sends; the other values are the
    // same.
    EXPECT_EQ(handler.BuildAddress(RequestType::SyncData),
              server.Url() +
                  "players/42?lastStateUpdate=2015-01-01T12:00:00Z&lastSharedUpdate=a%26b%3Dc&maxProgress=7");
    Vostrel::Server::SocialConnectData social;
    social.network = SocialNetwork::Facebook;
    social.userId = "fb/1";
    social.userToken = "tok";
    social.userName = "Ann Lee";
    social.email = "a@b.c";
    // No picture was set, and its parameter is still sent, with nothing after the equals sign.
    EXPECT_EQ(handler.BuildAddress(RequestType::ConnectToSocialNetwork, {}, social),
              server.Url() + "players/42/socialstate?type=Facebook&id=fb%2F1&socialToken=tok&playerName=Ann+Lee"
                             "&playerEmail=a%40b.c&playerImage=");
    // The data argument becomes a path segment here, so its space is written %20 and not as the
    // plus sign used for the name in the query above.
    EXPECT_EQ(handler.BuildAddress(RequestType::GetRelationshipsScores, "lvl 1"),
              server.Url() + "players/42/realtionshipsScore/lvl%201");
    // The event id is again the data argument. With no bucket given, the address names bucket 0.
    EXPECT_EQ(handler.BuildAddress(RequestType::GetTopLeaderboardRequest, "ev"),
              server.Url() + "events/ev/bucket/0/leaderboard/top");
}

TEST_F(ConnectionHandlerTest, SecretsStayOutOfTheLog)
{
    db->syncInfo["token"] = "secret-session";
    Vostrel::Server::SocialConnectData social;
    social.network = SocialNetwork::GameCenter;
    social.userId = "gc1";
    social.userToken = "secret-social";
    social.userName = "Secret Name";
    social.email = "secret@mail";
    // This flag is what puts the word FirstTimeConnect into the body, 16 bytes, as the length
    // header below confirms.
    social.firstTimeConnect = true;
    auto outcome = Send(RequestType::ConnectToSocialNetwork, {}, social);
    StepUntilCalled(outcome);

    auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("token").value_or(""), "secret-session");
    EXPECT_EQ(sent[0].body, "FirstTimeConnect");
    EXPECT_EQ(sent[0].Header("Content-Length").value_or(""), "16");
    // The social token really does travel in the address, so the handler has to log something
    // other than the address it sends.
    EXPECT_NE(sent[0].target.find("socialToken=secret-social"), std::string::npos);
    for (const std::string& line : Log().Messages(Engine::LogType::Log))
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "SERVER REQUEST: ConnectToNetworkRequest (POST) "));

    // A handler without a database sends an empty token.
    ConnectionHandler bare;
    bare.Init(nullptr, nullptr, Settings(server.Url()));
    server.ClearRequests();
    auto unnamed = std::make_shared<Outcome>();
    Runtime().Routines().Start(bare.SendRequest(RequestType::GetVersion, RecordInto(unnamed)));
    StepUntilCalled(unnamed);
    ASSERT_EQ(server.Requests().size(), 1u);
    // The loopback server's HTTP layer hides empty headers; the token was not sent with a value.
    EXPECT_FALSE(server.Requests()[0].Header("token").has_value());
}

TEST_F(ConnectionHandlerTest, BodiesAreSentWithTheirByteLength)
{
    Engine::StoredSettings::SetString("playerId", "1");
    // The login creates player 1 on the server. The upload needs that player to exist, and its
    // token can be asked for afterwards.
    auto login = Send(RequestType::Login);
    StepUntilCalled(login);
    // Copied into the database by hand, because the handler takes the token for its header from
    // there.
    db->syncInfo["token"] = server.TokenOf(1);
    // The name is two characters but three bytes in UTF-8, so the body has 40 characters and 41
    // bytes. A length counted in characters would cut off the closing brace.
    const std::string body = "{\"playerData\":{\"profile\":{\"name\":\"Z\xC3\xA9\"}}}";
    auto sync = Send(RequestType::SyncData, body);
    StepUntilCalled(sync);
    EXPECT_EQ(sync->result, RequestResult::Ok);
    auto uploads = server.RequestsTo("/players/1");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].body, body);
    EXPECT_EQ(uploads[0].Header("Content-Length").value_or(""), std::to_string(body.size()));
    // The server keeps the value inside playerData without its wrapper, and the accented letter
    // must come back byte for byte.
    EXPECT_EQ(server.PlayerData(1), "{\"profile\":{\"name\":\"Z\xC3\xA9\"}}");

    // A GET carries the five headers too, with a zero length.
    auto version = Send(RequestType::GetVersion);
    StepUntilCalled(version);
    auto gets = server.RequestsTo("/version");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].Header("Content-Length").value_or(""), "0");
    EXPECT_EQ(gets[0].Header("Content-Type").value_or(""), "application/json");
}

// An empty table name ends the request before it is sent. The callback still runs once, with Ok
// and an empty text, so a caller cannot tell from the result that nothing was uploaded.
TEST_F(ConnectionHandlerTest, UploadWithoutATableSendsNothing)
{
    auto outcome = Send(RequestType::UploadConfig, "[{}]", {}, "");
    StepUntilCalled(outcome);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->result, RequestResult::Ok);
    EXPECT_EQ(outcome->text, "");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ConnectionHandlerTest, AnalyticsReportsMakeOneAttempt)
{
    // Reports take no callback, so the test keeps the routine's handle and waits for it to finish.
    Engine::RoutineHandle level = Runtime().Routines().Start(
        handler.SendAnalyticsReport(Vostrel::Server::MirlAnalyticsEventType::LevelReport, R"({"level":12})"));
    StepUntil([&] { return level.IsDone(); });
    auto reports = server.RequestsTo("/analytics/levelReport");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "POST");
    EXPECT_EQ(reports[0].body, R"({"level":12})");

    // A custom report needs its end point as the third argument. With an empty one, the routine
    // logs an error and finishes normally without sending.
    Engine::RoutineHandle custom = Runtime().Routines().Start(
        handler.SendAnalyticsReport(Vostrel::Server::MirlAnalyticsEventType::CustomReport, "x", ""));
    StepUntil([&] { return custom.IsDone(); });
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Custom end point missing for a custom analytics report"));
    // Still the one request from the level report above.
    EXPECT_EQ(server.Requests().size(), 1u);
}

} // namespace

// Timed events on the game database with the server clock standing at the day each case sets:
// which event is open, its announced end, the player's rows, the best score and the time left;
// registration and the leaderboards against the loopback game server on a stepped engine.

#include "online/liveops/EventSystemService.h"

#include "app/tools/LoopbackGameServer.h"
#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "framework/core/CoroutineFactory.h"
#include "framework/core/QvPlayerPrefs.h"
#include "framework/data/SocialStateModel.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/support/EngineRoutines.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Vostrel;
using Engine::LogType;
using Server::RequestResult;

// The fixture installs it as the service's modelSyncService, so a case can tell failures handed to
// the sync's error handling from those that stay with the promise alone. Entries keep their order
// of arrival; an empty list means nothing was passed on.
struct RecordingErrors : IServerErrorHandler {
    void HandleErrorResponse(RequestResult result, const std::string& response) override
    {
        handled.emplace_back(result, response);
    }
    std::vector<std::pair<RequestResult, std::string>> handled;
};

// Month and year are fixed, so cases speak in days. The default of noon keeps a case clear of the
// midnights at which events start and end: Day(2) is twelve hours before the end of an event that
// ends on day 3.
DateTime Day(int day, int hour = 12) { return DateTime(2024, 3, day, hour, 0, 0); }

// Rows are seeded first and the service is built by the first call of Service(). Event rows
// therefore belong before that call, and player rows before StartServer() or Service(), whichever
// comes first, since both ask for the state model. A row written later needs a
// SyncSharedStateSignal to be seen.
class EventSystemTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Day 2 lies inside the first event of every case here that configures one, so a case sets
        // the clock itself just to move on.
        SetNow(Day(2));
    }
    void TearDown() override
    {
        // The service goes first because it uses the database, the models and the handler, which
        // must still be there while it is destroyed.
        m_service.reset();
        // The check address is shared by all NetworkCheck objects, so it has to be put back or
        // later tests would probe a stopped server. Without the flag, a case that started no
        // server would overwrite it with the empty m_previousCheckUrl.
        if (m_serverStarted) {
            Server::NetworkCheck::SetNetworkCheckUrl(m_previousCheckUrl);
            server.Stop();
        }
        EconomyTest::TearDown();
    }

    // An event row of "event_config", from day `start` to day `end` at midnight.
    void Event(const std::string& id, int start, int end, const std::string& extra = {})
    {
        // The end is the midnight that opens day `end`, so that day is already outside: Event("A",
        // 1, 3) covers days 1 and 2. `extra` is placed right after the closing quote of endTime
        // and must bring its own leading comma.
        auto date = [](int day) { return Data::FormatRowDate(DateTime(2024, 3, day, 0, 0, 0)); };
        Config("event_config", id,
               R"({"id":")" + id + R"(","startTime":")" + date(start) + R"(","endTime":")" + date(end) + "\"" + extra +
                   "}");
    }
    // The player's state row of an event, as a server download leaves it.
    void Registered(const std::string& id, int score = 0, int bucket = 1, bool concluded = false)
    {
        // This goes past the model, straight into the table. The status Updated marks the row as
        // in step with the server, so a later local save shows as a change of the flag.
        m_db->SaveSharedStateRow("event_state", id,
                                 R"({"id":")" + id + R"(","score":)" + std::to_string(score) + R"(,"bucket":)" +
                                     std::to_string(bucket) + R"(,"isConcluded":)" + (concluded ? "true" : "false") +
                                     "}",
                                 Data::SyncStatus::Updated);
    }
    // Makes the models the handler reads, so rows the test seeds come before it.
    void StartServer()
    {
        // A failed ASSERT returns from this helper but not from the calling case. The flag is then
        // still false and TearDown leaves the check address alone.
        ASSERT_TRUE(server.Start());
        m_serverStarted = true;
        // Read before it is replaced on the next line; afterwards the old address could not be
        // restored.
        m_previousCheckUrl = Server::NetworkCheck::NetworkCheckUrl();
        Server::NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        handler->socialStateModel = Get<SocialStateModel>();
        handler->eventStateModel = Get<EventStateModel>();
        Server::ConnectionSettings settings;
        settings.server = server.Url();
        handler->Init(m_db, nullptr, settings);
        // Picture downloads run as routines of the fixture's engine, so they move on as a case
        // steps frames.
        images->routineRunner = std::make_shared<Testing::EngineRoutines>(Runtime().Routines());
        images->storageServer = server.StorageUrl();
        // The bucket becomes part of the picture path: "events/banner.png" is asked for below
        // "b1/", which is where a case has to put it on the server.
        images->Init("b1");
    }
    // Building is put off until the first call so that a case can seed rows and add signal
    // listeners before the service looks at them. Later calls return the same object, until a case
    // resets m_service. Every collaborator is assigned before Init, which may already use them.
    EventSystemService& Service()
    {
        if (!m_service) {
            m_service = std::make_unique<EventSystemService>();
            m_service->serverTime = Get<ServerTime>();
            m_service->eventConfigModel = Get<EventConfigModel>();
            m_service->eventStateModel = Get<EventStateModel>();
            m_service->gameDB = m_db;
            m_service->playerInfoService = Get<PlayerInfoService>();
            m_service->connectionHandler = handler;
            m_service->modelSyncService = errors;
            m_service->syncSharedStateSignal = Get<Data::SyncSharedStateSignal>();
            // Handed over without its own Init, so the service sees no connection until a case
            // starts the probe.
            m_service->networkCheck = network;
            m_service->remoteImageService = images;
            m_service->eventEndedSignal = Get<EventEndedSignal>();
            m_service->logger = Get<ILogger>();
            m_service->Init(&CoroutineFactory::Instance());
        }
        return *m_service;
    }
    // Returns on either outcome and also when the frames run out, so callers check State() before
    // they read Value() or Error().
    template <class T> void Settle(const Platform::Promise<T>& promise)
    {
        Testing::StepUntil([this] { Step(); }, [&] { return promise.State() != Platform::PromiseState::Pending; },
                           Testing::SettleFrames);
    }
    // Reduces the events to their ids in the order given, so an ElementsAre on the result checks
    // the order as well as the content.
    std::vector<std::string> Ids(const std::vector<EventConfigData>& events)
    {
        std::vector<std::string> ids;
        for (const EventConfigData& e : events)
            ids.push_back(e.id);
        return ids;
    }
    std::vector<std::string> Ids(const std::vector<EventStateData>& rows)
    {
        std::vector<std::string> ids;
        for (const EventStateData& r : rows)
            ids.push_back(r.id);
        return ids;
    }
    // Reads the column straight from the table, which shows what was really saved and not what the
    // model holds in memory. The text for a missing row cannot be mistaken for a flag, which is a
    // number.
    std::string SyncFlag(const std::string& id)
    {
        auto rows = LocalRows("SELECT event_state_sync FROM event_state WHERE event_state_id = " + Literal(id));
        return rows.empty() ? "(no row)" : rows[0];
    }

    Loopback::LoopbackGameServer server;
    // The fixture keeps its own share of the handler, errors, network and images, so a case can
    // set them up before the service exists and inspect them after it is gone.
    std::shared_ptr<Server::ConnectionHandler> handler = std::make_shared<Server::ConnectionHandler>();
    std::shared_ptr<RecordingErrors> errors = std::make_shared<RecordingErrors>();
    std::shared_ptr<Server::NetworkCheck> network = std::make_shared<Server::NetworkCheck>();
    std::shared_ptr<RemoteImageService> images = std::make_shared<RemoteImageService>();
    std::unique_ptr<EventSystemService> m_service;
    bool m_serverStarted = false;
    std::string m_previousCheckUrl;
};

TEST_F(EventSystemTest, TheEarliestStartedEventIsOpenAndAnEndIsAnnouncedOnce)
{
    // A and B overlap on day 2, and A wins because it started first. C leaves a gap after B, in
    // which no event is open.
    Event("A", 1, 3);
    Event("B", 2, 5);
    Event("C", 10, 12);
    std::vector<std::string> ended;
    // Added before the service is built, so no announcement can be missed.
    Get<EventEndedSignal>()->AddListener([&](std::string id) { ended.push_back(id); });
    EXPECT_THAT(Ids(Service().NextEvents()), testing::ElementsAre("A", "B", "C"));
    EXPECT_THAT(Ids(Service().GetAvailableEvents()), testing::ElementsAre("A"));

    // A ended at the midnight opening day 3, so B, which runs until day 5, takes its place.
    SetNow(Day(4));
    EXPECT_THAT(Ids(Service().GetAvailableEvents()), testing::ElementsAre("B"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "<color=blue>EventSystemService</color>: Event ended : A"));
    // Asked a second time with the clock unchanged: the list below must still hold a single "A",
    // so an end already announced is remembered.
    EXPECT_THAT(Ids(Service().GetAvailableEvents()), testing::ElementsAre("B"));
    EXPECT_THAT(ended, testing::ElementsAre("A"));

    // B ends on day 5; C has not started on day 6, so nothing is open, though C is next.
    SetNow(Day(6));
    EXPECT_TRUE(Service().GetAvailableEvents().empty());
    // B's end is added after A's; the earlier announcement is not repeated when another event
    // ends.
    EXPECT_THAT(ended, testing::ElementsAre("A", "B"));
    EXPECT_THAT(Ids(Service().NextEvents()), testing::ElementsAre("C"));
    EXPECT_FALSE(Service().HaveAvailableEvents());
}

TEST_F(EventSystemTest, OnlyTheOpenEventsRowIsCurrentAndEndedRowsWaitUntilConcluded)
{
    Event("A", 1, 3);
    Event("B", 2, 5);
    Registered("B");
    Registered("gone"); // its configuration was removed
    EXPECT_TRUE(Service().GetCurrentEvents().empty()) << "B is registered but A is the open event";
    // "gone" has a player row but no configuration, and so no end to compare with the clock. It
    // must not turn up as ended.
    EXPECT_TRUE(Service().GetEndedEvents().empty());

    Registered("A");
    // The model has already read its rows, so the row for A written just above stays unseen until
    // this signal names its table.
    Get<Data::SyncSharedStateSignal>()->Dispatch({"event_state"});
    // Held as a reference on purpose: the checks after the clock moves read the same vector. A
    // caller that needs the old content across another GetCurrentEvents() has to copy it.
    std::vector<EventStateData>& current = Service().GetCurrentEvents();
    EXPECT_THAT(Ids(current), testing::ElementsAre("A"));
    EXPECT_TRUE(Service().HaveCurrentEvents());

    SetNow(Day(4));
    EXPECT_EQ(&Service().GetCurrentEvents(), &current) << "one list, refilled";
    EXPECT_THAT(Ids(current), testing::ElementsAre("B"));
    // A moves to the ended list because its row is not concluded yet. Concluding it through the
    // model takes it off at once, with no signal needed.
    EXPECT_THAT(Ids(Service().GetEndedEvents()), testing::ElementsAre("A"));
    Get<EventStateModel>()->SetConcluded("A");
    EXPECT_TRUE(Service().GetEndedEvents().empty());
}

TEST_F(EventSystemTest, TheBestScoreIsKeptAndAnUnregisteredEventChangesNothing)
{
    Event("A", 1, 3);
    Registered("A", 80);
    // Taken before any update, as the value that a save would change.
    const std::string inStep = SyncFlag("A");

    // 50 is below the stored 80, so neither the score nor the flag may move. An unchanged flag
    // shows that no write took place, which the score alone would not prove.
    Service().UpdateEventScore("A", 50);
    EXPECT_EQ(Get<EventStateModel>()->GetEventScore("A"), 80);
    EXPECT_EQ(SyncFlag("A"), inStep) << "nothing saved";

    // 90 beats 80 and is saved, which also turns the flag to Outdated: the local row is now ahead
    // of the server's.
    Service().UpdateEventScore("A", 90);
    EXPECT_EQ(Get<EventStateModel>()->GetEventScore("A"), 90);
    EXPECT_EQ(SyncFlag("A"), std::to_string(static_cast<int>(Data::SyncStatus::Outdated)));
    EXPECT_TRUE(Log().Contains(LogType::Log, "Updated Event:A score:90"));

    // A score must not create a row, since a row is what counts as being registered. Table and
    // model are both checked, and the log gets a warning.
    Service().UpdateEventScore("never", 10);
    EXPECT_EQ(SyncFlag("never"), "(no row)");
    EXPECT_EQ(Get<EventStateModel>()->GetEvent("never"), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "UpdateEventScore : the player is not registered to event never"));
}

TEST_F(EventSystemTest, TheTimeLeftTakesTheDailyFormatFromTwentyFourHours)
{
    Event("E", 1, 20);
    // The same midnight that Event("E", 1, 20) writes as its end, so the differences below come
    // out exact.
    const DateTime end(2024, 3, 20, 0, 0, 0);
    // The cases sit on both sides of the switch at 24 hours. Whole days are cut, not rounded: 49
    // hours is two days and one hour and gives "2 days". Zero still prints as a time, while one
    // second past the end gives an empty text.
    const struct {
        TimeSpan left;
        std::string expected;
    } cases[] = {
        {TimeSpan(23 * TimeSpan::TicksPerHour + 59 * TimeSpan::TicksPerMinute + 59 * TimeSpan::TicksPerSecond),
         "23:59:59"},
        {TimeSpan(TimeSpan::TicksPerDay), "1 days"},
        {TimeSpan(49 * TimeSpan::TicksPerHour), "2 days"},
        {TimeSpan(65 * TimeSpan::TicksPerSecond), "00:01:05"},
        {TimeSpan(0), "00:00:00"},
        {TimeSpan(-TimeSpan::TicksPerSecond), ""},
    };
    for (const auto& c : cases) {
        // Sets the clock so that exactly c.left remains. For the last case this is one second
        // after the end, and the span comes back negative, not cut to zero.
        SetNow(end - c.left);
        EXPECT_EQ(Service().TimeUntilEventEnds("E"), c.left);
        // The daily format receives the days as {0}; the other receives hours, minutes and
        // seconds. D2 and 00 both pad to two digits, so 65 seconds become 00:01:05.
        EXPECT_EQ(Service().TimeUntilEventEndsFormatted("E", "{0} days", "{0:D2}:{1:00}:{2:D2}"), c.expected)
            << c.left.ToString();
    }
}

TEST_F(EventSystemTest, NumbersFillTheirPlaceholders)
{
    // Doubled braces stand for one literal brace, so "{{{0}}}" with 4 reads as brace, value,
    // brace. A placeholder that cannot be filled stays as written: an index past the values, a
    // name, an unknown format or a brace left open. Padding counts digits without the sign, hence
    // -3 becomes "-03".
    const struct {
        const char* format;
        std::vector<long long> values;
        const char* expected;
    } cases[] = {
        {"{0}h {1}m", {5, 7}, "5h 7m"},          {"{1:D3}-{0}", {1, 2}, "002-1"}, {"{{{0}}}", {4}, "{4}"},
        {"{2} {x} {0:Q}", {1}, "{2} {x} {0:Q}"}, {"open {", {1}, "open {"},       {"{0:00}", {-3}, "-03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumbers(c.format, c.values), c.expected) << c.format;
}

TEST_F(EventSystemTest, ARandomLevelIsOneOfTheEventsLevels)
{
    Event("E", 1, 5, R"(,"levels":["l1","l2","l3"])");
    // It has no "levels" key at all; the draw then yields an empty id and an error in the log.
    Event("empty", 1, 5);
    std::set<std::string> drawn;
    // With even draws, the chance that 300 of them miss one of three levels is far below one in a
    // billion, so the case does not fail by luck. The set drops repeats and sorts, which makes the
    // order of drawing irrelevant.
    for (int i = 0; i < 300; ++i)
        drawn.insert(Service().GetRandomLevelForEvent("E"));
    EXPECT_THAT(drawn, testing::ElementsAre("l1", "l2", "l3"));
    EXPECT_EQ(Service().GetRandomLevelForEvent("empty"), "");
    EXPECT_TRUE(Log().Contains(LogType::Error, "GetRandomLevelForEvent : event empty has no levels"));
}

TEST_F(EventSystemTest, RegisteringStoresTheAnsweredRowAndResolvesWithIt)
{
    StartServer();
    Event("E1", 1, 5);
    // The id ends up in the request path and the name set on the next line in its query.
    QvPlayerPrefs::SetValue("playerId", "123");
    Get<SocialStateModel>()->SetPlayerName("Mia");
    server.SetEventBucket(7);
    std::vector<Data::SyncNames> synced;
    // Listens before the call to count the signals: one answer must lead to exactly one, naming
    // just the event table.
    Get<Data::SyncSharedStateSignal>()->AddListener([&](Data::SyncNames names) { synced.push_back(names); });

    Platform::Promise<EventStateData> registered = Service().RegisterToEvent("E1");
    Settle(registered);

    auto sent = server.RequestsTo("/events/E1/players/123");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].target, "/events/E1/players/123?playerName=Mia");
    EXPECT_EQ(sent[0].body, " ");
    EXPECT_THAT(synced, testing::ElementsAre(testing::ElementsAre("event_state")));
    ASSERT_EQ(registered.State(), Platform::PromiseState::Resolved);
    EXPECT_EQ(registered.Value()->id, "E1");
    EXPECT_EQ(registered.Value()->bucket, 7);
    EXPECT_EQ(registered.Value()->playerName, "Mia");
    // The answer has to reach three places: the promise, the model and the shared table. The
    // bucket matters later, as the leaderboard requests carry it in their path.
    EXPECT_EQ(Get<EventStateModel>()->GetPlayerBucket("E1"), 7);
    EXPECT_THAT(SharedRows("event_state"), testing::ElementsAre(testing::StartsWith("E1|{\"id\":\"E1\"")));
    EXPECT_TRUE(Log().Contains(LogType::Log, "HandleRegisterToEventResponse (result=Ok)\nresponse={\"id\":\"E1\""));
    EXPECT_TRUE(Log().Contains(LogType::Log, "Saving sharedItem: table=event_state id=E1 data={\"id\":\"E1\""));
    // E1 becomes current with no signal sent by the case, so the registration itself has refreshed
    // the model.
    EXPECT_THAT(Ids(Service().GetCurrentEvents()), testing::ElementsAre("E1"));
    EXPECT_TRUE(errors->handled.empty());

    // A promise of the form without an event is never settled.
    Platform::Promise<EventStateData> never = Service().RegisterToEvent();
    Step(30);
    EXPECT_EQ(never.State(), Platform::PromiseState::Pending);
}

TEST_F(EventSystemTest, AFailedOrUnreadableRegistrationRejects)
{
    StartServer();
    Event("E1", 1, 5);
    // A refusal by the server rejects and also goes to the sync's error handling. The other two
    // are answers with status 200 whose content gives no usable row; they reject with the raw body
    // but are not reported there, as the request itself succeeded.
    const struct {
        const char* what;
        std::string status, body;
        std::string rejection;
        bool toSyncErrors;
    } cases[] = {
        {"a refusal", "404", R"({"nope":1})", R"({"nope":1})", true},
        {"an answer without an id", "200", R"({"score":3})", R"({"score":3})", false},
        {"an answer that is not an object", "200", "[1]", "[1]", false},
    };
    for (const auto& c : cases) {
        errors->handled.clear();
        // Scripted before the call, so the registration that follows meets this answer and not the
        // server's normal one.
        server.Script({"events/E1/players", c.status, c.body});
        Platform::Promise<EventStateData> registered = Service().RegisterToEvent("E1");
        Settle(registered);
        ASSERT_EQ(registered.State(), Platform::PromiseState::Rejected) << c.what;
        EXPECT_EQ(registered.Error()->Message(), c.rejection) << c.what;
        EXPECT_EQ(errors->handled.size(), c.toSyncErrors ? 1u : 0u) << c.what;
    }
    EXPECT_EQ(errors->handled.front().first, RequestResult::NotFound);
    // No row may be stored from an unusable answer, or the player would count as registered.
    EXPECT_TRUE(SharedRows("event_state").empty());
}

TEST_F(EventSystemTest, AServiceGoneBeforeTheServerAnswersLeavesItsPromisesToSettleAlone)
{
    StartServer();
    Event("E1", 1, 5);
    // Holds the answers back long enough for the service to be destroyed while both requests are
    // still under way.
    server.SetStallSeconds(0.05);
    Platform::Promise<EventStateData> registered = Service().RegisterToEvent("E1");
    Platform::Promise<EventLeaderboardData> top = Service().GetTopLeaderboard("E1");
    m_service.reset();
    Settle(registered);
    Settle(top);
    // The two promises end differently: a registration must not look successful, so it is
    // rejected, while the top list resolves with rank -1, as it does for a failed request. Whoever
    // waits is released in both cases.
    ASSERT_EQ(registered.State(), Platform::PromiseState::Rejected);
    EXPECT_EQ(registered.Error()->Message(), "Event system ended");
    ASSERT_EQ(top.State(), Platform::PromiseState::Resolved);
    EXPECT_EQ(top.Value()->rank, -1);
    EXPECT_TRUE(SharedRows("event_state").empty());
}

TEST_F(EventSystemTest, TheTopListGivesThePlayersRankOrMinusOne)
{
    Event("E1", 1, 5);
    // Score 40 in bucket 4; the bucket returns in the path checked at the end of the loop. Seeded
    // before StartServer(), which makes the state model.
    Registered("E1", 40, 4);
    // Stored as text, while the list carries the number 123; the two must still match for the rank
    // to be found.
    QvPlayerPrefs::SetValue("playerId", "123");
    StartServer();
    const struct {
        const char* what;
        std::optional<std::string> board; // nothing: the request fails
        int rank;
        size_t entries;
    } cases[] = {
        {"the player in the list",
         R"([{"playerId":7,"score":50,"rank":1,"playerName":"Ana"},{"playerId":123,"score":40,"rank":2,"playerName":"Mia"}])",
         2, 2},
        {"the player missing", R"([{"playerId":7,"score":50,"rank":1,"playerName":"Ana"}])", -1, 1},
        {"a failed request", std::nullopt, -1, 0},
    };
    for (const auto& c : cases) {
        // Makes the count at the end of the loop belong to this case alone.
        server.ClearRequests();
        if (c.board)
            server.SetEventLeaderboard("E1", *c.board);
        else
            server.Script({"events/E1/bucket", "404", "{}"});
        Platform::Promise<EventLeaderboardData> top = Service().GetTopLeaderboard("E1");
        Settle(top);
        // A failed request resolves too, so rank -1 by itself does not tell why. The optional list
        // does: it is empty of a value after a failure, but present when the player is simply not
        // in it.
        ASSERT_EQ(top.State(), Platform::PromiseState::Resolved) << c.what;
        EXPECT_EQ(top.Value()->rank, c.rank) << c.what;
        EXPECT_EQ(top.Value()->leaderboardData.has_value(), c.board.has_value()) << c.what;
        if (c.board) {
            EXPECT_EQ(top.Value()->leaderboardData->size(), c.entries) << c.what;
        }
        EXPECT_EQ(server.RequestsTo("/events/E1/bucket/4/leaderboard/top").size(), 1u) << c.what;
    }
    EXPECT_TRUE(errors->handled.empty()) << "a failed top list is not the sync's business";
}

TEST_F(EventSystemTest, TheNeighbourhoodAsksWithTheStoredScoreAndRejectsAFailure)
{
    Event("E1", 1, 5);
    Registered("E1", 45, 4);
    StartServer();
    server.SetEventLeaderboard(
        "E1",
        R"([{"playerId":7,"score":50,"rank":1,"playerName":"Ana"},{"playerId":8,"score":40,"rank":2,"playerName":"Bo"}])");

    Platform::Promise<EventLeaderboardData> around = Service().GetRankAndNeighbours("E1");
    Settle(around);
    ASSERT_EQ(around.State(), Platform::PromiseState::Resolved);
    // The stored 45 lies between the 50 and the 40 of the list, which puts the player second. The
    // list itself is handed on with its two entries.
    EXPECT_EQ(around.Value()->rank, 2);
    ASSERT_TRUE(around.Value()->leaderboardData);
    EXPECT_EQ(around.Value()->leaderboardData->size(), 2u);
    auto sent = server.RequestsTo("/events/E1/bucket/4/leaderboard/neighbors");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/events/E1/bucket/4/leaderboard/neighbors?score=45");

    // Unlike the top list, a failure here rejects and is reported to the sync's error handling,
    // and both receive the same text.
    server.Script({"events/E1/bucket", "401", R"({"error":"late"})"});
    Platform::Promise<EventLeaderboardData> failed = Service().GetRankAndNeighbours("E1");
    Settle(failed);
    ASSERT_EQ(failed.State(), Platform::PromiseState::Rejected);
    ASSERT_EQ(errors->handled.size(), 1u);
    EXPECT_EQ(errors->handled[0].first, RequestResult::UnAuthorized);
    EXPECT_EQ(failed.Error()->Message(), errors->handled[0].second);
}

TEST_F(EventSystemTest, TheOpenEventsServerPicturesAreCachedAtStartAndTheScreenStateFollows)
{
    StartServer();
    std::vector<Engine::Color32> pixel(1);
    std::vector<uint8_t> png = Engine::ImageCodec::EncodePng(1, 1, pixel);
    server.SetPicture("b1/events/banner.png", std::string(png.begin(), png.end()));
    // On the open event, the entries of type 3 are to be fetched and the text entry of type 2 is
    // not. No picture is set for prize.png, so one download fails beside one that works.
    Event("A", 1, 5,
          R"(,"assets":[{"id":"banner","assetType":3,"value":"events/banner.png"},)"
          R"({"id":"name","assetType":2,"value":"Spring"},{"id":"prize","assetType":3,"value":"events/prize.png"}])");
    Event("later", 10, 12, R"(,"assets":[{"id":"b","assetType":3,"value":"events/later.png"}])");

    // This first call builds the service and so starts the caching. The missing connection takes
    // precedence, although A is open.
    EXPECT_EQ(Service().CheckEventState(), EventDispatch::noInternet) << "no probe has answered yet";
    Testing::StepUntil([this] { Step(); },
                       [&] {
                           // For the prize the request is all that can be waited for, since its
                           // failure leaves no file. The banner counts as done when its cache file
                           // exists.
                           return !server.RequestsTo("/storage/b1/events/prize.png").empty() &&
                                  Engine::Files::Exists(
                                      RemoteImageService::CacheFilePath(server.StorageUrl() + "/b1/events/banner.png"));
                       },
                       Testing::SettleFrames);
    EXPECT_TRUE(Log().Contains(LogType::Log, "Loading available event banners to cache..."));
    EXPECT_EQ(server.RequestsTo("/storage/b1/events/banner.png").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/storage/b1/events/prize.png").size(), 1u);
    EXPECT_TRUE(server.RequestsTo("/storage/b1/events/later.png").empty());

    // The probe asks the loopback server, whose ping address StartServer() has set.
    network->Init(&CoroutineFactory::Instance());
    Testing::StepUntil([this] { Step(); }, [&] { return network->HasInternetConnection(); }, Testing::SettleFrames);
    EXPECT_EQ(Service().CheckEventState(), EventDispatch::showAvailable);
    // With a row for A the same open event changes from available to current, once the signal has
    // made the model read it.
    Registered("A");
    Get<Data::SyncSharedStateSignal>()->Dispatch({"event_state"});
    EXPECT_EQ(Service().CheckEventState(), EventDispatch::showCurrent);
    // A is over and "later" has not begun. The row of A is still not concluded, yet the state is
    // noEvents.
    SetNow(Day(6));
    EXPECT_EQ(Service().CheckEventState(), EventDispatch::noEvents);
}

} // namespace

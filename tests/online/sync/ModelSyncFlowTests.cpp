// The model sync service against the loopback game server, on a stepped engine and a real game
// database: the modes, log-in, download, the upload loop, a server that is down, the start-up
// time limit, the error handler and the user switch.

#include "online/sync/ModelSyncService.h"
#include "online/sync/NetworkCheck.h"

#include "app/tools/LoopbackGameServer.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/web/WebRequest.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/RoutineRunner.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace Vostrel;
using Server::RequestResult;

// Gives each test a loopback server, a freshly shipped database and, through Connect or
// MakeService, a fully injected service. Tests that call Connect follow the whole flow frame by
// frame; those that call MakeService alone hand answers straight to the service's handlers.
class ModelSyncFlowTest : public Testing::GameDbTest {
protected:
    void SetUp() override
    {
        GameDbTest::SetUp();
        ASSERT_TRUE(server.Start());
        previousCheckUrl = Server::NetworkCheck::NetworkCheckUrl();
        Server::NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        // Must come before OpenDatabase, which works on what was shipped. It provides the two
        // state rows, wallet and progress, and the bound services row that a download has to leave
        // alone.
        ShipDatabase(1, {"wallet", "progress"},
                     "CREATE TABLE mirl_config (mirl_config_id TEXT PRIMARY KEY NOT NULL,"
                     " mirl_config_data TEXT NOT NULL);"
                     "INSERT INTO mirl_config VALUES ('services', '{\"bound\":true}');");
        OpenDatabase();
    }
    void TearDown() override
    {
        // The service goes first because it was made by the binder and works on the database; the
        // binder holds a share of the database too, so it goes before db.
        service.reset();
        binder.reset();
        db.reset();
        // Drops the connection documents that the test added; being static they would otherwise
        // reach the next test.
        GameApplication::ResetStatics();
        Server::NetworkCheck::SetNetworkCheckUrl(previousCheckUrl);
        server.Stop();
        GameDbTest::TearDown();
    }

    // Called a second time, this stands for the next start of the game. Such tests drop the
    // service and the binder first, since both would keep the old database object alive beside the
    // new one.
    void OpenDatabase()
    {
        db = std::make_shared<Data::GameDB>([](std::string_view) { return Data::DataElement::Null(); });
        db->InitDB();
        db->RegisterAndInitSharedState("level_state");
    }

    // The connection document as the game's option adds it, over the shipped one.
    static void Configure(const std::string& json) { GameApplication::AddConfiguration("connection", json); }
    // The second argument is spliced in before the closing brace, so it must be empty or begin
    // with a comma. The default of 600 seconds keeps the start-up time limit out of the way; an
    // empty argument leaves the limit at its default of 5.
    void ConfigureServer(const std::string& url, const std::string& more = R"(,"syncLoopLength":600)")
    {
        Configure(R"({"server":")" + url + R"(","syncType":"Continuous")" + more + "}");
    }

    // The service as the root context makes it: injected, then Init.
    void MakeService()
    {
        // Each dependency is bound before the service is requested, because injection happens at
        // that request. A second call replaces the binder, which gives a service with fresh state
        // on the same database.
        binder = std::make_unique<Platform::Ioc::InjectionBinder>();
        auto runner = std::make_shared<RoutineRunner>();
        runner->mb = Engine::SceneObject::Create("Runner")->AddComponent<RoutineRunnerBehaviour>();
        binder->Bind<IRoutineRunner>().ToValue(std::static_pointer_cast<IRoutineRunner>(runner));
        binder->Bind<Data::IGameDB>().ToValue(std::static_pointer_cast<Data::IGameDB>(db));
        binder->Bind<GamePausedSignal>().ToSingleton();
        binder->Bind<GameQuitSignal>().ToSingleton();
        binder->Bind<ModelSyncStartSignal>().ToSingleton();
        binder->Bind<ModelSyncCompletedSignal>().ToSingleton();
        binder->Bind<ConnectionDisconnectedSignal>().ToSingleton();
        binder->Bind<Data::SyncStatesSignal>().ToSingleton();
        binder->Bind<Data::SyncConfigsSignal>().ToSingleton();
        binder->Bind<Data::SyncSharedStateSignal>().ToSingleton();
        binder->Bind<ServerTime>().ToSingleton();
        // Both types are bound to one singleton, so code that asks for the interface gets the same
        // object as the tests.
        binder->Bind<Data::ISyncService, ModelSyncService>().To<ModelSyncService>().ToSingleton();
        service = binder->GetInstance<ModelSyncService>();
        // Each signal adds one entry with its names, so the tests can check both how often a
        // signal was sent and what it carried.
        binder->GetInstance<Data::SyncConfigsSignal>()->AddListener(
            [this](const Data::SyncNames& names) { configSignals.push_back(names); });
        binder->GetInstance<Data::SyncStatesSignal>()->AddListener(
            [this](const Data::SyncNames& names) { stateSignals.push_back(names); });
        binder->GetInstance<ConnectionDisconnectedSignal>()->AddListener(
            [this](FlowDisconnectReason reason) { disconnects.push_back(reason); });
    }

    void Connect()
    {
        MakeService();
        // The log is looked at in the moment the result resolves, which is how a test can prove
        // that the completed event came before start-up went on. When the service resolves at
        // once, this runs before Connect returns.
        service->TryConnectToServer().Then([this] {
            resolvedAfterCompletedLine = Log().ContainsAny("Sending event OnModelSyncCompleted");
            ++resolved;
        });
    }

    // One frame, then, while a transfer is in flight, the wait for it: engine time never runs
    // ahead of the server, so the order of answers and time limits is the same on every run.
    void StepPaced()
    {
        Step();
        // No frame is stepped while waiting, so the transfers have to be polled here; otherwise
        // the number in flight would not fall and the loop would not end.
        while (Engine::WebRequest::InFlightCount() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Engine::WebRequest::PollAll();
        }
    }
    // Seconds of engine time at 60 frames each, cut down to whole frames: 0.5 gives 30. Waiting
    // for transfers in between adds no engine time.
    void StepSeconds(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            StepPaced();
    }
    // The limit is in engine seconds, so the default of 60 allows 3600 frames. The condition is
    // tested before each frame and once more at the end, so one that comes true in the last frame
    // still counts.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 60)
    {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            if (done())
                return true;
            StepPaced();
        }
        return done();
    }
    bool Connected() { return service->State() == SyncLoopState::Connected; }

    // Gives the position of the first entry that contains the text, so two results can be compared
    // to check the order of events. An absent text gives npos, the largest value, which sorts
    // after any real position.
    size_t Line(std::string_view text)
    {
        const auto& entries = Log().Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message.find(text) != std::string::npos)
                return i;
        return std::string::npos;
    }
    std::string SyncRow(const std::string& sql) const
    {
        std::vector<std::string> rows = LocalRows(sql);
        // The marker separates a query without rows from a row holding an empty text.
        return rows.empty() ? std::string("<none>") : rows.front();
    }
    // Gives the sync status as stored text. In these tests 0 is Updated, 1 is Outdated and 2 is
    // InProgress.
    std::string StateSync(const std::string& id) const
    {
        return SyncRow("SELECT state_sync FROM state WHERE state_id=" + Literal(id));
    }
    // A port with nothing listening on it.
    static int DeadPort()
    {
        // The port is read while the probe still runs; once it has stopped, connections to that
        // port find no listener.
        Loopback::LoopbackGameServer probe;
        probe.Start();
        const int port = probe.Port();
        probe.Stop();
        return port;
    }

    Loopback::LoopbackGameServer server;
    std::string previousCheckUrl;
    std::shared_ptr<Data::GameDB> db;
    std::unique_ptr<Platform::Ioc::InjectionBinder> binder;
    std::shared_ptr<ModelSyncService> service;
    std::vector<Data::SyncNames> configSignals;
    std::vector<Data::SyncNames> stateSignals;
    std::vector<FlowDisconnectReason> disconnects;
    int resolved = 0;
    // Holds what the log showed when the result last resolved, not what it shows when the test
    // reads it.
    bool resolvedAfterCompletedLine = false;
};

// ---- modes ----

TEST_F(ModelSyncFlowTest, TheModeComesFromTheConnectionDocumentInAnyCase)
{
    struct Case {
        const char* document;
        SyncType type;
        bool resolvedAtOnce;
        bool configurationError;
        // The limit expected when the document gives no usable number for syncLoopLength.
        float limit = 5;
    };
    // An unknown mode falls back to OnDemand and logs an error, while a syncLoopLength that is not
    // a number quietly leaves the limit at 5. In the fifth case the 7 is taken as given.
    const Case cases[] = {
        {R"({"syncType":"off"})", SyncType::Off, true, false},
        {R"({"syncType":"OFF"})", SyncType::Off, true, false},
        {R"({"syncType":"ondemand"})", SyncType::OnDemand, false, false},
        {R"({"syncType":"sometimes"})", SyncType::OnDemand, false, true},
        {R"({"syncType":"continuous","syncLoopLength":7})", SyncType::Continuous, false, false, 7},
        {R"({"syncType":"Continuous","syncLoopLength":"soon"})", SyncType::Continuous, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Clears the documents of the previous case. The server address is then added first and
        // the case's document over it, so each case needs to name only the keys it is about.
        GameApplication::ResetStatics();
        Configure(R"({"server":")" + server.Url() + R"("})");
        Configure(c.document);
        Log().Clear();
        server.ClearRequests();
        resolved = 0;
        Connect();
        // A single frame, too short for log-in and download, so only a mode that works on local
        // data can have resolved by now.
        Step();
        EXPECT_EQ(service->ConfiguredSyncType(), c.type);
        EXPECT_EQ(service->SyncLoopLength(), c.limit);
        EXPECT_EQ(resolved, c.resolvedAtOnce ? 1 : 0);
        EXPECT_EQ(Log().Contains(Engine::LogType::Error, "Wrong configuraton in connection config file, the syncType "
                                                         "key is not of the type SyncType \n Message received:"),
                  c.configurationError);
        if (c.type == SyncType::Off) {
            // Stepped for a second so that a request sent late would be seen as well.
            StepSeconds(1);
            EXPECT_TRUE(server.Requests().empty()) << "Off sends nothing";
        }
        service.reset();
        binder.reset();
    }
}

TEST_F(ModelSyncFlowTest, TheShippedConnectionDocumentStartsOnLocalDataAtOnce)
{
    // No document is configured here, so the shipped one decides. No frame is stepped either: the
    // result has to resolve inside the call.
    Connect();
    EXPECT_EQ(service->ConfiguredSyncType(), SyncType::Off);
    EXPECT_EQ(resolved, 1);
}

TEST_F(ModelSyncFlowTest, SyncEnabledFalseBlocksOnDemandUploads)
{
    Configure(R"({"server":")" + server.Url() + R"(","syncType":"OnDemand","syncEnabled":false,"syncLoopLength":600})");
    Connect();
    // Log-in and download still work with syncEnabled off; only the upload asked for below is
    // blocked.
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    // Drops the log-in and download requests, so any request seen afterwards would have to come
    // from SyncData.
    server.ClearRequests();
    service->SyncData();
    StepSeconds(1);
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Warning, "DataSync is disabled, will not attempt to sync player state"));
    EXPECT_TRUE(server.Requests().empty());
}

// ---- log-in and download ----

TEST_F(ModelSyncFlowTest, LogInAndDownloadStoreTheRowsAndTheSyncValuesThenStartUpGoesOn)
{
    // Row 7 travels packed, as base64 inside a data key, and row 1 travels as plain JSON, so one
    // download covers both forms.
    const std::string blob = ModelSyncService::Base64Encode(R"({"id":"7","name":"Hat"})");
    // A fixed clock, so the stored update time can be compared with a constant.
    server.SetServerTime("2015-01-01T12:00:00Z");
    server.SetNextPlayerId(123);
    server.SetGameData("item_config", R"([{"id":"1","name":"A"},{"id":"7","data":")" + blob + R"("}])");
    // Offers a changed services row, which must not replace the bound one, and then a table the
    // database does not have, whose name must turn up in the log.
    server.SetGameData("mirl_config", R"([{"id":"services","bound":false}])");
    server.SetGameData("nothing_config", R"([{"id":"1"}])");
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return resolved > 0; }));

    const std::vector<Loopback::RecordedRequest> logins = server.RequestsTo("/players/login");
    ASSERT_EQ(logins.size(), 1u);
    const Loopback::RecordedRequest& login = logins[0];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.target, "/players/login?playerId=0&platform=Android");
    // The body is a single space and not empty, which is why Content-Length is 1 below.
    EXPECT_EQ(login.body, " ");
    // An empty header may not survive the transfer; the handler's own tests see the raw bytes.
    EXPECT_EQ(login.Header("token").value_or(""), "");
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"clientVersion", "1.0"},
                                                          {"clientConfigVersion", "1.0"},
                                                          {"Content-Length", "1"},
                                                          {"Content-Type", "application/json"}})
        EXPECT_EQ(login.Header(name), value) << name;

    EXPECT_EQ(Engine::StoredSettings::GetString("playerId"), "123");
    const std::string token = server.TokenOf(123);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(db->LoadSyncInfo("token"), token);
    EXPECT_FALSE(Log().ContainsAny(token)) << "the token is never logged";
    EXPECT_EQ(db->LoadSyncInfo("lastConfigUpdate"), "2015-01-01T12:00:00Z");
    auto clock = binder->GetInstance<ServerTime>();
    EXPECT_EQ(clock->BaseTime(), clock->ToLocal("2015-01-01T12:00:00Z")) << "the configuration time sets the clock";
    // Moves the server clock on, so that the new base time can only come from the GetServerTime
    // call and not from the download.
    server.SetServerTime("2020-05-05T10:00:00Z");
    service->GetServerTime();
    EXPECT_TRUE(StepUntil([&] { return clock->BaseTime() == clock->ToLocal("2020-05-05T10:00:00Z"); }, 2));

    ASSERT_EQ(configSignals.size(), 1u);
    // The name appears once for each stored row, and two rows of item_config were stored. The
    // refused mirl_config row and the unknown table add nothing.
    EXPECT_EQ(configSignals[0], (Data::SyncNames{"item_config", "item_config"}));
    EXPECT_EQ(SyncRow("SELECT item_config_data FROM item_config WHERE item_config_id='7'"),
              R"({"id":"7","name":"Hat"})");
    EXPECT_EQ(SyncRow("SELECT mirl_config_data FROM mirl_config"), R"({"bound":true})")
        << "a download never picks the bound services";
    EXPECT_TRUE(Log().ContainsAny("nothing_config"));

    EXPECT_TRUE(resolvedAfterCompletedLine) << "start-up goes on after \"Sending event OnModelSyncCompleted\"";
    EXPECT_TRUE(Connected());
    EXPECT_FALSE(service->IsTimeOut());
}

TEST_F(ModelSyncFlowTest, TheDatabaseFileIsPrivateToItsOwner)
{
    const auto perms = std::filesystem::status(LocalPath()).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // Without this, a file with no permissions at all would satisfy the check above.
    EXPECT_NE(perms & std::filesystem::perms::owner_read, std::filesystem::perms::none);
}

TEST_F(ModelSyncFlowTest, ADownloadStoresWhatItMayAndLogsAndSkipsTheRest)
{
    MakeService();
    int sharedSignals = 0;
    binder->GetInstance<Data::SyncSharedStateSignal>()->AddListener([&](const Data::SyncNames&) { ++sharedSignals; });
    // Stored first, so that the answer has something to be measured against: a valid date must
    // survive an unreadable one, and progress 4 must survive a remote value that is not higher.
    db->SaveSyncInfo("maxProgress", "4");
    db->SaveSyncInfo("lastStateUpdate", "2016-01-01T00:00:00Z");
    // The remote maxProgress equals the stored 4, which is handled like a lower one. In
    // sharedData, level_state follows the null event_state both as written and by name, so L3 is
    // not reached; L2 sits in the other object and is stored.
    service->HandleGetdataResponse(RequestResult::Ok, R"({
        "lastStateUpdate": "yesterday",
        "maxProgress": 4,
        "playerData": {"wallet": {}, "progress": {"level": 3}},
        "sharedData": {"state": [{"id": "wallet", "coins": 1}], "event_state": null, "level_state": [{"id": "L3"}]},
        "listStateData": {"level_state": [{"id": "L2", "stars": 1}]}
    })");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "lastStateUpdate \"yesterday\" is no time; ignored"));
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2016-01-01T00:00:00Z");
    EXPECT_TRUE(Log().ContainsAny("ModelSync - got a lower remote maxProgress, ignoring it"));
    EXPECT_EQ(stateSignals, std::vector<Data::SyncNames>{{"progress"}})
        << "an empty state is neither stored nor announced";
    EXPECT_EQ(SyncRow("SELECT state_data FROM state WHERE state_id='wallet'"), "{}");
    EXPECT_EQ(SyncRow("SELECT state_data FROM state WHERE state_id='progress'"), R"({"level":3})");
    EXPECT_EQ(SyncRow("SELECT group_concat(level_state_id) FROM level_state"), "L2")
        << "no shared table named \"state\"; a null table ends the walk over its object";
    // Both objects can carry shared rows, yet one answer sends a single signal.
    EXPECT_EQ(sharedSignals, 1);

    // The cases build on each other: 6 beats the stored 4 and is kept, then a text, a fraction and
    // a lower number each leave the 6 in place.
    for (const auto& [remote, stored] :
         std::vector<std::pair<std::string, std::string>>{{"6", "6"}, {"\"abc\"", "6"}, {"2.5", "6"}, {"3", "6"}}) {
        SCOPED_TRACE(remote);
        service->HandleGetdataResponse(RequestResult::Ok, R"({"maxProgress":)" + remote + "}");
        EXPECT_EQ(db->LoadSyncInfo("maxProgress"), stored);
        EXPECT_EQ(service->GetMaxProgress(), std::stoi(stored));
    }
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "maxProgress \"abc\" is no whole number; ignored"));
}

TEST_F(ModelSyncFlowTest, BlobRowsTravelAsBase64OfTheirJson)
{
    struct Case {
        std::string text;
        std::string base64;
    };
    // The lengths cover each kind of padding: one byte left over takes two signs, two take one,
    // and three take none. The last text has five bytes and so ends in one sign again.
    for (const Case& c : std::vector<Case>{
             {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xc3\xa9t\xc3\xa9", "w6l0w6k="}}) {
        EXPECT_EQ(ModelSyncService::Base64Encode(c.text), c.base64);
        EXPECT_EQ(ModelSyncService::Base64Decode(c.base64), c.text);
    }
    // In turn: padding left off, a sign outside the alphabet, and more data after the padding.
    // Each must give no value at all, not a partly decoded one.
    for (const char* bad : {"YQ", "Y@==", "YQ==YQ=="})
        EXPECT_EQ(ModelSyncService::Base64Decode(bad), std::nullopt) << bad;

    using Platform::Json::Value;
    // A row with an id and packed data is replaced as a whole by the JSON inside, so the stored
    // row has no data key left.
    const Value blob = {{"id", "7"}, {"data", ModelSyncService::Base64Encode(R"({"id":"7","n":1})")}};
    EXPECT_EQ(ModelSyncService::PostReceive(blob).dump(), R"({"id":"7","n":1})");
    const Value broken = {{"id", "7"}, {"data", "not base64!"}};
    EXPECT_EQ(ModelSyncService::PostReceive(broken), broken) << "kept as it came, with an error line";
    const Value wide = {{"id", "7"}, {"data", "x"}, {"a", 1}, {"b", 2}};
    EXPECT_EQ(ModelSyncService::PostReceive(wide), wide) << "four keys make no blob";
}

TEST_F(ModelSyncFlowTest, AFullSyncRequestSendsEveryStateRowUp)
{
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    // The answer is handed straight to the handler, as if a download had asked for the full
    // upload. The wait of 2 seconds is shorter than the five-second loop, so the upload must come
    // from the request itself.
    service->HandleGetdataResponse(RequestResult::Ok, R"({"runFullSync":true})");
    ASSERT_TRUE(StepUntil([&] { return !server.Uploads().empty(); }, 2));
    // Compared as raw text, so the order of keys counts: progress before wallet. Both rows go up
    // although neither has changed.
    EXPECT_EQ(server.Uploads()[0], R"({"playerData":{"progress":{},"wallet":{}}})");
}

// ---- the upload loop ----

TEST_F(ModelSyncFlowTest, UploadsEveryFiveSecondsTurnTheSentRowsUpdated)
{
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    // Six seconds leave room for one five-second period and a little more.
    ASSERT_TRUE(StepUntil([&] { return server.Uploads().size() == 1; }, 6));
    EXPECT_EQ(server.Uploads()[0], R"({"playerData":{}})") << "an idle upload still goes";

    // UpdateState marks the row as changed by itself; the shared row is given its Outdated status
    // explicitly. Both must travel in the same upload, and listStateData appears only now that a
    // shared row has changed.
    ASSERT_TRUE(db->UpdateState("wallet", R"({"coins":5})"));
    ASSERT_TRUE(db->SaveSharedStateRow("level_state", "L1", R"({"id":"L1","stars":3})", Data::SyncStatus::Outdated));
    ASSERT_TRUE(StepUntil([&] { return server.Uploads().size() == 2; }, 6));
    EXPECT_EQ(server.Uploads()[1],
              R"({"playerData":{"wallet":{"coins":5}},"listStateData":{"level_state":[{"id":"L1","stars":3}]}})");
    // The server counts the upload when it arrives. The client still needs some frames to handle
    // the answer and mark the rows.
    StepSeconds(0.5f);
    EXPECT_EQ(StateSync("wallet"), "0") << "Updated once the server took it";
    EXPECT_EQ(SyncRow("SELECT level_state_sync FROM level_state WHERE level_state_id='L1'"), "0");
}

TEST_F(ModelSyncFlowTest, AFailedUploadLeavesItsRowsForTheNextStart)
{
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    ASSERT_TRUE(db->UpdateState("wallet", R"({"coins":9})"));
    // Log-in and download are already done, so the next request under this path is the upload.
    server.ScriptError("players/", 400, "Bad upload");
    ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }, 7));
    EXPECT_EQ(StateSync("wallet"), "2") << "InProgress: not sent again in this run";
    // Longer than one loop period, so an upload loop that was still running would have sent again.
    // The refused upload itself is not among the recorded ones.
    StepSeconds(7);
    EXPECT_EQ(server.Uploads().size(), 0u) << "the flow holds after a failure";

    service.reset();
    binder.reset();
    // Opening the database turns InProgress back into Outdated. That is what keeps a change from
    // being lost when its upload had no confirmed end.
    OpenDatabase(); // the next start
    EXPECT_EQ(StateSync("wallet"), "1") << "Outdated again, so it goes up at the next start";
}

TEST_F(ModelSyncFlowTest, ProgressMadeOfflineIsKeptWhenTheGameGoesBackOnline)
{
    const std::string walletData = "SELECT state_data FROM state WHERE state_id='wallet'";
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    ASSERT_TRUE(db->UpdateState("wallet", R"({"coins":1})"));
    // The change was made before the first upload, so by the second one the server holds coins 1.
    ASSERT_TRUE(StepUntil([&] { return server.Uploads().size() == 2; }, 12));
    StepSeconds(0.5f);
    const std::string playerId = Engine::StoredSettings::GetString("playerId");

    // The server is away: the progress stays on the device, its upload fails.
    server.SetRefusing(true);
    ASSERT_TRUE(db->UpdateState("wallet", R"({"coins":7})"));
    // Waits for the failed upload to end the flow, so the row is left behind as a change the
    // server has not taken.
    ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }, 12));
    service.reset();
    binder.reset();
    OpenDatabase(); // the next start

    server.SetRefusing(false);
    Connect();
    // This log-in downloads while the server still holds coins 1 and the device holds 7, the very
    // conflict the test is about.
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    EXPECT_EQ(Engine::StoredSettings::GetString("playerId"), playerId);
    EXPECT_EQ(SyncRow(walletData), R"({"coins":7})") << "the download left the offline progress";
    // Searching for the digit only tells when the upload has arrived; the exact comparison that
    // follows is the real check.
    ASSERT_TRUE(StepUntil([&] { return server.PlayerData(std::stoll(playerId)).find("7") != std::string::npos; }, 7));
    EXPECT_EQ(server.PlayerData(std::stoll(playerId)), R"({"wallet":{"coins":7}})");
    StepSeconds(0.5f);
    EXPECT_EQ(StateSync("wallet"), "0");
    EXPECT_EQ(SyncRow(walletData), R"({"coins":7})");
}

TEST_F(ModelSyncFlowTest, ADownloadNeverWritesOverARowChangedSinceItsLastUpload)
{
    // Puts the rows into different states: wallet is Outdated, L1 is InProgress, and progress and
    // L2 match the server. Only the last two may take the downloaded values, because the first two
    // hold changes the server has not confirmed.
    MakeService();
    ASSERT_TRUE(db->UpdateState("wallet", R"({"coins":9})"));
    ASSERT_TRUE(db->SyncState("progress", R"({"level":1})"));
    ASSERT_TRUE(db->SaveSharedStateRow("level_state", "L1", R"({"id":"L1","stars":3})", Data::SyncStatus::InProgress));
    ASSERT_TRUE(db->SaveSharedStateRow("level_state", "L2", R"({"id":"L2","stars":1})", Data::SyncStatus::Updated));
    service->HandleGetdataResponse(RequestResult::Ok, R"({
        "playerData": {"wallet": {"coins": 2}, "progress": {"level": 4}},
        "listStateData": {"level_state": [{"id": "L1", "stars": 0}, {"id": "L2", "stars": 2}]}})");
    EXPECT_EQ(SyncRow("SELECT state_data FROM state WHERE state_id='wallet'"), R"({"coins":9})");
    EXPECT_EQ(StateSync("wallet"), "1") << "still to go up";
    EXPECT_EQ(SyncRow("SELECT state_data FROM state WHERE state_id='progress'"), R"({"level":4})");
    EXPECT_EQ(SyncRow("SELECT level_state_data FROM level_state WHERE level_state_id='L1'"),
              R"({"id":"L1","stars":3})");
    EXPECT_EQ(SyncRow("SELECT level_state_data FROM level_state WHERE level_state_id='L2'"),
              R"({"id":"L2","stars":2})");
    ASSERT_EQ(stateSignals.size(), 1u);
    // The protected wallet row is left out of the signal, since its data did not change.
    EXPECT_EQ(stateSignals[0], Data::SyncNames{"progress"});
}

TEST_F(ModelSyncFlowTest, OnDemandDownloadsOnceAndUploadsOnlyWhenAsked)
{
    Configure(R"({"server":")" + server.Url() + R"(","syncType":"OnDemand","syncLoopLength":600})");
    Connect();
    ASSERT_TRUE(StepUntil([&] { return resolved > 0; }));
    // Twelve seconds span two periods of the five-second loop, so a loop running in this mode
    // would be noticed.
    StepSeconds(12);
    // Uploads and downloads share this path, so a count of one rules out both a second download
    // and any upload.
    EXPECT_EQ(server.RequestsTo("/players/1").size(), 1u) << "one download, no upload loop";
    ASSERT_TRUE(db->UpdateState("wallet", R"({"coins":2})"));
    service->SyncData();
    ASSERT_TRUE(StepUntil([&] { return server.Uploads().size() == 1; }, 2));
    EXPECT_EQ(server.Uploads()[0], R"({"playerData":{"wallet":{"coins":2}}})");
}

TEST_F(ModelSyncFlowTest, AskingForAnUploadInTheContinuousModeOnlyWarns)
{
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    service->SyncData();
    // One second ends before the loop's first upload at five, so an upload seen here could only
    // have come from SyncData.
    StepSeconds(1);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning,
                               "SyncData will only work when syncType is OnDemand, sync type is now Continuous"));
    EXPECT_TRUE(server.Uploads().empty());
}

// ---- a server that is down, and the start-up limit ----

TEST_F(ModelSyncFlowTest, AServerThatIsDownIsTriedThreeTimesThenStartUpGoesOnAfterFiveSeconds)
{
    // The empty second argument leaves the time limit at 5 seconds. The ping address still
    // answers, so the result is CantReachServer and not NoInternet.
    ConfigureServer("http://127.0.0.1:" + std::to_string(DeadPort()) + "/", "");
    Connect();
    ASSERT_TRUE(StepUntil([&] { return resolved > 0; }, 10));
    const size_t first = Line("Request [Login] failed with result [CantReachServer] retrying #1");
    const size_t second = Line("Request [Login] failed with result [CantReachServer] retrying #2");
    const size_t cancel = Line("Failed to perform request 3 times. Canceling request.");
    const size_t timeout = Line("ModelSync - Timing out...");
    // An absent line has the largest position. Once this one is known to be there, the chain of
    // comparisons below proves that the three earlier lines are there too.
    ASSERT_NE(timeout, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, cancel);
    EXPECT_LT(cancel, timeout);
    EXPECT_EQ(service->State(), SyncLoopState::DisconnectedOnHold);
    // Three attempts, but one disconnect: the reason is reported when the request is given up, not
    // for each try.
    EXPECT_EQ(disconnects, std::vector<FlowDisconnectReason>{FlowDisconnectReason::CantReachServer});

    Log().Clear();
    StepSeconds(10);
    EXPECT_FALSE(Log().ContainsAny("TryLogin")) << "the flow holds for the session";
}

TEST_F(ModelSyncFlowTest, AnAnswerAfterTheTimeOutIsDroppedAndTheNextAttemptIsApplied)
{
    ConfigureServer(server.Url(), R"(,"syncLoopLength":1)");
    // The server holds its answer for two seconds against a limit of one. The loop below uses Step
    // and not StepPaced, because StepPaced would wait for the transfer and the limit could not
    // pass first.
    server.SetStallSeconds(2);
    Connect();
    // Engine time runs on while the stalled log-in is in flight.
    for (int frame = 0; frame < 600 && !service->IsTimeOut(); ++frame)
        Step();
    ASSERT_TRUE(service->IsTimeOut());
    EXPECT_EQ(resolved, 1) << "start-up goes on";
    // Lets the second attempt be answered in time.
    server.SetStallSeconds(0);

    ASSERT_TRUE(StepUntil([&] { return Connected(); }, 20));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "HandleGetdataResponse - ModelSyncCompleted timed out"));
    // The late answer is not used even though it is a success; the flow starts over with a log-in
    // of its own.
    EXPECT_EQ(server.RequestsTo("/players/login").size(), 2u) << "one late answer dropped, the next one applied";
    EXPECT_TRUE(Log().ContainsAny("Sending event OnModelSyncCompleted"));
}

// ---- the error handler ----

TEST_F(ModelSyncFlowTest, TheErrorHandlerHoldsTheFlowOrStartsANewPlayer)
{
    auto error = [](int code, const std::string& message) {
        return R"({"error":{"message":")" + message + R"(","type":"t","code":)" + std::to_string(code) +
               R"(,"title":"","when":""}})";
    };
    struct Case {
        RequestResult result;
        std::string body;
        SyncLoopState state;
        FlowDisconnectReason reason;
    };
    // The reason expected where a case sets none of its own. It is the one left by the NoInternet
    // failure that opens each round of the loop.
    const FlowDisconnectReason kept = FlowDisconnectReason::NoInternet;
    // Code 500 splits by its message: the exact text for an unknown player starts over as a new
    // player, any other text holds the flow. Code 401 in an error object acts the same as the
    // UnAuthorized result.
    const Case cases[] = {
        {RequestResult::NoInternet, "", SyncLoopState::DisconnectedOnHold, FlowDisconnectReason::NoInternet},
        {RequestResult::CantReachServer, "", SyncLoopState::DisconnectedOnHold, FlowDisconnectReason::CantReachServer},
        {RequestResult::UnAuthorized, "", SyncLoopState::LoggingIn, FlowDisconnectReason::ExpiredToken},
        {RequestResult::InternalServerError, "", SyncLoopState::DisconnectedOnHold,
         FlowDisconnectReason::ServerInternalError},
        {RequestResult::OkWithErrorInside, error(17, "u"), SyncLoopState::DisconnectedOnHold,
         FlowDisconnectReason::ClientUpdateStarted},
        {RequestResult::OkWithErrorInside, error(401, "expired"), SyncLoopState::LoggingIn,
         FlowDisconnectReason::ExpiredToken},
        {RequestResult::OkWithErrorInside, error(500, "User not foundPlayer not found"), SyncLoopState::LoggingIn,
         kept},
        {RequestResult::OkWithErrorInside, error(500, "other"), SyncLoopState::DisconnectedOnHold, kept},
        {RequestResult::BadRequest, "", SyncLoopState::DisconnectedOnHold, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.empty() ? Server::RequestResultName(c.result) : c.body);
        // A new service for each case, because an expired token is allowed one log-in only and an
        // earlier case would use it up.
        MakeService();
        service->HandleErrorResponse(RequestResult::NoInternet, "");
        Engine::StoredSettings::SetString("playerId", "55");
        db->SaveSyncInfo("lastStateUpdate", "2016-01-01T00:00:00Z");
        // Forgets the signal of the preparing failure, so exactly one reason is left to compare.
        disconnects.clear();
        service->HandleErrorResponse(c.result, c.body);
        EXPECT_EQ(service->State(), c.state);
        EXPECT_EQ(disconnects, std::vector<FlowDisconnectReason>{c.reason});
        // Logging in again has two forms. An expired token keeps the player, so id 55 and the
        // update time stay; an unknown player is dropped, so the id becomes 0 and the update time
        // is emptied to fetch everything.
        const bool newPlayer = c.state == SyncLoopState::LoggingIn && c.reason != FlowDisconnectReason::ExpiredToken;
        EXPECT_EQ(Engine::StoredSettings::GetString("playerId"), newPlayer ? "0" : "55");
        EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), newPlayer ? "" : "2016-01-01T00:00:00Z");
    }
}

TEST_F(ModelSyncFlowTest, AnExpiredTokenLogsInAgainOnceThenHolds)
{
    MakeService();
    service->HandleErrorResponse(RequestResult::UnAuthorized, "");
    EXPECT_EQ(service->State(), SyncLoopState::LoggingIn);
    // The second refusal comes with no successful download in between. Logging in again here could
    // go round forever, so the flow holds.
    service->HandleErrorResponse(RequestResult::UnAuthorized, "");
    EXPECT_EQ(service->State(), SyncLoopState::DisconnectedOnHold) << "no second log-in before a download";
    service.reset();
    binder.reset();
    disconnects.clear();

    ConfigureServer(server.Url());
    // This path is the download of player 1 and does not match players/login, so the first log-in
    // succeeds and the token is refused afterwards.
    server.ScriptError("players/1", 401, "Token expired");
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }, 10));
    // The first log-in, then the one that follows the refused download.
    EXPECT_EQ(server.RequestsTo("/players/login").size(), 2u);
    EXPECT_EQ(disconnects, std::vector<FlowDisconnectReason>{FlowDisconnectReason::ExpiredToken});
}

TEST_F(ModelSyncFlowTest, ARefusedLogInHoldsTheFlowAndAnUnknownPlayerLogsInAnew)
{
    ConfigureServer(server.Url());
    // The same code that leads to a new log-in when a download gets it must hold the flow when the
    // log-in itself is refused.
    server.ScriptError("players/login", 401, "Token expired");
    Connect();
    ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }, 5));
    EXPECT_EQ(service->DisconnectReason(), FlowDisconnectReason::ExpiredToken);
    EXPECT_EQ(service->State(), SyncLoopState::DisconnectedOnHold);
    service.reset();
    binder.reset();

    Engine::StoredSettings::SetString("playerId", "55");
    server.SetNextPlayerId(9);
    server.ScriptError("players/login", 500, "User not foundPlayer not found");
    disconnects.clear();
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }, 10));
    const std::vector<Loopback::RecordedRequest> logins = server.RequestsTo("/players/login");
    // The requests are not cleared between the two halves, so entry 0 is the refused log-in from
    // above, entry 1 asks for player 55 and entry 2 is the new start with id 0.
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[1].target, "/players/login?playerId=55&platform=Android");
    EXPECT_EQ(logins[2].target, "/players/login?playerId=0&platform=Android");
    EXPECT_EQ(Engine::StoredSettings::GetString("playerId"), "9");
}

// ---- the version check ----

TEST_F(ModelSyncFlowTest, TheVersionCheckDropsTheTokenAndHandsAFailureToTheErrorHandler)
{
    // 311 characters in all, well over the 200 that are logged, so the line has to be cut.
    const std::string longBody = R"({"note":")" + std::string(300, 'v') + R"("})";
    struct Case {
        const char* name;
        std::optional<Loopback::ScriptedAnswer> answer;
        std::string logged;
        // The reason the error handler holds the flow for; nothing when it is not called.
        std::optional<FlowDisconnectReason> hold;
    };
    const std::string updateError = R"({"error":{"message":"M","type":"t","code":17,"title":"T","when":""}})";
    // The same update code arrives in two ways. As a status it becomes ClientUpdateRequired and
    // the reason stays Undefined; inside an error object it becomes ClientUpdateStarted. The first
    // case scripts nothing and takes the server's own empty object.
    const Case cases[] = {
        {"ok", std::nullopt, "HandleGetVersionResponse (result=Ok)\nresponse={}", std::nullopt},
        {"long answer", Loopback::ScriptedAnswer{"version", "200", longBody},
         "HandleGetVersionResponse (result=Ok)\nresponse=" + longBody.substr(0, 200) + "... TRUNCATED", std::nullopt},
        {"update status", Loopback::ScriptedAnswer{"version", "17", "{}"},
         "HandleGetVersionResponse (result=ClientUpdateRequired)\nresponse={}", FlowDisconnectReason::Undefined},
        {"update error object", Loopback::ScriptedAnswer{"version", "200", updateError},
         "HandleGetVersionResponse (result=OkWithErrorInside)\nresponse=" + updateError,
         FlowDisconnectReason::ClientUpdateStarted},
    };
    ConfigureServer(server.Url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeService();
        if (c.answer)
            server.Script(*c.answer);
        server.ClearRequests();
        Log().Clear();
        // A token has to be there first, otherwise dropping it would not be visible.
        ASSERT_TRUE(db->SaveSyncInfo("token", "abc"));
        bool done = false;
        // The lambda is a coroutine and so takes its references as parameters and captures
        // nothing. Parameters are copied into the coroutine's frame, while captures would live in
        // the lambda object, which is gone before the routine resumes.
        service->routineRunner->StartCoroutine([](ModelSyncService& sync, bool& finished) -> Engine::Routine {
            Engine::Routine check = sync.TryGetVersion();
            // Hands the inner routine to the runner and resumes when it has ended, so finished
            // means that the version answer was handled.
            co_yield std::move(check);
            finished = true;
        }(*service, done));
        ASSERT_TRUE(StepUntil([&] { return done; }, 10));

        EXPECT_EQ(db->LoadSyncInfo("token"), "");
        const std::vector<Loopback::RecordedRequest> sent = server.RequestsTo("/version");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Header("token").value_or(""), "") << "the dropped token does not travel";
        EXPECT_TRUE(Log().ContainsAny("TryGetVersion"));
        EXPECT_TRUE(Log().ContainsAny(c.logged));
        // The first 200 characters hold 9 of JSON and 191 of the letter, so a run of 201 could
        // only come from an uncut body.
        EXPECT_FALSE(Log().ContainsAny(std::string(201, 'v')));
        // The line must appear exactly in the cases where the flow is not held.
        EXPECT_EQ(Log().ContainsAny("HandleGetVersionResponse - no update required"), !c.hold);
        EXPECT_EQ(disconnects,
                  c.hold ? std::vector<FlowDisconnectReason>{*c.hold} : std::vector<FlowDisconnectReason>{});
        EXPECT_EQ(service->State(), c.hold ? SyncLoopState::DisconnectedOnHold : SyncLoopState::LoggingIn);
        service.reset();
        binder.reset();
        disconnects.clear();
    }
}

// ---- the user switch ----

TEST_F(ModelSyncFlowTest, ASwitchToAnotherPlayerLogsInAsItAndFetchesItsWholeState)
{
    ConfigureServer(server.Url());
    Connect();
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    // Leaves only the requests that the switch causes, so the first log-in does not count below.
    server.ClearRequests();
    int starts = 0;
    // Added after the first start, so the count covers the restart alone.
    binder->GetInstance<ModelSyncStartSignal>()->AddListener([&] { ++starts; });

    service->SwitchUserAndRestartFlow("77");
    // No frame has been stepped yet: the start signal, the reset dates and the emptied token are
    // all in place when the call returns.
    EXPECT_EQ(starts, 1);
    // The server sends rows uploaded after this date, so a date years back brings down the new
    // player's whole state.
    EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(db->LoadSyncInfo("lastSharedStateUpdate"), "2015-01-01T12:00:00Z");
    // The token belongs to the previous player and must not travel with the new id.
    EXPECT_EQ(db->LoadSyncInfo("token"), "");
    ASSERT_TRUE(StepUntil([&] { return !server.RequestsTo("/players/login").empty(); }));
    EXPECT_EQ(server.RequestsTo("/players/login")[0].target, "/players/login?playerId=77&platform=Android");
    ASSERT_TRUE(StepUntil([&] { return Connected(); }));
    // Checked after the flow is connected again, so a second log-in left over from the old flow
    // would have shown up by now.
    EXPECT_EQ(server.RequestsTo("/players/login").size(), 1u) << "one log-in for one switch";
}

} // namespace

// What the server sync costs beside the same work written plainly, on the shipped schema and the
// loopback game server:
//   uploading 100 outdated shared rows: the service's upload (collect and mark, build the body,
//   send through its handler with the frame loop, mark the sent rows) beside one SELECT, a JSON
//   dump, one cpp-httplib POST and one UPDATE on a single connection;
//   applying a 100-row download: the service's handler beside 100 upserts on a single connection.
// The game's database opens a connection per operation, so most of the gap is connections.

#include "app/tools/LoopbackGameServer.h"
#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/settings/StoredSettings.h"
#include "engine/web/WebRequest.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/data/Sqlite.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/sync/ModelSyncService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Vostrel;

constexpr int Rows = 100;
constexpr const char* Table = "level_state";

// Runs routines on the engine's own runner.
class EngineRunner : public IRoutineRunner {
public:
    explicit EngineRunner(Engine::Runtime& runtime) : m_runtime(runtime) {}
    Engine::RoutineHandle StartCoroutine(Engine::Routine method) override
    {
        return m_runtime.Routines().Start(std::move(method));
    }
    void StopCoroutine(const Engine::RoutineHandle& routine) override { m_runtime.Routines().Stop(routine); }

private:
    Engine::Runtime& m_runtime;
};

struct Sync {
    Engine::LogCapture quiet;
    fs::path scratch = fs::temp_directory_path() / ("house-bench-sync-" + std::to_string(getpid()));
    std::unique_ptr<Engine::Runtime> runtime;
    Loopback::LoopbackGameServer server;
    std::shared_ptr<Data::GameDB> db;
    std::shared_ptr<ModelSyncService> service;
    int64_t playerId = 0;

    Sync()
    {
        fs::remove_all(scratch);
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{scratch / "data", scratch / "data"});
        std::string error;
        Data::GameDbBuilder::Build(fs::path(HOUSE_SOURCE_DIR) / "assets" / "DB", scratch / "shipped" / "DB" / "game.db",
                                   error);
        Data::GameDB::SetShippedFolder((scratch / "shipped").string());
        db = std::make_shared<Data::GameDB>([](std::string_view) { return Data::DataElement::Null(); });
        db->InitDB();
        db->RegisterAndInitSharedState(Table);
        for (int i = 0; i < Rows; ++i)
            db->SaveSharedStateRow(Table, std::string("L").append(std::to_string(i)), Row(i),
                                   Data::SyncStatus::Updated);
        server.Start();
        service = std::make_shared<ModelSyncService>();
        service->_gameDB = db;
        service->routineRunner = std::make_shared<EngineRunner>(*runtime);
        Server::ConnectionSettings settings;
        settings.server = server.Url();
        service->Init(settings);
        LogIn();
    }
    ~Sync()
    {
        service.reset();
        server.Stop();
        runtime.reset();
        db.reset();
        Data::GameDB::SetShippedFolder("");
        fs::remove_all(scratch);
    }

    static std::string Row(int i)
    {
        return R"({"id":"L)" + std::to_string(i) + R"(","stars":3,"score":12345,"done":true})";
    }
    // A token of the loopback server, so that uploads are taken.
    void LogIn()
    {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Post("/players/login?playerId=0&platform=Android", " ", "application/json");
        auto body = Platform::Json::Parse(answer ? answer->body : std::string());
        playerId = body ? (*body)["playerId"].get<int64_t>() : 0;
        Engine::StoredSettings::SetString("playerId", std::to_string(playerId));
        db->SaveSyncInfo("token", body ? (*body)["token"].get<std::string>() : std::string());
    }
    void MarkAllOutdated() { db->SetSyncStatus(Data::SyncStatus::Updated, Data::SyncStatus::Outdated); }
    // Frames until the upload has been answered and handled. While the server answers, this
    // thread sleeps between polls, as the plain client blocks in its POST: a spinning poll would
    // count the wait as the service's CPU (the game polls once a frame, not in a loop).
    void RunUpload()
    {
        const size_t before = server.Uploads().size();
        Engine::RoutineHandle upload = runtime->Routines().Start(service->TrySyncData());
        while (!upload.IsDone()) {
            runtime->StepFrames(1, 0.0f);
            while (Engine::WebRequest::InFlightCount() > 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(20));
                Engine::WebRequest::PollAll();
            }
        }
        if (server.Uploads().size() != before + 1)
            Engine::Debug::LogError("bench: the upload did not reach the server");
    }
};

void BM_UploadThroughTheService(benchmark::State& state)
{
    Sync sync;
    for (auto _ : state) {
        sync.MarkAllOutdated();
        sync.RunUpload();
    }
}
BENCHMARK(BM_UploadThroughTheService)->Unit(benchmark::kMicrosecond);

void BM_UploadWrittenPlainly(benchmark::State& state)
{
    Sync sync;
    const std::string path = sync.db->DbPath();
    httplib::Client client("127.0.0.1", sync.server.Port());
    const std::string target = "/players/" + std::to_string(sync.playerId) + "?lastStateUpdate=&lastSharedUpdate=";
    const httplib::Headers headers{{"token", sync.db->LoadSyncInfo("token")}};
    for (auto _ : state) {
        sync.MarkAllOutdated();
        Data::SqliteConnection db(path, Data::SqliteConnection::Mode::ReadWrite, 1000);
        Platform::Json::Value body = {{"playerData", Platform::Json::Value::object()}};
        Data::SqliteStatement select = db.Prepare("SELECT level_state_data FROM level_state WHERE level_state_sync=1");
        while (select.Step())
            body["listStateData"][Table].push_back(*Platform::Json::Parse(select.ColumnText(0)));
        db.Execute("UPDATE level_state SET level_state_sync=2 WHERE level_state_sync=1");
        auto answer = client.Post(target, headers, body.dump(), "application/json");
        benchmark::DoNotOptimize(answer);
        db.Execute("UPDATE level_state SET level_state_sync=0 WHERE level_state_sync=2");
    }
}
BENCHMARK(BM_UploadWrittenPlainly)->Unit(benchmark::kMicrosecond);

std::string Download()
{
    Platform::Json::Value rows = Platform::Json::Value::array();
    for (int i = 0; i < Rows; ++i)
        rows.push_back(*Platform::Json::Parse(Sync::Row(i)));
    return Platform::Json::Value{{"sharedData", {{Table, rows}}}}.dump();
}

void BM_ApplyDownloadThroughTheService(benchmark::State& state)
{
    Sync sync;
    const std::string download = Download();
    for (auto _ : state)
        sync.service->HandleGetdataResponse(Server::RequestResult::Ok, download);
}
BENCHMARK(BM_ApplyDownloadThroughTheService)->Unit(benchmark::kMicrosecond);

void BM_ApplyDownloadAsRawUpserts(benchmark::State& state)
{
    Sync sync;
    const std::string download = Download();
    for (auto _ : state) {
        Data::SqliteConnection db(sync.db->DbPath(), Data::SqliteConnection::Mode::ReadWrite, 1000);
        auto json = Platform::Json::Parse(download);
        for (const auto& row : (*json)["sharedData"][Table])
            db.Execute("INSERT INTO level_state (level_state_id, level_state_data) VALUES (?, ?) "
                       "ON CONFLICT(level_state_id) DO UPDATE SET level_state_data=excluded.level_state_data",
                       {row["id"].get<std::string>(), row.dump()});
    }
}
BENCHMARK(BM_ApplyDownloadAsRawUpserts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

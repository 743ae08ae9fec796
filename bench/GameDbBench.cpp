// The cost of saving a state model: one save of a 20-entry wallet through StateModel (JSON
// writing, the access lock, the file check of the kept connection, one bound UPDATE committed on
// its own, as a save outside a frame is) beside a raw prepared SQLite upsert of the same row on a
// connection kept open, in the game's journal mode (write-ahead logging, synchronous NORMAL). For
// comparison: the same upsert under the rollback journal with full sync, and a connection opened
// and closed around each update in both modes.
//
// And the cost of reading a state row, as the start does a dozen times: GameDB's LoadStateText on
// its kept connection beside a connection opened, read from and closed for each read.

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/data/GameDB.h"
#include "framework/data/Sqlite.h"
#include "framework/data/StateModel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Vostrel::Data;
namespace fs = std::filesystem;

struct WalletEntry {
    int Value = 0;
    int Min = 0;
    int Max = 999999;
    int64_t TotalIncome = 0;
    int64_t TotalSpending = 0;
    template <class V> void Fields(V& v)
    {
        v("Value", Value)("Min", Min)("Max", Max)("TotalIncome", TotalIncome)("TotalSpending", TotalSpending);
    }
};

struct WalletData : IStateData {
    std::map<std::string, WalletEntry> dataDic;
    std::string GetStateName() const override { return "weppCurrencyState"; }
    template <class V> void Fields(V& v) { v("dataDic", dataDic); }
};

class WalletModel : public StateModel<WalletData> {
public:
    explicit WalletModel(std::shared_ptr<IGameDB> db)
    {
        _gameDB = std::move(db);
        for (int i = 0; i < 20; ++i)
            _data.dataDic["currency" + std::to_string(i)] = WalletEntry{100 + i, 0, 999999, 5000, 4000};
    }
    bool Increase(int amount)
    {
        WalletEntry& gold = _data.dataDic["currency0"];
        gold.Value += amount;
        gold.TotalIncome += amount;
        return Save();
    }
    std::string Json() const { return Platform::Json::ToJson(_data); }
};

// Two texts of the wallet that differ in one digit, so every write really changes the row
// (SQLite leaves a page alone when a row is rewritten with the same content).
std::array<std::string, 2> WalletTexts(const std::shared_ptr<IGameDB>& db)
{
    WalletModel wallet(db);
    std::string first = wallet.Json();
    std::string second = first;
    second.replace(second.find("\"Value\":100"), 11, "\"Value\":101");
    return {first, second};
}

// A data folder with the game database opened as at start-up.
class Fixture {
public:
    Fixture()
    {
        Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
        m_root = fs::temp_directory_path() / ("gamedb-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "shipped" / "DB");
        {
            SqliteConnection db((m_root / "shipped" / "DB" / "game.db").string(),
                                SqliteConnection::Mode::ReadWriteCreate, 0);
            db.ExecuteScript("PRAGMA journal_mode=DELETE;"
                             "CREATE TABLE db_version (db_version_version INTEGER NOT NULL);"
                             "INSERT INTO db_version VALUES (1);"
                             "CREATE TABLE state (state_id TEXT PRIMARY KEY NOT NULL, state_data TEXT NOT NULL"
                             " DEFAULT '{}', state_sync INTEGER NOT NULL DEFAULT 0);"
                             "INSERT INTO state VALUES ('weppCurrencyState', '{}', 0);");
        }
        Engine::Application::SetPersistentDataPath((m_root / "data").string());
        GameDB::SetShippedFolder((m_root / "shipped").string());
        db = std::make_shared<GameDB>();
        db->InitDB();
    }
    ~Fixture()
    {
        db.reset();
        GameDB::SetShippedFolder("");
        std::error_code error;
        fs::remove_all(m_root, error);
    }
    std::string Path() const { return db->DbPath(); }

    std::shared_ptr<GameDB> db;

private:
    fs::path m_root;
};

void BM_StateModelSave(benchmark::State& state)
{
    Fixture fixture;
    WalletModel wallet(fixture.db);
    state.SetLabel(std::to_string(wallet.Json().size()) + " bytes of JSON");
    for (auto _ : state)
        benchmark::DoNotOptimize(wallet.Increase(1));
}
BENCHMARK(BM_StateModelSave)->Unit(benchmark::kMicrosecond);

// Argument 0: the game's journal mode, write-ahead logging with normal sync; 1: the rollback
// journal with full sync, for comparison.
void BM_RawPreparedUpsert(benchmark::State& state)
{
    Fixture fixture;
    const auto texts = WalletTexts(fixture.db);
    // Closed, the game's connection leaves the file to this one, which sets its own mode.
    fixture.db->Terminate();
    SqliteConnection db(fixture.Path(), SqliteConnection::Mode::ReadWrite, 1000);
    const bool wal = state.range(0) == 0;
    db.ExecuteScript(wal ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                         : "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;");
    state.SetLabel(wal ? "WAL, synchronous NORMAL" : "DELETE, synchronous FULL");
    SqliteStatement upsert =
        db.Prepare("INSERT INTO state (state_id, state_data, state_sync) VALUES (?, ?, 1)"
                   " ON CONFLICT(state_id) DO UPDATE SET state_data = excluded.state_data, state_sync = 1");
    size_t i = 0;
    for (auto _ : state) {
        upsert.Reset();
        upsert.Bind({std::string("weppCurrencyState"), texts[i++ % 2]});
        benchmark::DoNotOptimize(upsert.Execute());
    }
}
BENCHMARK(BM_RawPreparedUpsert)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Argument 0: the game's write-ahead logging; 1: the rollback journal.
void BM_RawOpenUpdateClose(benchmark::State& state)
{
    Fixture fixture;
    fixture.db->Terminate();
    const bool wal = state.range(0) == 0;
    {
        SqliteConnection db(fixture.Path(), SqliteConnection::Mode::ReadWrite, 1000);
        db.ExecuteScript(wal ? "PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode=DELETE;");
    }
    state.SetLabel(wal ? "WAL" : "DELETE");
    const auto texts = WalletTexts(fixture.db);
    size_t i = 0;
    for (auto _ : state) {
        SqliteConnection db(fixture.Path(), SqliteConnection::Mode::ReadWrite, 1000);
        benchmark::DoNotOptimize(db.Execute("UPDATE state SET state_data = ?, state_sync = ? WHERE state_id = ?",
                                            {texts[i++ % 2], int64_t{1}, std::string("weppCurrencyState")}));
    }
}
BENCHMARK(BM_RawOpenUpdateClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StateLoad(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.db->LoadStateText("weppCurrencyState"));
}
BENCHMARK(BM_StateLoad)->Unit(benchmark::kMicrosecond);

void BM_RawOpenReadClose(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        SqliteConnection db(fixture.Path(), SqliteConnection::Mode::ReadWrite, 1000);
        SqliteStatement read = db.Prepare("SELECT state_data, state_sync FROM state WHERE state_id = ?");
        read.Bind({std::string("weppCurrencyState")});
        benchmark::DoNotOptimize(read.Step() ? read.ColumnText(0) : std::string());
    }
}
BENCHMARK(BM_RawOpenReadClose)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

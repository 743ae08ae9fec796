// The working connection: kept from one operation to the next while the file stays the same,
// replaced when the file at the path changes, dropped after a failure and on Terminate; a change
// made outside a frame is committed when its operation returns.

#include "framework/data/GameDB.h"
#include "framework/data/Sqlite.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <thread>
#include <utility>
#include <vector>

using Engine::LogType;
using Vostrel::Data::GameDB;
using Vostrel::Data::SqliteConnection;
using Vostrel::Data::SyncStatus;

namespace {

namespace fs = std::filesystem;

class GameDBConnectionTest : public Testing::GameDbTest {
protected:
    void SetUp() override
    {
        GameDbTest::SetUp();
        ShipDatabase(1, {"currencyState", "progressState"},
                     "INSERT INTO item_config VALUES ('hat', '{\"id\":\"hat\"}');");
        m_db.InitDB();
        Log().Clear();
    }

    // The stored data of a state row, read by a connection of its own.
    std::string StoredState(const std::string& id) const
    {
        const auto rows = LocalRows("SELECT state_data FROM state WHERE state_id = " + Literal(id));
        return rows.empty() ? "(no row)" : rows[0];
    }

    // True when another connection can take the write lock at once: nothing of ours holds it.
    bool OthersCanWrite() const
    {
        try {
            SqliteConnection other(LocalPath(), SqliteConnection::Mode::ReadWrite, 0);
            other.ExecuteScript("BEGIN IMMEDIATE; ROLLBACK;");
            return true;
        } catch (const Vostrel::Data::SqliteError&) {
            return false;
        }
    }

    // How many descriptors of this process have the file open.
    static int OpenHandles(const std::string& path)
    {
        const fs::path target = fs::weakly_canonical(path);
        int count = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (fs::read_symlink(entry.path(), error) == target)
                ++count;
        }
        return count;
    }

    // How many descriptors of this process have a deleted file of the database folder open.
    int HandlesOnDeletedFiles() const
    {
        const std::string folder = fs::weakly_canonical(LocalPath()).parent_path().string() + "/";
        int count = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::string target = fs::read_symlink(entry.path(), error).string();
            if (target.starts_with(folder) && target.ends_with(" (deleted)"))
                ++count;
        }
        return count;
    }

    // A database like the shipped one whose currencyState holds `data`, written at `path`.
    static void WriteReplacement(const std::string& path, const std::string& data)
    {
        WriteDatabase(path, Testing::TestSchema(1) +
                                "INSERT INTO state (state_id, state_data) VALUES ('currencyState', " + Literal(data) +
                                ");");
    }

    GameDB m_db;
};

TEST_F(GameDBConnectionTest, ARunOfOperationsSharesOneConnectionAndCommitsEachChange)
{
    // The fixture's start was a first one: one connection works on the copy, and one read the
    // shipped file for its version and integrity unless a helper had read it ahead.
    EXPECT_GE(m_db.ConnectionsOpened(), 1);
    EXPECT_LE(m_db.ConnectionsOpened(), 2);

    const int opened = m_db.ConnectionsOpened();
    EXPECT_EQ(m_db.LoadStateText("currencyState"), "{}");
    ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":5})"));
    // Committed when the operation returns, and no lock is held between operations.
    EXPECT_EQ(StoredState("currencyState"), R"({"coins":5})");
    EXPECT_TRUE(OthersCanWrite());
    EXPECT_EQ(m_db.LoadConfigRows("item_config").size(), 1u);
    EXPECT_TRUE(m_db.SaveSyncInfo("token", "t1"));
    EXPECT_EQ(m_db.LoadSyncInfo("token"), "t1");
    EXPECT_TRUE(m_db.SaveSharedStateRow("level_state", "l1", "{}", SyncStatus::Outdated));
    EXPECT_EQ(m_db.GetOutdatedData().playerData.size(), 1u);
    EXPECT_EQ(m_db.ConnectionsOpened(), opened);

    // A change another connection makes between operations is read.
    {
        SqliteConnection other(LocalPath(), SqliteConnection::Mode::ReadWrite, 0);
        other.Execute("UPDATE state SET state_data = ? WHERE state_id = 'progressState'", {std::string("{\"xp\":2}")});
    }
    EXPECT_EQ(m_db.LoadStateText("progressState"), R"({"xp":2})");
}

TEST_F(GameDBConnectionTest, AFileReplacedOrDeletedBetweenOperationsIsSeen)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& local)> change;
    };
    const Case cases[] = {
        {"renamed over it",
         [](const std::string& local) {
             WriteReplacement(local + ".new", R"({"coins":"renamed"})");
             fs::rename(local + ".new", local);
         }},
        {"deleted and written again",
         [](const std::string& local) {
             fs::remove(local);
             WriteReplacement(local, R"({"coins":"rewritten"})");
         }},
        {"copied over in place",
         [](const std::string& local) {
             WriteReplacement(local + ".new", R"({"coins":"copied"})");
             fs::copy_file(local + ".new", local, fs::copy_options::overwrite_existing);
             fs::remove(local + ".new");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":"before"})"));
        c.change(LocalPath());

        const std::optional<std::string> read = m_db.LoadStateText("currencyState");
        ASSERT_TRUE(read.has_value());
        EXPECT_NE(*read, R"({"coins":"before"})");
        EXPECT_EQ(*read, StoredState("currencyState"));
        // Writes land in the file now at the path.
        ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":"after"})"));
        EXPECT_EQ(StoredState("currencyState"), R"({"coins":"after"})");
        EXPECT_EQ(HandlesOnDeletedFiles(), 0) << "a connection to the file as it was stays open";
    }

    // A deleted file fails the operations, creates nothing, and a file put back is used.
    fs::remove(LocalPath());
    EXPECT_EQ(m_db.LoadStateText("currencyState"), std::nullopt);
    EXPECT_FALSE(m_db.UpdateState("currencyState", "{}"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB failed loading state: currencyState"));
    EXPECT_FALSE(fs::exists(LocalPath()));
    WriteReplacement(LocalPath(), R"({"coins":"back"})");
    EXPECT_EQ(m_db.LoadStateText("currencyState"), R"({"coins":"back"})");
}

TEST_F(GameDBConnectionTest, AFailedOperationLeavesNothingBehindForTheNext)
{
    struct Case {
        const char* name;
        std::function<void(GameDB& db)> fail;
    };
    const Case cases[] = {
        {"a missing configuration table", [](GameDB& db) { EXPECT_TRUE(db.LoadConfigRows("gone_config").empty()); }},
        {"a missing shared-state table",
         [](GameDB& db) { EXPECT_FALSE(db.SaveSharedStateRow("gone_state", "x", "{}", SyncStatus::Outdated)); }},
        {"a failing statement", [](GameDB& db) { EXPECT_EQ(db.ExecuteQueryWithLockCheck("UPDATE gone SET x=1"), 0); }},
        // A transaction begun and never ended is rolled back with the connection, so the saves
        // after it are committed on their own instead of waiting in it.
        {"a transaction left open", [](GameDB& db) { db.ExecuteQueryWithLockCheck("BEGIN IMMEDIATE"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail(m_db);
        const std::string data = R"({"coins":)" + std::to_string(++n) + "}";
        ASSERT_TRUE(m_db.UpdateState("currencyState", data));
        EXPECT_EQ(StoredState("currencyState"), data);
        EXPECT_TRUE(OthersCanWrite());
        EXPECT_EQ(m_db.LoadStateText("currencyState"), data);
    }
    EXPECT_TRUE(Log().Contains(LogType::Warning, "GameDB an operation left a transaction open; it is rolled back"));
}

TEST_F(GameDBConnectionTest, TerminateAndTheEndOfTheObjectCloseTheConnection)
{
    ASSERT_TRUE(m_db.LoadStateText("currencyState"));
    EXPECT_EQ(OpenHandles(LocalPath()), 1);
    m_db.Terminate();
    EXPECT_EQ(OpenHandles(LocalPath()), 0);

    {
        GameDB other;
        other.InitDB();
        ASSERT_TRUE(other.LoadStateText("currencyState"));
        EXPECT_EQ(OpenHandles(LocalPath()), 1);
    }
    EXPECT_EQ(OpenHandles(LocalPath()), 0);
}

// Threads share the connection one operation at a time: every save of each lands.
TEST_F(GameDBConnectionTest, OperationsFromSeveralThreadsAllLand)
{
    constexpr int Saves = 15;
    const std::vector<std::string> ids = {"currencyState", "progressState"};
    std::vector<std::thread> threads;
    std::vector<int> failures(ids.size(), 0);
    for (size_t t = 0; t < ids.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 1; i <= Saves; ++i) {
                const std::string data = "{\"n\":" + std::to_string(i) + "}";
                if (!m_db.UpdateState(ids[t], data) || m_db.LoadStateText(ids[t]) != data)
                    ++failures[t];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < ids.size(); ++t) {
        EXPECT_EQ(failures[t], 0) << ids[t];
        EXPECT_EQ(StoredState(ids[t]), "{\"n\":" + std::to_string(Saves) + "}");
    }
}

// The changes of one frame: the saves a frame makes are read back at once, reach the file
// together in one commit when the frame ends, and a file left by a crash holds every frame that
// ended.
class GameDBFrameCommitTest : public GameDBConnectionTest {
protected:
    // Runs one frame whose middle does `work`.
    void Frame(const std::function<void()>& work)
    {
        const int hook = Runtime().AddFrameHook(Engine::FramePhase::AfterRoutines, work);
        Step();
        Runtime().RemoveFrameHook(hook);
    }

    // The database files as they are on the disk now, as a kill of the game would leave them.
    void CopyFilesTo(const std::string& folder) const
    {
        fs::create_directories(folder);
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(LocalPath() + suffix))
                fs::copy_file(LocalPath() + suffix, folder + "/game.db" + suffix, fs::copy_options::overwrite_existing);
    }
};

TEST_F(GameDBFrameCommitTest, SeveralSavesInOneFrameMakeOneCommit)
{
    const int commits = m_db.CommitsMade();
    std::optional<std::string> readBack;
    std::string stored;
    Frame([&] {
        for (int coins = 1; coins <= 5; ++coins)
            ASSERT_TRUE(m_db.UpdateState("currencyState", "{\"coins\":" + std::to_string(coins) + "}"));
        ASSERT_TRUE(m_db.SaveSharedStateRow("level_state", "l1", "{}", SyncStatus::Outdated));
        ASSERT_TRUE(m_db.SaveSyncInfo("token", "t2"));
        readBack = m_db.LoadStateText("currencyState");
        stored = StoredState("currencyState");
    });
    EXPECT_EQ(readBack, R"({"coins":5})");
    EXPECT_EQ(stored, "{}") << "a change reached the file before its frame ended";
    EXPECT_EQ(StoredState("currencyState"), R"({"coins":5})");
    EXPECT_EQ(LocalRows("SELECT sync_info_value FROM sync_info WHERE sync_info_key = 'token'"),
              std::vector<std::string>{"t2"});
    EXPECT_EQ(m_db.CommitsMade(), commits + 1);
    EXPECT_EQ(m_db.PendingWrites(), 0u);
    EXPECT_TRUE(OthersCanWrite());

    // A frame without saves commits nothing; a save outside a frame commits at once.
    Step();
    EXPECT_EQ(m_db.CommitsMade(), commits + 1);
    ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":6})"));
    EXPECT_EQ(StoredState("currencyState"), R"({"coins":6})");
    EXPECT_EQ(m_db.CommitsMade(), commits + 2);
}

TEST_F(GameDBFrameCommitTest, ACrashBetweenFramesLosesOnlyTheUnfinishedFrame)
{
    const std::string crash = DataDir().string() + "/crash";
    Frame([&] { ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":1})")); });
    Frame([&] {
        ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":2})"));
        ASSERT_TRUE(m_db.UpdateState("progressState", R"({"xp":2})"));
        CopyFilesTo(crash);
    });
    ASSERT_TRUE(fs::exists(crash + "/game.db-wal")) << "the frames' commits are in the log";

    // The next start on the files the crash left folds the log in and reads the frame that ended.
    m_db.Terminate();
    const fs::path folder = fs::path(LocalPath()).parent_path();
    fs::remove_all(folder);
    fs::rename(crash, folder);
    GameDB next;
    next.InitDB();
    ASSERT_TRUE(next.IsReady());
    EXPECT_EQ(next.LoadStateText("currencyState"), R"({"coins":1})");
    EXPECT_EQ(next.LoadStateText("progressState"), "{}");
    EXPECT_FALSE(Log().ContainsAny("kept it aside"));
    next.Terminate();
    EXPECT_FALSE(fs::exists(LocalPath() + "-wal"));
}

// A commit the disk refuses (no file may grow past the log's first pages) is tried three times,
// then its changes are given up and counted; the frames after it save again.
TEST_F(GameDBFrameCommitTest, ACommitTheDiskRefusesIsCountedAsLost)
{
    const int lostBefore = GameDB::CanceledWrites();
    ASSERT_TRUE(m_db.UpdateState("currencyState", R"({"coins":1})"));
    const std::string big = R"({"pad":")" + std::string(256 * 1024, 'p') + "\"}";
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    Frame([&] {
        const rlimit small{static_cast<rlim_t>(64 * 1024), old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_TRUE(m_db.UpdateState("currencyState", big));
        EXPECT_TRUE(m_db.UpdateState("progressState", R"({"xp":1})"));
    });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(GameDB::CanceledWrites(), lostBefore + 2);
    EXPECT_TRUE(Log().Contains(LogType::Error, "GameDB Failed to perform query 3 times. Canceling query.\n"));
    EXPECT_EQ(m_db.PendingWrites(), 0u);
    EXPECT_EQ(StoredState("currencyState"), R"({"coins":1})");
    EXPECT_EQ(m_db.LoadStateText("progressState"), "{}");

    Frame([&] { ASSERT_TRUE(m_db.UpdateState("progressState", R"({"xp":2})")); });
    EXPECT_EQ(StoredState("progressState"), R"({"xp":2})");
    EXPECT_EQ(GameDB::CanceledWrites(), lostBefore + 2);
}

// Counts the waits for the disk (xSync) of every file SQLite opens while it is installed as the
// default file system: the files are the default's own, with a copy of their methods whose xSync
// counts before it forwards.
class SyncCounter {
public:
    SyncCounter()
    {
        s_count = 0;
        s_real = sqlite3_vfs_find(nullptr);
        m_vfs = *s_real;
        m_vfs.zName = "house-sync-counter";
        m_vfs.pNext = nullptr;
        m_vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
            const int rc = s_real->xOpen(s_real, name, file, flags, out);
            if (rc == SQLITE_OK && file->pMethods) {
                if (!s_methodsOf || s_methodsOf == file->pMethods) {
                    s_methodsOf = file->pMethods;
                    s_methods = *file->pMethods;
                    s_methods.xSync = [](sqlite3_file* f, int syncFlags) {
                        ++s_count;
                        return s_methodsOf->xSync(f, syncFlags);
                    };
                    file->pMethods = &s_methods;
                }
            }
            return rc;
        };
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~SyncCounter()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_real, 1);
    }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    // The waits since the last call.
    static int Take() { return std::exchange(s_count, 0); }

private:
    sqlite3_vfs m_vfs{};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline const sqlite3_io_methods* s_methodsOf = nullptr;
    static inline sqlite3_io_methods s_methods{};
    static inline int s_count = 0;
};

// The waits for the disk of a start, on a copy of the shipped file placed on this start and on
// the file of an earlier start: neither the switch to the write-ahead log nor the first commit
// waits (the log's header is written at the switch); folding the log into the file at the end
// does.
TEST_F(GameDBConnectionTest, AStartWaitsForTheDiskOnlyToFoldTheLogIn)
{
    m_db.Terminate();
    fs::remove_all(fs::path(LocalPath()).parent_path());
    SyncCounter counter;
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "a copy placed on this start" : "the file of an earlier start");
        GameDB db;
        SyncCounter::Take();
        db.InitDB();
        ASSERT_TRUE(db.IsReady());
        EXPECT_EQ(SyncCounter::Take(), 0) << "opening the file waited for the disk";
        ASSERT_TRUE(db.UpdateState("currencyState", fresh ? R"({"coins":1})" : R"({"coins":2})"));
        EXPECT_EQ(SyncCounter::Take(), 0) << "the first commit waited for the disk";
        ASSERT_TRUE(db.UpdateState("currencyState", fresh ? R"({"coins":3})" : R"({"coins":4})"));
        db.Terminate();
        EXPECT_GT(SyncCounter::Take(), 0) << "the fold into the file did not wait for the disk";
    }
    EXPECT_EQ(StoredState("currencyState"), R"({"coins":4})");
}

} // namespace

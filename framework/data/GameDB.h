#pragma once

// The game's local SQLite database: one file under the data folder ("<data>/DB/game.db"), seeded
// from the copy shipped with the game ("<shipped>/DB/game.db") and upgraded from it when a newer
// version ships, keeping the player's rows (`state`, the shared-state tables and `sync_info`); when
// an upgrade cannot carry some of them (a table or column the new schema lacks), the file as it
// was is copied aside first, under the next free "game.db.before-upgrade[-N]". A local file that
// cannot be read or fails the integrity check at start-up is kept aside, and the `state` rows
// that can still be read from it are carried into a fresh copy. A shipped copy that fails the
// same checks is never used. The start-up fails, naming the cause, when no sound file is left
// or the working file cannot be read and written.
//
// Every table operation runs in one connection scope under the access lock. The connection is
// opened on first use and kept for the next operation while it still fits: the same file (no
// other file put at its path, by identity, size and change time), mode and busy time-out. It is
// closed when an operation failed (so one failure never carries into the next), when it was left
// inside a transaction, on Terminate and with the object. Between operations it holds no lock
// and no running statement (the lookups it keeps prepared for reuse are reset), so other
// connections read and write as before. A failure inside is logged and the operation answers its
// failure value. Values always travel as bound parameters; table names are quoted, and names that
// come from outside are first checked against the catalogue.
//
// Saving: a change made during a frame of the running engine joins that frame's transaction,
// which commits once when the frame ends (the engine's FrameEnd hooks), so a frame that saves
// many times writes once; a change made outside a frame commits at once. Terminate, the
// destructor and start-up commit what is pending. Reads on the connection see the frame's
// changes before they commit. When a commit fails, it is tried again on a fresh connection with
// the frame's changes replayed, three attempts in all; after that they count in CanceledWrites.
//
// Journal mode: write-ahead logging with synchronous=NORMAL on the working file. A commit is in
// the operating system's hands when it returns, so a killed game loses no frame that finished;
// the log is flushed to the disk when it is folded into the file (every 1000 pages, and when the
// connection closes), so a power cut can lose the commits since then, never the file's
// soundness. Closing the connection folds the log in and turns the file back to the rollback
// journal, so at rest game.db is one file, as shipped; start-up does the same with a log a
// killed run left before it probes, copies or replaces the file.

#include "engine/core/Files.h"
#include "framework/core/DataElement.h"
#include "framework/data/IGameDB.h"
#include "framework/data/Sqlite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vostrel::Data {

class GameDB : public IGameDB {
public:
    // Reads an application configuration by id ("database"); the Null element when there is none.
    using ConfigurationReader = std::function<DataElementPtr(std::string_view id)>;

    static constexpr const char* _dbName = "game.db";
    static constexpr const char* _configKeyForceReset = "forceReset";
    static constexpr const char* _configKeyDebugQueries = "debugQueries";
    static constexpr const char* _sqliteSystemTable = "sqlite_master";
    static constexpr int DefaultBusyTimeoutMs = 1000;
    static constexpr int QueryAttempts = 3;
    // The values the server sync keeps in sync_info. A value is only ever written into its
    // existing row, so opening the player's database adds the rows it lacks (a copy installed
    // before they shipped would otherwise never keep them).
    static constexpr std::array<const char*, 6> SyncInfoKeys = {
        "token", "lastStateUpdate", "lastConfigUpdate", "lastSharedStateUpdate", "createdDate", "maxProgress"};

    // Reads the application configuration (ApplicationConfiguration).
    GameDB();
    explicit GameDB(ConfigurationReader configuration);
    ~GameDB() override;
    GameDB(const GameDB&) = delete;
    GameDB& operator=(const GameDB&) = delete;

    // The folder of shipped files in which "DB/game.db" is sought. Empty (the default) means
    // Engine::Application::StreamingAssetsPath(); the game's main job points it at the build's
    // generated assets.
    static void SetShippedFolder(std::string folder);
    static std::string ShippedFolder();
    // On a first start (no database folder under the data folder yet), copies the shipped file
    // into place and opens it on a helper, ahead of InitDB, which takes the open file while both
    // files are unchanged and otherwise starts as ever. Called once the data folder and the
    // shipped folder are set; the game's main job calls it.
    static void PlaceFirstCopyAhead();

    // How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    // ---- file, connection and versions ----
    void Terminate() override;
    void InitDB() override;
    void InitLocalDB() override;
    // The version in db_version; 0 when the file cannot be read or has no such table.
    int CheckDBVersion(const std::string& path);
    // Editor only: raises the version of the database in use by one.
    void IncrementLocalDBVersion();
    [[noreturn]] void DownloadDefaultDB();
    // True once InitDB or InitLocalDB has set up a database file that the working connection can
    // open and read; false before, after a failed set-up and after Terminate.
    bool IsReady() const { return m_ready; }
    // Diagnostic lines for a caught exception: its type, message, nested exception and details.
    static void PrintException(const std::exception& e);
    // Runs one changing statement with up to three attempts; answers the rows changed (0 after
    // three failures). Needs the connection of the running operation.
    int ExecuteQueryWithLockCheck(std::string_view query, const SqlParams& params = {});
    // Changing statements given up after their three attempts, by every database of the run: what
    // they would have saved is lost (a full disk, a file taken away).
    static int CanceledWrites();
    // Commits the changes of the running frame now; true when nothing is left pending. After
    // three failed attempts the changes are given up (and counted in CanceledWrites).
    bool CommitPending();
    // Changing statements waiting for the frame's commit.
    size_t PendingWrites() const { return m_pending.size(); }
    // Commits this object has made: one per frame that changed something, one per change made
    // outside a frame (diagnostics).
    int CommitsMade() const { return m_commits; }

    const std::string& DbFolder() const { return dbFolder; }
    const std::string& DbPath() const { return dbPath; }
    const std::string& DbStreamingAsset() const { return dbStreamingAsset; }
    // The connection text of the last connection set up (working string after InitDB).
    std::string ConnectionString() const;
    bool DebugQueries() const { return _debugQueries; }
    // How many connections this object has opened so far (diagnostics: a run of operations on an
    // unchanged file opens one).
    int ConnectionsOpened() const { return m_connectionsOpened; }
    const std::vector<std::string>& StateTables() const { return _listStateTables; }

    // ---- tables ----
    using IGameDB::SaveSharedState;
    bool RegisterAndInitSharedState(std::string_view table) override;
    std::string LoadSyncInfo(std::string_view key) override;
    bool SaveSyncInfo(std::string_view key, std::string_view value) override;
    std::optional<std::string> LoadStateText(std::string_view stateName) override;
    bool SetStateDataAsOutdated() override;
    bool SaveState(std::string_view stateId, std::string_view data, SyncStatus status);
    bool UpdateState(std::string_view stateId, std::string_view data) override;
    bool SyncState(std::string_view stateId, std::string_view data) override;
    std::vector<StoredRow> LoadConfigRows(std::string_view table) override;
    bool SaveConfig(std::string_view table, std::string_view id, std::string_view data) override;
    // Editor only.
    bool DeleteConfig(std::string_view table, std::string_view id);
    bool DeleteAllConfigs(std::string_view table);
    bool TableExists(std::string_view table);
    std::vector<StoredRow> LoadSharedStateRows(std::string_view table) override;
    bool SaveSharedStateRow(std::string_view table, std::string_view id, std::string_view data,
                            SyncStatus status) override;
    bool SaveSharedState(std::string_view table, std::string_view id, std::string_view data) override;
    bool DeleteSharedStateRow(std::string_view table, std::string_view id) override;
    bool ClearSharedStateTable(std::string_view table) override;
    int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) override;
    SyncUpdates GetOutdatedData() override;
    int GetOutdatedData(std::map<std::string, std::string>& states) override;
    std::vector<std::string> PendingStateIds() override;
    std::vector<std::string> PendingSharedStateIds(std::string_view table) override;
    std::vector<std::string> GetAllConfigTableNames() override;
    std::vector<std::string> GetAllStateTableNames();
    // Tables whose names end in the postfix (a literal match; ASCII letters in either case).
    std::vector<std::string> GetAllTableNamesWithPostfix(std::string_view postfix);

    // Raw `state` rows for tools.
    std::vector<StateRawData> LoadStateRawData();
    bool SaveStateRawData(std::string_view table, const StateRawData& record);
    bool DeleteStateRawData(std::string_view table, std::string_view id) { return DeleteConfig(table, id); }
    bool DeleteAllStateRawDatas(std::string_view table) { return DeleteAllConfigs(table); }

private:
    struct ConnectionSettings {
        std::string path;
        SqliteConnection::Mode mode = SqliteConnection::Mode::ReadWrite;
        int busyTimeoutMs = 0;
        std::string text;
    };

    enum class FailureLog { WithStack, MessageOnly, Information };
    // Column values by the suffix of their column name ("_data" for item_config_data).
    using ColumnValues = std::vector<std::pair<std::string_view, SqlValue>>;

    void SetupDbConnectionAndStatus();
    // InitDB on the working file a helper placed and opened ahead (PlaceFirstCopyAhead).
    void StartOnPlacedCopy(int shippedVersion, std::unique_ptr<SqliteConnection> connection, bool writeAheadLog,
                           const std::vector<std::string>& warnings);
    // Inserts an empty row for each of SyncInfoKeys that sync_info lacks; rows there stay as they are.
    void AddMissingSyncInfoRows();
    // The identity of a file at a path, to tell a file replaced, rewritten or deleted underneath
    // an open connection. `exists` is false when nothing is at the path.
    struct FileIdentity {
        bool exists = false;
        Engine::Files::FileStamp stamp;
        bool operator==(const FileIdentity&) const = default;
    };
    static FileIdentity IdentityOf(const std::string& path);

    // Opens a connection with the present settings in place of any open one; throws when it
    // cannot, logging the failure unless told not to.
    void ConnectDB(bool logFailure = true);
    void DisconnectDB();
    // Keeps the open connection when it was opened with the present settings on the file that is
    // at its path now; otherwise closes it and opens a new one (throwing when that fails).
    void EnsureConnected(bool logFailure = true);
    // After an operation that succeeded: the connection stays, and the file as it is now is the
    // one it belongs to. One left inside a transaction other than the frame's is closed, which
    // rolls the transaction back.
    void KeepConnection();
    // Reads the version; `unreadable` is set to why a damaged or foreign file cannot be read, and
    // left empty for a readable one, with or without the table.
    int ProbeVersion(const std::string& path, std::string& unreadable);
    // Carries the player's tables of the local file into a copy of the shipped file and puts that
    // copy in place.
    bool TableCopyFlow(const std::string& source, const std::string& target);
    // Carries one table from the attached local file ("test") into the work copy by the columns
    // both have; false when it cannot be carried (logged). Data it leaves behind (the rows of a
    // table that is not carried, values of columns the shipped table lacks) is named in `left`.
    bool CarryTable(SqliteConnection& connection, const std::string& table, std::vector<std::string>& left);
    // What PRAGMA quick_check reports as damage, or why the file cannot be read for it; empty
    // for a sound file.
    std::string QuickCheckProblem(const std::string& path);
    // Opens the working file and makes one write that is rolled back (none on a file this start
    // placed itself); answers why the file cannot be read or written, or "" when it can.
    std::string WorkingFileProblem();
    // Copies the `state` rows that can still be read from a kept-aside file into the local one.
    void RescueStateRows(const std::string& keptAside);
    // Deletes the upgrade work copy and every side file it may have left.
    void RemoveWorkCopy();
    void ExecuteDBCommand(SqliteConnection& connection, std::string_view sql, const SqlParams& params = {});
    // Moves an unreadable or damaged local file out of the way under the next free backup name;
    // answers that name, or "" when it could not be moved.
    std::string KeepAside(const std::string& path, std::string_view reason);
    // Copies the local file, before an upgrade replaces it, to the next free name beside it, so
    // the data that `left` names stays readable; answers that name, or "" when it could not.
    std::string KeepCopyBeforeUpgrade(const std::string& path, const std::vector<std::string>& left);
    void ReadDatabaseConfiguration(bool& forceReset);
    // Sets the connection settings for reading a file as it is (versions, integrity).
    void UseReadOnlyConnection(const std::string& path);
    std::string WorkCopyPath() const;

    // The connection scope of an operation: lock, connect (or keep the open connection), work;
    // a failure is logged, closes the connection and gives `failure`.
    template <class R, class F>
    R WithConnection(std::string_view operation, R failure, F&& work, FailureLog log = FailureLog::WithStack);
    // Throws when a name from outside is no table of this database.
    void RequireTable(std::string_view table, std::string_view what);
    bool TableExistsOnConnection(std::string_view table);
    // Sets the columns of the row whose id column holds `id`; when no row changed, inserts a row
    // with them (and the id, unless they set the id column). Answers the rows the last statement
    // changed. Needs the connection of the running operation.
    int Upsert(std::string_view table, std::string_view id, const ColumnValues& columns);
    // The id and data columns of a keyed table (configuration or shared state), in row order.
    std::vector<StoredRow> LoadKeyedRows(const char* operation, std::string_view table, const char* kind);
    void LogQuery(std::string_view prefix, std::string_view query) const;
    // True while the engine runs a frame and the working file is in use: changes wait for the
    // frame's commit.
    bool InFrame() const;
    // Before a change joins the frame's transaction: commits a batch a former frame left behind
    // (its frame ended without its commit) and asks the engine for this frame's commit.
    void JoinFrame();
    // Opens the frame's transaction on the connection when it has none, replaying the changes
    // made so far (after a failure closed the connection that held them).
    void ResumeFrameTransaction();
    // Folds a write-ahead log left beside the local file into it and turns the file back to the
    // rollback journal; a file that cannot be opened is left to the checks that follow.
    void FoldWriteAheadLog();
    // Appends a line to the commit log a diagnostic run asks for (HOUSE_DB_COMMIT_LOG names the
    // file); `state` adds a digest of the state table as the connection sees it.
    void LogCommit(std::string_view what, bool state);

    struct PendingWrite {
        std::string query;
        SqlParams params;
    };

    ConfigurationReader m_configuration;
    ConnectionSettings _connectionString;
    std::unique_ptr<SqliteConnection> _dbcon;
    // What the open connection was opened with, and the file it belongs to.
    ConnectionSettings m_openSettings;
    FileIdentity m_openFile;
    // The depth of nested connection scopes; the outermost one decides on the connection.
    int m_scopeDepth = 0;
    int m_connectionsOpened = 0;
    std::recursive_mutex _dbAccessLock;
    std::vector<std::string> _listStateTables;
    std::string dbFolder;
    std::string dbPath;
    std::string dbStreamingAsset;
    bool _debugQueries = false;
    bool m_ready = false;
    // InitDB copied the shipped file into place on this start.
    bool m_placedThisStart = false;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    // The running frame's changes, in order, applied in the connection's open transaction.
    std::vector<PendingWrite> m_pending;
    // The runtime and frame the pending changes belong to.
    const void* m_pendingRuntime = nullptr;
    int64_t m_pendingFrame = -1;
    int m_commits = 0;
    // The open connection turned write-ahead logging on.
    bool m_writeAheadLog = false;
    // Lets a frame hook outlive this object: it holds a weak reference.
    std::shared_ptr<GameDB*> m_self = std::make_shared<GameDB*>(this);
};

} // namespace Vostrel::Data

namespace Vostrel::Data {

template <class R, class F> R GameDB::WithConnection(std::string_view operation, R failure, F&& work, FailureLog log)
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    // A scope inside a scope (an operation that calls another) works on the open connection.
    const bool outermost = m_scopeDepth == 0;
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(m_scopeDepth);
    try {
        if (outermost) {
            EnsureConnected();
            // A connection opened after a failure holds none of the frame's changes yet.
            if (!m_pending.empty())
                ResumeFrameTransaction();
        }
        R result = work();
        if (outermost)
            KeepConnection();
        return result;
    } catch (const std::exception& e) {
        const std::string message = "GameDB " + std::string(operation) + " failed: " + e.what();
        switch (log) {
        case FailureLog::WithStack:
            Engine::Debug::LogException(e, "GameDB " + std::string(operation));
            PrintException(e);
            break;
        case FailureLog::MessageOnly:
            Engine::Debug::LogError(message);
            break;
        case FailureLog::Information:
            Engine::Debug::Log(message);
            break;
        }
        if (outermost)
            DisconnectDB();
        return failure;
    }
}

} // namespace Vostrel::Data

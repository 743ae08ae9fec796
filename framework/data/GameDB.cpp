#include "framework/data/GameDB.h"

#include "framework/data/ApplicationConfiguration.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/DataPrimitve.h"
#include "framework/core/Exceptions.h"

#include <filesystem>
#include <system_error>

namespace Vostrel::Data {
namespace {

namespace fs = std::filesystem;

std::string& ShippedFolderOverride()
{
    static std::string folder;
    return folder;
}

// The files SQLite keeps beside a database while it works on it.
constexpr const char* SideFileSuffixes[] = {"-journal", "-wal", "-shm"};

void DeleteSideFiles(const std::string& path)
{
    for (const char* suffix : SideFileSuffixes)
        Engine::Files::Delete(path + suffix);
}

bool RenameOver(const std::string& from, const std::string& to, std::string& failure)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        failure = error.message();
    return !error;
}

// A bool member of a configuration element; `fallback` when it is absent or no bool.
bool ConfigFlag(const DataElementPtr& config, const char* key, bool fallback)
{
    if (!config || config->IsNull() || !config->ContainsKey(key))
        return fallback;
    try {
        return As<bool>(config->Get(key));
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("GameDB database configuration: \"" + std::string(key) +
                                  "\" is no bool, taking " + (fallback ? "true" : "false") + ": " + e.what());
        return fallback;
    }
}

} // namespace

GameDB::GameDB() : GameDB(ApplicationConfiguration) {}

GameDB::GameDB(ConfigurationReader configuration) : m_configuration(std::move(configuration)) {}

GameDB::~GameDB() = default;

void GameDB::SetShippedFolder(std::string folder)
{
    ShippedFolderOverride() = std::move(folder);
}

std::string GameDB::ShippedFolder()
{
    const std::string& folder = ShippedFolderOverride();
    return folder.empty() ? Engine::Application::StreamingAssetsPath() : folder;
}

std::string GameDB::ConnectionString() const
{
    return _connectionString.text;
}

std::string GameDB::WorkCopyPath() const
{
    return Engine::Application::PersistentDataPath() + "/DB/tempDBCopy.db";
}

// ---- start-up ----

void GameDB::InitDB()
{
    dbFolder = Engine::Application::PersistentDataPath() + "/DB/";
    dbPath = dbFolder + _dbName;
    dbStreamingAsset = ShippedFolder() + "/DB/" + _dbName;

    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
        // Files inside the package cannot be opened in place: work on an extracted copy.
        const std::string extractFolder = dbFolder + "AndroidTemp/";
        const std::string extracted = extractFolder + _dbName;
        if (Engine::Files::CreateDirectories(extractFolder) && Engine::Files::Copy(dbStreamingAsset, extracted)) {
            dbStreamingAsset = extracted;
            Engine::Debug::Log("GameDB Android: Copied DB from streaming assets to temp folder:" + extracted);
        } else {
            Engine::Debug::Log("GameDB Android: Faield to copy streaing asset to temp folde:" + dbStreamingAsset);
        }
    }

    const bool shippedExists = Engine::Files::Exists(dbStreamingAsset);
    int shippedVersion = 0;
    if (shippedExists) {
        shippedVersion = CheckDBVersion(dbStreamingAsset);
        Engine::Debug::Log("GameDB Found streaming asset: " + dbStreamingAsset + " version=" +
                           std::to_string(shippedVersion));
    } else {
        Engine::Debug::Log("GameDB Not found streaing asset:" + dbStreamingAsset);
    }

    bool upgrade = false;
    if (Engine::Files::Exists(dbPath)) {
        bool unreadable = false;
        const int localVersion = ProbeVersion(dbPath, unreadable);
        Engine::Debug::Log("GameDB Found db: " + dbPath + " vesion =" + std::to_string(localVersion));
        if (unreadable)
            KeepAside(dbPath);
        else
            upgrade = localVersion == 0 || localVersion < shippedVersion;
    } else {
        Engine::Debug::Log("GameDB Not found db:" + dbPath);
    }

    Engine::Files::CreateDirectories(dbFolder);

    bool forceReset = false;
    ReadDatabaseConfiguration(forceReset);
    if (forceReset) {
        Engine::Debug::Log("GameDB Forcing database reset by local config setting");
        upgrade = true;
    }

    if (upgrade && Engine::Files::Exists(dbPath)) {
        if (shippedExists) {
            Engine::Debug::Log(
                "GameDB Found newer version of database in assest, storing current state and updating new configs");
            TableCopyFlow(dbStreamingAsset, dbPath);
        } else {
            Engine::Debug::LogWarning("GameDB No shipped database to upgrade from; the local one is kept");
        }
    }

    if (!Engine::Files::Exists(dbPath)) {
        if (!shippedExists)
            DownloadDefaultDB();
        // Copied beside the target and renamed into place, so a broken copy never becomes game.db.
        const std::string part = dbPath + ".part";
        std::string failure = "the copy failed";
        bool placed = Engine::Files::Copy(dbStreamingAsset, part);
        if (placed) {
            DeleteSideFiles(dbPath);
            placed = RenameOver(part, dbPath, failure);
        }
        if (!placed) {
            Engine::Files::Delete(part);
            throw std::runtime_error("GameDB could not copy the shipped database to " + dbPath + ": " + failure);
        }
        Engine::Debug::Log("GameDB No local DB copy over the source db");
    }

    SetupDbConnectionAndStatus();
}

void GameDB::InitLocalDB()
{
    Debugger::Assert(Engine::Application::IsEditor(), "Local db can only be used in Kestro Editor");
    dbFolder = ShippedFolder() + "/DB/";
    dbPath = dbFolder + _dbName;
    dbStreamingAsset = dbPath;
    bool forceReset = false; // there is nothing to reset from: this is the shipped copy
    ReadDatabaseConfiguration(forceReset);
    SetupDbConnectionAndStatus();
}

void GameDB::ReadDatabaseConfiguration(bool& forceReset)
{
    DataElementPtr config;
    try {
        config = m_configuration ? m_configuration("database") : nullptr;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "GameDB reading the database configuration");
    }
    forceReset = ConfigFlag(config, _configKeyForceReset, false);
    _debugQueries = ConfigFlag(config, _configKeyDebugQueries, false);
}

void GameDB::SetupDbConnectionAndStatus()
{
    _connectionString = {dbPath, SqliteConnection::Mode::ReadWrite, m_busyTimeoutMs,
                         "URI=file:" + dbPath + ";Timeout=" + std::to_string(m_busyTimeoutMs) +
                             ";DefaultTimeout=" + std::to_string(m_busyTimeoutMs)};
    Engine::Debug::Log("GameDB connection: " + _connectionString.text);
    _listStateTables = GetAllStateTableNames();
    SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

void GameDB::Terminate()
{
    Engine::Debug::Log("GameDB.Terminate()");
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    DisconnectDB();
}

void GameDB::DownloadDefaultDB()
{
    throw NotSupportedError("GameDB.DownloadDefaultDB() - not supported.");
}

// ---- connection ----

void GameDB::ConnectDB()
{
    try {
        _dbcon = std::make_unique<SqliteConnection>(_connectionString.path, _connectionString.mode,
                                                    _connectionString.busyTimeoutMs);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "GameDB ConnectDB");
        throw;
    }
}

void GameDB::DisconnectDB()
{
    // Closing cannot fail here: statements are finalised by their owners before this runs.
    _dbcon.reset();
}

// ---- versions ----

int GameDB::CheckDBVersion(const std::string& path)
{
    bool unreadable = false;
    return ProbeVersion(path, unreadable);
}

int GameDB::ProbeVersion(const std::string& path, bool& unreadable)
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    unreadable = false;
    _connectionString = {path, SqliteConnection::Mode::ReadOnly, 0, "URI=file:" + path + ";"};
    int version = 0;
    try {
        ConnectDB();
        SqliteStatement query = _dbcon->Prepare("SELECT db_version_version FROM db_version");
        if (query.Step())
            version = static_cast<int>(query.ColumnInt(0));
    } catch (const SqliteError& e) {
        unreadable = e.IsUnreadableFile();
        Engine::Debug::Log(std::string("GameDB CheckDBVersion - no db, assuming version 0.\n") + e.what());
    } catch (const std::exception& e) {
        Engine::Debug::Log(std::string("GameDB CheckDBVersion - no db, assuming version 0.\n") + e.what());
    }
    DisconnectDB();
    return version;
}

void GameDB::IncrementLocalDBVersion()
{
    Debugger::Assert(Engine::Application::IsEditor(), "Local db can only be incremented in Kestro Editor");
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    try {
        ConnectDB();
        int version = 0;
        {
            SqliteStatement query = _dbcon->Prepare("SELECT db_version_version FROM db_version");
            if (query.Step())
                version = static_cast<int>(query.ColumnInt(0));
        }
        _dbcon->Execute("UPDATE db_version SET db_version_version = ?", {int64_t{version} + 1});
    } catch (const std::exception& e) {
        Engine::Debug::Log(std::string("GameDB IncrementLocalDBVersion - no db, assuming version 0.\n") + e.what());
    }
    DisconnectDB();
}

// ---- upgrade ----

void GameDB::ExecuteDBCommand(SqliteConnection& connection, std::string_view sql, const SqlParams& params)
{
    connection.Execute(sql, params);
    Engine::Debug::Log("GameDB - " + std::string(sql));
}

bool GameDB::TableCopyFlow(const std::string& source, const std::string& target)
{
    const std::string work = WorkCopyPath();
    if (Engine::Files::Exists(work)) {
        Engine::Debug::Log("GameDB - temp DB copy found - deleting");
        Engine::Files::Delete(work);
    }
    DeleteSideFiles(work);
    if (!Engine::Files::Copy(source, work)) {
        Engine::Debug::LogError("GameDB - init failed: the shipped database could not be copied; the local one is kept");
        return false;
    }
    Engine::Debug::Log("GameDB DB temp copy");

    // The local rows replace the shipped rows of the same id; shipped rows of new ids stay. The
    // carry-over names its columns, so the two tables may order them differently, and runs in one
    // transaction on the work copy: the local file is only replaced once it committed.
    enum class Outcome { Carried, LocalUnreadable, Failed } outcome = Outcome::Failed;
    try {
        SqliteConnection connection(work, SqliteConnection::Mode::ReadWrite, DefaultBusyTimeoutMs);
        try {
            ExecuteDBCommand(connection, "ATTACH DATABASE ? AS test", {target});
            bool hasState = false;
            {
                SqliteStatement probe = connection.Prepare(
                    "SELECT 1 FROM test.sqlite_master WHERE type='table' AND name='state'");
                hasState = probe.Step();
            }
            if (!hasState) {
                outcome = Outcome::LocalUnreadable;
            } else {
                ExecuteDBCommand(connection, "BEGIN IMMEDIATE");
                ExecuteDBCommand(connection, "DELETE FROM main.state WHERE state_id IN (SELECT state_id FROM test.state)");
                ExecuteDBCommand(connection, "INSERT INTO main.state (state_id, state_data, state_sync) "
                                             "SELECT state_id, state_data, state_sync FROM test.state");
                ExecuteDBCommand(connection, "COMMIT");
                outcome = Outcome::Carried;
            }
            ExecuteDBCommand(connection, "DETACH DATABASE test");
        } catch (const SqliteError& e) {
            if (connection.InTransaction())
                connection.ExecuteScript("ROLLBACK");
            outcome = e.IsUnreadableFile() ? Outcome::LocalUnreadable : Outcome::Failed;
            Engine::Debug::LogError(std::string("GameDB - init failed:") + e.what());
        }
    } catch (const std::exception& e) {
        outcome = Outcome::Failed;
        Engine::Debug::LogError(std::string("GameDB - init failed:") + e.what());
    }

    if (outcome == Outcome::Failed) {
        Engine::Files::Delete(work);
        DeleteSideFiles(work);
        Engine::Debug::LogError("GameDB - upgrade abandoned; the local database is kept as it was");
        return false;
    }
    // A local file without a readable state table holds no player state to carry; it is kept
    // aside all the same, and the shipped copy takes its place.
    if (outcome == Outcome::LocalUnreadable && !KeepAside(target)) {
        Engine::Files::Delete(work);
        return false;
    }

    std::string failure;
    if (Engine::Files::Exists(target))
        Engine::Debug::Log("GameDB - Local DB copy exists - overriding");
    else
        Engine::Debug::Log("GameDB - Local DB copy doesnt exist - copying over.");
    DeleteSideFiles(target);
    if (!RenameOver(work, target, failure)) {
        Engine::Debug::LogError("GameDB - upgrade could not replace the local database: " + failure +
                                "; the local database is kept as it was");
        Engine::Files::Delete(work);
        return false;
    }
    DeleteSideFiles(work);
    Engine::Debug::Log("GameDB - DB UPDATE DONE to Version " + std::to_string(CheckDBVersion(source)));
    return true;
}

bool GameDB::KeepAside(const std::string& path)
{
    std::string backup = path + ".unreadable";
    for (int n = 2; Engine::Files::Exists(backup); ++n)
        backup = path + ".unreadable-" + std::to_string(n);
    std::string failure;
    if (!RenameOver(path, backup, failure)) {
        Engine::Debug::LogError("GameDB local database " + path + " cannot be read and could not be kept aside: " +
                                failure);
        return false;
    }
    // Its journal belongs to it: it moves along, so it can never meet the new file.
    for (const char* suffix : SideFileSuffixes)
        if (Engine::Files::Exists(path + suffix))
            RenameOver(path + suffix, backup + suffix, failure);
    Engine::Debug::LogError("GameDB local database " + path + " cannot be read; kept it aside as " + backup);
    return true;
}

// ---- guarded statements ----

int GameDB::ExecuteQueryWithLockCheck(std::string_view query, const SqlParams& params)
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    int rows = 0;
    bool done = false;
    for (int attempt = 1; attempt <= QueryAttempts && !done; ++attempt) {
        if (!_dbcon)
            ConnectDB();
        try {
            rows = _dbcon->Execute(query, params);
            done = true;
        } catch (const SqliteError& e) {
            Engine::Debug::LogError("GameDB Query failed with message: " + std::string(e.what()) + "\n" +
                                    std::string(query));
            DisconnectDB();
            // Another connection holds the lock: the busy time-out has waited already; try again
            // on a fresh connection. The file itself is never touched.
            if (e.IsLocked())
                Engine::Debug::LogWarning("GameDB Query failed due locked database, retrying #" +
                                          std::to_string(attempt));
            else
                Engine::Debug::LogError("GameDB Query failed due error (not fixed): " + std::string(e.what()) +
                                        "\n" + std::string(query));
            ConnectDB();
        }
    }
    if (!done)
        Engine::Debug::LogError("GameDB Failed to perform query 3 times. Canceling query.\n");
    if (_debugQueries)
        Engine::Debug::Log("GameDB Activated query (affected " + std::to_string(rows) + " rows):\n" +
                           std::string(query));
    return rows;
}

void GameDB::LogQuery(std::string_view prefix, std::string_view query) const
{
    if (_debugQueries)
        Engine::Debug::Log(std::string(prefix) + std::string(query));
}

} // namespace Vostrel::Data

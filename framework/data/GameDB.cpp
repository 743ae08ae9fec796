#include "framework/data/GameDB.h"

#include "framework/data/ApplicationConfiguration.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/WorkAhead.h"
#include "engine/scene/Runtime.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/DataPrimitve.h"
#include "framework/core/Exceptions.h"
#include "platform/ioc/TypeName.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Vostrel::Data {
namespace {

namespace fs = std::filesystem;

std::string& ShippedFolderOverride()
{
    static std::string folder;
    return folder;
}

// The shipped file as a helper found it ahead of the start's first look (Engine::WorkAhead): its
// version, when it opened, read and passed its integrity check with nothing to report. A file
// with anything to report is left to the start, which checks it again and reports it.
struct SoundShippedFile {
    Engine::Files::FileStamp stamp;
    int version = 0;
};

std::optional<SoundShippedFile> CheckShippedFile(const std::string& path)
{
    const auto stamp = Engine::Files::StampOf(path);
    if (!stamp || stamp->size == 0)
        return std::nullopt;
    try {
        SqliteConnection connection(path, SqliteConnection::Mode::ReadOnly, 0);
        SoundShippedFile sound{*stamp, 0};
        {
            SqliteStatement query = connection.Prepare("SELECT db_version_version FROM db_version");
            if (query.Step())
                sound.version = static_cast<int>(query.ColumnInt(0));
        }
        SqliteStatement check = connection.Prepare("PRAGMA quick_check");
        while (check.Step())
            if (check.ColumnText(0) != "ok")
                return std::nullopt;
        return sound;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool CopyOver(const std::string& from, const std::string& to, std::string& failure)
{
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error)
        failure = error.message();
    return !error;
}

bool RenameOver(const std::string& from, const std::string& to, std::string& failure)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        failure = error.message();
    return !error;
}

Engine::WorkAhead<SoundShippedFile>& ShippedChecks()
{
    static Engine::WorkAhead<SoundShippedFile> checks(CheckShippedFile);
    return checks;
}

// Turns write-ahead logging on for a working file just opened and writes the log's first frame;
// answers whether the log is on. What goes wrong is added to `warnings`, for the caller to log.
// Neither the switch nor the log's first frame waits for the disk, so that opening the file costs
// a start-up frame no wait however busy the disk is (three or four waits of up to a quarter of a
// second each otherwise). The switch rewrites only header fields of the file's first page (its
// journal kind and change counter), so a power cut in the middle of it leaves either header, both
// sound. The commits after it wait as on any file.
bool StartWriteAheadLog(SqliteConnection& connection, const std::string& path, std::vector<std::string>& warnings)
{
    bool writeAheadLog = false;
    try {
        connection.Execute("PRAGMA synchronous=OFF");
        std::string mode;
        {
            SqliteStatement journal = connection.Prepare("PRAGMA journal_mode=WAL");
            if (journal.Step())
                mode = journal.ColumnText(0);
        }
        writeAheadLog = mode == "wal";
        if (!writeAheadLog)
            warnings.push_back("GameDB the database " + path + " keeps the journal mode " + mode +
                               ": every commit waits for the disk");
    } catch (const SqliteError& e) {
        // A read-only file is told by the start-up's write probe.
        if (e.PrimaryCode() != SQLITE_READONLY)
            warnings.push_back("GameDB the database " + path + " could not take the write-ahead log: " + e.what());
    }
    // The log's first frame makes SQLite write the log's header and wait for the disk, on
    // whichever commit comes first: a frame's, on the main thread. Written here (page 1 set to
    // what it holds), the frames' commits only append. Only into an empty log: one without older
    // frames that a header lost to a power cut could bring back. The first fold of the log into
    // the file flushes the log before it.
    const std::string log = path + "-wal";
    std::error_code logError;
    const uintmax_t logSize = fs::file_size(log, logError);
    const bool logEmpty = logError ? !fs::exists(log, logError) : logSize == 0;
    if (writeAheadLog && logEmpty) {
        try {
            int64_t value = 0;
            {
                SqliteStatement version = connection.Prepare("PRAGMA user_version");
                if (version.Step())
                    value = version.ColumnInt(0);
            }
            connection.Execute("PRAGMA user_version=" + std::to_string(value));
        } catch (const SqliteError& e) {
            warnings.push_back("GameDB the database " + path + " could not start its write-ahead log: " + e.what());
        }
    }
    try {
        connection.Execute("PRAGMA synchronous=NORMAL");
    } catch (const SqliteError& e) {
        warnings.push_back("GameDB the database " + path + " could not wait for the disk on its commits: " + e.what());
    }
    return writeAheadLog;
}

// The file holds the session token of the game server: nobody but its owner may read it. The
// owner's own rights stay as they are. A file that is private already is left as it is, so that
// its change time (part of its identity, Engine::Files::FileStamp) stays.
void MakePrivate(const std::string& path, std::error_code& error)
{
    constexpr fs::perms others = fs::perms::group_all | fs::perms::others_all;
    const fs::file_status status = fs::status(path, error);
    if (!error && (status.permissions() & others) != fs::perms::none)
        fs::permissions(path, others, fs::perm_options::remove, error);
}

// A first start's working file, copied into place from the shipped file and opened by a helper
// ahead of the start's own look at it. Only into a database folder the helper made itself, so
// there is nothing of an earlier start beside it to fold in, keep aside or carry over.
struct PlacedFirstCopy {
    // The working file as the helper left it, and the shipped file it came from.
    Engine::Files::FileStamp stamp;
    std::string shipped;
    Engine::Files::FileStamp shippedStamp;
    int shippedVersion = 0;
    std::unique_ptr<SqliteConnection> connection;
    bool writeAheadLog = false;
    std::vector<std::string> warnings;
};

// The shipped file each working file asked for ahead is to come from.
struct PlacementAsks {
    std::mutex mutex;
    std::map<std::string, std::string> shippedFor;
};

PlacementAsks& Placements()
{
    static PlacementAsks asks;
    return asks;
}

std::optional<PlacedFirstCopy> PlaceFirstCopy(const std::string& path)
{
    std::string shipped;
    {
        PlacementAsks& asks = Placements();
        std::lock_guard lock(asks.mutex);
        auto it = asks.shippedFor.find(path);
        if (it == asks.shippedFor.end())
            return std::nullopt;
        shipped = it->second;
    }
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (fs::exists(folder, error) || error)
        return std::nullopt;
    // The shipped file's own check ahead, waited for while it runs; run here when it has not begun.
    auto sound = ShippedChecks().TakeUnchanged(shipped);
    if (!sound)
        sound = CheckShippedFile(shipped);
    // A folder that appeared meanwhile is someone else's.
    if (!sound || !fs::create_directories(folder, error) || error)
        return std::nullopt;
    // Copied beside the target and renamed into place, so a broken copy never becomes the file.
    const std::string part = path + ".part";
    std::string failure;
    if (!CopyOver(shipped, part, failure) || !RenameOver(part, path, failure)) {
        fs::remove(part, error);
        return std::nullopt;
    }
    // Private from the start; the start makes sure of it again, and warns when it cannot.
    MakePrivate(path, error);
    PlacedFirstCopy placed;
    placed.shipped = shipped;
    placed.shippedStamp = sound->stamp;
    placed.shippedVersion = sound->version;
    placed.connection =
        std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::ReadWrite, GameDB::DefaultBusyTimeoutMs);
    placed.writeAheadLog = StartWriteAheadLog(*placed.connection, path, placed.warnings);
    const auto stamp = Engine::Files::StampOf(path);
    if (!stamp)
        return std::nullopt;
    placed.stamp = *stamp;
    return placed;
}

Engine::WorkAhead<PlacedFirstCopy>& FirstCopies()
{
    static Engine::WorkAhead<PlacedFirstCopy> copies(PlaceFirstCopy);
    return copies;
}

// The files SQLite keeps beside a database while it works on it. A transaction over attached
// files also writes a super-journal, "<file>-mj" and a random suffix.
constexpr const char* SideFileSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr std::string_view SuperJournalSuffix = "-mj";

void DeleteSideFiles(const std::string& path)
{
    for (const char* suffix : SideFileSuffixes)
        Engine::Files::Delete(path + suffix);
    const fs::path file(path);
    const std::string superJournal = file.filename().string() + std::string(SuperJournalSuffix);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error))
        if (entry.path().filename().string().starts_with(superJournal))
            Engine::Files::Delete(entry.path());
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The column names of a table of one attached schema ("main", "test"), in table order.
std::vector<std::string> Columns(SqliteConnection& connection, const std::string& schema, const std::string& table)
{
    SqliteStatement query = connection.Prepare("SELECT name FROM pragma_table_info(?, ?)");
    query.Bind({table, schema});
    std::vector<std::string> names;
    while (query.Step())
        names.push_back(query.ColumnText(0));
    return names;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + QuoteIdentifier(name);
    return joined;
}

// The column that identifies a row of a player table: state_id, level_state_id, sync_info_key.
std::string KeyColumn(const std::string& table)
{
    return SameName(table, "sync_info") ? "sync_info_key" : table + "_id";
}

struct StateRow {
    std::string id;
    std::string data;
    int64_t sync = 0;
};

constexpr int64_t HighestRowid = std::numeric_limits<int64_t>::max();

// `from` + `step`, held at the highest rowid (unsigned arithmetic, so no step overflows).
int64_t Advance(int64_t from, uint64_t step)
{
    const uint64_t room = static_cast<uint64_t>(HighestRowid) - static_cast<uint64_t>(from);
    return static_cast<int64_t>(static_cast<uint64_t>(from) + std::min(step, room));
}

uint64_t Distance(int64_t from, int64_t to) { return static_cast<uint64_t>(to) - static_cast<uint64_t>(from); }

// Reads the `state` rows of a damaged file in rowid order. A read that meets a damaged page
// fails; reading then goes on from the first rowid past the damage from which it works again,
// found by widening steps and then halving. Answers the rows read; `skips` counts the damaged
// stretches passed over.
std::vector<StateRow> ReadableStateRows(SqliteConnection& connection, int& skips)
{
    constexpr int MaxSkips = 64;
    std::vector<StateRow> rows;
    // Reads the rows after `after` (into `rows` when `keep`); false when damage stopped it.
    auto readFrom = [&](int64_t& after, bool keep) {
        try {
            SqliteStatement query = connection.Prepare(
                "SELECT rowid, state_id, state_data, state_sync FROM state WHERE rowid > ? ORDER BY rowid");
            query.Bind({after});
            while (query.Step()) {
                if (!keep)
                    return true;
                after = query.ColumnInt(0);
                rows.push_back({query.ColumnText(1), query.ColumnText(2), query.ColumnInt(3)});
            }
            return true;
        } catch (const SqliteError& e) {
            if (!e.IsUnreadableFile())
                throw;
            return false;
        }
    };
    auto readable = [&](int64_t after) { return readFrom(after, false); };

    skips = 0;
    int64_t after = std::numeric_limits<int64_t>::min();
    while (!readFrom(after, true) && ++skips <= MaxSkips) {
        // Reading after `bad` fails: widen the step until a start works, then halve back to the
        // first start that does.
        int64_t bad = after;
        int64_t good = Advance(bad, 1);
        for (uint64_t step = 2; !readable(good); step *= 2) {
            if (good == HighestRowid || step == 0)
                return rows;
            bad = good;
            good = Advance(bad, step);
        }
        while (Distance(bad, good) > 1) {
            const int64_t middle = Advance(bad, Distance(bad, good) / 2);
            (readable(middle) ? good : bad) = middle;
        }
        after = good;
    }
    return rows;
}

// path + suffix, or with "-2", "-3", ... after it: the first name no file has.
std::string FreeAsideName(const std::string& path, std::string_view suffix)
{
    std::string name = path + std::string(suffix);
    for (int n = 2; Engine::Files::Exists(name); ++n)
        name = path + std::string(suffix) + "-" + std::to_string(n);
    return name;
}

// True when the file's header says it is in write-ahead-log mode (its read and write versions).
bool HeaderSaysWriteAheadLog(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header))
        return false;
    return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
           (header[18] == 2 || header[19] == 2);
}

// The file a diagnostic run names for its commit log (the kill check reads it); empty for none.
const std::string& CommitLogPath()
{
    static const std::string path = [] {
        const char* value = std::getenv("HOUSE_DB_COMMIT_LOG");
        return std::string(value ? value : "");
    }();
    return path;
}

// 64-bit FNV-1a, continued from `hash`.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash)
{
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::atomic<int>& CanceledWriteCount()
{
    static std::atomic<int> count{0};
    return count;
}

// A bool member of a configuration element; `fallback` when it is absent or no bool.
bool ConfigFlag(const DataElementPtr& config, const char* key, bool fallback)
{
    if (!config || config->IsNull() || !config->ContainsKey(key))
        return fallback;
    try {
        return As<bool>(config->Get(key));
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("GameDB database configuration: \"" + std::string(key) + "\" is no bool, taking " +
                                  (fallback ? "true" : "false") + ": " + e.what());
        return fallback;
    }
}

} // namespace

GameDB::GameDB() : GameDB(ApplicationConfiguration) {}

GameDB::GameDB(ConfigurationReader configuration) : m_configuration(std::move(configuration)) {}

GameDB::~GameDB()
{
    try {
        CommitPending();
    } catch (...) {
        // Nothing may leave a destructor; the commit logs its own failures.
    }
}

void GameDB::SetShippedFolder(std::string folder)
{
    // The first start checks the shipped file before it copies it: that check runs ahead. What
    // was checked for another folder is dropped.
    ShippedChecks().Forget();
    if (!folder.empty())
        ShippedChecks().Add({folder + "/DB/" + _dbName});
    ShippedFolderOverride() = std::move(folder);
}

std::string GameDB::ShippedFolder()
{
    const std::string& folder = ShippedFolderOverride();
    return folder.empty() ? Engine::Application::StreamingAssetsPath() : folder;
}

std::string GameDB::ConnectionString() const { return _connectionString.text; }

std::string GameDB::WorkCopyPath() const { return Engine::Application::PersistentDataPath() + "/DB/tempDBCopy.db"; }

// ---- start-up ----

void GameDB::InitDB()
{
    {
        std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
        CommitPending();
        DisconnectDB();
    }
    m_ready = false;
    m_placedThisStart = false;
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

    // A first start whose working file a helper has put in place and opened already, while both
    // files are still the ones it worked on.
    if (auto placed = FirstCopies().TakeUnchanged(dbPath);
        placed && placed->shipped == dbStreamingAsset &&
        Engine::Files::StampOf(dbStreamingAsset) == std::optional(placed->shippedStamp)) {
        StartOnPlacedCopy(placed->shippedVersion, std::move(placed->connection), placed->writeAheadLog,
                          placed->warnings);
        return;
    }

    const bool shippedExists = Engine::Files::Exists(dbStreamingAsset);
    int shippedVersion = 0;
    std::string shippedDamage;
    if (auto sound = shippedExists ? ShippedChecks().TakeUnchanged(dbStreamingAsset) : std::nullopt) {
        shippedVersion = sound->version;
        Engine::Debug::Log("GameDB Found streaming asset: " + dbStreamingAsset +
                           " version=" + std::to_string(shippedVersion));
    } else if (shippedExists) {
        shippedVersion = ProbeVersion(dbStreamingAsset, shippedDamage);
        // SQLite opens an empty file as a database without tables; as the shipped copy it would
        // seed a database that every query then fails on.
        std::error_code sizeError;
        if (shippedDamage.empty() && fs::file_size(dbStreamingAsset, sizeError) == 0 && !sizeError)
            shippedDamage = "file is empty";
        Engine::Debug::Log("GameDB Found streaming asset: " + dbStreamingAsset +
                           " version=" + std::to_string(shippedVersion));
        if (shippedDamage.empty())
            shippedDamage = QuickCheckProblem(dbStreamingAsset);
        if (!shippedDamage.empty())
            Engine::Debug::LogError("GameDB the shipped database " + dbStreamingAsset +
                                    " is damaged and is not used: " + shippedDamage);
    } else {
        Engine::Debug::Log("GameDB Not found streaing asset:" + dbStreamingAsset);
    }
    // Only a sound shipped copy seeds or upgrades the local file; a damaged one is never copied,
    // so it cannot replace the player's file start after start.
    const bool shippedUsable = shippedExists && shippedDamage.empty();

    // A killed upgrade may have left its work copy behind.
    RemoveWorkCopy();
    // A killed run may have left its write-ahead log beside the file.
    FoldWriteAheadLog();

    bool upgrade = false;
    bool localUsable = false;
    std::string localDamage;
    const char* localReason = "cannot be read";
    if (Engine::Files::Exists(dbPath)) {
        const int localVersion = ProbeVersion(dbPath, localDamage);
        Engine::Debug::Log("GameDB Found db: " + dbPath + " vesion =" + std::to_string(localVersion));
        if (localDamage.empty()) {
            localDamage = QuickCheckProblem(dbPath);
            localReason = "is damaged";
        }
        localUsable = localDamage.empty();
        upgrade = localUsable && (localVersion == 0 || localVersion < shippedVersion);
    } else {
        Engine::Debug::Log("GameDB Not found db:" + dbPath);
    }
    // The probes' connection ends here, before any file below is moved, copied or replaced.
    {
        std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
        DisconnectDB();
    }

    if (!shippedUsable && !localUsable) {
        // Nothing sound to work on. A damaged local file stays where it is: there is nothing to
        // put in its place.
        if (!shippedExists)
            DownloadDefaultDB();
        throw std::runtime_error("GameDB the shipped database " + dbStreamingAsset + " is damaged (" + shippedDamage +
                                 ") and there is no sound local database to use instead");
    }
    std::string keptAside;
    if (!localDamage.empty())
        keptAside = KeepAside(dbPath, localReason);

    std::error_code folderError;
    // A folder made just now holds no side files of an earlier database.
    const bool freshFolder = fs::create_directories(dbFolder, folderError);
    if (folderError)
        throw std::runtime_error("GameDB cannot make the database folder " + dbFolder + ": " + folderError.message());

    bool forceReset = false;
    ReadDatabaseConfiguration(forceReset);
    if (forceReset) {
        Engine::Debug::Log("GameDB Forcing database reset by local config setting");
        upgrade = localUsable;
    }

    if (upgrade) {
        if (shippedUsable) {
            Engine::Debug::Log(
                "GameDB Found newer version of database in assest, storing current state and updating new configs");
            TableCopyFlow(dbStreamingAsset, dbPath);
        } else {
            Engine::Debug::LogWarning("GameDB No sound shipped database to upgrade from; the local one is kept");
        }
    }

    if (!Engine::Files::Exists(dbPath)) {
        // Copied beside the target and renamed into place, so a broken copy never becomes game.db.
        const std::string part = dbPath + ".part";
        std::string failure;
        bool placed = CopyOver(dbStreamingAsset, part, failure);
        if (placed) {
            if (!freshFolder)
                DeleteSideFiles(dbPath);
            placed = RenameOver(part, dbPath, failure);
        }
        if (!placed) {
            Engine::Files::Delete(part);
            throw std::runtime_error("GameDB could not copy the shipped database to " + dbPath + ": " + failure);
        }
        m_placedThisStart = true;
        Engine::Debug::Log("GameDB No local DB copy over the source db");
    }
    if (!keptAside.empty())
        RescueStateRows(keptAside);

    SetupDbConnectionAndStatus();
    AddMissingSyncInfoRows();
}

void GameDB::PlaceFirstCopyAhead()
{
    // What the placement uses is made before its lane, so that it outlives the lane's work at exit.
    PlacementAsks& asks = Placements();
    ShippedChecks();
    // What was placed for another start and not taken is dropped.
    FirstCopies().Forget();
    // There the shipped file is extracted from the package first.
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
        return;
    const std::string path = Engine::Application::PersistentDataPath() + "/DB/" + _dbName;
    {
        std::lock_guard lock(asks.mutex);
        asks.shippedFor[path] = ShippedFolder() + "/DB/" + _dbName;
    }
    FirstCopies().Add({path});
}

void GameDB::StartOnPlacedCopy(int shippedVersion, std::unique_ptr<SqliteConnection> connection, bool writeAheadLog,
                               const std::vector<std::string>& warnings)
{
    // The start says what it says of a first start that places the file itself.
    Engine::Debug::Log("GameDB Found streaming asset: " + dbStreamingAsset +
                       " version=" + std::to_string(shippedVersion));
    Engine::Debug::Log("GameDB Not found db:" + dbPath);
    bool forceReset = false;
    ReadDatabaseConfiguration(forceReset);
    // With no local file before this start, a reset has nothing to reset.
    if (forceReset)
        Engine::Debug::Log("GameDB Forcing database reset by local config setting");
    m_placedThisStart = true;
    Engine::Debug::Log("GameDB No local DB copy over the source db");
    for (const std::string& warning : warnings)
        Engine::Debug::LogWarning(warning);
    {
        std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
        _dbcon = std::move(connection);
        sqlite3_busy_timeout(_dbcon->Handle(), m_busyTimeoutMs);
        ++m_connectionsOpened;
        m_openSettings = {dbPath, SqliteConnection::Mode::ReadWrite, m_busyTimeoutMs, {}};
        m_writeAheadLog = writeAheadLog;
        m_openFile = IdentityOf(dbPath);
    }
    SetupDbConnectionAndStatus();
    AddMissingSyncInfoRows();
}

void GameDB::InitLocalDB()
{
    Debugger::Assert(Engine::Application::IsEditor(), "Local db can only be used in Kestro Editor");
    {
        std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
        CommitPending();
        DisconnectDB();
    }
    m_ready = false;
    m_placedThisStart = false;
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
        PrintException(e);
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
    std::error_code ec;
    MakePrivate(dbPath, ec);
    if (ec)
        Engine::Debug::LogWarning("GameDB the database " + dbPath +
                                  " cannot be made private to its owner: " + ec.message());
    // A file that cannot be read or written fails the start-up here, instead of every later
    // load and save failing one by one.
    if (const std::string problem = WorkingFileProblem(); !problem.empty()) {
        const std::string message = "GameDB the database " + dbPath + " " + problem;
        Engine::Debug::LogError(message);
        throw std::runtime_error(message);
    }
    m_ready = true;
    _listStateTables = GetAllStateTableNames();
    SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

void GameDB::AddMissingSyncInfoRows()
{
    // Its transaction is its own: what start-up changed before commits first.
    CommitPending();
    WithConnection("AddMissingSyncInfoRows", false, [&] {
        if (!TableExistsOnConnection("sync_info")) {
            Engine::Debug::LogWarning(
                "GameDB the database has no sync_info table; the server sync values are not kept");
            return false;
        }
        std::vector<std::string> present;
        {
            SqliteStatement query = _dbcon->Prepare("SELECT sync_info_key FROM sync_info");
            while (query.Step())
                present.push_back(query.ColumnText(0));
        }
        std::vector<std::string> missing;
        for (const char* key : SyncInfoKeys)
            if (std::find(present.begin(), present.end(), key) == present.end())
                missing.emplace_back(key);
        if (missing.empty())
            return true;
        // The value is bound too: an older table may have no default for it.
        SqliteTransaction transaction(*_dbcon, SqliteTransaction::Lock::Immediate);
        for (const std::string& key : missing)
            _dbcon->Execute("INSERT OR IGNORE INTO sync_info (sync_info_key, sync_info_value) VALUES (?, ?)",
                            {key, std::string()});
        transaction.Commit();
        std::string names;
        for (const std::string& key : missing)
            names += (names.empty() ? "" : ", ") + key;
        Engine::Debug::Log("GameDB added the missing sync_info rows: " + names);
        return true;
    });
}

std::string GameDB::WorkingFileProblem()
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    std::string problem;
    const char* stage = "cannot be opened: ";
    try {
        EnsureConnected();
        stage = "cannot be read: ";
        _dbcon->Prepare(std::string("SELECT count(*) FROM ") + _sqliteSystemTable).Step();
        // A file this start has just copied into a folder it has just written needs no write probe:
        // the copy and the rename into place were writes there already.
        if (!m_placedThisStart) {
            int64_t version = 0;
            {
                SqliteStatement read = _dbcon->Prepare("PRAGMA user_version");
                if (read.Step())
                    version = read.ColumnInt(0);
            }
            // Rewriting the header's user version writes a page and the journal beside the file;
            // the transaction is rolled back, so nothing changes.
            stage = "cannot be written: ";
            SqliteTransaction probe(*_dbcon, SqliteTransaction::Lock::Immediate);
            _dbcon->Execute("PRAGMA user_version = " + std::to_string(version));
        }
    } catch (const SqliteError& e) {
        // Another connection's lock passes: the file itself is fine.
        if (e.IsLocked())
            Engine::Debug::LogWarning("GameDB the database " + dbPath + " is locked at start-up: " + e.what());
        else
            problem = stage + std::string(e.what());
    } catch (const std::exception& e) {
        problem = stage + std::string(e.what());
    }
    // The write probe was rolled back: a connection that passed it serves the operations after it.
    if (problem.empty() && _dbcon)
        KeepConnection();
    else
        DisconnectDB();
    return problem;
}

void GameDB::Terminate()
{
    Engine::Debug::Log("GameDB.Terminate()");
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    CommitPending();
    DisconnectDB();
    m_ready = false;
}

void GameDB::PrintException(const std::exception& e)
{
    std::string inner;
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& nested) {
        inner = Platform::Ioc::FullTypeName(typeid(nested)) + ": " + nested.what();
    } catch (...) {
        inner = Engine::Debug::DescribeCurrentException();
    }
    std::string data;
    if (const auto* sqlite = dynamic_cast<const SqliteError*>(&e))
        data = "SQLite result code " + std::to_string(sqlite->Code());
    Engine::Debug::Log("Caught exception: " + Platform::Ioc::FullTypeName(typeid(e)));
    Engine::Debug::Log(std::string("Message: ") + e.what());
    Engine::Debug::Log("InnerException: " + inner);
    Engine::Debug::Log("Source: ");
    Engine::Debug::Log("Data: " + data);
    // No stack is kept with a C++ exception.
    Engine::Debug::Log("StackTrace: ");
}

void GameDB::DownloadDefaultDB() { throw NotSupportedError("GameDB.DownloadDefaultDB() - not supported."); }

// ---- connection ----

GameDB::FileIdentity GameDB::IdentityOf(const std::string& path)
{
    const auto stamp = Engine::Files::StampOf(path);
    return stamp ? FileIdentity{true, *stamp} : FileIdentity{};
}

void GameDB::ConnectDB(bool logFailure)
{
    DisconnectDB();
    try {
        _dbcon = std::make_unique<SqliteConnection>(_connectionString.path, _connectionString.mode,
                                                    _connectionString.busyTimeoutMs);
    } catch (const std::exception& e) {
        if (logFailure)
            Engine::Debug::LogException(e, "GameDB ConnectDB");
        throw;
    }
    ++m_connectionsOpened;
    m_openSettings = _connectionString;
    // The working file keeps a write-ahead log: a commit then appends to the log without waiting
    // for the disk (GameDB.h). The shipped file is never changed.
    if (_connectionString.mode == SqliteConnection::Mode::ReadWrite && _connectionString.path == dbPath &&
        dbPath != dbStreamingAsset) {
        std::vector<std::string> warnings;
        m_writeAheadLog = StartWriteAheadLog(*_dbcon, dbPath, warnings);
        for (const std::string& warning : warnings)
            Engine::Debug::LogWarning(warning);
    }
    m_openFile = IdentityOf(_connectionString.path);
}

void GameDB::DisconnectDB()
{
    // The working file goes back to the rollback journal, so that at rest it is one file, as
    // it was shipped; while another connection has it open, it stays as it is (and the last
    // connection to close folds the log in).
    if (_dbcon && m_writeAheadLog) {
        try {
            sqlite3_busy_timeout(_dbcon->Handle(), 0);
            SqliteStatement journal = _dbcon->Prepare("PRAGMA journal_mode=DELETE");
            journal.Step();
        } catch (const SqliteError&) {
            // Busy, or the file failed: closing is all that is left to do.
        }
    }
    m_writeAheadLog = false;
    // Closing cannot fail here: statements are finalised by their owners before this runs.
    _dbcon.reset();
    m_openFile = {};
}

void GameDB::EnsureConnected(bool logFailure)
{
    // A file put in place of the one the connection has open (renamed over it, deleted and made
    // again, rewritten by a copy) would otherwise go unseen: the connection reads the old one.
    const bool sameSettings = _dbcon && m_openSettings.path == _connectionString.path &&
                              m_openSettings.mode == _connectionString.mode &&
                              m_openSettings.busyTimeoutMs == _connectionString.busyTimeoutMs && m_openFile.exists;
    const FileIdentity now = IdentityOf(_connectionString.path);
    if (sameSettings && now == m_openFile)
        return;
    // The same file rewritten in place (a copy over it): the connection's log holds pages of
    // the file as it was, and folding them in would undo the copy.
    if (sameSettings && m_writeAheadLog && now.exists && now.stamp.device == m_openFile.stamp.device &&
        now.stamp.inode == m_openFile.stamp.inode) {
        Engine::Debug::LogWarning("GameDB the database " + m_openSettings.path +
                                  " was rewritten under its connection; the connection's log is dropped");
        sqlite3_db_config(_dbcon->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        m_writeAheadLog = false;
        _dbcon.reset();
        m_openFile = {};
        Engine::Files::Delete(m_openSettings.path + "-wal");
        Engine::Files::Delete(m_openSettings.path + "-shm");
    }
    ConnectDB(logFailure);
}

void GameDB::KeepConnection()
{
    if (!_dbcon)
        return;
    if (_dbcon->InTransaction() && m_pending.empty()) {
        Engine::Debug::LogWarning("GameDB an operation left a transaction open; it is rolled back");
        DisconnectDB();
        return;
    }
    // This operation's own changes are part of the file the connection belongs to.
    m_openFile = IdentityOf(m_openSettings.path);
}

// ---- versions ----

int GameDB::CheckDBVersion(const std::string& path)
{
    std::string unreadable;
    return ProbeVersion(path, unreadable);
}

int GameDB::ProbeVersion(const std::string& path, std::string& unreadable)
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    unreadable.clear();
    UseReadOnlyConnection(path);
    int version = 0;
    try {
        EnsureConnected();
        SqliteStatement query = _dbcon->Prepare("SELECT db_version_version FROM db_version");
        if (query.Step())
            version = static_cast<int>(query.ColumnInt(0));
    } catch (const SqliteError& e) {
        if (e.IsUnreadableFile())
            unreadable = e.what();
        Engine::Debug::Log(std::string("GameDB CheckDBVersion - no db, assuming version 0.\n") + e.what());
    } catch (const std::exception& e) {
        Engine::Debug::Log(std::string("GameDB CheckDBVersion - no db, assuming version 0.\n") + e.what());
    }
    // A readable file's connection (with or without the table) stays for the integrity check
    // that follows the probe.
    if (_dbcon && unreadable.empty())
        KeepConnection();
    else
        DisconnectDB();
    return version;
}

void GameDB::UseReadOnlyConnection(const std::string& path)
{
    _connectionString = {path, SqliteConnection::Mode::ReadOnly, 0, "URI=file:" + path + ";"};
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

void GameDB::RemoveWorkCopy()
{
    const std::string work = WorkCopyPath();
    if (Engine::Files::Exists(work)) {
        Engine::Debug::Log("GameDB - temp DB copy found - deleting");
        Engine::Files::Delete(work);
    }
    DeleteSideFiles(work);
}

bool GameDB::TableCopyFlow(const std::string& source, const std::string& target)
{
    const std::string work = WorkCopyPath();
    RemoveWorkCopy();
    if (!Engine::Files::Copy(source, work)) {
        Engine::Debug::LogError(
            "GameDB - init failed: the shipped database could not be copied; the local one is kept");
        return false;
    }
    Engine::Debug::Log("GameDB DB temp copy");

    // The player's tables of the local file (`state`, the shared-state tables, `sync_info`) go
    // into the work copy, all in one transaction: the local file is only replaced once it
    // committed. Configuration tables and the version come from the shipped file.
    enum class Outcome { Carried, LocalUnreadable, Failed } outcome = Outcome::Failed;
    std::vector<std::string> left; // what of the player's data the shipped schema has no place for
    try {
        SqliteConnection connection(work, SqliteConnection::Mode::ReadWrite, DefaultBusyTimeoutMs);
        try {
            ExecuteDBCommand(connection, "ATTACH DATABASE ? AS test", {target});
            std::vector<std::string> tables;
            {
                SqliteStatement list = connection.Prepare(
                    "SELECT name FROM test.sqlite_master WHERE type='table' AND (name IN ('state', 'sync_info')"
                    " OR name LIKE '%\\_state' ESCAPE '\\') ORDER BY name <> 'state', name");
                while (list.Step())
                    tables.push_back(list.ColumnText(0));
            }
            if (tables.empty() || tables.front() != "state") {
                outcome = Outcome::LocalUnreadable;
            } else {
                SqliteTransaction transaction(connection, SqliteTransaction::Lock::Immediate);
                for (const std::string& table : tables)
                    if (!CarryTable(connection, table, left) && table == "state")
                        throw std::runtime_error("the state table cannot be carried into the shipped database");
                transaction.Commit();
                outcome = Outcome::Carried;
            }
            ExecuteDBCommand(connection, "DETACH DATABASE test");
        } catch (const SqliteError& e) {
            outcome = e.IsUnreadableFile() ? Outcome::LocalUnreadable : Outcome::Failed;
            Engine::Debug::LogError(std::string("GameDB - init failed:") + e.what());
        }
    } catch (const std::exception& e) {
        outcome = Outcome::Failed;
        Engine::Debug::LogError(std::string("GameDB - init failed:") + e.what());
    }

    if (outcome == Outcome::Failed) {
        RemoveWorkCopy();
        Engine::Debug::LogError("GameDB - upgrade abandoned; the local database is kept as it was");
        return false;
    }
    // A local file without a readable state table holds no player state to carry; it is kept
    // aside all the same, and the shipped copy takes its place.
    if (outcome == Outcome::LocalUnreadable && KeepAside(target, "cannot be read").empty()) {
        RemoveWorkCopy();
        return false;
    }

    // Whatever the carry-over leaves behind stays readable in a copy of the file as it was.
    if (outcome == Outcome::Carried && !left.empty() && KeepCopyBeforeUpgrade(target, left).empty()) {
        RemoveWorkCopy();
        Engine::Debug::LogError("GameDB - upgrade abandoned; the local database is kept as it was");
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
        RemoveWorkCopy();
        return false;
    }
    DeleteSideFiles(work);
    Engine::Debug::Log("GameDB - DB UPDATE DONE to Version " + std::to_string(CheckDBVersion(source)));
    return true;
}

bool GameDB::CarryTable(SqliteConnection& connection, const std::string& table, std::vector<std::string>& left)
{
    const std::string name = QuoteIdentifier(table);
    const std::vector<std::string> local = Columns(connection, "test", table);
    const std::vector<std::string> shipped = Columns(connection, "main", table);
    // Only data is lost: an empty table, or a column that holds nothing but NULL, leaves nothing behind.
    auto holds = [&](const std::string& condition) {
        SqliteStatement query = connection.Prepare("SELECT EXISTS (SELECT 1 FROM test." + name +
                                                   (condition.empty() ? "" : " WHERE ") + condition + ")");
        return query.Step() && query.ColumnInt(0) != 0;
    };
    if (shipped.empty()) {
        Engine::Debug::LogWarning("GameDB - table " + table +
                                  " of the local database is not in the shipped one; its rows are not carried");
        if (holds(""))
            left.push_back("table " + table);
        return false;
    }
    auto in = [](const std::vector<std::string>& names, const std::string& name) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& c) { return SameName(c, name); });
    };
    std::vector<std::string> common;
    for (const std::string& column : shipped)
        if (in(local, column))
            common.push_back(column);
    const std::string key = KeyColumn(table);
    if (!in(common, key)) {
        Engine::Debug::LogError("GameDB - table " + table + " has no column " + key +
                                " in both databases; its rows are not carried");
        if (holds(""))
            left.push_back("table " + table);
        return false;
    }
    if (common.size() != local.size() || common.size() != shipped.size())
        Engine::Debug::LogWarning("GameDB - the columns of table " + table +
                                  " differ between the local and the shipped database; carrying " + JoinNames(common));
    std::vector<std::string> dropped;
    std::string anyValue;
    for (const std::string& column : local)
        if (!in(shipped, column)) {
            dropped.push_back(column);
            anyValue += (anyValue.empty() ? "" : " OR ") + QuoteIdentifier(column) + " IS NOT NULL";
        }
    if (!dropped.empty() && holds(anyValue))
        left.push_back("column" + std::string(dropped.size() > 1 ? "s " : " ") + JoinNames(dropped) + " of table " +
                       table);

    // The local rows replace the shipped rows of the same key; shipped rows of new keys stay.
    const std::string columns = JoinNames(common);
    ExecuteDBCommand(connection, "DELETE FROM main." + name + " WHERE " + QuoteIdentifier(key) + " IN (SELECT " +
                                     QuoteIdentifier(key) + " FROM test." + name + ")");
    ExecuteDBCommand(connection,
                     "INSERT INTO main." + name + " (" + columns + ") SELECT " + columns + " FROM test." + name);
    return true;
}

std::string GameDB::QuickCheckProblem(const std::string& path)
{
    // Runs on the version probe's connection when that is still open on the same file.
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    UseReadOnlyConnection(path);
    try {
        EnsureConnected(false);
        std::string report;
        {
            SqliteStatement check = _dbcon->Prepare("PRAGMA quick_check");
            while (check.Step()) {
                const std::string line = check.ColumnText(0);
                if (line != "ok")
                    report += "\n" + line;
            }
        }
        KeepConnection();
        if (report.empty())
            return {};
        Engine::Debug::LogError("GameDB integrity check of " + path + " failed:" + report);
        return "the integrity check failed:" + report;
    } catch (const SqliteError& e) {
        DisconnectDB();
        if (e.IsUnreadableFile()) {
            Engine::Debug::LogError("GameDB integrity check of " + path + " failed: " + e.what());
            return e.what();
        }
        // Not damage (a lock, say): the file is used as it is.
        Engine::Debug::LogWarning("GameDB integrity check of " + path + " could not run: " + e.what());
        return {};
    }
}

void GameDB::RescueStateRows(const std::string& keptAside)
{
    std::vector<StateRow> rows;
    int skips = 0;
    try {
        SqliteConnection damaged(keptAside, SqliteConnection::Mode::ReadOnly, 0);
        rows = ReadableStateRows(damaged, skips);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("GameDB no state rows can be read from " + keptAside + ": " + e.what());
        return;
    }
    if (rows.empty()) {
        Engine::Debug::LogWarning("GameDB no state rows can be read from " + keptAside);
        return;
    }
    try {
        SqliteConnection connection(dbPath, SqliteConnection::Mode::ReadWrite, DefaultBusyTimeoutMs);
        SqliteTransaction transaction(connection, SqliteTransaction::Lock::Immediate);
        for (const StateRow& row : rows) {
            connection.Execute("DELETE FROM state WHERE state_id = ?", {row.id});
            connection.Execute("INSERT INTO state (state_id, state_data, state_sync) VALUES (?, ?, ?)",
                               {row.id, row.data, row.sync});
        }
        transaction.Commit();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("GameDB could not carry the state rows of " + keptAside + " into " + dbPath + ": " +
                                e.what());
        return;
    }
    Engine::Debug::LogWarning("GameDB carried " + std::to_string(rows.size()) + " readable state rows of " + keptAside +
                              " into the fresh database" +
                              (skips ? " (" + std::to_string(skips) + " damaged stretches skipped)" : ""));
}

std::string GameDB::KeepAside(const std::string& path, std::string_view reason)
{
    const std::string backup = FreeAsideName(path, ".unreadable");
    std::string failure;
    if (!RenameOver(path, backup, failure)) {
        Engine::Debug::LogError("GameDB local database " + path + " " + std::string(reason) +
                                " and could not be kept aside: " + failure);
        return {};
    }
    // Its journal belongs to it: it moves along, so it can never meet the new file.
    for (const char* suffix : SideFileSuffixes)
        if (Engine::Files::Exists(path + suffix))
            RenameOver(path + suffix, backup + suffix, failure);
    Engine::Debug::LogError("GameDB local database " + path + " " + std::string(reason) + "; kept it aside as " +
                            backup);
    return backup;
}

std::string GameDB::KeepCopyBeforeUpgrade(const std::string& path, const std::vector<std::string>& left)
{
    std::string what;
    for (const std::string& item : left)
        what += (what.empty() ? "" : ", ") + item;
    const std::string copy = FreeAsideName(path, ".before-upgrade");
    std::error_code error;
    fs::copy_file(path, copy, fs::copy_options::none, error);
    if (error) {
        Engine::Debug::LogError("GameDB - the upgrade cannot carry " + what + ", and " + path +
                                " could not be copied aside: " + error.message());
        Engine::Files::Delete(copy);
        return {};
    }
    Engine::Debug::LogWarning("GameDB - the upgrade cannot carry " + what +
                              "; the database before the upgrade is kept as " + copy);
    return copy;
}

// ---- guarded statements ----

int GameDB::CanceledWrites() { return CanceledWriteCount().load(std::memory_order_relaxed); }

int GameDB::ExecuteQueryWithLockCheck(std::string_view query, const SqlParams& params)
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    // Run on its own, it checks the connection as an operation's scope does.
    const bool onItsOwn = m_scopeDepth == 0;
    if (onItsOwn)
        EnsureConnected();
    const bool inFrame = InFrame();
    if (inFrame)
        JoinFrame();
    else
        CommitPending(); // what a former frame left pending goes first
    int rows = 0;
    bool done = false;
    for (int attempt = 1; attempt <= QueryAttempts && !done; ++attempt) {
        if (!_dbcon)
            ConnectDB();
        try {
            if (inFrame)
                ResumeFrameTransaction();
            else
                LogCommit("now", false);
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
                Engine::Debug::LogError("GameDB Query failed due error (not fixed): " + std::string(e.what()) + "\n" +
                                        std::string(query));
            ConnectDB();
        }
    }
    if (!done) {
        Engine::Debug::LogError("GameDB Failed to perform query 3 times. Canceling query.\n");
        CanceledWriteCount().fetch_add(1, std::memory_order_relaxed);
    } else if (inFrame) {
        m_pending.push_back({std::string(query), params});
    } else {
        // Outside a frame the statement committed on its own (unless a transaction is open).
        ++m_commits;
        LogCommit("done", true);
    }
    if (onItsOwn)
        KeepConnection();
    if (_debugQueries)
        Engine::Debug::Log("GameDB Activated query (affected " + std::to_string(rows) + " rows):\n" +
                           std::string(query));
    return rows;
}

// ---- the frame's commit ----

bool GameDB::InFrame() const
{
    return Engine::Runtime::Exists() && Engine::Runtime::Current().InFrame() &&
           _connectionString.mode == SqliteConnection::Mode::ReadWrite && !dbPath.empty() &&
           _connectionString.path == dbPath;
}

void GameDB::JoinFrame()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const int64_t frame = Engine::Time::FrameCount();
    if (!m_pending.empty() && (m_pendingRuntime != &runtime || m_pendingFrame != frame))
        CommitPending();
    if (!m_pending.empty())
        return;
    m_pendingRuntime = &runtime;
    m_pendingFrame = frame;
    // A hook for this frame only: it takes itself away when it runs.
    auto id = std::make_shared<int>(0);
    *id = runtime.AddFrameHook(Engine::FramePhase::FrameEnd, [self = std::weak_ptr<GameDB*>(m_self), id] {
        Engine::Runtime::Current().RemoveFrameHook(*id);
        if (const std::shared_ptr<GameDB*> db = self.lock())
            (*db)->CommitPending();
    });
}

void GameDB::ResumeFrameTransaction()
{
    if (!_dbcon || _dbcon->InTransaction())
        return;
    _dbcon->Execute("BEGIN IMMEDIATE");
    for (const PendingWrite& write : m_pending)
        _dbcon->Execute(write.query, write.params);
}

bool GameDB::CommitPending()
{
    std::lock_guard<std::recursive_mutex> lock(_dbAccessLock);
    if (m_pending.empty())
        return true;
    for (int attempt = 1; attempt <= QueryAttempts; ++attempt) {
        try {
            if (!_dbcon)
                ConnectDB();
            ResumeFrameTransaction();
            LogCommit("pending", true);
            _dbcon->Execute("COMMIT");
            m_pending.clear();
            ++m_commits;
            m_openFile = IdentityOf(m_openSettings.path);
            LogCommit("done", false);
            return true;
        } catch (const std::exception& e) {
            Engine::Debug::LogError("GameDB the commit of " + std::to_string(m_pending.size()) +
                                    " changes failed, attempt #" + std::to_string(attempt) + ": " + e.what());
            // Closing rolls the transaction back; the next attempt replays the changes.
            DisconnectDB();
        }
    }
    Engine::Debug::LogError("GameDB Failed to perform query 3 times. Canceling query.\n");
    CanceledWriteCount().fetch_add(static_cast<int>(m_pending.size()), std::memory_order_relaxed);
    m_pending.clear();
    return false;
}

void GameDB::FoldWriteAheadLog()
{
    if (!Engine::Files::Exists(dbPath) || (!Engine::Files::Exists(dbPath + "-wal") && !HeaderSaysWriteAheadLog(dbPath)))
        return;
    try {
        SqliteConnection connection(dbPath, SqliteConnection::Mode::ReadWrite, DefaultBusyTimeoutMs);
        SqliteStatement journal = connection.Prepare("PRAGMA journal_mode=DELETE");
        journal.Step();
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("GameDB the write-ahead log of " + dbPath +
                                  " could not be folded into it: " + e.what());
    }
}

void GameDB::LogCommit(std::string_view what, bool state)
{
    const std::string& path = CommitLogPath();
    if (path.empty())
        return;
    std::string line = std::string(what) + " " + std::to_string(Engine::Time::FrameCount());
    if (state) {
        uint64_t hash = 0xcbf29ce484222325ull;
        try {
            SqliteStatement rows =
                _dbcon->Prepare("SELECT state_id, state_data, state_sync FROM state ORDER BY state_id");
            while (rows.Step()) {
                hash = Fnv1a(rows.ColumnText(0), hash);
                hash = Fnv1a("\x1f", hash);
                hash = Fnv1a(rows.ColumnText(1), hash);
                hash = Fnv1a("\x1f", hash);
                hash = Fnv1a(std::to_string(rows.ColumnInt(2)), hash);
                hash = Fnv1a("\x1e", hash);
            }
            char digest[17];
            std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(hash));
            line += std::string(" ") + digest;
        } catch (const SqliteError&) {
            line += " -"; // a database without the state table
        }
    }
    line += "\n";
    // One write per line, straight to the file: a kill right after it cannot lose the line.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

void GameDB::LogQuery(std::string_view prefix, std::string_view query) const
{
    if (_debugQueries)
        Engine::Debug::Log(std::string(prefix) + std::string(query));
}

} // namespace Vostrel::Data

// The table operations of GameDB: the state table, configuration and shared-state tables, the
// sync flags and sync information. Each runs in one connection scope (GameDB.h).

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/GameDB.h"

#include <stdexcept>

namespace Vostrel::Data {
namespace {

// A column of a table, by the table's naming rule: item_config_id, item_config_data, ...
std::string Column(std::string_view table, std::string_view suffix)
{
    // The suffix is joined before quoting, so the quotes enclose the whole column name: table
    // "item_config" with suffix "_id" gives the single identifier item_config_id. Quoting the two
    // parts separately would not name a column.
    return QuoteIdentifier(std::string(table) + std::string(suffix));
}

// SQL parameters can stand for values but not for table names, so names have to go into the
// statement text, quoted.
std::string Table(std::string_view table) { return QuoteIdentifier(table); }

// Widens the enum to the 64-bit integer that SqlValue holds. The sync columns therefore store the
// enum's number, and LoadStateRawData casts that number back, so renumbering SyncStatus would
// change the meaning of rows already saved.
SqlValue Status(SyncStatus status) { return int64_t{static_cast<int32_t>(status)}; }

// A LIKE pattern that matches the text literally at the end of a name.
std::string EndsWithPattern(std::string_view postfix)
{
    // The leading % lets anything stand before the postfix. In LIKE an underscore matches any one
    // character, so it is escaped: "_config" becomes %\_config, which matches item_config but not
    // itemXconfig. A backslash is escaped too, because the query in GetAllTableNamesWithPostfix
    // names it as the escape character.
    std::string pattern = "%";
    for (char c : postfix) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// Counts bytes, not characters, so UTF-8 text with accented letters reports more than its visible
// length.
std::string Size(const std::string& data) { return std::to_string(data.size()) + " bytes"; }

} // namespace

// ---- catalogue ----

bool GameDB::TableExistsOnConnection(std::string_view table)
{
    // The text never changes, so it is built once. The type filter keeps indexes and views from
    // passing as tables. The = compares names case-sensitively, although SQLite itself resolves
    // table names in either case: a table created as "state" is not found as "State".
    static const std::string text =
        std::string("SELECT name FROM ") + _sqliteSystemTable + " WHERE type='table' AND name = ?";
    CachedStatement query = _dbcon->PrepareCached(text);
    query->Bind({std::string(table)});
    return query->Step();
}

// The exception is meant to be caught by the enclosing WithConnection, which logs it and answers
// the failure value; the outermost scope also closes the connection. Operations for which a
// missing table is an ordinary case call TableExistsOnConnection and return early instead, which
// keeps the connection open.
void GameDB::RequireTable(std::string_view table, std::string_view what)
{
    if (!TableExistsOnConnection(table))
        throw std::invalid_argument("no " + std::string(what) + " table \"" + std::string(table) +
                                    "\" in the database");
}

// Tries the UPDATE first and inserts only when it changed no row, so an existing row keeps its
// rowid and the columns not listed here. `columns` must hold at least one entry, or the SET clause
// would be empty. The table name is not checked here; callers do that first.
int GameDB::Upsert(std::string_view table, std::string_view id, const ColumnValues& columns)
{
    std::string assignments;
    SqlParams values;
    bool setsId = false;
    for (const auto& [suffix, value] : columns) {
        // For table "x_state" with _data and _sync this builds "x_state_data"=?, "x_state_sync"=?
        // while `values` collects the two values in the same order, since marks are bound by
        // position.
        assignments += (assignments.empty() ? "" : ", ") + Column(table, suffix) + "=?";
        values.push_back(value);
        setsId = setsId || suffix == "_id";
    }
    // The id goes in last because the WHERE mark comes after all the SET marks in the text.
    values.emplace_back(std::string(id));
    const int rows = ExecuteQueryWithLockCheck(
        "UPDATE " + Table(table) + " SET " + assignments + " WHERE " + Column(table, "_id") + "=?", values);
    if (rows > 0)
        return rows;

    LogQuery("GameDB Update failed (new id), inserting new row", "");
    std::string names;
    std::string marks;
    // The INSERT needs another order, with the id first, so the values are collected afresh. The
    // example above becomes ("x_state_id", "x_state_data", "x_state_sync") VALUES (?, ?, ?).
    values.clear();
    // When the caller already sets _id, adding it here would name the same column twice. The row
    // then gets the caller's _id value, not the `id` used for the search.
    if (!setsId) {
        names = Column(table, "_id");
        marks = "?";
        values.emplace_back(std::string(id));
    }
    for (const auto& [suffix, value] : columns) {
        names += (names.empty() ? "" : ", ") + Column(table, suffix);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(value);
    }
    return ExecuteQueryWithLockCheck("INSERT INTO " + Table(table) + " (" + names + ") VALUES (" + marks + ")", values);
}

bool GameDB::TableExists(std::string_view table)
{
    return WithConnection("TableExists", false, [&] { return TableExistsOnConnection(table); });
}

std::vector<std::string> GameDB::GetAllConfigTableNames() { return GetAllTableNamesWithPostfix("_config"); }

std::vector<std::string> GameDB::GetAllStateTableNames() { return GetAllTableNamesWithPostfix("_state"); }

std::vector<std::string> GameDB::GetAllTableNamesWithPostfix(std::string_view postfix)
{
    std::vector<std::string> names;
    // The names travel out through the captured vector; the scope's own int result is a
    // placeholder and is ignored. The other list-reading operations below work the same way.
    WithConnection("GetAllTableNamesWithPostfix", 0, [&] {
        SqliteStatement query = _dbcon->Prepare(std::string("SELECT tbl_name FROM ") + _sqliteSystemTable +
                                                " WHERE type='table' AND tbl_name LIKE ? ESCAPE '\\'");
        query.Bind({EndsWithPattern(postfix)});
        while (query.Step())
            names.push_back(query.ColumnText(0));
        return 0;
    });
    return names;
}

// ---- shared-state registration and sync information ----

bool GameDB::RegisterAndInitSharedState(std::string_view table)
{
    // A name already in the list is refused without a log line. This keeps GetOutdatedData and
    // SetSyncStatus from handling the same table twice.
    for (const std::string& name : _listStateTables)
        if (name == table)
            return false;
    // Only tables of this database join the list, so the sync never runs statements on a name
    // that is not there.
    if (!TableExists(table)) {
        Engine::Debug::LogError("GameDB - cannot register non existing shared state table: " + std::string(table));
        return false;
    }
    _listStateTables.emplace_back(table);
    WithConnection("RegisterAndInitSharedState", true, [&] {
        // Rows still marked in progress belong to a sync that did not finish. GetOutdatedData
        // selects outdated rows only, so without this step they would not be collected for sending
        // again.
        ExecuteQueryWithLockCheck("UPDATE " + Table(table) + " SET " + Column(table, "_sync") + "=? WHERE " +
                                      Column(table, "_sync") + "=?",
                                  {Status(SyncStatus::Outdated), Status(SyncStatus::InProgress)});
        return true;
    });
    return true;
}

std::string GameDB::LoadSyncInfo(std::string_view key)
{
    // An empty answer can mean a missing key, a failed read or a value stored as empty; the first
    // two are told apart from the third only by the log.
    return WithConnection("LoadSyncInfo", std::string(), [&] {
        constexpr std::string_view query = "SELECT sync_info_value FROM sync_info WHERE sync_info_key = ?";
        LogQuery("GameDB Activating query: ", query);
        CachedStatement statement = _dbcon->PrepareCached(query);
        statement->Bind({std::string(key)});
        if (!statement->Step()) {
            Engine::Debug::LogError("Missing key in sync_info table :" + std::string(key));
            return std::string();
        }
        if (_debugQueries)
            Engine::Debug::Log("GameDB LoadSyncInfo loaded key: " + std::string(key));
        return statement->ColumnText(0);
    });
}

bool GameDB::SaveSyncInfo(std::string_view key, std::string_view value)
{
    // Updates only, with no insert: a key that has no row in sync_info answers false and stores
    // nothing.
    return WithConnection("SaveSyncInfo", false, [&] {
        return ExecuteQueryWithLockCheck("UPDATE sync_info SET sync_info_value = ? WHERE sync_info_key = ?",
                                         {std::string(value), std::string(key)}) > 0;
    });
}

// ---- state table ----

std::optional<std::string> GameDB::LoadStateText(std::string_view stateName)
{
    // Nothing is returned both for a missing row and for a failed read. A missing row logs two
    // errors, the specific one inside the scope and the general one after it.
    std::optional<std::string> text = WithConnection("LoadState", std::optional<std::string>(), [&] {
        constexpr std::string_view query = "SELECT state_data, state_sync FROM state WHERE state_id = ?";
        LogQuery("GameDB Activating query: ", query);
        CachedStatement statement = _dbcon->PrepareCached(query);
        statement->Bind({std::string(stateName)});
        if (!statement->Step()) {
            Engine::Debug::LogError("GameDB no state row with the id " + std::string(stateName));
            return std::optional<std::string>();
        }
        std::string data = statement->ColumnText(0);
        // A row that exists but holds no text reads as an empty JSON object, so callers can tell
        // it from a row that is not there, which gives no value.
        return std::optional<std::string>(data.empty() ? "{}" : std::move(data));
    });
    if (!text)
        Engine::Debug::LogError("GameDB failed loading state: " + std::string(stateName));
    return text;
}

bool GameDB::SaveState(std::string_view stateId, std::string_view data, SyncStatus status)
{
    // Data and sync flag change in one statement, so neither is ever stored without the other. No
    // row is inserted for an unknown id; that answers false. SQLite counts a matched row as
    // changed even if the values are the same, so saving identical data still answers true.
    return WithConnection("SaveState", false, [&] {
        return ExecuteQueryWithLockCheck("UPDATE state SET state_data = ?, state_sync = ? WHERE state_id = ?",
                                         {std::string(data), Status(status), std::string(stateId)}) > 0;
    });
}

bool GameDB::UpdateState(std::string_view stateId, std::string_view data)
{
    // For changes made locally: the outdated flag is what makes GetOutdatedData pick the row up
    // for the server.
    return SaveState(stateId, data, SyncStatus::Outdated);
}

bool GameDB::SyncState(std::string_view stateId, std::string_view data)
{
    // Stores the data already marked as updated, so it is not collected for sending until a later
    // change flags it outdated.
    return SaveState(stateId, data, SyncStatus::Updated);
}

bool GameDB::SetStateDataAsOutdated()
{
    // Touches only the state table and only rows marked updated; rows in progress keep their flag,
    // and registered shared-state tables are left alone. True means the statement ran without an
    // exception, even if no row matched.
    return WithConnection("SetStateDataAsOutdated", false, [&] {
        ExecuteQueryWithLockCheck("UPDATE state SET state_sync=? WHERE state_sync = ?",
                                  {Status(SyncStatus::Outdated), Status(SyncStatus::Updated)});
        Engine::Debug::Log("GameDB - set all updated states as outdated to force sync of all states");
        return true;
    });
}

// ---- configuration tables ----

std::vector<StoredRow> GameDB::LoadConfigRows(std::string_view table)
{
    return LoadKeyedRows("LoadConfig", table, "config");
}

std::vector<StoredRow> GameDB::LoadKeyedRows(const char* operation, std::string_view table, const char* kind)
{
    std::vector<StoredRow> rows;
    WithConnection(operation, 0, [&] {
        // A missing table and an empty one both end as an empty list; the missing one also leaves
        // an error in the log.
        RequireTable(table, kind);
        const std::string query = "SELECT " + Column(table, "_id") + ", " + Column(table, "_data") + " FROM " +
                                  Table(table) + " ORDER BY rowid";
        SqliteStatement statement = _dbcon->Prepare(query);
        while (statement.Step())
            rows.push_back({statement.ColumnText(0), statement.ColumnText(1)});
        if (_debugQueries)
            Engine::Debug::Log(std::string("GameDB ") + operation + " (got " + std::to_string(rows.size()) +
                               " records): " + query);
        return 0;
    });
    return rows;
}

bool GameDB::SaveConfig(std::string_view table, std::string_view id, std::string_view data)
{
    return WithConnection("SaveConfig", false, [&] {
        // A missing table is skipped with a warning instead of raised as an error, so the
        // connection stays open for the next operation.
        if (!TableExistsOnConnection(table)) {
            Engine::Debug::LogWarning("GameDB - Skipping save of non existing config table: " + std::string(table));
            return false;
        }
        return Upsert(table, id, {{"_data", std::string(data)}}) > 0;
    });
}

bool GameDB::DeleteConfig(std::string_view table, std::string_view id)
{
    Debugger::Assert(Engine::Application::IsEditor(), "DeleteConfig can only be used in Kestro Editor");
    // Also serves DeleteStateRawData, so the table may be a state table: only the "_id" naming
    // rule matters here. False covers a missing table, an id without a row and a failed statement.
    return WithConnection("DeleteConfig", false, [&] {
        if (!TableExistsOnConnection(table)) {
            Engine::Debug::LogWarning("GameDB - Skipping delete from non existing config table: " + std::string(table));
            return false;
        }
        const int rows = ExecuteQueryWithLockCheck(
            "DELETE FROM " + Table(table) + " WHERE " + Column(table, "_id") + " = ?", {std::string(id)});
        if (rows == 0)
            Engine::Debug::Log("GameDB Delete failed (" + std::string(id) +
                               "), config already deleted or did not exist");
        return rows > 0;
    });
}

bool GameDB::DeleteAllConfigs(std::string_view table)
{
    Debugger::Assert(Engine::Application::IsEditor(), "DeleteAllConfigs can only be used in Kestro Editor");
    return WithConnection("DeleteAllConfigs", false, [&] {
        if (!TableExistsOnConnection(table)) {
            Engine::Debug::LogWarning("GameDB - Skipping delete from non existing config table: " + std::string(table));
            return false;
        }
        // Without a WHERE clause this removes the rows but keeps the table and its columns. An
        // already empty table answers false, unlike ClearSharedStateTable, which answers true.
        const int rows = ExecuteQueryWithLockCheck("DELETE FROM " + Table(table));
        if (rows == 0)
            Engine::Debug::Log("GameDB Delete failed, table already empty");
        return rows > 0;
    });
}

// ---- shared-state tables ----

std::vector<StoredRow> GameDB::LoadSharedStateRows(std::string_view table)
{
    return LoadKeyedRows("LoadSharedState", table, "shared state");
}

bool GameDB::SaveSharedStateRow(std::string_view table, std::string_view id, std::string_view data, SyncStatus status)
{
    return WithConnection(
        "SaveSharedState", false,
        [&] {
            RequireTable(table, "shared state");
            // Data and flag are written together, on update as well as on insert, so the row's
            // sync status is the caller's choice. SaveSharedState below sets the data alone.
            return Upsert(table, id, {{"_data", std::string(data)}, {"_sync", Status(status)}}) > 0;
        },
        FailureLog::MessageOnly);
}

bool GameDB::SaveSharedState(std::string_view table, std::string_view id, std::string_view data)
{
    return WithConnection("SaveSharedState", false, [&] {
        if (!TableExistsOnConnection(table))
            return false;
        // The sync column is not listed, so an existing row keeps its flag and a new row gets
        // whatever default the table's schema gives that column.
        return Upsert(table, id, {{"_data", std::string(data)}}) > 0;
    });
}

bool GameDB::DeleteSharedStateRow(std::string_view table, std::string_view id)
{
    return WithConnection(
        "DeleteSharedState", false,
        [&] {
            RequireTable(table, "shared state");
            return ExecuteQueryWithLockCheck("DELETE FROM " + Table(table) + " WHERE " + Column(table, "_id") + " = ?",
                                             {std::string(id)}) > 0;
        },
        FailureLog::MessageOnly);
}

bool GameDB::ClearSharedStateTable(std::string_view table)
{
    return WithConnection(
        "ClearSharedStateData", false,
        [&] {
            RequireTable(table, "shared state");
            // The count is used for the log only; clearing an empty table counts as success. A
            // missing table throws before this and is logged as plain information.
            const int rows = ExecuteQueryWithLockCheck("DELETE FROM " + Table(table));
            Engine::Debug::Log("Clear shared table \"" + std::string(table) + "\" - " + std::to_string(rows) + " rows");
            return true;
        },
        FailureLog::Information);
}

// ---- sync flags ----

int GameDB::SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus)
{
    return WithConnection("SetSyncStatus", 0, [&] {
        // The state table is always first, so the combined read below has at least one EXISTS
        // term, and `holds` lines up with `tables` index by index.
        std::vector<std::string> tables = {"state"};
        tables.insert(tables.end(), _listStateTables.begin(), _listStateTables.end());
        // One read finds the tables that hold a row of the old status, and only those are
        // updated: most calls (every start without an interrupted sync) change nothing, and an
        // update that changes nothing still takes the write lock. When the read fails, every
        // table is updated and reports its own failure.
        std::vector<bool> holds(tables.size(), true);
        try {
            // For state and one shared table the text is SELECT EXISTS (...state...), EXISTS
            // (...shared...), giving a single row with one 0 or 1 per table. Every term uses the
            // numbered mark ?1, so one bound status serves them all.
            std::string query;
            for (const std::string& table : tables)
                query += (query.empty() ? "SELECT " : ", ") + std::string("EXISTS (SELECT 1 FROM ") + Table(table) +
                         " WHERE " + Column(table, "_sync") + " = ?1)";
            SqliteStatement read = _dbcon->Prepare(query);
            read.Bind({Status(oldStatus)});
            if (read.Step())
                for (size_t i = 0; i < tables.size(); ++i)
                    holds[i] = read.ColumnInt(static_cast<int>(i)) != 0;
        } catch (const SqliteError&) {
            holds.assign(tables.size(), true);
        }
        // The answer is the last table's count, as a run over every table gives.
        int rows = 0;
        // Each pass overwrites `rows`: if state changes 3 rows and the last registered table holds
        // none of the old status, the answer is 0. Callers cannot read 0 as "nothing changed".
        for (size_t i = 0; i < tables.size(); ++i)
            rows = holds[i]
                       ? ExecuteQueryWithLockCheck("UPDATE " + Table(tables[i]) + " SET " + Column(tables[i], "_sync") +
                                                       "=? WHERE " + Column(tables[i], "_sync") + "=?",
                                                   {Status(newStatus), Status(oldStatus)})
                       : 0;
        return rows;
    });
}

int GameDB::GetOutdatedData(std::map<std::string, std::string>& states)
{
    return WithConnection("GetOutdatedData", 0, [&] {
        const std::string query = "SELECT state_id, state_data FROM state WHERE state_sync=?";
        int read = 0;
        {
            // The inner block ends the reading statement before the UPDATE below changes the
            // column it filters on.
            SqliteStatement statement = _dbcon->Prepare(query);
            statement.Bind({Status(SyncStatus::Outdated)});
            while (statement.Step()) {
                std::string id = statement.ColumnText(0);
                std::string data = statement.ColumnText(1);
                // Player data: named by id and size only.
                if (_debugQueries)
                    Engine::Debug::Log("GameDB Syncing state to server: id=" + id + " data=" + Size(data));
                // Entries already in the caller's map under other ids stay; one with the same id
                // is replaced.
                states.insert_or_assign(std::move(id), std::move(data));
                ++read;
            }
        }
        if (_debugQueries)
            Engine::Debug::Log("GameDB GetOutdatedData (got " + std::to_string(read) + "state records): " + query);
        // Returning here spares an UPDATE that would match nothing yet still take the write lock.
        if (read == 0)
            return 0;
        // Marks the rows just read as in progress. The access lock is held from the read to this
        // update, so no other operation on this object can flag a row outdated in between and have
        // it marked without being read.
        return ExecuteQueryWithLockCheck("UPDATE state SET state_sync=? WHERE state_sync = ?",
                                         {Status(SyncStatus::InProgress), Status(SyncStatus::Outdated)});
    });
}

std::vector<std::string> GameDB::PendingStateIds()
{
    std::vector<std::string> ids;
    WithConnection("PendingStateIds", 0, [&] {
        // Both flags count as pending: a row handed out by GetOutdatedData stays listed until it
        // is stored as updated. Unlike that method, this one only reads and moves no flags.
        SqliteStatement statement = _dbcon->Prepare("SELECT state_id FROM state WHERE state_sync IN (?, ?)");
        statement.Bind({Status(SyncStatus::Outdated), Status(SyncStatus::InProgress)});
        while (statement.Step())
            ids.push_back(statement.ColumnText(0));
        return 0;
    });
    return ids;
}

std::vector<std::string> GameDB::PendingSharedStateIds(std::string_view table)
{
    std::vector<std::string> ids;
    WithConnection("PendingSharedStateIds", 0, [&] {
        // An unknown table has nothing pending, so it gives an empty list with no log line.
        if (!TableExistsOnConnection(table))
            return 0;
        SqliteStatement statement = _dbcon->Prepare("SELECT " + Column(table, "_id") + " FROM " + Table(table) +
                                                    " WHERE " + Column(table, "_sync") + " IN (?, ?)");
        statement.Bind({Status(SyncStatus::Outdated), Status(SyncStatus::InProgress)});
        while (statement.Step())
            ids.push_back(statement.ColumnText(0));
        return 0;
    });
    return ids;
}

SyncUpdates GameDB::GetOutdatedData()
{
    SyncUpdates updates;
    WithConnection("GetOutdatedData", 0, [&] {
        // Calls the overload that fills a map, which opens a nested scope: the lock is recursive
        // and the depth is above one, so it works on the connection already open and leaves
        // closing it to this scope.
        GetOutdatedData(updates.playerData);
        for (const std::string& table : _listStateTables) {
            const std::string query = "SELECT " + Column(table, "_id") + ", " + Column(table, "_data") + " FROM " +
                                      Table(table) + " WHERE " + Column(table, "_sync") + "=?";
            std::vector<std::string> texts;
            {
                SqliteStatement statement = _dbcon->Prepare(query);
                statement.Bind({Status(SyncStatus::Outdated)});
                while (statement.Step()) {
                    std::string data = statement.ColumnText(1);
                    Engine::Debug::Log("GameDB Syncing shared to server: id=" + statement.ColumnText(0) +
                                       " data=" + Size(data));
                    // Only the data text is kept, without the row's id, unlike the player data,
                    // which is keyed by state id.
                    texts.push_back(std::move(data));
                }
            }
            if (_debugQueries)
                Engine::Debug::Log("GameDB GetOutdatedData (got " + std::to_string(texts.size()) +
                                   "shared records): " + query);
            // Tables with nothing outdated get no entry in listStateData, so the result names only
            // tables that have something to send.
            if (texts.empty())
                continue;
            ExecuteQueryWithLockCheck("UPDATE " + Table(table) + " SET " + Column(table, "_sync") + "=? WHERE " +
                                          Column(table, "_sync") + "=?",
                                      {Status(SyncStatus::InProgress), Status(SyncStatus::Outdated)});
            updates.listStateData[table] = std::move(texts);
        }
        return 0;
    });
    return updates;
}

// ---- raw state rows ----

std::vector<StateRawData> GameDB::LoadStateRawData()
{
    std::vector<StateRawData> records;
    WithConnection("LoadStateRawData", 0, [&] {
        const std::string query = "SELECT state_id, state_data, state_sync FROM state ORDER BY rowid";
        SqliteStatement statement = _dbcon->Prepare(query);
        while (statement.Step()) {
            StateRawData record(statement.ColumnText(0));
            record.RawData = statement.ColumnText(1);
            record.Sync = static_cast<SyncStatus>(statement.ColumnInt(2));
            records.push_back(std::move(record));
        }
        if (_debugQueries)
            Engine::Debug::Log("GameDB LoadConfig (got " + std::to_string(records.size()) + " records): " + query);
        return 0;
    });
    return records;
}

bool GameDB::SaveStateRawData(std::string_view table, const StateRawData& record)
{
    return WithConnection("SaveStateRawData", false, [&] {
        if (!TableExistsOnConnection(table)) {
            Engine::Debug::LogWarning("GameDB - Skipping save of non existing state table: " + std::string(table));
            return false;
        }
        // The row is sought by OriginalId but written with ID, which is how a rename works:
        // OriginalId "a" with ID "b" turns row a into row b. If no row "a" exists, a row "b" is
        // inserted.
        return Upsert(table, record.OriginalId,
                      {{"_id", record.ID}, {"_data", record.RawData}, {"_sync", Status(record.Sync)}}) > 0;
    });
}

} // namespace Vostrel::Data

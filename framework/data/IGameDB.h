#pragma once

// The game database as its users see it. The virtual operations work on stored text (ids and
// JSON); the templates below them turn data classes into that text and back with the JSON
// mapping, so that any implementation (the SQLite one, a test double) serves every data class.
// Nothing here throws except InitDB and the editor-only operations; failures are logged and
// answered with false, 0, an empty text or an empty list.

#include "engine/core/Debug.h"
#include "framework/data/GameDataTypes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel::Data {

class IGameDB {
public:
    virtual ~IGameDB() = default;

    virtual void Terminate() = 0;
    // Prepares the local database from the shipped copy; throws when there is neither.
    virtual void InitDB() = 0;
    // Works on the shipped copy itself (editor only; fails its assertion elsewhere).
    virtual void InitLocalDB() = 0;

    // Remembers a shared-state table for the sync and turns its interrupted rows back to
    // Outdated; false when the table was registered already.
    virtual bool RegisterAndInitSharedState(std::string_view table) = 0;
    virtual std::string LoadSyncInfo(std::string_view key) = 0;
    virtual bool SaveSyncInfo(std::string_view key, std::string_view value) = 0;

    // The stored JSON of a state row, "{}" for an empty one; nothing (with an error line) when the
    // row is missing or cannot be read.
    virtual std::optional<std::string> LoadStateText(std::string_view stateName) = 0;
    virtual bool SetStateDataAsOutdated() = 0;
    // Writes an existing state row as Outdated (a local change); false when no row has the id.
    virtual bool UpdateState(std::string_view stateId, std::string_view data) = 0;
    // Writes an existing state row as Updated (data from the server).
    virtual bool SyncState(std::string_view stateId, std::string_view data) = 0;

    // Every row of a configuration table, in table order.
    virtual std::vector<StoredRow> LoadConfigRows(std::string_view table) = 0;
    virtual bool SaveConfig(std::string_view table, std::string_view id, std::string_view data) = 0;

    // Every row of a shared-state table, in table order, whatever its sync flag.
    virtual std::vector<StoredRow> LoadSharedStateRows(std::string_view table) = 0;
    // Updates or inserts one row with its data and flag.
    virtual bool SaveSharedStateRow(std::string_view table, std::string_view id, std::string_view data,
                                    SyncStatus status) = 0;
    // Data from the server: updates the row's data, or inserts it with the column's default flag.
    virtual bool SaveSharedState(std::string_view table, std::string_view id, std::string_view data) = 0;
    virtual bool DeleteSharedStateRow(std::string_view table, std::string_view id) = 0;
    virtual bool ClearSharedStateTable(std::string_view table) = 0;

    // Every row flagged `oldStatus` in `state` and the registered shared-state tables takes
    // `newStatus`; answers the rows changed by the last table's statement.
    virtual int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) = 0;
    // Collects every Outdated row and marks it InProgress.
    virtual SyncUpdates GetOutdatedData() = 0;
    // The state part only, into `states`; answers the rows marked.
    virtual int GetOutdatedData(std::map<std::string, std::string>& states) = 0;
    // The ids of the rows changed here and not uploaded yet (Outdated or InProgress), of the
    // state table or of one shared-state table; a download leaves them as they are.
    virtual std::vector<std::string> PendingStateIds() = 0;
    virtual std::vector<std::string> PendingSharedStateIds(std::string_view table) = 0;
    virtual std::vector<std::string> GetAllConfigTableNames() = 0;

    // ---- data classes ----

    // Reads the row of T's state name into `data`. False, with an error line, when the row is
    // missing or is no JSON object for T (then `data` is left as it was), and also when some
    // members did not fit (then those keep the values `data` had).
    template <StateData T> bool LoadState(T& data);
    // The rows of T's table that read as T; a row that does not is skipped and logged.
    template <ConfigData T> std::vector<T> LoadConfig();
    template <SharedData T> std::vector<T> LoadSharedState();
    template <SharedData T> bool SaveSharedState(const T& item, SyncStatus status)
    {
        return SaveSharedStateRow(item.GetTableName(), item.GetId(), Platform::Json::ToJson(item), status);
    }
    template <SharedData T> bool UpdateSharedState(const T& item)
    {
        return SaveSharedState(item, SyncStatus::Outdated);
    }
    template <SharedData T> bool SyncSharedState(const T& item) { return SaveSharedState(item, SyncStatus::Updated); }
    template <SharedData T> bool DeleteSharedState(const T& item)
    {
        return DeleteSharedStateRow(item.GetTableName(), item.GetId());
    }
    template <SharedData T> bool ClearSharedStateData() { return ClearSharedStateTable(T().GetTableName()); }
};

namespace detail {

// The member names out of the mapping's problem lines ("name: <value> does not fit..."), so that
// a log line can say what did not fit without repeating stored values.
std::string ProblemMembers(const std::vector<std::string>& problems);

// Reads one stored row into a fresh record. Answers "" on success, else why it failed; member
// problems are reported through `memberProblems`, the record still counts as read.
template <class T> std::string ReadRow(const std::string& text, T& record, std::vector<std::string>& memberProblems)
{
    const std::string_view row = text.empty() ? std::string_view("{}") : std::string_view(text);
    // A row that reads with nothing to report is read straight into the record; any other row
    // through its tree, which says what is wrong with it.
    if (Platform::Json::detail::ReadCleanText(row, record))
        return {};
    auto json = Platform::Json::Parse(row);
    if (!json)
        return "the text is not JSON";
    if (!json->is_object())
        return "the value is no JSON object";
    if (!Platform::Json::FromValue(*json, record, &memberProblems))
        return "the value does not fit";
    return {};
}

} // namespace detail

template <StateData T> bool IGameDB::LoadState(T& data)
{
    const std::string name = T().GetStateName();
    const std::optional<std::string> text = LoadStateText(name);
    if (!text)
        return false;
    T read = data;
    std::vector<std::string> problems;
    const std::string failure = detail::ReadRow(*text, read, problems);
    if (!failure.empty()) {
        Engine::Debug::LogError("GameDB state row " + name + " does not convert to " +
                                Platform::Ioc::SimpleTypeName(typeid(T)) + ": " + failure);
        Engine::Debug::LogError("GameDB failed loading state: " + name);
        return false;
    }
    data = std::move(read);
    if (!problems.empty()) {
        Engine::Debug::LogError("GameDB state row " + name + " has members that do not fit " +
                                Platform::Ioc::SimpleTypeName(typeid(T)) +
                                ", defaults kept: " + detail::ProblemMembers(problems));
        return false;
    }
    return true;
}

template <ConfigData T> std::vector<T> IGameDB::LoadConfig()
{
    const std::string table = T().GetTableName();
    std::vector<T> configs;
    for (const StoredRow& row : LoadConfigRows(table)) {
        T item;
        std::vector<std::string> problems;
        const std::string failure = detail::ReadRow(row.data, item, problems);
        if (!failure.empty()) {
            Engine::Debug::LogError(Platform::Ioc::FullTypeName(typeid(T)) +
                                    ":GameDB Loading config item failed by model exception:\nException message: " +
                                    failure + "\nSkipped item: " + row.id);
            continue;
        }
        if (!problems.empty())
            Engine::Debug::LogWarning(
                "GameDB config row " + row.id + " of " + table +
                " has members that do not fit, defaults kept: " + detail::ProblemMembers(problems));
        configs.push_back(std::move(item));
    }
    return configs;
}

template <SharedData T> std::vector<T> IGameDB::LoadSharedState()
{
    const std::string table = T().GetTableName();
    std::vector<T> items;
    for (const StoredRow& row : LoadSharedStateRows(table)) {
        T item;
        std::vector<std::string> problems;
        const std::string failure = detail::ReadRow(row.data, item, problems);
        // Shared rows hold player data: the log names the row by id and size only.
        if (!failure.empty()) {
            Engine::Debug::Log("GameDB Loading shared item failed by  exception:\nException message: " + failure +
                               "\nSkipped item: id=" + row.id + " (" + std::to_string(row.data.size()) + " bytes)");
            continue;
        }
        if (!problems.empty())
            Engine::Debug::LogWarning(
                "GameDB shared row " + row.id + " of " + table +
                " has members that do not fit, defaults kept: " + detail::ProblemMembers(problems));
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace Vostrel::Data

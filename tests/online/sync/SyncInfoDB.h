/*
 * Keeps key and value texts in a map in memory and implements the rest of the database interface
 * as one that holds no rows and refuses writes. The map is public, so a test can seed what the
 * code under test will load, or look at what it saved, without going through the interface.
 */
#pragma once

// A game database that only keeps sync information, for the server-link tests.

#include "framework/data/IGameDB.h"

#include <map>
#include <string>

namespace Testing {

class SyncInfoDB : public Vostrel::Data::IGameDB {
public:
    // The transparent comparator std::less<> lets find take a string_view directly, without
    // building a string for each lookup.
    std::map<std::string, std::string, std::less<>> syncInfo;

    // A missing key gives an empty string, so a caller cannot tell it from a key stored with an
    // empty value.
    std::string LoadSyncInfo(std::string_view key) override
    {
        auto it = syncInfo.find(key);
        return it == syncInfo.end() ? std::string() : it->second;
    }
    // Overwrites an earlier value under the same key. Both views are copied into strings, as the
    // text behind them may not outlive the call.
    bool SaveSyncInfo(std::string_view key, std::string_view value) override
    {
        syncInfo[std::string(key)] = std::string(value);
        return true;
    }

    void Terminate() override {}
    // Initialising does nothing, so entries seeded beforehand survive it.
    void InitDB() override {}
    void InitLocalDB() override {}
    bool RegisterAndInitSharedState(std::string_view) override { return false; }
    std::optional<std::string> LoadStateText(std::string_view) override { return std::nullopt; }
    bool SetStateDataAsOutdated() override { return false; }
    bool UpdateState(std::string_view, std::string_view) override { return false; }
    bool SyncState(std::string_view, std::string_view) override { return false; }
    std::vector<Vostrel::Data::StoredRow> LoadConfigRows(std::string_view) override { return {}; }
    bool SaveConfig(std::string_view, std::string_view, std::string_view) override { return false; }
    std::vector<Vostrel::Data::StoredRow> LoadSharedStateRows(std::string_view) override { return {}; }
    bool SaveSharedStateRow(std::string_view, std::string_view, std::string_view, Vostrel::Data::SyncStatus) override
    {
        return false;
    }
    bool SaveSharedState(std::string_view, std::string_view, std::string_view) override { return false; }
    bool DeleteSharedStateRow(std::string_view, std::string_view) override { return false; }
    bool ClearSharedStateTable(std::string_view) override { return false; }
    int SetSyncStatus(Vostrel::Data::SyncStatus, Vostrel::Data::SyncStatus) override { return 0; }
    Vostrel::Data::SyncUpdates GetOutdatedData() override { return {}; }
    // Leaves the caller's map untouched, and the count of 0 agrees with that.
    int GetOutdatedData(std::map<std::string, std::string>&) override { return 0; }
    std::vector<std::string> PendingStateIds() override { return {}; }
    std::vector<std::string> PendingSharedStateIds(std::string_view) override { return {}; }
    std::vector<std::string> GetAllConfigTableNames() override { return {}; }
};

} // namespace Testing

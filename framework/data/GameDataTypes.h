#pragma once

// What the game database stores and what a data class answers so that it can be stored: the
// sync flag of a row, the three kinds of data classes (a state row, a configuration row, a
// shared-state row), and the records the sync operations hand out.
//
// A data class is a plain record with a Fields() member for the JSON mapping
// (platform/json/JsonMapping.h), default-constructible, copyable (a copy is its clone), and a fresh
// instance already answers its state or table name.

#include "platform/ioc/TypeName.h"
#include "platform/json/JsonMapping.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vostrel::Data {

enum class SyncStatus : int32_t {
    Updated = 0,    // the row equals the server's copy
    Outdated = 1,   // changed locally, to be uploaded
    InProgress = 2, // handed to the server sync, not yet confirmed
    NoChange = 3,   // for the server sync; nothing here writes it
};

// One row of the `state` table, keyed by its state name.
class IStateData {
public:
    virtual ~IStateData() = default;
    virtual std::string GetStateName() const = 0;
    // The text of load logs; the class name unless the class says more.
    virtual std::string ToLogString() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }
};

// One row of a configuration table ("*_config").
class IConfigData {
public:
    virtual ~IConfigData() = default;
    virtual std::string GetTableName() const = 0;
    virtual std::string GetId() const = 0;
    virtual std::string ToLogString() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }
    // Whether the server keeps the record as one opaque value.
    virtual bool IsBlob() const { return false; }
};

// One row of a shared-state table ("*_state").
class ISharedData {
public:
    virtual ~ISharedData() = default;
    virtual std::string GetTableName() const = 0;
    virtual std::string GetId() const = 0;
    virtual std::string ToLogString() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }
};

template <class T>
concept StoredRecord = std::default_initializable<T> && std::copy_constructible<T> && Platform::Json::Mappable<T>;
template <class T>
concept StateData = StoredRecord<T> && std::derived_from<T, IStateData>;
template <class T>
concept ConfigData = StoredRecord<T> && std::derived_from<T, IConfigData>;
template <class T>
concept SharedData = StoredRecord<T> && std::derived_from<T, ISharedData>;

// The outdated rows collected for an upload.
struct SyncUpdates {
    // State id to its JSON.
    std::map<std::string, std::string> playerData;
    // Shared-state table name to the JSON texts of its outdated rows.
    std::map<std::string, std::vector<std::string>> listStateData;
};

// A row of the `state` table as it is stored, for tools that edit the table row by row.
struct StateRawData {
    std::string ID;
    std::string RawData = "{}";
    SyncStatus Sync = SyncStatus::Updated;
    // The id under which the row was read, so a renamed record still finds its row.
    std::string OriginalId;

    StateRawData() = default;
    explicit StateRawData(std::string id) : ID(id), OriginalId(std::move(id)) {}
    static std::string GetTableName() { return "state"; }
    // A record made from this ID (so that becomes its original id) with the same data and flag.
    StateRawData Clone() const
    {
        StateRawData copy(ID);
        copy.RawData = RawData;
        copy.Sync = Sync;
        return copy;
    }
};

// One stored row of a configuration or shared-state table, as read.
struct StoredRow {
    std::string id;
    std::string data;
};

} // namespace Vostrel::Data

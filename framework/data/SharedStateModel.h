/*
 * Keeps one table's rows in a vector in memory, while IGameDB does the storage. PostConstruct runs
 * Init, which registers the table, loads, validates and only then starts listening for syncs; a
 * sync that names the table goes through OnSharedStateSync to Load and on to ValidateAfterSync.
 * The injections must therefore be in place before PostConstruct. Load refills the vector, so a
 * pointer or reference to a row does not survive a load or a successful Save.
 */
#pragma once

// A model over every row of one shared-state table: it registers the table for the server sync,
// loads all rows right after injection, writes an item back on Save (as Outdated) and reloads when
// a server download names its table. Reads hand out copies.

#include "engine/core/Debug.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSignals.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vostrel::Data {

template <SharedData T> class SharedStateModel {
public:
    virtual ~SharedStateModel() = default;

    // A derived class that declares its own injections has to call this one as well, as
    // RelationshipStateModel does; without _gameDB, Load fails.
    void DeclareInjections(Platform::Ioc::Injections& in) { in(_gameDB)(syncSharedStateSignal); }
    void PostConstruct() { Init(); }

    virtual void Init()
    {
        // typeid on the polymorphic object yields the derived class, so log lines name the
        // concrete model. Set before Load, which uses it in its messages.
        _class = Platform::Ioc::SimpleTypeName(typeid(*this));
        if (_gameDB)
            _gameDB->RegisterAndInitSharedState(T().GetTableName());
        Load();
        ValidateInit();
        if (syncSharedStateSignal)
            m_syncConnection =
                syncSharedStateSignal->AddListener([this](SyncNames tables) { OnSharedStateSync(tables); });
    }

    const std::string& Tag() const { return _class; }

    bool Load()
    {
        // Cleared before the database check, so a failed load leaves an empty list and not stale
        // rows.
        _sharedStateItems.clear();
        if (!_gameDB) {
            Engine::Debug::LogError("Error in " + _class + ".Load: - no game database");
            return false;
        }
        _sharedStateItems = _gameDB->template LoadSharedState<T>();
        std::string line = "LOAD SHAREDSTATE (" + _class + ") got " + std::to_string(_sharedStateItems.size());
        if (_shortLoadLog) {
            line += " sharedStates.\n(Set _fullLoadLog=true to get full loading log)";
        } else {
            line += " sharedStates:";
            for (const T& item : _sharedStateItems) {
                line += '\n';
                line += item.ToLogString();
            }
        }
        Engine::Debug::Log(line);
        return true;
    }

    // Writes the item as Outdated and, when that worked, loads the whole table again.
    bool Save(const T& item)
    {
        // A failed write skips the reload and leaves the rows in memory as they were. The result
        // tells of the write only, not of the reload.
        if (!_gameDB)
            return false;
        const bool saved = _gameDB->UpdateSharedState(item);
        if (saved)
            Load();
        return saved;
    }

    bool DeleteSharedState(const T& item)
    {
        const std::string id = item.GetId();
        for (auto it = _sharedStateItems.begin(); it != _sharedStateItems.end(); ++it) {
            if (it->GetId() == id) {
                _sharedStateItems.erase(it);
                break;
            }
        }
        return _gameDB && _gameDB->DeleteSharedState(item);
    }

    void OnClearSharedState()
    {
        // The rows in memory go even when there is no database.
        _sharedStateItems.clear();
        if (_gameDB)
            _gameDB->template ClearSharedStateData<T>();
    }

    void OnSharedStateSync(const SyncNames& tables)
    {
        if (!detail::Names(tables, T().GetTableName()))
            return;
        // Load comes first so that an override of ValidateAfterSync already sees the new rows.
        Load();
        ValidateAfterSync();
    }

    std::vector<T> GetAllSharedState() const { return _sharedStateItems; }

    virtual std::optional<T> GetSharedStateItem(const std::string& id) const
    {
        // A linear search; with duplicate ids the first loaded row wins.
        for (const T& item : _sharedStateItems)
            if (item.GetId() == id)
                return item;
        return std::nullopt;
    }

    // Hooks for derived classes, run after the first load and after a sync's reload. Init and
    // OnSharedStateSync ignore their results, so returning false stops nothing.
    virtual bool ValidateInit() { return true; }
    virtual bool ValidateAfterSync() { return true; }

protected:
    std::shared_ptr<IGameDB> _gameDB;
    std::shared_ptr<SyncSharedStateSignal> syncSharedStateSignal;
    std::string _class;
    bool _shortLoadLog = false;
    std::vector<T> _sharedStateItems;

private:
    // The listener captures this, so the connection is held by the model and must not outlive it.
    Platform::Ioc::ScopedConnection m_syncConnection;
};

} // namespace Vostrel::Data

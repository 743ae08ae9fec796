#pragma once

// A model over one row of the `state` table, keyed by its data class's state name. It loads right
// after injection, the derived model calls Save after every change (the row becomes Outdated for
// the server sync), and it reloads when a server download names its row.
//
// The data is never absent: a missing row, or one that does not convert, leaves fresh default data
// (Load answers false and logs an error), so that Save and GetState always have something to work
// with.

#include "engine/core/Debug.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSignals.h"
#include "framework/kernel/Logger.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <string>

namespace Vostrel::Data {

template <StateData T> class StateModel {
public:
    virtual ~StateModel() = default;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(_gameDB)(syncStateSignal); }
    void PostConstruct() { Init(); }

    virtual void Init()
    {
        _class = Platform::Ioc::SimpleTypeName(typeid(*this));
        Engine::Debug::Log("Name is " + _class);
        Load();
        ValidateInit();
        if (syncStateSignal)
            m_syncConnection = syncStateSignal->AddListener([this](SyncNames ids) { OnStateSync(ids); });
    }

    bool Load()
    {
        T data;
        bool loaded = false;
        try {
            loaded = _gameDB && _gameDB->LoadState(data);
            if (!_gameDB)
                Engine::Debug::LogError("Error in " + _class + ".Load: - no game database");
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Error in " + _class + ".Load: - " + e.what());
            data = T();
            loaded = false;
        }
        _data = std::move(data);
        if (loaded)
            Engine::Debug::Log("LOAD STATE (" + _class + ") " + _data.ToLogString());
        else
            Engine::Debug::LogError("Loaded empty data for : " + _class);
        return loaded;
    }

    // Writes the data under its state name, marked Outdated; false when there is no such row.
    bool Save()
    {
        if (!_gameDB) {
            Engine::Debug::LogError("Error in " + _class + ".Save: - no game database");
            return false;
        }
        try {
            return _gameDB->UpdateState(_data.GetStateName(), Platform::Json::ToJson(_data));
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Error in " + _class + ".Save: - " + e.what());
            return false;
        }
    }

    // A copy: changing it leaves the model unchanged.
    T GetState() const { return _data; }

    void OnStateSync(const SyncNames& ids)
    {
        if (!detail::Names(ids, T().GetStateName()))
            return;
        Load();
        PerformAfterSync();
    }

    virtual bool ValidateInit() { return true; }
    virtual void PerformAfterSync() {}

protected:
    std::shared_ptr<IGameDB> _gameDB;
    std::shared_ptr<SyncStatesSignal> syncStateSignal;
    std::string _class;
    T _data;
    // The engine-console logger, for the derived models' own lines.
    std::shared_ptr<ILogger> logger = EngineLogger::Default();

private:
    Platform::Ioc::ScopedConnection m_syncConnection;
};

} // namespace Vostrel::Data

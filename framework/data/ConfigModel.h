#pragma once

// A model over every row of one configuration table: it loads right after injection and again
// when a server download names its table. Configuration models never write their tables. Reads
// hand out copies; a look-up answers the first row in table order whose id matches exactly.

#include "engine/core/Debug.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSignals.h"
#include "platform/ioc/InjectionBinder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel::Data {

template <ConfigData T> class ConfigModel {
public:
    virtual ~ConfigModel() = default;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(_gameDB)(syncConfigsSignal); }
    void PostConstruct() { Init(); }

    virtual void Init()
    {
        _class = Platform::Ioc::SimpleTypeName(typeid(*this));
        _loggerModule = CoreLogger::RegisterModule(_class);
        Load();
        if (syncConfigsSignal)
            m_syncConnection = syncConfigsSignal->AddListener([this](SyncNames tables) { OnConfigSync(tables); });
    }

    bool Load()
    {
        _configs.clear();
        if (!_gameDB) {
            Engine::Debug::LogError("Error in " + _class + ".Load: - no game database");
            return false;
        }
        _configs = _gameDB->template LoadConfig<T>();
        const size_t count = _configs.size();
        std::string line = "LOAD CONFIG (" + _class + ") got " + std::to_string(count);
        if (_shortLoadLog) {
            line += " configs.\n(Set _fullLoadLog=true to get full loading log)";
        } else {
            line += " configs:";
            const size_t shown = std::min(count, static_cast<size_t>(std::max(_maxLogItems, 0)));
            for (size_t i = 0; i < shown; ++i) {
                line += '\n';
                line += _configs[i].ToLogString();
            }
            if (count > shown)
                line += "\n.... (Reached maximum items to display. Displayed " + std::to_string(shown) +
                        " items out of " + std::to_string(count) + ")";
        }
        Engine::Debug::Log(line);
        return true;
    }

    void OnConfigSync(const SyncNames& tables)
    {
        if (detail::Names(tables, T().GetTableName()))
            Load();
    }

    std::vector<T> GetAllConfigs() const { return _configs; }

    // A copy of the first row with the id. An id that no row has fails the assertion: an error
    // line, and AssertionError to the caller.
    T GetConfig(const std::string& id) const
    {
        for (const T& config : _configs)
            if (config.GetId() == id)
                return config;
        Debugger::Assert(false, _class + ".GetConfig(id) - Request for config data with illegal id: " + id);
        return T();
    }

protected:
    std::shared_ptr<IGameDB> _gameDB;
    std::shared_ptr<SyncConfigsSignal> syncConfigsSignal;
    std::string _class;
    int _loggerModule = 0;
    bool _shortLoadLog = false;
    std::vector<T> _configs;
    int _maxLogItems = 25;

private:
    Platform::Ioc::ScopedConnection m_syncConnection;
};

} // namespace Vostrel::Data

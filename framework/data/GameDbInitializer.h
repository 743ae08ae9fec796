#pragma once

// The kernel module that creates and opens the game database during the staged start-up and
// closes it when the application object goes away. Its stage comes from the scene and must lie
// before the inversion-of-control root's (1), which binds the opened database. In the editor's
// upload scene it works on the shipped copy itself.

#include "framework/data/GameDB.h"
#include "framework/kernel/Module.h"

#include <memory>
#include <string>

namespace Vostrel {

class GameDbInitializer : public Module {
public:
    // The opened database; null before the module's initialisation and after destruction.
    const std::shared_ptr<Data::GameDB>& GameDB() const { return _gameDB; }
    // Why the database could not be opened; empty unless the initialisation failed.
    const std::string& Failure() const { return m_failure; }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    Engine::Routine ModuleInitializer() override;

private:
    std::shared_ptr<Data::GameDB> _gameDB;
    std::string m_failure;
};

} // namespace Vostrel

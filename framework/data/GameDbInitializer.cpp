/*
 * Brings the game database up as a start-up module and shuts it down with the component.
 * ModuleInitializer creates the database object and picks the way to open it by the active scene;
 * OnDestroy terminates it.
 */
#include "framework/data/GameDbInitializer.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<GameDbInitializer, Engine::Component, IModule> s_type("GameDbInitializer", [](auto& t) {
    t.template Field<int>("loadingStage", &GameDbInitializer::loadingStage);
});

constexpr const char* LoggerModule = "GameDbInitializer";

// The match is case-sensitive and may sit anywhere in the name: "ConfigUpload" counts, "upload"
// does not. Outside the editor the answer is false.
bool InUploadScene()
{
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->Name().find("Upload") != std::string::npos && Engine::Application::IsEditor();
}

} // namespace

Engine::Routine GameDbInitializer::ModuleInitializer()
{
    Engine::Debug::Log("GameDbInitializer - ModuleInitializer start --------------------------------------------1");
    // Set before opening, so after a failure the pointer is still non-null; the failure text tells
    // the two outcomes apart.
    _gameDB = std::make_shared<Data::GameDB>();
    // A failure ends the routine with it: the container then reports the module as failed, and
    // its text stays for whoever reports how the start-up went.
    try {
        if (InUploadScene())
            _gameDB->InitLocalDB();
        else
            _gameDB->InitDB();
    } catch (const std::exception& e) {
        m_failure = e.what();
        throw;
    }
    CoreLogger::LogDebug(LoggerModule, "done with Init");
    Engine::Debug::Log("GameDbInitializer - ModuleInitializer end --------------------------------------------2");
    co_return;
}

void GameDbInitializer::OnApplicationPause(bool paused)
{
    CoreLogger::LogDebug(LoggerModule, std::string("OnApplicationPause ") + (paused ? "True" : "False"));
}

void GameDbInitializer::OnDestroy()
{
    // Terminated explicitly, because other holders of the shared pointer can keep the object alive
    // past the reset. The check covers destruction before initialisation.
    if (_gameDB) {
        _gameDB->Terminate();
        _gameDB.reset();
    }
    Module::OnDestroy();
}

} // namespace Vostrel

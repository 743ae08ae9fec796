#pragma once

// Turns the application's level loads, pause and quit, and the scene manager's first load into
// signals; one instance per run, made when the start chain is first injected. Each level load
// also leaves a breadcrumb and places a copy of "Debug/OnSceneUnloadCrashToolsImpl" into the
// loaded scene, which leaves one when the scene closes. Resume and focus are not relayed.

#include "engine/resources/Resources.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/Logger.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/sdk/CrashTools.h"

#include <memory>

namespace Vostrel {

class GameApplication;
class ISceneManager;

class SceneManagerEvents {
public:
    static constexpr const char* Tag = "SceneManagerEvents";
    static constexpr const char* CrashToolsPath = "Debug/OnSceneUnloadCrashToolsImpl";

    SceneManagerEvents() = default;
    ~SceneManagerEvents();
    SceneManagerEvents(const SceneManagerEvents&) = delete;
    SceneManagerEvents& operator=(const SceneManagerEvents&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in);
    void PostConstruct() { Init(); }
    // Installs the four relays.
    void Init();

    std::shared_ptr<SceneLoadedSignal> sceneLoadedSignal;
    std::shared_ptr<FirstSceneLoadedSignal> firstSceneLoadedSignal;
    std::shared_ptr<GamePausedSignal> gamePausedSignal;
    std::shared_ptr<GameQuitSignal> gameQuitSignal;
    std::shared_ptr<Publishing::ICrashTools> crashTools;
    std::shared_ptr<ILogger> logger;

private:
    void OnLevelLoaded();
    void OnFirstSceneLoaded(const std::string& sceneName);
    void AddBreadCrumb(const std::string& text);

    std::shared_ptr<Engine::TemplateAsset> m_crashToolsTemplate;
    Engine::Ref<GameApplication> m_app;
    ISceneManager* m_sceneManager = nullptr;
    int m_levelLoaded = 0;
    int m_paused = 0;
    int m_quit = 0;
    int m_firstScene = 0;
};

} // namespace Vostrel

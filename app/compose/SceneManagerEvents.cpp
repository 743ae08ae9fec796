/*
 * Subscribes to the application's and the scene manager's events in Init and passes them on as
 * injected signals. The subscription ids are kept so that the destructor can remove the handlers,
 * which capture this and must not outlive the object. Signals and crash tools may be absent; a
 * relay then skips them.
 */
#include "app/compose/SceneManagerEvents.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {

SceneManagerEvents::~SceneManagerEvents()
{
    if (GameApplication* app = m_app.Get()) {
        app->LevelLoaded().Unsubscribe(m_levelLoaded);
        app->Paused().Unsubscribe(m_paused);
        app->Quit().Unsubscribe(m_quit);
    }
    // The scene manager is a plain pointer from the application's resolver, so it is used only
    // while the application still exists.
    if (m_sceneManager && m_firstScene && m_app)
        m_sceneManager->SceneLoaded().Unsubscribe(m_firstScene);
}

void SceneManagerEvents::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(sceneLoadedSignal)(firstSceneLoadedSignal)(gamePausedSignal)(gameQuitSignal)(crashTools)(logger);
}

void SceneManagerEvents::Init()
{
    if (logger)
        logger->Log(Tag, "Init");
    // Loaded once here, then copied on each level load.
    m_crashToolsTemplate = Engine::Resources::Load<Engine::TemplateAsset>(CrashToolsPath);
    GameApplication* app = GameApplication::Instance();
    if (!app)
        return;
    m_app = app;
    m_sceneManager = app->ServiceResolver() ? app->ServiceResolver()->Get<ISceneManager>() : nullptr;
    m_levelLoaded = app->LevelLoaded().Subscribe([this](int) { OnLevelLoaded(); });
    if (m_sceneManager)
        m_firstScene =
            m_sceneManager->SceneLoaded().Subscribe([this](const std::string& name) { OnFirstSceneLoaded(name); });
    m_paused = app->Paused().Subscribe([this]() {
        if (gamePausedSignal)
            gamePausedSignal->Dispatch();
    });
    m_quit = app->Quit().Subscribe([this]() {
        if (gameQuitSignal)
            gameQuitSignal->Dispatch();
    });
}

void SceneManagerEvents::AddBreadCrumb(const std::string& text)
{
    if (crashTools)
        crashTools->AddBreadCrumb(text);
}

// The event's int is ignored; the scene's name is read from the engine instead.
void SceneManagerEvents::OnLevelLoaded()
{
    const std::string scene = Engine::SceneManager::LastLoadedSceneName();
    AddBreadCrumb("On scene loaded: " + scene);
    if (sceneLoadedSignal)
        sceneLoadedSignal->Dispatch(scene);
    if (m_crashToolsTemplate)
        Engine::Instantiate(m_crashToolsTemplate);
}

void SceneManagerEvents::OnFirstSceneLoaded(const std::string& sceneName)
{
    // Fires once: the subscription goes before the signal is sent, and the cleared id tells the
    // destructor that nothing is left to remove.
    if (m_sceneManager)
        m_sceneManager->SceneLoaded().Unsubscribe(m_firstScene);
    m_firstScene = 0;
    AddBreadCrumb("On FIRST scene loaded: " + sceneName);
    if (firstSceneLoadedSignal)
        firstSceneLoadedSignal->Dispatch(sceneName);
}

} // namespace Vostrel

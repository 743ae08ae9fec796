/*
 * Registers the scene services with the type registry and as kernel defaults, and implements
 * switching between scenes. A switch runs as a coroutine that announces the request, runs the
 * preload actions, notes the scene name in m_pending and starts the load. The runtime's
 * scene-loaded listener later matches that name and raises the loaded event. Additive loads take a
 * separate path: they hand back a task and touch neither m_pending nor the stage events.
 */
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/KestroAssetManager.h"
#include "framework/scenes/KestroSceneManager.h"
#include "framework/scenes/NullServices.h"

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/CoroutineFactory.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/ServiceDefaults.h"

#include <algorithm>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<KestroSceneManager, ISceneManager, IService> s_sceneManager("KestroSceneManager");
const Engine::TypeRegistrar<KestroAssetManager, IAssetManager, IService> s_assetManager("KestroAssetManager");
const Engine::TypeRegistrar<NullGeneralDialogService, IGeneralDialogService, IService>
    s_dialogs("NullGeneralDialogService");
const Engine::TypeRegistrar<NullBackButtonService, IBackButtonService, IService> s_nullBack("NullBackButtonService");
const Engine::TypeRegistrar<NullModalityManager, IModalityManager, IService> s_modality("NullModalityManager");
const Engine::TypeRegistrar<BackButtonService, Engine::Component, IBackButtonService, IService>
    s_back("BackButtonService");

// The lambda is called on the spot, so the default factories are registered during static
// initialization, after the registrars above. The asset manager's factory is the one that uses the
// coroutine factory it is given.
const bool s_defaults = [] {
    ServiceDefaults::Register<KestroSceneManager>(
        "KestroSceneManager", [](ICoroutineFactory&) { return std::make_shared<KestroSceneManager>(); });
    ServiceDefaults::Register<KestroAssetManager>("KestroAssetManager", [](ICoroutineFactory& routines) {
        return std::make_shared<KestroAssetManager>(&routines);
    });
    ServiceDefaults::Register<NullBackButtonService>(
        "NullBackButtonService", [](ICoroutineFactory&) { return std::make_shared<NullBackButtonService>(); });
    ServiceDefaults::Register<NullGeneralDialogService>(
        "NullGeneralDialogService", [](ICoroutineFactory&) { return std::make_shared<NullGeneralDialogService>(); });
    ServiceDefaults::Register<NullModalityManager>(
        "NullModalityManager", [](ICoroutineFactory&) { return std::make_shared<NullModalityManager>(); });
    return true;
}();

} // namespace

KestroSceneManager::KestroSceneManager() = default;

// Routines started by SwitchScene can outlive the manager; they hold their own share of m_alive
// and read the false written here. The load listener captures this, so it must go too, unless the
// runtime is already gone.
KestroSceneManager::~KestroSceneManager()
{
    *m_alive = false;
    if (m_listener && Engine::Runtime::Exists())
        Engine::Runtime::Current().RemoveSceneLoadedListener(m_listener);
}

std::shared_ptr<ITask> KestroSceneManager::GetInitializer(IServiceResolver& resolver)
{
    _taskFactory = resolver.TaskFactory();
    return ReadyInitializer(resolver);
}

// Registers at most one listener per manager. Without a runtime m_listener stays empty, so the
// next SwitchScene tries again.
void KestroSceneManager::ListenForLoads()
{
    if (m_listener || !Engine::Runtime::Exists())
        return;
    m_listener = Engine::Runtime::Current().AddSceneLoadedListener([this](Engine::Scene& scene, bool additive) {
        // Additive loads, and scenes this manager did not ask for, raise no event. m_pending can
        // hold a name twice; each load removes one entry.
        auto it = std::find(m_pending.begin(), m_pending.end(), scene.Name());
        if (additive || it == m_pending.end())
            return;
        // The entry goes before Fire because a handler may call SwitchScene, which can grow
        // m_pending and invalidate the iterator.
        m_pending.erase(it);
        std::string name = scene.Name();
        m_loaded.Fire(name);
    });
}

void KestroSceneManager::SwitchScene(const std::string& newScene, const ISceneManager::PreloadActions& preloadActions)
{
    // "Empty" is let through even when it has no build index. Any other unknown name ends here,
    // before an event is raised.
    if (Engine::SceneManager::BuildIndexOf(newScene) < 0 && newScene != "Empty") {
        Engine::Debug::LogError("KestroSceneManager: no scene " + newScene + " in the build; staying where we are");
        return;
    }
    ListenForLoads();
    GameApplication* app = GameApplication::Instance();
    ICoroutineFactory& routines =
        app ? *app->CoroutineFactory() : static_cast<ICoroutineFactory&>(CoroutineFactory::Instance());
    auto alive = m_alive;
    // The lambda copies the name, the actions and the flag, since the routine can need them after
    // SwitchScene has returned and its reference parameters are gone.
    routines.StartCoroutine(RoutineFactory(
        [this, alive, newScene, preloadActions]() { return Switch(this, alive, newScene, preloadActions); }));
}

Engine::Routine KestroSceneManager::Switch(KestroSceneManager* self, std::shared_ptr<bool> alive, std::string name,
                                           ISceneManager::PreloadActions actions)
{
    self->m_requested.Fire(name);
    if (self->asyncLoading) {
        co_yield PreloadActions(actions);
        // The manager may have been destroyed while the preload actions ran, so self must not be
        // used before this check. After the later yield on the operation self is not touched, so
        // no second check is needed.
        if (!*alive)
            co_return;
        CoreLogger::LogNotice("KestroSceneManager", "switching to scene " + name);
        self->m_pending.push_back(name);
        self->m_loadStarted.Fire(name);
        std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(name);
        if (operation)
            co_yield operation;
    } else {
        // Here the actions run to their end within this step, so the routine does not suspend
        // before LoadScene.
        HandlePreloadActions(actions);
        CoreLogger::LogNotice("KestroSceneManager", "switching to scene " + name);
        // Queued before the load, so the listener finds the name even if the load is reported from
        // inside LoadScene.
        self->m_pending.push_back(name);
        Engine::SceneManager::LoadScene(name);
        self->m_loadStarted.Fire(name);
    }
}

Engine::Routine KestroSceneManager::PreloadActions(ISceneManager::PreloadActions actions)
{
    for (const auto& action : actions)
        if (action)
            co_yield action->Run();
}

void KestroSceneManager::HandlePreloadActions(const ISceneManager::PreloadActions& actions)
{
    for (const auto& action : actions)
        if (action)
            action->Run().RunToEnd();
}

// Polls once per resume. With a watermark of 0.5, progress 0.4 waits another round and 0.5 lets
// the scene activate; an operation that is already done is released at once.
Engine::Routine KestroSceneManager::ReleaseAtWatermark(std::shared_ptr<Engine::AsyncOperation> operation,
                                                       float watermark)
{
    while (!operation->IsDone() && operation->Progress() < watermark)
        co_yield nullptr;
    operation->SetAllowSceneActivation(true);
}

std::shared_ptr<ITask> KestroSceneManager::GetAdditiveLoader(const std::string& newScene, SceneTransition*,
                                                             std::vector<Engine::Ref<Engine::SceneObject>>)
{
    std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::SceneManager::LoadSceneAsync(newScene, Engine::LoadSceneMode::Additive);
    ITaskFactory* factory = _taskFactory ? _taskFactory.Get() : ApplicationTaskFactory::Get();
    // When no load could be started, a completed operation takes its place, so the caller still
    // gets a task.
    if (!operation)
        operation = Engine::AsyncOperation::CreateCompleted();
    operation->SetAllowSceneActivation(false);
    operation->SetPriority(0);
    GameApplication* app = GameApplication::Instance();
    ICoroutineFactory& routines =
        app ? *app->CoroutineFactory() : static_cast<ICoroutineFactory&>(CoroutineFactory::Instance());
    // Copied so that the routine holds no pointer to the manager and can outlive it. Changing
    // additiveLoaderWatermark later does not affect loads already under way.
    const float watermark = additiveLoaderWatermark;
    routines.StartCoroutine(
        RoutineFactory([operation, watermark]() { return ReleaseAtWatermark(operation, watermark); }));
    std::shared_ptr<ITask> task = factory->FromAsyncOperation(operation);
    task->SetName("load scene " + newScene);
    return task;
}

} // namespace Vostrel

namespace Vostrel {

// The handle goes back unchanged, so a null handle comes back as null.
std::shared_ptr<IModalHandle> NullModalityManager::Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                                       bool isStacking)
{
    Engine::Debug::Log("NullModalityManager: not showing " + (handle ? handle->ToString() : std::string("null")) +
                       (isOverriding ? ", overriding" : "") + (isStacking ? ", stacking" : ""));
    return handle;
}

} // namespace Vostrel

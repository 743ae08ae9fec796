#pragma once

// The light scene manager, the one the kernel makes by default: switches scenes directly with the
// engine's loads, without name mapping, pending slot, unload handshake or transitions. A switch
// runs as a routine on the application object: SceneRequested, the preload actions, then
// SceneLoadStarted and the load, and SceneLoaded once the engine has loaded the scene (the
// first-scene signal relies on it). Requests are not serialised. An unknown scene is refused with
// an error and nothing is raised. An additive load is held back until it reaches the watermark,
// then released. The transition events are never raised.

#include "framework/kernel/KernelServices.h"
#include "framework/scenes/SceneStageEvents.h"

#include <string>

namespace Vostrel {

class KestroSceneManager : public SceneStageEvents {
public:
    KestroSceneManager();
    ~KestroSceneManager() override;

    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;
    void SwitchScene(const std::string& newScene, const ISceneManager::PreloadActions& preloadActions) override;
    void SwitchScene(const std::string& newScene) override { SwitchScene(newScene, ISceneManager::PreloadActions{}); }
    // The transition and the removals are not used.
    std::shared_ptr<ITask> GetAdditiveLoader(const std::string& newScene, SceneTransition* sceneTransition,
                                             std::vector<Engine::Ref<Engine::SceneObject>> removals) override;
    std::vector<std::shared_ptr<ITask>>& LoadActions() override { return _loadActions; }
    // Does nothing.
    void QueueLoadAction(std::shared_ptr<ITask>) {}
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }

    bool asyncLoading = true;
    float additiveLoaderWatermark = 0.9f;

    // Each action's routine in turn, to its end, its waits honoured.
    static Engine::Routine PreloadActions(ISceneManager::PreloadActions actions);
    // Every action's routine to its end within the call.
    static void HandlePreloadActions(const ISceneManager::PreloadActions& actions);

private:
    static Engine::Routine Switch(KestroSceneManager* self, std::shared_ptr<bool> alive, std::string name,
                                  ISceneManager::PreloadActions actions);
    static Engine::Routine ReleaseAtWatermark(std::shared_ptr<Engine::AsyncOperation> operation, float watermark);
    void ListenForLoads();

    InterfaceRef<ITaskFactory> _taskFactory;
    std::vector<std::shared_ptr<ITask>> _loadActions;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_listener = 0;
    std::vector<std::string> m_pending;
};

} // namespace Vostrel

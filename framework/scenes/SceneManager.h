#pragma once

// The framework's full scene-switching service, a component under the application object. It maps
// a requested name to the scene to load (names without a mapping load themselves), runs one
// loader task per request, lets the old scene's controller finish its exit phase (at most
// `sceneUnloadTimeout` real seconds), runs preload actions, loads the new scene synchronously or
// asynchronously, injects a transition that survives the load, and reports each stage through
// its events. Requests chain through one pending slot: each task waits for the one before it, and
// a request for the scene already pending ends at once. A task clears the slot on every ending,
// so one that timed out is not mistaken for a pending load later.
//
// Also here: the additive loader task (held back until the watermark, a delay, and the
// transition's out stage, then released) and SceneLoader, a proxy loader component that hides
// objects, runs the load actions of its subtree with progress and then loads the real scene
// additively. Messages go to the SceneManager logger module. Main thread only.

#include "framework/core/BaseTask.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/DictionaryMappers.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/Module.h"
#include "framework/scenes/SceneController.h"
#include "framework/scenes/SceneStageEvents.h"
#include "framework/scenes/SceneTransition.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vostrel {

class ISceneLoaderTask {
public:
    virtual ~ISceneLoaderTask() = default;
    virtual const std::string& SceneName() const = 0;
};

class SceneManager;

class SceneLoaderTask : public ControllerTask, public ISceneLoaderTask {
public:
    SceneLoaderTask(SceneManager& manager, std::string sceneName, SceneTransition* transition,
                    ISceneManager::PreloadActions preloadActions);
    ~SceneLoaderTask() override;
    const std::string& SceneName() const override { return _sceneName; }
    // Not supported: logged, the load goes on.
    void Cancel() override;
    Event<>& SceneLoadStarted() { return m_sceneLoadStarted; }

protected:
    Engine::Routine Controller() override;

private:
    void StopListening();

    std::string _sceneName;
    Engine::Ref<SceneManager> _sceneManager;
    Engine::Ref<SceneTransition> _sceneTransition;
    ISceneManager::PreloadActions _preloadActions;
    Event<> m_sceneLoadStarted;
    float _levelLoadStart = -1;
    int64_t _levelLoadStartFrame = -1;
    int m_levelListener = 0;
};

class AdditiveSceneLoaderTask : public ControllerTask, public ISceneLoaderTask {
public:
    AdditiveSceneLoaderTask(SceneManager& manager, std::string sceneName, SceneTransition* transition,
                            std::vector<Engine::Ref<Engine::SceneObject>> removals, float delay, float watermark);
    const std::string& SceneName() const override { return _sceneName; }
    // Obeyed only while the load has not reached the watermark.
    void Cancel() override { _cancel = true; }

protected:
    Engine::Routine Controller() override;

private:
    std::string _sceneName;
    Engine::Ref<SceneTransition> _sceneTransition;
    std::vector<Engine::Ref<Engine::SceneObject>> _removals;
    float _delay;
    float _additiveLoaderWatermark;
    bool _cancel = false;
    Engine::Ref<SceneManager> _sceneManager;
    std::shared_ptr<Engine::AsyncOperation> _operation;
    float _lastProgress = 0;
};

class SceneManager : public TarnService, public SceneStageEvents {
public:
    struct Mapping {
        std::string First;
        std::string Second;
        static void DescribeFields(Engine::TypeBuilder<Mapping>& t)
        {
            t.Field("First", &Mapping::First).Field("Second", &Mapping::Second);
        }
    };

    void Awake() override;
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override
    {
        return TarnService::GetInitializer(resolver);
    }
    void SwitchScene(const std::string& newScene, const ISceneManager::PreloadActions& preloadActions) override;
    void SwitchScene(const std::string& newScene) override { SwitchScene(newScene, ISceneManager::PreloadActions{}); }
    std::shared_ptr<ITask> GetAdditiveLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                             std::vector<Engine::Ref<Engine::SceneObject>> removals) override;
    std::vector<std::shared_ptr<ITask>>& LoadActions() override { return _loadActions; }
    void QueueLoadAction(std::shared_ptr<ITask> task) { _loadActions.push_back(std::move(task)); }
    std::optional<std::string> PendingLoad() const override;

    // An unstarted task; when it ends Done, SceneLoaded is raised with the scene's name.
    std::shared_ptr<SceneLoaderTask> GetLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                               ISceneManager::PreloadActions preloadActions);
    const std::shared_ptr<ITask>& PendingLoadTask() const { return _pendingLoad; }
    void SetPendingLoadTask(std::shared_ptr<ITask> task) { _pendingLoad = std::move(task); }
    void HookTransition(SceneTransition* transition);
    void UnhookTransition(SceneTransition* transition);

    static Engine::Routine PreloadActions(ISceneManager::PreloadActions actions);
    static void HandlePreloadActions(const ISceneManager::PreloadActions& actions);

    // Set in the scene: a template object carrying the transition, may be none.
    Engine::Ref<SceneTransition> defaultSceneTransition;
    std::vector<Mapping> sceneMapping;
    float sceneUnloadTimeout = 5;
    bool asyncLoading = false;
    bool asyncPreloading = true;
    float additiveLoaderWatermark = 0.9f;
    float additiveLoaderDelay = 1;

private:
    void RaiseStage(Event<const std::string&>& event, const char* message);

    DictionaryMapper<std::string, std::string> _sceneMapping{[](const std::string& name) { return name; }};
    std::shared_ptr<ITask> _pendingLoad;
    std::vector<std::shared_ptr<ITask>> _loadActions;
    std::vector<std::pair<SceneTransition*, std::vector<int>>> m_hooks;
};

class SceneLoader : public ObjectHider {
public:
    void Start() override;
    float Progress() const { return _progress; }

    std::string realScene;
    std::vector<Engine::Ref<Engine::SceneObject>> removals;
    float minimumTime = 0;
    Engine::Ref<SceneTransition> sceneTransition;
    float loadTimeout = 10;
    bool cleanup = true;

private:
    static Engine::Routine Load(SceneLoader* self);
    float _progress = 0;
};

// On a framework scene's controller object: turns the controller's SceneStarted into the context
// signal StartSceneSignal with the scene's name.
class SceneDravikBridge : public Platform::Ioc::View {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override { in(startSceneSignal); }
    void Start() override;

    std::shared_ptr<StartSceneSignal> startSceneSignal;
};

} // namespace Vostrel

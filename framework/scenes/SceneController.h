#pragma once

// The per-scene partner of the scene manager. Every framework scene carries one SceneController
// on its root object. When the scene first runs the controller holds it back until every entry
// (an active ISceneEntry in its subtree, or one added by code) is done, then raises SceneStarted;
// when the manager asks it to unload it runs the scene's exits (its ISceneExit components and
// the exits added by code) side by side on the application's routine starter, then reports
// ready to unload. It is also the scene's dispatcher, routine starter and task factory, and
// answers resource look-ups from the scene's resource libraries once the entry phase is over, and
// takes the back key (the application's default back action) from the end of its entry phase to
// the start of its exit phase.
// The last controller created is the current one; without one the application object stands in.
//
// Companions placed in scenes:
//   SceneEntry       a readiness gate; AssetPreloader loads a list of resources, then serves them
//   SceneExit        a closing sequence, done once `_done` is set; base of the transitions
//   ObjectHider      hides named or tagged objects while it lives; base of the proxy loader
//   ResourcesLoader  a load action that caches resource and bundle lists
// Messages go to the SceneManager logger module. Main thread only.

#include "framework/core/AssetUtils.h"
#include "framework/core/TaskFactory.h"
#include "framework/kernel/GameApplication.h"
#include "framework/scenes/BackButtonService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

enum class SceneType : int32_t { Technical = 0, Menu = 1, Gameplay = 2, Advertising = 3, Testing = 4 };

class ISceneEntry {
public:
    virtual ~ISceneEntry() = default;
    virtual bool Done() const = 0;
};

class ISceneLoadAction {
public:
    virtual ~ISceneLoadAction() = default;
    virtual RoutineFactory Action() = 0;
    virtual float Progress() const = 0;
    // The action's name in messages (the engine object name is taken by components).
    virtual std::string ActionName() const = 0;
};

class SceneController : public TaskFactory,
                        public ISceneController,
                        public IResourceLibrary,
                        public IBackButtonListener {
public:
    SceneController();
    ~SceneController() override;

    // The current controller; the application object (or null) when none is alive.
    static ISceneController* Current();
    static const std::vector<SceneController*>& ActiveControllers() { return s_activeControllers; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string SceneName() const override;
    IDispatcher* Dispatcher() override { return this; }
    // Refused while the entry phase runs.
    bool AddEntry(ISceneEntry* entry);
    // Refused while the exit phase runs.
    bool AddExit(ISceneExit* exit) override;
    void PrepareToUnload() override;
    bool ReadyToUnload() const override { return _readyToUnload; }
    bool ReadyToRun() const { return _readyToRun; }
    void OnSceneClosing() override;
    ITaskFactory* TaskFactory() override { return this; }
    ICoroutineFactory* CoroutineFactory() override { return this; }
    // The first answer of the scene's libraries; null before the entry phase has ended.
    std::shared_ptr<void> GetResourceKind(std::type_index kind, std::string_view name, bool isCascading) override;
    // Raised once, when the entry phase ends.
    Event<>& SceneStarted() { return m_sceneStarted; }

    // With the application's back-button service. Unsubscribing waits for the entry phase's end.
    void SubscribeToBackButtonEvent();
    void UnSubscribeFromBackButtonEvent();
    // Runs the service's default action and takes the press.
    bool HandleBackButtonPress() override;

    bool handleBackButton = true;
    std::string sceneName;
    SceneType sceneType = SceneType::Gameplay;

private:
    static Engine::Routine Init(SceneController* self);
    static Engine::Routine Terminate(SceneController* self);

    static inline std::vector<SceneController*> s_activeControllers;
    static inline Engine::Ref<SceneController> s_current;

    std::vector<ISceneExit*> _pendingExits;
    std::vector<ISceneEntry*> _pendingEntries;
    std::vector<IResourceLibrary*> _resourceLibraries;
    bool _readyToUnload = false;
    bool _readyToRun = false;
    bool _inEntry = false;
    bool _inExit = false;
    Event<> m_sceneStarted;
};

class SceneEntry : public Engine::Component, public ISceneEntry {
public:
    bool Done() const override { return _done; }

protected:
    bool _done = false;
    bool _active = false;
};

class AssetPreloader : public SceneEntry, public IResourceLibrary {
public:
    void Start() override;
    std::shared_ptr<void> GetResourceKind(std::type_index kind, std::string_view name, bool isCascading) override;

    std::vector<std::string> resourceNames;

private:
    static Engine::Routine Preload(AssetPreloader* self);
    ResourceMap _resources{nullptr};
};

class SceneExit : public Engine::Component, public ISceneExit {
public:
    RoutineFactory ExitSequence() override;

protected:
    virtual void OnActivate() {}
    bool _active = false;
    bool _done = false;

private:
    static Engine::Routine _ExitSequence(SceneExit* self);
};

class ObjectHider : public Engine::Component {
public:
    void Start() override { Deactivate(); }
    void OnDestroy() override { Reactivate(); }
    std::vector<Engine::SceneObject*> GetDeactivations() const;
    void Deactivate();
    void Reactivate();

    std::vector<std::string> deactivateByName;
    std::vector<std::string> deactivateByTag;
    bool deactivate = true;
    bool reactivate = false;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _deactivations;
};

class ResourcesLoader : public Engine::Component, public ISceneLoadAction {
public:
    RoutineFactory Action() override;
    float Progress() const override { return _progress; }
    std::string ActionName() const override { return GetSceneObject()->Name(); }

    std::vector<std::string> resourceLists;
    std::vector<std::string> bundleLists;

private:
    float _progress = 0;
};

} // namespace Vostrel

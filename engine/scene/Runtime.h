#pragma once

// The running engine: loaded scenes, the life cycle of their objects, the routine runner and the
// frame loop. There is one current runtime at a time; tests make a fresh one per test, the game
// makes one in main(). Static facades (SceneObject::Create, SceneManager, Object::Destroy) work on
// the current runtime.
//
// One frame, Step(dt):
//   1. advance the clocks (Time::BeginFrame);
//   2. Input hooks: deliver injected touches, keys and gestures;
//   3. Start pending components;
//   4. FixedUpdate and FixedStep hooks, once per whole fixed step of game time;
//   5. Update;
//   6. step routines whose wait is over;
//   7. AfterRoutines hooks (tweens, posted actions);
//   8. LateUpdate;
//   9. Render hooks (cameras, overlays), then end-of-frame routine waits and EndOfFrame hooks;
//  10. apply pending scene loads and unloads, then destroy what was destroyed during the frame;
//  11. FrameEnd hooks, which see everything the frame changed (the database commits its saves);
//      they run after a frame cut short by an exception too.

#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AsyncOperation;
class Component;
class Object;
class SceneObject;

enum class FramePhase { Input, FixedStep, AfterRoutines, Render, EndOfFrame, FrameEnd };

struct RuntimeOptions {
    // The persistent data folder; made when missing.
    std::filesystem::path dataPath;
    // The shipped-files folder ("assets/").
    std::filesystem::path assetsPath;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime. With none, an error line and a detached stand-in that is never current
    // and never steps, so a facade called before start-up or after teardown does not crash.
    static Runtime& Current();
    static bool Exists();

    // Set-up that every new runtime runs at the end of its construction, in registration order:
    // engine layers above the scene add their frame hooks here. Register from a static
    // initializer of the layer's library.
    static void RegisterStarter(std::function<void(Runtime&)> starter);

    void Step(float deltaTime);
    void StepFrames(int count, float deltaTime);
    bool InFrame() const { return m_inFrame; }

    // Hooks other engine layers run at their point of the frame, in the order added.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    RoutineRunner& Routines() { return m_routines; }

    // Scenes.
    Scene* ActiveScene() const { return m_activeScene; }
    void SetActiveScene(Scene* scene);
    Scene* PersistentScene() const { return m_persistent.get(); }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return m_scenes; }
    // Loads and applies a scene now (outside a frame) or at the end of this frame.
    void LoadScene(const std::string& name, bool additive);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    const std::string& LastLoadedSceneName() const { return m_lastLoadedScene; }
    // Frames an asynchronous load takes before it may activate.
    void SetAsyncLoadFrames(int frames) { m_asyncLoadFrames = frames < 1 ? 1 : frames; }
    using SceneLoadedListener = std::function<void(Scene&, bool additive)>;
    int AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(int id);
    using SceneUnloadedListener = std::function<void(const std::string& name)>;
    int AddSceneUnloadedListener(SceneUnloadedListener listener);

    void DontDestroyOnLoad(SceneObject* object);

    // Application messages to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Sends OnApplicationQuit once; the driver then stops stepping.
    void Quit();
    bool QuitRequested() const { return m_quitRequested; }
    // Each load of a scene that could not be built from its file, as "NAME: why", in order.
    const std::vector<std::string>& SceneLoadFailures() const { return m_sceneLoadFailures; }

    // Objects alive in all loaded scenes.
    size_t ObjectCount() const;
    size_t ComponentCount() const;

    // Scene file building. While suspended, new components get no life-cycle calls; Resume runs
    // them for the given roots.
    void SuspendActivation() { ++m_activationSuspended; }
    void ResumeActivation(const std::vector<SceneObject*>& roots);

private:
    friend class Object;
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    struct FrameHook {
        int id;
        FramePhase phase;
        std::function<void()> hook;
    };
    struct PendingDestroy {
        Ref<Object> object;
        // Game time at which it is due; 0 for the end of this frame.
        double at;
    };
    struct SceneOp;
    // The per-frame hook lists, in the order of Component's FrameHook bits.
    enum class BehaviourList { FixedUpdate, Update, LateUpdate };
    static constexpr int BehaviourListCount = 3;
    // Fixed steps one frame may run; the rest of a long hitch is dropped.
    static constexpr int MaxFixedStepsPerFrame = 8;
    // Rounds of one destruction flush, for OnDestroy hooks that destroy more.
    static constexpr int MaxDestroyRounds = 16;

    struct Detached {};
    explicit Runtime(Detached);

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunFixedUpdates();
    void RunBehaviours(BehaviourList list);
    void ApplySceneOps();
    void FlushDestroyed(bool all);

    // Life cycle.
    void RefreshActivation(SceneObject& object);
    void RefreshComponent(Component& component, bool objectActive, bool stopRoutines);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component, bool stopRoutines);
    void QueueDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void Teardown(SceneObject& object);
    void TeardownComponent(Component& component);
    void MarkDestroying(SceneObject& object);
    void AddBehaviour(Component& component);
    void RemoveBehaviour(Component& component);
    void CompactBehaviours(BehaviourList list);
    void SendToAll(const char* hook, const std::function<void(Component&)>& call);

    // Scenes.
    Scene* DoLoadScene(const std::string& name, bool additive);
    enum class LastScene { Refuse, Allow };
    bool DoUnloadScene(Scene* scene, LastScene last);
    Scene* FindLoadedScene(const std::string& name) const;

    RuntimeOptions m_options;
    RoutineRunner m_routines;
    std::vector<FrameHook> m_hooks;
    int m_nextHookId = 1;
    bool m_inFrame = false;
    bool m_quitRequested = false;
    std::vector<std::string> m_sceneLoadFailures;
    double m_fixedAccumulator = 0;

    // Components that are active and enabled, one list per per-frame hook (fixed, update, late),
    // in the order they were enabled. Removal leaves an empty entry that the next pass compacts.
    struct Behaviour {
        Component* component = nullptr;
        // Started, copied from the component so the frame loop need not read it.
        bool started = false;
    };
    std::vector<Behaviour> m_behaviours[BehaviourListCount];
    bool m_behavioursDirty[BehaviourListCount] = {};
    int m_iteratingBehaviours = 0;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<PendingDestroy> m_destroyQueue;
    int m_activationSuspended = 0;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_activeScene = nullptr;
    std::string m_lastLoadedScene;
    std::vector<std::unique_ptr<SceneOp>> m_sceneOps;
    int m_asyncLoadFrames = 1;
    std::vector<std::pair<int, SceneLoadedListener>> m_sceneLoaded;
    std::vector<std::pair<int, SceneUnloadedListener>> m_sceneUnloaded;
    int m_nextListenerId = 1;
    bool m_detached = false;

    static inline Runtime* s_current = nullptr;
};

} // namespace Engine

/*
 * Turns a scene request into a loader task and drives that task as a coroutine from unload to
 * finished load. SwitchScene maps the name and starts a replacing loader, while GetAdditiveLoader
 * hands out a task that loads the new scene beside the old one; SceneLoader uses it after its own
 * load actions. Both tasks share the manager's pending slot: they take it first, then wait for the
 * previous holder, and at the end clear it only if it is still theirs. Transitions are cloned from
 * a template, and on the replacing path their stage events are passed on through the manager.
 */
#include "framework/scenes/SceneManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/EnumerableAction.h"
#include "framework/scenes/KestroSceneManager.h"

namespace Vostrel {
namespace {

// The interfaces listed after Component are the types the manager is registered under besides its
// own class.
const Engine::TypeRegistrar<SceneManager, Engine::Component, ISceneManager, IService>
    s_manager("SceneManager", [](Engine::TypeBuilder<SceneManager>& t) {
        t.Field("defaultSceneTransition", &SceneManager::defaultSceneTransition)
            .Field("sceneMapping", &SceneManager::sceneMapping)
            .Field("sceneUnloadTimeout", &SceneManager::sceneUnloadTimeout)
            .Field("asyncLoading", &SceneManager::asyncLoading)
            .Field("asyncPreloading", &SceneManager::asyncPreloading)
            .Field("additiveLoaderWatermark", &SceneManager::additiveLoaderWatermark)
            .Field("additiveLoaderDelay", &SceneManager::additiveLoaderDelay);
    });
const Engine::TypeRegistrar<SceneLoader, Engine::Component>
    s_loader("SceneLoader", [](Engine::TypeBuilder<SceneLoader>& t) {
        // The member pointer to an inherited field has the base class type, so the two casts turn
        // it into a SceneLoader member pointer, which the builder for SceneLoader expects.
        t.Field("deactivateByName",
                static_cast<std::vector<std::string> SceneLoader::*>(&SceneLoader::deactivateByName))
            .Field("deactivateByTag",
                   static_cast<std::vector<std::string> SceneLoader::*>(&SceneLoader::deactivateByTag))
            .Field("realScene", &SceneLoader::realScene)
            .Field("removals", &SceneLoader::removals)
            .Field("minimumTime", &SceneLoader::minimumTime)
            .Field("sceneTransition", &SceneLoader::sceneTransition)
            .Field("loadTimeout", &SceneLoader::loadTimeout)
            .Field("cleanup", &SceneLoader::cleanup);
    });

const Engine::TypeRegistrar<SceneDravikBridge, Engine::Component> s_bridge("SceneDravikBridge");

int SceneModule() { return LoggerModules::SceneManager(); }
// The unload timeout and minimumTime are measured on this clock, so slowing or pausing game time
// does not stretch them.
float Real() { return Engine::Time::RealtimeSinceStartup(); }
std::string Text(float value) { return std::to_string(value); }
std::string ProgressText(float progress, int done, int total)
{
    // Two of four steps give "progress is 0.500000 (2/4)", since to_string prints six decimals.
    return "progress is " + Text(progress) + " (" + std::to_string(done) + "/" + std::to_string(total) + ")";
}

// Prefers the application's routine starter and falls back to the global factory when no
// application object exists, so callers always get a reference. Work started here does not run on
// the component or task that asked for it.
ICoroutineFactory& ApplicationRoutines()
{
    GameApplication* app = GameApplication::Instance();
    return app ? *app->CoroutineFactory() : static_cast<ICoroutineFactory&>(CoroutineFactory::Instance());
}

std::string NameOf(const std::shared_ptr<ITask>& task) { return task ? task->Name() : std::string("null"); }

// Null for an empty slot and also for a task that is not a scene loader. The pointer leads into
// the task itself, so it may be used only while that task is alive.
const std::string* SceneOf(const std::shared_ptr<ITask>& task)
{
    auto* loader = dynamic_cast<ISceneLoaderTask*>(task.get());
    return loader ? &loader->SceneName() : nullptr;
}

// Takes the pending slot, or answers false when it already holds a load of the same scene; the
// task before it, if any, is handed back to be waited for.
bool TakePendingSlot(SceneManager& manager, const std::shared_ptr<ITask>& self, const std::string& scene,
                     const std::string& takingMessage, std::shared_ptr<ITask>& before)
{
    const std::shared_ptr<ITask>& pending = manager.PendingLoadTask();
    // Only the latest holder is compared. With A loading and B waiting in the slot, a new request
    // for B ends here, but a new request for A is accepted and queued behind B.
    if (const std::string* pendingScene = SceneOf(pending); pendingScene && *pendingScene == scene) {
        CoreLogger::LogNotice(SceneModule(),
                              self->Name() + ": pending request for the same scene (" + scene + "); ending operation");
        return false;
    }
    CoreLogger::LogDebug(SceneModule(), takingMessage);
    // `pending` is a reference to the manager's slot, so the old task must be copied out before
    // the slot is overwritten; otherwise the caller would be told to wait for itself.
    before = pending;
    manager.SetPendingLoadTask(self);
    return true;
}

// Waits for the load that held the slot before, if any.
Engine::Routine WaitForPredecessor(std::string name, std::shared_ptr<ITask> before)
{
    if (!before)
        co_return;
    CoreLogger::LogNotice(SceneModule(), name + ": waiting on loader " + NameOf(before) + "...");
    // Polls once per frame; nothing here limits the wait.
    while (before->State() != TaskState::Done)
        co_yield nullptr;
    CoreLogger::LogNotice(SceneModule(), name + ": waiting on loader " + NameOf(before) + " done!");
}

// Clears the manager's slot when the task still holds it, on whatever ending.
void ReleaseSlotOnEnd(ITask& task, Engine::Ref<SceneManager> manager)
{
    // The handler is stored in the task's own event, so capturing a shared_ptr would make the task
    // own itself. The raw pointer serves only for the identity check.
    ITask* raw = &task;
    task.Done().Subscribe([raw, manager](TaskEnding) {
        // A later request may already have replaced this task in the slot, and clearing it then
        // would break the chain for the requests that follow.
        if (SceneManager* owner = manager.Get(); owner && owner->PendingLoadTask().get() == raw)
            owner->SetPendingLoadTask(nullptr);
    });
}

} // namespace

// ---- manager ----

void SceneManager::Awake()
{
    for (const Mapping& pair : sceneMapping)
        _sceneMapping.Set(pair.First, pair.Second);
}

// Mapping happens only here; GetLoader and GetAdditiveLoader take the name as the real scene. With
// "Shop" mapped to "ShopLite", listeners of the request event hear "ShopLite", and that is also
// the scene loaded.
void SceneManager::SwitchScene(const std::string& newScene, const ISceneManager::PreloadActions& preloadActions)
{
    const std::string mapped = _sceneMapping.Get(newScene);
    CoreLogger::LogDebug(SceneModule(), "requested scene " + newScene + " (mapped to " + mapped + ")");
    m_requested.Fire(mapped);
    GetLoader(mapped, defaultSceneTransition.Get(), preloadActions)->Start(-1);
}

// A null transition means the default one, which may be unset as well; the task then loads without
// an effect.
std::shared_ptr<SceneLoaderTask> SceneManager::GetLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                                         ISceneManager::PreloadActions preloadActions)
{
    auto task = std::make_shared<SceneLoaderTask>(
        *this, sceneName, sceneTransition ? sceneTransition : defaultSceneTransition.Get(), std::move(preloadActions));
    Engine::Ref<SceneManager> self(this);
    task->Done().Subscribe([self, sceneName](TaskEnding ending) {
        SceneManager* manager = self.Get();
        // Any ending other than Done raises no loaded event, so listeners cannot count on one
        // loaded event for every request. The weak reference covers a manager destroyed before its
        // task ends.
        if (!manager || ending != TaskEnding::Done)
            return;
        CoreLogger::LogDebug(SceneModule(), "loaded scene " + sceneName);
        manager->m_loaded.Fire(sceneName);
    });
    task->SceneLoadStarted().Subscribe([self, sceneName] {
        if (SceneManager* manager = self.Get())
            manager->m_loadStarted.Fire(sceneName);
    });
    return task;
}

std::shared_ptr<ITask> SceneManager::GetAdditiveLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                                       std::vector<Engine::Ref<Engine::SceneObject>> removals)
{
    return std::make_shared<AdditiveSceneLoaderTask>(*this, sceneName,
                                                     sceneTransition ? sceneTransition : defaultSceneTransition.Get(),
                                                     std::move(removals), additiveLoaderDelay, additiveLoaderWatermark);
}

// Empty both when nothing is pending and when the pending task is not a scene loader.
std::optional<std::string> SceneManager::PendingLoad() const
{
    const std::string* scene = SceneOf(_pendingLoad);
    return scene ? std::optional<std::string>(*scene) : std::nullopt;
}

void SceneManager::RaiseStage(Event<const std::string&>& event, const char* message)
{
    CoreLogger::LogInfo(SceneModule(), message);
    // The name reported is that of the controller current at the moment of the event, not the
    // scene being loaded, so the out and in stages of one switch can carry different names.
    ISceneController* current = SceneController::Current();
    event.Fire(current ? current->SceneName() : std::string("<unknown>"));
}

void SceneManager::HookTransition(SceneTransition* transition)
{
    if (!transition)
        return;
    // The order of these ids is a contract with UnhookTransition, which reads them by index: out
    // started, in started, out ended, in ended. Braced initialisers are evaluated left to right,
    // so the order holds.
    std::vector<int> ids{transition->StartTransitionOut().Subscribe([this](SceneTransition*) {
                             RaiseStage(m_outStarted, "scene manager received start transition out event");
                         }),
                         transition->StartTransitionIn().Subscribe([this](SceneTransition*) {
                             RaiseStage(m_inStarted, "scene manager received start transition in event");
                         }),
                         transition->EndTransitionOut().Subscribe([this](SceneTransition*) {
                             RaiseStage(m_outEnded, "scene manager received end transition out event");
                         }),
                         transition->EndTransitionIn().Subscribe([this](SceneTransition* ended) {
                             RaiseStage(m_inEnded, "scene manager received end transition in event");
                             // End of the in stage is the last event of interest, so the hooks are
                             // dropped here, after listeners have been told.
                             UnhookTransition(ended);
                         })};
    m_hooks.emplace_back(transition, std::move(ids));
}

// Finds the entry by pointer identity; a transition that was never hooked, or is already unhooked,
// changes nothing.
void SceneManager::UnhookTransition(SceneTransition* transition)
{
    for (auto it = m_hooks.begin(); it != m_hooks.end(); ++it) {
        if (it->first != transition)
            continue;
        transition->StartTransitionOut().Unsubscribe(it->second[0]);
        transition->StartTransitionIn().Unsubscribe(it->second[1]);
        transition->EndTransitionOut().Unsubscribe(it->second[2]);
        transition->EndTransitionIn().Unsubscribe(it->second[3]);
        m_hooks.erase(it);
        // Erasing invalidates the iterator, so the loop must not go on.
        return;
    }
}

// Coroutine form, which the loader task yields on when asyncPreloading is set;
// HandlePreloadActions is the form called inline otherwise.
Engine::Routine SceneManager::PreloadActions(ISceneManager::PreloadActions actions)
{
    return KestroSceneManager::PreloadActions(std::move(actions));
}

void SceneManager::HandlePreloadActions(const ISceneManager::PreloadActions& actions)
{
    KestroSceneManager::HandlePreloadActions(actions);
}

// ---- loader task ----

SceneLoaderTask::SceneLoaderTask(SceneManager& manager, std::string sceneName, SceneTransition* transition,
                                 ISceneManager::PreloadActions preloadActions)
    : _sceneName(std::move(sceneName)), _sceneManager(&manager), _sceneTransition(transition),
      _preloadActions(std::move(preloadActions))
{
    m_name = "loading scene " + _sceneName;
    // Listens from construction on, but the start time and frame it reports against are set in
    // Controller just before preloading. The handler captures `this`, so it has to be removed
    // before the task dies; without an application object the id stays 0.
    if (GameApplication* app = GameApplication::Instance())
        m_levelListener = app->ApplicationEvents().LevelLoaded().Subscribe([this](int) {
            CoreLogger::LogDebug(SceneModule(), "requested scene " + _sceneName + " was loaded; loading took " +
                                                    Text(Real() - _levelLoadStart) + " seconds and " +
                                                    std::to_string(Engine::Time::FrameCount() - _levelLoadStartFrame) +
                                                    " frames");
            _levelLoadStart = -1;
            _levelLoadStartFrame = -1;
        });
    ReleaseSlotOnEnd(*this, _sceneManager);
    Done().Subscribe([this](TaskEnding) { StopListening(); });
}

SceneLoaderTask::~SceneLoaderTask() { StopListening(); }

// Reached from the end of Controller, from the Done event and from the destructor. Zeroing the id
// makes every call after the first a no-op.
void SceneLoaderTask::StopListening()
{
    if (!m_levelListener)
        return;
    if (GameApplication* app = GameApplication::Instance())
        app->ApplicationEvents().LevelLoaded().Unsubscribe(m_levelListener);
    m_levelListener = 0;
}

void SceneLoaderTask::Cancel()
{
    CoreLogger::LogError(SceneModule(),
                         "cancel requested on loading of scene " + _sceneName + ", but is not supported!");
}

Engine::Routine SceneLoaderTask::Controller()
{
    SceneManager* manager = _sceneManager.Get();
    if (!manager)
        co_return;
    std::shared_ptr<ITask> before;
    // Needs the task to be owned by a shared_ptr, as GetLoader arranges. The copy also keeps the
    // task alive while the coroutine is suspended, and is compared with the slot at the end.
    std::shared_ptr<ITask> self = shared_from_this();
    if (!TakePendingSlot(*manager, self, _sceneName, "setting pending load to " + _sceneName, before))
        co_return;
    // The slot is taken before this wait, which is what forms the queue: with A loading, B waits
    // for A, and a third request C finds B in the slot and waits for B.
    co_yield WaitForPredecessor(m_name, before);
    // Taken after the predecessor has finished, so time spent queueing does not count against
    // sceneUnloadTimeout.
    const float start = Real();
    // Looked up only now, because the predecessor's load may have replaced the scene and with it
    // the current controller.
    ISceneController* controller = SceneController::Current();
    if (!controller) {
        CoreLogger::LogWarning(SceneModule(), "Unable to find Vostrel Scene Controller!");
    } else {
        // Null when the current controller is not an engine component; the effect is then kept by
        // DontDestroyOnLoad instead of a parent, and the liveness checks below are skipped.
        auto* node = dynamic_cast<Engine::Component*>(controller);
        if (SceneTransition* templ = _sceneTransition.Get()) {
            CoreLogger::LogInfo(SceneModule(),
                                "injecting effect " + templ->GetSceneObject()->Name() + " into the scene");
            Engine::SceneObject* copy = Engine::Instantiate(*templ->GetSceneObject());
            copy->SetActive(true);
            // Hooking and parenting come before PrepareToUnload, which starts the exit phase; done
            // later, the first out-stage event could be missed.
            if (manager)
                manager->HookTransition(copy->GetComponent<SceneTransition>());
            if (node)
                copy->GetTransform().SetParent(&node->GetTransform(), false);
            else
                Engine::Runtime::Current().DontDestroyOnLoad(copy);
            for (SceneTransition* effect : copy->GetComponents<SceneTransition>())
                CoreLogger::LogInfo(SceneModule(), "\tinjecting effect " + effect->TypeName());
        }
        controller->PrepareToUnload();
        CoreLogger::LogInfo(SceneModule(), m_name + ": waiting for current scene " + controller->SceneName() +
                                               " to be ready to unload");
        // The controller can be destroyed while this coroutine is suspended, and the raw pointer
        // would then dangle. The weak reference must therefore be tested before each use of
        // `controller`, as the loop condition does.
        Engine::Ref<Engine::Component> alive(node);
        const float timeout = manager->sceneUnloadTimeout;
        // Ends on readiness, on destruction or on timeout. With the default of 5, a scene still
        // busy after 5 real seconds is closed anyway: OnSceneClosing is called and the load goes
        // ahead.
        while ((!node || alive) && !controller->ReadyToUnload() && Real() - start <= timeout)
            co_yield nullptr;
        if (!node || alive) {
            CoreLogger::LogInfo(SceneModule(), "scene " + controller->SceneName() + " done - wait took " +
                                                   Text(Real() - start) + " seconds");
            controller->OnSceneClosing();
        }
    }
    // Stamped before the preload actions, so the logged loading time includes them.
    _levelLoadStart = Real();
    _levelLoadStartFrame = Engine::Time::FrameCount();
    if (manager->asyncPreloading)
        co_yield SceneManager::PreloadActions(_preloadActions);
    else
        SceneManager::HandlePreloadActions(_preloadActions);
    if (!manager->asyncLoading) {
        Engine::SceneManager::LoadScene(_sceneName);
        m_progress = 1;
        CoreLogger::LogDebug(SceneModule(), "Loading new scene " + _sceneName + " synchronously...");
        // SceneLoadStarted fires only after two frame ends on this path, whereas the asynchronous
        // path raises it before its operation is created. Listeners must cope with both timings.
        co_yield Engine::WaitForEndOfFrame{};
        co_yield Engine::WaitForEndOfFrame{};
        m_sceneLoadStarted.Fire();
    } else {
        CoreLogger::LogDebug(SceneModule(), "Loading new scene " + _sceneName + " asynchronously...");
        m_sceneLoadStarted.Fire();
        std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(_sceneName);
        // Without an operation there is nothing to wait for, and the task goes straight to its
        // clean-up.
        if (operation)
            co_yield operation;
    }
    StopListening();
    if (SceneManager* owner = _sceneManager.Get(); owner && owner->PendingLoadTask() == self) {
        CoreLogger::LogDebug(SceneModule(), "resetting pending load from " + _sceneName + " to null");
        owner->SetPendingLoadTask(nullptr);
    }
}

// ---- additive loader task ----

AdditiveSceneLoaderTask::AdditiveSceneLoaderTask(SceneManager& manager, std::string sceneName,
                                                 SceneTransition* transition,
                                                 std::vector<Engine::Ref<Engine::SceneObject>> removals, float delay,
                                                 float watermark)
    : _sceneName(std::move(sceneName)), _sceneTransition(transition), _removals(std::move(removals)), _delay(delay),
      _additiveLoaderWatermark(watermark), _sceneManager(&manager)
{
    m_name = "additive load scene " + _sceneName;
    ReleaseSlotOnEnd(*this, _sceneManager);
}

// Unlike the replacing loader, this one never asks the current controller to unload; the old
// scene's objects go only through the removals list. The slot is held until the fade-in is over,
// so a queued request cannot start in the middle of the transition.
Engine::Routine AdditiveSceneLoaderTask::Controller()
{
    SceneManager* manager = _sceneManager.Get();
    if (!manager)
        co_return;
    std::shared_ptr<ITask> before;
    std::shared_ptr<ITask> self = shared_from_this();
    if (!TakePendingSlot(*manager, self, _sceneName, "setting pending load to additive loader: " + _sceneName, before))
        co_return;
    co_yield WaitForPredecessor(m_name, before);
    CoreLogger::LogInfo(SceneModule(), "starting additive async load of scene " + _sceneName);
    _operation = Engine::SceneManager::LoadSceneAsync(_sceneName, Engine::LoadSceneMode::Additive);
    if (!_operation)
        _operation = Engine::AsyncOperation::CreateCompleted();
    // Keeps the loaded scene from appearing until the out stage has covered the screen. The loop
    // below therefore normally ends on the watermark, which must be a value that a held operation
    // can reach.
    _operation->SetAllowSceneActivation(false);
    _operation->SetPriority(0);
    // With the default watermark of 0.9, a reading of 0.85 waits another frame and 0.92 leaves the
    // loop.
    while (m_progress < _additiveLoaderWatermark && !_operation->IsDone()) {
        // The flag is read only here, once per frame. Reporting Cancelled also runs the handler
        // that frees the pending slot.
        if (_cancel) {
            InvokeDone(TaskEnding::Cancelled);
            co_return;
        }
        co_yield nullptr;
        _lastProgress = m_progress;
        m_progress = _operation->Progress();
        // Falling progress is only logged; the loop carries on with the lower value.
        if (m_progress < _lastProgress)
            CoreLogger::LogNotice(SceneModule(),
                                  "time travel in scene loader - loading the next scene and calling done");
    }
    // Reads as complete from here on, although the delay, the transition and the activation are
    // still to come. Use the task's ending, not its progress, to tell when the scene is in.
    m_progress = 1;
    co_yield nullptr;
    co_yield Engine::WaitForSeconds{_delay};
    // Held weakly because the effect may be destroyed during the waits that follow.
    Engine::Ref<SceneTransition> copy;
    if (SceneTransition* templ = _sceneTransition.Get()) {
        Engine::SceneObject* object = Engine::Instantiate(*templ->GetSceneObject());
        object->SetActive(true);
        Engine::Runtime::Current().DontDestroyOnLoad(object);
        copy = object->GetComponent<SceneTransition>();
        Debugger::Assert(copy.Get() != nullptr, "sceneTransition cannot be null!");
        // The sequence runs beside this coroutine, which waits only for its fade-out. Yielding on
        // the whole sequence would block, as its fade-in depends on the activation further down.
        ApplicationRoutines().StartCoroutine(copy->ExitSequence());
        co_yield copy->WaitForFadeout()();
    }
    CoreLogger::LogInfo(SceneModule(), "allowing scene additive load operation to complete");
    _operation->SetAllowSceneActivation(true);
    co_yield _operation;
    CoreLogger::LogInfo(SceneModule(), "done additive load of scene " + _sceneName);
    // Runs after activation, so the old objects stay until the new scene is in place. References
    // that have already gone empty are skipped.
    for (auto& removal : _removals)
        if (removal)
            Engine::Object::Destroy(removal.Get());
    if (SceneTransition* transition = copy.Get()) {
        // The transition is told of the load by a direct call, before the wait for its fade-in.
        transition->HandleLevelLoaded(Engine::SceneManager::BuildIndexOf(_sceneName));
        CoreLogger::LogInfo(SceneModule(), "additive load of scene " + _sceneName + " will now handle transition " +
                                               transition->GetSceneObject()->Name());
        co_yield transition->WaitForFadein()();
    }
    if (SceneManager* owner = _sceneManager.Get()) {
        // Only this task's own claim is reset. If a later request has taken the slot, it stays
        // there, because others may be queued behind it.
        if (owner->PendingLoadTask() == self) {
            CoreLogger::LogDebug(SceneModule(), "resetting pending load from " + _sceneName + " to null");
            owner->SetPendingLoadTask(nullptr);
        } else if (owner->PendingLoadTask()) {
            CoreLogger::LogError(SceneModule(), m_name +
                                                    ": no need to reset pending since it is already somebody else: " +
                                                    NameOf(owner->PendingLoadTask()));
        } else {
            CoreLogger::LogError(SceneModule(), m_name + ": pending load is null!");
        }
    }
    CoreLogger::LogInfo(SceneModule(), "additive load of scene " + _sceneName + " will now invoke done");
    // Runs the Done handlers, among them the callback SceneLoader passed to Start.
    InvokeDone(TaskEnding::Done);
    CoreLogger::LogInfo(SceneModule(), "additive load of scene " + _sceneName + " has invoked done");
}

// ---- proxy loader ----

void SceneLoader::Start() { StartRoutine(Load(this), "Load"); }

// Runs the load actions one after another, waits out minimumTime, then starts the additive loader
// and mirrors its progress until the callback reports an ending.
Engine::Routine SceneLoader::Load(SceneLoader* self)
{
    // ObjectHider leaves this flag off by default; it is set before hiding because every ending
    // below calls Reactivate.
    self->reactivate = true;
    self->Deactivate();
    float start = Real();
    float gameStart = Engine::Time::GameTime();
    int64_t frameStart = Engine::Time::FrameCount();
    std::vector<ISceneLoadAction*> actions = self->GetSceneObject()->GetComponentsInChildren<ISceneLoadAction>();
    // The extra step stands for the scene load itself and keeps the divisor above zero when there
    // are no actions. With three actions, finishing the second gives 2/4 = 0.5.
    const int total = static_cast<int>(actions.size()) + 1;
    int done = 0;
    CoreLogger::LogDebug(SceneModule(), "SceneLoader beginning " + std::to_string(actions.size()) + " actions...");
    for (ISceneLoadAction* action : actions) {
        float actionStart = Real();
        int64_t actionFrame = Engine::Time::FrameCount();
        Engine::RoutineHandle running = ApplicationRoutines().StartCoroutine(action->Action());
        co_yield running;
        CoreLogger::LogInfo(SceneModule(), "performed load action " + action->ActionName() + " in " +
                                               Text(Real() - actionStart) + " seconds and " +
                                               std::to_string(Engine::Time::FrameCount() - actionFrame) + " frames");
        ++done;
        self->_progress = static_cast<float>(done) / static_cast<float>(total);
        CoreLogger::LogInfo(SceneModule(), ProgressText(self->_progress, done, total));
    }
    CoreLogger::LogDebug(SceneModule(), "beginning to proxy-load scene " + self->realScene + ", actions took " +
                                            Text(Real() - start) + " seconds real time, " +
                                            Text(Engine::Time::GameTime() - gameStart) + " seconds game time, " +
                                            std::to_string(Engine::Time::FrameCount() - frameStart) + " frames");
    // The clocks restart here, so minimumTime counts from the end of the actions: actions of 3
    // seconds and a minimum of 2 make at least 5 seconds in all.
    start = Real();
    gameStart = Engine::Time::GameTime();
    frameStart = Engine::Time::FrameCount();
    while (Real() - start < self->minimumTime)
        co_yield nullptr;
    GameApplication* app = GameApplication::Instance();
    ISceneManager* scenes = app ? app->SceneManager() : nullptr;
    std::shared_ptr<ITask> loader =
        scenes ? scenes->GetAdditiveLoader(self->realScene, self->sceneTransition.Get(),
                                           self->cleanup ? self->removals
                                                         : std::vector<Engine::Ref<Engine::SceneObject>>{})
               : nullptr;
    // Covers a missing application, a missing scene manager and a null loader alike. Progress is
    // completed and the hidden objects are restored, so nothing is left waiting on this component.
    if (!loader) {
        CoreLogger::LogError(SceneModule(), "failed to load scene " + self->realScene + "!");
        self->_progress = 1;
        self->Reactivate();
        co_return;
    }
    CoreLogger::LogDebug(SceneModule(), "starting additive loader " + loader->Name());
    // The callback may run after this component and its coroutine are gone, for instance when the
    // removals include its object. The flag is therefore shared, the component is held weakly and
    // the scene name is copied.
    auto handled = std::make_shared<bool>(false);
    Engine::Ref<SceneLoader> alive(self);
    const std::string scene = self->realScene;
    loader->Start(
        [alive, handled, scene, start, gameStart, frameStart](TaskEnding ending) {
            *handled = true;
            if (ending == TaskEnding::Done)
                CoreLogger::LogDebug(SceneModule(), "done proxy-loading of scene " + scene + ": took " +
                                                        Text(Real() - start) + " seconds real-time, " +
                                                        Text(Engine::Time::GameTime() - gameStart) + " game time, " +
                                                        std::to_string(Engine::Time::FrameCount() - frameStart) +
                                                        " frames");
            else
                CoreLogger::LogError(SceneModule(), "failed to load scene " + scene + "!");
            // Done, timeout and other endings all restore the hidden objects; only the log
            // differs.
            if (SceneLoader* loaderComponent = alive.Get()) {
                loaderComponent->_progress = 1;
                loaderComponent->Reactivate();
            }
        },
        self->loadTimeout);
    while (!*handled) {
        // The finished actions plus the loader's fraction, over all steps: three actions done and
        // the load at 0.4 give (0.4 + 3) / 4 = 0.85.
        self->_progress = (loader->Progress() + static_cast<float>(done)) / static_cast<float>(total);
        CoreLogger::LogDebug(SceneModule(), ProgressText(self->_progress, done, total) + "; loading progress is " +
                                                Text(loader->Progress()) + "; yielding...");
        co_yield nullptr;
    }
}

// ---- bridge ----

void SceneDravikBridge::Start()
{
    Platform::Ioc::View::Start();
    // The bridge has to sit on the controller's own object; elsewhere it finds no controller and
    // stays idle.
    auto* controller = GetComponent<SceneController>();
    if (!controller)
        return;
    Engine::Ref<SceneController> source(controller);
    // SceneStarted is raised once, so this subscription must be in place before the entry phase
    // ends. The signal is tested when the event fires, not here, so it may be injected after
    // Start.
    controller->SceneStarted().Subscribe([this, source] {
        if (startSceneSignal && source)
            startSceneSignal->Dispatch(source->SceneName());
    });
}

} // namespace Vostrel

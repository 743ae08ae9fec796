/*
 * Runs the game: it owns the loaded scenes plus one persistent scene, steps frames, drives
 * component hooks and carries out destruction and scene changes. Step is the centre: it runs
 * starts, fixed updates, updates, routines and late updates in a fixed order, then applies queued
 * scene operations and queued destroys. Hooks may destroy, disable or create objects while a loop
 * is running, so loops work on Ref snapshots, indexed entries that are blanked instead of erased,
 * or copied listener lists. Activation decides when Awake, OnEnable and OnDisable run, and
 * teardown runs the closing hooks before memory is freed.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "engine/settings/StoredSettings.h"

#include <algorithm>

namespace Engine {

// A scene change waiting for ApplySceneOps. Unloads come only from UnloadSceneAsync, which sets an
// operation, so only loads need the null check. framesLeft counts down the frames an asynchronous
// load still pretends to work.
struct Runtime::SceneOp {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    bool additive = false;
    std::shared_ptr<AsyncOperation> operation; // null for a synchronous load
    int framesLeft = 0;
};

namespace {
std::vector<std::function<void(Runtime&)>>& Starters()
{
    // Built on first use, so a starter can be registered during static initialisation, whatever
    // order the source files are initialised in.
    static std::vector<std::function<void(Runtime&)>> starters;
    return starters;
}

// Names the component behind a routine owner for messages. The owner value is the component's
// instance id cast to unsigned, the same key StopAll is given below, so casting it back finds the
// object, or null once it is destroyed.
std::string DescribeOwner(uint64_t owner)
{
    auto* component = dynamic_cast<Component*>(Object::FindById(static_cast<int64_t>(owner)));
    if (!component)
        return "a destroyed component";
    return component->TypeName() + " on '" + component->Name() + "'";
}

// Copies an owning list into handles, so that a hook called during the walk may add, remove or
// destroy items. The walk doesn't touch the changed vector, and a destroyed item reads as null.
// Items added meanwhile are not visited.
template <class T> std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& items)
{
    std::vector<Ref<T>> out;
    out.reserve(items.size());
    for (const auto& item : items)
        out.emplace_back(item.get());
    return out;
}
} // namespace

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options))
{
    if (s_current)
        Debug::LogError("A second engine runtime was made while one is running; the new one becomes current");
    // Set before the remaining set-up, so that code reached from it, the starters included, finds
    // this runtime through Current and Exists.
    s_current = this;
    Time::Reset();
    Debug::ClearLines();
    // A run starts with every console line let through; the game raises the filter for its own run.
    Debug::SetFilterLogType(LogType::Log);
    Application::Reset();
    if (!m_options.dataPath.empty())
        Application::SetPersistentDataPath(m_options.dataPath.string());
    if (!m_options.assetsPath.empty())
        Application::SetAssetsPath(m_options.assetsPath.string());
    Application::SetQuitHandler([this] { Quit(); });
    StoredSettings::Reset();
    m_routines.SetOwnerDescriber(&DescribeOwner);
    // The persistent scene is kept outside m_scenes. Name lookup, the loaded-scene count and the
    // unloading done by a non-additive load therefore all pass it by.
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    m_persistent->m_persistent = true;
    m_scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    m_activeScene = m_scenes.back().get();
    Hierarchy::Touch();
    SceneManager::LoadBuildList();
    Tags::LoadProjectSettings();
    // Starters run last, when the settings, both scenes, the build list and the tags are in place.
    // One that throws is logged and the rest still run.
    for (const auto& starter : Starters()) {
        try {
            starter(*this);
        } catch (...) {
            Debug::LogError("Runtime start-up step failed: " + Debug::DescribeCurrentException());
        }
    }
}

Runtime::Runtime(Detached) : m_detached(true)
{
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    m_persistent->m_persistent = true;
    m_scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    m_activeScene = m_scenes.back().get();
}

void Runtime::RegisterStarter(std::function<void(Runtime&)> starter) { Starters().push_back(std::move(starter)); }

// Teardown only runs the hooks; the objects are freed later by clearing the scenes. Closing hooks
// can therefore still reach objects in other scenes, and s_current is cleared only after the last
// object is gone. Settings are flushed after the hooks, so values saved in OnDestroy are included.
Runtime::~Runtime()
{
    // Everything is torn down with its hooks, the persistent objects last.
    for (auto& scene : m_scenes)
        for (auto it = scene->m_roots.rbegin(); it != scene->m_roots.rend(); ++it)
            Teardown(**it);
    for (auto it = m_persistent->m_roots.rbegin(); it != m_persistent->m_roots.rend(); ++it)
        Teardown(**it);
    m_routines.StopEverything();
    m_scenes.clear();
    m_persistent.reset();
    Hierarchy::Touch();
    if (m_detached)
        return;
    StoredSettings::Flush();
    Application::SetQuitHandler(nullptr);
    s_current = nullptr;
    Time::Reset();
}

Runtime& Runtime::Current()
{
    if (s_current)
        return *s_current;
    Debug::LogError("Engine::Runtime::Current: no runtime is running; answering a detached stand-in that never steps");
    // Never destroyed: at exit its objects' hooks could reach statics already gone.
    static Runtime* const standIn = new Runtime(Detached());
    return *standIn;
}
bool Runtime::Exists() { return s_current != nullptr; }

void Runtime::StepFrames(int count, float deltaTime)
{
    for (int i = 0; i < count; ++i)
        Step(deltaTime);
}

// Runs one frame. The order is what game code relies on: Start before a component's first update,
// fixed steps before Update, routines between Update and LateUpdate, and destruction last.
// m_inFrame refuses nested steps and also makes LoadScene queue its work instead of doing it at
// once.
void Runtime::Step(float deltaTime)
{
    if (m_inFrame) {
        Debug::LogError("Runtime::Step called from inside a frame; ignored");
        return;
    }
    m_inFrame = true;
    // The frame's settings saves are written once, when it ends.
    StoredSettings::BeginFrame();
    try {
        Time::BeginFrame(deltaTime);
        RunHooks(FramePhase::Input);
        // Deadlines are compared after the clock has moved on. A due entry gets time 0, the mark
        // FlushDestroyed looks for, so the object still takes part in this frame and goes at its
        // end.
        for (auto& pending : m_destroyQueue)
            if (pending.at > 0 && Time::GameTimeAsDouble() >= pending.at)
                pending.at = 0;
        RunStarts();
        RunFixedUpdates();
        RunBehaviours(BehaviourList::Update);
        m_routines.StepFrame();
        RunHooks(FramePhase::AfterRoutines);
        RunBehaviours(BehaviourList::LateUpdate);
        RunHooks(FramePhase::Render);
        m_routines.StepEndOfFrame();
        RunHooks(FramePhase::EndOfFrame);
        // Scene operations come before the flush, so an object destroyed by a hook of a newly
        // loaded scene is gone by the end of the same frame.
        ApplySceneOps();
        FlushDestroyed(false);
    } catch (...) {
        Debug::LogError("Frame " + std::to_string(Time::FrameCount()) +
                        " ended by an exception: " + Debug::DescribeCurrentException());
    }
    // Every frame ends with them, one cut short by an exception too.
    RunHooks(FramePhase::FrameEnd);
    StoredSettings::EndFrame();
    m_inFrame = false;
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

// Only empties the hook. Erasing the entry here would shift the indexes under a RunHooks loop that
// may be calling this; RunHooks erases empty entries when its loop is over.
void Runtime::RemoveFrameHook(int id)
{
    for (auto& h : m_hooks)
        if (h.id == id)
            h.hook = nullptr;
}

void Runtime::RunHooks(FramePhase phase)
{
    // The count is fixed up front, so a hook added by another hook of this phase waits for the
    // phase's next run.
    size_t count = m_hooks.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_hooks[i].phase != phase || !m_hooks[i].hook)
            continue;
        // Called through a copy, because the hook may add hooks, which can move the vector's
        // storage, or remove itself, which empties the stored function.
        auto hook = m_hooks[i].hook;
        try {
            hook();
        } catch (...) {
            Debug::LogError("Frame hook failed: " + Debug::DescribeCurrentException());
        }
    }
    std::erase_if(m_hooks, [](const FrameHook& h) { return !h.hook; });
}

// Calls Start on components enabled since the last call. The list is moved out first, so a
// component enabled by someone's Start is queued for the next frame instead of growing the list
// under the loop.
void Runtime::RunStarts()
{
    auto pending = std::move(m_pendingStarts);
    m_pendingStarts.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c)
            continue;
        // Cleared before the checks below, so that a component found disabled here can be queued
        // again by its next EnableComponent.
        c->m_startQueued = false;
        if (c->m_started || !c->IsActiveAndEnabled() || c->m_ownerDestroying)
            continue;
        // Marked before the call: Start may destroy the component, so nothing of it is touched
        // afterwards, and a Start that fails is not tried again. Its list entries carry their own
        // started flag, which lets the update loops run it from this frame on.
        c->m_started = true;
        for (int list = 0; list < BehaviourListCount; ++list)
            if (c->m_slots[list] >= 0)
                m_behaviours[list][static_cast<size_t>(c->m_slots[list])].started = true;
        c->SafeCall("Start", [c] { c->Start(); });
    }
}

void Runtime::RunFixedUpdates()
{
    float step = Time::FixedDeltaTime();
    m_fixedAccumulator += Time::DeltaTime();
    // Bounded so that a long hitch cannot make a frame run away; the tolerance keeps float
    // round-off from dropping a whole step.
    constexpr double tolerance = 1e-7;
    for (int i = 0; i < MaxFixedStepsPerFrame && m_fixedAccumulator + tolerance >= step; ++i) {
        m_fixedAccumulator -= step;
        RunBehaviours(BehaviourList::FixedUpdate);
        RunHooks(FramePhase::FixedStep);
    }
    // More than a step left means the cap stopped the loop. The backlog is dropped, otherwise the
    // following frames would keep running at the cap to catch up.
    if (m_fixedAccumulator > step)
        m_fixedAccumulator = 0;
}

namespace {
// The hook each behaviour list runs, by index of the list.
struct BehaviourHook {
    void (Component::*call)();
    const char* name;
};
} // namespace

void Runtime::RunBehaviours(BehaviourList list)
{
    // The order must match the values of BehaviourList, since the list's value picks the entry.
    static constexpr BehaviourHook hooks[BehaviourListCount] = {{&Component::FixedUpdate, "FixedUpdate"},
                                                                {&Component::Update, "Update"},
                                                                {&Component::LateUpdate, "LateUpdate"}};
    const auto index = static_cast<size_t>(list);
    const BehaviourHook& hook = hooks[index];
    auto& behaviours = m_behaviours[index];
    // Compacting moves entries and rewrites slots, so it waits until no loop is walking the lists
    // by index.
    if (m_behavioursDirty[index] && m_iteratingBehaviours == 0)
        CompactBehaviours(list);
    ++m_iteratingBehaviours;
    // Components added during the pass land beyond this count and get their first call in a later
    // pass.
    size_t count = behaviours.size();
    // A component leaves the lists as soon as it or its object is being destroyed, and its entry
    // knows whether it has started, so the loop reads no component state.
    for (size_t i = 0; i < count; ++i) {
        const Behaviour& entry = behaviours[i];
        if (!entry.started)
            continue;
        // Copied out of the entry, because the hook may grow the list and leave the entry
        // reference dangling. The pointer also serves to tell, after an exception, whether the
        // component still holds its place; a blanked entry means it must not be touched.
        Component* c = entry.component;
        try {
            (c->*hook.call)();
        } catch (...) {
            // The component may have been destroyed by its own hook.
            if (i < behaviours.size() && behaviours[i].component == c)
                c->LogHookException(hook.name);
            else
                Debug::LogError(std::string("Exception in ") + hook.name + ": " + Debug::DescribeCurrentException());
        }
    }
    --m_iteratingBehaviours;
}

// Puts the component into the list of each frame hook it has, unless it is already there or being
// destroyed. A slot is its index in that list, with -1 for absent. List n belongs to bit n of
// m_frameHooks, so a mask of 6 selects lists 1 and 2.
void Runtime::AddBehaviour(Component& c)
{
    static_assert(Component::FixedUpdateHook == 1 << static_cast<int>(BehaviourList::FixedUpdate) &&
                      Component::UpdateHook == 1 << static_cast<int>(BehaviourList::Update) &&
                      Component::LateUpdateHook == 1 << static_cast<int>(BehaviourList::LateUpdate),
                  "a behaviour list's index is the bit of its frame hook");
    static_assert(std::extent_v<decltype(Component::m_slots)> == BehaviourListCount);
    if (c.m_destroying || c.m_ownerDestroying)
        return;
    for (int list = 0; list < BehaviourListCount; ++list) {
        if (!(c.m_frameHooks & (1 << list)) || c.m_slots[list] >= 0)
            continue;
        c.m_slots[list] = static_cast<int>(m_behaviours[list].size());
        m_behaviours[list].push_back({&c, c.m_started});
    }
}

void Runtime::RemoveBehaviour(Component& c)
{
    for (int list = 0; list < BehaviourListCount; ++list) {
        if (c.m_slots[list] < 0)
            continue;
        // Blanked, not erased: the other components' slots are indexes into this list and a loop
        // may be walking it. The dirty flag has the gap closed before a later pass.
        m_behaviours[list][static_cast<size_t>(c.m_slots[list])] = {};
        c.m_slots[list] = -1;
        m_behavioursDirty[list] = true;
    }
}

// Closes the gaps in place and keeps the order. For A, blank, C, the entry C moves from index 2 to
// 1, its slot is updated to match, and the list shrinks to two. The write index never passes the
// read index, so no unread entry is overwritten.
void Runtime::CompactBehaviours(BehaviourList list)
{
    const auto index = static_cast<size_t>(list);
    auto& behaviours = m_behaviours[index];
    size_t out = 0;
    for (const Behaviour& entry : behaviours) {
        if (!entry.component)
            continue;
        entry.component->m_slots[index] = static_cast<int>(out);
        behaviours[out++] = entry;
    }
    behaviours.resize(out);
    m_behavioursDirty[index] = false;
}

// ---- life cycle ----

void Runtime::RefreshActivation(SceneObject& object)
{
    if (m_activationSuspended > 0)
        return;
    bool active = object.ActiveInHierarchy() && !object.m_destroying;
    for (auto& ref : Snapshot(object.m_components))
        if (Component* c = ref.Get())
            RefreshComponent(*c, active, !active);
    for (auto& ref : Snapshot(object.m_transform.m_children))
        if (SceneObject* child = ref.Get())
            RefreshActivation(*child);
}

// Moves one component to its proper state: Awake once on first activation, then OnEnable or
// OnDisable when m_enabledActive disagrees. While activation is suspended it does nothing, and
// ResumeActivation catches up.
void Runtime::RefreshComponent(Component& c, bool objectActive, bool stopRoutines)
{
    if (m_activationSuspended > 0)
        return;
    if (objectActive && !c.m_destroying) {
        Ref<Component> ref(&c);
        if (!c.m_awoken) {
            // Set before the call, so that a refresh set off from inside Awake doesn't run Awake
            // again.
            c.m_awoken = true;
            c.SafeCall("Awake", [&c] { c.Awake(); });
            // Awake may have destroyed the component or switched its object off, and then it must
            // not be enabled. The handle is tested first because c is a dangling reference once
            // the component is gone.
            if (!ref || c.m_destroying || !c.m_owner->ActiveInHierarchy())
                return;
        }
        if (c.m_enabled && !c.m_enabledActive)
            EnableComponent(c);
        return;
    }
    // Covers a component that was already disabled but still has routines running: they end when
    // its object goes inactive.
    if (c.m_enabledActive)
        DisableComponent(c, stopRoutines);
    else if (stopRoutines)
        m_routines.StopAll(static_cast<uint64_t>(c.InstanceId()));
}

// State, list entry and start request are all in place before OnEnable, which may itself disable
// or destroy the component. m_startQueued keeps a component that is switched off and on within a
// frame from being queued twice.
void Runtime::EnableComponent(Component& c)
{
    c.m_enabledActive = true;
    AddBehaviour(c);
    if (!c.m_started && !c.m_startQueued) {
        c.m_startQueued = true;
        m_pendingStarts.emplace_back(&c);
    }
    c.SafeCall("OnEnable", [&c] { c.OnEnable(); });
}

// Leaves the update lists before OnDisable runs, so an update pass in progress won't call it again
// even if OnDisable throws.
void Runtime::DisableComponent(Component& c, bool stopRoutines)
{
    c.m_enabledActive = false;
    RemoveBehaviour(c);
    if (stopRoutines)
        m_routines.StopAll(static_cast<uint64_t>(c.InstanceId()));
    c.SafeCall("OnDisable", [&c] { c.OnDisable(); });
}

// Ends one level of suspension. Only the call that brings the count to 0 refreshes, and only the
// roots it was given; going from 2 to 1 activates nothing. The roots must be alive on entry, since
// handles are made from them, but one root's hooks may then destroy another.
void Runtime::ResumeActivation(const std::vector<SceneObject*>& roots)
{
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    if (m_activationSuspended > 0)
        --m_activationSuspended;
    if (m_activationSuspended > 0)
        return;
    for (auto& ref : refs)
        if (SceneObject* o = ref.Get())
            RefreshActivation(*o);
}

// Marks the whole subtree and takes its components out of the update lists at once, so they get no
// more updates though the objects live until the flush. Components get m_ownerDestroying, not
// m_destroying, which tells the owner's end from their own.
void Runtime::MarkDestroying(SceneObject& object)
{
    object.m_destroying = true;
    for (auto& c : object.m_components) {
        c->m_ownerDestroying = true;
        RemoveBehaviour(*c);
    }
    for (auto& child : object.m_transform.m_children)
        MarkDestroying(*child);
}

void Runtime::QueueDestroy(Object* object, float delay)
{
    if (!object || object->m_destroying)
        return;
    // A delayed object isn't marked yet: it keeps running, and a later Destroy without delay still
    // takes effect. The entry left behind then holds a dead handle and is dropped by the flush.
    if (delay > 0) {
        m_destroyQueue.push_back({Ref<Object>(object), Time::GameTimeAsDouble() + delay});
        return;
    }
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        MarkDestroying(*so);
        so->m_transform.NoteChange();
    } else {
        object->m_destroying = true;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->m_owner)
            c->m_owner->m_transform.NoteChange();
        RemoveBehaviour(*c);
        Hierarchy::Touch(); // lookups no longer find it
    }
    m_destroyQueue.push_back({Ref<Object>(object), 0});
}

void Runtime::FlushDestroyed(bool all)
{
    // OnDestroy hooks may destroy more; those go in the same flush.
    for (int round = 0; round < MaxDestroyRounds; ++round) {
        // The queue is split and replaced before anything is destroyed, so requests made by
        // OnDestroy go into the new queue for the next round. After the last round, whatever
        // remains waits for the next flush, which stops hooks that keep creating and destroying
        // from hanging the frame.
        std::vector<Ref<Object>> due;
        std::vector<PendingDestroy> later;
        for (auto& pending : m_destroyQueue) {
            if (all || pending.at == 0)
                due.push_back(pending.object);
            else if (pending.object)
                later.push_back(pending);
        }
        m_destroyQueue = std::move(later);
        if (due.empty())
            return;
        for (auto& ref : due)
            if (Object* o = ref.Get())
                DestroyNow(o);
    }
}

// Runs the closing hooks of a subtree without freeing it: children first, last to first, then the
// object's own components, last to first. m_tornDown is set at the start, so a hook that leads
// back here doesn't run them twice.
void Runtime::Teardown(SceneObject& object)
{
    if (object.m_tornDown)
        return;
    object.m_tornDown = true;
    object.m_destroying = true;
    auto children = Snapshot(object.m_transform.m_children);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* child = it->Get())
            Teardown(*child);
    auto components = Snapshot(object.m_components);
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (Component* c = it->Get())
            TeardownComponent(*c);
}

// OnDisable comes before OnDestroy, and only if the component is enabled at the time. OnDestroy is
// sent only to a component that had its Awake, so one whose object was never active gets neither.
void Runtime::TeardownComponent(Component& c)
{
    if (c.m_tornDown)
        return;
    c.m_tornDown = true;
    c.m_destroying = true;
    Hierarchy::Touch();
    m_routines.StopAll(static_cast<uint64_t>(c.InstanceId()));
    if (c.m_enabledActive)
        DisableComponent(c, true);
    if (c.m_awoken)
        c.SafeCall("OnDestroy", [&c] { c.OnDestroy(); });
    RemoveBehaviour(c);
}

// Runs the closing hooks, then takes the object out of its owner's list and frees it. An object
// with a parent is owned by that parent, a root by its scene, a component by its object.
void Runtime::DestroyNow(Object* object)
{
    if (!object)
        return;
    Ref<Object> ref(object);
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        if (so->m_tornDown && so->m_destroying && !ref)
            return;
        MarkDestroying(*so);
        Teardown(*so);
        // A hook may already have had the object deleted, and then its pointer must not be used.
        if (!ref)
            return;
        // Remove it from its owner; the unique_ptr's end deletes the subtree.
        std::unique_ptr<SceneObject> owned;
        if (SceneObject* parent = so->m_transform.m_parent) {
            auto& siblings = parent->m_transform.m_children;
            auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == so; });
            if (it != siblings.end()) {
                // What the parent draws and lays out changes below it, not the parent itself.
                so->m_transform.NoteChangeAbove();
                owned = std::move(*it);
                siblings.erase(it);
                Hierarchy::Touch();
            }
        } else if (so->m_scene) {
            owned = so->m_scene->Take(so);
        }
        // Freed only after it has left its owner's list, so destructors don't find a
        // half-destroyed object there.
        owned.reset();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        TeardownComponent(*c);
        if (!ref || !c->m_owner)
            return;
        auto& list = c->m_owner->m_components;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Holds the component until the end of the block, because its owner pointer is still
            // read after the erase.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            c->m_owner->m_transform.NoteChange();
        }
    }
}

void Runtime::SendToAll(const char* hook, const std::function<void(Component&)>& call)
{
    for (SceneObject* object : SceneObject::AllObjects(false)) {
        Ref<SceneObject> ref(object);
        for (auto& c : Snapshot(object->m_components)) {
            if (!ref)
                break;
            if (Component* component = c.Get())
                if (component->IsActiveAndEnabled())
                    component->SafeCall(hook, [&] { call(*component); });
        }
    }
}

void Runtime::SendApplicationPause(bool paused)
{
    SendToAll("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    // A paused game may be ended without another frame: what was saved goes to the disk now.
    if (paused)
        StoredSettings::Flush();
}

void Runtime::SendApplicationFocus(bool focused)
{
    SendToAll("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

// Sends the quit hooks once. The flag is set first, so an OnApplicationQuit that asks to quit
// again returns at once. The flush comes after the hooks, to write what they saved.
void Runtime::Quit()
{
    if (m_quitRequested)
        return;
    m_quitRequested = true;
    SendToAll("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    StoredSettings::Flush();
}

size_t Runtime::ObjectCount() const { return SceneObject::AllObjects(true).size(); }

size_t Runtime::ComponentCount() const
{
    size_t n = 0;
    for (SceneObject* o : SceneObject::AllObjects(true))
        n += o->m_components.size();
    return n;
}

// Moves the object's whole root into the persistent scene, where a non-additive load doesn't reach
// it. A root that is already there, or in no scene, is left as it is.
void Runtime::DontDestroyOnLoad(SceneObject* object)
{
    if (!object)
        return;
    SceneObject* root = &object->GetTransform().Root().GetSceneObject();
    if (root != object)
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; '" + root->Name() + "', the root of '" +
                          object->Name() + "', is kept instead");
    if (root->m_scene == m_persistent.get() || !root->m_scene)
        return;
    if (auto owned = root->m_scene->Take(root))
        m_persistent->Adopt(std::move(owned));
}

// ---- scenes ----

void Runtime::SetActiveScene(Scene* scene)
{
    if (scene && scene != m_persistent.get())
        m_activeScene = scene;
}

// With several loaded scenes of one name, which additive loads allow, this answers the one loaded
// first.
Scene* Runtime::FindLoadedScene(const std::string& name) const
{
    for (const auto& s : m_scenes)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

// Outside a frame the load is done before returning. Inside one it is queued for the frame's end,
// because unloading at once would delete objects whose hooks are still running; a bad name is then
// reported only at that point.
void Runtime::LoadScene(const std::string& name, bool additive)
{
    if (!m_inFrame) {
        DoLoadScene(name, additive);
        return;
    }
    auto op = std::make_unique<SceneOp>();
    op->name = name;
    op->additive = additive;
    m_sceneOps.push_back(std::move(op));
}

// The scene data is checked now, so a bad name gives null here instead of an operation that never
// completes. The load is queued even outside a frame and advances only with Step.
std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name, bool additive)
{
    std::string fault;
    if (!SceneManager::SceneData(name, &fault)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: " + fault);
        m_sceneLoadFailures.push_back(name + ": " + fault);
        return nullptr;
    }
    auto op = std::make_unique<SceneOp>();
    op->name = name;
    op->additive = additive;
    op->operation = std::make_shared<AsyncOperation>();
    op->framesLeft = m_asyncLoadFrames;
    auto operation = op->operation;
    m_sceneOps.push_back(std::move(op));
    return operation;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(const std::string& name)
{
    if (!FindLoadedScene(name)) {
        Debug::LogError("Scene '" + name + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_unique<SceneOp>();
    op->kind = SceneOp::Kind::Unload;
    op->name = name;
    op->operation = std::make_shared<AsyncOperation>();
    auto operation = op->operation;
    m_sceneOps.push_back(std::move(op));
    return operation;
}

// An operation queued by a hook during this loop lies beyond count and waits for the next frame.
// SceneOps are held by pointer, so the op reference stays valid when the vector grows.
void Runtime::ApplySceneOps()
{
    // Operations run in order; a load whose activation is held back holds the ones behind it.
    size_t count = m_sceneOps.size();
    size_t done = 0;
    for (; done < count; ++done) {
        SceneOp& op = *m_sceneOps[done];
        if (op.kind == SceneOp::Kind::Unload) {
            // Looked up again by name, as the scene may have gone since the request. The operation
            // completes either way, so whoever waits for it isn't left hanging.
            if (Scene* scene = FindLoadedScene(op.name))
                DoUnloadScene(scene, LastScene::Refuse);
            op.operation->Complete();
            continue;
        }
        if (!op.operation) {
            DoLoadScene(op.name, op.additive);
            continue;
        }
        if (op.framesLeft > 0) {
            --op.framesLeft;
            // With three load frames, progress goes 0.3, 0.6, 0.9, and the third frame falls
            // through to activation. If activation is held back, it stays at 0.9 and is asked
            // again each frame.
            float loaded = 1.0f - static_cast<float>(op.framesLeft) / static_cast<float>(m_asyncLoadFrames);
            op.operation->SetProgress(0.9f * loaded);
            if (op.framesLeft > 0)
                break;
        }
        if (!op.operation->AllowSceneActivation())
            break;
        DoLoadScene(op.name, op.additive);
        op.operation->Complete();
    }
    m_sceneOps.erase(m_sceneOps.begin(), m_sceneOps.begin() + static_cast<std::ptrdiff_t>(done));
}

// Loads a scene in a fixed order: data, unloading of the old scenes, building, activation,
// OnLevelWasLoaded, listeners. The data comes first, so a failed lookup leaves the current scenes
// untouched. Start hooks are not run here; they wait for RunStarts.
Scene* Runtime::DoLoadScene(const std::string& name, bool additive)
{
    std::string fault;
    const nlohmann::json* data = SceneManager::SceneData(name, &fault);
    if (!data) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: " + fault);
        m_sceneLoadFailures.push_back(name + ": " + fault);
        return nullptr;
    }
    if (!additive) {
        // A separate list of pointers, because DoUnloadScene erases from m_scenes.
        auto scenes = std::vector<Scene*>();
        for (auto& s : m_scenes)
            scenes.push_back(s.get());
        for (Scene* s : scenes)
            DoUnloadScene(s, LastScene::Allow);
    }
    m_scenes.push_back(std::make_unique<Scene>(name, SceneManager::BuildIndexOf(name)));
    Hierarchy::Touch();
    Scene* scene = m_scenes.back().get();
    Scene* previousActive = m_activeScene;
    // The new scene is active while it is built. An additive load restores the former one before
    // activation, so Awake and OnEnable already see the scene that stays active.
    m_activeScene = scene;
    std::vector<SceneObject*> roots;
    // No Awake runs until the whole scene is built, so the hooks can find objects that come later
    // in the data.
    SuspendActivation();
    if (data)
        roots = SceneFile::BuildScene(*data, *scene, "Scenes/" + name);
    if (additive && previousActive)
        m_activeScene = previousActive;
    ResumeActivation(roots);
    m_lastLoadedScene = name;
    int buildIndex = scene->BuildIndex();
    SendToAll("OnLevelWasLoaded", [buildIndex](Component& c) { c.OnLevelWasLoaded(buildIndex); });
    // Copied, so listeners may add or remove listeners. One removed during the loop is still
    // called this time.
    auto listeners = m_sceneLoaded;
    for (auto& [id, listener] : listeners) {
        try {
            listener(*scene, additive);
        } catch (...) {
            Debug::LogError("Scene-loaded listener failed: " + Debug::DescribeCurrentException());
        }
    }
    return scene;
}

// Destroys the roots while the scene is still listed, then removes it and tells the listeners.
// Refuse keeps at least one scene loaded; Allow is for a load that is about to add its own.
bool Runtime::DoUnloadScene(Scene* scene, LastScene last)
{
    if (last == LastScene::Refuse && m_scenes.size() <= 1) {
        Debug::LogError("Unloading the last loaded scene '" + scene->Name() + "' is not supported");
        return false;
    }
    // Copied because the scene is deleted before the listeners are given its name.
    std::string name = scene->Name();
    for (auto& ref : Snapshot(scene->m_roots))
        if (SceneObject* root = ref.Get())
            DestroyNow(root);
    std::erase_if(m_scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    Hierarchy::Touch();
    if (m_activeScene == scene)
        m_activeScene = m_scenes.empty() ? nullptr : m_scenes.front().get();
    auto listeners = m_sceneUnloaded;
    for (auto& [id, listener] : listeners) {
        try {
            listener(name);
        } catch (...) {
            Debug::LogError("Scene-unloaded listener failed: " + Debug::DescribeCurrentException());
        }
    }
    return true;
}

int Runtime::AddSceneLoadedListener(SceneLoadedListener listener)
{
    int id = m_nextListenerId++;
    m_sceneLoaded.emplace_back(id, std::move(listener));
    return id;
}

// Serves both kinds of listener. Loaded and unloaded listeners draw their ids from one counter, so
// an id matches at most one entry across the two lists.
void Runtime::RemoveSceneLoadedListener(int id)
{
    std::erase_if(m_sceneLoaded, [id](auto& p) { return p.first == id; });
    std::erase_if(m_sceneUnloaded, [id](auto& p) { return p.first == id; });
}

int Runtime::AddSceneUnloadedListener(SceneUnloadedListener listener)
{
    int id = m_nextListenerId++;
    m_sceneUnloaded.emplace_back(id, std::move(listener));
    return id;
}

} // namespace Engine

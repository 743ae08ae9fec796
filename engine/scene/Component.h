#pragma once

// Base of every behaviour attached to a scene object. The engine calls the hooks below; an
// override never needs to call the base. The order, fixed for the whole engine:
//
//  * When an object becomes active in the hierarchy (created active, loaded with its scene,
//    instantiated, SetActive(true) on it or an ancestor), parents before children and components
//    in attachment order: Awake (once in the component's life), then OnEnable if the component
//    is enabled. A component added to an active object gets both inside AddComponent. While a
//    scene or template is being built, these wait until the whole tree exists.
//  * Start, once, at the start of the first frame in which the component is active and enabled,
//    before its first Update. A component enabled during a frame starts in the next one.
//  * Each frame: FixedUpdate (zero or more times), Update, then LateUpdate after every Update.
//  * OnDisable when the component or its object stops being active and enabled; the object's
//    routines are stopped when the object is deactivated or the component destroyed.
//  * On destruction (at the end of the frame for Destroy, at once for DestroyImmediate),
//    children before parents and components in reverse order: OnDisable if it was enabled,
//    then OnDestroy if Awake ran. A destroyed component stops updating at once.
//  * Application messages go to every active component: OnApplicationPause, OnApplicationFocus,
//    OnApplicationQuit; OnLevelWasLoaded(buildIndex) after a scene load.
// An exception thrown by a hook is caught and logged with the component and hook names; the
// frame goes on.

#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class RenderTexture;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject* GetSceneObject() const { return m_owner; }
    Transform& GetTransform() const;
    const std::string& Name() const override;
    void SetName(std::string name) override;
    // Registered type name, or the C++ name when the type is not registered.
    std::string TypeName() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Stamps the object as changed (see Transform::NoteChange): setters of what a component
    // draws or lays out call it, so passes that leave unchanged objects alone come to it.
    void NoteChange() const;
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Starts a routine owned by this component: the first step runs inside this call, the rest
    // follow frame by frame until it ends, is stopped, or the component or its object goes.
    // Starting on an inactive object logs an error and gives a done handle.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    // Calls `f` with the engine's guard: an exception is logged as coming from `hook` of this
    // component and goes no further. For engine layers that send messages of their own.
    template <class F> void SafeCall(std::string_view hook, F&& f);

    // Hooks, called by the engine only. Overrides of FixedUpdate, Update and LateUpdate must be
    // public: the engine finds at compile time which of them a type overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLevelWasLoaded(int /*buildIndex*/) {}
    virtual void OnTransformParentChanged() {}
    // Rendering: after a camera on this object rendered `source`; write the result to `destination`.
    virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    virtual void OnWillRenderObject() {}
    // The immediate-mode overlay pass.
    virtual void OnGUI() {}
    // Physics messages.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // Pointer messages for objects with a collider under the mouse or a touch.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    // Life-cycle state, for the engine and tests.
    bool HasAwoken() const { return m_awoken; }
    bool HasStarted() const { return m_started; }

    // Components whose type may override OnGUI, for the overlay pass.
    static ComponentRegistry<Component>& GUIDrawers();

private:
    friend class SceneObject;
    friend class Runtime;

    void LogHookException(std::string_view hook) const;

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledActive = false; // OnEnable delivered and not yet undone.
    bool m_started = false;
    bool m_startQueued = false;
    // Set when its object is being destroyed, so the frame loop needs only the component.
    bool m_ownerDestroying = false;
    // Which per-frame hooks the type overrides (FrameHook bits); unknown types get all of them.
    uint8_t m_frameHooks = 0xF;
    bool m_drawsGUI = false;
    int m_slots[3] = {-1, -1, -1};

public:
    // The per-frame hooks a component type overrides, found at compile time. A type that does not
    // override a hook is not called for it at all.
    enum FrameHook : uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4, GUIHook = 8 };
    template <class T> static constexpr uint8_t FrameHooksOf()
    {
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            mask |= FixedUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            mask |= UpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            mask |= LateUpdateHook;
        // OnGUI may be overridden out of reach (protected); such a type is taken to draw.
        if constexpr (requires { &T::OnGUI; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>)
                mask |= GUIHook;
        } else {
            mask |= GUIHook;
        }
        return mask;
    }
    void SetFrameHooks(uint8_t mask) { m_frameHooks = mask; }
};

template <class F> void Component::SafeCall(std::string_view hook, F&& f)
{
    try {
        f();
    } catch (...) {
        LogHookException(hook);
    }
}

} // namespace Engine

#include "engine/scene/SceneObject.h"

namespace Engine {
template <class T> T* Component::GetComponent() const { return m_owner ? m_owner->GetComponent<T>() : nullptr; }
template <class T> std::vector<T*> Component::GetComponents() const
{
    return m_owner ? m_owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_owner ? m_owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const
{
    return m_owner ? m_owner->GetComponentInParent<T>() : nullptr;
}
} // namespace Engine

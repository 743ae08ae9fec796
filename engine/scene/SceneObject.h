#pragma once

// A named object in a scene: a Transform (placement and children), a tag, a layer, an active flag
// and the components attached to it, in attachment order. A scene object is owned by its parent's
// transform, or by its scene when it is a root. Code that keeps one across frames holds a
// Ref<SceneObject>.

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class Scene;

enum class HideFlags : unsigned {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
inline HideFlags operator|(HideFlags a, HideFlags b) { return HideFlags(unsigned(a) | unsigned(b)); }
inline bool HasFlag(HideFlags set, HideFlags f) { return (unsigned(set) & unsigned(f)) == unsigned(f); }

class SceneObject final : public Object {
public:
    static constexpr const char* DefaultName = "New Game Object";

    // Creates an active, empty object at the root of the active scene.
    static SceneObject* Create(std::string name = DefaultName);
    // Creates it at the root of `scene` (the active scene when null).
    static SceneObject* CreateIn(Scene* scene, std::string name = DefaultName);
    ~SceneObject() override;

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    // Unknown tags are refused with an error; the tag stays as it was.
    bool SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    // Layers are 0..31; others are refused with an error.
    void SetLayer(int layer);
    HideFlags Flags() const { return m_hideFlags; }
    void SetFlags(HideFlags flags) { m_hideFlags = flags; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }

    template <class T> T* AddComponent();
    // Adds a component by its registered type name; null, with an error, for an unknown name.
    Component* AddComponent(std::string_view typeName);
    // Attaches a component made elsewhere (a factory). Runs Awake and OnEnable as usual.
    Component* Attach(std::unique_ptr<Component> component);

    // The first component that is (or derives from, or implements) T, in attachment order.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Calls `visit` with each of them in turn, without making a list: for walks that neither add
    // nor remove components on the way.
    template <class T, class Visit> void ForEachComponent(Visit&& visit) const;
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = true) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = true) const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The first active object with that name in the loaded scenes, or null.
    static SceneObject* Find(std::string_view name);
    // The first active object with that tag; null, with an error, when the tag is unknown.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    // Every object of the loaded scenes, depth first per root, active only unless asked.
    static std::vector<SceneObject*> AllObjects(bool includeInactive = false);

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class Component;

    SceneObject(std::string name, Scene* scene);
    void MoveToScene(Scene* scene);

    template <class T, class Visit> void VisitComponentsDown(bool includeInactive, Visit&& visit) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    HideFlags m_hideFlags = HideFlags::None;
    Scene* m_scene = nullptr;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Finds live components of a type across the loaded scenes, in scene and hierarchy order.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace Engine

#include "engine/scene/Component.h"

namespace Engine {

template <class T> T* SceneObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>();
    T* raw = component.get();
    raw->SetFrameHooks(Component::FrameHooksOf<T>());
    Attach(std::move(component));
    return raw;
}

namespace Detail {
// dynamic_cast<T*> of a component, with the answer for each dynamic type remembered: every frame
// asks each object for its graphics, groups, masks and renderers, and most of those casts fail,
// each walking the whole class tree. Whether a component of a given most-derived type is a T
// never changes, so a small table keyed by the type answers the failures at once and the
// successes with a static cast where T is a plain component base. A type that maps to the slot of
// another is simply cast again. A slot is one word, the type's address with the answer in its
// lowest bit (type records are aligned wider than a byte), so threads share the table without a
// torn slot; it is zero-filled static storage, touched only where a type is asked for, rather
// than a copy in every thread's storage that each new thread would clear.
template <class T> T* CastComponent(Component* component)
{
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        static_assert(alignof(std::type_info) > 1, "the answer bit needs a free lowest address bit");
        constexpr size_t SlotCount = 64;
        static std::atomic<uintptr_t> slots[SlotCount];
        // The dynamic type's record taken apart from the conversion: g++ answers the static type
        // for a typeid written inside a reinterpret_cast.
        const std::type_info* info = &typeid(*component);
        const auto type = reinterpret_cast<uintptr_t>(info);
        std::atomic<uintptr_t>& slot = slots[(type >> 4) % SlotCount];
        const uintptr_t seen = slot.load(std::memory_order_relaxed);
        if ((seen & ~uintptr_t(1)) == type) {
            if ((seen & 1) == 0)
                return nullptr;
            if constexpr (requires { static_cast<T*>(component); })
                return static_cast<T*>(component);
        }
        T* t = dynamic_cast<T*>(component);
        slot.store(type | (t ? 1 : 0), std::memory_order_relaxed);
        return t;
    }
}
} // namespace Detail

template <class T> T* SceneObject::GetComponent() const
{
    for (const auto& c : m_components)
        if (!c->IsDestroying())
            if (auto* t = Detail::CastComponent<T>(c.get()))
                return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (!c->IsDestroying())
            if (auto* t = Detail::CastComponent<T>(c.get()))
                out.push_back(t);
    return out;
}

template <class T, class Visit> void SceneObject::ForEachComponent(Visit&& visit) const
{
    for (const auto& c : m_components)
        if (!c->IsDestroying())
            if (auto* t = Detail::CastComponent<T>(c.get()))
                visit(t);
}

template <class T, class Visit> void SceneObject::VisitComponentsDown(bool includeInactive, Visit&& visit) const
{
    if (!includeInactive && !ActiveInHierarchy())
        return;
    for (const auto& c : m_components)
        if (!c->IsDestroying())
            if (auto* t = Detail::CastComponent<T>(c.get()))
                if (!visit(t))
                    return;
    for (const auto& child : m_transform.m_children)
        child->VisitComponentsDown<T>(includeInactive, visit);
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    VisitComponentsDown<T>(includeInactive, [&](T* t) {
        if (!found)
            found = t;
        return false;
    });
    return found;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    VisitComponentsDown<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    for (const SceneObject* o = this; o; o = o->m_transform.m_parent)
        if (includeInactive || o->ActiveInHierarchy())
            if (T* t = o->GetComponent<T>())
                return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const
{
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->m_transform.m_parent)
        if (includeInactive || o->ActiveInHierarchy())
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
    return out;
}

template <class T> T* FindObjectOfType(bool includeInactive)
{
    for (SceneObject* o : SceneObject::AllObjects(includeInactive))
        if (T* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> out;
    for (SceneObject* o : SceneObject::AllObjects(includeInactive))
        for (T* t : o->GetComponents<T>())
            out.push_back(t);
    return out;
}

} // namespace Engine

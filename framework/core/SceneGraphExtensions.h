#pragma once

// Walks and edits of the engine's scene tree, and small helpers on scene objects and components.
// The lazy walks read children when they move past a node, so changes below nodes not yet reached
// are seen. The depth-first walk puts every node before its descendants and, because children are
// pushed on a stack in index order, siblings from the last to the first: R(A(C), B) gives
// R, B, A, C. Arguments are not checked; destroying is deferred by the engine as usual.

#include "engine/core/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vostrel {

// The children of a transform from index 0, the count read again at every step.
class ChildWalk {
public:
    class iterator {
    public:
        using value_type = Engine::Transform*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(Engine::Transform* parent, int index) : m_parent(parent), m_index(index) {}
        Engine::Transform* operator*() const { return m_parent->GetChild(m_index); }
        iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_parent || m_index >= m_parent->ChildCount(); }

    private:
        Engine::Transform* m_parent = nullptr;
        int m_index = 0;
    };
    explicit ChildWalk(Engine::Transform& parent) : m_parent(&parent) {}
    iterator begin() const { return iterator(m_parent, 0); }
    std::default_sentinel_t end() const { return {}; }

private:
    Engine::Transform* m_parent;
};

// A transform and its descendants, depth first by the stack walk.
class SubtreeWalk {
public:
    class iterator {
    public:
        using value_type = Engine::Transform*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Engine::Transform* start) : m_current(start) {}
        Engine::Transform* operator*() const { return m_current; }
        iterator& operator++()
        {
            for (Engine::Transform* child : ChildWalk(*m_current))
                m_stack.push_back(child);
            if (m_stack.empty()) {
                m_current = nullptr;
            } else {
                m_current = m_stack.back();
                m_stack.pop_back();
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_current == nullptr; }

    private:
        Engine::Transform* m_current = nullptr;
        std::vector<Engine::Transform*> m_stack;
    };
    explicit SubtreeWalk(Engine::Transform& start) : m_start(&start) {}
    iterator begin() const { return iterator(m_start); }
    std::default_sentinel_t end() const { return {}; }

private:
    Engine::Transform* m_start;
};

// The components of type T on every node of a subtree walk, node by node in attachment order.
template <class T> class SubtreeComponentWalk {
public:
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Engine::Transform* start) : m_walk(SubtreeWalk(*start).begin()) { Settle(); }
        T* operator*() const { return m_components[m_index]; }
        iterator& operator++()
        {
            ++m_index;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_done; }

    private:
        // Moves to the next node with matching components when this node's are used up.
        void Settle()
        {
            while (m_index >= m_components.size()) {
                if (m_started)
                    ++m_walk;
                m_started = true;
                if (m_walk == std::default_sentinel) {
                    m_done = true;
                    return;
                }
                m_components = (*m_walk)->GetSceneObject().template GetComponents<T>();
                m_index = 0;
            }
        }
        SubtreeWalk::iterator m_walk;
        std::vector<T*> m_components;
        size_t m_index = 0;
        bool m_started = false;
        bool m_done = false;
    };
    explicit SubtreeComponentWalk(Engine::Transform& start) : m_start(&start) {}
    iterator begin() const { return iterator(m_start); }
    std::default_sentinel_t end() const { return {}; }

private:
    Engine::Transform* m_start;
};

class TransformExtensions {
public:
    static Engine::Transform& GetRoot(Engine::Transform& _this) { return _this.Root(); }
    static ChildWalk GetChildren(Engine::Transform& _this) { return ChildWalk(_this); }
    // This node when its name matches; otherwise, when recursive, the first match depth first
    // with children by index; null when nothing matches.
    static Engine::Transform* FindNode(Engine::Transform& _this, std::string_view name, bool recursive);
    // One line per node from the root down: the depth in tabs, the object's name, a line feed.
    static std::string GetPath(Engine::Transform& _this);
    static SubtreeWalk SelectSubtree(Engine::Transform& _this) { return SubtreeWalk(_this); }
    static SubtreeWalk DFS(Engine::Transform& _this) { return SubtreeWalk(_this); }
    template <class T> static SubtreeComponentWalk<T> GetComponentnsInSubtree(Engine::Transform& _this)
    {
        return SubtreeComponentWalk<T>(_this);
    }
    // Destroys every child's object at the end of the frame; they are still there on return.
    static Engine::Transform& RemoveAllChildren(Engine::Transform& transform);
    // Copies the local pose, then descends into children paired by index where both nodes have
    // as many children.
    static void AlignLocalTo(Engine::Transform& _this, const Engine::Transform& other);
};

class GameObjectExtensions {
public:
    // Sets the layer of the object and of everything below it.
    static void MoveToLayer(Engine::SceneObject& _this, int32_t layer);
    static Engine::SceneObject& KeepAcrossSceneLoads(Engine::SceneObject& go);

    template <class T> static T* AddMissingComponent(Engine::SceneObject& go)
    {
        if (T* found = go.GetComponent<T>())
            return found;
        return go.AddComponent<T>();
    }

    // The first of the object's own (non-engine) components, in attachment order, that is a T
    // (a base class or an interface it implements); null when none is.
    template <class T> static T* GetComponentOrInterface(Engine::SceneObject& go)
    {
        for (const auto& component : go.Components()) {
            if (component->IsDestroying() || IsEngineComponent(*component))
                continue;
            if (T* typed = dynamic_cast<T*>(component.get()))
                return typed;
        }
        return nullptr;
    }

    // For each child in index order, the first T on it, when it has one; grandchildren are not
    // looked at.
    template <class T> static std::vector<T*> GetComponentsInImmediateChildren(Engine::SceneObject& go)
    {
        std::vector<T*> found;
        for (Engine::Transform* child : ChildWalk(go.GetTransform()))
            if (T* component = child->GetSceneObject().GetComponent<T>())
                found.push_back(component);
        return found;
    }
    template <class T> static T* GetComponentInImmediateChildren(Engine::SceneObject& go)
    {
        std::vector<T*> found = GetComponentsInImmediateChildren<T>(go);
        return found.empty() ? nullptr : found.front();
    }

    // True for the engine's own component kinds (cameras, renderers, colliders ...).
    static bool IsEngineComponent(const Engine::Component& component);
};

class ComponentExtensions {
public:
    template <class C> static C& KeepAcrossSceneLoads(C& _this)
    {
        GameObjectExtensions::KeepAcrossSceneLoads(*_this.GetSceneObject());
        return _this;
    }
    template <class T> static SubtreeComponentWalk<T> GetComponentsInSubtree(const Engine::Component& _this)
    {
        return SubtreeComponentWalk<T>(_this.GetTransform());
    }
};

class ComponentUtils {
public:
    // A new object named `name` (the component type's name when empty) with a T on it, kept
    // across scene loads when asked.
    template <class T> static T* CreateComponentObject(bool dontDestroy, std::string name = {})
    {
        if (name.empty())
            name = Engine::TypeRegistry::Instance().NameOf(typeid(T));
        Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name));
        T* component = object->AddComponent<T>();
        if (dontDestroy)
            GameObjectExtensions::KeepAcrossSceneLoads(*object);
        return component;
    }
};

class RuntimePlatformExtensions {
public:
    // True only for the editor platforms 0 (macOS) and 7 (Windows).
    static bool IsEditor(Engine::RuntimePlatform _this)
    {
        return static_cast<int>(_this) == 0 || static_cast<int>(_this) == 7;
    }
};

} // namespace Vostrel

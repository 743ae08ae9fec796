#pragma once

// A set of live components of one kind that a system walks every frame, so that no system scans
// every object or casts every component per frame. Members join when they are made and leave when
// they are destroyed. Ordered() answers the members FindObjectsOfType would find (the object active
// in a loaded scene, neither it nor the component being destroyed) in the same scene and hierarchy
// order; the order is worked out again only after the hierarchy or the membership changed.

#include <cstdint>
#include <vector>

namespace Engine {

class Component;

namespace Hierarchy {
// Bumped by every change of scene, root or child order, and by every component attached or
// destroyed; cached orders and lookups compare against it.
uint64_t Version();
void Touch();
} // namespace Hierarchy

// The answer of a walk over the hierarchy (a component of this object or a parent, say), walked
// again only once the hierarchy or some object's components have changed. A copy starts empty.
template <class T> class HierarchyLookup {
public:
    HierarchyLookup() = default;
    HierarchyLookup(const HierarchyLookup&) {}
    HierarchyLookup& operator=(const HierarchyLookup&)
    {
        m_at = 0;
        return *this;
    }

    template <class Walk> T* Get(Walk&& walk) const
    {
        const uint64_t now = Hierarchy::Version();
        if (m_at != now) {
            m_found = walk();
            m_at = now;
        }
        return m_found;
    }

private:
    mutable T* m_found = nullptr;
    mutable uint64_t m_at = 0; // versions start at 1, so a fresh lookup always walks
};

class ComponentRegistryBase {
public:
    void Add(Component* component);
    void Remove(Component* component);
    bool Empty() const { return m_members.empty(); }

protected:
    // The members that are live in a loaded scene, in scene and hierarchy order.
    const std::vector<Component*>& OrderedMembers();

private:
    void Sort();

    std::vector<Component*> m_members;
    std::vector<Component*> m_sorted;
    std::vector<Component*> m_live;
    uint64_t m_sortedAt = 0;
    bool m_dirty = true;
};

template <class T> class ComponentRegistry : public ComponentRegistryBase {
public:
    void Add(T* component) { ComponentRegistryBase::Add(component); }
    void Remove(T* component) { ComponentRegistryBase::Remove(component); }
    // Valid until the next call; the pointers only for the current call.
    std::vector<T*> Ordered()
    {
        std::vector<T*> out;
        const auto& members = OrderedMembers();
        out.reserve(members.size());
        for (Component* c : members)
            out.push_back(static_cast<T*>(c));
        return out;
    }
};

} // namespace Engine

#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {
uint64_t s_hierarchyVersion = 1;

const SceneObject* ParentOf(const SceneObject& object)
{
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

// Where a component stands in the walk FindObjectsOfType makes: the scene's place among the
// loaded scenes (the persistent scene last), the root's place among the roots, then a (1, sibling
// index) pair for each child on the way down, and last (0, the component's place on its object),
// so an object's components come before its children. Empty when no walk reaches it.
std::vector<size_t> WalkKey(const Component& component)
{
    std::vector<size_t> key;
    const SceneObject* object = component.GetSceneObject();
    if (!object || !Runtime::Exists())
        return key;
    const auto& components = object->Components();
    auto own = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
    if (own == components.end())
        return key;
    // Built leaf first, then reversed.
    key.push_back(static_cast<size_t>(own - components.begin()));
    key.push_back(0);
    const SceneObject* root = object;
    for (const SceneObject* o = object; o; o = ParentOf(*o)) {
        root = o;
        key.push_back(static_cast<size_t>(o->GetTransform().GetSiblingIndex()));
        if (ParentOf(*o))
            key.push_back(1);
    }
    Runtime& runtime = Runtime::Current();
    const auto& scenes = runtime.LoadedScenes();
    size_t sceneIndex = scenes.size();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == root->GetScene())
            sceneIndex = i;
    if (sceneIndex == scenes.size() && root->GetScene() != runtime.PersistentScene())
        return {};
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// Active in the hierarchy, and neither the component nor an object above it being destroyed.
bool IsLive(const Component& component)
{
    if (component.IsDestroying())
        return false;
    for (const SceneObject* o = component.GetSceneObject(); o; o = ParentOf(*o))
        if (!o->ActiveSelf() || o->IsDestroying())
            return false;
    return true;
}
} // namespace

uint64_t Hierarchy::Version() { return s_hierarchyVersion; }
void Hierarchy::Touch() { ++s_hierarchyVersion; }

void ComponentRegistryBase::Add(Component* component)
{
    m_members.push_back(component);
    m_dirty = true;
}

void ComponentRegistryBase::Remove(Component* component)
{
    std::erase(m_members, component);
    std::erase(m_sorted, component);
}

void ComponentRegistryBase::Sort()
{
    std::vector<std::pair<std::vector<size_t>, Component*>> keyed;
    keyed.reserve(m_members.size());
    for (Component* c : m_members)
        if (auto key = WalkKey(*c); !key.empty())
            keyed.emplace_back(std::move(key), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_sorted.clear();
    for (auto& [key, c] : keyed)
        m_sorted.push_back(c);
    m_sortedAt = Hierarchy::Version();
    m_dirty = false;
}

const std::vector<Component*>& ComponentRegistryBase::OrderedMembers()
{
    if (m_dirty || m_sortedAt != Hierarchy::Version())
        Sort();
    m_live.clear();
    for (Component* c : m_sorted)
        if (IsLive(*c))
            m_live.push_back(c);
    return m_live;
}

} // namespace Engine

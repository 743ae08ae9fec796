/*
 * Keeps a scene's root objects in a vector of owning pointers. Moving a root between scenes takes
 * two steps, Take on the old scene and Adopt on the new one, and each step reports the change
 * through Hierarchy::Touch.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {
int64_t s_nextSceneHandle = 1;
}

Scene::Scene(std::string name, int buildIndex)
    : m_name(std::move(name)), m_buildIndex(buildIndex), m_handle(s_nextSceneHandle++)
{
}

Scene::~Scene()
{
    // Destroys roots one by one from the last to the first, an order the vector's own destructor
    // does not promise.
    while (!m_roots.empty())
        m_roots.pop_back();
}

std::vector<SceneObject*> Scene::GetRootObjects() const
{
    std::vector<SceneObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots)
        out.push_back(r.get());
    return out;
}

std::unique_ptr<SceneObject> Scene::Take(SceneObject* root)
{
    // An object that is not a root here gives null and leaves the list untouched.
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == root; });
    if (it == m_roots.end())
        return nullptr;
    auto owned = std::move(*it);
    m_roots.erase(it);
    Hierarchy::Touch();
    return owned;
}

void Scene::Adopt(std::unique_ptr<SceneObject> root)
{
    root->MoveToScene(this);
    m_roots.push_back(std::move(root));
    Hierarchy::Touch();
}

} // namespace Engine

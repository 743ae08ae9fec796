#pragma once

// A loaded scene: a name, a build index and the root objects it owns. Scenes are made and
// destroyed by the runtime's scene loading (SceneManager); the persistent scene holds the objects
// that survive scene loads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    int64_t Handle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    bool IsPersistent() const { return m_persistent; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;

    std::unique_ptr<SceneObject> Take(SceneObject* root);
    void Adopt(std::unique_ptr<SceneObject> root);

    std::string m_name;
    int m_buildIndex;
    int64_t m_handle;
    bool m_loaded = true;
    bool m_persistent = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

} // namespace Engine

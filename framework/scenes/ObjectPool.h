#pragma once

// Keeps instances of templates for reuse, so views that open and close often are not built anew
// each time. A template is a live scene object or a template resource; one given by path is
// loaded once through the application's asset service and recorded for the path. Free instances
// wait deactivated in a first-in first-out list per template; every instance the pool makes or
// takes back is a child of the pool's object. The root context binds the application object's
// pool for injection. Main thread only.

#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

class ObjectPool : public Engine::Component {
public:
    // A template: a live object or a template resource.
    struct Template {
        Engine::SceneObject* object = nullptr;
        std::shared_ptr<Engine::TemplateAsset> asset;
        const void* Key() const { return object ? static_cast<const void*>(object) : asset.get(); }
    };

    Engine::SceneObject* Allocate(const Template& templ);
    Engine::SceneObject* Allocate(const Template& templ, Engine::Vector3 position, Engine::Quaternion rotation);
    // Null when the path's template cannot be loaded.
    Engine::SceneObject* Allocate(const std::string& path);
    // An instance the pool did not hand out is destroyed.
    void Release(Engine::SceneObject* instance);
    void AddToPool(const Template& templ, int count);
    // Loads the template again and records it for the path, replacing an earlier record.
    void AddToPool(const std::string& path, int count);
    bool IsInstanceAllocated(const Engine::SceneObject* instance) const;
    // True once the template has a free list, even an empty one.
    bool IsInPool(const Template& templ) const;
    bool IsInPool(const std::string& path) const;
    // Free instances are destroyed; handed-out ones are forgotten and destroyed on release.
    void RemoveFromPool(const Template& templ);
    void RemoveFromPool(const std::string& path);
    void RemoveFromPoolAll();
    void DebugPrint() const;

    static Template Of(Engine::SceneObject* object) { return {object, nullptr}; }
    static Template Of(std::shared_ptr<Engine::TemplateAsset> asset) { return {nullptr, std::move(asset)}; }

private:
    struct FreeList {
        Template templ;
        std::list<Engine::Ref<Engine::SceneObject>> free;
    };

    FreeList& ListOf(const Template& templ);
    Engine::SceneObject* Make(const Template& templ, const Engine::Vector3* position,
                              const Engine::Quaternion* rotation);
    Engine::SceneObject* Allocate(const Template& templ, const Engine::Vector3* position,
                                  const Engine::Quaternion* rotation);
    const Template& TemplateOfPath(const std::string& path);

    std::map<const void*, FreeList> _poolDictionary;
    std::map<const Engine::SceneObject*, Template> _allocatedDictionary;
    std::map<std::string, Template> m_pathTemplates;
};

} // namespace Vostrel

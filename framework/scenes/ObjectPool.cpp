/*
 * Hands out, takes back and destroys pooled instances. Three maps carry the state: free lists by
 * template key, the template of each handed-out instance, and the template recorded for each path.
 * Allocate moves an instance from a free list to the handed-out record, or makes one when the list
 * has nothing usable, and Release moves it back by way of that record. The path overloads turn the
 * path into a template and then take the same route.
 */
#include "framework/scenes/ObjectPool.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<ObjectPool, Engine::Component> s_pool("ObjectPool");

// Without an application or an asset service the template comes straight from the engine's
// resources.
std::shared_ptr<Engine::TemplateAsset> LoadTemplate(const std::string& path)
{
    GameApplication* app = GameApplication::Instance();
    IAssetManager* assets = app ? app->AssetManager() : nullptr;
    return assets ? assets->GetResource<Engine::TemplateAsset>(path)
                  : Engine::Resources::Load<Engine::TemplateAsset>(path);
}

} // namespace

// The list stores its template, and with it a share in the asset, so the asset's address cannot be
// reused for another key while the list exists.
ObjectPool::FreeList& ObjectPool::ListOf(const Template& templ)
{
    auto [it, added] = _poolDictionary.try_emplace(templ.Key());
    if (added)
        it->second.templ = templ;
    return it->second;
}

// Position and rotation come as a pair: either both are null or both are set, since only position
// is tested before both are read.
Engine::SceneObject* ObjectPool::Make(const Template& templ, const Engine::Vector3* position,
                                      const Engine::Quaternion* rotation)
{
    Engine::SceneObject* instance = nullptr;
    if (templ.object)
        instance =
            position ? Engine::Instantiate(*templ.object, *position, *rotation) : Engine::Instantiate(*templ.object);
    else if (templ.asset)
        instance = position ? Engine::Instantiate(templ.asset, *position, *rotation) : Engine::Instantiate(templ.asset);
    if (instance)
        instance->GetTransform().SetParent(&GetTransform(), false);
    return instance;
}

Engine::SceneObject* ObjectPool::Allocate(const Template& templ, const Engine::Vector3* position,
                                          const Engine::Quaternion* rotation)
{
    if (!templ.Key())
        return nullptr;
    FreeList& list = ListOf(templ);
    Engine::SceneObject* instance = nullptr;
    // A free instance may have been destroyed elsewhere, leaving an empty reference. Such entries
    // are dropped on the way: a list of [gone, X] gives X and ends empty.
    while (!instance && !list.free.empty()) {
        instance = list.free.front().Get();
        list.free.pop_front();
    }
    if (instance && position) {
        instance->GetTransform().SetPosition(*position);
        instance->GetTransform().SetRotation(*rotation);
    }
    if (!instance)
        instance = Make(templ, position, rotation);
    if (!instance)
        return nullptr;
    // Recorded before activation, so code that activation runs already finds it handed out.
    _allocatedDictionary[instance] = templ;
    instance->SetActive(true);
    return instance;
}

Engine::SceneObject* ObjectPool::Allocate(const Template& templ) { return Allocate(templ, nullptr, nullptr); }

Engine::SceneObject* ObjectPool::Allocate(const Template& templ, Engine::Vector3 position, Engine::Quaternion rotation)
{
    return Allocate(templ, &position, &rotation);
}

const ObjectPool::Template& ObjectPool::TemplateOfPath(const std::string& path)
{
    // A failed load is recorded as well, with a null key, so later Allocate calls for the path
    // return null without loading again until AddToPool loads it anew.
    auto it = m_pathTemplates.find(path);
    if (it == m_pathTemplates.end())
        it = m_pathTemplates.emplace(path, Of(LoadTemplate(path))).first;
    return it->second;
}

Engine::SceneObject* ObjectPool::Allocate(const std::string& path) { return Allocate(TemplateOfPath(path)); }

void ObjectPool::Release(Engine::SceneObject* instance)
{
    if (!instance)
        return;
    auto it = _allocatedDictionary.find(instance);
    // A second Release of one instance also ends here, because the first erased its record.
    if (it == _allocatedDictionary.end()) {
        Engine::Object::Destroy(instance);
        return;
    }
    FreeList& list = ListOf(it->second);
    _allocatedDictionary.erase(it);
    instance->SetActive(false);
    instance->GetTransform().SetParent(&GetTransform(), false);
    list.free.emplace_back(instance);
}

void ObjectPool::AddToPool(const Template& templ, int count)
{
    if (!templ.Key())
        return;
    // Each new instance is recorded as handed out and released at once, so it is deactivated and
    // listed like a used one. The count adds to what is free: 3 on top of 2 gives 5, and zero or
    // less makes none.
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* instance = Make(templ, nullptr, nullptr);
        if (!instance)
            return;
        _allocatedDictionary[instance] = templ;
        Release(instance);
    }
}

void ObjectPool::AddToPool(const std::string& path, int count)
{
    m_pathTemplates[path] = Of(LoadTemplate(path));
    AddToPool(m_pathTemplates[path], count);
}

bool ObjectPool::IsInstanceAllocated(const Engine::SceneObject* instance) const
{
    return _allocatedDictionary.contains(instance);
}

bool ObjectPool::IsInPool(const Template& templ) const { return templ.Key() && _poolDictionary.contains(templ.Key()); }

bool ObjectPool::IsInPool(const std::string& path) const
{
    auto it = m_pathTemplates.find(path);
    return it != m_pathTemplates.end() && IsInPool(it->second);
}

void ObjectPool::RemoveFromPool(const Template& templ)
{
    const void* key = templ.Key();
    std::erase_if(_allocatedDictionary, [key](const auto& entry) { return entry.second.Key() == key; });
    std::erase_if(m_pathTemplates, [key](const auto& entry) { return entry.second.Key() == key; });
    auto it = _poolDictionary.find(key);
    if (it == _poolDictionary.end())
        return;
    for (auto& instance : it->second.free)
        Engine::Object::Destroy(instance.Get());
    _poolDictionary.erase(it);
}

void ObjectPool::RemoveFromPool(const std::string& path)
{
    auto it = m_pathTemplates.find(path);
    if (it != m_pathTemplates.end()) {
        // A copy, since the call erases the map record that holds the original.
        Template templ = it->second;
        RemoveFromPool(templ);
    }
}

void ObjectPool::RemoveFromPoolAll()
{
    for (auto& [key, list] : _poolDictionary)
        for (auto& instance : list.free)
            Engine::Object::Destroy(instance.Get());
    // Handed-out instances are destroyed here too, unlike in RemoveFromPool. They are collected
    // first, so the walk over the map is finished before a destroy can lead to a change in it.
    std::vector<Engine::SceneObject*> handedOut;
    for (auto& [instance, templ] : _allocatedDictionary)
        handedOut.push_back(const_cast<Engine::SceneObject*>(instance));
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it)
        Engine::Object::Destroy(*it);
    _poolDictionary.clear();
    _allocatedDictionary.clear();
    m_pathTemplates.clear();
}

void ObjectPool::DebugPrint() const
{
    Engine::Debug::Log("============DebugPrint");
    // The number counts free entries only, including those whose object has since been destroyed.
    for (const auto& [key, list] : _poolDictionary) {
        std::string name =
            list.templ.object ? list.templ.object->Name() : (list.templ.asset ? list.templ.asset->Name() : "");
        Engine::Debug::Log("=========" + name + " " + std::to_string(list.free.size()));
    }
}

} // namespace Vostrel

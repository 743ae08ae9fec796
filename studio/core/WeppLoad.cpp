/*
 * Builds scene objects from templates, places them under a parent and finds or adds components by
 * name. The path overloads load a template and pass it to the template overloads, which create the
 * object and end in SetParent. Instantiate answers null without a template, while
 * InstantiateOrCreate falls back to an empty object. The installed asset loader is the only state
 * kept between calls.
 */
#include "studio/core/WeppLoad.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"

namespace Quorvane {
namespace {

// A static inside the function is built at its first use, so a loader can be installed even while
// other static objects are still being initialised.
WeppLoad::AssetLoader& Loader()
{
    static WeppLoad::AssetLoader loader;
    return loader;
}

} // namespace

void WeppLoad::SetAssetLoader(AssetLoader loader) { Loader() = std::move(loader); }

const WeppLoad::AssetLoader& WeppLoad::InstalledLoader() { return Loader(); }

void WeppLoad::LogMissingAsset(const std::string& typeName)
{
    Engine::Debug::LogError("path is error or can not find \"" + typeName + "\" target");
}

void WeppLoad::SetParent(Engine::SceneObject* go, Engine::Transform* parent, TransStayOption stayOption)
{
    if (!go)
        return;
    Engine::Transform& transform = go->GetTransform();
    transform.SetParent(parent, stayOption == TransStayOption::World);
    // Non parents the object as Local does and then overwrites the kept local values, so it ends
    // at the parent's origin, unrotated and with scale 1.
    if (stayOption == TransStayOption::Non) {
        transform.SetLocalPosition(Engine::Vector3(0, 0, 0));
        transform.SetLocalRotation(Engine::Quaternion::Identity());
        transform.SetLocalScale(Engine::Vector3(1, 1, 1));
    }
}

Engine::SceneObject* WeppLoad::Instantiate(const std::shared_ptr<Engine::TemplateAsset>& templ,
                                           Engine::Transform* parent, TransStayOption stayOption)
{
    if (!templ)
        return nullptr;
    Engine::SceneObject* go = Engine::Instantiate(templ);
    SetParent(go, parent, stayOption);
    return go;
}

Engine::SceneObject* WeppLoad::Instantiate(std::string_view path, Engine::Transform* parent, TransStayOption stayOption)
{
    return Instantiate(LoadTemplate(path), parent, stayOption);
}

Engine::SceneObject* WeppLoad::InstantiateOrCreate(const std::shared_ptr<Engine::TemplateAsset>& templ,
                                                   Engine::Transform* parent, TransStayOption stayOption)
{
    Engine::SceneObject* go = templ ? Engine::Instantiate(templ) : nullptr;
    // Covers a missing template and also an instantiation that gave no object.
    if (!go)
        go = Engine::SceneObject::Create();
    SetParent(go, parent, stayOption);
    return go;
}

Engine::SceneObject* WeppLoad::InstantiateOrCreate(std::string_view path, Engine::Transform* parent,
                                                   TransStayOption stayOption)
{
    return InstantiateOrCreate(LoadTemplate(path), parent, stayOption);
}

// When the component cannot be added the result is null, but the object made for it stays in the
// scene.
Engine::Component* WeppLoad::InstantiateOrCreate(std::string_view typeName, std::string_view path,
                                                 Engine::Transform* parent, TransStayOption stayOption)
{
    return GetOrAddComponent(typeName, InstantiateOrCreate(path, parent, stayOption));
}

Engine::Component* WeppLoad::GetOrAddComponent(std::string_view typeName, Engine::SceneObject* go)
{
    if (!go)
        return nullptr;
    if (Engine::Component* found = go->GetComponent(typeName))
        return found;
    // The registry is asked first, so AddComponent is reached only with a registered name; an
    // unknown one ends in the error below.
    Engine::Component* added = Engine::TypeRegistry::Instance().Find(typeName) ? go->AddComponent(typeName) : nullptr;
    if (!added)
        Engine::Debug::LogError("WeppLoad->GetOrAddComponent: component [" + std::string(typeName) +
                                "] can NOT be added.");
    return added;
}

} // namespace Quorvane

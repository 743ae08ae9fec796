#include "studio/resources/ResourceManagerHooks.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/WeppDressState.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Quorvane {

namespace {

using ResourceManagement::ResourceManager;
using ResourceManagement::ResourceType;

// The asset kinds the resource manager serves by key.
std::optional<ResourceType> ResourceTypeOf(std::type_index kind)
{
    static const ResourceType types[] = {
        ResourceType::Of<Engine::TemplateAsset>(), ResourceType::Of<Engine::TextAsset>(),
        ResourceType::Of<Engine::Texture2D>(),     ResourceType::Of<Engine::Material>(),
        ResourceType::Of<Engine::Sprite>(),        ResourceType::Of<Engine::Mesh>(),
        ResourceType::Of<Engine::Font>(),          ResourceType::Of<Engine::RuntimeAnimatorController>(),
    };
    for (const ResourceType& type : types)
        if (type.kind == kind)
            return type;
    return std::nullopt;
}

// Any other kind has no key there, so it answers null with a warning.
std::shared_ptr<void> LoadThroughResourceManager(std::type_index kind, const std::string& path)
{
    if (std::optional<ResourceType> type = ResourceTypeOf(kind))
        return ResourceManager::Load(path, *type);
    Engine::Debug::LogWarning("WeppLoad: no resource-manager key for the asset kind asked at " + path);
    return nullptr;
}

// What the engine loads by path (a template's sprite field, say) comes from the loaded bundles
// when the configuration names it; anything else is left to the resources folder. Before any
// bundle is loaded, all of it is (the configuration, which may still be read ahead, is not needed).
std::shared_ptr<void> LoadFromBundles(std::type_index kind, std::string_view path)
{
    if (!Engine::AssetBundle::AnyLoaded())
        return nullptr;
    std::optional<ResourceType> type = ResourceTypeOf(kind);
    const std::string name(path);
    if (!type || !ResourceManager::GetResourceData(name, *type))
        return nullptr;
    return ResourceManager::Load(name, *type);
}

} // namespace

void InstallResourceManagerHooks()
{
    WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        return LoadThroughResourceManager(kind, std::string(path));
    });
    Engine::Resources::SetSource(LoadFromBundles);
    ResourceManagement::ResourceDebug::SetSwitch(
        [] { return WeppDebugSettingsData::Instance().IsResourceLogEnabled(); });
    WeppDressStateModel::SetInstanceLookup([] { return WeppRoot::GetInstance<WeppDressStateModel>(); });
}

} // namespace Quorvane

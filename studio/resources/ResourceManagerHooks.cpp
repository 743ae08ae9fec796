#include "studio/resources/ResourceManagerHooks.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/WeppDressState.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Quorvane {

namespace {

// The asset kinds the resource manager serves by key; any other kind has no key there, so it
// answers null with a warning.
std::shared_ptr<void> LoadThroughResourceManager(std::type_index kind, const std::string& path)
{
    using ResourceManagement::ResourceManager;
    if (kind == typeid(Engine::TemplateAsset))
        return ResourceManager::Load<Engine::TemplateAsset>(path);
    if (kind == typeid(Engine::TextAsset))
        return ResourceManager::Load<Engine::TextAsset>(path);
    if (kind == typeid(Engine::Texture2D))
        return ResourceManager::Load<Engine::Texture2D>(path);
    if (kind == typeid(Engine::Material))
        return ResourceManager::Load<Engine::Material>(path);
    if (kind == typeid(Engine::Sprite))
        return ResourceManager::Load<Engine::Sprite>(path);
    if (kind == typeid(Engine::Mesh))
        return ResourceManager::Load<Engine::Mesh>(path);
    if (kind == typeid(Engine::Font))
        return ResourceManager::Load<Engine::Font>(path);
    if (kind == typeid(Engine::RuntimeAnimatorController))
        return ResourceManager::Load<Engine::RuntimeAnimatorController>(path);
    Engine::Debug::LogWarning("WeppLoad: no resource-manager key for the asset kind asked at " + path);
    return nullptr;
}

} // namespace

void InstallResourceManagerHooks()
{
    WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        return LoadThroughResourceManager(kind, std::string(path));
    });
    ResourceManagement::ResourceDebug::SetSwitch(
        [] { return WeppDebugSettingsData::Instance().IsResourceLogEnabled(); });
    WeppDressStateModel::SetInstanceLookup([] { return WeppRoot::GetInstance<WeppDressStateModel>(); });
}

} // namespace Quorvane

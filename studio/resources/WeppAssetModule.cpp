#include "studio/resources/WeppAssetModule.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/WeppDressState.h"

#include <string>

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppAssetModule, Engine::Component, WeppModuleBase> s_type("WeppAssetModule");
} // namespace

void InstallResourceManagerHooks()
{
    WeppLoad::SetTemplateLoader([](std::string_view path) {
        return ResourceManagement::ResourceManager::Load<Engine::TemplateAsset>(std::string(path));
    });
    ResourceManagement::ResourceDebug::SetSwitch(
        [] { return WeppDebugSettingsData::Instance().IsResourceLogEnabled(); });
    WeppDressStateModel::SetInstanceLookup([] { return WeppRoot::GetInstance<WeppDressStateModel>(); });
}

void WeppAssetModule::InitSignals()
{
    WeppModuleBase::InitSignals();
    Bind<WeppAssetLoadConfigHolderSignal>();
    Bind<WeppAssetLoadConfigHolderFinishSignal>();
    Bind<WeppAssetRequestDressItemHolderSignal>();
    Bind<WeppAssetRequestDressItemHolderFinishSignal>();
}

void WeppAssetModule::CleanSignals()
{
    Unbind<WeppAssetLoadConfigHolderSignal>();
    Unbind<WeppAssetLoadConfigHolderFinishSignal>();
    Unbind<WeppAssetRequestDressItemHolderSignal>();
    Unbind<WeppAssetRequestDressItemHolderFinishSignal>();
    WeppModuleBase::CleanSignals();
}

void WeppAssetModule::InitDatas()
{
    WeppModuleBase::InitDatas();
    Bind<WeppDressStateModel>();
}

void WeppAssetModule::CleanDatas()
{
    Unbind<WeppDressStateModel>();
    WeppModuleBase::CleanDatas();
}

void WeppAssetModule::InitObjects()
{
    WeppModuleBase::InitObjects();
    m_AssetControl = WeppLoad::GetOrAddComponent<WeppAssetControl>(GetSceneObject());
    BindValue<WeppAssetControl>(m_AssetControl.Get());
}

void WeppAssetModule::CleanObjects()
{
    Unbind<WeppAssetControl>();
    WeppModuleBase::CleanObjects();
}

} // namespace Quorvane

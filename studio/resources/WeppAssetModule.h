#pragma once

// The studio module that makes characters possible in any scene: it binds the four asset signals,
// the dress state model and, on its own object, the asset control as a value for injection, and
// installs the studio's look-ups into the resource layer (templates through the resource manager,
// the dress state for ownership questions, the resource log switch).
//
// Header-only until the studio core (WeppModuleBase, WeppRoot, WeppLoad, the debug settings) is
// linked below this leaf; nothing includes it before then.

#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppModuleBase.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressState.h"

namespace Quorvane {

// The resource layer's hooks into the studio core; run once before anything loads through WeppLoad.
inline void InstallResourceManagerHooks()
{
    WeppLoad::SetTemplateLoader([](std::string_view path) {
        return ResourceManagement::ResourceManager::Load<Engine::TemplateAsset>(std::string(path));
    });
    ResourceManagement::ResourceDebug::SetSwitch(
        [] { return WeppDebugSettingsData::Instance().IsResourceLogEnabled(); });
    WeppDressStateModel::SetInstanceLookup([] { return WeppRoot::GetInstance<WeppDressStateModel>(); });
}

class WeppAssetModule : public WeppModuleBase {
public:
    WeppAssetControl* AssetControl() const { return m_AssetControl.Get(); }

    void InitSignals() override
    {
        WeppModuleBase::InitSignals();
        Bind<WeppAssetLoadConfigHolderSignal>();
        Bind<WeppAssetLoadConfigHolderFinishSignal>();
        Bind<WeppAssetRequestDressItemHolderSignal>();
        Bind<WeppAssetRequestDressItemHolderFinishSignal>();
    }
    void CleanSignals() override
    {
        Unbind<WeppAssetLoadConfigHolderSignal>();
        Unbind<WeppAssetLoadConfigHolderFinishSignal>();
        Unbind<WeppAssetRequestDressItemHolderSignal>();
        Unbind<WeppAssetRequestDressItemHolderFinishSignal>();
        WeppModuleBase::CleanSignals();
    }
    void InitDatas() override
    {
        WeppModuleBase::InitDatas();
        Bind<WeppDressStateModel>();
    }
    void CleanDatas() override
    {
        Unbind<WeppDressStateModel>();
        WeppModuleBase::CleanDatas();
    }
    void InitObjects() override
    {
        WeppModuleBase::InitObjects();
        m_AssetControl = WeppLoad::GetOrAddComponent<WeppAssetControl>(GetSceneObject());
        BindValue<WeppAssetControl>(m_AssetControl.Get());
    }
    void CleanObjects() override
    {
        Unbind<WeppAssetControl>();
        WeppModuleBase::CleanObjects();
    }

private:
    Engine::Ref<WeppAssetControl> m_AssetControl;
};

} // namespace Quorvane

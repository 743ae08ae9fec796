/*
 * Adds the character bindings to the module's setup steps and takes them out again in the matching
 * clean steps. Each Init method calls the base first and each Clean method calls it last, so the
 * base's own setup is made before these bindings and cleaned after them.
 */
#include "studio/characters/WeppAssetModule.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/core/WeppLoad.h"
#include "studio/resources/WeppDressState.h"

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppAssetModule, Engine::Component, WeppModuleBase> s_type("WeppAssetModule");
} // namespace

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
    // Reuses a component already on the object, so running this step again does not add a second
    // one.
    m_AssetControl = WeppLoad::GetOrAddComponent<WeppAssetControl>(GetSceneObject());
    BindValue<WeppAssetControl>(m_AssetControl.Get());
    m_RoleControl = WeppLoad::GetOrAddComponent<WeppRoleControl>(GetSceneObject());
    BindValue<WeppRoleControl>(m_RoleControl.Get());
}

// Removes the bindings; the two component references are not reset here.
void WeppAssetModule::CleanObjects()
{
    Unbind<WeppAssetControl>();
    Unbind<WeppRoleControl>();
    WeppModuleBase::CleanObjects();
}

} // namespace Quorvane

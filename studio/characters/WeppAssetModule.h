#pragma once

// The studio module that makes characters possible in any scene: it binds the four asset signals,
// the dress state model and, on its own object, the asset control and the role control as values
// for injection.

#include "engine/scene/Object.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/core/WeppModuleBase.h"
#include "studio/resources/WeppAssetControl.h"

namespace Quorvane {

class WeppAssetModule : public WeppModuleBase {
public:
    WeppAssetControl* AssetControl() const { return m_AssetControl.Get(); }
    WeppRoleControl* RoleControl() const { return m_RoleControl.Get(); }

    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;

private:
    Engine::Ref<WeppAssetControl> m_AssetControl;
    Engine::Ref<WeppRoleControl> m_RoleControl;
};

} // namespace Quorvane

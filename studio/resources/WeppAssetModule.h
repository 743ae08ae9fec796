#pragma once

// The studio module that makes characters possible in any scene: it binds the four asset signals,
// the dress state model and, on its own object, the asset control as a value for injection.

#include "engine/scene/Object.h"
#include "studio/core/WeppModuleBase.h"
#include "studio/resources/WeppAssetControl.h"

namespace Quorvane {

// The resource layer's hooks into the studio core: templates loaded through WeppLoad go through
// the resource manager, the resource log follows the debug settings, and the holders' ownership
// questions reach the dress state model bound in the studio root. The composition root runs it
// once at start-up, before anything loads through WeppLoad; running it again changes nothing.
void InstallResourceManagerHooks();

class WeppAssetModule : public WeppModuleBase {
public:
    WeppAssetControl* AssetControl() const { return m_AssetControl.Get(); }

    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;

private:
    Engine::Ref<WeppAssetControl> m_AssetControl;
};

} // namespace Quorvane

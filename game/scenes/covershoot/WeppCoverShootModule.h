#pragma once

// The cover shoot's scene module, named in the scene table. Over the base's bindings it binds the
// shoot's four scene signals and the shared cover shoot data for as long as the scene is open;
// they go again after the base's clean-up, in the same order.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class WeppCoverShootModule : public Quorvane::WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
};

} // namespace Game

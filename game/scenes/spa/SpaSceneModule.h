#pragma once

// The spa's scene module, named in the scene table. Over the base's signals it binds the spa's two
// step signals for as long as the spa is open; they go again before the base's clean-up.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class SpaSceneModule : public Quorvane::WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Game

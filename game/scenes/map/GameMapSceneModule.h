#pragma once

// The map's scene module, named in the scene table. For as long as the map is open it binds the
// map's seven scene signals as single instances, after the base's signals, and unbinds them in the
// same order before the base cleans up.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class GameMapSceneModule : public Quorvane::WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Game

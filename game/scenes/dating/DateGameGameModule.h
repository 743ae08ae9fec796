#pragma once

// The scene module of every dating level, named in the scene table. For as long as the level is
// open it binds the onlookers' four signals (warning marks, the edge warning, the watch beams and
// the walkers' beams) as single instances, after the base's signals, and unbinds them before the
// base cleans up.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class DateGameGameModule : public Quorvane::WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Game

#pragma once

// The map's scene module, named in the scene table. It adds nothing to the plain scene module yet.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class GameMapSceneModule : public Quorvane::WeppSceneModuleBase {};

} // namespace Game

#pragma once

// The gym scene's module, named in the scene table; its signal and data hooks are the base's.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class GymSceneModule : public Quorvane::WeppSceneModuleBase {};

} // namespace Game

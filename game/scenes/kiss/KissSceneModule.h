#pragma once

// The kiss scene's module, named in the scene table; its signal and data hooks are the base's.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class KissSceneModule : public Quorvane::WeppSceneModuleBase {};

} // namespace Game

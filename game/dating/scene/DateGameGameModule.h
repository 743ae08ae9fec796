#pragma once

// The scene module of every dating level, named in the scene table. It adds nothing to the plain
// scene module yet.

#include "studio/core/WeppSceneModule.h"

namespace Game {

class DateGameGameModule : public Quorvane::WeppSceneModuleBase {};

} // namespace Game

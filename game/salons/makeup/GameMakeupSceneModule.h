#pragma once

// The scene module of the make-up salon and the hair salon, named in the scene table. So far it
// binds what the studio's make-up module binds (the paint, paint-end and clear signals); the
// salons' own signals come with their scenes.

#include "studio/characters/WeppMakeupSceneModule.h"

namespace Game {

class GameMakeupSceneModule : public Quorvane::WeppMakeupSceneModule {};

} // namespace Game

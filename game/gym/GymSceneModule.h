#pragma once

// The gym scene's module.

namespace Game {

class GymSceneModule;

} // namespace Game

#pragma once

// The dress-up scene's module.

namespace Game {

class WeppDressupSceneModule;

} // namespace Game

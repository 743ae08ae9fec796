#pragma once

// The kiss scene's module.

namespace Game {

class KissSceneModule;

} // namespace Game

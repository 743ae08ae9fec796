#pragma once

// The cover shoot's scene module.

namespace Game {

class WeppCoverShootModule;

} // namespace Game

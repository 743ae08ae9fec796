#pragma once

// The cover shoot's shared data: the photos taken, the stickers, the filter table.

namespace Game {

class CoverShootData;

} // namespace Game

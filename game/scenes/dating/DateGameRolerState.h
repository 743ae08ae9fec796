#pragma once

#include <cstdint>

namespace Game {

// What the dating couple is doing; stored as its number.
enum class DateGameRolerState : int32_t { Idle = 0, Flirt = 1, Catch = 2, Kiss = 3 };

} // namespace Game

#pragma once

// The frame-by-frame fill the spa's bars and the nozzle's wet look share.

#include <algorithm>

namespace Game {

// The amount after one more frame at `rate` a second, clamped to 0..1; a remainder below float
// noise counts as full, so 2.5 s at 0.4 (or 2 s at 0.5) reach exactly 1.
inline float SpaFillAmount(float amount, float deltaTime, float rate)
{
    const float next = std::clamp(amount + deltaTime * rate, 0.0f, 1.0f);
    return next > 1 - 1e-4f ? 1.0f : next;
}

} // namespace Game

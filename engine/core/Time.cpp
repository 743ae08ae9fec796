/*
 * Advances and resets the clocks, applying the clamp and the scale to game time alone.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float unscaledDelta)
{
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    s_unscaledDeltaTime = unscaledDelta;
    s_unscaledTime += unscaledDelta;
    s_realtime += unscaledDelta;
    // Clamped before scaling: with a cap of 0.5 and a scale of 2, a 3 s hitch moves game time by 1
    // s.
    s_deltaTime = std::min(unscaledDelta, s_maximumDeltaTime) * s_timeScale;
    s_time += s_deltaTime;
    ++s_frameCount;
}

void Time::Reset()
{
    s_time = s_unscaledTime = s_realtime = 0;
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_timeScale = 1.0f;
    s_fixedDeltaTime = 0.02f;
    s_maximumDeltaTime = 1.0f / 3.0f;
    s_frameCount = 0;
}

} // namespace Engine

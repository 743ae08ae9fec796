#pragma once

// Small routines that wait across frames and then call an action. Each call builds a new routine
// and starts nothing: the caller starts it on a component of its own, so it ends, without calling
// the action, when that component goes away. An empty action only waits.

#include "engine/routine/Routine.h"

#include <functional>

namespace Quorvane {

class WeppWait {
public:
    using Action = std::function<void()>;

    // `time` seconds of game time (scaled).
    static Engine::Routine WaitForTime(float time, Action action);
    // `time` seconds of real time from the first step, checked once a frame; at once for 0 or less.
    static Engine::Routine WaitForRealTime(float time, Action action);
    // `frameCount` ends of frames; at once for 0 or less.
    static Engine::Routine WaitForFrame(int frameCount, Action action);
    // As long as `waitFunc` answers true, checked at the end of each frame from the first step on.
    static Engine::Routine WaitForFunc(std::function<bool()> waitFunc, Action action);
    // Until the nested routine has run to its end.
    static Engine::Routine WaitForYield(Engine::Routine enumerator, Action action);
};

} // namespace Quorvane

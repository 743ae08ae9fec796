#pragma once

// What the picture and event tests share: a routine runner on the stepped engine and a step loop
// that waits for transfers, which finish on their own threads while frames are stepped.

#include "tests/support/EngineRoutines.h"

#include <functional>
#include <thread>

namespace Testing {

// Steps frames until `done` holds (a bounded number, so a fault fails instead of hanging), then
// a few more, within which a second callback or a late write would show.
inline void StepUntil(const std::function<void()>& step, const std::function<bool()>& done)
{
    for (int frames = 0; !done() && frames < 200000; ++frames) {
        step();
        std::this_thread::yield();
    }
    for (int i = 0; i < 30; ++i)
        step();
}

} // namespace Testing

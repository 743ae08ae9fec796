#pragma once

// An IRoutineRunner over the stepped engine's own runner, for plain objects whose routines the
// tests drive frame by frame, and the step loop that waits for work finishing meanwhile.

#include "engine/scene/Runtime.h"
#include "framework/kernel/RoutineRunner.h"

#include <functional>
#include <thread>
#include <utility>

namespace Testing {

class EngineRoutines : public Vostrel::IRoutineRunner {
public:
    explicit EngineRoutines(Engine::RoutineRunner& runner) : m_runner(runner) {}
    Engine::RoutineHandle StartCoroutine(Engine::Routine method) override { return m_runner.Start(std::move(method)); }
    void StopCoroutine(const Engine::RoutineHandle& routine) override { m_runner.Stop(routine); }

private:
    Engine::RoutineRunner& m_runner;
};

// Frames within which a second callback or a late write would show, at the least.
inline constexpr int SettleFrames = 30;

// Steps frames until `done` holds, then `settleFrames` more, within which a second callback or a
// late write would show. The frames are bounded, so a fault fails instead of hanging; each frame
// yields the processor, as transfers finish on their own threads meanwhile. Answers whether
// `done` held.
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done, int settleFrames = 0)
{
    constexpr int MaxFrames = 2000000;
    for (int frames = 0; !done() && frames < MaxFrames; ++frames) {
        step();
        std::this_thread::yield();
    }
    const bool held = done();
    for (int i = 0; i < settleFrames; ++i)
        step();
    return held;
}

} // namespace Testing

#pragma once

// What the picture, event and request tests share: a routine runner on the stepped engine and a
// step loop that waits for transfers, which finish on their own threads while frames are stepped.

#include "engine/scene/Runtime.h"
#include "framework/kernel/RoutineRunner.h"

#include <functional>
#include <memory>
#include <thread>

namespace Testing {

// Runs routines on the stepped engine's runner.
class EngineRoutines : public Vostrel::IRoutineRunner {
public:
    explicit EngineRoutines(Engine::RoutineRunner& runner) : m_runner(runner) {}
    Engine::RoutineHandle StartCoroutine(Engine::Routine method) override { return m_runner.Start(std::move(method)); }
    void StopCoroutine(const Engine::RoutineHandle& routine) override { m_runner.Stop(routine); }

private:
    Engine::RoutineRunner& m_runner;
};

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

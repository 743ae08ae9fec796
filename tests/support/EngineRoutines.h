#pragma once

// An IRoutineRunner over the stepped engine's own runner, for plain objects whose routines the
// tests drive frame by frame.

#include "engine/scene/Runtime.h"
#include "framework/kernel/RoutineRunner.h"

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

} // namespace Testing

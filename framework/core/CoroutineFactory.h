#pragma once

// A dispatcher that also starts routines on its component and waits for tasks. Its own Awake
// registers it as the shared instance when none is alive; it does not start the dispatch loop, so
// a CoroutineFactory (or a class that keeps this Awake) runs no posted actions. Routines it
// starts stop with the component.

#include "framework/core/TarnDispatcher.h"

namespace Vostrel {

class CoroutineFactory : public TarnDispatcher, public ICoroutineFactory {
public:
    // The shared instance; made on a new object that survives scene loads when none is alive.
    static CoroutineFactory& Instance();

    void Awake() override;

    // Fails the assertion "serialAction parameter cannot be null!" for an empty factory.
    Engine::RoutineHandle StartCoroutine(const RoutineFactory& enumeratorFactory) final;
    Engine::RoutineHandle StartCoroutine(std::shared_ptr<IEnumerableAction<>> enumerableAction) final;
    Engine::RoutineHandle Concat(Engine::RoutineHandle routine1, Engine::RoutineHandle routine2) final;
    Engine::RoutineHandle StartWait(std::shared_ptr<ITask> task) final;
    Engine::RoutineHandle StartWait(std::shared_ptr<ITask> task, float timeout) final;
    Engine::RoutineHandle Wait(std::shared_ptr<ITask> task) final;
    Engine::RoutineHandle Wait(std::shared_ptr<ITask> task, float timeout) final;

private:
    static Engine::Routine ConcatRoutine(Engine::RoutineHandle routine1, Engine::RoutineHandle routine2);
    static Engine::Routine WaitForTask(std::shared_ptr<ITask> task, float deadline);
    static Engine::Routine WaitForFlag(std::shared_ptr<bool> ended);
};

} // namespace Vostrel

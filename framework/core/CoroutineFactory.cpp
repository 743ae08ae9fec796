/*
 * Provides the shared factory and turns actions, tasks and pairs of handles into routines on this
 * component. The public calls check or wrap their arguments and end in StartRoutine, either with
 * the action's own routine or with one of three private ones that only wait. The shared reference
 * is filled by Awake or, failing that, by Instance().
 */
#include "framework/core/CoroutineFactory.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"

#include <cfloat>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<CoroutineFactory, TarnDispatcher, Engine::Component>
    s_type("CoroutineFactory", [](auto& type) {
        // The field is inherited, so its address has the base class's member pointer type; the
        // cast turns it into one of CoroutineFactory.
        type.Field("actionsPerIteration",
                   static_cast<int32_t CoroutineFactory::*>(&CoroutineFactory::actionsPerIteration));
    });

Engine::Ref<CoroutineFactory>& SharedInstance()
{
    static Engine::Ref<CoroutineFactory> instance;
    return instance;
}

} // namespace

CoroutineFactory& CoroutineFactory::Instance()
{
    Engine::Ref<CoroutineFactory>& shared = SharedInstance();
    if (!shared) {
        Engine::SceneObject* object = Engine::SceneObject::Create("CoroutineFactory");
        Engine::Runtime::Current().DontDestroyOnLoad(object);
        CoroutineFactory* factory = object->AddComponent<CoroutineFactory>();
        // Awake may already have filled the reference during AddComponent; this covers the case
        // where it has not.
        if (!shared)
            shared = factory;
    }
    return *shared.Get();
}

void CoroutineFactory::Awake()
{
    Engine::Ref<CoroutineFactory>& shared = SharedInstance();
    // The first live instance stays the shared one; later ones work but do not replace it.
    if (!shared)
        shared = this;
}

Engine::RoutineHandle CoroutineFactory::StartCoroutine(const RoutineFactory& enumeratorFactory)
{
    Debugger::Assert(static_cast<bool>(enumeratorFactory), "serialAction parameter cannot be null!");
    return StartRoutine(enumeratorFactory());
}

Engine::RoutineHandle CoroutineFactory::StartCoroutine(std::shared_ptr<IEnumerableAction<>> enumerableAction)
{
    Debugger::Assert(enumerableAction != nullptr, "serialAction parameter cannot be null!");
    return StartCoroutine(RoutineFactory([enumerableAction]() { return enumerableAction->Run(); }));
}

Engine::RoutineHandle CoroutineFactory::Concat(Engine::RoutineHandle routine1, Engine::RoutineHandle routine2)
{
    return StartRoutine(ConcatRoutine(std::move(routine1), std::move(routine2)));
}

// Only watches the task; unlike StartWait it does not start it. FLT_MAX stands for no deadline.
Engine::RoutineHandle CoroutineFactory::Wait(std::shared_ptr<ITask> task)
{
    return StartRoutine(WaitForTask(std::move(task), FLT_MAX));
}

Engine::RoutineHandle CoroutineFactory::Wait(std::shared_ptr<ITask> task, float timeout)
{
    // The deadline is a point in real time: called at 12 s with a timeout of 5, the wait ends at
    // 17 s. A timeout of 0 or less ends it at the first check.
    return StartRoutine(WaitForTask(std::move(task), Engine::Time::RealtimeSinceStartup() + timeout));
}

Engine::RoutineHandle CoroutineFactory::StartWait(std::shared_ptr<ITask> task)
{
    // CoroutineTask sets a deadline only for a timeout above 0, so -1 adds none.
    return StartWait(std::move(task), -1);
}

Engine::RoutineHandle CoroutineFactory::StartWait(std::shared_ptr<ITask> task, float timeout)
{
    // Shared by the task's handler and the waiting routine, so the flag stays valid whichever of
    // them goes first.
    auto ended = std::make_shared<bool>(false);
    Engine::RoutineHandle handle = StartRoutine(WaitForFlag(ended));
    if (task)
        task->Start([ended](TaskEnding) { *ended = true; }, timeout);
    return handle;
}

// Takes handles, not factories, so it does not hold back the second routine; it ends once both
// waits are over.
Engine::Routine CoroutineFactory::ConcatRoutine(Engine::RoutineHandle routine1, Engine::RoutineHandle routine2)
{
    co_yield routine1;
    co_yield routine2;
}

// A null task ends the wait at once. Passing the deadline ends only the wait; the task is not
// cancelled.
Engine::Routine CoroutineFactory::WaitForTask(std::shared_ptr<ITask> task, float deadline)
{
    while (task && task->State() != TaskState::Done && Engine::Time::RealtimeSinceStartup() < deadline)
        co_yield nullptr;
}

// `ended` is taken by value, so the coroutine keeps its own share of the flag between steps.
Engine::Routine CoroutineFactory::WaitForFlag(std::shared_ptr<bool> ended)
{
    while (!*ended)
        co_yield nullptr;
}

} // namespace Vostrel

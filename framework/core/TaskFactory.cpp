/*
 * Builds tasks out of routines, engine operations and other tasks, and finds a factory for callers
 * that have none. Predicate and parallel tasks become routine factories that pass through the
 * FromEnumerableAction overloads to FromEnumerableActionOf, where the exception policy is set; the
 * other builders construct their task type directly. ApplicationTaskFactory::Get asks the
 * installed provider first and falls back on one shared component.
 */
#include "framework/core/TaskFactory.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/EnumerableAction.h"
#include "framework/core/Tasks.h"

namespace Vostrel {
namespace {

// The factory behind ApplicationTaskFactory until the application object provides one.
class SharedTaskFactory final : public TaskFactory {};

const Engine::TypeRegistrar<SharedTaskFactory, TaskFactory, CoroutineFactory, TarnDispatcher, ITaskFactory,
                            ICoroutineFactory, IDispatcher, Engine::Component>
    s_type("SharedTaskFactory");

ApplicationTaskFactory::Provider& CurrentProvider()
{
    // Built on the first call, so SetProvider works even during another file's static
    // initialisation, whatever order the files are initialised in.
    static ApplicationTaskFactory::Provider provider;
    return provider;
}

Engine::Ref<SharedTaskFactory>& SharedFactory()
{
    static Engine::Ref<SharedTaskFactory> factory;
    return factory;
}

} // namespace

std::shared_ptr<ITask> TaskFactory::FromPredicate(std::function<bool()> poller, std::string name)
{
    // Each routine gets its own copy of the poller, so a poller that keeps state by value starts
    // afresh on every run.
    std::shared_ptr<ITask> task = FromEnumerableAction(RoutineFactory([poller]() { return WaitOnCondition(poller); }));
    task->SetName(std::move(name));
    return task;
}

std::shared_ptr<ITask>
TaskFactory::FromAsyncOperation(std::function<std::shared_ptr<Engine::AsyncOperation>()> operationFactory)
{
    return std::make_shared<AsyncOperationTask>(this, this, nullptr, std::move(operationFactory), "");
}

std::shared_ptr<ITask> TaskFactory::FromAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation)
{
    return std::make_shared<AsyncOperationTask>(this, this, std::move(operation), nullptr, "");
}

std::shared_ptr<ITask> TaskFactory::NullTask()
{
    // FromPredicate is virtual, so on a TaskQueue this call also queues the null task.
    return FromPredicate([]() { return true; }, "NullTask");
}

std::shared_ptr<ITask> TaskFactory::GetWaiter(float time, int32_t frames)
{
    return std::make_shared<WaitTask>(this, time, frames);
}

std::shared_ptr<ITask> TaskFactory::Serialize(std::vector<std::shared_ptr<ITask>> tasks)
{
    return std::make_shared<SerializedTask>(this, std::move(tasks));
}

std::shared_ptr<ITask> TaskFactory::Parallelize(std::vector<std::shared_ptr<ITask>> tasks)
{
    const int32_t count = static_cast<int32_t>(tasks.size());
    return FromEnumerableAction(
        EnumerableAction::Create(RoutineFactory([tasks]() { return StartParallelTasks(tasks); }), count,
                                 "parallelization of " + std::to_string(count) + " tasks"));
}

std::shared_ptr<ITask> TaskFactory::FromEnumerableAction(RoutineFactory serialAction)
{
    return FromEnumerableAction(EnumerableAction::Create(std::move(serialAction)));
}

std::shared_ptr<ITaskOf<std::any>> TaskFactory::FromEnumerableAction(std::shared_ptr<IEnumerableAction<>> serialAction)
{
    return FromEnumerableActionOf<std::any>(std::move(serialAction));
}

Engine::Routine TaskFactory::WaitOnCondition(std::function<bool()> poller)
{
    while (!poller())
        co_yield nullptr;
}

// The list is taken by value because the coroutine frame has to own it: the routine goes on
// running after the call that made it has returned.
Engine::Routine TaskFactory::StartParallelTasks(std::vector<std::shared_ptr<ITask>> tasks)
{
    const size_t count = tasks.size();
    // The counter is shared because the handlers stay subscribed to the tasks after this routine
    // has ended. Each run makes a new one, so handlers left from an earlier run add to that run's
    // counter and not to this one.
    auto endings = std::make_shared<size_t>(0);
    for (const auto& task : tasks)
        task->Start([endings](TaskEnding) { ++*endings; }, -1);
    // With three tasks, two endings give 2 < 3 and another frame is waited. An empty list gives 0
    // < 0 and ends at once.
    while (*endings < count)
        co_yield nullptr;
}

void ApplicationTaskFactory::SetProvider(Provider provider) { CurrentProvider() = std::move(provider); }

ITaskFactory* ApplicationTaskFactory::Get()
{
    // The provider is asked on every call, so one that answers null at first can take over later
    // from the shared factory.
    if (const Provider& provider = CurrentProvider())
        if (ITaskFactory* factory = provider())
            return factory;
    Engine::Ref<SharedTaskFactory>& shared = SharedFactory();
    // With no runtime and no shared factory yet, nothing is created and the result is null, which
    // callers must be ready for.
    if (!shared && Engine::Runtime::Exists()) {
        Engine::SceneObject* object = Engine::SceneObject::Create("TaskFactory");
        Engine::Runtime::Current().DontDestroyOnLoad(object);
        shared = object->AddComponent<SharedTaskFactory>();
    }
    return shared.Get();
}

} // namespace Vostrel

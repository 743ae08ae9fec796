#pragma once

// A routine factory that also builds tasks: predicate tasks, waits, serial and parallel groups,
// tasks over engine operations, and CoroutineTasks over enumerable actions. A task built here runs
// its routine on this component and carries the factory's `exceptionHandling` as it was when the
// task was built. Like CoroutineFactory it keeps that class's Awake, so it runs no dispatch loop
// unless a derived class starts one.

#include "framework/core/CoroutineFactory.h"
#include "framework/core/CoroutineTask.h"

#include <memory>

namespace Vostrel {

class TaskFactory : public CoroutineFactory, public virtual ITaskFactory {
public:
    // Set in the scene: the policy given to the tasks this factory builds.
    ::Vostrel::ExceptionHandling exceptionHandling = ::Vostrel::ExceptionHandling::ReportAsError;

    // Overridable: a task queue queues the task as well.
    std::shared_ptr<ITask> FromPredicate(std::function<bool()> poller, std::string name) override;
    std::shared_ptr<ITask>
    FromAsyncOperation(std::function<std::shared_ptr<Engine::AsyncOperation>()> operationFactory) final;
    std::shared_ptr<ITask> FromAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation) final;
    // FromPredicate of a poller that always holds, named "NullTask".
    std::shared_ptr<ITask> NullTask() final;
    std::shared_ptr<ITask> GetWaiter(float time, int32_t frames) final;
    std::shared_ptr<ITask> Serialize(std::vector<std::shared_ptr<ITask>> tasks) final;
    // Starts every task at once and ends Done once each has ended, however it ended.
    std::shared_ptr<ITask> Parallelize(std::vector<std::shared_ptr<ITask>> tasks) final;
    std::shared_ptr<ITask> FromEnumerableAction(RoutineFactory serialAction) final;
    std::shared_ptr<ITaskOf<std::any>> FromEnumerableAction(std::shared_ptr<IEnumerableAction<>> serialAction) final;
    template <class T>
    std::shared_ptr<CoroutineTask<T>> FromEnumerableActionOf(std::shared_ptr<IEnumerableAction<T>> serialAction)
    {
        auto task = std::make_shared<CoroutineTask<T>>(this, std::move(serialAction));
        task->ExceptionHandling = exceptionHandling;
        return task;
    }

protected:
    TaskFactory() = default;
    // Ends at the first step at which the poller answers true; waits a frame otherwise.
    static Engine::Routine WaitOnCondition(std::function<bool()> poller);

private:
    static Engine::Routine StartParallelTasks(std::vector<std::shared_ptr<ITask>> tasks);
};

// Where tasks made without a factory (ControllerTask's constructor without arguments) find the
// application's task factory. The application object installs itself as the provider; until then,
// or when the provider answers null, a shared factory on an object that survives scene loads is
// made on first use.
class ApplicationTaskFactory {
public:
    using Provider = std::function<ITaskFactory*()>;
    static void SetProvider(Provider provider);
    static ITaskFactory* Get();
};

} // namespace Vostrel

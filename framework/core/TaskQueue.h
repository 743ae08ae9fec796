#pragma once

// Runs queued tasks one at a time, in queue order, on its own component. The run loop starts
// when the component starts (with autoStart) or on ManualStart(), and lives as long as the
// component: each pass takes the next task, logs "starting task...", starts it with its own
// time-out, waits until it ends, logs "done with task ..." and takes the next in the same step,
// so tasks that end inside their Start all run in one frame. An empty queue fires QueueEmpty
// once a frame. Active(false) only delays each take by a frame. HandleAll() drains the queue
// inside the call. The log lines go to the module named after the queue's scene object.
// Tasks may be queued from any thread: the list they join is guarded by a lock, never held while a
// task runs, so a task may queue others. The run loop moves what has been queued into a list of
// its own in one go and takes from there. Everything else, Count() included, is main thread only.

#include "framework/core/EnumerableAction.h"
#include "framework/core/TaskFactory.h"

#include <deque>
#include <mutex>

namespace Vostrel {

class ITaskQueue : public virtual ITaskFactory {
public:
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Start() = 0;
    virtual void HandleAll() = 0;
    virtual std::shared_ptr<ITask> Enqueue(std::function<void()> action, std::string name) = 0;
    virtual std::shared_ptr<ITask> Enqueue(RoutineFactory enumerableAction, std::string name) = 0;
    virtual std::shared_ptr<ITask> Enqueue(std::shared_ptr<IEnumerableAction<>> enumerableAction) = 0;
    // Queues one task that waits until the poller holds, ending Timeout after `timeout` seconds.
    virtual std::shared_ptr<ITask> Parallelize(std::function<bool()> poller, float timeout, std::string name) = 0;
    using ITaskFactory::Parallelize;
    virtual int32_t Count() const = 0;
    virtual Event<>& QueueEmpty() = 0;
};

class TaskQueue : public TaskFactory, public ITaskQueue {
public:
    // A queued task: its RequestedTimeout is what the loop passes to Start (-1: none).
    class QueueTask : public CoroutineTask<> {
    public:
        QueueTask(ICoroutineFactory* taskFactory, std::shared_ptr<IEnumerableAction<>> serialAction)
            : CoroutineTask<>(taskFactory, std::move(serialAction))
        {
        }
        // A task of the queue itself, which is its routine factory.
        QueueTask(TaskQueue* queue, std::shared_ptr<IEnumerableAction<>> serialAction);
        // A plain callback of the queue; its one-step action is made only if asked for.
        QueueTask(TaskQueue* queue, std::function<void()>&& action, std::string&& name);
        float RequestedTimeout = -1;

    protected:
        std::shared_ptr<IEnumerableAction<>> MakeSerialAction() const override;

    private:
        friend class TaskQueue;
        // A plain callback queued with Enqueue, which the run loop calls inline.
        std::function<void()> m_instantAction;
        bool m_instant = false;
    };

    // Set in the scene.
    bool autoStart = true;

    // On a queue a predicate task is queued as well as built.
    std::shared_ptr<ITask> FromPredicate(std::function<bool()> poller, std::string name) override;

    bool Active() const override { return m_active; }
    void SetActive(bool active) override { m_active = active; }
    // Also the engine's start hook: with autoStart it starts the run loop.
    void Start() override;
    void HandleAll() override;
    std::shared_ptr<ITask> Enqueue(std::function<void()> action, std::string name) override;
    std::shared_ptr<ITask> Enqueue(RoutineFactory enumerableAction, std::string name) override;
    std::shared_ptr<ITask> Enqueue(std::shared_ptr<IEnumerableAction<>> enumerableAction) override;
    std::shared_ptr<ITask> Parallelize(std::function<bool()> poller, float timeout, std::string name) override;
    using TaskFactory::Parallelize;
    int32_t Count() const override;
    Event<>& QueueEmpty() override { return m_queueEmpty; }

    // Starts the run loop; a second call only writes a Notice line.
    virtual void ManualStart();

private:
    Engine::Routine Run();
    std::shared_ptr<QueueTask> Append(std::shared_ptr<QueueTask> task);
    std::shared_ptr<QueueTask> TakeNext();
    void RunInline(QueueTask& task);
    const std::string& ModuleName() const;

    // Queued, guarded by m_lock.
    std::deque<std::shared_ptr<QueueTask>> m_tasks;
    // Moved out of m_tasks by the run loop (main thread), ahead of everything still in m_tasks.
    std::deque<std::shared_ptr<QueueTask>> m_taken;
    mutable std::mutex m_lock;
    bool m_running = false;
    bool m_active = true;
    Engine::RoutineHandle m_loop;
    std::shared_ptr<QueueTask> m_current;
    Event<> m_queueEmpty;
};

} // namespace Vostrel

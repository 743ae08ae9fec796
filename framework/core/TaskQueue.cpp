/*
 * Queues tasks and runs them one after another from a routine on the queue's component. The
 * Enqueue overloads, the polling Parallelize and FromPredicate build a QueueTask from pooled
 * memory and hand it to Append, the locked entry point; TakeNext is the matching exit, used by
 * both Run and HandleAll. Run calls plain callbacks directly through RunInline and starts other
 * tasks as routines, waiting on a flag that their Done handler sets. m_current holds the task that
 * Run is working on and is part of Count.
 */
#include "framework/core/TaskQueue.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/NumberFormat.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<TaskQueue, TaskFactory, CoroutineFactory, TarnDispatcher, ITaskQueue, ITaskFactory,
                            ICoroutineFactory, IDispatcher, Engine::Component>
    s_type("TaskQueue", [](auto& type) {
        type.Field("autoStart", &TaskQueue::autoStart);
        // The address of an inherited field has the type of a pointer into the base class that
        // declares it, so this field and the next are cast to members of TaskQueue.
        type.Field("exceptionHandling", static_cast<ExceptionHandling TaskQueue::*>(&TaskQueue::exceptionHandling));
        type.Field("actionsPerIteration", static_cast<int32_t TaskQueue::*>(&TaskQueue::actionsPerIteration));
    });

// Task records come from a per-thread list of freed records of the one record size, so a steady
// stream of tasks does not go to the heap for each.
struct RecordPool {
    static constexpr size_t Kept = 1024;
    // Fixed by the first allocation on the thread. While it is still 0 the thread has allocated no
    // record, and whatever it frees goes to the heap.
    size_t size = 0;
    size_t count = 0;
    void* records[Kept];
    ~RecordPool();
};

// Kept outside the pool because a plain bool has no destructor and can still be read after t_pool
// is destroyed. Tasks allocated or freed late in the thread's exit check it first and use the heap
// instead of the dead pool.
thread_local bool t_poolGone = false;
thread_local RecordPool t_pool;

RecordPool::~RecordPool()
{
    t_poolGone = true;
    for (size_t i = 0; i < count; ++i)
        ::operator delete(records[i]);
}

// std::allocate_shared rebinds this to its own block type, which holds the task together with its
// reference counts, so n * sizeof(T) measures that whole block and not just a QueueTask.
template <class T> struct RecordAllocator {
    using value_type = T;
    RecordAllocator() = default;
    template <class U> RecordAllocator(const RecordAllocator<U>&) {}
    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (!t_poolGone) {
            RecordPool& pool = t_pool;
            if (pool.size == 0)
                pool.size = bytes;
            if (pool.size == bytes && pool.count > 0)
                return static_cast<T*>(pool.records[--pool.count]);
        }
        return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* p, size_t n)
    {
        if (!t_poolGone) {
            RecordPool& pool = t_pool;
            if (pool.size == n * sizeof(T) && pool.count < RecordPool::Kept) {
                // The record may have been allocated on another thread; it joins the list of the
                // thread that frees it. That works because every record comes from the global
                // operator new, which is also why all allocators compare equal.
                pool.records[pool.count++] = p;
                return;
            }
        }
        ::operator delete(p);
    }
    template <class U> bool operator==(const RecordAllocator<U>&) const { return true; }
};

template <class... Args> std::shared_ptr<TaskQueue::QueueTask> MakeTask(Args&&... args)
{
    return std::allocate_shared<TaskQueue::QueueTask>(RecordAllocator<TaskQueue::QueueTask>(),
                                                      std::forward<Args>(args)...);
}

} // namespace

TaskQueue::QueueTask::QueueTask(TaskQueue* queue, std::shared_ptr<IEnumerableAction<>> serialAction)
    : CoroutineTask<>(queue, static_cast<Engine::Object*>(static_cast<Engine::Component*>(queue)),
                      std::move(serialAction))
{
}

TaskQueue::QueueTask::QueueTask(TaskQueue* queue, std::function<void()>&& action, std::string&& name)
    : CoroutineTask<>(queue, static_cast<Engine::Object*>(static_cast<Engine::Component*>(queue)), std::move(name),
                      DeferredAction{}),
      m_instantAction(std::move(action)), m_instant(true)
{
}

std::shared_ptr<IEnumerableAction<>> TaskQueue::QueueTask::MakeSerialAction() const
{
    if (!m_instant)
        return nullptr;
    // The callback is copied, not moved, so m_instantAction remains usable and the action can make
    // a new routine for each run.
    return EnumerableAction::Create(
        RoutineFactory([action = m_instantAction]() { return EnumerableAction::WrapAction(action); }), 1, Name());
}

const std::string& TaskQueue::ModuleName() const
{
    // Static because the function returns a reference, which must stay valid when there is no
    // scene object to take the name from.
    static const std::string none;
    return GetSceneObject() ? GetSceneObject()->Name() : none;
}

void TaskQueue::Start()
{
    if (autoStart)
        ManualStart();
}

void TaskQueue::ManualStart()
{
    if (m_running) {
        CoreLogger::LogNotice(ModuleName(), "TaskQueue.ManualStart called when queue already handling!");
        return;
    }
    m_loop = StartRoutine(Run(), "TaskQueue.Run");
}

std::shared_ptr<TaskQueue::QueueTask> TaskQueue::Append(std::shared_ptr<QueueTask> task)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_tasks.push_back(task);
    return task;
}

std::shared_ptr<TaskQueue::QueueTask> TaskQueue::TakeNext()
{
    if (m_taken.empty()) {
        std::lock_guard<std::mutex> guard(m_lock);
        // One lock takes everything queued so far. With A, B and C queued, all three move here at
        // once; a D queued while A runs stays in m_tasks until C has been taken, so queue order
        // holds. Swapping only when m_taken is empty is what keeps older tasks ahead.
        m_taken.swap(m_tasks);
    }
    if (m_taken.empty())
        return nullptr;
    std::shared_ptr<QueueTask> task = std::move(m_taken.front());
    m_taken.pop_front();
    return task;
}

std::shared_ptr<ITask> TaskQueue::Enqueue(std::shared_ptr<IEnumerableAction<>> enumerableAction)
{
    return Append(MakeTask(this, std::move(enumerableAction)));
}

std::shared_ptr<ITask> TaskQueue::Enqueue(RoutineFactory enumerableAction, std::string name)
{
    return Enqueue(EnumerableAction::Create(std::move(enumerableAction), 1, std::move(name)));
}

std::shared_ptr<ITask> TaskQueue::Enqueue(std::function<void()> action, std::string name)
{
    return Append(MakeTask(this, std::move(action), std::move(name)));
}

std::shared_ptr<ITask> TaskQueue::Parallelize(std::function<bool()> poller, float timeout, std::string name)
{
    auto task = MakeTask(this, EnumerableAction::Create(RoutineFactory([poller]() { return WaitOnCondition(poller); }),
                                                        1, std::move(name)));
    // Set before Append, because once the task is in the list the run loop may take it and read
    // the time-out.
    task->RequestedTimeout = timeout;
    return Append(std::move(task));
}

std::shared_ptr<ITask> TaskQueue::FromPredicate(std::function<bool()> poller, std::string name)
{
    auto task = MakeTask(this, EnumerableAction::Create(std::move(poller)));
    task->SetName(std::move(name));
    return Append(std::move(task));
}

int32_t TaskQueue::Count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Two tasks in m_tasks, one in m_taken and one being run by the loop give 4. The lock is
    // needed for m_tasks alone.
    return static_cast<int32_t>(m_tasks.size() + m_taken.size()) + (m_current ? 1 : 0);
}

void TaskQueue::HandleAll()
{
    // TakeNext looks at m_tasks again whenever m_taken runs out, so tasks queued by the ones being
    // handled are drained in the same call. A task the run loop has already taken is not touched.
    for (std::shared_ptr<QueueTask> task = TakeNext(); task; task = TakeNext())
        task->Handle();
    m_queueEmpty.Fire();
}

void TaskQueue::RunInline(QueueTask& task)
{
    std::string module;
    if (CoreLogger::Enabled()) {
        module = ModuleName();
        if (CoreLogger::Writes(CoreLogger::Severity::Info, module))
            CoreLogger::LogInfo(module, "starting task..." + task.Name());
    }
    const TaskEnding ending = task.StartInline(task.m_instantAction, task.RequestedTimeout);
    if (!CoreLogger::Enabled())
        return;
    // The name is still empty here if logging was off before the task and the task turned it on.
    if (module.empty())
        module = ModuleName();
    if (CoreLogger::Writes(CoreLogger::Severity::Info, module))
        CoreLogger::LogInfo(module, "done with task " + task.Name() +
                                        ", result: " + TaskEndingExtensions::Name(ending) +
                                        ", time: " + NumberFormat::ToText(task.DoneTime()));
}

Engine::Routine TaskQueue::Run()
{
    m_running = true;
    while (true) {
        if (!m_active)
            co_yield nullptr;
        m_current = TakeNext();
        if (!m_current) {
            m_queueEmpty.Fire();
            // Without this yield an empty queue would loop forever inside one step and the frame
            // would never end.
            co_yield nullptr;
            continue;
        }
        // A plain callback runs inside this step, with the same lines and ending as a routine would
        // give it; a task that may raise its exception out of the step still needs the routine.
        // m_current holds the task while it runs.
        if (m_current->m_instant && m_current->ExceptionHandling != ExceptionHandling::Raise) {
            RunInline(*m_current);
            m_current = nullptr;
            continue;
        }
        std::shared_ptr<QueueTask> task = m_current;
        // Info lines need the logger enabled; their texts are only built when they can be written.
        const std::string module = ModuleName();
        if (CoreLogger::Enabled())
            CoreLogger::LogInfo(module, "starting task..." + task->Name());
        // Shared with the handler, which stays subscribed to the task's Done event and can outlive
        // this pass of the loop.
        auto finished = std::make_shared<bool>(false);
        // The handler is stored in the task's own Done event, so a shared pointer captured there
        // would make the task own itself and never be freed.
        std::weak_ptr<QueueTask> weak = task;
        task->Start(
            [finished, weak, module](TaskEnding ending) {
                if (auto ended = weak.lock(); ended && CoreLogger::Enabled())
                    CoreLogger::LogInfo(module, "done with task " + ended->Name() +
                                                    ", result: " + TaskEndingExtensions::Name(ending) +
                                                    ", time: " + NumberFormat::ToText(ended->DoneTime()));
                *finished = true;
            },
            task->RequestedTimeout);
        // A task that ended inside Start has already set the flag, so no frame is lost before the
        // next one is taken.
        while (!*finished)
            co_yield nullptr;
        m_current = nullptr;
    }
}

} // namespace Vostrel

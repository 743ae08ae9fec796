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
        type.Field("exceptionHandling", static_cast<ExceptionHandling TaskQueue::*>(&TaskQueue::exceptionHandling));
        type.Field("actionsPerIteration", static_cast<int32_t TaskQueue::*>(&TaskQueue::actionsPerIteration));
    });

} // namespace

TaskQueue::QueueTask::QueueTask(TaskQueue* queue, std::shared_ptr<IEnumerableAction<>> serialAction)
    : CoroutineTask<>(queue, static_cast<Engine::Object*>(static_cast<Engine::Component*>(queue)),
                      std::move(serialAction))
{
}

std::string TaskQueue::ModuleName() const { return GetSceneObject() ? GetSceneObject()->Name() : std::string(); }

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
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_tasks.push_back(task);
    return task;
}

std::shared_ptr<TaskQueue::QueueTask> TaskQueue::TakeNext()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_tasks.empty())
        return nullptr;
    std::shared_ptr<QueueTask> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    return task;
}

std::shared_ptr<ITask> TaskQueue::Enqueue(std::shared_ptr<IEnumerableAction<>> enumerableAction)
{
    return Append(std::make_shared<QueueTask>(this, std::move(enumerableAction)));
}

std::shared_ptr<ITask> TaskQueue::Enqueue(RoutineFactory enumerableAction, std::string name)
{
    return Enqueue(EnumerableAction::Create(std::move(enumerableAction), 1, std::move(name)));
}

std::shared_ptr<ITask> TaskQueue::Enqueue(std::function<void()> action, std::string name)
{
    auto task = std::make_shared<QueueTask>(
        this, EnumerableAction::Create(RoutineFactory([action]() { return EnumerableAction::WrapAction(action); }), 1,
                                       std::move(name)));
    task->m_instantAction = std::move(action);
    task->m_instant = true;
    return Append(std::move(task));
}

std::shared_ptr<ITask> TaskQueue::Parallelize(std::function<bool()> poller, float timeout, std::string name)
{
    auto task = std::make_shared<QueueTask>(
        this,
        EnumerableAction::Create(RoutineFactory([poller]() { return WaitOnCondition(poller); }), 1, std::move(name)));
    task->RequestedTimeout = timeout;
    return Append(std::move(task));
}

std::shared_ptr<ITask> TaskQueue::FromPredicate(std::function<bool()> poller, std::string name)
{
    auto task = std::make_shared<QueueTask>(this, EnumerableAction::Create(std::move(poller)));
    task->SetName(std::move(name));
    return Append(std::move(task));
}

int32_t TaskQueue::Count() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return static_cast<int32_t>(m_tasks.size()) + (m_current ? 1 : 0);
}

void TaskQueue::HandleAll()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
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
            co_yield nullptr;
            continue;
        }
        std::shared_ptr<QueueTask> task = m_current;
        // A plain callback runs inside this step, with the same lines and ending as a routine would
        // give it; a task that may raise its exception out of the step still needs the routine.
        if (task->m_instant && task->ExceptionHandling != ExceptionHandling::Raise) {
            RunInline(*task);
            m_current = nullptr;
            continue;
        }
        // Info lines need the logger enabled; their texts are only built when they can be written.
        const std::string module = ModuleName();
        if (CoreLogger::Enabled())
            CoreLogger::LogInfo(module, "starting task..." + task->Name());
        auto finished = std::make_shared<bool>(false);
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
        while (!*finished)
            co_yield nullptr;
        m_current = nullptr;
    }
}

} // namespace Vostrel

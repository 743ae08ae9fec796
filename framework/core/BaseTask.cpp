/*
 * Carries a task through one run: BeginRun re-arms the report, the routine from Controller() does
 * the work, and InvokeDone publishes the ending. Start gives the routine to an inner task made by
 * the factory, while Handle steps it in place, without the factory, the Starting event or a new
 * start time.
 */
#include "framework/core/BaseTask.h"

#include "engine/core/Time.h"
#include "framework/core/TaskFactory.h"

namespace Vostrel {

void BaseTask::InvokeDone(TaskEnding ending)
{
    if (m_reported)
        return;
    // Set before firing, so a Done handler that calls InvokeDone again stops at the check above.
    m_reported = true;
    m_taskState = TaskState::Done;
    m_done.Fire(ending);
}

ControllerTask::ControllerTask(ITaskFactory* taskFactory) : m_taskFactory(taskFactory) {}

ControllerTask::ControllerTask() : m_taskFactory(ApplicationTaskFactory::Get()) {}

void ControllerTask::InvokeStarting()
{
    m_taskState = TaskState::Started;
    m_starting.Fire();
}

ITask& ControllerTask::Start(float timeout)
{
    BeginRun();
    m_timeout = timeout;
    m_startTime = Engine::Time::RealtimeSinceStartup();
    InvokeStarting();
    ITaskFactory* factory = m_taskFactory.Get();
    if (!factory) {
        CoreLogger::LogWarning("Tasks", "task [" + m_name + "] has no task factory to run on; cancelled");
        InvokeDone(TaskEnding::Cancelled);
        return *this;
    }
    // The routine factory holds the task, so the inner task keeps it alive while it runs.
    std::shared_ptr<BaseTask> self = weak_from_this().lock();
    // lock() gives null when no shared_ptr owns the task; calls go through raw, so they do not
    // depend on self being set.
    ControllerTask* raw = this;
    std::shared_ptr<ITask> inner = factory->FromEnumerableAction(RoutineFactory([self, raw]() {
        (void)self;
        return raw->Controller();
    }));
    inner->SetName(m_name);
    inner->Start([self, raw](TaskEnding ending) { raw->InvokeDone(ending); }, timeout);
    return *this;
}

TaskEnding ControllerTask::Handle()
{
    BeginRun();
    Controller().RunToEnd();
    InvokeDone(TaskEnding::Done);
    return TaskEnding::Done;
}

} // namespace Vostrel

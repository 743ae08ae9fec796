/*
 * Turns waits into routines that test their condition at each step and yield in between.
 * SerializedTask and WaitTask share one path: Start notes the time and hands a routine to the
 * factory, the routine holds a shared reference to its task while it runs, and its last step sets
 * the state and fires the done event. AsyncOperationTask supplies only the routine body and leaves
 * starting to its base class. Each class also has a Handle that does its work inside the call,
 * without the factory.
 */
#include "framework/core/Tasks.h"

#include "engine/core/Time.h"
#include "framework/core/CoreLogger.h"

#include <algorithm>

namespace Vostrel {

AsyncOperationTask::AsyncOperationTask(ICoroutineFactory* coroutineFactory, OperationFactory operationFactory,
                                       std::string name)
    : m_operationFactory(std::move(operationFactory)), m_coroutineFactory(coroutineFactory)
{
    // The name belongs to the base class, so it is assigned here and cannot go in the initializer
    // list.
    m_name = std::move(name);
}

AsyncOperationTask::AsyncOperationTask(ICoroutineFactory* coroutineFactory,
                                       std::shared_ptr<Engine::AsyncOperation> operation, std::string name)
    : m_operation(std::move(operation)), m_coroutineFactory(coroutineFactory)
{
    m_name = std::move(name);
}

// An operation passed here wins over the factory, which is called only while there is no
// operation.
AsyncOperationTask::AsyncOperationTask(ITaskFactory* taskFactory, ICoroutineFactory* coroutineFactory,
                                       std::shared_ptr<Engine::AsyncOperation> operation,
                                       OperationFactory operationFactory, std::string name)
    : ControllerTask(taskFactory), m_operationFactory(std::move(operationFactory)), m_operation(std::move(operation)),
      m_coroutineFactory(coroutineFactory)
{
    m_name = std::move(name);
}

float AsyncOperationTask::Progress() const { return m_operation ? m_operation->Progress() : 0.0f; }

Engine::Routine AsyncOperationTask::Controller()
{
    m_startTime = Engine::Time::RealtimeSinceStartup();
    if (!m_operation && m_operationFactory)
        m_operation = m_operationFactory();
    bool first = true;
    while (true) {
        // The first pass skips this check, so even a finished operation costs one yield, and a
        // time-out of 0 ends the task as Timeout before completion is looked at. With neither an
        // operation nor a factory, the task ends on the second pass.
        if (!first && (!m_operation || m_operation->IsDone()))
            co_return;
        first = false;
        if (m_timeout >= 0 && Engine::Time::RealtimeSinceStartup() - m_startTime >= m_timeout) {
            InvokeDone(TaskEnding::Timeout);
            co_return;
        }
        co_yield nullptr;
    }
}

TaskEnding AsyncOperationTask::Handle()
{
    m_startTime = Engine::Time::RealtimeSinceStartup();
    if (!m_operation && m_operationFactory)
        m_operation = m_operationFactory();
    if (m_operation && !m_operation->IsDone())
        CoreLogger::LogWarning("Tasks", "task [" + m_name +
                                            "]: an engine operation cannot finish inside a synchronous run; "
                                            "going on without waiting for it");
    return TaskEnding::Done;
}

SerializedTask::SerializedTask(ICoroutineFactory* coroutineFactory, std::vector<std::shared_ptr<ITask>> tasks)
    : m_tasks(std::move(tasks)), m_coroutineFactory(coroutineFactory)
{
}

ITask& SerializedTask::Start(ResultHandler resultHandler, float timeout)
{
    // Subscribing comes first because Start can fire the event before it returns, as it does when
    // there is no factory.
    m_done.Subscribe(std::move(resultHandler));
    return Start(timeout);
}

ITask& SerializedTask::Start(float timeout)
{
    m_timeout = timeout;
    m_startTime = Engine::Time::RealtimeSinceStartup();
    if (timeout > 0)
        m_deadLine = m_startTime + timeout;
    ICoroutineFactory* factory = m_coroutineFactory.Get();
    if (!factory) {
        CoreLogger::LogWarning("Tasks", "task [" + m_name + "] has no routine factory to run on; cancelled");
        m_done.Fire(TaskEnding::Cancelled);
        m_state = TaskState::Done;
        return *this;
    }
    // lock() gives null when no shared_ptr owns the task. The routine then works through raw
    // alone, and the owner must keep the task alive until the routine ends.
    std::shared_ptr<SerializedTask> self = weak_from_this().lock();
    SerializedTask* raw = this;
    factory->StartCoroutine(RoutineFactory([self, raw]() { return Controller(self, raw); }));
    return *this;
}

void SerializedTask::Cancel(ResultHandler resultHandler)
{
    m_done.Subscribe(std::move(resultHandler));
    Cancel();
}

// Static, with the task passed as arguments: a coroutine copies its parameters into its frame, so
// self keeps the task alive across the yields.
Engine::Routine SerializedTask::Controller(std::shared_ptr<SerializedTask> self, SerializedTask* raw)
{
    (void)self;
    raw->m_state = TaskState::Started;
    for (const std::shared_ptr<ITask>& task : raw->m_tasks) {
        // The flag is shared with the handler because the handler may still be called after this
        // routine has ended, when a cancel or a time-out cuts the wait short.
        auto finished = std::make_shared<bool>(false);
        task->Start([finished](TaskEnding) { *finished = true; }, -1);
        while (!*finished) {
            if (raw->m_cancel) {
                task->Cancel();
                raw->m_done.Fire(TaskEnding::Cancelled);
                raw->m_state = TaskState::Done;
                co_return;
            }
            if (Engine::Time::RealtimeSinceStartup() > raw->m_deadLine) {
                task->Cancel();
                raw->m_done.Fire(TaskEnding::Timeout);
                raw->m_state = TaskState::Done;
                co_return;
            }
            co_yield nullptr;
        }
        co_yield nullptr;
    }
    raw->m_done.Fire(TaskEnding::Done);
    raw->m_state = TaskState::Done;
}

TaskEnding SerializedTask::Handle()
{
    m_state = TaskState::Started;
    // The ending each task returns is not used, so a task that did not end Done does not stop the
    // ones after it.
    for (const std::shared_ptr<ITask>& task : m_tasks)
        task->Handle();
    m_done.Fire(TaskEnding::Done);
    m_state = TaskState::Done;
    return TaskEnding::Done;
}

WaitTask::WaitTask(ICoroutineFactory* coroutineFactory, float time, int32_t frames)
    : m_time(time), m_frames(frames), m_coroutineFactory(coroutineFactory)
{
}

ITask& WaitTask::Start(ResultHandler resultHandler, float timeout)
{
    m_done.Subscribe(std::move(resultHandler));
    return Start(timeout);
}

ITask& WaitTask::Start(float)
{
    m_state = TaskState::Started;
    m_startTime = Engine::Time::RealtimeSinceStartup();
    ICoroutineFactory* factory = m_coroutineFactory.Get();
    if (!factory) {
        CoreLogger::LogWarning("Tasks", "wait task has no routine factory to run on; cancelled");
        m_state = TaskState::Done;
        m_done.Fire(TaskEnding::Cancelled);
        return *this;
    }
    std::shared_ptr<WaitTask> self = weak_from_this().lock();
    WaitTask* raw = this;
    factory->StartCoroutine(RoutineFactory([self, raw]() { return Wait(self, raw); }));
    return *this;
}

Engine::Routine WaitTask::Wait(std::shared_ptr<WaitTask> self, WaitTask* raw)
{
    (void)self;
    if (raw->m_time > 0)
        co_yield Engine::WaitForSeconds{raw->m_time};
    for (int32_t i = 0; i < raw->m_frames; ++i)
        co_yield nullptr;
    raw->m_state = TaskState::Done;
    raw->m_done.Fire(TaskEnding::Done);
}

TaskEnding WaitTask::Handle()
{
    m_state = TaskState::Started;
    // A null self is enough because the routine ends before this call returns. Wait sets the state
    // and fires Done itself, so neither is repeated here.
    Wait(nullptr, this).RunToEnd();
    return TaskEnding::Done;
}

float WaitTask::Progress() const
{
    if (m_time == 0)
        return 1.0f;
    return std::min(1.0f, (Engine::Time::RealtimeSinceStartup() - m_startTime) / m_time);
}

} // namespace Vostrel

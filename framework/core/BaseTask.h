#pragma once

// Bases of hand-written tasks.
//   BaseTask        keeps the state, start time, name and Done event, and reports an ending at
//                   most once per run (InvokeDone).
//   ControllerTask  runs the routine its Controller() makes as the inner task of a task factory,
//                   so the inner task's time-out, cancellation and exception policy apply; the
//                   task ends with the inner task's ending. Handle() steps Controller() to its end
//                   inside the call and reports Done.
// A ControllerTask made without a factory uses the application's task factory (see
// ApplicationTaskFactory in TaskFactory.h).

#include "framework/core/TaskInterfaces.h"

#include <memory>
#include <string>

namespace Vostrel {

class BaseTask : public ITask, public std::enable_shared_from_this<BaseTask> {
public:
    TaskState State() const override { return m_taskState; }
    ITask& Start(ResultHandler resultHandler, float timeout) override
    {
        m_done.Subscribe(std::move(resultHandler));
        return Start(timeout);
    }
    ITask& Start(float timeout) override = 0;
    Event<TaskEnding>& Done() override { return m_done; }
    void Cancel() override = 0;
    void Cancel(ResultHandler resultHandler) override
    {
        m_done.Subscribe(std::move(resultHandler));
        Cancel();
    }
    float StartTime() const override { return m_startTime; }
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    float Progress() const override { return m_progress; }

protected:
    // Sets Done and fires the event, unless this run has already reported an ending.
    virtual void InvokeDone(TaskEnding ending);
    // Marks the start of a run: the next InvokeDone reports again.
    void BeginRun() { m_reported = false; }

    TaskState m_taskState = TaskState::Ready;
    float m_startTime = 0;
    std::string m_name;
    float m_progress = 0;

private:
    Event<TaskEnding> m_done;
    bool m_reported = false;
};

class ControllerTask : public BaseTask {
public:
    ITask& Start(float timeout) override;
    using BaseTask::Start;
    TaskEnding Handle() override;
    Event<>& Starting() { return m_starting; }

protected:
    explicit ControllerTask(ITaskFactory* taskFactory);
    // Uses the application's task factory.
    ControllerTask();

    // The routine doing the work. A member coroutine may use `this`: the running routine keeps
    // the task alive.
    virtual Engine::Routine Controller() = 0;
    void InvokeStarting();

    float m_timeout = 0;
    InterfaceRef<ITaskFactory> m_taskFactory;

private:
    Event<> m_starting;
};

} // namespace Vostrel

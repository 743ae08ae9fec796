#pragma once

// Tasks over waiting: an engine asynchronous operation, a sequence of tasks run one after
// another, and a plain wait of game time and frames; and the progress of an operation.

#include "framework/core/BaseTask.h"

#include <cfloat>

namespace Vostrel {

// Ends Done once the operation reports done, or Timeout once `timeout` seconds of real time have
// passed (0 at its first step; a negative time-out never expires here). Cancel does nothing.
class AsyncOperationTask : public ControllerTask {
public:
    using OperationFactory = std::function<std::shared_ptr<Engine::AsyncOperation>()>;

    AsyncOperationTask(ICoroutineFactory* coroutineFactory, OperationFactory operationFactory, std::string name);
    AsyncOperationTask(ICoroutineFactory* coroutineFactory, std::shared_ptr<Engine::AsyncOperation> operation,
                       std::string name);
    // With an explicit task factory for the inner task, instead of the application's.
    AsyncOperationTask(ITaskFactory* taskFactory, ICoroutineFactory* coroutineFactory,
                       std::shared_ptr<Engine::AsyncOperation> operation, OperationFactory operationFactory,
                       std::string name);

    void Cancel() override {}
    // An operation advances between frames, so it cannot finish inside this call: an unfinished
    // operation is reported with a warning and the call answers Done without firing Done.
    TaskEnding Handle() override;
    float Progress() const override;
    const std::shared_ptr<Engine::AsyncOperation>& Operation() const { return m_operation; }

protected:
    Engine::Routine Controller() override;

private:
    OperationFactory m_operationFactory;
    std::shared_ptr<Engine::AsyncOperation> m_operation;
    InterfaceRef<ICoroutineFactory> m_coroutineFactory;
};

// Starts its tasks one after another (each with no time-out), whatever way each ended, and
// reports Done after the last; Cancelled on Cancel(), Timeout once real time passes its deadline
// (a time-out of 0 or less sets none). A task that ends inside its Start still costs a frame.
// Handle() handles each task in turn inside the call, then reports Done.
class SerializedTask : public ITask, public std::enable_shared_from_this<SerializedTask> {
public:
    SerializedTask(ICoroutineFactory* coroutineFactory, std::vector<std::shared_ptr<ITask>> tasks);

    TaskState State() const override { return m_state; }
    ITask& Start(ResultHandler resultHandler, float timeout) override;
    ITask& Start(float timeout) override;
    Event<TaskEnding>& Done() override { return m_done; }
    void Cancel() override { m_cancel = true; }
    void Cancel(ResultHandler resultHandler) override;
    TaskEnding Handle() override;
    float StartTime() const override { return m_startTime; }
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    float Progress() const override { return m_progress; }

private:
    static Engine::Routine Controller(std::shared_ptr<SerializedTask> self, SerializedTask* raw);

    std::vector<std::shared_ptr<ITask>> m_tasks;
    InterfaceRef<ICoroutineFactory> m_coroutineFactory;
    Event<TaskEnding> m_done;
    bool m_cancel = false;
    float m_startTime = 0;
    float m_timeout = FLT_MAX;
    float m_deadLine = FLT_MAX;
    TaskState m_state = TaskState::Ready;
    std::string m_name = "serialized task";
    float m_progress = 0;
};

// Waits `time` seconds of game time, then `frames` frames, then reports Done. The time-out given
// to Start and Cancel() are ignored. Handle() lets the waits pass at once and reports Done.
class WaitTask : public ITask, public std::enable_shared_from_this<WaitTask> {
public:
    WaitTask(ICoroutineFactory* coroutineFactory, float time, int32_t frames);

    TaskState State() const override { return m_state; }
    ITask& Start(ResultHandler resultHandler, float timeout) override;
    ITask& Start(float timeout) override;
    Event<TaskEnding>& Done() override { return m_done; }
    void Cancel() override {}
    void Cancel(ResultHandler resultHandler) override { m_done.Subscribe(std::move(resultHandler)); }
    TaskEnding Handle() override;
    float StartTime() const override { return m_startTime; }
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    // The share of the wait time that has passed in real time, at most 1; 1 for no wait time.
    float Progress() const override;

private:
    static Engine::Routine Wait(std::shared_ptr<WaitTask> self, WaitTask* raw);

    float m_time;
    int32_t m_frames;
    InterfaceRef<ICoroutineFactory> m_coroutineFactory;
    Event<TaskEnding> m_done;
    TaskState m_state = TaskState::Ready;
    float m_startTime = 0;
    std::string m_name;
};

class Progress {
public:
    // The operation's own progress.
    class AsyncOperationProgress : public IProgress {
    public:
        explicit AsyncOperationProgress(std::shared_ptr<Engine::AsyncOperation> operation)
            : m_operation(std::move(operation))
        {
        }
        float Progress() const override { return m_operation ? m_operation->Progress() : 0.0f; }

    private:
        std::shared_ptr<Engine::AsyncOperation> m_operation;
    };

    static std::shared_ptr<IProgress> FromAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation)
    {
        return std::make_shared<AsyncOperationProgress>(std::move(operation));
    }
};

} // namespace Vostrel

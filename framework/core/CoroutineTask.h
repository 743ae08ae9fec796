#pragma once

// The general task: runs an enumerable action as a routine on a routine factory, one step per
// frame, with a game-time deadline, cancellation and a policy for exceptions the action raises.
//   ReportAsError  an Error line under "Tasks", then the ending Exception;
//   Ignore         the same text as a Notice line, then Exception;
//   Raise          the exception leaves the step and ends the routine; the task reports nothing.
// The deadline and a cancel request survive into a later run. Handle() runs the action to its end
// inside the call, ignoring its waits, and changes no state and fires no event; exceptions reach
// the caller. With T = std::any (CoroutineTask<>) it is the task without a typed result.

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/TaskInterfaces.h"

#include <cfloat>
#include <memory>
#include <optional>
#include <string>

namespace Vostrel {

enum class ExceptionHandling : int32_t { ReportAsError = 0, Ignore = 1, Raise = 2 };

template <class T = std::any>
class CoroutineTask : public ITaskOf<T>, public std::enable_shared_from_this<CoroutineTask<T>> {
public:
    CoroutineTask(ICoroutineFactory* coroutineFactory, std::shared_ptr<IEnumerableAction<T>> serialAction)
    {
        Init(coroutineFactory, std::move(serialAction));
    }

    // Public so that a queue or a factory can set it after building the task.
    ::Vostrel::ExceptionHandling ExceptionHandling = ::Vostrel::ExceptionHandling::ReportAsError;

    const T& Result() const override { return m_result; }
    Event<const T&>& ResultSet() override { return m_resultSet; }
    TaskState State() const override { return m_taskState; }
    ITask& Start(float timeout) override { return Start(ResultHandler(), timeout); }
    ITask& Start(ResultHandler resultHandler, float timeout) override
    {
        m_taskState = TaskState::Started;
        m_startTime = Engine::Time::GameTime();
        m_runEnded = false;
        m_done.Subscribe(std::move(resultHandler));
        if (timeout > 0)
            m_timeout = m_startTime + timeout;
        ICoroutineFactory* factory = m_coroutineFactory.Get();
        if (!factory) {
            CoreLogger::LogWarning("Tasks", "task [" + m_name + "] has no routine factory to run on; cancelled");
            End(TaskEnding::Cancelled);
            return *this;
        }
        std::shared_ptr<CoroutineTask> self = this->weak_from_this().lock();
        CoroutineTask* raw = this;
        factory->StartCoroutine(RoutineFactory([self, raw]() { return Controller(self, raw); }));
        return *this;
    }
    Event<TaskEnding>& Done() override { return m_done; }
    void Cancel() override { m_cancelRequested = true; }
    void Cancel(ResultHandler resultHandler) override
    {
        m_done.Subscribe(std::move(resultHandler));
        Cancel();
    }
    TaskEnding Handle() override
    {
        m_startTime = Engine::Time::RealtimeSinceStartup();
        if (!SerialAction())
            return TaskEnding::Done;
        Engine::Routine routine = m_serialAction->Run();
        while (true) {
            bool more = routine.MoveNext();
            float now = Engine::Time::RealtimeSinceStartup();
            if (!more) {
                m_doneTime = now;
                return TaskEnding::Done;
            }
            if (now > m_timeout) {
                m_doneTime = now;
                return TaskEnding::Timeout;
            }
        }
    }
    float StartTime() const override { return m_startTime; }
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override
    {
        // A deferred action takes the name the task had when it was built.
        SerialAction();
        m_name = std::move(name);
    }
    float Progress() const override
    {
        return SerialAction() ? m_serialAction->EstimateProgress(m_countIterations) : 0.0f;
    }

    float DoneTime() const { return m_doneTime; }
    float WorkTime() const { return m_doneTime - m_startTime; }
    int32_t CountIterations() const { return m_countIterations; }
    const std::shared_ptr<IEnumerableAction<T>>& SerialAction() const
    {
        if (m_deferredAction) {
            m_deferredAction = false;
            m_serialAction = MakeSerialAction();
        }
        return m_serialAction;
    }
    std::string ToString() const
    {
        return "[Task: Routine=" + (SerialAction() ? "Action '" + m_serialAction->Name() + "'" : std::string("null")) +
               ", State=" + TaskStateExtensions::Name(m_taskState) + "]";
    }

protected:
    CoroutineTask() = default;
    // For a factory that is itself the engine object watched for its end.
    CoroutineTask(ICoroutineFactory* coroutineFactory, Engine::Object* factoryObject,
                  std::shared_ptr<IEnumerableAction<T>> serialAction)
    {
        m_name = serialAction ? serialAction->Name() : std::string("[Unknown]");
        m_coroutineFactory = InterfaceRef<ICoroutineFactory>(coroutineFactory, factoryObject);
        m_serialAction = std::move(serialAction);
    }
    struct DeferredAction {};
    // For a task whose action is only made when something asks for it; the task takes `name`.
    CoroutineTask(ICoroutineFactory* coroutineFactory, Engine::Object* factoryObject, std::string&& name,
                  DeferredAction)
        : m_coroutineFactory(coroutineFactory, factoryObject), m_deferredAction(true), m_name(std::move(name))
    {
    }
    void Init(ICoroutineFactory* coroutineFactory, std::shared_ptr<IEnumerableAction<T>> serialAction)
    {
        m_name = serialAction ? serialAction->Name() : std::string("[Unknown]");
        m_coroutineFactory = InterfaceRef<ICoroutineFactory>(coroutineFactory);
        m_serialAction = std::move(serialAction);
    }
    void InvokeResultSet() { m_resultSet.Fire(m_result); }
    // Builds the action of a task made with a deferred action, on the first SerialAction().
    virtual std::shared_ptr<IEnumerableAction<T>> MakeSerialAction() const { return nullptr; }
    // Starts the task and runs a one-step action inside the call, as the routine of Start would on
    // its first step (the action, then its ResultSet, then the ending), but without a routine.
    // Not for the Raise policy, whose exception must end a routine.
    TaskEnding StartInline(const std::function<void()>& action, float timeout)
    {
        m_taskState = TaskState::Started;
        m_startTime = Engine::Time::GameTime();
        m_runEnded = false;
        if (timeout > 0)
            m_timeout = m_startTime + timeout;
        m_countIterations = 1;
        bool failed = false;
        try {
            if (action)
                action();
            // An action never made has nobody listening to its result.
            if (!m_deferredAction && m_serialAction)
                m_serialAction->ResultSet().Fire(T{});
        } catch (...) {
            failed = OnActionException(true);
        }
        const TaskEnding ending = failed ? TaskEnding::Exception : TaskEnding::Done;
        End(ending);
        return ending;
    }
    void SetState(TaskState state) { m_taskState = state; }

    T m_result{};
    InterfaceRef<ICoroutineFactory> m_coroutineFactory;

private:
    void End(TaskEnding ending)
    {
        if (m_runEnded)
            return;
        m_runEnded = true;
        m_taskState = TaskState::Done;
        m_doneTime = Engine::Time::GameTime();
        m_done.Fire(ending);
    }

    // Applies the exception policy to the exception being handled; answers true when the task
    // ends with Exception, and rethrows under Raise.
    bool OnActionException(bool firstStep)
    {
        if (ExceptionHandling == ::Vostrel::ExceptionHandling::Raise)
            throw;
        std::string message = Engine::Debug::DescribeCurrentException();
        std::string line = firstStep ? "exception raised by task [" + m_name + "]: " + message + ")\nStack:\n"
                                     : "exception raised by task [" + m_name + "] during iteration #" +
                                           std::to_string(m_countIterations) + ": " + message + ", )";
        if (ExceptionHandling == ::Vostrel::ExceptionHandling::Ignore)
            CoreLogger::LogNotice("Tasks", line);
        else
            CoreLogger::LogError("Tasks", line);
        return true;
    }

    // `self` keeps a shared task alive while its routine runs; `raw` is the task either way.
    static Engine::Routine Controller(std::shared_ptr<CoroutineTask> self, CoroutineTask* raw)
    {
        (void)self;
        bool running = true;
        bool failed = false;
        std::optional<Engine::Routine> routine;
        try {
            Debugger::Assert(raw->SerialAction() != nullptr, "");
            routine.emplace(raw->m_serialAction->Run());
            raw->m_countIterations = 1;
            running = routine->MoveNext();
        } catch (...) {
            failed = raw->OnActionException(true);
        }
        if (failed) {
            raw->End(TaskEnding::Exception);
            co_return;
        }
        while (running) {
            ++raw->m_countIterations;
            if (Engine::Time::GameTime() > raw->m_timeout) {
                raw->End(TaskEnding::Timeout);
                co_return;
            }
            if (raw->m_cancelRequested) {
                raw->End(TaskEnding::Cancelled);
                co_return;
            }
            if (raw->m_taskState == TaskState::Started) {
                Engine::YieldValue value = routine->Current();
                co_yield std::move(value);
                try {
                    running = routine->MoveNext();
                } catch (...) {
                    failed = raw->OnActionException(false);
                }
                if (failed) {
                    raw->End(TaskEnding::Exception);
                    co_return;
                }
            } else if (raw->m_taskState == TaskState::Paused) {
                co_yield nullptr;
            } else {
                Debugger::Assert(false, "task should have stopped already!");
            }
        }
        raw->End(TaskEnding::Done);
    }

    mutable std::shared_ptr<IEnumerableAction<T>> m_serialAction;
    mutable bool m_deferredAction = false;
    int32_t m_countIterations = 0;
    Event<const T&> m_resultSet;
    std::string m_name = "[Unknown]";
    float m_startTime = 0;
    float m_doneTime = 0;
    float m_timeout = FLT_MAX;
    Event<TaskEnding> m_done;
    TaskState m_taskState = TaskState::Ready;
    bool m_cancelRequested = false;
    bool m_runEnded = false;
};

} // namespace Vostrel

#pragma once

// The contracts of deferred work. A task is started (optionally with a time-out in seconds; 0 or
// less means none), runs across frames as a routine, or synchronously through Handle(), can be
// asked to cancel, and reports how it ended through its Done event: once per run, for a run begun
// by Start. Tasks are shared objects (std::shared_ptr); routines keep the task they drive alive.
//   IDispatcher       posts actions to later frames.
//   ICoroutineFactory starts routines on its component and waits for tasks.
//   ITaskFactory      builds tasks.
// A routine factory (RoutineFactory) makes a fresh routine each time it is called.

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/core/Event.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

enum class TaskState : int32_t { Ready = 0, Started = 1, Paused = 2, Done = 3 };
enum class TaskEnding : int32_t { Cancelled = 0, Timeout = 1, Done = 2, Exception = 3 };

struct TaskStateExtensions {
    static bool IsRunning(TaskState state) { return state == TaskState::Started || state == TaskState::Paused; }
    static bool IsDone(TaskState state) { return state == TaskState::Done; }
    static const char* Name(TaskState state);
};

struct TaskEndingExtensions {
    static bool IsOk(TaskEnding ending) { return ending == TaskEnding::Done; }
    // "Cancelled", "Timeout", "Done" or "Exception".
    static const char* Name(TaskEnding ending);
};

using RoutineFactory = std::function<Engine::Routine()>;
using ResultHandler = std::function<void(TaskEnding)>;

class IProgress {
public:
    IProgress() = default;
    virtual ~IProgress() = default;
    // Tasks and progress sources are shared by pointer, never copied.
    IProgress(const IProgress&) = delete;
    IProgress& operator=(const IProgress&) = delete;
    virtual float Progress() const = 0;
};

class ITask : public IProgress {
public:
    virtual TaskState State() const = 0;
    // Subscribes the handler to Done (it stays subscribed for later runs), then Start(timeout).
    virtual ITask& Start(ResultHandler resultHandler, float timeout) = 0;
    virtual ITask& Start(float timeout) = 0;
    virtual Event<TaskEnding>& Done() = 0;
    virtual void Cancel() = 0;
    virtual void Cancel(ResultHandler resultHandler) = 0;
    // Runs the task to its end inside the call.
    virtual TaskEnding Handle() = 0;
    virtual float StartTime() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
};

// A task with a result.
template <class T> class ITaskOf : public ITask {
public:
    virtual const T& Result() const = 0;
    virtual Event<const T&>& ResultSet() = 0;
};

// A named, restartable piece of work: each Run() makes a fresh routine. With T = std::any (the
// default) it is the action without a typed result.
template <class T = std::any> class IEnumerableAction {
public:
    IEnumerableAction() = default;
    virtual ~IEnumerableAction() = default;
    IEnumerableAction(const IEnumerableAction&) = delete;
    IEnumerableAction& operator=(const IEnumerableAction&) = delete;
    virtual Event<const T&>& ResultSet() = 0;
    virtual Engine::Routine Run(std::function<void(const T&)> handler) = 0;
    virtual Engine::Routine Run() = 0;
    virtual float EstimateProgress(int32_t iteration) const = 0;
    virtual const std::string& Name() const = 0;
};

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    // Runs the action in the `minFrameDelay`-th dispatch pass after this one.
    virtual void Post(std::function<void()> action, int32_t minFrameDelay) = 0;
    // Runs the action now; its exceptions reach the caller.
    virtual void Send(const std::function<void()>& action) = 0;
};

class ICoroutineFactory {
public:
    virtual ~ICoroutineFactory() = default;
    virtual Engine::RoutineHandle StartCoroutine(const RoutineFactory& enumeratorFactory) = 0;
    virtual Engine::RoutineHandle StartCoroutine(std::shared_ptr<IEnumerableAction<>> enumerableAction) = 0;
    // A routine that ends once both routines have ended.
    virtual Engine::RoutineHandle Concat(Engine::RoutineHandle routine1, Engine::RoutineHandle routine2) = 0;
    // A routine that starts the task and ends one step after the task reports its ending.
    virtual Engine::RoutineHandle StartWait(std::shared_ptr<ITask> task) = 0;
    virtual Engine::RoutineHandle StartWait(std::shared_ptr<ITask> task, float timeout) = 0;
    // A routine that ends once the task is Done (it does not start the task), or after `timeout`
    // seconds of real time.
    virtual Engine::RoutineHandle Wait(std::shared_ptr<ITask> task) = 0;
    virtual Engine::RoutineHandle Wait(std::shared_ptr<ITask> task, float timeout) = 0;
};

class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;
    // A task that ends Done at the first step at which the poller answers true.
    virtual std::shared_ptr<ITask> FromPredicate(std::function<bool()> poller, std::string name) = 0;
    virtual std::shared_ptr<ITask>
    FromAsyncOperation(std::function<std::shared_ptr<Engine::AsyncOperation>()> operationFactory) = 0;
    virtual std::shared_ptr<ITask> FromAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation) = 0;
    virtual std::shared_ptr<ITask> NullTask() = 0;
    virtual std::shared_ptr<ITask> GetWaiter(float time, int32_t frames) = 0;
    virtual std::shared_ptr<ITask> Serialize(std::vector<std::shared_ptr<ITask>> tasks) = 0;
    virtual std::shared_ptr<ITask> Parallelize(std::vector<std::shared_ptr<ITask>> tasks) = 0;
    virtual std::shared_ptr<ITask> FromEnumerableAction(RoutineFactory serialAction) = 0;
    virtual std::shared_ptr<ITaskOf<std::any>>
    FromEnumerableAction(std::shared_ptr<IEnumerableAction<>> serialAction) = 0;
};

// A non-owning pointer to an interface that reads as null once the engine object behind it (a
// factory component) is destroyed. Pointers to objects that are not engine objects stay as given.
template <class I> class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) : m_target(target)
    {
        if (auto* object = dynamic_cast<Engine::Object*>(target)) {
            m_token = object->Token();
            m_watched = true;
        }
    }
    // For a target whose engine object the caller already knows, without a cast.
    InterfaceRef(I* target, Engine::Object* object) : m_target(target)
    {
        if (object) {
            m_token = object->Token();
            m_watched = true;
        }
    }
    I* Get() const
    {
        if (!m_watched)
            return m_target;
        auto token = m_token.lock();
        return token && token->target ? m_target : nullptr;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* m_target = nullptr;
    std::weak_ptr<Engine::detail::LifeToken> m_token;
    bool m_watched = false;
};

} // namespace Vostrel

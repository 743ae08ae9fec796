#pragma once

// Routines: C++20 coroutines written as generators. A routine body `co_yield`s a wait instruction
// (or nullptr for "next frame") and `co_return`s to finish. A Routine owns its coroutine frame and
// destroys it in its destructor, which releases the body's locals even when it is suspended.
//
// A routine can be driven two ways: by the RoutineRunner, which honours the waits frame by frame,
// or by hand with MoveNext()/RunToEnd(), which ignores them. Yielding another Routine runs it
// nested: the parent resumes when the child has finished, under either driver.
//
// Habits that keep GCC 12 safe: take parameters by value, one co_yield per statement, never
// suspend inside a braced initialiser, and never make a capturing lambda a coroutine (use a free or
// member function that takes what it needs by value).

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace Engine {

class AsyncOperation;
class Routine;

// Resume on the next frame (the same as yielding nullptr).
struct WaitForNextFrame {};
// Resume after this many frames; 1 is the next frame.
struct WaitForFrames {
    int count = 1;
};
// Resume on the first frame at which this much game time (scaled) has passed.
struct WaitForSeconds {
    float seconds = 0;
};
// Resume on the first frame at which this much real time (unscaled) has passed.
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// Resume at the end of this frame, after rendering.
struct WaitForEndOfFrame {};
// Resume on the first frame at which the predicate holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
};
// Resume on the first frame at which the predicate no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;
};

// A wait of the caller's own: the routine stays suspended while KeepWaiting() is true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

// The shared state of a routine started on a runner. Other routines can wait on it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsValid() const { return m_state != nullptr; }
    // True once the routine has finished, was stopped, or ended by an exception.
    bool IsDone() const { return !m_state || m_state->done; }
    bool WasStopped() const { return m_state && m_state->stopped; }
    bool Failed() const { return m_state && m_state->failed; }
    uint64_t Id() const { return m_state ? m_state->id : 0; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.m_state == b.m_state; }

private:
    friend class RoutineRunner;
    struct State {
        uint64_t id = 0;
        bool done = false;
        bool stopped = false;
        bool failed = false;
    };
    explicit RoutineHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// What a routine yielded. `std::any` carries values of other kinds unchanged for code that drives
// routines by hand and interprets its own values; the runner treats them as "next frame".
using YieldValue = std::variant<std::monostate, WaitForFrames, WaitForSeconds, WaitForSecondsRealtime,
                                WaitForEndOfFrame, WaitUntil, WaitWhile, std::shared_ptr<CustomYieldInstruction>,
                                RoutineHandle, std::shared_ptr<AsyncOperation>, std::any>;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Declared so the promise is never an aggregate: a coroutine's own parameters must not be
        // taken as promise constructor arguments.
        promise_type() {}
        YieldValue current;
        std::unique_ptr<Routine> nested;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t)
        {
            current = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(WaitForNextFrame)
        {
            current = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(Routine&& child);
        template <class T>
        std::suspend_always yield_value(T&& value) requires std::is_constructible_v<YieldValue, T&&> &&
            (!std::is_same_v<std::decay_t<T>, std::any>)
        {
            current = YieldValue(std::forward<T>(value));
            return {};
        }
        template <class T>
        std::suspend_always
        yield_value(std::shared_ptr<T> value) requires std::is_base_of_v<CustomYieldInstruction, T> &&
            (!std::is_same_v<T, CustomYieldInstruction>)
        {
            current = std::shared_ptr<CustomYieldInstruction>(std::move(value));
            return {};
        }
        std::suspend_always yield_value(std::any value)
        {
            current = std::move(value);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }

    // Runs the body to its next yield (through any nested routine). Returns false once the body
    // has finished. An exception thrown by the body ends it and is rethrown here.
    bool MoveNext();
    // The value of the last yield; for a nested routine, the innermost one's.
    const YieldValue& Current() const
    {
        if (m_handle && !m_handle.promise().nested)
            return m_handle.promise().current;
        return NestedCurrent();
    }
    // Drives the routine by hand to its end, ignoring every wait. Rethrows the body's exception.
    void RunToEnd();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    // Current() of a routine without a frame or with a child running.
    const YieldValue& NestedCurrent() const;
    void Destroy()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }

    std::coroutine_handle<promise_type> m_handle;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& child)
{
    nested = std::make_unique<Routine>(std::move(child));
    current = std::monostate{};
    return {};
}

} // namespace Engine

#pragma once

// Promises for results that arrive later: Promise<T> carries a value, Promise<> (Promise<void>)
// only the fact of completion. A promise is a cheap handle on shared state; copies refer to the
// same promise.
//
// Rules:
//  * A promise settles once: resolved (with its value) or rejected (with an error). A second
//    Resolve or Reject is ignored and logged as a warning.
//  * Then and Catch callbacks run on settling, in the order they were attached; attached to a
//    promise that is already settled, they run at once, inside the attaching call.
//  * Then returns a new promise for the callback's result, so steps chain: a callback returning
//    U gives Promise<U>, one returning Promise<U> gives a promise that follows that one, one
//    returning nothing gives Promise<>. A rejection skips the Then steps down to the next Catch.
//  * A callback that throws is logged and rejects the promise that Then or Catch returned; the
//    exception goes no further.
// Main thread only: there are no locks.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

enum class PromiseState { Pending, Resolved, Rejected };

// The reason a promise was rejected.
class PromiseError : public std::runtime_error {
public:
    explicit PromiseError(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

template <class T = void> class Promise;

namespace detail {

void LogSecondSettle(const char* attempt, PromiseState state);
void LogCallbackFailure();
// The current exception as a rejection reason; PromiseError keeps its message.
PromiseError CurrentExceptionAsError();

template <class T> struct IsPromise : std::false_type {
};
template <class T> struct IsPromise<Promise<T>> : std::true_type {
    using Value = T;
};

template <class T> struct PromiseCore {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    PromiseState state = PromiseState::Pending;
    std::optional<Stored> value;
    std::optional<PromiseError> error;
    std::vector<std::function<void()>> handlers;

    void Settle()
    {
        // Handlers attached while these run see a settled promise and run at once.
        std::vector<std::function<void()>> pending = std::move(handlers);
        handlers.clear();
        for (auto& handler : pending)
            handler();
    }
};

} // namespace detail

template <class T> class Promise {
    using Core = detail::PromiseCore<T>;
    using Stored = typename Core::Stored;

public:
    using ValueType = T;

    // A new pending promise.
    Promise() : m_core(std::make_shared<Core>()) {}

    static Promise Resolved() requires std::is_void_v<T>
    {
        Promise p;
        p.Resolve();
        return p;
    }
    template <class U> static Promise Resolved(U&& value) requires(!std::is_void_v<T>)
    {
        Promise p;
        p.Resolve(std::forward<U>(value));
        return p;
    }
    static Promise Rejected(PromiseError error)
    {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }

    void Resolve() const requires std::is_void_v<T> { Settle(std::monostate{}); }
    template <class U> void Resolve(U&& value) const requires(!std::is_void_v<T>)
    {
        Settle(Stored(std::forward<U>(value)));
    }
    void Reject(PromiseError error) const
    {
        if (m_core->state != PromiseState::Pending) {
            detail::LogSecondSettle("Reject", m_core->state);
            return;
        }
        m_core->state = PromiseState::Rejected;
        m_core->error = std::move(error);
        m_core->Settle();
    }
    void Reject(const std::string& message) const { Reject(PromiseError(message)); }

    PromiseState State() const { return m_core->state; }
    bool IsPending() const { return m_core->state == PromiseState::Pending; }
    bool IsResolved() const { return m_core->state == PromiseState::Resolved; }
    bool IsRejected() const { return m_core->state == PromiseState::Rejected; }
    // The value once resolved, else null.
    const Stored* Value() const { return m_core->value ? &*m_core->value : nullptr; }
    // The error once rejected, else null.
    const PromiseError* Error() const { return m_core->error ? &*m_core->error : nullptr; }

    // Runs `onResolved` with the value (none for Promise<>); see the class comment for the result.
    template <class F> auto Then(F onResolved) const
    {
        using R = ResultOf<F>;
        if constexpr (detail::IsPromise<R>::value) {
            using U = typename detail::IsPromise<R>::Value;
            Promise<U> next;
            When(
                [f = std::move(onResolved), next](const Stored& v) mutable {
                    R inner = Call(f, v);
                    inner.Then([next](const auto&... args) { next.Resolve(args...); })
                        .Catch([next](const PromiseError& e) { next.Reject(e); });
                },
                [next](const PromiseError& e) { next.Reject(e); }, next);
            return next;
        } else {
            Promise<R> next;
            When(
                [f = std::move(onResolved), next](const Stored& v) mutable {
                    if constexpr (std::is_void_v<R>) {
                        Call(f, v);
                        next.Resolve();
                    } else {
                        next.Resolve(Call(f, v));
                    }
                },
                [next](const PromiseError& e) { next.Reject(e); }, next);
            return next;
        }
    }

    // Both outcomes in one step; both callbacks return nothing.
    template <class F, class G> Promise<> Then(F onResolved, G onRejected) const
    {
        Promise<> next;
        When(
            [f = std::move(onResolved), next](const Stored& v) mutable {
                Call(f, v);
                next.Resolve();
            },
            [g = std::move(onRejected), next](const PromiseError& e) mutable {
                g(e);
                next.Resolve();
            },
            next);
        return next;
    }

    // Runs `onRejected` with the error. A handler that returns nothing gives a Promise<> that
    // resolves once this one resolved or the handler dealt with the rejection; for Promise<T>, a
    // handler returning T gives a Promise<T> with this one's value or the handler's.
    template <class F> auto Catch(F onRejected) const
    {
        using R = std::invoke_result_t<F&, const PromiseError&>;
        if constexpr (std::is_void_v<R>) {
            Promise<> next;
            When([next](const Stored&) { next.Resolve(); },
                 [f = std::move(onRejected), next](const PromiseError& e) mutable {
                     f(e);
                     next.Resolve();
                 },
                 next);
            return next;
        } else {
            static_assert(std::is_convertible_v<R, T>, "a Catch handler returns nothing or the promise's value type");
            Promise<T> next;
            When([next](const Stored& v) { next.Resolve(v); },
                 [f = std::move(onRejected), next](const PromiseError& e) mutable { next.Resolve(f(e)); }, next);
            return next;
        }
    }

    // A promise that resolves when every one of `promises` has (with their values in order, for
    // valued promises) and rejects with the first rejection. An empty list resolves at once.
    static auto All(std::vector<Promise> promises)
    {
        using Out = std::conditional_t<std::is_void_v<T>, Promise<>, Promise<std::vector<Stored>>>;
        Out all;
        if (promises.empty()) {
            if constexpr (std::is_void_v<T>)
                all.Resolve();
            else
                all.Resolve(std::vector<Stored>{});
            return all;
        }
        struct Gather {
            std::vector<std::optional<Stored>> values;
            size_t remaining = 0;
        };
        auto gather = std::make_shared<Gather>();
        gather->values.resize(promises.size());
        gather->remaining = promises.size();
        for (size_t i = 0; i < promises.size(); ++i) {
            promises[i].When(
                [gather, all, i](const Stored& v) {
                    if (!all.IsPending())
                        return;
                    gather->values[i] = v;
                    if (--gather->remaining > 0)
                        return;
                    if constexpr (std::is_void_v<T>) {
                        all.Resolve();
                    } else {
                        std::vector<Stored> out;
                        out.reserve(gather->values.size());
                        for (auto& value : gather->values)
                            out.push_back(std::move(*value));
                        all.Resolve(std::move(out));
                    }
                },
                [all](const PromiseError& e) {
                    if (all.IsPending())
                        all.Reject(e);
                },
                std::nullopt);
        }
        return all;
    }

private:
    template <class> friend class Promise;

    template <class F>
    using ResultOf = typename std::conditional_t<std::is_void_v<T>, std::invoke_result<F&>,
                                                 std::invoke_result<F&, const Stored&>>::type;

    template <class F> static decltype(auto) Call(F& f, const Stored& v)
    {
        if constexpr (std::is_void_v<T>)
            return f();
        else
            return f(v);
    }

    void Settle(Stored value) const
    {
        if (m_core->state != PromiseState::Pending) {
            detail::LogSecondSettle("Resolve", m_core->state);
            return;
        }
        m_core->state = PromiseState::Resolved;
        m_core->value.emplace(std::move(value));
        m_core->Settle();
    }

    // Runs one of the two handlers once this promise settles (at once when it has). A handler
    // that throws is logged and, when `failTarget` is given, rejects it.
    template <class OnValue, class OnError, class Target>
    void When(OnValue onValue, OnError onError, Target failTarget) const
    {
        // The handler lives in the core it reads, so it holds no owning pointer to it.
        auto run = [core = m_core.get(), onValue = std::move(onValue), onError = std::move(onError),
                    failTarget = std::move(failTarget)]() mutable {
            try {
                if (core->state == PromiseState::Resolved)
                    onValue(*core->value);
                else
                    onError(*core->error);
            } catch (...) {
                detail::LogCallbackFailure();
                if constexpr (!std::is_same_v<Target, std::nullopt_t>) {
                    if (failTarget.IsPending())
                        failTarget.Reject(detail::CurrentExceptionAsError());
                }
            }
        };
        if (m_core->state == PromiseState::Pending)
            m_core->handlers.push_back(std::move(run));
        else
            run();
    }

    std::shared_ptr<Core> m_core;
};

} // namespace Platform

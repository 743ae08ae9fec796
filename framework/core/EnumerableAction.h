#pragma once

// Enumerable actions and the toolbox that makes and combines them. An action is a named,
// restartable routine maker (IEnumerableAction): every Run() calls its routine factory anew.
// When the routine ends, the action reads its result and fires ResultSet with it. Progress is
// estimated as steps taken over the estimated number of steps.
//   EnumerableAction::Create(...)     actions from callbacks, predicates and routine factories
//   Serialize / Concat                one routine after another, their waits honoured
//   Parallelize                       all routines stepped once per frame, their waits ignored
// Nothing here catches exceptions: they leave the step, and the task running it applies its
// policy.

#include "framework/core/TaskInterfaces.h"

#include <climits>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vostrel {

class EnumerableAction {
public:
    template <class T = std::any>
    class Action : public IEnumerableAction<T>, public std::enable_shared_from_this<Action<T>> {
    public:
        Action(RoutineFactory actionFactory, std::function<T()> resultGetter, int32_t estimatedIterations,
               std::string name)
            : m_actionFactory(std::move(actionFactory)), m_resultGetter(std::move(resultGetter)),
              m_estimatedIterations(estimatedIterations), m_name(std::move(name))
        {
        }

        Event<const T&>& ResultSet() override { return m_resultSet; }
        Engine::Routine Run(std::function<void(const T&)> handler) override
        {
            m_resultSet.Subscribe(std::move(handler));
            return Run();
        }
        // A fresh routine from the factory; when it ends, the result is read and ResultSet fired.
        Engine::Routine Run() override
        {
            // A shared action may be gone when the routine ends; then nobody is told.
            std::weak_ptr<Action> self = this->weak_from_this();
            const bool shared = !self.expired();
            Action* raw = this;
            auto report = [self, raw, shared](const T& result) {
                if (!shared)
                    raw->m_resultSet.Fire(result);
                else if (auto alive = self.lock())
                    alive->m_resultSet.Fire(result);
            };
            return Enumerator(m_actionFactory ? m_actionFactory() : Engine::Routine(), m_resultGetter, report);
        }
        // Steps taken over the estimate; an estimate of 0 or less gives 0.
        float EstimateProgress(int32_t iteration) const override
        {
            if (m_estimatedIterations <= 0)
                return 0.0f;
            return static_cast<float>(iteration) / static_cast<float>(m_estimatedIterations);
        }
        const std::string& Name() const override { return m_name; }
        std::string ToString() const { return "Action '" + m_name + "'"; }

    private:
        // The wrapped routine's steps and yields, then the result handed to the handler.
        static Engine::Routine Enumerator(Engine::Routine inner, std::function<T()> resultGetter,
                                          std::function<void(const T&)> resultHandler)
        {
            while (inner.MoveNext()) {
                Engine::YieldValue value = inner.Current();
                co_yield std::move(value);
            }
            T result = resultGetter ? resultGetter() : T{};
            resultHandler(result);
        }

        RoutineFactory m_actionFactory;
        std::function<T()> m_resultGetter;
        int32_t m_estimatedIterations;
        std::string m_name;
        Event<const T&> m_resultSet;
    };

    // The shared empty action, "NullAction", one step.
    static std::shared_ptr<IEnumerableAction<>> Null();
    // A routine that ends at its first step.
    static Engine::Routine NullAction();
    // A routine whose first step calls the action and ends.
    static Engine::Routine WrapAction(std::function<void()> action);
    // Ends when the predicate holds; with a timeout of 0 or more, also once more game time than
    // that has passed since its first step.
    static Engine::Routine WaitForPredicate(std::function<bool()> predicate, float timeout);
    // Calls one callback per step, waiting a frame after each; ends at step n + 1.
    static Engine::Routine FromActions(std::vector<std::function<void()>> actions);

    // From a routine factory, a plain callback (wrapped into a one-step routine) or a predicate
    // (a routine that ends when it holds). Unnamed, estimated at the largest int.
    template <class F>
    requires std::invocable<F&>
    static std::shared_ptr<IEnumerableAction<>> Create(F function)
    {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_same_v<R, Engine::Routine>) {
            return Create(RoutineFactory(std::move(function)), INT_MAX, "");
        } else if constexpr (std::is_same_v<R, bool>) {
            std::function<bool()> predicate = std::move(function);
            return Create(RoutineFactory([predicate]() { return WaitForPredicate(predicate, -1.0f); }), INT_MAX, "");
        } else {
            std::function<void()> action = std::move(function);
            return Create(RoutineFactory([action]() { return WrapAction(action); }), INT_MAX, "");
        }
    }
    static std::shared_ptr<IEnumerableAction<>> Create(RoutineFactory actionFactory, int32_t estimatedIterations,
                                                       std::string name)
    {
        return MakeShared<std::any>(std::move(actionFactory), nullptr, estimatedIterations, std::move(name));
    }
    template <class Getter>
    requires std::invocable<Getter&>
    static auto Create(RoutineFactory actionFactory, Getter resultGetter)
    {
        return Create(std::move(actionFactory), std::move(resultGetter), INT_MAX, "");
    }
    template <class Getter>
    requires std::invocable<Getter&>
    static auto Create(RoutineFactory actionFactory, Getter resultGetter, int32_t estimatedIterations)
    {
        return Create(std::move(actionFactory), std::move(resultGetter), estimatedIterations, "<unkonwn>");
    }
    template <class Getter>
    requires std::invocable<Getter&>
    static auto Create(RoutineFactory actionFactory, Getter resultGetter, int32_t estimatedIterations, std::string name)
    {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        return std::static_pointer_cast<IEnumerableAction<T>>(MakeShared<T>(std::move(actionFactory),
                                                                            std::function<T()>(std::move(resultGetter)),
                                                                            estimatedIterations, std::move(name)));
    }

    // One routine after another in the same step; every value they yield is yielded on.
    static RoutineFactory Serialize(std::vector<RoutineFactory> actions);
    template <class T>
    static std::shared_ptr<IEnumerableAction<>> Serialize(std::vector<std::shared_ptr<IEnumerableAction<T>>> actions)
    {
        return Create(RoutineFactory([actions]() {
                          std::vector<RoutineFactory> runs;
                          for (const auto& action : actions)
                              runs.push_back([action]() { return action->Run(); });
                          return SerializeRoutine(std::move(runs));
                      }),
                      INT_MAX, "");
    }
    // All routines made at once and stepped once per frame; ends one frame after the last ended.
    static RoutineFactory Parallelize(std::vector<RoutineFactory> actions);
    static RoutineFactory ParallelizeExpanded(std::vector<RoutineFactory> actions)
    {
        return Parallelize(std::move(actions));
    }
    static RoutineFactory Concat(RoutineFactory action1, RoutineFactory action2);
    template <class T, class U>
    static std::shared_ptr<IEnumerableAction<>> Concat(std::shared_ptr<IEnumerableAction<T>> action1,
                                                       std::shared_ptr<IEnumerableAction<U>> action2)
    {
        return Create(Concat(RoutineFactory([action1]() { return action1->Run(); }),
                             RoutineFactory([action2]() { return action2->Run(); })),
                      INT_MAX, "");
    }

private:
    template <class T>
    static std::shared_ptr<Action<T>> MakeShared(RoutineFactory factory, std::function<T()> getter, int32_t iterations,
                                                 std::string name)
    {
        return std::make_shared<Action<T>>(std::move(factory), std::move(getter), iterations, std::move(name));
    }
    static Engine::Routine SerializeRoutine(std::vector<RoutineFactory> factories);
    static Engine::Routine ParallelizeRoutine(std::vector<RoutineFactory> factories);
    static Engine::Routine ConcatRoutine(RoutineFactory first, RoutineFactory second);
};

struct ActionExtensions {
    // Calls the callback with the arguments when it is present; nothing when it is empty.
    template <class... Params, class... Args>
    static void SafeFire(const std::function<void(Params...)>& callback, Args&&... args)
    {
        if (callback)
            callback(std::forward<Args>(args)...);
    }
};

} // namespace Vostrel

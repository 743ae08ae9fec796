#include "framework/core/EnumerableAction.h"

#include "engine/core/Time.h"

namespace Vostrel {

std::shared_ptr<IEnumerableAction<>> EnumerableAction::Null()
{
    static const std::shared_ptr<IEnumerableAction<>> action =
        Create(RoutineFactory([]() { return NullAction(); }), 1, "NullAction");
    return action;
}

Engine::Routine EnumerableAction::NullAction() { co_return; }

Engine::Routine EnumerableAction::WrapAction(std::function<void()> action)
{
    if (action)
        action();
    co_return;
}

Engine::Routine EnumerableAction::WaitForPredicate(std::function<bool()> predicate, float timeout)
{
    const float start = Engine::Time::GameTime();
    while (true) {
        if (timeout >= 0 && Engine::Time::GameTime() - start > timeout)
            co_return;
        if (predicate())
            co_return;
        co_yield nullptr;
    }
}

Engine::Routine EnumerableAction::FromActions(std::vector<std::function<void()>> actions)
{
    for (auto& action : actions) {
        action();
        co_yield nullptr;
    }
}

RoutineFactory EnumerableAction::Serialize(std::vector<RoutineFactory> actions)
{
    return [actions]() { return SerializeRoutine(actions); };
}

RoutineFactory EnumerableAction::Parallelize(std::vector<RoutineFactory> actions)
{
    return [actions]() { return ParallelizeRoutine(actions); };
}

RoutineFactory EnumerableAction::Concat(RoutineFactory action1, RoutineFactory action2)
{
    return [action1, action2]() { return ConcatRoutine(action1, action2); };
}

Engine::Routine EnumerableAction::SerializeRoutine(std::vector<RoutineFactory> factories)
{
    for (auto& factory : factories) {
        Engine::Routine routine = factory();
        while (routine.MoveNext()) {
            Engine::YieldValue value = routine.Current();
            co_yield std::move(value);
        }
    }
}

Engine::Routine EnumerableAction::ConcatRoutine(RoutineFactory first, RoutineFactory second)
{
    Engine::Routine one = first();
    while (one.MoveNext()) {
        Engine::YieldValue value = one.Current();
        co_yield std::move(value);
    }
    Engine::Routine two = second();
    while (two.MoveNext()) {
        Engine::YieldValue value = two.Current();
        co_yield std::move(value);
    }
}

Engine::Routine EnumerableAction::ParallelizeRoutine(std::vector<RoutineFactory> factories)
{
    // Two lists used in turn: one is walked while the other is refilled with the routines that
    // are still running.
    std::vector<Engine::Routine> running;
    std::vector<Engine::Routine> next;
    for (auto& factory : factories)
        running.push_back(factory());
    while (true) {
        next.clear();
        for (auto& routine : running)
            if (routine.MoveNext())
                next.push_back(std::move(routine));
        running.swap(next);
        co_yield nullptr;
        if (running.empty())
            co_return;
    }
}

} // namespace Vostrel

/*
 * Coroutines that yield until their condition is met and then call the action, if one is set.
 * Parameters are taken by value so that they live in the coroutine frame; references could dangle
 * once the caller has returned.
 */
#include "studio/core/WeppWait.h"

#include "engine/core/Time.h"

namespace Quorvane {

Engine::Routine WeppWait::WaitForTime(float time, Action action)
{
    co_yield Engine::WaitForSeconds{time};
    if (action)
        action();
}

Engine::Routine WeppWait::WaitForRealTime(float time, Action action)
{
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    while (time > Engine::Time::RealtimeSinceStartupAsDouble() - start)
        co_yield nullptr;
    if (action)
        action();
}

Engine::Routine WeppWait::WaitForFrame(int frameCount, Action action)
{
    // The old value is tested before the decrement: a count of 2 yields at 2 and at 1, then stops
    // at 0.
    for (int left = frameCount; left-- > 0;)
        co_yield Engine::WaitForEndOfFrame{};
    if (action)
        action();
}

Engine::Routine WeppWait::WaitForFunc(std::function<bool()> waitFunc, Action action)
{
    while (waitFunc && waitFunc())
        co_yield Engine::WaitForEndOfFrame{};
    if (action)
        action();
}

Engine::Routine WeppWait::WaitForYield(Engine::Routine enumerator, Action action)
{
    co_yield std::move(enumerator);
    if (action)
        action();
}

} // namespace Quorvane

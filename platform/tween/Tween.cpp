/*
 * Implements the handle's options as small edits to a tween that the runner owns. Each setter
 * passes a lambda to With, which looks the tween up by slot and generation, applies the edit if it
 * is still live, and returns the handle for chaining.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenRunner.h"

namespace Platform::Tween {

// The change runs before With returns, which is why the setters can capture their arguments by
// reference. A finished tween still in the table is left alone, just like one that is gone.
template <class F> TweenHandle& TweenHandle::With(F&& change)
{
    auto tween = TweenRunner::Instance().Find(m_slot, m_generation);
    if (tween.state && !tween.state->finished) {
        change(*tween.state, *tween.extras);
        // The runner looks at the changed tween afresh in its next frame.
        tween.state->steady = false;
    }
    return *this;
}

// A paused or delayed tween still counts as alive.
bool TweenHandle::IsAlive() const
{
    auto tween = TweenRunner::Instance().Find(m_slot, m_generation);
    return tween.state && !tween.state->finished;
}

using detail::TweenExtras;
using detail::TweenState;

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    return With([&](TweenState& s, TweenExtras&) { s.ease = ease; });
}
TweenHandle& TweenHandle::SetDelay(float seconds)
{
    // Replaces whatever delay is left instead of adding to it; negative values and NaN become 0.
    return With([&](TweenState& s, TweenExtras&) { s.delayLeft = seconds > 0 ? seconds : 0; });
}
TweenHandle& TweenHandle::SetLoopOnce()
{
    return With([](TweenState& s, TweenExtras&) {
        s.loop = LoopType::Once;
        s.loopCount = 1;
    });
}
TweenHandle& TweenHandle::SetLoopRestart(int count)
{
    return With([&](TweenState& s, TweenExtras&) {
        s.loop = LoopType::Restart;
        s.loopCount = count;
    });
}
TweenHandle& TweenHandle::SetLoopPingPong(int count)
{
    return With([&](TweenState& s, TweenExtras&) {
        s.loop = LoopType::PingPong;
        s.loopCount = count;
    });
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore)
{
    return With([&](TweenState& s, TweenExtras&) { s.ignoreTimeScale = ignore; });
}
TweenHandle& TweenHandle::OnStart(std::function<void()> f)
{
    return With([&](TweenState&, TweenExtras& x) { x.onStart = std::move(f); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> f)
{
    return With([&](TweenState& s, TweenExtras& x) {
        // Read before the move, since a moved-from function no longer tells whether a callback was
        // given. Passing an empty function removes the callback.
        s.hasOnUpdate = static_cast<bool>(f);
        x.onUpdate = std::move(f);
    });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f)
{
    return With([&](TweenState&, TweenExtras& x) { x.onComplete = std::move(f); });
}
TweenHandle& TweenHandle::Pause()
{
    return With([](TweenState& s, TweenExtras&) { s.paused = true; });
}
TweenHandle& TweenHandle::Resume()
{
    return With([](TweenState& s, TweenExtras&) { s.paused = false; });
}

} // namespace Platform::Tween

#include "platform/tween/Tween.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tween {
namespace {
// Frame deltas are floats; sixty of 1/60 s may sum to a hair under 1 s. A cycle counts as ended
// within this share of its duration, far below anything a frame can show.
constexpr double EndTolerance = 1e-6;
// The same for delays, in seconds.
constexpr double DelayTolerance = 1e-6;
} // namespace

Tweener::Tweener(int64_t id, Engine::Object* target, float duration, Begin begin, Apply apply)
    : m_id(id), m_target(target), m_hasTarget(target != nullptr), m_duration(duration), m_begin(std::move(begin)),
      m_apply(std::move(apply)), m_createdFrame(Engine::Time::FrameCount())
{
}

void Tweener::SetLoops(LoopType type, int count)
{
    m_loop = type;
    m_loopCount = type == LoopType::Once ? 1 : count;
}

bool Tweener::Step(float dt)
{
    if (m_finished)
        return false;
    if (TargetLost()) {
        m_finished = true;
        return false;
    }
    if (m_paused)
        return true;
    if (!(dt > 0))
        dt = 0;
    if (m_delayLeft > 0) {
        if (dt < m_delayLeft - DelayTolerance) {
            m_delayLeft -= dt;
            return true;
        }
        dt = static_cast<float>(std::max(0.0, dt - m_delayLeft));
        m_delayLeft = 0;
    }
    StartIfNeeded();
    if (m_finished)
        return false;
    if (m_duration <= 0) {
        Complete();
        return false;
    }

    m_elapsed += dt;
    const double duration = m_duration;
    const double end = duration * (1.0 - EndTolerance);
    if (m_elapsed >= end) {
        if (m_loop != LoopType::Once && m_loopCount < 0) {
            // Endless: skip whole cycles at once.
            double cycles = std::floor((m_elapsed + duration * EndTolerance) / duration);
            m_elapsed = std::max(0.0, m_elapsed - cycles * duration);
            if (m_loop == LoopType::PingPong && std::fmod(cycles, 2.0) != 0.0)
                m_reversed = !m_reversed;
        } else {
            // One cycle is a play for Restart and a leg (there or back) for PingPong.
            const int cycles = m_loop == LoopType::PingPong ? 2 * m_loopCount : m_loopCount;
            while (m_elapsed >= end) {
                if (m_cyclesDone + 1 >= cycles) {
                    Complete();
                    return false;
                }
                ++m_cyclesDone;
                m_elapsed = std::max(0.0, m_elapsed - duration);
                if (m_loop == LoopType::PingPong)
                    m_reversed = !m_reversed;
            }
        }
    }
    ApplyProgress(static_cast<float>(m_elapsed / duration));
    return !m_finished;
}

void Tweener::Finish(bool complete)
{
    if (m_finished)
        return;
    if (!complete || TargetLost()) {
        m_finished = true;
        return;
    }
    StartIfNeeded();
    if (!m_finished)
        Complete();
}

void Tweener::StartIfNeeded()
{
    if (m_started)
        return;
    m_started = true;
    if (m_begin)
        m_begin();
    if (m_onStart)
        m_onStart();
}

void Tweener::ApplyProgress(float t)
{
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float progress = m_reversed ? 1.0f - t : t;
    if (m_apply)
        m_apply(Evaluate(m_ease, progress));
    if (m_onUpdate)
        m_onUpdate(progress);
}

void Tweener::Complete()
{
    // The final value first, then the callbacks; a cancel from inside OnComplete finds the tween
    // already finished.
    ApplyProgress(1.0f);
    m_finished = true;
    if (m_onComplete) {
        auto onComplete = std::move(m_onComplete);
        m_onComplete = nullptr;
        onComplete();
    }
}

TweenHandle::TweenHandle(std::shared_ptr<Tweener> tween) : m_tween(tween), m_id(tween ? tween->Id() : 0) {}

bool TweenHandle::IsAlive() const
{
    auto t = m_tween.lock();
    return t && !t->IsFinished();
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    return With([&](Tweener& t) { t.SetEase(ease); });
}
TweenHandle& TweenHandle::SetDelay(float seconds)
{
    return With([&](Tweener& t) { t.SetDelay(seconds); });
}
TweenHandle& TweenHandle::SetLoopOnce()
{
    return With([](Tweener& t) { t.SetLoops(LoopType::Once, 1); });
}
TweenHandle& TweenHandle::SetLoopRestart(int count)
{
    return With([&](Tweener& t) { t.SetLoops(LoopType::Restart, count); });
}
TweenHandle& TweenHandle::SetLoopPingPong(int count)
{
    return With([&](Tweener& t) { t.SetLoops(LoopType::PingPong, count); });
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore)
{
    return With([&](Tweener& t) { t.SetIgnoreTimeScale(ignore); });
}
TweenHandle& TweenHandle::OnStart(std::function<void()> f)
{
    return With([&](Tweener& t) { t.SetOnStart(std::move(f)); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> f)
{
    return With([&](Tweener& t) { t.SetOnUpdate(std::move(f)); });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f)
{
    return With([&](Tweener& t) { t.SetOnComplete(std::move(f)); });
}
TweenHandle& TweenHandle::Pause()
{
    return With([](Tweener& t) { t.SetPaused(true); });
}
TweenHandle& TweenHandle::Resume()
{
    return With([](Tweener& t) { t.SetPaused(false); });
}

} // namespace Platform::Tween

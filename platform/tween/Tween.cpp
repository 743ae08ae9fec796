#include "platform/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/TweenMath.h"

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
    : m_hasTarget(target != nullptr), m_duration(duration), m_createdFrame(Engine::Time::FrameCount()),
      m_target(target), m_life(target ? target->Token() : nullptr), m_id(id), m_begin(std::move(begin)),
      m_apply(std::move(apply))
{
}

Tweener::Tweener(int64_t id, Engine::Object* target, float duration, TypedTarget typed)
    : m_hasTarget(target != nullptr), m_duration(duration), m_createdFrame(Engine::Time::FrameCount()),
      m_target(target), m_life(target ? target->Token() : nullptr), m_typed(typed), m_id(id)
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
    if (m_typed.property != Property::None)
        ReadTypedStart();
    else if (m_begin)
        m_begin();
    if (m_onStart)
        m_onStart();
}

void Tweener::ApplyProgress(float t)
{
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float progress = m_reversed ? 1.0f - t : t;
    if (m_typed.property != Property::None) {
        if (Engine::Object* target = Target())
            WriteTyped(target, Evaluate(m_ease, progress));
    } else if (m_apply) {
        m_apply(Evaluate(m_ease, progress));
    }
    if (m_hasOnUpdate)
        m_onUpdate(progress);
}

namespace {

Engine::Vector3 AsVector(const std::array<float, 4>& v) { return {v[0], v[1], v[2]}; }
std::array<float, 4> Components(Engine::Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
std::array<float, 4> Components(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }

Engine::Transform& TransformOf(Engine::Object* target)
{
    return static_cast<Engine::SceneObject*>(target)->GetTransform();
}
Engine::Graphic& GraphicOf(Engine::Object* target) { return *static_cast<Engine::Graphic*>(target); }

} // namespace

void Tweener::ReadTypedStart()
{
    Engine::Object* target = Target();
    if (!target)
        return;
    switch (m_typed.property) {
    case Property::None:
        return;
    case Property::Position:
        m_from = Components(TransformOf(target).Position());
        break;
    case Property::LocalPosition:
        m_from = Components(TransformOf(target).LocalPosition());
        break;
    case Property::LocalScale:
        m_from = Components(TransformOf(target).LocalScale());
        break;
    case Property::Rotation:
        m_from = Components(TransformOf(target).EulerAngles());
        break;
    case Property::LocalRotation:
        m_from = Components(TransformOf(target).LocalEulerAngles());
        break;
    case Property::Color:
        m_from = Components(GraphicOf(target).GetColor());
        break;
    case Property::Alpha:
        m_from[0] = GraphicOf(target).GetColor().a;
        break;
    }
    // An axis the tween leaves alone ends where it started.
    for (int i = 0; i < 3; ++i)
        if (!(m_typed.axes & (1u << i)) && m_typed.property != Property::Color && m_typed.property != Property::Alpha)
            m_typed.to[size_t(i)] = m_from[size_t(i)];
}

void Tweener::WriteTyped(Engine::Object* target, float e)
{
    // Moving components are lerped; the others keep their start value exactly.
    auto moved = [&] {
        const unsigned axes = m_typed.axes;
        const auto& f = m_from;
        const auto& t = m_typed.to;
        return Engine::Vector3((axes & 1u) ? Mix(f[0], t[0], e) : f[0], (axes & 2u) ? Mix(f[1], t[1], e) : f[1],
                               (axes & 4u) ? Mix(f[2], t[2], e) : f[2]);
    };
    switch (m_typed.property) {
    case Property::None:
        return;
    case Property::Position:
        TransformOf(target).SetPosition(moved());
        return;
    case Property::LocalPosition:
        TransformOf(target).SetLocalPosition(moved());
        return;
    case Property::LocalScale:
        TransformOf(target).SetLocalScale(moved());
        return;
    case Property::Rotation:
        TransformOf(target).SetRotation(EulerBetween(AsVector(m_from), AsVector(m_typed.to), e));
        return;
    case Property::LocalRotation:
        TransformOf(target).SetLocalRotation(EulerBetween(AsVector(m_from), AsVector(m_typed.to), e));
        return;
    case Property::Color: {
        const auto& f = m_from;
        const auto& t = m_typed.to;
        GraphicOf(target).SetColor(
            Mix(Engine::Color(f[0], f[1], f[2], f[3]), Engine::Color(t[0], t[1], t[2], t[3]), e));
        return;
    }
    case Property::Alpha: {
        Engine::Graphic& graphic = GraphicOf(target);
        Engine::Color c = graphic.GetColor();
        c.a = Mix(m_from[0], m_typed.to[0], e);
        graphic.SetColor(c);
        return;
    }
    }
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

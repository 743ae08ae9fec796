#include "platform/tween/TweenRunner.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/TweenMath.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Platform::Tween {
namespace {

using detail::TweenExtras;
using detail::TweenState;

// Frame deltas are floats; sixty of 1/60 s may sum to a hair under 1 s. A cycle counts as ended
// within this share of its duration, far below anything a frame can show.
constexpr double EndTolerance = 1e-6;
// The same for delays, in seconds.
constexpr double DelayTolerance = 1e-6;

bool BelongsTo(const TweenState& tween, const Engine::Object* object)
{
    const Engine::Object* target = tween.Target();
    if (!target || !object)
        return false;
    if (target == object)
        return true;
    auto* component = dynamic_cast<const Engine::Component*>(target);
    return component && component->GetSceneObject() == object;
}

Engine::Vector3 AsVector(const std::array<float, 4>& v) { return {v[0], v[1], v[2]}; }
std::array<float, 4> Components(Engine::Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
std::array<float, 4> Components(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }

Engine::Transform& TransformOf(Engine::Object* target)
{
    return static_cast<Engine::SceneObject*>(target)->GetTransform();
}
Engine::Graphic& GraphicOf(Engine::Object* target) { return *static_cast<Engine::Graphic*>(target); }

void ReadTypedStart(TweenState& s)
{
    Engine::Object* target = s.Target();
    if (!target)
        return;
    switch (s.typed.property) {
    case Property::None:
        return;
    case Property::Position:
        s.from = Components(TransformOf(target).Position());
        break;
    case Property::LocalPosition:
        s.from = Components(TransformOf(target).LocalPosition());
        break;
    case Property::LocalScale:
        s.from = Components(TransformOf(target).LocalScale());
        break;
    case Property::Rotation:
        s.from = Components(TransformOf(target).EulerAngles());
        break;
    case Property::LocalRotation:
        s.from = Components(TransformOf(target).LocalEulerAngles());
        break;
    case Property::Color:
        s.from = Components(GraphicOf(target).GetColor());
        break;
    case Property::Alpha:
        s.from[0] = GraphicOf(target).GetColor().a;
        break;
    }
    // An axis the tween leaves alone ends where it started.
    for (int i = 0; i < 3; ++i)
        if (!(s.typed.axes & (1u << i)) && s.typed.property != Property::Color && s.typed.property != Property::Alpha)
            s.typed.to[size_t(i)] = s.from[size_t(i)];
}

// Writes the share `e` of the way from the start value into property P of `target`.
template <Property P> void WriteProperty(const TweenState& s, Engine::Object* target, float e)
{
    // Moving components are lerped; the others keep their start value exactly.
    auto moved = [&] {
        const unsigned axes = s.typed.axes;
        const auto& f = s.from;
        const auto& t = s.typed.to;
        return Engine::Vector3((axes & 1u) ? Mix(f[0], t[0], e) : f[0], (axes & 2u) ? Mix(f[1], t[1], e) : f[1],
                               (axes & 4u) ? Mix(f[2], t[2], e) : f[2]);
    };
    if constexpr (P == Property::Position) {
        TransformOf(target).SetPosition(moved());
    } else if constexpr (P == Property::LocalPosition) {
        TransformOf(target).SetLocalPosition(moved());
    } else if constexpr (P == Property::LocalScale) {
        TransformOf(target).SetLocalScale(moved());
    } else if constexpr (P == Property::Rotation) {
        TransformOf(target).SetRotation(EulerBetween(AsVector(s.from), AsVector(s.typed.to), e));
    } else if constexpr (P == Property::LocalRotation) {
        TransformOf(target).SetLocalRotation(EulerBetween(AsVector(s.from), AsVector(s.typed.to), e));
    } else if constexpr (P == Property::Color) {
        const auto& f = s.from;
        const auto& t = s.typed.to;
        GraphicOf(target).SetColor(
            Mix(Engine::Color(f[0], f[1], f[2], f[3]), Engine::Color(t[0], t[1], t[2], t[3]), e));
    } else if constexpr (P == Property::Alpha) {
        Engine::Graphic& graphic = GraphicOf(target);
        Engine::Color c = graphic.GetColor();
        c.a = Mix(s.from[0], s.typed.to[0], e);
        graphic.SetColor(c);
    }
}

// Calls `f` with the tween's property as a compile-time constant (none for Property::None).
template <class F> void WithProperty(Property property, F&& f)
{
    switch (property) {
    case Property::None:
        return;
    case Property::Position:
        return f(std::integral_constant<Property, Property::Position>{});
    case Property::LocalPosition:
        return f(std::integral_constant<Property, Property::LocalPosition>{});
    case Property::LocalScale:
        return f(std::integral_constant<Property, Property::LocalScale>{});
    case Property::Rotation:
        return f(std::integral_constant<Property, Property::Rotation>{});
    case Property::LocalRotation:
        return f(std::integral_constant<Property, Property::LocalRotation>{});
    case Property::Color:
        return f(std::integral_constant<Property, Property::Color>{});
    case Property::Alpha:
        return f(std::integral_constant<Property, Property::Alpha>{});
    }
}

void WriteTyped(const TweenState& s, Engine::Object* target, float e)
{
    WithProperty(s.typed.property, [&](auto property) { WriteProperty<property.value>(s, target, e); });
}

void ApplyProgress(TweenState& s, TweenExtras& x, float t)
{
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float progress = s.reversed ? 1.0f - t : t;
    if (s.typed.property != Property::None) {
        if (Engine::Object* target = s.Target())
            WriteTyped(s, target, Evaluate(s.ease, progress));
    } else if (x.apply) {
        x.apply(Evaluate(s.ease, progress));
    }
    if (s.hasOnUpdate && x.onUpdate)
        x.onUpdate(progress);
}

void StartIfNeeded(TweenState& s, TweenExtras& x)
{
    if (s.started)
        return;
    s.started = true;
    if (s.typed.property != Property::None)
        ReadTypedStart(s);
    else if (x.begin)
        x.begin();
    if (x.onStart)
        x.onStart();
}

void Complete(TweenState& s, TweenExtras& x)
{
    // The final value first, then the callbacks; a cancel from inside OnComplete finds the tween
    // already finished.
    ApplyProgress(s, x, 1.0f);
    s.finished = true;
    if (x.onComplete) {
        auto onComplete = std::move(x.onComplete);
        x.onComplete = nullptr;
        onComplete();
    }
}

// Ends the tween now. With `complete` the end value is applied and OnComplete runs.
void Finish(TweenState& s, TweenExtras& x, bool complete)
{
    s.steady = false;
    if (s.finished)
        return;
    if (!complete || s.TargetLost()) {
        s.finished = true;
        return;
    }
    StartIfNeeded(s, x);
    if (!s.finished)
        Complete(s, x);
}

// Advances by dt; false once the tween has ended (completed, cancelled or lost its target).
// Stepping rules: see Tween.h.
bool Step(TweenState& s, TweenExtras& x, float dt)
{
    if (s.finished)
        return false;
    if (s.TargetLost()) {
        s.finished = true;
        return false;
    }
    if (s.paused)
        return true;
    if (!(dt > 0))
        dt = 0;
    if (s.delayLeft > 0) {
        if (dt < s.delayLeft - DelayTolerance) {
            s.delayLeft -= dt;
            return true;
        }
        dt = static_cast<float>(std::max(0.0, dt - s.delayLeft));
        s.delayLeft = 0;
    }
    if (!s.started) {
        StartIfNeeded(s, x);
        if (s.finished)
            return false;
    }
    if (s.duration <= 0) {
        Complete(s, x);
        return false;
    }

    s.elapsed += dt;
    const double duration = s.duration;
    const double end = duration * (1.0 - EndTolerance);
    if (s.elapsed >= end) {
        if (s.loop != LoopType::Once && s.loopCount < 0) {
            // Endless: skip whole cycles at once.
            double cycles = std::floor((s.elapsed + duration * EndTolerance) / duration);
            s.elapsed = std::max(0.0, s.elapsed - cycles * duration);
            if (s.loop == LoopType::PingPong && std::fmod(cycles, 2.0) != 0.0)
                s.reversed = !s.reversed;
        } else {
            // One cycle is a play for Restart and a leg (there or back) for PingPong.
            const int cycles = s.loop == LoopType::PingPong ? 2 * s.loopCount : s.loopCount;
            while (s.elapsed >= end) {
                if (s.cyclesDone + 1 >= cycles) {
                    Complete(s, x);
                    return false;
                }
                ++s.cyclesDone;
                s.elapsed = std::max(0.0, s.elapsed - duration);
                if (s.loop == LoopType::PingPong)
                    s.reversed = !s.reversed;
            }
        }
    }
    ApplyProgress(s, x, static_cast<float>(s.elapsed / duration));
    return !s.finished;
}

// Whether a tween that has just taken a full step may take its next one on the short path
// (StepSteadyRun).
bool IsSteady(const TweenState& s)
{
    return !s.finished && s.started && !s.paused && !(s.delayLeft > 0) && !s.hasOnUpdate &&
           s.typed.property != Property::None && s.duration > 0 && s.life;
}

// The time of a steady tween's usual frame (see IsSteady), with the same arithmetic as Step, for
// a dt of zero or more: when its target is alive and it stays inside its cycle, advances it and
// answers the progress to ease; otherwise answers a negative number, having changed nothing, and
// Step takes the frame.
inline float AdvanceSteady(TweenState& s, float dt)
{
    if (!s.life->target)
        return -1.0f;
    const double duration = s.duration;
    const double elapsed = s.elapsed + dt;
    if (elapsed >= duration * (1.0 - EndTolerance))
        return -1.0f;
    s.elapsed = elapsed;
    float t = static_cast<float>(elapsed / duration);
    t = t < 0 ? 0 : t;
    return s.reversed ? 1.0f - t : t;
}

// Steady tweens are stepped a block at a time: first every time, then every ease, then every
// write, so that the divisions and curves of neighbouring tweens overlap instead of each waiting
// for the write before it. Writes keep the tweens' order.
constexpr size_t SteadyBlock = 32;

// Steps the steady tweens of property P from `first` on, in order, and answers where it stopped:
// at the end, at a tween of another property or not steady, or at one that needs its full step
// this frame (which it has not taken). One loop per property keeps the property's write inline.
template <Property P> size_t StepSteadyRun(TweenState* states, size_t first, size_t count, float scaled, float unscaled)
{
    size_t i = first;
    while (i < count) {
        const size_t n = std::min(SteadyBlock, count - i);
        TweenState* block = states + i;
        float shares[SteadyBlock];
        size_t taken = 0;
        for (; taken < n; ++taken) {
            TweenState& s = block[taken];
            if (!s.steady || s.typed.property != P)
                break;
            const float progress = AdvanceSteady(s, s.ignoreTimeScale ? unscaled : scaled);
            if (progress < 0)
                break;
            shares[taken] = progress;
        }
        for (size_t k = 0; k < taken; ++k)
            shares[k] = Evaluate(block[k].ease, shares[k]);
        for (size_t k = 0; k < taken; ++k)
            WriteProperty<P>(block[k], block[k].target, shares[k]);
        i += taken;
        if (taken < n)
            break;
    }
    return i;
}

} // namespace

TweenRunner& TweenRunner::Instance()
{
    static TweenRunner runner;
    runner.AttachToCurrentRuntime();
    return runner;
}

void TweenRunner::AttachToCurrentRuntime()
{
    if (!m_attachment.expired() || !Engine::Runtime::Exists())
        return;
    // A new runtime: whatever ran under the previous one belongs to objects that are gone.
    Clear();
    auto token = std::make_shared<int>(0);
    m_attachment = token;
    Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::AfterRoutines, [this, token] { StepAll(); });
}

TweenHandle TweenRunner::Add(Engine::Object* target, float duration, std::function<void()> begin,
                             std::function<void(float)> apply)
{
    State state;
    state.duration = duration;
    Extras extras;
    extras.begin = std::move(begin);
    extras.apply = std::move(apply);
    if (target) {
        state.hasTarget = true;
        state.target = target;
        extras.lifeHold = target->Token();
        state.life = extras.lifeHold.get();
    }
    return Add(std::move(state), std::move(extras));
}

TweenHandle TweenRunner::Add(Engine::Object* target, float duration, TypedTarget typed)
{
    TweenHandle handle = Add(target, duration, nullptr, nullptr);
    if (Found found = Find(handle.m_slot, handle.m_generation); found.state)
        found.state->typed = typed;
    return handle;
}

TweenHandle TweenRunner::Add(State state, Extras extras)
{
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    extras.id = m_nextId++;
    extras.createdFrame = Engine::Time::FrameCount();
    state.slot = slot;
    m_slots[slot].made = true;
    m_slots[slot].index = static_cast<uint32_t>(m_made.size());
    const int64_t id = extras.id;
    m_made.push_back(Made{std::move(state), std::move(extras)});
    return TweenHandle(slot, m_slots[slot].generation, id);
}

TweenRunner::Found TweenRunner::Find(uint32_t slot, uint32_t generation)
{
    if (slot >= m_slots.size() || m_slots[slot].generation != generation)
        return {};
    const Slot& s = m_slots[slot];
    if (s.made)
        return {&m_made[s.index].state, &m_made[s.index].extras};
    return {&m_states[s.index], &m_extras[s.index]};
}

TweenRunner::Found TweenRunner::FindRunning(int64_t id)
{
    for (size_t i = 0; i < m_extras.size(); ++i)
        if (m_extras[i].id == id && !m_states[i].finished)
            return {&m_states[i], &m_extras[i]};
    for (Made& made : m_made)
        if (made.extras.id == id && !made.state.finished)
            return {&made.state, &made.extras};
    return {};
}

void TweenRunner::Release(uint32_t slot)
{
    // Every handle to the tween that was here now finds nothing.
    ++m_slots[slot].generation;
    m_freeSlots.push_back(slot);
}

void TweenRunner::Join(int64_t frame)
{
    // Tweens made in this frame wait for the next one; the others keep their order.
    std::deque<Made> waiting;
    for (Made& made : m_made) {
        const uint32_t slot = made.state.slot;
        if (made.state.finished) {
            Release(slot);
        } else if (made.extras.createdFrame >= frame) {
            m_slots[slot].index = static_cast<uint32_t>(waiting.size());
            waiting.push_back(std::move(made));
        } else {
            m_slots[slot] = Slot{m_slots[slot].generation, false, static_cast<uint32_t>(m_states.size())};
            m_states.push_back(std::move(made.state));
            m_extras.push_back(std::move(made.extras));
        }
    }
    m_made.swap(waiting);
}

void TweenRunner::Compact()
{
    size_t kept = 0;
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].finished) {
            Release(m_states[i].slot);
            continue;
        }
        if (kept != i) {
            m_states[kept] = std::move(m_states[i]);
            m_extras[kept] = std::move(m_extras[i]);
        }
        m_slots[m_states[kept].slot].index = static_cast<uint32_t>(kept);
        ++kept;
    }
    m_states.resize(kept);
    m_extras.resize(kept);
}

void TweenRunner::Clear()
{
    for (const State& s : m_states)
        Release(s.slot);
    for (const Made& made : m_made)
        Release(made.state.slot);
    m_states.clear();
    m_extras.clear();
    m_made.clear();
}

void TweenRunner::StepAll()
{
    if (m_busy)
        return;
    // The frame's clock is read once: tween callbacks cannot change it within the frame.
    const int64_t frame = Engine::Time::FrameCount();
    // A step takes no negative or NaN delta, as Step itself would clamp it.
    auto clamped = [](float dt) { return dt > 0 ? dt : 0.0f; };
    const float scaled = clamped(Engine::Time::DeltaTime());
    const float unscaled = clamped(Engine::Time::UnscaledDeltaTime());
    Join(frame);
    ++m_busy;
    // The lists keep their size until the step is over (tweens made now wait among the made
    // ones, ended ones are only marked), so references into them hold across callbacks.
    State* const states = m_states.data();
    const size_t count = m_states.size();
    bool ended = false;
    for (size_t i = 0; i < count;) {
        // A run of steady tweens of one property takes the short path together; the tween that
        // ends the run (or one not steady) takes the full step.
        if (states[i].steady) {
            const size_t first = i;
            WithProperty(states[i].typed.property, [&](auto property) {
                i = StepSteadyRun<property.value>(states, first, count, scaled, unscaled);
            });
            if (i != first)
                continue;
        }
        State& s = states[i];
        const float dt = s.ignoreTimeScale ? unscaled : scaled;
        try {
            if (Step(s, m_extras[i], dt))
                s.steady = IsSteady(s);
            else
                ended = true;
        } catch (...) {
            Engine::Debug::LogError("Tween " + std::to_string(m_extras[i].id) +
                                    " failed and was stopped: " + Engine::Debug::DescribeCurrentException());
            Finish(s, m_extras[i], false);
            ended = true;
        }
        ++i;
    }
    --m_busy;
    if (ended)
        Compact();
}

template <class Take, class F> int TweenRunner::ForEachRunning(Take&& take, F&& f)
{
    // A snapshot, as completion callbacks may start or cancel tweens.
    std::vector<std::pair<uint32_t, uint32_t>> found;
    auto look = [&](const State& s) {
        if (!s.finished && take(s))
            found.emplace_back(s.slot, m_slots[s.slot].generation);
    };
    for (const State& s : m_states)
        look(s);
    for (const Made& made : m_made)
        look(made.state);
    ++m_busy;
    for (auto [slot, generation] : found)
        if (Found tween = Find(slot, generation); tween.state)
            f(*tween.state, *tween.extras);
    --m_busy;
    return static_cast<int>(found.size());
}

bool TweenRunner::Cancel(int64_t id, bool callComplete)
{
    Found tween = FindRunning(id);
    if (!tween.state)
        return false;
    ++m_busy;
    Finish(*tween.state, *tween.extras, callComplete);
    --m_busy;
    return true;
}

int TweenRunner::CancelAll(const Engine::Object* object, bool callComplete)
{
    return ForEachRunning([object](const State& s) { return BelongsTo(s, object); },
                          [callComplete](State& s, Extras& x) { Finish(s, x, callComplete); });
}

void TweenRunner::CancelEverything(bool callComplete)
{
    ForEachRunning([](const State&) { return true; },
                   [callComplete](State& s, Extras& x) { Finish(s, x, callComplete); });
}

bool TweenRunner::SetPaused(int64_t id, bool paused)
{
    Found tween = FindRunning(id);
    if (tween.state) {
        tween.state->paused = paused;
        tween.state->steady = false;
    }
    return tween.state != nullptr;
}

int TweenRunner::SetPausedAll(const Engine::Object* object, bool paused)
{
    return ForEachRunning([object](const State& s) { return BelongsTo(s, object); },
                          [paused](State& s, Extras&) {
                              s.paused = paused;
                              s.steady = false;
                          });
}

bool TweenRunner::IsTweening(int64_t id) const { return const_cast<TweenRunner*>(this)->FindRunning(id).state; }

bool TweenRunner::IsTweening(const Engine::Object* object) const
{
    auto running = [object](const State& s) { return !s.finished && BelongsTo(s, object); };
    return std::any_of(m_states.begin(), m_states.end(), running) ||
           std::any_of(m_made.begin(), m_made.end(), [&](const Made& m) { return running(m.state); });
}

size_t TweenRunner::Count() const
{
    auto running = [](const State& s) { return !s.finished; };
    return static_cast<size_t>(
        std::count_if(m_states.begin(), m_states.end(), running) +
        std::count_if(m_made.begin(), m_made.end(), [&](const Made& m) { return running(m.state); }));
}

} // namespace Platform::Tween

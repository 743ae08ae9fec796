#pragma once

// One running tween: a timed change of some value from a start to an end, shaped by an ease. The
// tween itself knows nothing of positions or colours: it owns a `begin` action, run once when the
// tween starts (after its delay) to read the start value, and an `apply` action that maps the
// eased share (0 at the start value, 1 at the end value, beyond for overshooting eases) onto the
// target. The TweenRunner owns every tween and steps it once a frame; code keeps a TweenHandle.
//
// Stepping, Step(dt):
//  * dt is the frame's scaled delta, or the unscaled one for a tween that ignores the time scale;
//    a paused tween ignores its steps.
//  * The delay is used up first; time left over in that step goes into the tween.
//  * Elapsed time accumulates, the cycle's progress t = elapsed / duration is clamped to [0, 1],
//    eased, and applied. A duration of zero or less jumps to the end at once and completes.
//  * Loops: Once plays one cycle. Restart plays `count` cycles from the start value (endless for
//    count < 0). PingPong plays `count` round trips (there and back; endless for count < 0).
//  * At the end the final value is applied, then OnUpdate, then OnComplete, once.
//  * A tween with a target (a scene object or component) ends silently, without completion, once
//    the target is destroyed.
// The runner gives a tween its first step in the frame after the one that made it, so a 1 s tween
// made before frame 1 at 60 frames a second reaches its end in frame 60.
// Tweens of the usual properties (a transform's position, scale and rotation, a graphic's colour
// and alpha) carry a typed target instead of the two actions: the tween reads and writes the
// property itself, with the same arithmetic as the actions would use.

#include "engine/scene/Object.h"
#include "platform/tween/Ease.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Platform::Tween {

enum class LoopType { Once, Restart, PingPong };

// A property a tween writes without a setter. Transform properties need a scene object as the
// tween's target, the graphic's ones a Graphic.
enum class Property : uint8_t { None, Position, LocalPosition, LocalScale, Rotation, LocalRotation, Color, Alpha };

struct TypedTarget {
    Property property = Property::None;
    // Positions and scales: the components that move (bit i for component i); the others keep
    // their start value. Rotations: the axes whose end angle `to` gives; the others end where
    // they started.
    uint8_t axes = 0b111;
    // The end value: x, y, z for vectors and Euler angles, r, g, b, a for a colour, [0] for alpha.
    std::array<float, 4> to{};
};

class Tweener {
public:
    using Begin = std::function<void()>;
    using Apply = std::function<void(float eased)>;

    Tweener(int64_t id, Engine::Object* target, float duration, Begin begin, Apply apply);
    // A tween of one property of `target`, which must be of the kind the property needs.
    Tweener(int64_t id, Engine::Object* target, float duration, TypedTarget typed);

    int64_t Id() const { return m_id; }
    // The object the tween works on; null for a tween without one (a plain value or call).
    Engine::Object* Target() const { return m_life && m_life->target ? m_target : nullptr; }
    bool HasTarget() const { return m_hasTarget; }
    float Duration() const { return m_duration; }

    void SetEase(Ease ease) { m_ease = ease; }
    Ease GetEase() const { return m_ease; }
    void SetDelay(float seconds) { m_delayLeft = seconds > 0 ? seconds : 0; }
    // Restart and PingPong take a count (negative: endless); Once ignores it.
    void SetLoops(LoopType type, int count);
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
    bool IgnoresTimeScale() const { return m_ignoreTimeScale; }
    void SetOnStart(std::function<void()> f) { m_onStart = std::move(f); }
    // Called after every applied value with the cycle's progress (0 to 1, before easing).
    void SetOnUpdate(std::function<void(float progress)> f)
    {
        m_onUpdate = std::move(f);
        m_hasOnUpdate = static_cast<bool>(m_onUpdate);
    }
    void SetOnComplete(std::function<void()> f) { m_onComplete = std::move(f); }

    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }
    bool IsFinished() const { return m_finished; }
    // The frame that made the tween, so the runner can leave it alone until the next frame.
    int64_t CreatedFrame() const { return m_createdFrame; }

    // Advances by dt; false once the tween has ended (completed, cancelled or lost its target).
    bool Step(float dt);
    // Ends the tween now. With `complete` the end value is applied and OnComplete runs.
    void Finish(bool complete);

private:
    void StartIfNeeded();
    void ApplyProgress(float t);
    void ReadTypedStart();
    void WriteTyped(Engine::Object* target, float eased);
    void Complete();
    bool TargetLost() const { return m_hasTarget && !Target(); }

    // What every step reads comes first, so that a frame of many tweens touches few cache lines;
    // the actions and callbacks follow.
    bool m_finished = false;
    bool m_paused = false;
    bool m_started = false;
    bool m_reversed = false;
    bool m_hasTarget;
    bool m_ignoreTimeScale = false;
    // Whether m_onUpdate is set, read here instead of in the callbacks' cache line.
    bool m_hasOnUpdate = false;
    Ease m_ease = Ease::Default;
    LoopType m_loop = LoopType::Once;
    float m_duration;
    int m_loopCount = 1;
    int m_cyclesDone = 0;
    int64_t m_createdFrame;
    double m_elapsed = 0;
    double m_delayLeft = 0;
    // The target, and its life token, which says whether it still lives (both null without one).
    Engine::Object* m_target = nullptr;
    std::shared_ptr<Engine::detail::LifeToken> m_life;
    TypedTarget m_typed;
    // The typed property's start value, laid out as TypedTarget::to.
    std::array<float, 4> m_from{};
    int64_t m_id;
    Begin m_begin;
    Apply m_apply;
    std::function<void()> m_onStart;
    std::function<void(float)> m_onUpdate;
    std::function<void()> m_onComplete;
};

// What code keeps of a tween it started. Options chain; every call on a handle whose tween has
// ended does nothing, so a handle may outlive its tween safely.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tweener> tween);

    int64_t Id() const { return m_id; }
    bool IsAlive() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoopOnce();
    // `count` cycles from the start value each time; negative for endless.
    TweenHandle& SetLoopRestart(int count = -1);
    // `count` round trips, there and back; negative for endless.
    TweenHandle& SetLoopPingPong(int count = -1);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& OnStart(std::function<void()> f);
    TweenHandle& OnUpdate(std::function<void(float progress)> f);
    TweenHandle& OnComplete(std::function<void()> f);
    TweenHandle& Pause();
    TweenHandle& Resume();

private:
    template <class F> TweenHandle& With(F&& change)
    {
        if (auto t = m_tween.lock())
            if (!t->IsFinished())
                change(*t);
        return *this;
    }

    std::weak_ptr<Tweener> m_tween;
    int64_t m_id = 0;
};

} // namespace Platform::Tween

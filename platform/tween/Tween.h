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

namespace detail {

// What a frame reads and writes of a running tween. The runner keeps these in one contiguous
// list in the order the tweens were made, so that a frame of many tweens walks memory in order.
// The fields a steady frame touches come first, side by side.
struct TweenState {
    // The target, and its life token, which says whether it still lives (both null without
    // one; the token is kept alive by the tween's TweenExtras).
    Engine::Object* target = nullptr;
    Engine::detail::LifeToken* life = nullptr;
    double elapsed = 0;
    float duration = 0;
    Ease ease = Ease::Default;
    // The typed property's start value, laid out as TypedTarget::to.
    std::array<float, 4> from{};
    TypedTarget typed;
    bool reversed = false;
    bool ignoreTimeScale = false;
    // Whether the tween may take its next frame on the runner's short path: a started, running
    // property tween with no delay left and no update callback. Only the runner sets it, after a
    // full step; any change made to the tween from outside a step clears it, so the next frame
    // takes the full step again.
    bool steady = false;
    bool finished = false;
    bool paused = false;
    bool started = false;
    bool hasTarget = false;
    // Whether TweenExtras::onUpdate is set, read here instead of in the callbacks.
    bool hasOnUpdate = false;
    LoopType loop = LoopType::Once;
    double delayLeft = 0;
    int loopCount = 1;
    int cyclesDone = 0;
    // The tween's place in the runner's table of handles.
    uint32_t slot = 0;

    // The object the tween works on; null for a tween without one, or once it is destroyed.
    Engine::Object* Target() const { return life && life->target ? target : nullptr; }
    bool TargetLost() const { return hasTarget && !(life && life->target); }
};

// The rest of a tween: what it is known by and its actions, read when it starts, ends, or calls
// out. Kept beside its TweenState in a list of the same order.
struct TweenExtras {
    int64_t id = 0;
    // The frame that made the tween, so the runner can leave it alone until the next frame.
    int64_t createdFrame = 0;
    std::shared_ptr<Engine::detail::LifeToken> lifeHold;
    std::function<void()> begin;
    std::function<void(float eased)> apply;
    std::function<void()> onStart;
    std::function<void(float progress)> onUpdate;
    std::function<void()> onComplete;
};

} // namespace detail

// What code keeps of a tween it started. Options chain; every call on a handle whose tween has
// ended does nothing, so a handle may outlive its tween safely.
class TweenHandle {
public:
    TweenHandle() = default;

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
    friend class TweenRunner;
    // A tween is found by its place in the runner's table and that place's generation, which
    // changes when the tween is gone, so a handle may outlive its tween safely.
    TweenHandle(uint32_t slot, uint32_t generation, int64_t id) : m_slot(slot), m_generation(generation), m_id(id) {}
    template <class F> TweenHandle& With(F&& change);

    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
    int64_t m_id = 0;
};

} // namespace Platform::Tween

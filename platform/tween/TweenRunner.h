#pragma once

// Owns and steps every running tween of the current engine runtime, once a frame after the
// routines (the runtime's AfterRoutines phase). The runner hooks itself into a runtime the first
// time it is used with it; when that runtime ends, tweens left from it are dropped unrun.
//
// Safe from inside tween callbacks: tweens started while the runner steps get their first step in
// the next frame, and cancelling marks a tween ended at once (it is removed after the step).

#include "platform/tween/Tween.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Tween {

class TweenRunner {
public:
    static TweenRunner& Instance();

    // A tween of `target` (null for none) driven by its two actions (see Tween.h).
    TweenHandle Add(Engine::Object* target, float duration, std::function<void()> begin,
                    std::function<void(float)> apply);
    // A tween of one property of `target`, which must be of the kind the property needs.
    TweenHandle Add(Engine::Object* target, float duration, TypedTarget typed);

    // Each returns whether it found a running tween.
    bool Cancel(int64_t id, bool callComplete);
    // Tweens whose target is `object`, or a component of it when it is a scene object.
    int CancelAll(const Engine::Object* object, bool callComplete);
    void CancelEverything(bool callComplete);
    bool SetPaused(int64_t id, bool paused);
    int SetPausedAll(const Engine::Object* object, bool paused);
    bool IsTweening(int64_t id) const;
    bool IsTweening(const Engine::Object* object) const;
    // Running tweens, paused ones included.
    size_t Count() const;

    // One frame's work; the runtime hook calls it.
    void StepAll();

private:
    friend class TweenHandle;
    using State = detail::TweenState;
    using Extras = detail::TweenExtras;
    // A tween made and not yet joined to the stepped lists.
    struct Made {
        State state;
        Extras extras;
    };
    // Where a handle's tween is: in the stepped lists or among the made ones, at `index`.
    struct Slot {
        uint32_t generation = 1;
        bool made = false;
        uint32_t index = 0;
    };
    struct Found {
        State* state = nullptr;
        Extras* extras = nullptr;
    };

    TweenRunner() = default;
    void AttachToCurrentRuntime();
    TweenHandle Add(State state, Extras extras);
    Found Find(uint32_t slot, uint32_t generation);
    Found FindRunning(int64_t id);
    // The running tweens that `f` takes, as they were when called (callbacks may start or end
    // tweens); the count taken.
    template <class Take, class F> int ForEachRunning(Take&& take, F&& f);
    void Release(uint32_t slot);
    // Joins the tweens made before `frame` to the stepped lists, and drops ended ones.
    void Join(int64_t frame);
    void Compact();
    void Clear();

    // The stepped tweens, in the order they were made; their sizes change only in StepAll,
    // outside any tween's code, so a step holds references into them safely.
    std::vector<State> m_states;
    std::vector<Extras> m_extras;
    // Tweens made since, in the same order; a deque so that tweens made from inside a tween's
    // callbacks leave the others where they are.
    std::deque<Made> m_made;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    // Set while StepAll or a walk over the tweens runs: a nested StepAll does nothing.
    int m_busy = 0;
    int64_t m_nextId = 1;
    // Expires when the runtime this runner is hooked into goes away.
    std::weak_ptr<int> m_attachment;
};

} // namespace Platform::Tween

#pragma once

// Owns and steps every running tween of the current engine runtime, once a frame after the
// routines (the runtime's AfterRoutines phase). The runner hooks itself into a runtime the first
// time it is used with it; when that runtime ends, tweens left from it are dropped unrun.
//
// Safe from inside tween callbacks: tweens started while the runner steps get their first step in
// the next frame, and cancelling marks a tween ended at once (it is removed after the step).

#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Tween {

class TweenRunner {
public:
    static TweenRunner& Instance();

    TweenHandle Add(std::shared_ptr<Tweener> tween);
    int64_t NextId() { return m_nextId++; }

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
    TweenRunner() = default;
    void AttachToCurrentRuntime();
    Tweener* FindRunning(int64_t id) const;
    template <class F> int ForEachRunningOf(const Engine::Object* object, F&& f) const;

    std::vector<std::shared_ptr<Tweener>> m_tweens;
    // Started during StepAll; joined after it.
    std::vector<std::shared_ptr<Tweener>> m_added;
    bool m_stepping = false;
    int64_t m_nextId = 1;
    // Expires when the runtime this runner is hooked into goes away.
    std::weak_ptr<int> m_attachment;
};

} // namespace Platform::Tween

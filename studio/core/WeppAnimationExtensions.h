#pragma once

// Playing clips of the clip-based animation component forwards or backwards, resuming them where
// they stand, waiting for their end, copying clips between components, and freezing a clip or an
// animator state at a time. Stateless; a missing clip or state does nothing and raises nothing.

#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animation;
class AnimationState;
class Animator;
} // namespace Engine

namespace Quorvane {

class WeppAnimationExtensions {
public:
    // The state named after the clip ("" = the default clip); null when `anim` has no such clip.
    static Engine::AnimationState* GetAnimState(Engine::Animation& anim, const std::string& clipName);
    // Plays from the start (forward) or from the end at negative speed; the clip's length, or 0.
    static float Play(Engine::Animation& anim, const std::string& clipName, bool forward);
    // Like Play, from where the state stands (its normalised time, at most 1).
    static float PlayWithBreakpoint(Engine::Animation& anim, const std::string& clipName, bool forward);
    // Plays, waits the clip's length in game time, then calls `endAction` (at once without a clip).
    static Engine::Routine WaitForPlay(Engine::Animation* anim, std::string clipName, bool forward,
                                       std::function<void()> endAction);
    static void AddClips(Engine::Animation& anim, Engine::Animation& originAnim,
                         const std::vector<std::string>& animNames);
    // Poses `anim` at `time` (seconds, or a fraction when `normalized`) and leaves the clip still.
    static void Sample(Engine::Animation& anim, float time, const std::string& clipName, bool normalized);
    // Poses the animator at `time` of a state on layer 0, at once.
    static void Sample(Engine::Animator& animator, float time, const std::string& stateName, bool normalized);

private:
    static float PlayFrom(Engine::Animation& anim, const std::string& clipName, bool forward, bool resume);
};

} // namespace Quorvane

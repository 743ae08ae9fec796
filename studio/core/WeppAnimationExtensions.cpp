/*
 * Resolves a clip name to an animation state, then sets that state's time and speed before playing
 * or posing it. Play, PlayWithBreakpoint and WaitForPlay all go through PlayFrom, whose returned
 * length is also the time WaitForPlay waits.
 */
#include "studio/core/WeppAnimationExtensions.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {

// The lookup goes through the clip, so the state returned bears the clip's own name, which may
// differ from clipName.
Engine::AnimationState* WeppAnimationExtensions::GetAnimState(Engine::Animation& anim, const std::string& clipName)
{
    std::shared_ptr<Engine::AnimationClip> clip;
    if (clipName.empty()) {
        clip = anim.Clip();
    } else if (Engine::AnimationState* named = anim.GetState(clipName)) {
        clip = named->Clip();
    }
    return clip ? anim.GetState(clip->Name()) : nullptr;
}

float WeppAnimationExtensions::PlayFrom(Engine::Animation& anim, const std::string& clipName, bool forward, bool resume)
{
    Engine::AnimationState* state = GetAnimState(anim, clipName);
    if (!state)
        return 0;
    const float length = state->Length();
    // Resuming a 2-second clip at normalised time 0.25 gives 0.5; a time of 1.4, past the end, is
    // held to 1 and gives 2.
    const float at = resume ? length * std::min(state->NormalizedTime(), 1.0f) : (forward ? 0.0f : length);
    state->SetTime(at);
    // Only the sign follows the direction: a speed of 1.5 becomes -1.5 backwards and 1.5 again
    // forwards.
    state->SetSpeed(forward ? std::fabs(state->Speed()) : -std::fabs(state->Speed()));
    anim.Play(state->Name());
    return length;
}

float WeppAnimationExtensions::Play(Engine::Animation& anim, const std::string& clipName, bool forward)
{
    return PlayFrom(anim, clipName, forward, false);
}

float WeppAnimationExtensions::PlayWithBreakpoint(Engine::Animation& anim, const std::string& clipName, bool forward)
{
    return PlayFrom(anim, clipName, forward, true);
}

// The name and callback are taken by value because the routine outlives the call; anim is used
// only before the wait.
Engine::Routine WeppAnimationExtensions::WaitForPlay(Engine::Animation* anim, std::string clipName, bool forward,
                                                     std::function<void()> endAction)
{
    const float length = anim ? Play(*anim, clipName, forward) : 0.0f;
    if (length > 0)
        co_yield Engine::WaitForSeconds{length};
    if (endAction)
        endAction();
}

void WeppAnimationExtensions::AddClips(Engine::Animation& anim, Engine::Animation& originAnim,
                                       const std::vector<std::string>& animNames)
{
    for (const auto& name : animNames)
        if (Engine::AnimationState* origin = originAnim.GetState(name); origin && origin->Clip())
            anim.AddClip(origin->Clip(), name);
}

void WeppAnimationExtensions::Sample(Engine::Animation& anim, float time, const std::string& clipName, bool normalized)
{
    Engine::AnimationState* state = GetAnimState(anim, clipName);
    if (!state)
        return;
    anim.Play(state->Name());
    if (normalized)
        state->SetNormalizedTime(time);
    else
        state->SetTime(time);
    // The state is enabled for the sampling and disabled afterwards, so the pose holds instead of
    // advancing.
    state->SetEnabled(true);
    anim.Sample();
    state->SetEnabled(false);
}

void WeppAnimationExtensions::Sample(Engine::Animator& animator, float time, const std::string& stateName,
                                     bool normalized)
{
    if (normalized)
        animator.Play(stateName, 0, time);
    else
        animator.PlayInFixedTime(stateName, 0, time);
    // A zero step applies the pose now without moving time on.
    animator.Update(0);
}

} // namespace Quorvane

/*
 * Counts the entries into a state and turns the count into a pose number by remainder, for the
 * animator and the two callbacks.
 */
#include "game/scenes/dating/AnimatorAutoSwitchRolePose.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<AnimatorAutoSwitchRolePose, Engine::StateMachineBehaviour>
    s_type("AnimatorAutoSwitchRolePose", [](Engine::TypeBuilder<AnimatorAutoSwitchRolePose>& t) {
        t.Field("PoseCount", &AnimatorAutoSwitchRolePose::PoseCount);
    });

} // namespace

void AnimatorAutoSwitchRolePose::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/,
                                              int /*layer*/)
{
    // The count moves on before it is used, so from 0 with three poses the entries give 1, 2, 0,
    // 1. The lower limit of 1 prevents a division by zero and makes every entry pose 0.
    ++tBlend;
    const int pose = tBlend % std::max(PoseCount, 1);
    animator.SetFloat("Blend", static_cast<float>(pose));
    if (pose == 0 && OnPlayPose01)
        OnPlayPose01();
    else if (pose == 1 && OnPlayPose02)
        OnPlayPose02();
}

} // namespace Game

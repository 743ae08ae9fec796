#pragma once

// A state behaviour that cycles an onlooker through its poses: each entry into the state moves
// to the next pose, writes it to the animator's "Blend" float and tells which of the first two
// poses it is. Each animator has its own copy, so each onlooker counts on its own.

#include "engine/animation/AnimatorController.h"

#include <functional>

namespace Game {

class AnimatorAutoSwitchRolePose : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    // A count below 1 counts as one pose.
    int PoseCount = 1;
    int tBlend = 0;
    std::function<void()> OnPlayPose01;
    std::function<void()> OnPlayPose02;
};

} // namespace Game

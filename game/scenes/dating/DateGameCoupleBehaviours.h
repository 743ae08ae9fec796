#pragma once

// State behaviours of the couple's animator controllers: the idle state's occasional poses, the
// boy's phone pose, and the flirt states' timing events. Each animator builds its own copies.

#include "engine/animation/AnimatorController.h"

#include <functional>

namespace Game {

// On leaving the idle state after more than one full loop, counts the loop; every few counted
// loops (a number drawn from [_RandomMin, _RandomMax)) it sets "pose001" or "pose002" at even
// chance. The first pose comes after the drawn count, later ones one loop later than drawn, as
// the count restarts at -1.
class RoleKissIdle : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* Pose01Trigger = "pose001";
    static constexpr const char* Pose02Trigger = "pose002";

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    int _RandomMin = 2;
    int _RandomMax = 4;
    // -1 until first drawn.
    int _PoseRandom = -1;
    int _PoseIndex = 0;
};

// While open, entering the state named "pose_002" raises OnPose02Enter and leaving it raises
// OnPose02Exit, each with the animator's instance id.
class BoyPlayPose02 : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* PoseState = "pose_002";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool open = false;
    std::function<void(int)> OnPose02Enter;
    std::function<void(int)> OnPose02Exit;
};

// Entry, each frame past the end (normalised time above 0.999) and exit of a flirt start state,
// the exit with its normalised time.
class RoleKissFlirtStart2Cycle : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    std::function<void(float)> OnFlirtAnimStart = [](float) {};
    std::function<void(float)> OnFlirtAnimFinish = [](float) {};
    std::function<void(float)> OnFlirtAnimEnd = [](float) {};
};

// Each frame past the end of its state (normalised time above 0.999) raises OnFlirtAnimStart.
class DataGameStartFlirt : public Engine::StateMachineBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    std::function<void(float)> OnFlirtAnimStart = [](float) {};
};

} // namespace Game

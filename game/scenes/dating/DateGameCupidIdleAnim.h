#pragma once

// State behaviours of the dating cupid's controller: the idle state reports its entry and its exit
// (with the normalized time it left at), and the shoot state reports the moment the shot leaves.
// The level listens to the idle reports and plays a random pose on every fourth full idle loop.

#include "engine/animation/AnimatorController.h"
#include "platform/ioc/Signal.h"

namespace Game {

class DateGameCupidIdleAnim : public Engine::StateMachineBehaviour {
public:
    static Platform::Ioc::Signal<>& OnIdleEnter();
    static Platform::Ioc::Signal<float>& OnIdleExit();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

// The level's count of idle exits: only exits past 0.8 of the loop count, and every fourth one
// asks for a pose (the count then starts again).
class DateGameCupidIdlePoseCounter {
public:
    static constexpr float CountedExitTime = 0.8f;
    static constexpr int ExitsPerPose = 4;

    // True when this exit should play a pose.
    bool OnIdleExit(float normalizedTime);
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

class DateGameCuipidShoot : public Engine::StateMachineBehaviour {
public:
    static constexpr float ShootTime = 0.7f;
    static Platform::Ioc::Signal<>& OnShoot();

    // Cleared by the shot, so that one behaviour shoots once.
    bool canShoot = true;

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

} // namespace Game

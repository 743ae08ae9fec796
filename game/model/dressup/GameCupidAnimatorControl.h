#pragma once

// Drives the cupid's state-machine animator at the end of a dating level: the result flag, the
// end triggers, the idle, and the win or defeat sound once the flight ends. It never names a clip
// of its own, so the character player leaves the cupid's clip to the animator.

#include "engine/scene/Object.h"
#include "studio/core/WeppAudio.h"
#include "studio/ui/QzAnimationData.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Animator;
}

namespace Game {

class GameCupidAnimatorControl : public Quorvane::ISceneAnimationData {
public:
    static constexpr const char* WinSound = "sound_effect/cupid@win-win01";
    static constexpr const char* DefeatSound = "sound_effect/cupid@defeated";

    void SetAnimator(Engine::Animator* animator);
    Engine::Animator* Animator() const { return _animator.Get(); }

    void PlayAnim(const std::string& name);
    void PlayResultAnim(bool result);
    void GameEnd(bool result);
    void FlyEnd();
    void PlayIdle();
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override { return nullptr; }

    // How the end sound is played (not looped): the game's sound entry unless replaced.
    std::function<void(const std::string&)> playSound = [](const std::string& name) {
        Quorvane::WeppAudio::PlaySound(name, false);
    };

private:
    // Without an animator (none found, or destroyed) every call is a no-op.
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game

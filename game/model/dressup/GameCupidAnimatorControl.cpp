/*
 * Passes a level's outcome to an animator. GameEnd stores the result there as a bool, and FlyEnd
 * later reads that same bool back to choose the sound, so the class keeps no result of its own.
 */
#include "game/model/dressup/GameCupidAnimatorControl.h"

#include "engine/animation/Animator.h"

namespace Game {

void GameCupidAnimatorControl::SetAnimator(Engine::Animator* animator) { _animator = animator; }

void GameCupidAnimatorControl::PlayAnim(const std::string& name)
{
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(name);
}

void GameCupidAnimatorControl::PlayResultAnim(bool result)
{
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool("result", result);
}

void GameCupidAnimatorControl::GameEnd(bool result)
{
    // The flag goes in before the trigger, so a transition started by the trigger already sees the
    // new result.
    PlayResultAnim(result);
    PlayAnim("game_end");
}

void GameCupidAnimatorControl::FlyEnd()
{
    Engine::Animator* animator = _animator.Get();
    if (!animator)
        return;
    animator->SetTrigger("fly_end");
    playSound(animator->GetBool("result") ? WinSound : DefeatSound);
}

void GameCupidAnimatorControl::PlayIdle() { PlayAnim("fly_standby"); }

} // namespace Game

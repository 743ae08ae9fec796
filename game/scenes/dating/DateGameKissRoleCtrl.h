#pragma once

// The dating couple's state (idle, flirt, caught, kissing) and the triggers it fires on the two
// roles' animators.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/scenes/dating/DateGameRolerState.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Camera;
class Canvas;
} // namespace Engine

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

class DateGameKissRoleCtrl : public Vostrel::GameView {
public:
    // Flirt start shares the kiss trigger, so an animator already in these states is left alone.
    static constexpr const char* KissStartState = "kiss_start";
    static constexpr const char* KissCycleState = "kiss_cycle";

    // Remembers both roles and their animators (the first under each role, main first).
    void AddKissRole(Quorvane::WeppRoleEntity* mainRole, Quorvane::WeppRoleEntity* lessRole);

    // Idle to flirt.
    void StartFlirt();
    // Flirt to idle; from any other state nothing happens.
    void EndFlirt();
    // Any state but caught to caught.
    void CatchFlirt();
    // Any state to kissing.
    void StartKiss();
    // Sets the state and tells the listener without firing a trigger.
    void ChangeState(DateGameRolerState state);

    DateGameRolerState State() const { return _CurrentState; }
    DateGameRolerState LastState() const { return _LastState; }
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const { return _AnimatorList; }

    std::string start_flirt = "kiss";
    std::string over_flirt = "flirtend";
    std::string catch_flirt = "catch";
    std::string kiss = "kiss";

    std::function<void(DateGameRolerState)> OnStateChange;

    // Set on the scene object; the couple's logic does not use them.
    Engine::Ref<Engine::Canvas> m_UICanvas;
    Engine::Ref<Engine::Camera> _Camera;

protected:
    void SetState(DateGameRolerState state);
    // Sets the trigger on each animator, except the kiss trigger on one already kissing.
    void FireTrigger(const std::string& trigger);

    DateGameRolerState _CurrentState = DateGameRolerState::Idle;
    DateGameRolerState _LastState = DateGameRolerState::Idle;
    Engine::Ref<Quorvane::WeppRoleEntity> _MainRole;
    Engine::Ref<Quorvane::WeppRoleEntity> _LessRole;
    std::vector<Engine::Ref<Engine::Animator>> _AnimatorList;
};

} // namespace Game

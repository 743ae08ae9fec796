/*
 * Keeps the couple's current and last state, references to both roles and their animators, and the
 * trigger names as public strings that can differ per object. Outside code reads the state through
 * State() and can hook OnStateChange.
 */
#pragma once

// The dating couple's state (idle, flirt, caught, kissing) and the triggers it fires on the two
// roles' animators.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/dating/scene/DateGameRolerState.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quorvane {
class WeppRoleEntity;
}

namespace Game {

class DateGameKissRoleCtrl : public Vostrel::GameView {
public:
    void AddKissRole(Quorvane::WeppRoleEntity* mainRole, Quorvane::WeppRoleEntity* lessRole);

    void StartFlirt();
    void EndFlirt();
    void CatchFlirt();
    void StartKiss();
    void ChangeState(DateGameRolerState state);

    DateGameRolerState State() const { return _CurrentState; }

    // By default start_flirt and kiss hold the same text, so the two cannot be told apart by name
    // alone.
    std::string start_flirt = "kiss";
    std::string over_flirt = "flirtend";
    std::string catch_flirt = "catch";
    std::string kiss = "kiss";

    // Empty until someone assigns it; calling an empty std::function throws, so test it first.
    std::function<void(DateGameRolerState)> OnStateChange;

protected:
    // Both states begin as Idle, so a new controller has no earlier state to tell apart.
    DateGameRolerState _CurrentState = DateGameRolerState::Idle;
    DateGameRolerState _LastState = DateGameRolerState::Idle;
    Engine::Ref<Quorvane::WeppRoleEntity> _MainRole;
    Engine::Ref<Quorvane::WeppRoleEntity> _LessRole;
    std::vector<Engine::Ref<Engine::Animator>> _AnimatorList;
};

} // namespace Game

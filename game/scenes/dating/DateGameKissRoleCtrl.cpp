/*
 * Holds one state for the couple and passes each change on in a fixed order: the state is stored,
 * the listener hears it, then the animators get their trigger. StartFlirt, EndFlirt and CatchFlirt
 * ignore calls from states they do not serve, while StartKiss and ChangeState go through from any
 * state. AddKissRole has to run first for triggers to reach an animator.
 */
#include "game/scenes/dating/DateGameKissRoleCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "studio/characters/WeppRoleEntity.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameKissRoleCtrl, Engine::Component, Vostrel::GameView>
    s_type("DateGameKissRoleCtrl", [](Engine::TypeBuilder<DateGameKissRoleCtrl>& t) {
        t.Field("start_flirt", &DateGameKissRoleCtrl::start_flirt)
            .Field("over_flirt", &DateGameKissRoleCtrl::over_flirt)
            .Field("catch_flirt", &DateGameKissRoleCtrl::catch_flirt)
            .Field("kiss", &DateGameKissRoleCtrl::kiss)
            .Field("m_UICanvas", &DateGameKissRoleCtrl::m_UICanvas)
            .Field("_Camera", &DateGameKissRoleCtrl::_Camera);
    });

Engine::Animator* FirstAnimator(Quorvane::WeppRoleEntity* role)
{
    return role ? role->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

} // namespace

void DateGameKissRoleCtrl::AddKissRole(Quorvane::WeppRoleEntity* mainRole, Quorvane::WeppRoleEntity* lessRole)
{
    _MainRole = mainRole;
    _LessRole = lessRole;
    _AnimatorList.clear();
    // A null role or one without an animator is skipped, so the list holds from zero to two
    // entries.
    for (Quorvane::WeppRoleEntity* role : {mainRole, lessRole})
        if (Engine::Animator* animator = FirstAnimator(role))
            _AnimatorList.emplace_back(animator);
}

void DateGameKissRoleCtrl::StartFlirt()
{
    if (_CurrentState != DateGameRolerState::Idle)
        return;
    SetState(DateGameRolerState::Flirt);
    FireTrigger(start_flirt);
}

void DateGameKissRoleCtrl::EndFlirt()
{
    // Ending a flirt after a catch or a kiss must not pull the couple back to idle.
    if (_CurrentState != DateGameRolerState::Flirt)
        return;
    SetState(DateGameRolerState::Idle);
    FireTrigger(over_flirt);
}

void DateGameKissRoleCtrl::CatchFlirt()
{
    if (_CurrentState == DateGameRolerState::Catch)
        return;
    SetState(DateGameRolerState::Catch);
    FireTrigger(catch_flirt);
}

void DateGameKissRoleCtrl::StartKiss()
{
    SetState(DateGameRolerState::Kiss);
    FireTrigger(kiss);
}

void DateGameKissRoleCtrl::ChangeState(DateGameRolerState state) { SetState(state); }

void DateGameKissRoleCtrl::SetState(DateGameRolerState state)
{
    // Also runs when the state stays the same: a second StartKiss leaves both the last and the
    // current state at Kiss and calls the listener again.
    _LastState = _CurrentState;
    _CurrentState = state;
    if (OnStateChange)
        OnStateChange(state);
}

void DateGameKissRoleCtrl::FireTrigger(const std::string& trigger)
{
    for (const auto& ref : _AnimatorList) {
        Engine::Animator* animator = ref.Get();
        if (!animator)
            continue;
        // Compares the trigger's text, so with the default names StartFlirt is filtered here too;
        // give start_flirt another name and it no longer is.
        if (trigger == kiss) {
            const Engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
            if (current.IsName(KissStartState) || current.IsName(KissCycleState))
                continue;
        }
        animator->SetTrigger(trigger);
    }
}

} // namespace Game

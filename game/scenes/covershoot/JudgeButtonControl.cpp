/*
 * Puts a rewarded-video lock in front of a normal button click. Start sets up the lock label, and
 * OnClick then either hands the tap to the label or performs the real click. The label calls back
 * into OnClick when it is released, so both ways of opening the button end in the same code.
 */
#include "game/scenes/covershoot/JudgeButtonControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/covershoot/ButtonStateControl.h"
#include "game/scenes/covershoot/GroupItemStateModel.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<JudgeButtonControl, Engine::Component, Quorvane::WeppUINormalButton,
                            Quorvane::IWeppUIButton>
    s_type("JudgeButtonControl", [](Engine::TypeBuilder<JudgeButtonControl>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("_stateControl", &JudgeButtonControl::_stateControl);
    });

} // namespace

void JudgeButtonControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(groupItemStateModel);
}

void JudgeButtonControl::Start()
{
    WeppUINormalButton::Start();
    InitStatusControl();
}

void JudgeButtonControl::InitStatusControl()
{
    if (!_stateControl)
        _stateControl = GetSceneObject()->GetComponentInChildren<ButtonStateControl>(true);
    ButtonStateControl* control = _stateControl.Get();
    // A button without a label is simply never locked: OnClick goes straight to the normal click,
    // and the lock type stays Non, so no video use is recorded.
    if (!control)
        return;
    _curLocktype = Quorvane::WeppLockType::RV;
    control->InitState(GetButtonStateData(), groupItemStateModel);
    Engine::Ref<JudgeButtonControl> self(this);
    // The label keeps this callback, so it captures a Ref and does nothing once the button is
    // gone.
    control->OnReleased = [self] {
        if (self)
            self->OnClick();
    };
}

// The object's name is the item id, so renaming the object changes which unlock it answers to.
Quorvane::WeppLockableItemData JudgeButtonControl::GetButtonStateData() const
{
    Quorvane::WeppLockableItemData data;
    data.itemId = GetSceneObject()->Name();
    data.lockType = Quorvane::WeppLockType::RV;
    return data;
}

void JudgeButtonControl::OnClick()
{
    ButtonStateControl* control = _stateControl.Get();
    // Asked again on each tap, so an unlock made elsewhere in the model can take effect without
    // this button being told.
    if (control && !control->IsPurchased()) {
        control->Work();
        return;
    }
    WeppUINormalButton::OnClick();
    OnItemUsed(_curLocktype);
}

void JudgeButtonControl::OnItemUsed(Quorvane::WeppLockType lockType)
{
    if (lockType == Quorvane::WeppLockType::RV)
        _isUsedRv = true;
}

} // namespace Game

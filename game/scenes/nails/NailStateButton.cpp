/*
 * Switches the salon's state button between its two pictures and passes clicks on to its owner. A
 * click changes nothing here: it only runs onStateClick, and the owner decides the next state and
 * calls SetState.
 */
#include "game/scenes/nails/NailStateButton.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/record/GameRecordStateModel.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<NailStateButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("NailStateButton", [](Engine::TypeBuilder<NailStateButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_SpiteHand", &NailStateButton::m_SpiteHand).Field("m_SpiteFinger", &NailStateButton::m_SpiteFinger);
    });

} // namespace

void NailStateButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(recordStateModel);
}

void NailStateButton::Start()
{
    WeppUINormalButton::Start();
    SetState(NailButtonState::Finger);
}

void NailStateButton::OnClick()
{
    WeppUINormalButton::OnClick();
    onStateClick();
}

// A repeated state does nothing, so Start leaves the button alone if Finger was set before it.
// Finger also resets the recorded finger to -1, while Hand keeps it.
void NailStateButton::SetState(NailButtonState state)
{
    if (state == m_State)
        return;
    m_State = state;
    const bool finger = state == NailButtonState::Finger;
    if (finger && recordStateModel)
        recordStateModel->SetCurSelectFinger(-1);
    if (Engine::Image* image = MainImage())
        image->SetSprite(finger ? m_SpiteFinger : m_SpiteHand);
}

} // namespace Game

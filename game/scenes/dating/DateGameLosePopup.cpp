/*
 * Decides what a lost level offers and records a replay in canReplay before the popup hides. The
 * replay button and the rewarded video meet in Replay; other buttons go to the base. Start sets up
 * the base first, then InitUI reduces the choice if the first task is still open.
 */
#include "game/scenes/dating/DateGameLosePopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameRecordStateModel.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameLosePopup, Engine::Component, DateGamePopupBase>
    s_type("DateGameLosePopup", [](Engine::TypeBuilder<DateGameLosePopup>& t) {
        DateGamePopupBase::DescribeBaseFields(t);
        t.Field("m_ReplayButton", &DateGameLosePopup::m_ReplayButton)
            .Field("m_FinishButton", &DateGameLosePopup::m_FinishButton);
    });

} // namespace

void DateGameLosePopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    DateGamePopupBase::DeclareInjections(in);
    in(RecordStateModel);
}

void DateGameLosePopup::Start()
{
    DateGamePopupBase::Start();
    InitUI();
}

void DateGameLosePopup::InitUI()
{
    // Without the injected model the popup keeps its normal two buttons.
    if (!RecordStateModel || RecordStateModel->IsFirstTaskComplete())
        return;
    canReplay = true;
    if (Engine::SceneObject* replay = m_ReplayButton.Get())
        replay->GetTransform().SetLocalPosition({0, -150, 0});
    if (Engine::SceneObject* finish = m_FinishButton.Get())
        finish->SetActive(false);
}

void DateGameLosePopup::OnButtonClick(Quorvane::IWeppUIButton* button)
{
    if (IsClosing() || !button)
        return;
    if (button->UseButtonID() && button->ButtonID() == WeppUIButtonID::Popup_Replay)
        Replay();
    else
        DateGamePopupBase::OnButtonClick(button);
}

void DateGameLosePopup::Replay()
{
    // Checked again because the video's callback arrives here without passing through
    // OnButtonClick.
    if (IsClosing())
        return;
    canReplay = true;
    HidePoup();
}

void DateGameLosePopup::OnRvReleased() { Replay(); }

} // namespace Game

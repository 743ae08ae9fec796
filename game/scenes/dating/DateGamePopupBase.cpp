/*
 * Runs a popup from opening to closing: Start shows it, a scale tween grows the panel, and the
 * tween's end reports OnPopupOpen before PopupOpen and the sound. The close button and the back
 * button both end in HidePoup, which shrinks the panel, switches the root off and reports
 * OnPopupClose. Without a panel, delayed calls of the same length stand in for the tweens, so the
 * events still come.
 */
#include "game/scenes/dating/DateGamePopupBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/missions/MissionController.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/PopupInput.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGamePopupBase, Engine::Component, Vostrel::GameView>
    s_type("DateGamePopupBase",
           [](Engine::TypeBuilder<DateGamePopupBase>& t) { DateGamePopupBase::DescribeBaseFields(t); });

constexpr float HeadSize = 120.0f;

// An empty picture leaves the image as it is; a set one is sized to HeadSize on both sides,
// whatever the sprite's own size.
void ShowPortrait(Engine::Image* image, MissionServices::Portrait picture)
{
    if (!image || !picture)
        return;
    image->SetSprite(std::move(picture));
    if (auto* rect = image->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({HeadSize, HeadSize});
}

void ClearPortrait(Engine::Image* image)
{
    if (image)
        image->SetSprite(nullptr);
}

} // namespace

void DateGamePopupBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(ButtonClickSignal)(backButtonService)(soundManager);
}

void DateGamePopupBase::Start()
{
    GameView::Start();
    m_MainController = Quorvane::WeppMainController::Instance();
    ShowPopup();
}

void DateGamePopupBase::AddListeners()
{
    GameView::AddListeners();
    if (ButtonClickSignal)
        m_clickConnection =
            ButtonClickSignal->AddListener(*this, [this](Quorvane::IWeppUIButton* button) { OnButtonClick(button); });
    if (Engine::SceneObject* panel = m_parent.Get())
        panel->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    SubscribeToBackButtonEvent();
}

void DateGamePopupBase::RemoveListeners()
{
    m_clickConnection.Disconnect();
    // Scale tweens belong to the panel and the delayed calls to the popup, so both owners have to
    // be cancelled.
    Platform::Tween::CancelAll(this);
    if (Engine::SceneObject* panel = m_parent.Get())
        Platform::Tween::CancelAll(panel);
    ClearPortrait(m_mainEntityHead.Get());
    ClearPortrait(m_secondEntityHead.Get());
    UnSubscribeFromBackButtonEvent();
    m_MainController = nullptr;
    GameView::RemoveListeners();
}

void DateGamePopupBase::SubscribeToBackButtonEvent()
{
    Quorvane::PopupInput::SubscribeToBackButton(backButtonService, this);
}

void DateGamePopupBase::UnSubscribeFromBackButtonEvent()
{
    Quorvane::PopupInput::UnSubscribeFromBackButton(backButtonService, this);
}

// Without a main controller the press closes the popup; with touch disabled it closes nothing but
// still returns true.
bool DateGamePopupBase::HandleBackButtonPress()
{
    if (!m_MainController || m_MainController->TouchEnable())
        HidePoup();
    return true;
}

void DateGamePopupBase::ShowPopup()
{
    // Without a current mission the name is emptied and the portraits are left alone.
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (m_name)
        m_name->SetText(mission ? mission->GetBothEntityName() : std::string());
    StartRoutine(FreshHead(mission), "FreshHead");
    Engine::SceneObject* panel = m_parent.Get();
    if (panel)
        panel->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    PlaySound(OpenSound);
    // The callback runs ScaleTime later, when the popup may be gone; the Ref then gives null and
    // nothing is reported.
    Engine::Ref<DateGamePopupBase> self(this);
    auto opened = [self]() {
        DateGamePopupBase* popup = self.Get();
        if (!popup)
            return;
        if (popup->OnPopupOpen)
            popup->OnPopupOpen(popup->CupidTrans.Get());
        popup->PopupOpen();
        popup->ShowSFX();
    };
    if (panel)
        Platform::Tween::Scale(panel, Engine::Vector3::One(), ScaleTime).OnComplete(opened);
    else
        Platform::Tween::DelayedCall(ScaleTime, opened, this);
}

Engine::Routine DateGamePopupBase::FreshHead(MissionData* mission)
{
    if (mission) {
        // Only pictures returned at once are shown, as this callback drops a later one.
        auto nothing = [](MissionServices::Portrait) {};
        if (m_mainEntityHead)
            ShowPortrait(m_mainEntityHead.Get(), mission->MainEntitySprite(nothing));
        if (m_secondEntityHead)
            ShowPortrait(m_secondEntityHead.Get(), mission->SecondEntitySprite(nothing));
    }
    // The yield makes this function a coroutine; the portraits are set before it.
    co_yield nullptr;
}

void DateGamePopupBase::HidePoup()
{
    // A second press during the shrinking would otherwise report OnPopupClose twice.
    if (m_closing)
        return;
    m_closing = true;
    Engine::Ref<DateGamePopupBase> self(this);
    auto closed = [self]() {
        DateGamePopupBase* popup = self.Get();
        if (!popup)
            return;
        if (Engine::SceneObject* root = popup->m_Root.Get())
            root->SetActive(false);
        // The root is already off when the handler runs, and canReplay is read now, not when
        // closing began.
        if (popup->OnPopupClose)
            popup->OnPopupClose(popup->canReplay);
    };
    if (Engine::SceneObject* panel = m_parent.Get()) {
        // An opening tween still running would scale the same panel against this one.
        Platform::Tween::CancelAll(panel);
        Platform::Tween::Scale(panel, Engine::Vector3::Zero(), ScaleTime).OnComplete(closed);
    } else {
        Platform::Tween::DelayedCall(ScaleTime, closed, this);
    }
}

void DateGamePopupBase::OnButtonClick(Quorvane::IWeppUIButton* button)
{
    if (m_closing || !button)
        return;
    // Buttons that use an ID are ignored, even if their key equals CloseKey.
    if (!button->UseButtonID() && button->ButtonKey() == CloseKey)
        HidePoup();
}

void DateGamePopupBase::ShowSFX() { PlaySound(ShownSound); }

void DateGamePopupBase::PlaySound(const char* clip)
{
    if (soundManager)
        soundManager->PlaySound(std::vector<std::string>{clip}, Vostrel::SoundLayer::Main, false);
}

} // namespace Game

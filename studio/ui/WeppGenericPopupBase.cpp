/*
 * Runs a popup from its scale-in to its removal, with the close button, the back key and the
 * remove signal all meeting in CloseBtnClick. Start prepares the references, begins the scale-in
 * and announces the popup; closing scales the panel out and ends in ClosePopup. Both animations go
 * through ScaleTo, which calls the next stage when its time is up. AddListeners and
 * RemoveListeners frame the period in which the popup reacts to input, and m_closing, once set,
 * stays set.
 */
#include "studio/ui/WeppGenericPopupBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/PopupInput.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppGenericPopupBase, Engine::Component>
    s_popup("WeppGenericPopupBase", [](Engine::TypeBuilder<WeppGenericPopupBase>& t) {
        t.Field("m_ScaleParent", &WeppGenericPopupBase::m_ScaleParent)
            .Field("m_ModaleView", &WeppGenericPopupBase::m_ModaleView)
            .Field("mNormalAniTime", &WeppGenericPopupBase::mNormalAniTime)
            .Field("m_PopupKey", &WeppGenericPopupBase::m_PopupKey)
            .Field("m_NeedAudio", &WeppGenericPopupBase::m_NeedAudio)
            .Field("m_IgnoreTimeScale", &WeppGenericPopupBase::m_IgnoreTimeScale);
    });

constexpr const char* ShowPopupAudio = "showPopupAudio";

} // namespace

void WeppGenericPopupBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(popupShowSignal)(popupClosedSignal)(m_CloseSignal)(soundManagerPop)(uiButtonClickSignal)(backButtonService);
}

void WeppGenericPopupBase::AddListeners()
{
    GameView::AddListeners();
    if (uiButtonClickSignal)
        m_clickConnection =
            uiButtonClickSignal->AddListener(*this, [this](IWeppUIButton* button) { OnUIButtonClick(button); });
    if (m_CloseSignal)
        m_removeConnection = m_CloseSignal->AddListener(*this, [this]() { CloseBtnClick(); });
    SubscribeToBackButtonEvent();
}

void WeppGenericPopupBase::RemoveListeners()
{
    // The handlers capture this, so both connections are cut here along with the back button
    // subscription.
    GameView::RemoveListeners();
    m_clickConnection.Disconnect();
    m_removeConnection.Disconnect();
    UnSubscribeFromBackButtonEvent();
}

void WeppGenericPopupBase::Start()
{
    GameView::Start();
    // Init must come before anything can close the popup, as it finds the modal view that
    // ClosePopup closes and the controller that the back key asks.
    Init();
    ShowPopup();
    if (popupShowSignal)
        popupShowSignal->Dispatch(m_PopupKey);
}

void WeppGenericPopupBase::OnDestroy()
{
    Clean();
    GameView::OnDestroy();
}

void WeppGenericPopupBase::SubscribeToBackButtonEvent() { PopupInput::SubscribeToBackButton(backButtonService, this); }

void WeppGenericPopupBase::UnSubscribeFromBackButtonEvent()
{
    PopupInput::UnSubscribeFromBackButton(backButtonService, this);
}

void WeppGenericPopupBase::Init()
{
    if (!m_ModaleView)
        m_ModaleView = GetComponent<Vostrel::AppModalView>();
    m_MainController = WeppMainController::Instance();
}

// Drops the reference only; the modal view itself is not closed.
void WeppGenericPopupBase::Clean() { m_ModaleView.Reset(); }

void WeppGenericPopupBase::ShowPopup()
{
    if (m_NeedAudio && soundManagerPop)
        soundManagerPop->PlaySound({ShowPopupAudio}, Vostrel::SoundLayer::Main, false);
    // Starts from nothing, so that the panel is not seen at full size before the scale-in.
    if (Engine::SceneObject* panel = m_ScaleParent.Get())
        panel->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    GetSceneObject()->SetActive(true);
    ScaleTo(1, &WeppGenericPopupBase::OnShowFinished);
}

void WeppGenericPopupBase::CloseBtnClick()
{
    // A second request during the scale-out would otherwise restart it and run ClosePopup again.
    if (m_closing)
        return;
    m_closing = true;
    // Ends a scale-in still under way, which would pull against the scale-out. The scale-out takes
    // its full time from the size reached: with mNormalAniTime 0.5, closing at 0.2 seconds reaches
    // ClosePopup at about 0.7.
    if (Engine::SceneObject* panel = m_ScaleParent.Get())
        Platform::Tween::CancelAll(panel);
    ScaleTo(0, &WeppGenericPopupBase::ClosePopup);
}

void WeppGenericPopupBase::ScaleTo(float to, void (WeppGenericPopupBase::*done)())
{
    Engine::Ref<WeppGenericPopupBase> self(this);
    // The tween can outlive the popup, so the callback holds a Ref and checks it. Calling through
    // the member pointer is still virtual, so a subclass's OnShowFinished or ClosePopup is the one
    // that runs.
    auto finish = [self, done]() {
        if (WeppGenericPopupBase* popup = self.Get())
            (popup->*done)();
    };
    Engine::SceneObject* panel = m_ScaleParent.Get();
    if (!panel) {
        // Nothing to animate: the stage ends after the same time.
        Platform::Tween::DelayedCall(mNormalAniTime, finish, this).SetIgnoreTimeScale(m_IgnoreTimeScale);
        return;
    }
    Platform::Tween::Scale(panel, Engine::Vector3{to, to, to}, mNormalAniTime)
        .SetEase(Platform::Tween::Ease::InOutSine)
        .SetIgnoreTimeScale(m_IgnoreTimeScale)
        .OnComplete(finish);
}

void WeppGenericPopupBase::ClosePopup()
{
    // Members are read after Close, so the component has to outlive that call.
    if (Vostrel::AppModalView* view = m_ModaleView.Get())
        view->Close();
    if (popupClosedSignal)
        popupClosedSignal->Dispatch(m_PopupKey);
    if (onClose)
        onClose();
}

void WeppGenericPopupBase::OnUIButtonClick(IWeppUIButton* button) { PopupInput::RouteButtonClick(*this, button); }

void WeppGenericPopupBase::OnButtonClickWithButtonId(Game::WeppUIButtonID buttonId)
{
    // An override that does not pass Popup_Close on to this method loses the close button.
    if (buttonId == Game::WeppUIButtonID::Popup_Close)
        CloseBtnClick();
}

bool WeppGenericPopupBase::OnBackButtonPress()
{
    // Without a controller, touch counts as enabled.
    if (!m_MainController || m_MainController->TouchEnable())
        CloseBtnClick();
    return true;
}

} // namespace Quorvane

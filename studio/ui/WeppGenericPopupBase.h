#pragma once

// The base of the game's popups: modal views whose controlling component derives from it. When
// the popup first runs it plays its appear sound, scales its panel in and announces its key on
// WeppPopupShowSignal; a Popup_Close button, the back key or WeppRemovePopupSignal scale it out
// and close its modal view, then WeppPopupClosedSignal carries its key and onClose runs. While it
// is registered and active the popup hears every studio button click of the game and branches on
// the button's id or key; subclasses add their buttons to OnButtonClickWithButtonId/Name.
//
// The generic two-button alert's content is filled by GameUIAlertViewContentAdjuster.

#include "framework/kernel/GameView.h"
#include "framework/scenes/AppModalView.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/SoundManager.h"
#include "studio/core/GameUIAlertViewContentAdjuster.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Text;
}

namespace Quorvane {

class WeppMainController;

class WeppGenericPopupBase : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Start() override;
    void OnDestroy() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }
    virtual void Init();
    virtual void Clean();
    // The appear sound and the scale-in; OnShowFinished when it ends.
    virtual void ShowPopup();
    virtual void OnShowFinished() {}
    // The scale-out, then ClosePopup. Ignored while the popup already closes.
    virtual void CloseBtnClick();
    // Closes the modal view at once, then the closed signal with the key, then onClose.
    virtual void ClosePopup();
    virtual void OnUIButtonClick(IWeppUIButton* button);
    // Popup_Close closes the popup; other ids are the subclasses'.
    virtual void OnButtonClickWithButtonId(Game::WeppUIButtonID buttonId);
    virtual void OnButtonClickWithButtonName(const std::string& /*buttonName*/) {}
    // Closes the popup unless touch is off; the press is taken either way.
    virtual bool OnBackButtonPress();

    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    bool IsClosing() const { return m_closing; }

    // Set in the scene data (or by the subclass).
    Engine::Ref<Engine::SceneObject> m_ScaleParent;
    Engine::Ref<Vostrel::AppModalView> m_ModaleView;
    float mNormalAniTime = 0.5f;
    std::string m_PopupKey;
    bool m_NeedAudio = true;
    bool m_IgnoreTimeScale = true;
    std::function<void()> onClose;

    std::shared_ptr<WeppPopupShowSignal> popupShowSignal;
    std::shared_ptr<WeppPopupClosedSignal> popupClosedSignal;
    std::shared_ptr<WeppRemovePopupSignal> m_CloseSignal;
    std::shared_ptr<Vostrel::SoundManager> soundManagerPop;
    std::shared_ptr<WeppUIButtonClickSignal> uiButtonClickSignal;
    Vostrel::BackButtonService* backButtonService = nullptr;

protected:
    WeppMainController* m_MainController = nullptr;

private:
    // Scales m_ScaleParent to `to`, then runs `done` (when the popup still lives).
    void ScaleTo(float to, void (WeppGenericPopupBase::*done)());

    bool m_closing = false;
    Platform::Ioc::Connection m_clickConnection;
    Platform::Ioc::Connection m_removeConnection;
};

} // namespace Quorvane

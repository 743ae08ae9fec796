#pragma once

// The game's own buttons and popup bases over the studio kit: a view that answers the back key,
// buttons that open a popup or enter a scene by their key, the debug interstitial switch, the
// achievements popup, the popup base whose back key taps its back button, and the sound button
// that refreshes after every scene load.

#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/ModalityManager.h"
#include "publishing/sdk/RateUsService.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/WeppGenericPopupBase.h"
#include "studio/ui/WeppPlatformButtons.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Game {

// Reports that the map's current mission has started. The map and dating halves, which sit above
// the shell, implement it; the composition root binds it.
class IGameMissionStartReport {
public:
    virtual ~IGameMissionStartReport() = default;
    virtual void ReportCurMissionStarted() = 0;
};

// A view that takes the back key while it is registered: it consumes every press and runs
// OnBackButtonClick while the studio's touch is on.
class GameBackView : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }
    virtual bool OnBackButtonPress();
    virtual void OnBackButtonClick() {}

    Vostrel::BackButtonService* backButtonService = nullptr;
};

// Opens the popup named by its key, with its mask; an empty key does nothing at all.
class GamePopupButton : public Quorvane::WeppUINormalButton {
public:
    void OnClick() override;

    Vostrel::IModalMaskType MaskType = Vostrel::IModalMaskType::Masked;
};

// Enters the scene of its id, or of its key read as a scene name, and reports the current
// mission's start. An unknown name is logged and nothing else happens; scene None does nothing.
class GameSceneButton : public Quorvane::WeppUINormalButton {
public:
    void OnClick() override;
};

// The debug switch of interstitial ads, shown only in god mode; its label tells whether
// interstitials show.
class GameShowInterstitialButton : public Quorvane::WeppUINormalButton {
public:
    void OnRegister() override;
    void OnClick() override;

    Engine::Ref<Engine::Text> nameText;

private:
    void Relabel();
};

// The achievements popup: its "showachievement" button closes it and then opens
// "AchievementPopup".
class ViewAchievementsPopup : public Quorvane::WeppGenericPopupBase {
public:
    static constexpr const char* AchievementPopupName = "AchievementPopup";

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
};

// The base of the game's popups: the back key closes the popup and then reports a tap on its
// back button, so listeners react as to that tap.
class CommonGenericPopup : public Quorvane::WeppGenericPopupBase {
public:
    bool OnBackButtonPress() override;

    Engine::Ref<Quorvane::WeppUINormalButton> backButton;
};

// The rate-us popup. "Later" and the close button report `Close` with the ask-me-again state,
// "RateNow" reports `Rate` and never again (the popup stays open), "AskMe" flips the tick. While
// it shows, the map's cupid is lent to it through MissionPopupShowHide, and the dialog camera
// sees only the Default and UI layers.
class GameRateUsPopup : public Quorvane::WeppGenericPopupBase {
public:
    enum class RateUsDialogResult : int { Rate = 0, Later = 1, Close = 2 };
    static constexpr const char* DialogCameraName = "DialogCanvas Camera";

    void Init() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;

    // Set by the map scene: (shown, where the cupid goes, its scale).
    static inline std::function<void(bool, Engine::Transform*, Engine::Vector3)> MissionPopupShowHide;

    Engine::Ref<Engine::SceneObject> m_AskTrue;
    Engine::Ref<Engine::SceneObject> m_CupidNode;
    // The game's rate-us service when one is bound; tests set their own.
    std::shared_ptr<Vostrel::Publishing::IRateUsService> rateUsService;
    bool mAskStatus = false;

private:
    void OnPopupClosed();
    void Report(RateUsDialogResult result, bool never);

    std::optional<uint32_t> m_recordCullingMask;
};

// The sound switch, refreshed after every scene load.
class GameSoundButton : public Quorvane::WeppScoundButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    std::shared_ptr<Quorvane::WeppSceneLoadingFinishSignal> SceneLoadingFinish;

private:
    Platform::Ioc::Connection m_loadingConnection;
};

} // namespace Game

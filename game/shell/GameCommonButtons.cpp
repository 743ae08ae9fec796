/*
 * Handles the clicks of the game's shared buttons and popups: opening popups, entering scenes, the
 * debug switch for interstitials, the rate-us dialog and the sound icon. The buttons extend a
 * studio button and mostly run its click handling before their own action. Popups act through
 * their close callback, which is set before closing starts. Back presses, on the back view and the
 * common popup alike, are ignored while the studio controller has touch switched off.
 */
#include "game/shell/GameCommonButtons.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"

#include <exception>

namespace Game {
namespace {

using Quorvane::IWeppUIButton;
using Quorvane::WeppUINormalButton;

const Engine::TypeRegistrar<GameBackView, Engine::Component> s_backView("GameBackView", [](auto&) {});
const Engine::TypeRegistrar<GamePopupButton, Engine::Component, IWeppUIButton>
    s_popupButton("GamePopupButton", [](Engine::TypeBuilder<GamePopupButton>& t) {
        t.FieldsOf<WeppUINormalButton>().Field("MaskType", &GamePopupButton::MaskType);
    });
const Engine::TypeRegistrar<GameSceneButton, Engine::Component, IWeppUIButton>
    s_sceneButton("GameSceneButton", [](auto& t) { t.template FieldsOf<WeppUINormalButton>(); });
const Engine::TypeRegistrar<GameShowInterstitialButton, Engine::Component, IWeppUIButton>
    s_interstitialButton("GameShowInterstitialButton", [](auto& t) { t.template FieldsOf<WeppUINormalButton>(); });
const Engine::TypeRegistrar<ViewAchievementsPopup, Engine::Component>
    s_achievements("ViewAchievementsPopup", [](auto& t) { t.template FieldsOf<Quorvane::WeppGenericPopupBase>(); });
const Engine::TypeRegistrar<CommonGenericPopup, Engine::Component>
    s_commonPopup("CommonGenericPopup", [](Engine::TypeBuilder<CommonGenericPopup>& t) {
        t.FieldsOf<Quorvane::WeppGenericPopupBase>().Field("backButton", &CommonGenericPopup::backButton);
    });
const Engine::TypeRegistrar<GameRateUsPopup, Engine::Component>
    s_rateUsPopup("GameRateUsPopup", [](Engine::TypeBuilder<GameRateUsPopup>& t) {
        t.FieldsOf<Quorvane::WeppGenericPopupBase>()
            .Field("m_AskTrue", &GameRateUsPopup::m_AskTrue)
            .Field("m_CupidNode", &GameRateUsPopup::m_CupidNode)
            .Field("mAskStatus", &GameRateUsPopup::mAskStatus);
    });
const Engine::TypeRegistrar<GameSoundButton, Engine::Component, IWeppUIButton>
    s_soundButton("GameSoundButton", [](auto& t) { t.template FieldsOf<Quorvane::WeppScoundButton>(); });

bool StudioTouchEnabled()
{
    // With no controller there is nothing to block input, so touch counts as enabled.
    Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance();
    return !controller || controller->TouchEnable();
}

} // namespace

void GameBackView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(backButtonService);
}

void GameBackView::AddListeners()
{
    GameView::AddListeners();
    SubscribeToBackButtonEvent();
}

void GameBackView::RemoveListeners()
{
    UnSubscribeFromBackButtonEvent();
    GameView::RemoveListeners();
}

void GameBackView::SubscribeToBackButtonEvent()
{
    if (backButtonService)
        backButtonService->AddListener(this);
}

void GameBackView::UnSubscribeFromBackButtonEvent()
{
    if (backButtonService)
        backButtonService->RemoveListener(this);
}

bool GameBackView::OnBackButtonPress()
{
    if (StudioTouchEnabled())
        OnBackButtonClick();
    // The result is true even when touch is off and the click was skipped, so the caller cannot
    // tell the two cases apart.
    return true;
}

void GamePopupButton::OnClick()
{
    const std::string key = ButtonKey();
    // A button without a key does nothing at all; even the base click handling is left out.
    if (key.empty())
        return;
    WeppUINormalButton::OnClick();
    Quorvane::WeppMainController::ShowPopup(key, MaskType, WeppAudioID::None);
}

void GameSceneButton::OnClick()
{
    // Errors end here as log lines, so a misnamed scene or a failure while entering one does not
    // leave the click handler as an exception.
    try {
        WeppSceneID scene = WeppSceneID::None;
        if (UseButtonID()) {
            // With UseButtonID the number is taken as the scene directly and the key is not looked
            // at; otherwise the key has to parse as a scene name.
            scene = static_cast<WeppSceneID>(static_cast<int32_t>(ButtonID()));
        } else {
            const std::string key = ButtonKey();
            if (key.empty())
                return;
            std::optional<WeppSceneID> parsed = ParseSceneID(key);
            if (!parsed)
                throw std::invalid_argument("no scene is named '" + key + "'");
            scene = *parsed;
        }
        if (scene == WeppSceneID::None)
            return;
        // Reached once the scene is known, so a button with an empty key, an unknown name or the
        // None scene gives no base click response.
        WeppUINormalButton::OnClick();
        Quorvane::WeppMainController::EnterScene(scene);
        if (auto report = Quorvane::WeppRoot::GetInstance<IGameMissionStartReport>())
            report->ReportCurMissionStarted();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameSceneButton: ") + e.what());
    } catch (...) {
        Engine::Debug::LogError("GameSceneButton: unknown error");
    }
}

void GameShowInterstitialButton::OnRegister()
{
    WeppUINormalButton::OnRegister();
    nameText = GetSceneObject()->GetComponentInChildren<Engine::Text>(true);
    // Outside god mode the button hides itself on registration. OnClick checks the mode again,
    // because the setting may have changed since then.
    if (!Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled())
        GetSceneObject()->SetActive(false);
    Relabel();
}

void GameShowInterstitialButton::OnClick()
{
    WeppUINormalButton::OnClick();
    auto& settings = Quorvane::WeppDebugSettingsData::Instance();
    if (!settings.IsGodModeEnabled())
        return;
    settings.SetIsSkipInterstitialEnabled(!settings.IsSkipInterstitialEnabled());
    Relabel();
}

void GameShowInterstitialButton::Relabel()
{
    // The label tells whether interstitials are shown, the opposite of the stored setting: with
    // skipping enabled it reads "Show Interstitial:false".
    if (Engine::Text* text = nameText.Get())
        text->SetText(Quorvane::WeppDebugSettingsData::Instance().IsSkipInterstitialEnabled()
                          ? "Show Interstitial:false"
                          : "Show Interstitial:true");
}

void ViewAchievementsPopup::OnButtonClickWithButtonName(const std::string& buttonName)
{
    WeppGenericPopupBase::OnButtonClickWithButtonName(buttonName);
    if (buttonName != "showachievement")
        return;
    // The achievements popup opens from the close callback, so the callback must be in place
    // before CloseBtnClick. It captures nothing and therefore does not depend on this popup still
    // existing when it runs.
    onClose = [] {
        Quorvane::WeppMainController::ShowPopup(AchievementPopupName, Vostrel::IModalMaskType::NonMasked,
                                                WeppAudioID::None);
    };
    CloseBtnClick();
}

bool CommonGenericPopup::OnBackButtonPress()
{
    if (!StudioTouchEnabled())
        return true;
    CloseBtnClick();
    // A back press is passed on as a click of backButton, so listeners to the click signal hear of
    // it as they would of a tap.
    if (uiButtonClickSignal)
        uiButtonClickSignal->Dispatch(backButton.Get());
    return true;
}

void GameRateUsPopup::Init()
{
    onClose = [this] { OnPopupClosed(); };
    if (m_AskTrue)
        m_AskTrue->SetActive(mAskStatus);
    // A service that is already set is kept; otherwise it is taken from the studio context if one
    // is bound there. With neither, Report logs a warning instead.
    if (!rateUsService) {
        Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
        if (context && context->GetInjectionBinder().HasBinding<Vostrel::Publishing::IRateUsService>())
            rateUsService = context->GetInjectionBinder().GetInstance<Vostrel::Publishing::IRateUsService>();
    }
    WeppGenericPopupBase::Init();
}

void GameRateUsPopup::OnShowFinished()
{
    WeppGenericPopupBase::OnShowFinished();
    if (MissionPopupShowHide)
        MissionPopupShowHide(true, m_CupidNode ? &m_CupidNode->GetTransform() : nullptr, Engine::Vector3(9, 9, 9));
    Engine::SceneObject* dialogCamera = Engine::SceneObject::Find(DialogCameraName);
    if (auto* camera = dialogCamera ? dialogCamera->GetComponent<Engine::Camera>() : nullptr) {
        // The camera's own mask is remembered before it is narrowed to the Default and UI layers,
        // so that OnPopupClosed can put it back.
        m_recordCullingMask = camera->CullingMask();
        camera->SetCullingMask(Engine::LayerMask::GetMask({"Default", "UI"}));
    }
}

void GameRateUsPopup::CloseBtnClick()
{
    // A second close request while the popup is closing is dropped, so the service gets one Close
    // answer for it, not two.
    if (IsClosing())
        return;
    Report(RateUsDialogResult::Close, mAskStatus);
    WeppGenericPopupBase::CloseBtnClick();
}

void GameRateUsPopup::OnButtonClickWithButtonName(const std::string& buttonName)
{
    // "Later" shares the path of the close button, while "RateNow" always reports with never set
    // to true, whatever the tick says. "AskMe" merely flips the tick, which is reported on
    // closing: starting from false, "AskMe" and then "Later" send Close with true.
    if (buttonName == "Later") {
        CloseBtnClick();
    } else if (buttonName == "RateNow") {
        Report(RateUsDialogResult::Rate, true);
    } else if (buttonName == "AskMe") {
        mAskStatus = !mAskStatus;
        if (m_AskTrue)
            m_AskTrue->SetActive(mAskStatus);
    }
}

void GameRateUsPopup::OnPopupClosed()
{
    if (MissionPopupShowHide)
        MissionPopupShowHide(false, nullptr, Engine::Vector3(0, 0, 0));
    // The camera is looked up by name again, as it may have gone while the popup was open. If no
    // mask was recorded, for example because the popup closed before its show finished, the camera
    // is left as it is.
    Engine::SceneObject* dialogCamera = Engine::SceneObject::Find(DialogCameraName);
    if (auto* camera = dialogCamera ? dialogCamera->GetComponent<Engine::Camera>() : nullptr;
        camera && m_recordCullingMask)
        camera->SetCullingMask(*m_recordCullingMask);
}

void GameRateUsPopup::Report(RateUsDialogResult result, bool never)
{
    if (rateUsService)
        rateUsService->DialogResultEvent(static_cast<int>(result), never, false);
    else
        Engine::Debug::LogWarning("GameRateUsPopup: no rate-us service is bound; the answer is not kept");
}

void GameSoundButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppScoundButton::DeclareInjections(in);
    in(SceneLoadingFinish);
}

void GameSoundButton::AddListeners()
{
    WeppScoundButton::AddListeners();
    if (SceneLoadingFinish)
        m_loadingConnection = SceneLoadingFinish->AddListener(*this, [this]() {
            // The icon is fetched only if it is still unset, and the sprite is then refreshed each
            // time a scene finishes loading.
            if (!m_IconImage)
                m_IconImage = GetSceneObject()->GetComponent<Engine::Image>();
            UpdateSprite();
        });
}

void GameSoundButton::RemoveListeners()
{
    // Disconnected before the base drops its own listeners, the reverse of the order in
    // AddListeners.
    m_loadingConnection.Disconnect();
    WeppScoundButton::RemoveListeners();
}

} // namespace Game

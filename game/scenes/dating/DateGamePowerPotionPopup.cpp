/*
 * Works out what the potion button offers, keeps the player's choice and settles it on closing.
 * InitPowerState derives powerState from the stored stock and InitUI shows it, so they run in that
 * order, at Init, on a refresh signal and after a video. Button names lead to PlayPower, which
 * toggles the choice or requests a video, or to CloseBtnClick. The choice lives only in
 * usePowerPotion until ClosePopup takes one potion from the stock and reports it.
 */
#include "game/scenes/dating/DateGamePowerPotionPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/DateTime.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"

#include <cstdlib>

namespace Game {
namespace {

using Popup = DateGamePowerPotionPopup;

const Engine::TypeRegistrar<Popup, Engine::Component, Quorvane::WeppGenericPopupBase>
    s_type("DateGamePowerPotionPopup", [](Engine::TypeBuilder<Popup>& t) {
        t.Field("m_ScaleParent", static_cast<Engine::Ref<Engine::SceneObject> Popup::*>(&Popup::m_ScaleParent))
            .Field("m_PopupKey", static_cast<std::string Popup::*>(&Popup::m_PopupKey))
            .Field("Title_text", &Popup::Title_text)
            .Field("Number_text", &Popup::Number_text)
            .Field("Content_text", &Popup::Content_text)
            .Field("PlayBtn_text", &Popup::PlayBtn_text)
            .Field("flyEffect", &Popup::flyEffect)
            .Field("replayEffect", &Popup::replayEffect)
            .Field("Hard_Root", &Popup::Hard_Root)
            .Field("potioncount_num", &Popup::potioncount_num)
            .Field("potioncount_RV", &Popup::potioncount_RV)
            .Field("potioncount_add", &Popup::potioncount_add)
            .Field("potioncount_use", &Popup::potioncount_use)
            .Field("potionbg_up", &Popup::potionbg_up)
            .Field("potionbg_down", &Popup::potionbg_down)
            .Field("play_btn", &Popup::play_btn)
            .Field("m_CloseButton", &Popup::m_CloseButton)
            .Field("popup_mask", &Popup::popup_mask)
            .Field("handTip", &Popup::handTip)
            .Field("m_PowerButtonTweenScale", &Popup::m_PowerButtonTweenScale)
            .Field("_RVAddPowerNumber", &Popup::_RVAddPowerNumber);
    });

constexpr int TenDays = 10;

void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetText(Engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

int64_t Now() { return Popup::NowTicks ? Popup::NowTicks() : Vostrel::DateTime::Now().Ticks(); }

// The first start lies less than ten whole days from now, either way.
bool LessTenDay(int64_t firstStartTicks)
{
    // The division drops the part of a day: 9 days 23 hours gives 9 and still counts, exactly 10
    // days does not. The absolute value puts a first start in the future, as after the clock was
    // set back, under the same rule.
    const int64_t days = (Now() - firstStartTicks) / Vostrel::TimeSpan::TicksPerDay;
    return std::llabs(days) < TenDays;
}

bool CurrentLevelIsHard()
{
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!mission)
        return false;
    const Platform::Json::Value& level = mission->dateGameMissionData;
    if (!level.is_object())
        return false;
    const auto row = level.find("sceneLevelData");
    if (row == level.end() || !row->is_object())
        return false;
    // Only a stored boolean true marks the level as hard; a missing key or a value of another type
    // reads as not hard.
    const auto hard = row->find("isHard");
    return hard != row->end() && hard->is_boolean() && hard->get<bool>();
}

} // namespace

void Popup::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppGenericPopupBase::DeclareInjections(in);
    in(RecordStateModel)(gameGlobalData)(refreshRvSignal);
}

void Popup::AddListeners()
{
    WeppGenericPopupBase::AddListeners();
    if (refreshRvSignal)
        m_refreshConnection = refreshRvSignal->AddListener(*this, [this]() {
            // With a potion chosen, InitUI would turn the stock counter on again beside the in-use
            // mark, so a refresh changes nothing until the choice is taken back.
            if (usePowerPotion)
                return;
            InitPowerState();
            InitUI();
        });
}

void Popup::RemoveListeners()
{
    m_refreshConnection.Disconnect();
    WeppGenericPopupBase::RemoveListeners();
}

void Popup::Init()
{
    // Read once at the start. UsePower later marks the task complete in the model, but this flag
    // stays true, and that is what keeps the chosen potion locked afterwards.
    IsFourthTask =
        RecordStateModel && RecordStateModel->IsThirdTaskComplete() && !RecordStateModel->IsFourthTaskComplete();
    WeppGenericPopupBase::Init();
    // The level shown is the one about to start: 4 finished levels give 5, and no record model
    // gives 1.
    const int level = (RecordStateModel ? RecordStateModel->DateGameFinishedTimes() : 0) + 1;
    SetText(Title_text.Get(), Quorvane::Localization::WeppLocalization::Format("txt_date_title", level));
    SetText(Content_text.Get(), Quorvane::Localization::WeppLocalization::Get("txt_date_powerup"));
    SetText(PlayBtn_text.Get(), Quorvane::Localization::WeppLocalization::Get("txt_date_play"));
    InitPowerState();
    InitUI();
    SetActive(m_CloseButton.Get(), !IsFourthTask);
    SetActive(play_btn.Get(), false);
    Engine::Ref<Popup> self(this);
    // A chosen potion has already made UsePower show the play button, and in the fourth task it
    // must appear only through UsePower, so the delayed call skips both cases. It checks the
    // reference because the popup may be destroyed before the 1.5 s are over.
    Platform::Tween::DelayedCall(
        PlayButtonDelay,
        [self]() {
            if (Popup* popup = self.Get(); popup && !popup->usePowerPotion && !popup->IsFourthTask)
                SetActive(popup->play_btn.Get(), true);
        },
        this)
        .SetIgnoreTimeScale(m_IgnoreTimeScale);
    if (replayEffect && gameGlobalData && gameGlobalData->isReplayDataGame)
        replayEffect->PlayEffect();
}

void Popup::InitPowerState()
{
    powerNumber = RecordStateModel ? RecordStateModel->PowerNumber() : 0;
    SetText(Number_text.Get(), std::to_string(powerNumber));
    // Stock comes first: a video is offered only at 0, within ten days of the first start and
    // while an ad is ready. Any other case at 0 becomes Add, on which PlayPower does nothing.
    if (powerNumber >= 1) {
        powerState = PowerState::ShowNumber;
        return;
    }
    Quorvane::WeppAdsControl* ads = Quorvane::WeppMainController::AdsControl();
    const bool recent = RecordStateModel && LessTenDay(RecordStateModel->FirstEnterGameGameDateTimeTicker());
    powerState = recent && ads && ads->RVReady() ? PowerState::RV : PowerState::Add;
}

void Popup::InitUI()
{
    SetActive(Hard_Root.Get(), CurrentLevelIsHard());
    SetActive(potioncount_add.Get(), powerState == PowerState::Add);
    SetActive(potioncount_num.Get(), powerState == PowerState::ShowNumber);
    SetActive(potioncount_RV.Get(), powerState == PowerState::RV);
}

void Popup::PlayPower()
{
    switch (powerState) {
    case PowerState::ShowNumber:
        UsePower();
        break;
    case PowerState::RV:
        ShowRV();
        break;
    case PowerState::Add:
        break;
    }
}

void Popup::UsePower()
{
    if (IsFourthTask && usePowerPotion)
        return;
    // Marking the task complete in the model keeps this block from running again on later uses.
    if (RecordStateModel && !RecordStateModel->IsFourthTaskComplete()) {
        SetActive(play_btn.Get(), true);
        if (Engine::SceneObject* hand = handTip.Get())
            hand->GetTransform().SetLocalPosition({50, -185, 0});
        RecordStateModel->SetIsFourthTaskComplete(true);
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch();
    }
    // Only the flag changes here, not the stock, so outside the fourth task the player can choose
    // and take back at no cost before closing.
    usePowerPotion = !usePowerPotion;
    SetActive(potioncount_add.Get(), false);
    SetActive(potioncount_num.Get(), !usePowerPotion);
    SetActive(potioncount_use.Get(), usePowerPotion);
    SetActive(potionbg_up.Get(), !usePowerPotion);
    SetActive(potionbg_down.Get(), usePowerPotion);
    SetActive(play_btn.Get(), true);
    if (Quorvane::WeppTweenScale* pulse = m_PowerButtonTweenScale.Get()) {
        if (usePowerPotion)
            pulse->TweenStop();
        else if (!pulse->IsTweening())
            pulse->TweenLoop(false, -1, true);
    }
}

void Popup::ShowRV()
{
    Quorvane::WeppAdsControl* ads = Quorvane::WeppMainController::AdsControl();
    if (!ads || ads->IsRVRequesting())
        return;
    const int64_t now = Now();
    // m_ShowRVTicks starts at INT64_MIN / 2, low enough for the first request to pass the gap and
    // high enough for the subtraction not to overflow.
    if (now - m_ShowRVTicks <= static_cast<int64_t>(RvRequestGap * Vostrel::TimeSpan::TicksPerSecond))
        return;
    m_ShowRVTicks = now;
    ads->RequesetRV(this);
}

void Popup::OnRvReleased()
{
    // The stock must rise before InitPowerState, so that it picks ShowNumber and InitUI hides the
    // video offer; UsePower then chooses the potion. From 0 with a gain of 1 the counter reads 1,
    // and ClosePopup brings the stock back to 0.
    if (RecordStateModel)
        RecordStateModel->SetPowerNumber(RecordStateModel->PowerNumber() + _RVAddPowerNumber);
    InitPowerState();
    InitUI();
    UsePower();
}

void Popup::OnShowFinished()
{
    WeppGenericPopupBase::OnShowFinished();
    // If the potion was used before the popup finished showing, UsePower has completed the task
    // and the hand is not switched on.
    if (RecordStateModel && !RecordStateModel->IsFourthTaskComplete())
        SetActive(handTip.Get(), true);
}

void Popup::CloseBtnClick()
{
    if (IsClosing())
        return;
    if (IsFourthTask)
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch();
    if (usePowerPotion && flyEffect) {
        // The potion flies after the popup has gone, so it leaves the popup first: beside the
        // scaled panel, or beside the popup when the panel's parent goes with the popup.
        Engine::Transform* outer = m_ScaleParent ? m_ScaleParent->GetTransform().Parent() : nullptr;
        if (!outer || outer->IsChildOf(GetTransform()))
            outer = GetTransform().Parent();
        flyEffect->GetTransform().SetParent(outer, true);
    }
    WeppGenericPopupBase::CloseBtnClick();
}

void Popup::ClosePopup()
{
    if (m_closed)
        return;
    // Set before the callback and the base close, so that a close arriving from either does
    // nothing.
    m_closed = true;
    // The stock is lowered before the callback, so its receiver sees the reduced count, and the
    // callback runs before the popup is destroyed.
    if (usePowerPotion && RecordStateModel)
        RecordStateModel->SetPowerNumber(RecordStateModel->PowerNumber() - 1);
    if (OnPowerPopupClose)
        OnPowerPopupClose(usePowerPotion);
    WeppGenericPopupBase::ClosePopup();
    Engine::Object::Destroy(GetSceneObject());
}

void Popup::OnButtonClickWithButtonId(WeppUIButtonID buttonId)
{
    // The generic close id is not this popup's: it closes through its own keys, which also take
    // the chosen potion. Every other id is handled as by any popup.
    if (buttonId != WeppUIButtonID::Popup_Close)
        WeppGenericPopupBase::OnButtonClickWithButtonId(buttonId);
}

void Popup::OnButtonClickWithButtonName(const std::string& buttonName)
{
    // Clicks during the close are dropped; otherwise the choice could still flip before ClosePopup
    // reads it.
    if (IsClosing())
        return;
    if (buttonName == UseKey)
        PlayPower();
    else if (buttonName == CloseKey)
        CloseBtnClick();
    else
        WeppGenericPopupBase::OnButtonClickWithButtonName(buttonName);
}

bool Popup::OnBackButtonPress()
{
    if (IsClosing())
        return true;
    if (m_MainController && !m_MainController->TouchEnable())
        return true;
    // In the fourth task the first back press chooses the potion and the next one closes;
    // elsewhere a single press closes.
    if (!IsFourthTask || usePowerPotion)
        CloseBtnClick();
    else
        UsePower();
    return true;
}

} // namespace Game

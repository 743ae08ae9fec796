/*
 * Plays a won level's rewards as a chain: an experience counter runs beside a bar that slides in
 * and fills, and when the fill ends either a hand hint or the gift's stars follow. SetSceneInit
 * has to run before ShowPopup, which computes the bar's start and target from the mission
 * experience, and PopupOpen then starts the motion. Tween completions carry the chain from stage
 * to stage. Experience is displayed here, not stored; what this code itself writes to the record
 * is the tutorial's task flags.
 */
#include "game/scenes/dating/DateGameWinPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameWinPopupGift.h"
#include "game/scenes/dating/DateGameWinPopupHeartControl.h"
#include "game/scenes/map/GameMapProgress.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWinPopup, Engine::Component, DateGamePopupBase>
    s_type("DateGameWinPopup", [](Engine::TypeBuilder<DateGameWinPopup>& t) {
        using W = DateGameWinPopup;
        DateGamePopupBase::DescribeBaseFields(t);
        // m_MapProcress is the component that shows level and experience, m_MapProgress the object
        // that slides; the two names differ by one letter.
        t.Field("m_ProcressImage", &W::m_ProcressImage)
            .Field("m_ProcressScroleText", &W::m_ProcressScroleText)
            .Field("m_BoundsText", &W::m_BoundsText)
            .Field("m_Bounds", &W::m_Bounds)
            .Field("m_DateGameWinPopupGift", &W::m_DateGameWinPopupGift)
            .Field("m_FlyHeartCtrl", &W::m_FlyHeartCtrl)
            .Field("m_MapProcress", &W::m_MapProcress)
            .Field("m_MapProgress", &W::m_MapProgress)
            .Field("m_HandTip", &W::m_HandTip)
            .Field("m_topMask", &W::m_topMask)
            .Field("m_Heart", &W::m_Heart);
    });

constexpr Engine::Vector3 PresentsTipRoot{-448.5f, 228, 0};

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* live = object.Get())
        live->SetActive(active);
}

std::string ExpText(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

void SetLocalY(Engine::SceneObject& object, float y)
{
    Engine::Vector3 at = object.GetTransform().LocalPosition();
    at.y = y;
    object.GetTransform().SetLocalPosition(at);
}

} // namespace

void DateGameWinPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    DateGamePopupBase::DeclareInjections(in);
    in(StateModel);
}

void DateGameWinPopup::OnUnRegister()
{
    // The story dialog is shown by a separate service and is set neither to close itself nor to
    // close on a click, so it has to be told to close when the popup goes.
    if (isOpePresentsTip)
        Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch();
    DateGamePopupBase::OnUnRegister();
}

void DateGameWinPopup::RemoveListeners()
{
    if (Engine::SceneObject* bar = m_MapProgress.Get())
        Platform::Tween::CancelAll(bar);
    if (Engine::Image* time = m_ProcressImage.Get())
        Platform::Tween::CancelAll(time);
    DateGamePopupBase::RemoveListeners();
}

CupidLevelConfig* DateGameWinPopup::LevelConfig() const
{
    CupidLevelControl& control = cupidLevelControl ? *cupidLevelControl : CupidLevelControl::GetInstance();
    return control.LevelConfig();
}

void DateGameWinPopup::SetSceneInit(float pTimeProcress, float pSurplusTime)
{
    if (m_ProcressImage)
        m_ProcressImage->SetFillAmount(pTimeProcress);
    // The gift reads the task flags here, before PopupOpen advances them. On the second win it
    // therefore still finds the second task open and prepares nothing, which fits FlyStar ending
    // that win without the gift.
    if (m_DateGameWinPopupGift)
        m_DateGameWinPopupGift->Init(pSurplusTime);
    if (CupidLevelConfig* config = LevelConfig())
        _MissionCompleteExp = config->GetMissionCompleteExp();
    else
        Engine::Debug::LogError("DateGameWinPopup.SetSceneInit: no cupid level configuration; the mission shows "
                                "no experience");
    SetCounter(0);
    if (m_DateGameWinPopupGift)
        m_DateGameWinPopupGift->HideAllUI();
}

// Computes where the bar starts and stops. With 80 of 100 held, 30 from the mission and 5 from
// TaskExp, the sum of 115 is cut to 100; at 120 of 100 the target stays 120, so the bar does not
// run backwards. Without a level row the maximum is 0, the target equals the start and the fill
// stays empty.
void DateGameWinPopup::ShowPopup()
{
    if (!StateModel)
        Engine::Debug::LogError("DateGameWinPopup.ShowPopup: no game record; the bar shows nothing and no tutorial "
                                "step is saved");
    // Read before PopupOpen sets the flag for this win, so it covers both the first and the second
    // win.
    const bool earlyTutorial =
        StateModel && (!StateModel->IsFirstTaskComplete() || !StateModel->IsSecondTaskComplete());
    if (earlyTutorial) {
        if (Engine::Image* time = m_ProcressImage.Get())
            if (Engine::Transform* holder = time->GetTransform().Parent())
                holder->GetSceneObject().SetActive(false);
        SetActive(m_Heart, true);
    }

    _OriginCupidLevel = StateModel ? StateModel->CupidLevel() : 0;
    _OriginExpValue = StateModel ? StateModel->CupidExp() : 0;
    CupidLevelConfig* config = LevelConfig();
    const CupidLevelConfigData* row = config ? config->GetCupidLevelConfigData(_OriginCupidLevel) : nullptr;
    _MaxExpValue = row ? row->xp_to_next_lvl_real : 0;
    _OriginExpProgress =
        _MaxExpValue > 0 ? static_cast<float>(_OriginExpValue) / static_cast<float>(_MaxExpValue) : 0.0f;
    _CurrentExpProgress = _OriginExpProgress;
    _CurrentExpVal = _OriginExpValue;
    if (m_MapProcress)
        m_MapProcress->SetValue(_OriginExpProgress, ExpText(_OriginExpValue, _MaxExpValue), _OriginCupidLevel);
    // A bar already past its maximum (bad data) stays where it is.
    _TargetExpValue =
        std::max(_OriginExpValue, std::min(_OriginExpValue + _MissionCompleteExp + std::max(TaskExp, 0), _MaxExpValue));

    if (Engine::SceneObject* bar = m_MapProgress.Get()) {
        // Parked at the hidden height and inactive before the base shows the popup; PopupOpen
        // starts the slide from here.
        SetLocalY(*bar, BarHiddenY);
        bar->SetActive(false);
    }
    DateGamePopupBase::ShowPopup();
}

// Advances at most one task per win through the else-if chain. The flow members remember which
// one, since FlyStar runs later, when the record already counts that task as complete.
void DateGameWinPopup::PopupOpen()
{
    if (StateModel) {
        if (!StateModel->IsFirstTaskComplete()) {
            StateModel->SetIsFirstTaskComplete(true);
            IsFirstFlow = true;
            SetActive(m_topMask, true);
        } else if (!StateModel->IsSecondTaskComplete()) {
            StateModel->SetIsSecondTaskComplete(true);
            IsSecondFlow = true;
        } else if (!StateModel->IsThirdTaskComplete()) {
            StateModel->SetIsThirdTaskComplete(true);
            IsThirdFlow = true;
            if (m_DateGameWinPopupGift)
                m_DateGameWinPopupGift->isThirdFlow = true;
            SetActive(m_topMask, true);
        }
    }

    Engine::Ref<DateGameWinPopup> self(this);
    // Tween callbacks can run after the popup is destroyed, so they hold a Ref and look it up
    // instead of capturing this.
    auto slidIn = [self] {
        if (DateGameWinPopup* popup = self.Get())
            popup->UpdateExpProgress();
    };
    if (Engine::SceneObject* bar = m_MapProgress.Get()) {
        bar->SetActive(true);
        Platform::Tween::MoveLocalY(bar, BarShownY, BarSlideTime).SetDelay(BarSlideDelay).OnComplete(slidIn);
    } else {
        // The rest of the chain hangs on this callback, so without a bar it is called after the
        // same 1.5 + 0.5 = 2 s.
        Platform::Tween::DelayedCall(BarSlideDelay + BarSlideTime, slidIn, this);
    }
    StartRoutine(BoundsToScore(), "BoundsToScore");
}

void DateGameWinPopup::SetCounter(int value)
{
    if (!m_ProcressScroleText)
        return;
    // Built by insertion: g++ 12's optimiser warns falsely on "+" + std::to_string.
    std::string text = std::to_string(value);
    text.insert(text.begin(), '+');
    m_ProcressScroleText->SetText(text);
}

// Runs beside the bar on its own clock. It counts everything earned, even what the bar's maximum
// cuts off: with 30 from the mission and a TaskExp of 5 it ends at +35.
Engine::Routine DateGameWinPopup::BoundsToScore()
{
    co_yield Engine::WaitForSeconds{CountDelay};
    const int missionExp = _MissionCompleteExp;
    Engine::Debug::LogError("time:" + std::to_string(missionExp > 0 ? 1.0f / static_cast<float>(missionExp) : 0.0f));
    float elapsed = 0;
    while (elapsed < CountTime) {
        co_yield nullptr;
        elapsed += Engine::Time::DeltaTime();
        // The cast truncates: of 30 points, 0.49 s shows +14 and 0.5 s shows +15. Capping the
        // fraction at 1 makes the last step land on the total, however long that frame was.
        SetCounter(static_cast<int>(static_cast<float>(missionExp) * std::min(elapsed / CountTime, 1.0f)));
    }
    co_yield Engine::WaitForSeconds{CountDelay};
    if (TaskExp <= 0)
        co_return;
    if (m_BoundsText)
        m_BoundsText->SetText("+" + std::to_string(TaskExp));
    SetActive(m_Bounds, true);
    co_yield Engine::WaitForSeconds{CountDelay};
    for (int point = 1; point <= TaskExp; ++point) {
        SetCounter(missionExp + point);
        co_yield Engine::WaitForSeconds{BonusStepTime};
    }
}

void DateGameWinPopup::UpdateExpProgress()
{
    if (DateGameWinPopupHeartControl* hearts = m_FlyHeartCtrl.Get()) {
        hearts->_Score = _MissionCompleteExp;
        hearts->StartRoutine(hearts->FlyHeart(), "FlyHeart");
    }
    Engine::Ref<DateGameWinPopup> self(this);
    // The completion of this tween is what calls FlyStar, so the gift, the stars and the hand hint
    // all depend on it.
    Platform::Tween::Value(this, static_cast<float>(_OriginExpValue), static_cast<float>(_TargetExpValue), ExpTime,
                           [self](float value) {
                               if (DateGameWinPopup* popup = self.Get())
                                   popup->ShowExp(value);
                           })
        .SetDelay(ExpDelay)
        .OnStart([] { Quorvane::WeppAudio::PlaySound(ExpSound); })
        .OnComplete([self] {
            if (DateGameWinPopup* popup = self.Get())
                popup->FlyStar();
        });
}

// The text is rounded up while the fill stays exact: 80.2 of 100 reads 81/100 with a fill of
// 0.802. The level shown remains the one from before the win.
void DateGameWinPopup::ShowExp(float value)
{
    _CurrentExpVal = static_cast<int>(std::ceil(value));
    _CurrentExpProgress = _MaxExpValue > 0 ? value / static_cast<float>(_MaxExpValue) : 0.0f;
    if (m_MapProcress)
        m_MapProcress->SetValue(_CurrentExpProgress, ExpText(_CurrentExpVal, _MaxExpValue), _OriginCupidLevel);
}

void DateGameWinPopup::FlyStar()
{
    if (Engine::SceneObject* bar = m_MapProgress.Get()) {
        Engine::Ref<Engine::SceneObject> slid(bar);
        Platform::Tween::MoveLocalY(bar, BarHiddenY, BarSlideTime).OnComplete([slid] { SetActive(slid, false); });
    }
    // The gift prepared nothing for these two wins and is still hidden, so the popup ends with the
    // hand hint.
    if (IsFirstFlow || IsSecondFlow) {
        ShowHandTip();
        return;
    }
    if (m_DateGameWinPopupGift)
        m_DateGameWinPopupGift->ShowAllUI();
    Engine::Ref<DateGameWinPopup> self(this);
    ShowFlyStar([self] {
        DateGameWinPopup* popup = self.Get();
        if (popup && popup->IsThirdFlow)
            popup->StartRoutine(popup->GetPresentsTip(), "GetPresentsTip");
    });
}

// The callback is run even without a gift, so the third win's explanation still follows.
void DateGameWinPopup::ShowFlyStar(std::function<void()> callback)
{
    DateGameWinPopupGift* gift = m_DateGameWinPopupGift.Get();
    if (!gift) {
        if (callback)
            callback();
        return;
    }
    gift->StartRoutine(gift->StartFlyStar(std::move(callback)), "StartFlyStar");
    if (Engine::Image* time = m_ProcressImage.Get()) {
        Engine::Ref<Engine::Image> bar(time);
        Platform::Tween::Value(time, time->FillAmount(), 0.0f, gift->FlyTime(), [bar](float fill) {
            if (Engine::Image* image = bar.Get())
                image->SetFillAmount(fill);
        });
    }
}

// Lowers the mask that PopupOpen raises on the first and third win, so the paths through those
// wins have to end here.
void DateGameWinPopup::ShowHandTip()
{
    SetActive(m_topMask, false);
    SetActive(m_HandTip, true);
}

Engine::Routine DateGameWinPopup::GetPresentsTip()
{
    co_yield Engine::WaitForSeconds{PresentsTipDelay};
    // Set before the dialog is requested, so that OnUnRegister closes it even if the popup goes
    // while it is still opening.
    isOpePresentsTip = true;
    if (Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get())
        if (Quorvane::QzCharacterAnimation* player = cupid->Animation())
            player->Play(PresentsTipPose);
    WeppStoryDialogManager* manager = WeppStoryDialogManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("DateGameWinPopup: no story dialog service; the gift is not explained");
        ShowHandTip();
        co_return;
    }
    StoryDialogData data =
        WeppStoryDialogDB::IntroDJData(PresentsTipKey, {Quorvane::GameLocalization::Get(PresentsTipKey)});
    data->itemRootPosition = PresentsTipRoot;
    data->autoClose = false;
    data->canClickDialogClose = false;
    data->hasMask = true;
    data->tipEnable = true;
    Engine::Routine shown = manager->ShowDialog(data);
    co_yield std::move(shown);
    // Reached once the dialog's routine has finished, so the hint does not compete with the
    // explanation.
    ShowHandTip();
}

} // namespace Game

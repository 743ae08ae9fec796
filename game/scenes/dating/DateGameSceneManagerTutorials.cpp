// The first four dating levels, which teach the game step by step: holding to flirt, lifting the
// finger while an onlooker watches, the timer, and the love potion.

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameSceneManagerBase.h"

#include "engine/animation/Animator.h"
#include "game/scenes/dating/DateGameTimeBar.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"

#include <memory>

namespace Game {
namespace {

// CupidToCorner puts the cupid at this point and scale, and CupidBack starts from the same two
// values, so the return flight begins without a jump.
constexpr Engine::Vector2 CornerViewPoint{0.9f, 0.02f};
constexpr float CornerScale = 0.25f;
constexpr Engine::Vector3 HandTipPosition{300, -300, -0.2f};
// Takes the place of the first onlooker's own observerTime during the lesson; SecondFlow puts the
// old value back.
constexpr float SecondFlowWatchTime = 5;
constexpr float SecondFlowDialogTime = 3;
constexpr float SecondFlowRestTime = 3;

} // namespace

Engine::SceneObject* DateGameSceneManagerBase::MakeTip(const char* templatePath)
{
    // Tips hang under the result popup when there is one, otherwise under this manager.
    Engine::Transform* parent = m_ResultPopup ? m_ResultPopup.Get() : &GetTransform();
    return Quorvane::WeppLoad::InstantiateOrCreate(templatePath, parent, Quorvane::WeppLoad::TransStayOption::Non);
}

void DateGameSceneManagerBase::SetTip(Engine::SceneObject* tip, bool shown)
{
    // An absent tip is allowed, so HideFlowTips can name tips that the current level never made.
    if (tip)
        tip->SetActive(shown);
}

void DateGameSceneManagerBase::HideFlowTips()
{
    SetTip(_HoldTip.Get(), false);
    SetTip(m_FirstFlowHandTip.Get(), false);
    SetTip(_DontTouchTip.Get(), false);
    SetTip(_LiftFingerTip.Get(), false);
}

void DateGameSceneManagerBase::CupidToCorner(const std::string& pose)
{
    // Switched off before the check for a cupid, so it happens even without one. CupidBack is the
    // counterpart that switches it on again on both of its paths.
    SetCupidCanPlayPos(false);
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    if (!cupid)
        return;
    SetCupidPosition(CornerViewPoint.x, CornerViewPoint.y);
    Engine::Transform& transform = cupid->GetTransform();
    transform.SetLocalScale(Engine::Vector3::One() * CornerScale);
    transform.SetLocalEulerAngles(Engine::Vector3(0, 0, 0));
    cupid->GetSceneObject()->SetActive(true);
    // A pose is a state of the cupid's controller, played straight away (not a trigger).
    if (Engine::Animator* animator = CupidAnimCtrl ? CupidAnimCtrl->Animator() : nullptr)
        animator->Play(pose);
}

void DateGameSceneManagerBase::CupidBack(float seconds)
{
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    // Without a cupid there is no tween whose end could restore the flag, so it is restored here.
    if (!cupid) {
        SetCupidCanPlayPos(true);
        return;
    }
    // The tween calls back after this method has returned, so it holds references that can be
    // tested instead of bare pointers.
    Engine::Ref<DateGameSceneManagerBase> self(this);
    Engine::Ref<Quorvane::WeppRoleEntity> held(cupid);
    const Engine::Vector3 startScale = Engine::Vector3::One() * CornerScale;
    Platform::Tween::Value(cupid->GetSceneObject(), 0.0f, 1.0f, seconds, [self, held, startScale](float t) {
        if (!self || !held)
            return;
        // At t = 0.5 a start scale of 1 gives 0.25 + 0.75 * 0.5 = 0.625. The angle is just
        // multiplied by t because CupidToCorner left it at zero.
        Engine::Transform& transform = held->GetTransform();
        transform.SetLocalScale(startScale + (self->_CupidStartScale - startScale) * t);
        transform.SetLocalEulerAngles(self->_CupidStartAngle * t);
        const Engine::Vector2 point = Engine::Vector2::Lerp(CornerViewPoint, self->_OriginCupidViewPosition, t);
        self->SetCupidPosition(point.x, point.y);
    }).OnComplete([self] {
        if (self)
            self->SetCupidCanPlayPos(true);
    });
}

void DateGameSceneManagerBase::OnCupidIdleExit(float normalizedTime)
{
    // OnIdleExit stands first so that it hears of each exit, even when the cupid is not hovering;
    // moving it behind the other tests would hide some exits from it.
    if (!m_IdlePoses.OnIdleExit(normalizedTime) || !m_CupidHover.IsHovering() || !CupidAnimCtrl)
        return;
    CupidAnimCtrl->PlayAnim(DateGameToolKit::GetCupidRandomIdleAnim());
}

Engine::Routine DateGameSceneManagerBase::ShowCupidDialog(std::string key, Engine::Vector3 anchorOffset,
                                                          Engine::Vector3 offset, bool useMask, bool buttonEnable,
                                                          float autoCloseTime)
{
    // Without the service the routine simply ends, and the level carries on with its next step.
    WeppStoryDialogManager* manager = WeppStoryDialogManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("DateGameSceneManagerBase: no story dialog service; the dialog " + key +
                                  " is skipped");
        co_return;
    }
    StoryDialogData data = WeppStoryDialogDB::IntroDJData(key, {Quorvane::GameLocalization::Get(key)});
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    // The anchor is a world position near the cupid, turned into screen coordinates when there is
    // a camera and passed on unconverted when there is none.
    const Engine::Vector3 anchor = (cupid ? cupid->GetTransform().Position() : Engine::Vector3(0, 0, 0)) + anchorOffset;
    data->itemRootPosition = m_CupidCamera ? m_CupidCamera->WorldToScreenPoint(anchor) : anchor;
    data->hasMask = useMask;
    // A click on the mask closes the dialog only if the button is enabled too. SecondFlow asks for
    // a mask without a button, which leaves the 3 second timer to close it.
    data->canClickMaskClose = useMask && buttonEnable;
    data->buttonEnable = buttonEnable;
    data->canClickDialogClose = buttonEnable;
    // Zero or less means no timer, and the data then keeps its own autoCloseTime.
    data->autoClose = autoCloseTime > 0;
    if (autoCloseTime > 0)
        data->autoCloseTime = autoCloseTime;
    co_yield manager->ShowDateDialog(data, offset);
}

Engine::Routine DateGameSceneManagerBase::FirstFlow()
{
    isInFirstFlow = true;
    SubscribeFingers();
    if (ProcressBar)
        ProcressBar->StopMoveBar();
    _HoldTip = MakeTip(HoldTipPath);
    m_FirstFlowHandTip = MakeTip(HandTipPath);
    m_FirstFlowHandTip->GetTransform().SetLocalPosition(HandTipPosition);
    // The hand stays hidden until the cupid has been moved to the corner.
    SetTip(m_FirstFlowHandTip.Get(), false);

    CupidToCorner("fly_pose05");
    SetTip(m_FirstFlowHandTip.Get(), true);
    // This routine does not hide the hand again, so other code has to deactivate or destroy it
    // before the level can go on.
    Engine::WaitUntil wait1{[this] { return !m_FirstFlowHandTip || !m_FirstFlowHandTip->ActiveSelf(); }};
    co_yield wait1;

    if (ProcressBar)
        ProcressBar->LightEnable(true);
    CupidBack(0.75f);
}

void DateGameSceneManagerBase::SecondFlowFingerDown()
{
    // Recorded before the early return, so that a later warning or idle change picks its tip from
    // the true finger state.
    m_FlowFingerDown = true;
    // The tips are put away when the level ends; a finger on the result popup brings none back.
    if (m_FlowDialogOpen || _DateGameSceneEnd)
        return;
    if (m_FlowWarning) {
        SetTip(_DontTouchTip.Get(), false);
        SetTip(_LiftFingerTip.Get(), true);
    } else {
        // Touching is what the hold tip asks for, so it goes away and the pending offer of it is
        // dropped.
        SetTip(_HoldTip.Get(), false);
        m_FlowTapTipOffered = false;
    }
}

void DateGameSceneManagerBase::SecondFlowFingerUp()
{
    m_FlowFingerDown = false;
    if (m_FlowDialogOpen || _DateGameSceneEnd)
        return;
    if (!m_FlowWarning) {
        // Only true if the offer was made while the finger was already down. Lifting it then shows
        // the tip, and the next press hides it for good by clearing the offer.
        if (m_FlowTapTipOffered)
            SetTip(_HoldTip.Get(), true);
    } else {
        SetTip(_LiftFingerTip.Get(), false);
        SetTip(_DontTouchTip.Get(), true);
    }
}

void DateGameSceneManagerBase::SecondFlowWarning()
{
    // The state is kept even while the dialog is open; only the tips are held back.
    m_FlowWarning = true;
    if (m_FlowDialogOpen)
        return;
    SetTip(_HoldTip.Get(), false);
    // A finger on the screen is told to lift, a free one to stay away.
    SetTip(m_FlowFingerDown ? _LiftFingerTip.Get() : _DontTouchTip.Get(), true);
}

void DateGameSceneManagerBase::SecondFlowIdle()
{
    m_FlowWarning = false;
    if (m_FlowDialogOpen)
        return;
    SetTip(_LiftFingerTip.Get(), false);
    SetTip(_DontTouchTip.Get(), false);
    // A player who is already holding needs no reminder to hold.
    if (!m_FlowFingerDown)
        SetTip(_HoldTip.Get(), true);
}

Engine::Routine DateGameSceneManagerBase::SecondFlow()
{
    CupidToCorner("fly_pose05");
    mIsSecondFlow = true;
    _HoldTip = MakeTip(HoldTipPath);
    _DontTouchTip = MakeTip(DontTouchTipPath);
    _LiftFingerTip = MakeTip(LiftFingerTipPath);
    SetTip(_DontTouchTip.Get(), false);
    SetTip(_LiftFingerTip.Get(), false);
    // Fingers are subscribed only after the countdown, so touches during it do not reach the flow.
    co_yield PlayCountDown();

    SubscribeFingers();
    if (ObserversServer)
        ObserversServer->StartShow();
    if (ProcressBar)
        ProcressBar->StopMoveBar();
    Engine::Ref<DateGameObserverBase> first = Observers.empty() ? nullptr : Observers.front();
    if (!first) {
        Engine::Debug::LogWarning("DateGameSceneManagerBase: the second tutorial level has no onlooker");
        CupidBack(0.5f);
        co_return;
    }
    Engine::Ref<DateGameSceneManagerBase> level(this);
    // The old handler is copied into the capture before the assignment replaces it, so it still
    // runs, ahead of the tutorial's own step. OnIdle is chained in the same way.
    first->OnWarning = [level, previous = first->OnWarning] {
        if (previous)
            previous();
        if (level)
            level->SecondFlowWarning();
    };
    first->OnIdle = [level, previous = first->OnIdle] {
        if (previous)
            previous();
        if (level)
            level->SecondFlowIdle();
    };
    // The waits in this flow also end when the onlooker is gone; otherwise they would poll
    // forever.
    Engine::WaitUntil wait2{[first] { return !first || first->State == DateGameObserverState::Warning; }};
    co_yield wait2;
    if (!first)
        co_return;

    // Saved and replaced during the warning, before the onlooker starts to observe. The two static
    // flags below are shared beyond this level and are cleared again after the dialog.
    const float observerTime = first->Level.observerTime;
    first->Level.observerTime = SecondFlowWatchTime;
    DateGameWatchBeamManager::isSceondFlowGod = true;
    DateGameObserversServer::isGodTime = true;
    Engine::WaitUntil wait3{[first] { return !first || first->State == DateGameObserverState::Observe; }};
    co_yield wait3;

    HideFlowTips();
    // From here the warning and idle handlers only record state, so they cannot bring a tip up
    // over the dialog.
    m_FlowDialogOpen = true;
    UnsubscribeFingers();
    if (first)
        first->Pause = true;
    if (ProcressBar)
        ProcressBar->PauseMoveBar(true);
    co_yield ShowCupidDialog("txt_tutorial_date1_03_cupid", Engine::Vector3(-0.01f, -0.06f, 0),
                             Engine::Vector3(0, 200, 0), true, false, SecondFlowDialogTime);
    m_FlowDialogOpen = false;

    co_yield Engine::WaitForSeconds{1};
    SubscribeFingers();
    SetTip(_DontTouchTip.Get(), true);
    DateGameWatchBeamItem::FlowSceondBeamCanNext = true;
    // The check runs while isGodTime is still set; the flag is cleared only afterwards.
    if (ObserversServer)
        ObserversServer->CheckCatchKiss();
    DateGameObserversServer::isGodTime = false;
    if (ProcressBar)
        ProcressBar->PauseMoveBar(false);
    if (first)
        first->Level.observerTime = observerTime;
    DateGameWatchBeamManager::isSceondFlowGod = false;
    co_yield Engine::WaitForSeconds{SecondFlowRestTime};

    // If the level ended during the rest, the onlooker stays paused and the cupid stays in the
    // corner.
    if (!_DateGameSceneEnd) {
        // The offer lets SecondFlowFingerUp show the hold tip once a held finger is lifted.
        m_FlowTapTipOffered = true;
        if (first)
            first->Pause = false;
        co_yield Engine::WaitForNextFrame{};
        CupidBack(0.5f);
    }
    // The routine stays alive to the end of the level just to put its tips away.
    Engine::WaitUntil wait4{[this] { return _DateGameSceneEnd; }};
    co_yield wait4;
    SetTip(_LiftFingerTip.Get(), false);
    SetTip(_DontTouchTip.Get(), false);
    SetTip(_HoldTip.Get(), false);
}

Engine::Routine DateGameSceneManagerBase::ThirdFlow()
{
    CupidToCorner("fly_pose02");
    co_yield Engine::WaitForSeconds{0.5f};
    if (TimeBar)
        TimeBar->MoveToCentet(true);
    co_yield ShowCupidDialog("txt_tutorial_date2_1_cupid", Engine::Vector3(0.1f, -0.11f, 0),
                             Engine::Vector3(156, 350, 0), true, true, 0);
    // Shared with the callback, so the flag outlives whichever of the two ends first. It starts
    // true without a time bar, which makes the wait below pass at once.
    auto there = std::make_shared<bool>(!TimeBar);
    if (TimeBar)
        TimeBar->MoveToTopLeft([there] { *there = true; });
    Engine::WaitUntil wait5{[there] { return *there; }};
    co_yield wait5;

    // Play begins only once the time bar has reached its corner.
    BeginPlay();
    CupidBack(0.5f);
}

Engine::Routine DateGameSceneManagerBase::FourthFlow()
{
    CupidToCorner("fly_pose02");
    // The flag is still set when this routine ends, and the cupid is still in the corner, because
    // CupidBack is not called here.
    isInFourthFlow = true;
    co_yield ShowCupidDialog("txt_tutorial_date3_1_cupid", Engine::Vector3(0.15f, -0.15f, 0),
                             Engine::Vector3(200, 400, 0), false, true, 0);
}

} // namespace Game

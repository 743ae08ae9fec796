/*
 * Moves the walking onlookers along local x in repeated passes and takes their state from the
 * seconds since the pass began. InitInfos fills the kind's look and natural pace, then turns the
 * level row into time limits and a speed; Run compares the pass time with those limits each frame
 * and switches between idling, warning and look. The other kinds change the look and pace, and the
 * crutch walker also how its character and model are made.
 */
#include "game/scenes/dating/DateGameObserverWalk.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/dating/DateGameObserverModel.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"

namespace Game {
namespace {

// Beyond this viewport x on the left a walker is out of sight.
constexpr float LeftEdge = -0.1f;
// The run beam goes out this long before the look.
constexpr float BeamLead = 0.1f;
// The edge warning is looked at in the last second of idling.
constexpr float WarnLead = 1;

} // namespace

void DateGameObserverWalkWoman::DeclareInjections(Platform::Ioc::Injections& in)
{
    DateGameObserverWithInfos::DeclareInjections(in);
    in(RunWatchBeamSingle);
}

// InitInfo must come first: InitSceneData works out the pass from its _BaseTime and replaces the
// tip_offset that ApplyInfos has just set. Level has to hold its row by then.
void DateGameObserverWalkWoman::InitInfos()
{
    InitInfo();
    InitSceneData();
}

void DateGameObserverWalkWoman::InitInfo()
{
    ApplyInfos({GameRoleID::Wepp, "DateGameObserverCheersWoman", "Animator/girl_walk_cheer_anim", "date@brittany_walk",
                "Animator/girl_walk_cheer_prop_anim"});
    _BaseTime = 7.5f;
    GymDress = false;
}

// With _BaseTime 7.5, idleTime_Max 6, warningTime 2 and observerTime 3, edgeTime is 7.5 * 0.45 / 5
// = 0.675. The first idling then ends at 2 + 4 * 0.5 - 0.675 = 3.325 s, the warning at 5.325 s,
// the look at 8.325 s and the pass at 10.325 s. observerTime is a divisor, so it must be above
// zero.
void DateGameObserverWalkWoman::InitSceneData()
{
    const float a = Level.idleTime_Max;
    const float w = Level.warningTime;
    const float o = Level.observerTime;
    const float edgeTime = _BaseTime * EdgeDistance / BaseDistance;
    _WatchBaseTime = _BaseTime * _WatchDis / BaseDistance;
    _FirstIdleTime = w + (a - w) * 0.5f - edgeTime;
    _ObserverBeforeTime = w + _FirstIdleTime;
    _SecondIdleTime = a - _FirstIdleTime - edgeTime;
    _ObserverAfterTime = _ObserverBeforeTime + o;
    _LevelAllTime = o + _ObserverBeforeTime + _SecondIdleTime;
    _InitSpeed = _WatchDis / _WatchBaseTime;
    _CurSpeed = _WatchDis / o;
    // The look covers _WatchDis: with those numbers the speed is 1.6 / 3 = 0.533, the start is
    // -(0.8 + 2.84 + 0.45) = -4.09, and the look runs from local x -1.25 to 0.35.
    _StartPos = -(_WatchDis * 0.5f + _ObserverBeforeTime * _CurSpeed + EdgeDistance);
    _LevelIdleTime = a;
    MainCamera = Engine::Camera::Main();
    tip_offset = {-0.1f, 0.38f};
    if ((a + w) / o < 2)
        Engine::Debug::LogError("警告时间+空闲时间需要是观察时间的两倍以上，否则角色可能在屏幕内开始和结束");
    if (a < w)
        Engine::Debug::LogError("警告时间不能大于空闲时间");
}

std::optional<float> DateGameObserverWalkWoman::ViewportX() const
{
    if (!MainCamera)
        return std::nullopt;
    return MainCamera->WorldToViewportPoint(GetTransform().Position()).x;
}

void DateGameObserverWalkWoman::SendLeftWarning(bool show)
{
    if (warningLeftSingle)
        warningLeftSingle->Dispatch(show);
}

// Each of the two signals goes out once per approach, although Run calls this every frame.
// Crossing the right edge swaps the edge warning for the head mark; a walker already in sight gets
// the mark at once.
void DateGameObserverWalkWoman::WarnAhead()
{
    // Without a camera the walker counts as in sight.
    const float x = ViewportX().value_or(0.5f);
    if (x > 1) {
        if (!_LeftWarningIsShowing) {
            _LeftWarningIsShowing = true;
            SendLeftWarning(true);
        }
    } else if (x < 1 && !_HeadWarningIsShowing) {
        _HeadWarningIsShowing = true;
        SendLeftWarning(false);
        SendWarning(WarningActType::add_warning);
    }
}

Engine::Routine DateGameObserverWalkWoman::Run()
{
    co_yield Engine::WaitForSeconds{Level.startTime};
    SetAnimatorTrigger(IdleTrigger);
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 rest = transform.LocalPosition();
    // Playing the walk at the ratio of actual to natural speed keeps the steps in time with the
    // ground covered, for example 0.533 / 0.667 = 0.8.
    const float speed = _InitSpeed > 0 ? _CurSpeed / _InitSpeed : 1;
    for (const auto& animator : AllAnimators)
        if (animator)
            animator->SetSpeed(speed);
    // The first pass begins where its first idling ends. The pass time is the offset plus the
    // time since the pass started, so a pass's first frame reads its offset exactly.
    double passStart = Engine::Time::GameTimeAsDouble();
    float passOffset = _FirstIdleTime;
    while (true) {
        co_yield Engine::WaitForEndOfFrame{};
        // A catch ends the routine before the position is written, so the walker stops where it
        // was; after a finish it walks on, but no further pass starts.
        if (State == DateGameObserverState::Catch)
            co_return;
        const double now = Engine::Time::GameTimeAsDouble();
        const float e = passOffset + static_cast<float>(now - passStart);
        transform.SetLocalPosition({_StartPos + e * _CurSpeed, rest.y, rest.z});
        if (State == DateGameObserverState::Finish) {
            OnFinish();
            continue;
        }
        // The comparisons are strict, so a frame that lands exactly on a limit, like the first one
        // at _FirstIdleTime, moves the walker but leaves its state alone.
        if (e < _FirstIdleTime) {
            if (State != DateGameObserverState::Idle)
                ChangeIdle();
            else if (_FirstIdleTime - e < WarnLead)
                WarnAhead();
        } else if (e > _FirstIdleTime && e < _ObserverBeforeTime) {
            if (State == DateGameObserverState::Warning) {
                WarnAhead();
                if (CanShowBeam && _ObserverBeforeTime - e < BeamLead) {
                    CanShowBeam = false;
                    if (RunWatchBeamSingle)
                        RunWatchBeamSingle->Dispatch(ObserverHead.Get(), Level.observerTime, headBoneOffset);
                }
            } else {
                CanShowBeam = true;
                ChangeWarning();
            }
        } else if (e > _ObserverBeforeTime && e < _ObserverAfterTime) {
            if (State != DateGameObserverState::Observe) {
                SendLeftWarning(false);
                StateChange(DateGameObserverState::Observe);
            }
        } else if (e > _ObserverAfterTime && e < _LevelAllTime) {
            if (State != DateGameObserverState::Idle)
                ChangeIdle();
        } else if (e > _LevelAllTime) {
            // A new pass only once the walker is out of sight on the left.
            const std::optional<float> x = ViewportX();
            if (!x || *x < LeftEdge) {
                passStart = now;
                passOffset = 0;
            }
        }
    }
}

// Both flags must be clear before the next approach, or WarnAhead would send nothing.
void DateGameObserverWalkWoman::Idle()
{
    _LeftWarningIsShowing = false;
    _HeadWarningIsShowing = false;
}

void DateGameObserverWalkWoman::Observe() { SendWarning(WarningActType::delete_warning); }

void DateGameObserverWalkWoman::OnCatch()
{
    DateGameObserverWithInfos::OnCatch();
    Platform::Tween::CancelAll(GetSceneObject());
}

// Run calls this every frame once finished; the flag lets the warnings be withdrawn only once.
void DateGameObserverWalkWoman::OnFinish()
{
    if (_Finished)
        return;
    _Finished = true;
    SendLeftWarning(false);
    SendWarning(WarningActType::delete_warning);
}

void DateGameObserverWalkBoy::InitInfo()
{
    ApplyInfos({GameRoleID::Mark, "DateGameObserverWalkBoy", "Animator/boy_run", "", ""});
    _BaseTime = 2.5f;
    GymDress = true;
}

void DateGameObserverWalkGirl::InitInfo()
{
    ApplyInfos({GameRoleID::Wepp, "DateGameObserverWalkGirl", "Animator/girl_run", "", ""});
    _BaseTime = 2.5f;
    GymDress = true;
}

void DateGameObserverWalkCrutch::DeclareInjections(Platform::Ioc::Injections& in)
{
    DateGameObserverWalkWoman::DeclareInjections(in);
    in(RoleControl);
}

void DateGameObserverWalkCrutch::InitInfo()
{
    ApplyInfos({GameRoleID::Wepp, "DateGameObserverWalkCrutch", "Animator/npc_crutch_walk_anim",
                "crutch@principal_walk", "Animator/npc_crutch_walk_prop_anim"});
    _BaseTime = 11;
    GymDress = false;
}

// The role comes from the model helper instead of the base's step, which is why this kind injects
// RoleControl.
void DateGameObserverWalkCrutch::CreateRoleEntity()
{
    role = DateGameObserverModel::CreateTempRole(*this, RoleControl.Get());
}

void DateGameObserverWalkCrutch::CreateProp()
{
    DateGameObserverWalkWoman::CreateProp();
    DateGameObserverModel::ShowModel(*this, ModelPath, RoleAnimPath(), false);
}

} // namespace Game

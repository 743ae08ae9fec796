/*
 * Sets up a practice scene and carries a tapped action from button to idle. SetUpPractice has to
 * run first, as it finds the panel. A tap runs ShowGymAni, which has the panel start a burst,
 * plays the scene's own PlayAction and returns to standby; while m_ShowAction is set, a further
 * tap starts no second action. A separate routine, held in m_burstWatch, waits for the burst to
 * clear and then has the panel refill, whether or not the action is over.
 */
#include "game/scenes/practice/PracticeSceneBase.h"

#include "engine/core/Debug.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/scenes/practice/SmallBubbleButton.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <algorithm>
#include <utility>

namespace Game {
namespace {

constexpr const char* LogPrefix = "PracticeSceneBase->";

Quorvane::QzCharacterAnimation* AnimationOf(Quorvane::WeppRoleEntity* role)
{
    return role ? role->Animation() : nullptr;
}

} // namespace

bool PracticeSceneBase::IsGirl() const
{
    if (gameGlobalData)
        return gameGlobalData->CurRoleIsGirl();
    Engine::Debug::LogWarning(std::string(LogPrefix) + "no global data; the character is taken for a girl");
    return true;
}

void PracticeSceneBase::SetUpPractice(const std::string& controllerPath,
                                      std::shared_ptr<Quorvane::ISceneAnimationData> idle, const std::string& shot)
{
    Quorvane::WeppRoleEntity* role = m_CurRole.Get();
    if (role)
        role->GetSceneObject()->SetActive(true);
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "initCharacter: no main character to practise");
    Quorvane::QzCharacterAnimation* animation = AnimationOf(role);
    if (animation)
        animation->SetAnimatorController(controllerPath);
    if (Quorvane::CameraFollow* rig = Rig())
        rig->GetSceneObject()->SetActive(true);
    PlayRig(shot);
    if (animation && idle) {
        animation->SetAutoSwithEnable(true);
        animation->SetAnimationData(idle);
        animation->Play(idle->GetNextAnimData());
    }
    // The button set is shown before the panel is initialised, because Init collects only active
    // buttons.
    SetActive(IsGirl() ? girlUIButton : boyUIButton, true);
    m_UIButtonControl = Engine::FindObjectOfType<PracticeUIButtonControl>();
    if (m_UIButtonControl)
        m_UIButtonControl->Init();
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "initCharacter: the scene has no practice panel");
}

void PracticeSceneBase::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    if (!TakesTaps())
        return;
    if (auto* action = dynamic_cast<ActionPlayAnimationButton*>(button)) {
        if (m_UIButtonControl && m_UIButtonControl->IsGenerateBubble())
            return;
        OnActionTap();
        m_CurClickButton = action;
        m_ActionType = action->GymType();
        StartRoutine(ShowGymAni(Engine::Ref<ActionPlayAnimationButton>(action)));
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
}

Engine::Routine PracticeSceneBase::ShowGymAni(Engine::Ref<ActionPlayAnimationButton> button)
{
    if (m_ShowAction) {
        // The running action's button, shown again, sets off another burst; the action goes on.
        if (button && button.Get() == m_CurPlayingAnimationButton.Get())
            co_yield ShowButtonAction(button);
        co_return;
    }
    co_yield ShowButtonAction(button);
    // Set after the burst step and held until PlayAction ends. In between, a tap on another button
    // changes m_CurClickButton and m_ActionType, but the running action keeps the type it was
    // given.
    m_ShowAction = true;
    m_CurPlayingAnimationButton = button;
    // HideActionBtn has normally taken the tapped button out of the line-up by now, so this call
    // hides the buttons that are left.
    if (m_UIButtonControl)
        m_UIButtonControl->SetActionBtnStatus(button.Get());
    // Switching is off so that the idle source does not replace the action's clips; it comes back
    // on before the standby clip plays.
    SetAutoSwitch(false);
    co_yield PlayAction(m_ActionType);
    SetAutoSwitch(true);
    m_ShowAction = false;
    PlayStandby();
}

Engine::Routine PracticeSceneBase::ShowButtonAction(Engine::Ref<ActionPlayAnimationButton> button)
{
    PracticeUIButtonControl* panel = m_UIButtonControl.Get();
    if (panel && button && !(SkipsStepWhileSpawning() && panel->IsGenerateBubble())) {
        panel->HideActionBtn(button.Get());
        // Two watches would each refill the line-up, so the one for the earlier burst is stopped
        // before a new one starts.
        if (m_burstWatch.IsValid() && !m_burstWatch.IsDone())
            StopRoutine(m_burstWatch);
        m_burstWatch = StartRoutine(WaitForBurstFlown());
    }
    co_yield Engine::WaitForEndOfFrame{};
}

Engine::Routine PracticeSceneBase::WaitForBurstFlown()
{
    auto flown = [this] {
        PracticeUIButtonControl* panel = m_UIButtonControl.Get();
        if (!panel)
            return true;
        // Bubbles may all be popped between two spawns; the flag keeps that gap from passing for
        // the end of the burst.
        if (panel->IsGenerateBubble())
            return false;
        const auto& bubbles = panel->Bubbles();
        // Entries stay in the list after their bubbles are destroyed and then read as empty, so
        // five entries count as flown once the last of them is empty.
        return std::none_of(bubbles.begin(), bubbles.end(), [](const auto& bubble) { return bubble.Get(); });
    };
    // The wait comes before the first test, giving the burst just started time to raise its flag
    // and list a bubble; an empty list would otherwise pass as flown.
    do
        co_yield Engine::WaitForEndOfFrame{};
    while (!flown());
    if (PracticeUIButtonControl* panel = m_UIButtonControl.Get())
        panel->SetActionBtnEnable();
}

void PracticeSceneBase::SceneComplete()
{
    StartRoutine(SetNextButtonHandTipActive());
    GameGenericSceneBase::SceneComplete();
}

Engine::Routine PracticeSceneBase::SetNextButtonHandTipActive()
{
    co_yield Engine::WaitForSeconds{HandTipDelay};
    SetActive(handTipNextButton, true);
}

void PracticeSceneBase::MissionComplete()
{
    // The flag is raised after the base has done its own handling, and nothing in this class
    // lowers it again.
    GameGenericSceneBase::MissionComplete();
    isFinish = true;
}

Quorvane::CameraFollow* PracticeSceneBase::Rig() const { return (IsGirl() ? girlCameraFollow : boyCameraFollow).Get(); }

void PracticeSceneBase::PlayRig(const std::string& shot) const { PlayRig(Rig(), shot); }

void PracticeSceneBase::PlayRig(Quorvane::CameraFollow* rig, const std::string& shot) const
{
    if (rig)
        rig->Play(shot, 0);
}

void PracticeSceneBase::PlayCharacter(const std::string& clip) const
{
    if (Quorvane::QzCharacterAnimation* animation = AnimationOf(m_CurRole.Get()))
        animation->Play(clip);
}

void PracticeSceneBase::PlayCharacter(std::shared_ptr<Quorvane::QzAnimationData> entry) const
{
    if (Quorvane::QzCharacterAnimation* animation = AnimationOf(m_CurRole.Get()))
        animation->Play(std::move(entry));
}

void PracticeSceneBase::SetAutoSwitch(bool enable) const
{
    if (Quorvane::QzCharacterAnimation* animation = AnimationOf(m_CurRole.Get()))
        animation->SetAutoSwithEnable(enable);
}

void PracticeSceneBase::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* shown = object.Get())
        shown->SetActive(active);
}

Engine::SceneObject* PracticeSceneBase::CharacterObject() const
{
    Quorvane::WeppRoleEntity* role = m_CurRole.Get();
    return role ? role->GetSceneObject() : nullptr;
}

} // namespace Game

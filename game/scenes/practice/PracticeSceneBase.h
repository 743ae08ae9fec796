#pragma once

// What the gym and kiss scenes share on the game's scene base: the current character on a camera
// rig of its sex (one rig for a girl, one for a boy) with a button set of its sex holding the
// practice panel. A tapped action button sets off the panel's burst and, unless an action runs,
// the scene's own routine for that action (PlayAction) with automatic clip switching off; back
// in idle the scene plays its standby clip and shot. Once every bubble of a burst has flown to
// the score bar the panel shows its next line-up. The full bar completes the task (isFinish,
// which the running action reads to close); the finished stars show the next button and, a
// second later, its hand hint.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/practice/ActionPlayAnimationButton.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/ui/CameraFollow.h"
#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <string>

namespace Game {

class PracticeUIButtonControl;

class PracticeSceneBase : public GameGenericSceneBase {
public:
    static constexpr float HandTipDelay = 1.0f;

    // An action button's tap starts its action unless taps are refused (TakesTaps) or the panel
    // is still spawning bubbles; then the tap goes nowhere, not even to the base. Every other tap
    // goes to the base.
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    // The next button, and a second later its hand hint.
    void SceneComplete() override;
    // The base's completion of the task, then the running action closes.
    void MissionComplete() override;

    // The current character is a girl (the global data's answer; a girl without global data).
    virtual bool IsGirl() const;

    bool IsFinish() const { return isFinish; }
    bool IsShowingAction() const { return m_ShowAction; }
    ActionType CurActionType() const { return m_ActionType; }
    PracticeUIButtonControl* UIButtonControl() const { return m_UIButtonControl.Get(); }
    ActionPlayAnimationButton* CurClickButton() const { return m_CurClickButton.Get(); }
    ActionPlayAnimationButton* CurPlayingAnimationButton() const { return m_CurPlayingAnimationButton.Get(); }

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> girlUIButton;
    Engine::Ref<Engine::SceneObject> boyUIButton;
    Engine::Ref<Quorvane::CameraFollow> girlCameraFollow;
    Engine::Ref<Quorvane::CameraFollow> boyCameraFollow;
    Engine::Ref<Engine::SceneObject> handTipNextButton;

    // Registers the scene base's fields and those every practice scene shares.
    template <class Manager, class Builder> static void PracticeFields(Builder& t);

protected:
    // The character shown, the rig of its sex shown and playing `shot`, its animator controller
    // and idle source (automatic switching on, the idle's first entry playing), its button set
    // shown; then the scene's practice panel and its first line-up.
    void SetUpPractice(const std::string& controllerPath, std::shared_ptr<Quorvane::ISceneAnimationData> idle,
                       const std::string& shot);
    // False refuses every tap, the base's handling included.
    virtual bool TakesTaps() const { return true; }
    // An action button is about to start its action.
    virtual void OnActionTap() {}
    // The action of `type` (none for a type the scene does not play).
    virtual Engine::Routine PlayAction(ActionType type) = 0;
    // Back in idle after an action: the standby clip and shot of the scene.
    virtual void PlayStandby() = 0;
    // The bubble step skips a tap while a burst spawns.
    virtual bool SkipsStepWhileSpawning() const { return false; }

    Quorvane::CameraFollow* Rig() const;
    void PlayRig(const std::string& shot) const;
    void PlayRig(Quorvane::CameraFollow* rig, const std::string& shot) const;
    void PlayCharacter(const std::string& clip) const;
    void PlayCharacter(std::shared_ptr<Quorvane::QzAnimationData> entry) const;
    void SetAutoSwitch(bool enable) const;
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
    Engine::SceneObject* CharacterObject() const;

    ActionType m_ActionType = ActionType::Dumbbell;
    Engine::Ref<PracticeUIButtonControl> m_UIButtonControl;
    Engine::Ref<ActionPlayAnimationButton> m_CurClickButton;
    Engine::Ref<ActionPlayAnimationButton> m_CurPlayingAnimationButton;
    bool m_ShowAction = false;
    bool isFinish = false;

private:
    Engine::Routine ShowGymAni(Engine::Ref<ActionPlayAnimationButton> button);
    Engine::Routine ShowButtonAction(Engine::Ref<ActionPlayAnimationButton> button);
    // Waits until the panel's burst has spawned and every bubble of it has gone, then shows the
    // panel's next line-up.
    Engine::Routine WaitForBurstFlown();
    Engine::Routine SetNextButtonHandTipActive();

    Engine::RoutineHandle m_burstWatch;
};

template <class Manager, class Builder> void PracticeSceneBase::PracticeFields(Builder& t)
{
    t.Field("BackSceneID", static_cast<WeppSceneID Manager::*>(&Manager::BackSceneID))
        .Field("nextSceneId", static_cast<WeppSceneID Manager::*>(&Manager::nextSceneId))
        .Field("nextButton", static_cast<Engine::Ref<Engine::SceneObject> Manager::*>(&Manager::nextButton))
        .Field("girlUIButton", static_cast<Engine::Ref<Engine::SceneObject> Manager::*>(&Manager::girlUIButton))
        .Field("boyUIButton", static_cast<Engine::Ref<Engine::SceneObject> Manager::*>(&Manager::boyUIButton))
        .Field("girlCameraFollow",
               static_cast<Engine::Ref<Quorvane::CameraFollow> Manager::*>(&Manager::girlCameraFollow))
        .Field("boyCameraFollow",
               static_cast<Engine::Ref<Quorvane::CameraFollow> Manager::*>(&Manager::boyCameraFollow))
        .Field("handTipNextButton",
               static_cast<Engine::Ref<Engine::SceneObject> Manager::*>(&Manager::handTipNextButton));
}

} // namespace Game

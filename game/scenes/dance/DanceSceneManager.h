#pragma once

// The dance scene: the current mission's main character on a dance camera rig (one rig for a
// girl, one for a boy) and the practice panel's three dance moves. A tapped move is danced by the
// character and its rig, over and over at the move's length, while the panel's burst of bubbles
// fills the gold score bar; the full bar completes the task and ends the dance at its next
// repeat, back to "dance_standby"; the finished stars then show the next button, and a second
// later its hand hint. Once finished the scene stays finished: a later move ends at once.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/model/dressup/AnimationConfig.h"
#include "game/scenes/practice/ActionPlayAnimationButton.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/ui/CameraFollow.h"
#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class GenerateStarSingal;
class PracticeUIButtonControl;

// The dancer's idle rotation: two random idle entries, then the pose entry, again and again.
class DanceAnimationData : public Quorvane::ISceneAnimationData {
public:
    explicit DanceAnimationData(bool isGirl);
    void SetGirlAnim();
    void SetBoyAnim();
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;

    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_basicData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
    // Idle picks left before the pose entry.
    int random_count = 2;
};

class DanceSceneManager : public GameGenericSceneBase {
public:
    static constexpr const char* StandbyClip = "dance_standby";
    static constexpr const char* GirlAnimatorPath = "Animator/GirlDanceAnimator";
    static constexpr const char* BoyAnimatorPath = "Animator/BoyDanceAnimator";
    static constexpr float HandTipDelay = 1.0f;

    // One dance move: its camera clip and, per sex, its catalogue entry and how long one pass lasts.
    struct DanceMove {
        ActionType type;
        const char* cameraClip;
        const AnimationConfig::Entry* girlEntry;
        float girlSeconds;
        const AnimationConfig::Entry* boyEntry;
        float boySeconds;
    };
    // The move of a dance action, or null for any other action.
    static const DanceMove* FindMove(ActionType type);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // The base's set-up (the mission's main character), then the dancer, its rig and the panel.
    void initCharacter() override;
    // An action button's tap starts its move unless the panel is still spawning bubbles (then the
    // tap goes nowhere, not even to the base); every other tap goes to the base.
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    // The next button, and a second later its hand hint.
    void SceneComplete() override;
    // The base's completion of the task, then the dance ends at its next repeat.
    void MissionComplete() override;

    // The dancer on the current character: shown, its rig playing the standby from the start, its
    // dance controller and idle rotation, its button panel, and the practice panel's first line-up.
    void SetUpDancer();
    // The current character is a girl (the global data's answer; a girl without global data).
    virtual bool IsGirl() const;

    bool IsFinish() const { return isFinish; }
    bool IsShowingAction() const { return m_ShowAction; }
    ActionType CurActionType() const { return m_ActionType; }
    PracticeUIButtonControl* UIButtonControl() const { return m_UIButtonControl.Get(); }
    ActionPlayAnimationButton* CurClickButton() const { return m_CurClickButton.Get(); }

    std::shared_ptr<GenerateStarSingal> generateStarSingal;

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> girlUIButton;
    Engine::Ref<Engine::SceneObject> boyUIButton;
    Engine::Ref<Quorvane::CameraFollow> girlCameraFollow;
    Engine::Ref<Quorvane::CameraFollow> boyCameraFollow;
    Engine::Ref<Engine::SceneObject> handTipNextButton;

private:
    Engine::Routine ShowAction(Engine::Ref<ActionPlayAnimationButton> button);
    Engine::Routine ButtonAction(Engine::Ref<ActionPlayAnimationButton> button);
    Engine::Routine PlayDanceAnimation(const DanceMove& move);
    Engine::Routine ShowHandTip();
    Quorvane::CameraFollow* Rig() const;
    void PlayRig(const std::string& clip);
    void PlayDancer(std::shared_ptr<Quorvane::QzAnimationData> entry);
    void SetAutoSwitch(bool enable);

    ActionType m_ActionType = ActionType::Dance01;
    Engine::Ref<PracticeUIButtonControl> m_UIButtonControl;
    Engine::Ref<ActionPlayAnimationButton> m_CurClickButton;
    Engine::Ref<ActionPlayAnimationButton> m_CurPlayingAnimationButton;
    bool m_ShowAction = false;
    bool isFinish = false;
};

} // namespace Game

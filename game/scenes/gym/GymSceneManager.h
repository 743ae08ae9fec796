#pragma once

// The gym scene: the current mission's main character in random sportswear that is not saved,
// working out on the practice panel's exercise bubbles. A tapped exercise plays with its camera
// shot and prop while the burst of bubbles fills the gold score bar; looping exercises go on
// until the bar is full and then play their closing move; the finished stars show the next
// button and, a second later, its hand hint. Once finished the scene stays finished: a later
// looping exercise closes at its first check.

#include "engine/animation/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/scenes/practice/PracticeSceneBase.h"
#include "studio/ui/QzAnimationData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// The gym idle: the standby entry of the character's sex, always.
class GymAnimationData : public Quorvane::ISceneAnimationData {
public:
    explicit GymAnimationData(bool isGirl);
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override { return m_StandbyData; }

    std::shared_ptr<Quorvane::QzAnimationData> m_StandbyData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
};

class GymSceneManager : public PracticeSceneBase {
public:
    static constexpr const char* StandbyClip = "gym_standby";
    static constexpr const char* GirlAnimatorPath = "Animator/GirlGymAnimator";
    static constexpr const char* BoyAnimatorPath = "Animator/BoyGymAnimator";

    // Item ids of the girl's sportswear; stems of the boy's, which take a variant "_001" to "_004".
    static const std::array<const char*, 12> girlTopList;
    static const std::array<const char*, 12> girlBottomList;
    static const std::array<const char*, 9> girlShoesList;
    static const std::array<const char*, 2> boyTopList;
    static const std::array<const char*, 3> boyBottomList;
    static const std::array<const char*, 2> boyShoesList;

    // The base's set-up (the mission's main character), then the character on its rig in
    // sportswear, its panel and the first line-up.
    void initCharacter() override;

    // One top, one bottom and one pair of shoes of the sex's lists, drawn from the shared generator.
    static std::vector<std::string> PickSportswear(bool girl);
    // Puts the picked sportswear on the character without saving it, then fits the body's
    // materials to it.
    void DressSportswear();
    const std::vector<std::string>& Sportswear() const { return m_sportswear; }

    // Set in the scene.
    Engine::Ref<Engine::Animator> dumbbellAnimator;
    Engine::Ref<Engine::Animator> boyDumbbellAnimator;
    Engine::Ref<Engine::Animator> hoopAnimator;
    Engine::Ref<Engine::Animator> bicycleAnimator;

protected:
    Engine::Routine PlayAction(ActionType type) override;
    void PlayStandby() override;
    bool SkipsStepWhileSpawning() const override { return true; }

private:
    // An exercise with a prop: the opening shot, prop state and clip, the first wait, then once
    // the task is complete the closing prop state and clip, the closing wait, and the prop hidden.
    struct PropExercise {
        Quorvane::CameraFollow* rig;
        const char* shot;
        Engine::Animator* prop;
        const char* propState;
        const char* clip;
        float firstWait;
        const char* closingPropState;
        const char* closingClip;
        float closingWait;
    };
    Engine::Routine PlayPropExercise(PropExercise exercise);
    Engine::Routine WaitUntilFinish();
    Engine::Routine PlayBicycleAnimation();
    Engine::Routine PlayBodyBuilding02Animation();
    Engine::Routine PlayOnce(const char* shot, const char* clip, float wait);
    void TurnBicycle(float degrees);

    std::vector<std::string> m_sportswear;
};

} // namespace Game

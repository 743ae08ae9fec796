#pragma once

// The kiss scene: the current mission's main character in a room of its sex practising three
// kisses (a kiss blown, a hand kissed, a pillow kissed) on the practice panel's bubbles. A tapped
// kiss repeats with its particle effect and camera shot until the gold score bar is full; the
// first pillow kiss of a visit counts for the pillow achievement. Before the game's first task
// is complete the scene opens with the cupid's tip: taps are refused until its hand hint shows.
// Leaving the scene closes every story bubble and puts the cupid back.

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/scenes/practice/PracticeSceneBase.h"
#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

// The kiss idle: two standby picks, then the first pose entry, again and again.
class KissAnimationData : public Quorvane::ISceneAnimationData {
public:
    explicit KissAnimationData(bool isGirl);
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;

    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_basicData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
    // Standby picks left before the pose entry.
    int random_count = 2;
};

class KissSceneManager : public PracticeSceneBase {
public:
    static constexpr const char* StandbyClip = "practice_kiss_standby";
    static constexpr const char* StandbyShot = "practice_standby";
    static constexpr const char* GirlAnimatorPath = "Animator/GirlKissAnimator";
    static constexpr const char* BoyAnimatorPath = "Animator/BoyKissAnimator";
    static constexpr const char* CupidTipKey = "txt_story_1_13_cupid";
    static constexpr const char* CupidFlyState = "fly_pose02";
    static constexpr float TipDelay = 3.0f;
    static constexpr float CupidScale = 6.0f;
    static constexpr float CupidDepth = -2.0f;

    // The base's set-up (the mission's main character), then the room, the character on its rig,
    // its panel and first line-up, and the first-time tip.
    void initCharacter() override;
    // The base's removal, then every story bubble closes and the cupid goes back.
    void RemoveListeners() override;

    // Before the game's first task is complete: taps are refused and the cupid's tip runs (3 s,
    // the cupid flies in, its bubble, the hand hint; then taps come back). Else nothing.
    void ShowFirstFlowTip();
    bool IsCanClickBtn() const { return isCanClickBtn; }
    bool IsKissPillow() const { return isKissPillow; }

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> girlScene;
    Engine::Ref<Engine::SceneObject> boyScene;
    Engine::Ref<Engine::ParticleSystem> kissAirParticle;
    Engine::Ref<Engine::ParticleSystem> kissHandParticle;
    Engine::Ref<Engine::ParticleSystem> kissPillowParticle;
    Engine::Ref<Engine::ParticleSystem> kissAirParticle_Gril;
    Engine::Ref<Engine::ParticleSystem> kissHandParticle_Gril;
    Engine::Ref<Engine::ParticleSystem> kissPillowParticle_Gril;
    Engine::Ref<Engine::Animation> m_GirlPillowAnimation;
    Engine::Ref<Engine::Animation> m_BoyPillowAnimation;
    Engine::Ref<Engine::SceneObject> handTip;
    Engine::Ref<Engine::SceneObject> handTip1;
    Engine::Ref<Engine::SceneObject> cupidPos;

protected:
    bool TakesTaps() const override { return isCanClickBtn; }
    void OnActionTap() override;
    Engine::Routine PlayAction(ActionType type) override;
    void PlayStandby() override;

private:
    // One kiss, repeated until the task is complete: the particle, the shot and the entry, the
    // wait, the particle stopped, then the pause before the next pass.
    struct Kiss {
        Engine::ParticleSystem* particle;
        const char* shot;
        std::shared_ptr<Quorvane::QzAnimationData> entry;
        Engine::Animation* pillow;
        float wait;
        float pause;
    };
    std::optional<Kiss> KissOf(ActionType type) const;
    Engine::Routine PlayKiss(Kiss kiss);
    Engine::Routine ShowHandTip();
    void ResetCupidPosition();

    bool isKissPillow = false;
    bool isCanClickBtn = true;
    // The cupid's place before the tip moved it.
    bool m_cupidMoved = false;
    Engine::Vector3 m_cupidRotation{};
    Engine::Vector3 m_cupidScale{1, 1, 1};
};

} // namespace Game

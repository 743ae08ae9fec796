#pragma once

// The map cupid's idle: seated on its cloud it strikes one of three poses now and then, the cloud
// playing a matching state; while the dress panel is open it only hovers in its flying stand-by.
// The character player asks for the next clip each time one ends (automatic switching); the
// control answers and tells the scene whether the telescope belongs in the pose.

#include "engine/scene/Object.h"
#include "studio/ui/QzAnimationData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quorvane {
class QzCharacterAnimation;
}

namespace Game {

enum class ECupidMapAnimType : uint8_t { StandBy = 0, Pose01 = 1, Pose02 = 2, Pose03 = 3 };

class CupidAnimPair {
public:
    std::shared_ptr<const Quorvane::QzAnimationData> m_cupidAnim;
    // The cloud animator's state for this pose.
    std::string m_cupidWeaponAnimName;
};

class GameMapCupidAnimControl : public Quorvane::ISceneAnimationData {
public:
    // `action` is told, on every choice, whether the telescope shows (only in the first pose).
    explicit GameMapCupidAnimControl(std::function<void(bool)> action);

    void SetAnimator(Quorvane::QzCharacterAnimation* animator);
    void SetPropAnimator(Engine::Animator* animator);

    // Starts the cloud's state for the type and answers the cupid's clip for it: for stand-by the
    // flying one while the dress panel is open, the seated one otherwise. Null for a type without
    // a row, or without the cupid's animation.
    std::shared_ptr<Quorvane::QzAnimationData> PlayAnim(ECupidMapAnimType type);
    std::shared_ptr<Quorvane::QzAnimationData> PlayIdle();
    // After a pose, stand-by; after a stand-by, with the panel closed, a pose seven times in ten,
    // each pose alike.
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;

    ECupidMapAnimType m_animType = ECupidMapAnimType::Pose01;
    bool m_isDUPanel = false;
    // The uniform draw in [0, 1]; replaceable for a fixed sequence.
    std::function<float()> m_random;

private:
    std::map<ECupidMapAnimType, CupidAnimPair> m_cupidMapAnimDic;
    std::function<void(bool)> m_action;
    Engine::Ref<Quorvane::QzCharacterAnimation> m_cupidAnimator;
    Engine::Ref<Engine::Animator> m_cupidPropAnimator;
};

// An idle that only ever hovers; the map keeps it for scenes that want the cupid flying.
class GameMapAnimationData : public Quorvane::ISceneAnimationData {
public:
    GameMapAnimationData();
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override { return m_StandbyData; }

    std::shared_ptr<Quorvane::QzAnimationData> m_StandbyData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
};

} // namespace Game

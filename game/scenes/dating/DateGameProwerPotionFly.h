#pragma once

// The love potion that flies from the potion popup to the flirt meter once the popup has closed
// with a potion chosen, and the particle effect the popup plays when a level is replayed.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <functional>

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Game {

class DateGameProwerPotionFly : public Vostrel::GameView {
public:
    static constexpr const char* TemplateName = "LovePotionEffect";
    static constexpr float FlyTime = 1.0f;

    // One from the template under the parent at the local position (z 0); a bare effect when the
    // template is missing.
    static DateGameProwerPotionFly* Create(Engine::Transform* parent, float x, float y, Engine::Transform* target);

    // The trail starts, the potion shrinks to half and the effect moves to the target in 1 s; on
    // arrival the burst plays, the potion hides, `done` runs and the effect goes 1 s later.
    void PlayAnim(std::function<void()> done);

    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::SceneObject> m_PowerPotion;
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem001;
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem002;
};

class DateGameProwerPotionReplayEffect : public Vostrel::GameView {
public:
    void PlayEffect();

    Engine::Ref<Engine::ParticleSystem> m_PotionReplayEffect;
};

} // namespace Game

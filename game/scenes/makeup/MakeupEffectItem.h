#pragma once

// A sparkle effect around a face area: the particle system on its object, played by the make-up
// effect control for the categories of its state.

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "studio/characters/WeppMakeupData.h"

#include <cstdint>

namespace Game {

enum class MakeupEffectState : int32_t { GirlEye = 0, BoyEye = 1, GirlFace = 2, Girleyebrow = 3 };

class MakeupEffectItem : public Engine::Component {
public:
    // Takes the particle system on the same object.
    void Awake() override;
    // Plays the particle system when there is one.
    void Play();

    // Set in the scene for the reader's sake; the code goes by the state.
    Quorvane::WeppMakeupCategory category = Quorvane::WeppMakeupCategory::None;
    MakeupEffectState state = MakeupEffectState::GirlEye;
    Engine::Ref<Engine::ParticleSystem> m_Particle;
};

} // namespace Game

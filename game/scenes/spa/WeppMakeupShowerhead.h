#pragma once

// The water nozzle's sprayer, on the water particle object: it plays the water with its sound,
// and turns each report of particles hitting an object into one box spanning the hit points.

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Game {

class WeppMakeupShowerhead : public Engine::Component, public Engine::IParticleCollisionHandler {
public:
    static constexpr const char* Sound = "sound_effect/hair_02_water";
    // Centre and half sizes of the box over one report's hit points.
    using CollisionAction = std::function<void(Engine::Vector3 center, Engine::Vector3 extents)>;

    // The box over the intersection points of the first `count` events: centre and half sizes.
    static void SpanBox(const std::vector<Engine::ParticleCollisionEvent>& events, int count, Engine::Vector3& center,
                        Engine::Vector3& extents);

    // The particle effect on the same object, looked up on first use.
    Engine::ParticleSystem* WaterParticle();
    // The water is still alive (emitting or with drops left).
    bool ShowerIsRunning();
    void ShowerStart();
    void ShowerEnd();
    void OnParticleCollision(Engine::SceneObject* other) override;

    std::vector<Engine::ParticleCollisionEvent> mCollisionEvents = std::vector<Engine::ParticleCollisionEvent>(16);
    CollisionAction OnShowerCollision;
    Engine::Ref<Engine::ParticleSystem> m_WaterParticle;
};

} // namespace Game

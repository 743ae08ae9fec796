#pragma once

// The spa's steam, perfume and pimple particles, placed where the tool is on screen, seen from the
// particle camera on the same object. It tells the spa data it is there when it starts.
// ParticleAutoDestory removes an effect object once its particles have finished.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Camera;
class ParticleSystem;
} // namespace Engine

namespace Game {

class SpaParticleControl : public Engine::Component {
public:
    static constexpr float EffectDepth = 1.0f;
    static constexpr float PimpleDepth = 3.2f;

    // The steam starts once and afterwards only moves.
    void ShowSteam(Engine::Vector3 screenPosition);
    void HideSteam();
    // The perfume starts when it is not playing.
    void ShowPerfume(Engine::Vector3 screenPosition);
    void HidePerfume();
    // Restarts the pimple effect there.
    void ShowPimple(Engine::Vector3 screenPosition);

    Engine::Ref<Engine::ParticleSystem> m_pimple;
    Engine::Ref<Engine::ParticleSystem> m_Steam;
    Engine::Ref<Engine::ParticleSystem> m_Perfume;
    Engine::Ref<Engine::Camera> m_Camera;
    bool InShowSteam = false;

protected:
    void Start() override;

private:
    // Moves the effect to the camera's world point at the screen position and depth.
    bool Place(Engine::ParticleSystem* effect, Engine::Vector3 screenPosition, float depth) const;
};

class ParticleAutoDestory : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> effect;

    void Update() override;

protected:
    void Start() override;
};

} // namespace Game

/*
 * Moves ready-made effects to the world point under a screen position and starts or stops them.
 * The Show methods go through Place, which refuses when the effect or the camera is missing, so
 * Start has to find the camera first. They differ in how they restart: steam goes by a flag,
 * perfume by whether it is playing, and pimple begins afresh each time.
 */
#include "game/scenes/spa/SpaParticleControl.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/spa/SpaData.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaParticleControl, Engine::Component>
    s_type("SpaParticleControl", [](Engine::TypeBuilder<SpaParticleControl>& t) {
        t.Field("m_pimple", &SpaParticleControl::m_pimple)
            .Field("m_Steam", &SpaParticleControl::m_Steam)
            .Field("m_Perfume", &SpaParticleControl::m_Perfume);
    });

const Engine::TypeRegistrar<ParticleAutoDestory, Engine::Component>
    s_autoType("ParticleAutoDestory",
               [](Engine::TypeBuilder<ParticleAutoDestory>& t) { t.Field("effect", &ParticleAutoDestory::effect); });

} // namespace

void SpaParticleControl::Start()
{
    m_Camera = GetComponent<Engine::Camera>();
    SpaData::Instance().m_Particle = this;
}

bool SpaParticleControl::Place(Engine::ParticleSystem* effect, Engine::Vector3 screenPosition, float depth) const
{
    const Engine::Camera* camera = m_Camera.Get();
    if (!effect || !camera)
        return false;
    // The incoming z is dropped and the depth takes its place: 1 for steam and perfume, 3.2 for
    // the pimple.
    effect->GetTransform().SetPosition(camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth}));
    return true;
}

void SpaParticleControl::ShowSteam(Engine::Vector3 screenPosition)
{
    Engine::ParticleSystem* steam = m_Steam.Get();
    // Place comes first in the test so that steam already showing still follows the tool; with the
    // flag first it would stay at its starting spot.
    if (!Place(steam, screenPosition, EffectDepth) || InShowSteam)
        return;
    steam->Play();
    InShowSteam = true;
}

void SpaParticleControl::HideSteam()
{
    if (Engine::ParticleSystem* steam = m_Steam.Get())
        steam->Stop();
    InShowSteam = false;
}

void SpaParticleControl::ShowPerfume(Engine::Vector3 screenPosition)
{
    Engine::ParticleSystem* perfume = m_Perfume.Get();
    if (Place(perfume, screenPosition, EffectDepth) && !perfume->IsPlaying())
        perfume->Play();
}

void SpaParticleControl::HidePerfume()
{
    if (Engine::ParticleSystem* perfume = m_Perfume.Get())
        perfume->Stop();
}

void SpaParticleControl::ShowPimple(Engine::Vector3 screenPosition)
{
    Engine::ParticleSystem* pimple = m_pimple.Get();
    if (!Place(pimple, screenPosition, PimpleDepth))
        return;
    pimple->Stop();
    // Particles left from the last burst are removed, so a quick second call does not mix two
    // bursts.
    pimple->Clear();
    pimple->Play();
}

void ParticleAutoDestory::Start()
{
    if (!effect)
        effect = GetComponent<Engine::ParticleSystem>();
}

void ParticleAutoDestory::Update()
{
    const Engine::ParticleSystem* system = effect.Get();
    // A system that has not begun to play counts as finished too, so the effect must be playing by
    // the first Update. Without any system the object stays.
    if (system && (!system->IsAlive() || !system->IsPlaying()))
        Engine::Object::Destroy(GetSceneObject());
}

} // namespace Game

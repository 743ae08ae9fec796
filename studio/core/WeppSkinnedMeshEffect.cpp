/*
 * Each frame runs two steps in order: an emission timer may add a burst of particles, then the
 * living ones are moved, resized and aged. Whether any particle lived decides the rest: the effect
 * carries on, counts down to its next loop or destroys its object. Both steps bake the current
 * pose into the same scratch mesh and empty it afterwards, so neither may rely on vertices left by
 * the other. A particle remembers its vertex index, which is how it finds its place again in the
 * next pose.
 */
#include "studio/core/WeppSkinnedMeshEffect.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppLoad.h"

#include <algorithm>

namespace Quorvane {
namespace {

using E = WeppSkinnedMeshEffect;
// Only the settings and the renderer reference are registered; the running timers and particle
// lists are left out because Start sets them afresh.
const Engine::TypeRegistrar<E, Engine::Component> s_type("WeppSkinnedMeshEffect", [](Engine::TypeBuilder<E>& t) {
    t.Field("isLooped", &E::isLooped)
        .Field("loopIntervalMin", &E::loopIntervalMin)
        .Field("loopIntervalMax", &E::loopIntervalMax)
        .Field("emitDurationMin", &E::emitDurationMin)
        .Field("emitDurationMax", &E::emitDurationMax)
        .Field("emitIntervalMin", &E::emitIntervalMin)
        .Field("emitIntervalMax", &E::emitIntervalMax)
        .Field("emitCountRatioMin", &E::emitCountRatioMin)
        .Field("emitCountRatioMax", &E::emitCountRatioMax)
        .Field("particleLifetimeMin", &E::particleLifetimeMin)
        .Field("particleLifetimeMax", &E::particleLifetimeMax)
        .Field("particleSizeMin", &E::particleSizeMin)
        .Field("particleSizeMax", &E::particleSizeMax)
        .Field("particleSizeCurveOverLifetime", &E::particleSizeCurveOverLifetime)
        .Field("maxEmitCount", &E::maxEmitCount)
        .Field("m_SkinnedRenderer", &E::m_SkinnedRenderer);
});

constexpr const char* TemplatePath = "Wepp_SkinnedMesh_Effect";

} // namespace

WeppSkinnedMeshEffect* WeppSkinnedMeshEffect::Create(Engine::SkinnedMeshRenderer* _SkinnedRenderer)
{
    if (!_SkinnedRenderer)
        return nullptr;
    auto* effect = WeppLoad::Instantiate<WeppSkinnedMeshEffect>(TemplatePath, &_SkinnedRenderer->GetTransform(),
                                                                WeppLoad::TransStayOption::Non);
    if (effect)
        effect->m_SkinnedRenderer = _SkinnedRenderer;
    return effect;
}

void WeppSkinnedMeshEffect::Start()
{
    GameView::Start();
    // A renderer set by Create or the setter wins; otherwise the search goes up the parents, which
    // suits an effect placed under its renderer by hand.
    if (!m_SkinnedRenderer)
        m_SkinnedRenderer = GetComponentInParent<Engine::SkinnedMeshRenderer>();
    mLoopInterval = Engine::Random::Range(loopIntervalMin, loopIntervalMax);
    mEmitDuration = Engine::Random::Range(emitDurationMin, emitDurationMax);
    // Zero makes the first Update emit at once instead of waiting out an interval.
    mEmitInterval = 0;
    mParticles.clear();
    mParticleSizes.clear();
    mParticleVerticeIndexes.clear();
}

void WeppSkinnedMeshEffect::Update()
{
    if (!m_SkinnedRenderer)
        return;
    const float dt = Engine::Time::DeltaTime();
    // Runs on below zero once the phase is over, which keeps emission off until the loop branch
    // draws a new duration.
    mEmitDuration -= dt;
    if (mEmitDuration > 0) {
        mEmitInterval -= dt;
        if (mEmitInterval <= 0) {
            EmitParticles();
            mEmitInterval = Engine::Random::Range(emitIntervalMin, emitIntervalMax);
        }
    }
    // The code below runs only in frames without a living particle, so the loop wait starts after
    // the last one dies. A gap between bursts longer than the particles' lifetimes therefore ends
    // an effect that is not looped, even with emission time left; so does a mesh without vertices.
    if (UpdateParticles(dt))
        return;
    if (!isLooped) {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    mLoopInterval -= dt;
    if (mLoopInterval <= 0) {
        mLoopInterval = Engine::Random::Range(loopIntervalMin, loopIntervalMax);
        mEmitDuration = Engine::Random::Range(emitDurationMin, emitDurationMax);
    }
}

Engine::Vector3 WeppSkinnedMeshEffect::BakeAndPlace()
{
    m_SkinnedRenderer->BakeMesh(m_baked);
    const Engine::Vector3 centre = m_baked.GetBounds().center;
    const Engine::Vector3 scale = GetTransform().LossyScale();
    Engine::Vector3 local = centre;
    // Example: a centre of 1.2 on an axis scaled by 2 gives a local position of 0.6. An axis with
    // zero scale keeps the undivided value, as dividing would give infinity or NaN.
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0)
            local[axis] = centre[axis] / scale[axis];
    GetTransform().SetLocalPosition(local);
    // The undivided centre is returned because callers subtract it from vertices of the same baked
    // mesh.
    return centre;
}

void WeppSkinnedMeshEffect::EmitParticles()
{
    if (!m_SkinnedRenderer)
        return;
    const Engine::Vector3 centre = BakeAndPlace();
    const std::vector<Engine::Vector3>& vertices = m_baked.Vertices();
    const int n = static_cast<int>(vertices.size());
    if (n == 0) {
        m_baked.Clear();
        return;
    }
    // With the default ratios, 2000 vertices give a draw between 20 and 50. For 10000 vertices it
    // is 100 to 250, cut to 100 by `maxEmitCount`; for 60 it is 0.6 to 1.5, and the 0 or 1 left
    // after truncation becomes a burst of 1.
    const int k = static_cast<int>(
        Engine::Random::Range(emitCountRatioMin * static_cast<float>(n), emitCountRatioMax * static_cast<float>(n)));
    int burst = 1;
    if (k >= 0) {
        burst = std::min(k, maxEmitCount);
        burst = burst < 1 ? 1 : std::min(burst, n);
    }
    // Dead slots are refilled in all three lists at the same index, so the lists grow only when a
    // burst needs more particles than there are dead ones.
    for (size_t i = 0; i < mParticles.size() && burst > 0; ++i) {
        if (mParticles[i].remainingLifetime > 0)
            continue;
        const int v = Engine::Random::Range(0, n);
        mParticles[i] = GenerateParticle(vertices[size_t(v)] - centre);
        mParticleSizes[i] = Engine::Random::Range(particleSizeMin, particleSizeMax);
        mParticleVerticeIndexes[i] = v;
        --burst;
    }
    for (; burst > 0; --burst) {
        const int v = Engine::Random::Range(0, n);
        mParticles.push_back(GenerateParticle(vertices[size_t(v)] - centre));
        mParticleSizes.push_back(Engine::Random::Range(particleSizeMin, particleSizeMax));
        mParticleVerticeIndexes.push_back(v);
    }
    m_baked.Clear();
}

Engine::Particle WeppSkinnedMeshEffect::GenerateParticle(Engine::Vector3 pPos)
{
    Engine::Particle p;
    p.position = pPos;
    p.startLifetime = Engine::Random::Range(particleLifetimeMin, particleLifetimeMax);
    p.remainingLifetime = p.startLifetime;
    // The size stays zero until UpdateParticles, later in the same frame, applies the curve at age
    // 0.
    p.startSize = 0;
    p.rotation = Engine::Random::Range(-180.0f, 180.0f);
    p.startColor = Engine::Color32(255, 255, 255, 255);
    return p;
}

bool WeppSkinnedMeshEffect::UpdateParticles(float pDelta)
{
    bool baked = false;
    bool alive = false;
    Engine::Vector3 centre;
    for (size_t i = 0; i < mParticles.size(); ++i) {
        Engine::Particle& p = mParticles[i];
        if (p.remainingLifetime <= 0)
            continue;
        // Baked at most once per call and only when a living particle is found, so idle frames
        // between loops cost no bake.
        if (!baked && m_SkinnedRenderer) {
            centre = BakeAndPlace();
            baked = true;
        }
        const int v = mParticleVerticeIndexes[i];
        // Without a renderer the scratch mesh is empty, so this check fails and the particle keeps
        // its last position while it goes on ageing.
        if (v >= 0 && v < m_baked.VertexCount())
            p.position = m_baked.Vertices()[size_t(v)] - centre;
        // Example: 3 of 4 seconds left give age 0.25; if the curve yields 0.8 there, a particle of
        // size 0.5 is drawn at 0.4 with opacity 0.8.
        const float age = p.startLifetime > 0 ? (p.startLifetime - p.remainingLifetime) / p.startLifetime : 1.0f;
        const float f = particleSizeCurveOverLifetime.Evaluate(age);
        p.startSize = f * mParticleSizes[i];
        p.startColor = Engine::Color32(255, 255, 255, Engine::Color32::FromFloat(f));
        p.remainingLifetime -= pDelta;
        // Set even when the particle runs out in this very step, so its spent lifetime still
        // reaches the particle system before updates stop.
        alive = true;
    }
    if (baked)
        m_baked.Clear();
    if (alive)
        if (auto* system = GetComponent<Engine::ParticleSystem>())
            system->SetParticles(mParticles);
    return alive;
}

} // namespace Quorvane

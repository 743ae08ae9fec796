#pragma once

// Sparkles that sit on the surface of a deforming character mesh and move with it. The effect
// bakes its renderer's current pose, spawns bursts of particles on random vertices during an
// emission phase, and every frame moves each living particle to its vertex's new place while a
// curve over the particle's life scales and fades it; it drives the particle set of the particle
// system on its own object. When no particle lives any longer, a looped effect waits and emits
// again; any other destroys its own object. Made from the template "Wepp_SkinnedMesh_Effect".

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Mesh.h"
#include "framework/kernel/GameView.h"

#include <vector>

namespace Quorvane {

class WeppSkinnedMeshEffect : public Vostrel::GameView {
public:
    // Instantiates the template under the renderer's transform, aimed at the renderer; null when
    // the template or renderer is missing.
    static WeppSkinnedMeshEffect* Create(Engine::SkinnedMeshRenderer* _SkinnedRenderer);

    void SetSkinnedMeshRenderer(Engine::SkinnedMeshRenderer* obj) { m_SkinnedRenderer = obj; }
    Engine::SkinnedMeshRenderer* SkinnedRenderer() const { return m_SkinnedRenderer.Get(); }

    void Update() override;
    // One burst: 1 to `maxEmitCount` particles (and no more than the mesh's vertices) on random
    // vertices, dead slots reused first. A mesh without vertices gets none.
    void EmitParticles();
    // Moves, scales and fades the living particles and ages them by `pDelta`; whether any lived.
    bool UpdateParticles(float pDelta);
    Engine::Particle GenerateParticle(Engine::Vector3 pPos);

    bool isLooped = false;
    float loopIntervalMin = 7, loopIntervalMax = 14;
    float mLoopInterval = 0;
    float emitDurationMin = 2, emitDurationMax = 3;
    float mEmitDuration = 0;
    float emitIntervalMin = 0, emitIntervalMax = 1;
    float mEmitInterval = 0;
    float emitCountRatioMin = 0.01f, emitCountRatioMax = 0.025f;
    float particleLifetimeMin = 2, particleLifetimeMax = 5;
    float particleSizeMin = 0.1f, particleSizeMax = 0.6f;
    // Factor over the particle's age fraction 0..1: its size share and its opacity.
    Engine::AnimationCurve particleSizeCurveOverLifetime;
    int maxEmitCount = 100;

    // Parallel lists: index i of each describes the same particle.
    std::vector<Engine::Particle> mParticles;
    std::vector<float> mParticleSizes;
    std::vector<int> mParticleVerticeIndexes;

    Engine::Ref<Engine::SkinnedMeshRenderer> m_SkinnedRenderer;

protected:
    void Start() override;
    void OnRegister() override { GameView::OnRegister(); }

private:
    // Bakes the pose into the scratch mesh and moves the effect to the baked bounds' centre; the
    // centre, in the renderer's space.
    Engine::Vector3 BakeAndPlace();

    // Reused for every bake and emptied after each use, so a frame allocates no meshes.
    Engine::Mesh m_baked;
};

} // namespace Quorvane

// Sparkles on a skinned mesh: burst sizes by vertex count, particles that follow their vertices,
// the curve over a particle's life, and the effect's end or next phase.

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppSkinnedMeshEffect.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// A row of `count` vertices along x, with one blend shape that lifts them all by 1.
std::shared_ptr<Engine::Mesh> RowMesh(int count)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i)
        vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    mesh->SetVertices(vertices);
    // The shape is complete at weight 100, so a weight of 50 lifts each vertex by 0.5. As all
    // vertices move alike, the centre of the mesh rises by the same amount.
    mesh->AddBlendShapeFrame("lift", 100, std::vector<Vector3>(size_t(count), Vector3(0, 1, 0)));
    return mesh;
}

// Supplies a renderer with a chosen number of vertices and an effect below it. Some tests call
// EmitParticles and UpdateParticles directly to check one step with known numbers; others step
// whole frames and let the effect run its own phases.
class WeppSkinnedMeshEffectTest : public Testing::EngineTest {
protected:
    Engine::SkinnedMeshRenderer* MakeRenderer(int vertices)
    {
        auto* renderer = SceneObject::Create("Dress")->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(RowMesh(vertices));
        return renderer;
    }
    // An effect made by hand below the renderer.
    WeppSkinnedMeshEffect* MakeEffect(Engine::SkinnedMeshRenderer* renderer)
    {
        SceneObject* go = SceneObject::Create("Effect");
        // The effect places itself in the renderer's space, at the centre of the mesh bounds, so
        // it has to be a direct child for its local position to be comparable.
        go->GetTransform().SetParent(&renderer->GetTransform(), false);
        go->AddComponent<Engine::ParticleSystem>()->Main().playOnAwake = false;
        auto* effect = go->AddComponent<WeppSkinnedMeshEffect>();
        effect->SetSkinnedMeshRenderer(renderer);
        // A flat curve keeps a particle at its full size for its whole life; the test of the curve
        // replaces it.
        effect->particleSizeCurveOverLifetime = Engine::AnimationCurve::Linear(0, 1, 1, 1);
        return effect;
    }
};

TEST_F(WeppSkinnedMeshEffectTest, BurstsScaleWithTheVertexCountWithinTheirLimits)
{
    struct Case {
        int vertices, least, most;
    };
    // A mesh without vertices has nowhere to put a particle: its bursts are empty.
    const Case cases[] = {{2000, 20, 50}, {10000, 100, 100}, {30, 1, 1}, {0, 0, 0}};
    // Burst sizes are random; a fixed seed makes each run draw the same ones.
    Engine::Random::InitState(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertices);
        WeppSkinnedMeshEffect* effect = MakeEffect(MakeRenderer(c.vertices));
        int least = 1 << 30, most = 0;
        // No time passes between the bursts, so no particle dies and no slot is reused. The growth
        // of the list is therefore exactly the size of the burst.
        for (int burst = 0; burst < 40; ++burst) {
            const size_t before = effect->mParticles.size();
            effect->EmitParticles();
            const int size = static_cast<int>(effect->mParticles.size() - before);
            least = std::min(least, size);
            most = std::max(most, size);
        }
        EXPECT_GE(least, c.least);
        EXPECT_LE(most, c.most);
        // The three lists run in parallel: index i holds one particle, its size and its vertex, so
        // they must keep equal lengths.
        EXPECT_EQ(effect->mParticleSizes.size(), effect->mParticles.size());
        EXPECT_EQ(effect->mParticleVerticeIndexes.size(), effect->mParticles.size());
    }
}

TEST_F(WeppSkinnedMeshEffectTest, ParticlesFollowTheirVerticesAndDeadSlotsAreReusedFirst)
{
    Engine::SkinnedMeshRenderer* renderer = MakeRenderer(30);
    WeppSkinnedMeshEffect* effect = MakeEffect(renderer);
    effect->EmitParticles();
    ASSERT_EQ(effect->mParticles.size(), 1u);
    // The vertex is drawn at random, so it is read back here and not assumed.
    const int vertex = effect->mParticleVerticeIndexes[0];
    // The mesh's bounds centre (14.5, 0, 0) is where the effect sits; particles are relative to it.
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Vector3(14.5f, 0, 0));
    EXPECT_EQ(effect->mParticles[0].position, Vector3(static_cast<float>(vertex) - 14.5f, 0, 0));

    renderer->SetBlendShapeWeight(0, 50);
    // A step of zero seconds ages nothing and only places the particles again. Vertex and centre
    // have both risen by 0.5, so the effect moves while the relative position stays.
    effect->UpdateParticles(0);
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Vector3(14.5f, 0.5f, 0));
    EXPECT_EQ(effect->mParticles[0].position, Vector3(static_cast<float>(vertex) - 14.5f, 0, 0));
    EXPECT_EQ(effect->mParticleVerticeIndexes[0], vertex);

    // A particle without remaining life marks a free slot. The next burst, again of one, must fill
    // it and leave the list at one entry.
    effect->mParticles[0].remainingLifetime = 0;
    effect->EmitParticles();
    EXPECT_EQ(effect->mParticles.size(), 1u);
    EXPECT_GT(effect->mParticles[0].remainingLifetime, 0);
}

TEST_F(WeppSkinnedMeshEffectTest, HalfWayThroughItsLifeAParticleShowsTheCurvesShareOfItsSize)
{
    WeppSkinnedMeshEffect* effect = MakeEffect(MakeRenderer(30));
    effect->particleSizeCurveOverLifetime = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    effect->EmitParticles();
    ASSERT_EQ(effect->mParticles.size(), 1u);
    effect->mParticles[0].startLifetime = 4;
    // Two of four seconds are left, so the curve is read at 0.5 and gives 0.5: the size is 0.6 *
    // 0.5 = 0.3 and the alpha half of 255, rounded to 128. The curve is read before the half
    // second is taken off; afterwards it would stand at 0.625.
    effect->mParticles[0].remainingLifetime = 2;
    effect->mParticleSizes[0] = 0.6f;
    EXPECT_TRUE(effect->UpdateParticles(0.5f));
    EXPECT_FLOAT_EQ(effect->mParticles[0].startSize, 0.3f);
    EXPECT_EQ(effect->mParticles[0].startColor.a, 128);
    EXPECT_FLOAT_EQ(effect->mParticles[0].remainingLifetime, 1.5f);
    EXPECT_EQ(effect->GetComponent<Engine::ParticleSystem>()->ParticleCount(), 1);
}

TEST_F(WeppSkinnedMeshEffectTest, AnEffectFromTheTemplateDestroysItsObjectOnceItsParticlesHaveDied)
{
    Engine::SkinnedMeshRenderer* renderer = MakeRenderer(200);
    WeppSkinnedMeshEffect* effect = WeppSkinnedMeshEffect::Create(renderer);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->SkinnedRenderer(), renderer);
    EXPECT_EQ(effect->GetTransform().Parent(), &renderer->GetTransform());
    // Equal ends take the chance out of the ranges: 0.1 s of bursts and 0.5 s of life end after
    // about 36 frames, well within the 60 stepped below.
    effect->emitDurationMin = effect->emitDurationMax = 0.1f;
    effect->particleLifetimeMin = effect->particleLifetimeMax = 0.5f;
    // This reference turns false when the object is destroyed, whereas the plain effect pointer
    // must not be touched after that.
    Engine::Ref<SceneObject> go(effect->GetSceneObject());
    Step(); // starts: the duration is drawn from the range set above
    EXPECT_FALSE(effect->mParticles.empty());
    Step(60);
    EXPECT_FALSE(go);
    EXPECT_FALSE(renderer->IsDestroying());
}

TEST_F(WeppSkinnedMeshEffectTest, ALoopedEffectEmitsAgainAfterItsPause)
{
    WeppSkinnedMeshEffect* effect = MakeEffect(MakeRenderer(200));
    effect->isLooped = true;
    effect->emitDurationMin = effect->emitDurationMax = 0.1f;
    effect->particleLifetimeMin = effect->particleLifetimeMax = 0.5f;
    effect->loopIntervalMin = effect->loopIntervalMax = 1.0f;
    effect->emitIntervalMin = effect->emitIntervalMax = 0; // a burst every frame of a phase
    // Dead particles stay in the list as free slots, so life is judged by the remaining time and
    // not by an empty list.
    auto alive = [&] {
        return std::any_of(effect->mParticles.begin(), effect->mParticles.end(),
                           [](const Engine::Particle& p) { return p.remainingLifetime > 0; });
    };
    Step(40); // 0.1 s of bursts whose particles live 0.5 s: all gone by frame 37
    EXPECT_FALSE(alive());
    // Frame 90 is 1.5 s. A pause counted from the end of the bursts would be over at 1.1 s and
    // show new particles here; counted from the last death at about 0.6 s it lasts until 1.6 s.
    Step(50);
    EXPECT_FALSE(alive()) << "the pause is counted only while nothing lives";
    // Frame 110 is about 1.83 s, when the particles of the second phase are still alive.
    Step(20);
    EXPECT_TRUE(alive());
    EXPECT_TRUE(effect->GetSceneObject()->ActiveInHierarchy());
}

} // namespace

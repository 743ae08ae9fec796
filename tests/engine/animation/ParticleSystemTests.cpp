/*
 * Emits particles under fixed settings and checks their counts, lifetimes, collisions and
 * repeatability. Make builds each system with a fixed seed and a lifetime of 10 s, and without
 * automatic play unless asked, so a test changes just the settings it needs before Play, Emit or
 * Simulate. Step then advances the frames at sixty to the second, and the tests read the particles
 * or the collision events back.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Records the name of the other object, so the same class can listen on the emitter and on the
// collider.
class CollisionListener : public Component, public IParticleCollisionHandler {
public:
    std::vector<std::string> heard;
    void OnParticleCollision(SceneObject* other) override { heard.push_back(other->Name()); }
};

class ParticleSystemTest : public Testing::EngineTest {
protected:
    ParticleSystem* Make(const char* name, bool play = false)
    {
        SceneObject* o = SceneObject::Create(name);
        // Kept inactive until the settings are in place, so that playOnAwake and the seed are
        // already set when the system wakes.
        o->SetActive(false);
        auto* p = o->AddComponent<ParticleSystem>();
        p->Main().playOnAwake = play;
        p->Main().useAutoRandomSeed = false;
        p->Main().randomSeed = 7;
        p->Main().startLifetime = 10;
        o->SetActive(true);
        return p;
    }
};

TEST_F(ParticleSystemTest, EmissionFollowsTheRateAndTheBursts)
{
    ParticleSystem* p = Make("Sparkle");
    p->Emission().rateOverTime = 20;
    p->Emission().bursts = {{0.75f, 7}};
    p->Play();
    // 0.5 s at 20 per second makes 10. The second half adds 10 more and the burst of 7 at 0.75 s,
    // hence 27; with a 10 s lifetime none has died.
    Step(30);
    EXPECT_EQ(p->ParticleCount(), 10);
    Step(30);
    EXPECT_EQ(p->ParticleCount(), 27);
    EXPECT_TRUE(p->IsEmitting());
}

TEST_F(ParticleSystemTest, AOneShotEffectStopsWhenItsParticlesDieAndTakesItsStopAction)
{
    ParticleSystem* p = Make("Party_Boom_001");
    p->Main().loop = false;
    p->Main().duration = 0.5f;
    p->Main().startLifetime = ParticleRange(0.8f, 1.0f);
    p->Main().stopAction = ParticleSystemStopAction::Destroy;
    p->Emission().rateOverTime = 0;
    p->Emission().bursts = {{0, 12}};
    p->Play();
    Step();
    EXPECT_EQ(p->ParticleCount(), 12);
    for (const Particle& particle : p->Particles()) {
        EXPECT_GE(particle.startLifetime, 0.8f);
        EXPECT_LE(particle.startLifetime, 1.0f);
    }
    // 31 steps pass the duration of 0.5 s, which ends emission, but even the shortest lifetime of
    // 0.8 s is not over.
    Step(30);
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_TRUE(p->IsPlaying()) << "still alive until the last particle dies";
    // The Ref turns false once the object is destroyed, whereas the raw pointer p must not be used
    // after that.
    Ref<SceneObject> effect(p->GetSceneObject());
    // 71 steps are about 1.18 s, beyond the longest lifetime of 1 s.
    Step(40);
    EXPECT_FALSE(effect) << "destroyed when finished";
}

TEST_F(ParticleSystemTest, StopAndClearReachActiveChildren)
{
    ParticleSystem* parent = Make("Effect");
    ParticleSystem* child = Make("Particle System - Star");
    child->GetTransform().SetParent(&parent->GetTransform());
    ParticleSystem* hidden = Make("Hidden");
    hidden->GetTransform().SetParent(&parent->GetTransform());
    // Play on the parent passes over a child whose object is inactive.
    hidden->GetSceneObject()->SetActive(false);
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(hidden->IsPlaying());
    Step(30);
    EXPECT_GT(child->ParticleCount(), 0);
    // Stop ends emission in the children too but leaves live particles; Clear removes those.
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_TRUE(parent->IsAlive()) << "stopped emitting, particles remain";
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_TRUE(parent->IsStopped());
}

TEST_F(ParticleSystemTest, TheParticleArrayCanBeReadAndWritten)
{
    ParticleSystem* p = Make("Trail");
    p->Emit(3);
    std::vector<Particle> particles;
    ASSERT_EQ(p->GetParticles(particles), 3);
    particles[0].position = {1, 2, 3};
    particles[0].startSize = 0.015f;
    particles[0].rotation = 45;
    particles[0].startColor = Color32(255, 0, 0, 128);
    particles[1].remainingLifetime = 0; // dropped
    // Writes back the first two of the three entries; the second has no lifetime left, so one
    // particle remains.
    p->SetParticles(particles, 2);
    ASSERT_EQ(p->ParticleCount(), 1);
    EXPECT_EQ(p->Particles()[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(p->Particles()[0].startColor, Color32(255, 0, 0, 128));
}

TEST_F(ParticleSystemTest, ParticlesHittingACollierReportIntersectionPoints)
{
    ParticleSystem* shower = Make("Water");
    shower->Main().startSpeed = 10;
    shower->Shape().shape = ParticleSystemShape::Point;
    shower->Main().simulationSpace = ParticleSystemSimulationSpace::World;
    shower->Collision().enabled = true;
    shower->Emission().rateOverTime = 60;
    auto* listener = shower->GetSceneObject()->AddComponent<CollisionListener>();
    // A wall 2 m in front of the nozzle, in the particles' way.
    SceneObject* face = SceneObject::Create("Face");
    // The unit box is centred at 2.5, which puts its near face at z = 2, facing back towards the
    // nozzle.
    face->GetTransform().SetPosition({0, 0, 2.5f});
    face->AddComponent<BoxCollider>();
    auto* faceListener = face->AddComponent<CollisionListener>();
    shower->Play();

    std::vector<ParticleCollisionEvent> events;
    int total = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        total += shower->GetCollisionEvents(face, events);
        for (const auto& e : events) {
            EXPECT_NEAR(e.intersection.z, 2.0f, 1e-3f);
            EXPECT_EQ(e.normal, Vector3::Back());
            EXPECT_NE(e.colliderComponent, nullptr);
        }
    }
    // At speed 10 the wall is reached after 0.2 s, or 12 frames; the other 18 bring about one
    // particle each, well above 10.
    EXPECT_GT(total, 10);
    EXPECT_FALSE(listener->heard.empty());
    // Both sides are told: the emitter hears the wall's name and the wall hears the emitter's.
    EXPECT_EQ(listener->heard.front(), "Face");
    EXPECT_EQ(faceListener->heard.front(), "Water");
    for (const Particle& particle : shower->Particles())
        EXPECT_LE(particle.position.z, 2.0f) << "particles bounce off the wall";
}

TEST_F(ParticleSystemTest, ASeededSystemPlaysTheSameEveryTime)
{
    // Each call builds a new system with the same seed and simulates one second without stepping
    // frames.
    auto positions = [this] {
        ParticleSystem* p = Make("Seeded");
        p->Shape().shape = ParticleSystemShape::Sphere;
        p->Simulate(1.0f);
        std::vector<Vector3> out;
        for (const auto& particle : p->Particles())
            out.push_back(particle.position);
        return out;
    };
    auto first = positions();
    auto second = positions();
    ASSERT_EQ(first.size(), 10u);
    // Compares positions with no tolerance, so the order of random draws must match as well.
    EXPECT_EQ(first, second);
}

} // namespace

#pragma once

// A particle effect simulated on the CPU: it emits particles over time and in bursts, moves them
// by their velocity and gravity, ages them, and, with collisions on, tests each particle's path
// against the 3D colliders of the scene, keeping per collided object the intersection points of
// the last step. The animation layer steps every enabled system once a frame by the scaled delta
// (see AnimationSystem.h). The calls taking `withChildren` also apply to the particle systems on
// active objects below this one.
//
// A system plays from Play (or on enabling, with PlayOnAwake) for its duration, again and again
// when it loops. Stop ends the emission; the system stays alive while particles remain, then is
// stopped and takes its stop action (disable or destroy its object, or call the stopped
// listeners). Numbers are drawn from a generator of the system's own, seeded from the shared one
// unless a seed is set, so a seeded system plays the same every time.

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

#include <functional>
#include <vector>

namespace Engine {

class Collider;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    float rotation = 0; // degrees about the view axis
    float angularVelocity = 0;
    Color32 startColor = Color32(255, 255, 255, 255);
    uint32_t randomSeed = 0;
};

struct ParticleCollisionEvent {
    Vector3 intersection;
    Vector3 normal;
    Vector3 velocity;
    Collider* colliderComponent = nullptr; // valid for the current call only
};

// A value drawn between two ends for each new particle; equal ends make it a constant.
struct ParticleRange {
    float min = 0;
    float max = 0;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
    static void DescribeFields(TypeBuilder<ParticleBurst>& t);
};

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction : int { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemSimulationSpace : int { Local = 0, World = 1 };
enum class ParticleSystemShape : int { Point = 0, Sphere = 1, Cone = 2 };

// Components on a particle system's object, and on objects its particles hit, that want to hear
// of collisions implement this; `other` is the object hit, or the particles' object.
class IParticleCollisionHandler {
public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void OnParticleCollision(SceneObject* other) = 0;
};

struct ParticleMainSettings {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    // With useAutoRandomSeed, a new seed on every play; otherwise randomSeed.
    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;
    static void DescribeFields(TypeBuilder<ParticleMainSettings>& t);
};

struct ParticleEmissionSettings {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    static void DescribeFields(TypeBuilder<ParticleEmissionSettings>& t);
};

// Where particles start and which way they go: from the object's position along its forward
// axis (Point), within `angle` degrees of it from a disc of `radius` (Cone), or outwards from a
// sphere of `radius` (Sphere).
struct ParticleShapeSettings {
    ParticleSystemShape shape = ParticleSystemShape::Cone;
    float angle = 25;
    float radius = 1;
    static void DescribeFields(TypeBuilder<ParticleShapeSettings>& t);
};

struct ParticleCollisionSettings {
    bool enabled = false;
    uint32_t collidesWith = 0xFFFFFFFFu;
    float bounce = 1;
    float lifetimeLoss = 0; // share of the lifetime a collision takes; 1 kills the particle
    bool sendCollisionMessages = true;
    static void DescribeFields(TypeBuilder<ParticleCollisionSettings>& t);
};

class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;

    ParticleMainSettings& Main() { return m_main; }
    const ParticleMainSettings& Main() const { return m_main; }
    ParticleEmissionSettings& Emission() { return m_emission; }
    ParticleShapeSettings& Shape() { return m_shape; }
    ParticleCollisionSettings& Collision() { return m_collision; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Runs the simulation for `seconds` at once (from the start with `restart`).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    bool IsEmitting() const { return m_state == State::Playing && m_emitting; }
    // Emitting, or with particles left (here or, with withChildren, below).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return m_time; }

    // Copies the live particles out; the count.
    int GetParticles(std::vector<Particle>& out) const;
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Replaces the live particles by the first `size` of `particles` (all when negative); those
    // with no lifetime left are dropped.
    void SetParticles(const std::vector<Particle>& particles, int size = -1);

    // The collisions of the last step with `other`, written into `out` (grown as needed); the count.
    int GetCollisionEvents(const SceneObject* other, std::vector<ParticleCollisionEvent>& out) const;
    // Objects hit in the last step.
    std::vector<SceneObject*> CollidedObjects() const;

    int AddStoppedListener(std::function<void()> listener);
    void RemoveStoppedListener(int id);

    // One step of the simulation; the animation layer calls it once a frame.
    void Step(float deltaTime);

    static void RegisterFields(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F> void ForSystems(bool withChildren, F&& f);
    void PlaySelf();
    void EmitOne();
    void Emission(double from, double to);
    void Move(float dt);
    void FinishIfDone();

    ParticleMainSettings m_main;
    ParticleEmissionSettings m_emission;
    ParticleShapeSettings m_shape;
    ParticleCollisionSettings m_collision;
    std::vector<Particle> m_particles;
    State m_state = State::Stopped;
    bool m_emitting = false;
    float m_time = 0;
    double m_emitCarry = 0;
    SystemRandom m_random;
    struct CollisionRecord {
        Ref<SceneObject> object;
        std::vector<ParticleCollisionEvent> events;
    };
    std::vector<CollisionRecord> m_collisions;
    std::vector<std::pair<int, std::function<void()>>> m_stoppedListeners;
    int m_nextListener = 1;
};

// A range is written as a number (a constant) or as [min, max].
template <> struct FieldCodec<ParticleRange> {
    static bool Read(const nlohmann::json& value, ParticleRange& out, FieldContext&);
    static nlohmann::json Write(const ParticleRange& in, FieldContext&);
};

} // namespace Engine

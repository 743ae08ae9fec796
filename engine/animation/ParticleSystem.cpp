/*
 * Runs a particle effect as a small state machine whose heart is Step: it advances the clock,
 * emits for the time covered, moves and ages the particles, then checks whether the effect has
 * finished. The public controls only change state, clock and particle list, going through
 * ForSystems to reach child systems as well. The simulation and the controls share the particle
 * list, the state and the emitting flag, so a system can be playing while it no longer emits and
 * only drains. Callbacks to outside code come last in Move and FinishIfDone, since they may change
 * or destroy what was just simulated.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Nothing refers to this object by name: constructing it during static initialisation is what
// registers the type and its fields.
const TypeRegistrar<ParticleSystem, Component> s_type("ParticleSystem", &ParticleSystem::RegisterFields);
// Magnitude only; Move applies it downwards along world Y, scaled by gravityModifier.
constexpr float Gravity = 9.81f;

} // namespace

void ParticleBurst::DescribeFields(TypeBuilder<ParticleBurst>& t)
{
    t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleMainSettings::DescribeFields(TypeBuilder<ParticleMainSettings>& t)
{
    using M = ParticleMainSettings;
    t.Field("duration", &M::duration)
        .Field("loop", &M::loop)
        .Field("startDelay", &M::startDelay)
        .Field("startLifetime", &M::startLifetime)
        .Field("startSpeed", &M::startSpeed)
        .Field("startSize", &M::startSize)
        .Field("startRotation", &M::startRotation)
        .Field("startColor", &M::startColor)
        .Field("gravityModifier", &M::gravityModifier)
        .Field("maxParticles", &M::maxParticles)
        .Field("playOnAwake", &M::playOnAwake)
        .Field("simulationSpeed", &M::simulationSpeed)
        .Field("simulationSpace", &M::simulationSpace)
        .Field("stopAction", &M::stopAction)
        .Field("randomSeed", &M::randomSeed)
        .Field("useAutoRandomSeed", &M::useAutoRandomSeed);
}

void ParticleEmissionSettings::DescribeFields(TypeBuilder<ParticleEmissionSettings>& t)
{
    t.Field("enabled", &ParticleEmissionSettings::enabled)
        .Field("rateOverTime", &ParticleEmissionSettings::rateOverTime)
        .Field("bursts", &ParticleEmissionSettings::bursts);
}

void ParticleShapeSettings::DescribeFields(TypeBuilder<ParticleShapeSettings>& t)
{
    t.Field("shape", &ParticleShapeSettings::shape)
        .Field("angle", &ParticleShapeSettings::angle)
        .Field("radius", &ParticleShapeSettings::radius);
}

void ParticleCollisionSettings::DescribeFields(TypeBuilder<ParticleCollisionSettings>& t)
{
    t.Field("enabled", &ParticleCollisionSettings::enabled)
        .Field("collidesWith", &ParticleCollisionSettings::collidesWith)
        .Field("bounce", &ParticleCollisionSettings::bounce)
        .Field("lifetimeLoss", &ParticleCollisionSettings::lifetimeLoss)
        .Field("sendCollisionMessages", &ParticleCollisionSettings::sendCollisionMessages);
}

// Only the four settings blocks are registered. Live particles, clock, play state and stopped
// listeners are run-time state and are not described here.
void ParticleSystem::RegisterFields(TypeBuilder<ParticleSystem>& t)
{
    t.Field("main", &ParticleSystem::m_main)
        .Field("emission", &ParticleSystem::m_emission)
        .Field("shape", &ParticleSystem::m_shape)
        .Field("collision", &ParticleSystem::m_collision);
}

// Accepts 5 as the constant 5 to 5, and [1, 3] as the range 1 to 3. Anything else, such as an
// array of three or one holding a string, returns false and leaves `out` untouched. The two ends
// are not sorted.
bool FieldCodec<ParticleRange>::Read(const nlohmann::json& value, ParticleRange& out, FieldContext&)
{
    if (value.is_number()) {
        out = ParticleRange(value.get<float>());
        return true;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        out = ParticleRange(value[0].get<float>(), value[1].get<float>());
        return true;
    }
    return false;
}

// Mirrors Read: equal ends collapse to a single number, so a constant comes back as a constant.
nlohmann::json FieldCodec<ParticleRange>::Write(const ParticleRange& in, FieldContext&)
{
    if (in.min == in.max)
        return in.min;
    return {in.min, in.max};
}

// The animation layer was handed a plain `this`, so the entry has to go before the object does.
ParticleSystem::~ParticleSystem() { AnimationSystem::Remove(AnimationSystem::Kind::Particles, this); }

void ParticleSystem::OnEnable()
{
    AnimationSystem::Add(AnimationSystem::Kind::Particles, this);
    // Disabling only unregisters the system, keeping its state and particles. One that was paused
    // or playing therefore carries on from there when enabled again, and only a stopped one starts
    // afresh.
    if (m_main.playOnAwake && m_state == State::Stopped)
        PlaySelf();
}

void ParticleSystem::OnDisable() { AnimationSystem::Remove(AnimationSystem::Kind::Particles, this); }

// Applies `f` to this system alone, or to it and the systems below it. `f` may run a stop action
// that destroys objects or calls listeners, so the systems are gathered as references first and
// each is looked up again just before its turn.
template <class F> void ParticleSystem::ForSystems(bool withChildren, F&& f)
{
    if (!withChildren || !GetSceneObject()) {
        f(*this);
        return;
    }
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* p : GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
        systems.emplace_back(p);
    // The search may not return this system itself, yet a call made on it must still reach it, so
    // it is put in front when absent.
    if (std::find(systems.begin(), systems.end(), this) == systems.end())
        systems.insert(systems.begin(), Ref<ParticleSystem>(this));
    for (auto& ref : systems)
        if (ParticleSystem* p = ref.Get())
            f(*p);
}

// Resumes a paused system where it was, leaves an emitting one alone, and otherwise starts a new
// run. A system that was stopped but still has particles counts as the last case: its clock
// restarts and the old particles live on beside the new ones.
void ParticleSystem::PlaySelf()
{
    AnimationSystem::Add(AnimationSystem::Kind::Particles, this);
    if (m_state == State::Paused) {
        m_state = State::Playing;
        return;
    }
    if (m_state == State::Playing && m_emitting)
        return;
    // Seeding happens only for a new run, never on resuming, so a pause does not disturb the
    // sequence of a seeded system.
    if (!m_main.useAutoRandomSeed)
        m_random.Seed(m_main.randomSeed);
    else
        m_random.Seed(static_cast<int64_t>(Random::Shared().NextUInt64() >> 1));
    m_state = State::Playing;
    m_emitting = true;
    // The start delay is the negative part of the clock: with a delay of 2 the time runs from -2,
    // and Step emits nothing until it passes 0.
    m_time = -m_main.startDelay;
    m_emitCarry = 0;
}

void ParticleSystem::Play(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    ForSystems(withChildren, [behavior](ParticleSystem& p) {
        if (p.m_state == State::Stopped && p.m_particles.empty())
            return;
        p.m_emitting = false;
        // A paused system ignores Step and cannot finish, so it has to run again for its remaining
        // particles to age and its stop action to be taken.
        if (p.m_state == State::Paused)
            p.m_state = State::Playing;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            p.m_particles.clear();
        p.FinishIfDone();
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& p) {
        if (p.m_state == State::Playing)
            p.m_state = State::Paused;
    });
}

// Emission goes on if it was running. A playing system that was only draining has nothing left
// after this and finishes at once, taking its stop action.
void ParticleSystem::Clear(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& p) {
        p.m_particles.clear();
        p.m_collisions.clear();
        p.FinishIfDone();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    ForSystems(withChildren, [seconds, restart](ParticleSystem& p) {
        if (restart) {
            p.m_particles.clear();
            // PlaySelf would merely resume a paused system or ignore an emitting one; marking it
            // stopped forces a new seed and a clock reset.
            p.m_state = State::Stopped;
            p.PlaySelf();
        } else if (p.m_state == State::Stopped) {
            p.PlaySelf();
        }
        // In steps no longer than a frame at 30 a second, so collisions are not skipped over.
        float left = seconds;
        while (left > 0) {
            float dt = std::min(left, 1.0f / 30.0f);
            // Step multiplies by simulationSpeed, so dividing here cancels it and `seconds` counts
            // simulated time. At speed 2, a slice of 1/30 is passed as 1/60 and becomes 1/30
            // again.
            p.Step(dt / std::max(p.m_main.simulationSpeed, 1e-6f));
            left -= dt;
        }
        // Left paused so that the frame steps do not carry it further. A system that ran to its
        // end meanwhile stays stopped.
        if (p.m_state == State::Playing)
            p.m_state = State::Paused;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (IsEmitting() || !m_particles.empty())
        return true;
    if (!withChildren || !GetSceneObject())
        return false;
    // The search already reaches the systems below, so each one is asked about itself only.
    for (ParticleSystem* p : GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
        if (p != this && p->IsAlive(false))
            return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const
{
    out = m_particles;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size)
{
    // A negative size means the whole list; a size beyond the list is cut to its length.
    size_t count = size < 0 ? particles.size() : std::min(particles.size(), size_t(size));
    m_particles.clear();
    // The limit counts particles kept, not entries read, so dead entries that are skipped do not
    // use up room. A negative maxParticles counts as 0.
    for (size_t i = 0; i < count && m_particles.size() < size_t(std::max(0, m_main.maxParticles)); ++i)
        if (particles[i].remainingLifetime > 0)
            m_particles.push_back(particles[i]);
}

int ParticleSystem::GetCollisionEvents(const SceneObject* other, std::vector<ParticleCollisionEvent>& out) const
{
    for (const auto& record : m_collisions)
        if (record.object.Get() == other && other) {
            out = record.events;
            return static_cast<int>(out.size());
        }
    out.clear();
    return 0;
}

std::vector<SceneObject*> ParticleSystem::CollidedObjects() const
{
    std::vector<SceneObject*> out;
    for (const auto& record : m_collisions)
        if (SceneObject* o = record.object.Get())
            out.push_back(o);
    return out;
}

// Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
// newer listener.
int ParticleSystem::AddStoppedListener(std::function<void()> listener)
{
    int id = m_nextListener++;
    m_stoppedListeners.emplace_back(id, std::move(listener));
    return id;
}

void ParticleSystem::RemoveStoppedListener(int id)
{
    std::erase_if(m_stoppedListeners, [id](const auto& entry) { return entry.first == id; });
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        EmitOne();
}

// Adds one particle, or none when the list is at maxParticles. The number and order of random
// draws below are part of what makes a seeded system repeat itself: adding, removing or reordering
// a draw changes every particle after it.
void ParticleSystem::EmitOne()
{
    if (static_cast<int>(m_particles.size()) >= m_main.maxParticles)
        return;
    // Draws a number even when both ends are equal, so turning a range into a constant does not
    // shift the draws that follow.
    auto draw = [this](const ParticleRange& r) {
        return r.min + (r.max - r.min) * static_cast<float>(m_random.NextDouble());
    };
    Vector3 position, direction = Vector3::Forward();
    switch (m_shape.shape) {
    case ParticleSystemShape::Point:
        break;
    case ParticleSystemShape::Cone: {
        float a = static_cast<float>(m_random.NextDouble()) * 2.0f * Mathf::PI;
        // The square root spreads the points evenly over the disc, whose area grows with the
        // square of the radius: a draw of 0.25 gives half the radius, and a quarter of the area
        // lies within that.
        float r = m_shape.radius * std::sqrt(static_cast<float>(m_random.NextDouble()));
        position = Vector3(std::cos(a) * r, std::sin(a) * r, 0);
        float spread = m_shape.angle * Mathf::Deg2Rad * static_cast<float>(m_random.NextDouble());
        // Uses the same angle as the position, so a particle leans away from the axis on the side
        // where it starts. A spread of 0 goes straight along Z.
        direction = Vector3(std::cos(a) * std::sin(spread), std::sin(a) * std::sin(spread), std::cos(spread));
        break;
    }
    case ParticleSystemShape::Sphere: {
        // An even draw of the height, with an even angle around the axis, gives directions spread
        // evenly over the sphere, without crowding at the poles.
        float z = static_cast<float>(m_random.NextDouble()) * 2.0f - 1.0f;
        float a = static_cast<float>(m_random.NextDouble()) * 2.0f * Mathf::PI;
        // Rounding could push the difference just below 0, and the square root would then give
        // NaN.
        float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = Vector3(std::cos(a) * s, std::sin(a) * s, z);
        position = direction * (m_shape.radius * static_cast<float>(m_random.NextDouble()));
        break;
    }
    }
    // World particles are placed once, at birth, and do not follow the object afterwards. Local
    // ones stay in its space and move with it.
    if (m_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        position = GetTransform().TransformPoint(position);
        direction = GetTransform().TransformDirection(direction);
    }
    Particle p;
    p.position = position;
    p.velocity = direction * draw(m_main.startSpeed);
    // Keeps the lifetime above 0 even for a range of 0 or less.
    p.startLifetime = std::max(1e-4f, draw(m_main.startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = draw(m_main.startSize);
    p.rotation = draw(m_main.startRotation);
    p.startColor = Color32(m_main.startColor);
    p.randomSeed = static_cast<uint32_t>(m_random.NextUInt64());
    m_particles.push_back(p);
}

// Emits for the half-open span from `from` to `to`, in seconds of the current cycle. A burst lying
// exactly on the border of two steps thus fires once, in the later one.
void ParticleSystem::Emission(double from, double to)
{
    if (!m_emission.enabled || to <= from)
        return;
    m_emitCarry += m_emission.rateOverTime * (to - from);
    // Float frame deltas may leave the count a hair under a whole particle.
    int n = static_cast<int>(std::floor(m_emitCarry + 1e-4));
    // The fraction carries over to the next step. At 10 a second and steps of 1/30, the carry
    // grows by a third each time and gives one particle every third step. Because of the tolerance
    // it may end slightly below 0, which the next step makes up for.
    m_emitCarry -= n;
    Emit(n);
    for (const auto& burst : m_emission.bursts)
        if (burst.time >= from && burst.time < to)
            Emit(burst.count);
}

// Ages and moves the particles, bounces them off colliders, drops the dead ones and then reports
// the hits. The collision records are rebuilt from nothing each time.
void ParticleSystem::Move(float dt)
{
    m_collisions.clear();
    const bool world = m_main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = GetTransform();
    Vector3 gravity = Vector3(0, -Gravity * m_main.gravityModifier, 0);
    // Local particles keep their velocity in the object's space, so gravity is turned into it to
    // pull down in the world however the object is rotated.
    if (!world)
        gravity = t.InverseTransformDirection(gravity);
    for (auto& p : m_particles) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0)
            continue;
        // Velocity changes before the position does, so the step already uses the new velocity.
        p.velocity += gravity * dt;
        p.rotation += p.angularVelocity * dt;
        Vector3 next = p.position + p.velocity * dt;
        if (m_collision.enabled) {
            // The path is tested in world space, where the colliders are, and the outcome is
            // converted back below for local particles.
            Vector3 a = world ? p.position : t.TransformPoint(p.position);
            Vector3 b = world ? next : t.TransformPoint(next);
            Vector3 path = b - a;
            float length = path.Magnitude();
            RaycastHit hit;
            if (length > 0 && Physics::Raycast(Ray(a, path), hit, length, m_collision.collidesWith,
                                               QueryTriggerInteraction::Ignore)) {
                Vector3 v = world ? p.velocity : t.TransformVector(p.velocity);
                SceneObject* other = hit.GetSceneObject();
                // Hits are grouped by object, so several particles striking one object share a
                // record and cause one message per step.
                auto record = std::find_if(m_collisions.begin(), m_collisions.end(),
                                           [&](const CollisionRecord& r) { return r.object.Get() == other; });
                if (record == m_collisions.end()) {
                    m_collisions.push_back({Ref<SceneObject>(other), {}});
                    record = m_collisions.end() - 1;
                }
                record->events.push_back({hit.point, hit.normal, v, hit.collider});
                // Mirrors the velocity about the surface, then scales it. With v (3, -4, 0),
                // normal (0, 1, 0) and bounce 0.5, the dot product is -4, the mirrored velocity
                // (3, 4, 0) and the result (1.5, 2, 0).
                Vector3 reflected = (v - hit.normal * (2.0f * Vector3::Dot(v, hit.normal))) * m_collision.bounce;
                // Rests just off the surface so that the next path does not begin on it. The
                // travel left after the hit is dropped for this step.
                Vector3 rest = hit.point + hit.normal * 1e-4f;
                p.velocity = world ? reflected : t.InverseTransformVector(reflected);
                next = world ? rest : t.InverseTransformPoint(rest);
                // The share is of the starting lifetime, not of what is left: with 5 seconds and a
                // loss of 0.2, each hit costs 1 second.
                p.remainingLifetime -= p.startLifetime * m_collision.lifetimeLoss;
            }
        }
        p.position = next;
    }
    // Removal waits until after the loop, so it also catches particles killed by a collision;
    // their hits stay recorded.
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (!m_collision.sendCollisionMessages || m_collisions.empty() || !GetSceneObject())
        return;
    Ref<SceneObject> self(GetSceneObject());
    auto notify = [](SceneObject* receiver, SceneObject* other) {
        SendToComponents(receiver, "OnParticleCollision", [other](Component& c) {
            if (auto* handler = dynamic_cast<IParticleCollisionHandler*>(&c))
                handler->OnParticleCollision(other);
        });
    };
    // Handlers may clear this system's records or destroy either object, so the messages run from
    // a local list, and both references are checked again before each one.
    std::vector<Ref<SceneObject>> hitObjects;
    for (const auto& record : m_collisions)
        hitObjects.push_back(record.object);
    for (auto& other : hitObjects) {
        if (self && other)
            notify(self.Get(), other.Get());
        if (self && other)
            notify(other.Get(), self.Get());
    }
}

// Finishes a playing system once it neither emits nor has particles. Particles emitted by hand on
// a stopped system therefore trigger no stop action when they run out.
void ParticleSystem::FinishIfDone()
{
    if (m_state != State::Playing || m_emitting || !m_particles.empty())
        return;
    // Set before the action, so a listener that calls Play starts a new run which nothing here
    // overwrites.
    m_state = State::Stopped;
    switch (m_main.stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        if (GetSceneObject())
            GetSceneObject()->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(GetSceneObject());
        break;
    case ParticleSystemStopAction::Callback: {
        // Listeners may add or remove listeners while being called; the copy keeps the loop valid.
        // One removed during the loop is still called this time.
        auto listeners = m_stoppedListeners;
        for (auto& entry : listeners)
            SafeCall("particle system stopped listener", [&] { entry.second(); });
        break;
    }
    }
}

// Emission comes before movement, so new particles are moved and aged by the whole step in which
// they appear.
void ParticleSystem::Step(float deltaTime)
{
    if (m_state == State::Paused)
        return;
    float dt = deltaTime * m_main.simulationSpeed;
    if (m_state == State::Playing && m_emitting) {
        double from = m_time, to = m_time + static_cast<double>(dt);
        // The lower bound guarantees that each pass of the loop below uses up some time, even with
        // a duration of 0.
        const double duration = std::max(1e-3f, m_main.duration);
        if (to <= 0) {
            m_time = static_cast<float>(to); // still in the start delay
        } else {
            // When the delay ends within this step, only the part after 0 emits: from -0.01 to
            // 0.02 becomes 0 to 0.02.
            from = std::max(0.0, from);
            while (true) {
                if (to < duration) {
                    Emission(from, to);
                    m_time = static_cast<float>(to);
                    break;
                }
                // The step reaches the end of the cycle, so it is split there. With a duration of
                // 5, a step from 4.9 to 5.1 emits for 4.9 to 5 and, when looping, for 0 to 0.1.
                // Later cycles begin at 0, without the start delay.
                Emission(from, duration);
                if (!m_main.loop) {
                    m_time = static_cast<float>(duration);
                    m_emitting = false;
                    break;
                }
                to -= duration;
                from = 0;
            }
        }
    }
    // A stopped system still moves particles that were emitted by hand.
    if (m_state != State::Stopped || !m_particles.empty())
        Move(dt);
    FinishIfDone();
}

} // namespace Engine

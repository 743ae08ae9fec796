/*
 * ShowerStart and ShowerEnd switch water and sound together, while OnParticleCollision gathers the
 * hit points of one report, reduces them with SpanBox and passes the box to OnShowerCollision. The
 * particle system is found once and cached. Without one the sound still plays, but no boxes are
 * reported.
 */
#include "game/scenes/spa/WeppMakeupShowerhead.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppAudio.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {
const Engine::TypeRegistrar<WeppMakeupShowerhead, Engine::Component> s_type("WeppMakeupShowerhead");
} // namespace

Engine::ParticleSystem* WeppMakeupShowerhead::WaterParticle()
{
    if (!m_WaterParticle)
        m_WaterParticle = GetSceneObject()->GetComponent<Engine::ParticleSystem>();
    return m_WaterParticle.Get();
}

bool WeppMakeupShowerhead::ShowerIsRunning()
{
    Engine::ParticleSystem* water = WaterParticle();
    return water && water->IsAlive();
}

void WeppMakeupShowerhead::ShowerStart()
{
    if (Engine::ParticleSystem* water = WaterParticle())
        water->Play();
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
}

void WeppMakeupShowerhead::ShowerEnd()
{
    // Drops already in the air can outlive the stop, so ShowerIsRunning may stay true for a while.
    if (Engine::ParticleSystem* water = WaterParticle())
        water->Stop();
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
}

void WeppMakeupShowerhead::SpanBox(const std::vector<Engine::ParticleCollisionEvent>& events, int count,
                                   Engine::Vector3& center, Engine::Vector3& extents)
{
    // The count is held between 0 and the list's size: -3 becomes 0, and 20 with 16 events becomes
    // 16.
    const size_t n = std::min(events.size(), static_cast<size_t>(std::max(count, 0)));
    if (n == 0) {
        center = extents = {};
        return;
    }
    // The first hit seeds both corners; starting from zero would stretch the box to the origin.
    Engine::Vector3 low = events[0].intersection;
    Engine::Vector3 high = low;
    for (size_t i = 1; i < n; ++i) {
        const Engine::Vector3 p = events[i].intersection;
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // Hits at (1, 2, 0) and (5, 4, 0) give centre (3, 3, 0) and extents (2, 1, 0). A single hit
    // gives zero extents.
    const Engine::Vector3 size = high - low;
    center = (low + high) * 0.5f;
    extents = {std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};
}

void WeppMakeupShowerhead::OnParticleCollision(Engine::SceneObject* other)
{
    Engine::ParticleSystem* water = WaterParticle();
    if (!water || !other)
        return;
    // The event list is a reused member, so entries past count may be left from an earlier report.
    const int count = water->GetCollisionEvents(other, mCollisionEvents);
    if (count <= 0 || !OnShowerCollision)
        return;
    Engine::Vector3 center, extents;
    SpanBox(mCollisionEvents, count, center, extents);
    OnShowerCollision(center, extents);
}

} // namespace Game

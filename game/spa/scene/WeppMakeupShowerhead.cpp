/*
 * Runs a water particle effect and its sound together, and sums up the particles' hits on an
 * object as a single box, handed to OnShowerCollision as centre and half size. WaterParticle looks
 * for the effect on the component's own object until it finds one, then keeps it; without an
 * effect the sound still starts and stops, while collisions are ignored.
 */
#include "game/spa/scene/WeppMakeupShowerhead.h"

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
    if (Engine::ParticleSystem* water = WaterParticle())
        water->Stop();
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
}

void WeppMakeupShowerhead::OnParticleCollision(Engine::SceneObject* other)
{
    Engine::ParticleSystem* water = WaterParticle();
    if (!water || !other)
        return;
    const int count = water->GetCollisionEvents(other, mCollisionEvents);
    if (count <= 0)
        return;
    Engine::Vector3 low = mCollisionEvents[0].intersection;
    Engine::Vector3 high = low;
    for (int i = 1; i < count && i < static_cast<int>(mCollisionEvents.size()); ++i) {
        const Engine::Vector3 p = mCollisionEvents[static_cast<size_t>(i)].intersection;
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    if (!OnShowerCollision)
        return;
    // Hits at (0, 0, 0) and (4, 2, 0) give the centre (2, 1, 0) and the half size (2, 1, 0); a
    // single hit gives a half size of zero.
    const Engine::Vector3 size = high - low;
    OnShowerCollision((low + high) * 0.5f, {std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2});
}

} // namespace Game

/*
 * Finds the particle system of its own object once in Awake and starts it on Play; before Awake,
 * or on an object without one, Play does nothing.
 */
#include "game/scenes/makeup/MakeupEffectItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MakeupEffectItem, Engine::Component>
    s_type("MakeupEffectItem", [](Engine::TypeBuilder<MakeupEffectItem>& t) {
        t.Field("category", &MakeupEffectItem::category);
        t.Field("state", &MakeupEffectItem::state);
    });

} // namespace

void MakeupEffectItem::Awake() { m_Particle = GetSceneObject()->GetComponent<Engine::ParticleSystem>(); }

void MakeupEffectItem::Play()
{
    if (m_Particle)
        m_Particle->Play();
}

} // namespace Game

/*
 * Plays the potion's flight and the replay particles as one-shot effects. Create places an effect
 * and hands it its target; PlayAnim starts the shrink and the move together, and the move's
 * completion drives the rest, from the burst to the delayed destruction. Particle systems and a
 * potion left unset are skipped, so a bare effect still moves and calls back.
 */
#include "game/scenes/dating/DateGameProwerPotionFly.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameProwerPotionFly, Engine::Component, Vostrel::GameView>
    s_fly("DateGameProwerPotionFly", [](Engine::TypeBuilder<DateGameProwerPotionFly>& t) {
        t.Field("targetTransform", &DateGameProwerPotionFly::targetTransform)
            .Field("m_PowerPotion", &DateGameProwerPotionFly::m_PowerPotion)
            .Field("m_ParticleSystem001", &DateGameProwerPotionFly::m_ParticleSystem001)
            .Field("m_ParticleSystem002", &DateGameProwerPotionFly::m_ParticleSystem002);
    });

const Engine::TypeRegistrar<DateGameProwerPotionReplayEffect, Engine::Component, Vostrel::GameView>
    s_replay("DateGameProwerPotionReplayEffect", [](Engine::TypeBuilder<DateGameProwerPotionReplayEffect>& t) {
        t.Field("m_PotionReplayEffect", &DateGameProwerPotionReplayEffect::m_PotionReplayEffect);
    });

} // namespace

DateGameProwerPotionFly* DateGameProwerPotionFly::Create(Engine::Transform* parent, float x, float y,
                                                         Engine::Transform* target)
{
    using Load = Quorvane::WeppLoad;
    auto* fly = Load::InstantiateOrCreate<DateGameProwerPotionFly>(TemplateName, parent, Load::TransStayOption::Local);
    fly->GetTransform().SetLocalPosition({x, y, 0});
    fly->targetTransform = target;
    return fly;
}

void DateGameProwerPotionFly::PlayAnim(std::function<void()> done)
{
    if (m_ParticleSystem001)
        m_ParticleSystem001->Play();
    if (Engine::SceneObject* potion = m_PowerPotion.Get())
        Platform::Tween::Scale(potion, Engine::Vector3{0.5f, 0.5f, 0.5f}, FlyTime);
    // The target's position is read once, so a target that moves during the flight is not
    // followed. Without a target the effect moves to where it already is, and the callback still
    // comes after 1 s.
    const Engine::Vector3 to = targetTransform ? targetTransform->Position() : GetTransform().Position();
    Engine::Ref<DateGameProwerPotionFly> self(this);
    Platform::Tween::Move(GetSceneObject(), to, FlyTime).OnComplete([self, done = std::move(done)]() {
        DateGameProwerPotionFly* fly = self.Get();
        // An effect destroyed in flight ends here, without calling done.
        if (!fly)
            return;
        if (fly->m_ParticleSystem002)
            fly->m_ParticleSystem002->Play();
        // Only the potion is hidden; the effect's own object stays active so that the burst can
        // play until the delayed destroy.
        if (Engine::SceneObject* potion = fly->m_PowerPotion.Get())
            potion->SetActive(false);
        if (done)
            done();
        Engine::Object::Destroy(fly->GetSceneObject(), FlyTime);
    });
}

void DateGameProwerPotionReplayEffect::PlayEffect()
{
    if (m_PotionReplayEffect)
        m_PotionReplayEffect->Play();
}

} // namespace Game

/*
 * Makes a star object, moves it along a curve in world space and ends it with a sound, a shrink
 * and a delayed destroy. Creat supplies the star and Fly starts the flight; the steps after
 * arrival sit in the tween's completion callback. The two static helpers, for the curve and its
 * bend point, need no star, so other code can fly its own objects with them.
 */
#include "game/scenes/dating/DateGameWinPopupGiftStar.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWinPopupGiftStar, Engine::Component, Vostrel::GameView>
    s_type("DateGameWinPopupGiftStar", [](auto&) {});

} // namespace

DateGameWinPopupGiftStar* DateGameWinPopupGiftStar::Creat(Engine::Transform* parent)
{
    using Load = Quorvane::WeppLoad;
    Engine::SceneObject* made = Load::Instantiate(TemplatePath, parent, Load::TransStayOption::Non);
    if (!made)
        return nullptr;
    // The component is added by hand when the template does not carry it.
    if (auto* star = made->GetComponent<DateGameWinPopupGiftStar>())
        return star;
    return made->AddComponent<DateGameWinPopupGiftStar>();
}

void DateGameWinPopupGiftStar::Fly(Engine::Transform* target, float time, Engine::Vector3 middle,
                                   std::function<void()> callback)
{
    Engine::SceneObject* star = GetSceneObject();
    const Engine::Vector3 end = target ? target->Position() : GetTransform().Position();
    // The callback holds a Ref because the star may be gone before the tween ends; `callback` is
    // then skipped as well.
    Engine::Ref<DateGameWinPopupGiftStar> self(this);
    FlyOnCurve(star, end, middle, time).OnComplete([self, callback = std::move(callback)] {
        DateGameWinPopupGiftStar* arrived = self.Get();
        if (!arrived)
            return;
        Engine::SceneObject* object = arrived->GetSceneObject();
        Quorvane::WeppAudio::PlayOnTarget(object, ArriveSound, false);
        if (callback)
            callback();
        Platform::Tween::Scale(object, Engine::Vector3::Zero(), ShrinkTime);
        // The 2 s delay lets the 0.2 s shrink finish first.
        Engine::Object::Destroy(object, DestroyDelay);
    });
}

Platform::Tween::TweenHandle DateGameWinPopupGiftStar::FlyOnCurve(Engine::SceneObject* object, Engine::Vector3 end,
                                                                  Engine::Vector3 middle, float time)
{
    // The start is read here, so the object must already be in place.
    const Engine::Vector3 start = object->GetTransform().Position();
    return Platform::Tween::MoveBezier(object, {start, middle, middle, end}, time, Engine::Space::World);
}

Engine::Vector3 DateGameWinPopupGiftStar::RandomPointBetween(const Engine::Transform* a, const Engine::Transform* b)
{
    if (!a && !b)
        return Engine::Vector3::Zero();
    // With one mark missing both ends are equal, and the random factor has no effect.
    const Engine::Vector3 from = a ? a->Position() : b->Position();
    const Engine::Vector3 to = b ? b->Position() : from;
    return Engine::Vector3::Lerp(from, to, Engine::Random::Value());
}

} // namespace Game

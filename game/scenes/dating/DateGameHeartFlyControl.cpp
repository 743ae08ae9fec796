/*
 * Runs one heart's flight as two parallel tweens, scale and position, followed by a delayed hide.
 * Play may be called on a fresh or a used heart, as it cancels leftover tweens and resets
 * position, scale and visibility before it starts new ones. StopAnim is both the normal end and
 * the way to break a flight off.
 */
#include "game/scenes/dating/DateGameHeartFlyControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"

namespace Game {

namespace {

const Engine::TypeRegistrar<DateGameHeartFlyControl, Engine::Component>
    s_heart("DateGameHeartFlyControl", [](Engine::TypeBuilder<DateGameHeartFlyControl>& t) {
        t.Field("_FlyTime", &DateGameHeartFlyControl::_FlyTime);
    });

} // namespace

void DateGameHeartFlyControl::Play(Engine::Vector3 start, Engine::Vector3 end)
{
    Engine::SceneObject* heart = GetSceneObject();
    Platform::Tween::CancelAll(heart);
    heart->GetTransform().SetPosition(start);
    heart->GetTransform().SetLocalScale(Engine::Vector3(StartScale, StartScale, StartScale));
    heart->SetActive(true);
    m_flying = true;
    Platform::Tween::Scale(heart, Engine::Vector3(1, 1, 1), _FlyTime).SetEase(Platform::Tween::Ease::OutCubic);
    Platform::Tween::Move(heart, end, _FlyTime)
        .SetEase(Platform::Tween::Ease::OutCubic)
        .OnComplete([self = Engine::Ref<DateGameHeartFlyControl>(this), heart] {
            if (!self)
                return;
            Quorvane::WeppAudio::PlaySound(ArriveSound);
            // Shrunk to nothing but still active until the delay ends, so the stream cannot reuse
            // it yet: with the default flight time that is 1.0 + 1.3 = 2.3 s after Play.
            heart->GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
            Platform::Tween::DelayedCall(
                HideDelay,
                [self] {
                    if (self)
                        self->StopAnim();
                },
                heart);
        });
}

void DateGameHeartFlyControl::StopAnim()
{
    Platform::Tween::CancelAll(GetSceneObject());
    GetSceneObject()->SetActive(false);
    m_flying = false;
}

} // namespace Game

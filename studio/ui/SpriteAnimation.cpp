/*
 * Steps an Image through a list of sprites from one coroutine, with two variants hooked in through
 * FrameTime and AfterFrame. OnEnable leads to Play, which starts PlayFrames; each turn shows a
 * sprite, waits, then calls AfterFrame with the next index before deciding whether to wrap. Passes
 * are governed by loop and playCount, which the routine itself counts down. Stop, also reached
 * from OnDisable, does not call m_endAction.
 */
#include "studio/ui/SpriteAnimation.h"

#include "engine/render/ResourceCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<SpriteAnimation, Engine::Component> s_sprite("SpriteAnimation",
                                                                         [](Engine::TypeBuilder<SpriteAnimation>& t) {
                                                                             SpriteAnimation::DescribeBaseFields(t);
                                                                         });
const Engine::TypeRegistrar<HandSpriteAnimation, Engine::Component, SpriteAnimation>
    s_hand("HandSpriteAnimation", [](Engine::TypeBuilder<HandSpriteAnimation>& t) {
        SpriteAnimation::DescribeBaseFields(t);
        t.Field("cilcle", &HandSpriteAnimation::cilcle);
    });
const Engine::TypeRegistrar<SpriteClickAnimation, Engine::Component, SpriteAnimation>
    s_click("SpriteClickAnimation", [](Engine::TypeBuilder<SpriteClickAnimation>& t) {
        SpriteAnimation::DescribeBaseFields(t);
        t.Field("holdDuration", &SpriteClickAnimation::holdDuration);
    });

// Compared with the next index, so 3 means that the sprite at index 2 has just had its full wait.
constexpr int RingFrame = 3;
constexpr float RingTime = 0.5f;

} // namespace

void SpriteAnimation::Play()
{
    Engine::Transform* parent = GetTransform().Parent();
    const bool active = parent ? parent->GetSceneObject().ActiveInHierarchy() : GetSceneObject()->ActiveInHierarchy();
    if (active)
        StartRoutine(PlayFrames(Engine::Ref<SpriteAnimation>(this)), "PlayFrames");
}

void SpriteAnimation::Stop()
{
    StopAllRoutines();
    // ShowSprite indexes without a range check, so an empty list must be kept out here.
    if (!m_Sprites.empty())
        ShowSprite(0);
}

void SpriteAnimation::OnEnable()
{
    if (autoPlayOnActive)
        Play();
}

void SpriteAnimation::OnDisable() { Stop(); }

void SpriteAnimation::ShowSprite(int index)
{
    if (auto* image = GetSceneObject()->GetComponent<Engine::Image>())
        image->SetSprite(m_Sprites[static_cast<size_t>(index)]);
}

Engine::Routine SpriteAnimation::PlayFrames(Engine::Ref<SpriteAnimation> self)
{
    int i = self->StartFarme < 0 ? 0 : self->StartFarme;
    while (self) {
        const int count = static_cast<int>(self->m_Sprites.size());
        // Also the exit for an empty list or a StartFarme past the end: no sprite is shown then,
        // and even loop ends, because the wrap below is reached only after a frame.
        if (i >= count) {
            if (!self->loop && self->playCount <= 0 && self->m_endAction)
                self->m_endAction();
            co_return;
        }
        self->ShowSprite(i);
        const float wait = self->FrameTime(i);
        ++i;
        co_yield Engine::WaitForSecondsRealtime{wait};
        // The component may have been destroyed during the wait.
        if (!self)
            co_return;
        self->AfterFrame(i);
        // With loop off and playCount 2, the wraps leave 1 and then 0, so three passes run; the
        // turn after that finds i at count and ends.
        if ((self->loop || self->playCount > 0) && i >= count) {
            i = 0;
            --self->playCount;
            self->totle = 0;
        }
    }
}

void HandSpriteAnimation::AfterFrame(int nextIndex)
{
    SpriteAnimation::AfterFrame(nextIndex);
    if (nextIndex != RingFrame || !cilcle)
        return;
    Engine::SceneObject* ring = cilcle.Get();
    // The previous ring left the object at scale 2 and alpha 0, so both are put back before the
    // tweens start again.
    ring->GetTransform().SetLocalScale({1, 1, 1});
    Platform::Tween::Scale(ring, {2, 2, 2}, RingTime).SetIgnoreTimeScale(true);
    if (auto* image = ring->GetComponentInChildren<Engine::Image>(true)) {
        Engine::Color c = image->GetColor();
        c.a = 1;
        image->SetColor(c);
        Platform::Tween::AlphaTo(image, 0, RingTime).SetIgnoreTimeScale(true);
    }
}

} // namespace Quorvane

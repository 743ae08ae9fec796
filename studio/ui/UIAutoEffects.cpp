/*
 * Drives three independent decorations: a blink and a spin worked out in Update, and a set of
 * tweens launched once from Start. The blink keeps the game time of its next toggle in timeRecord,
 * while the spin turns its target a little in each frame. Both do nothing without a target or
 * while stopEffect is set, and ShowEffect is what changes that flag from outside. The tweened one
 * hands its work to the tween library and has no per-frame code.
 */
#include "studio/ui/UIAutoEffects.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"
#include "platform/tween/Tweens.h"

namespace Quorvane {
namespace {

namespace Tw = Platform::Tween;

const Engine::TypeRegistrar<UIAutoActive, Engine::Component>
    s_active("UIAutoActive", [](Engine::TypeBuilder<UIAutoActive>& t) {
        t.Field("timeDuration", &UIAutoActive::timeDuration)
            .Field("delayTime", &UIAutoActive::delayTime)
            .Field("targetAnimObj", &UIAutoActive::targetAnimObj)
            .Field("stopEffect", &UIAutoActive::stopEffect);
        // Registered by name so that events set up in scene data can call it.
        Engine::UIEventMethods::Register("ShowEffect", &UIAutoActive::ShowEffect);
    });
const Engine::TypeRegistrar<UIAutoRotate, Engine::Component>
    s_rotate("UIAutoRotate", [](Engine::TypeBuilder<UIAutoRotate>& t) {
        t.Field("timeDuration", &UIAutoRotate::timeDuration)
            .Field("delayTime", &UIAutoRotate::delayTime)
            .Field("targetAnimObj", &UIAutoRotate::targetAnimObj)
            .Field("stopEffect", &UIAutoRotate::stopEffect)
            .Field("rotateAxis", &UIAutoRotate::rotateAxis)
            .Field("rotateSpeed", &UIAutoRotate::rotateSpeed);
        Engine::UIEventMethods::Register("ShowEffect", &UIAutoRotate::ShowEffect);
    });
const Engine::TypeRegistrar<UIAutoTransform, Engine::Component>
    s_transform("UIAutoTransform", [](Engine::TypeBuilder<UIAutoTransform>& t) {
        using T = UIAutoTransform;
        t.Field("tweenTarget", &T::tweenTarget)
            .Field("changePos", &T::changePos)
            .Field("isLocalPos", &T::isLocalPos)
            .Field("forceStartPos", &T::forceStartPos)
            .Field("startPos", &T::startPos)
            .Field("endPos", &T::endPos)
            .Field("posTime", &T::posTime)
            .Field("posTweenType", &T::posTweenType)
            .Field("posLoopType", &T::posLoopType)
            .Field("changeEulr", &T::changeEulr)
            .Field("isLocalEulr", &T::isLocalEulr)
            .Field("forceStartEulr", &T::forceStartEulr)
            .Field("startEulr", &T::startEulr)
            .Field("endEulr", &T::endEulr)
            .Field("eulrTime", &T::eulrTime)
            .Field("eulrTweenType", &T::eulrTweenType)
            .Field("eulrLoopType", &T::eulrLoopType)
            .Field("changeScale", &T::changeScale)
            .Field("forceStartScale", &T::forceStartScale)
            .Field("startScale", &T::startScale)
            .Field("endScale", &T::endScale)
            .Field("scaleTime", &T::scaleTime)
            .Field("scaleTweenType", &T::scaleTweenType)
            .Field("scaleLoopType", &T::scaleLoopType);
    });

// Applies the ease and loop choice to a tween just created. Once makes no loop call, so such a
// tween keeps the library's default.
void Configure(Tw::TweenHandle handle, Tw::Ease ease, Tw::LoopType loop)
{
    handle.SetEase(ease);
    if (loop == Tw::LoopType::Restart)
        handle.SetLoopRestart(-1);
    else if (loop == Tw::LoopType::PingPong)
        handle.SetLoopPingPong(-1);
}

} // namespace

void UIAutoActive::Start() { timeRecord = Engine::Time::GameTime() + delayTime; }

void UIAutoActive::Update()
{
    if (!targetAnimObj || stopEffect || Engine::Time::GameTime() < timeRecord)
        return;
    targetAnimObj->SetActive(!targetAnimObj->ActiveSelf());
    // Counted from the current time, not from the old timeRecord, so a late frame shifts the later
    // toggles: with timeDuration 1, a toggle at 2.02 puts the next at 3.02 or later.
    timeRecord = Engine::Time::GameTime() + timeDuration;
}

void UIAutoActive::ShowEffect(bool show)
{
    // True halts the toggling in Update, so the target stays shown. False hides it and lets Update
    // run again; with timeRecord at 0 the next Update switches it back on.
    stopEffect = show;
    if (targetAnimObj)
        targetAnimObj->SetActive(show);
    timeRecord = show ? Engine::Time::GameTime() + delayTime : 0;
}

void UIAutoRotate::Update()
{
    if (!targetAnimObj || stopEffect)
        return;
    // Scaling by the frame time keeps the speed independent of the frame rate: 60 at a 0.02 second
    // frame turns by 1.2 about the default axis. The length of rotateAxis counts too, so {0, 2, 0}
    // spins twice as fast.
    targetAnimObj->GetTransform().Rotate(rotateAxis * (rotateSpeed * Engine::Time::DeltaTime()), Engine::Space::Self);
}

void UIAutoRotate::ShowEffect(bool show)
{
    // True halts the spin at the angle reached and false lets it go on; the target's active state
    // is left alone.
    stopEffect = show;
    timeRecord = show ? Engine::Time::GameTime() + delayTime : 0;
}

// Starts up to three tweens side by side, each with its own time, ease and loop. Each block first
// settles the start value and writes it to the transform, then creates the tween, so that the
// tween sets out from that value.
void UIAutoTransform::Start()
{
    if (!tweenTarget)
        tweenTarget = GetSceneObject();
    Engine::SceneObject* target = tweenTarget.Get();
    Engine::Transform& transform = target->GetTransform();
    if (changePos) {
        // Without forceStartPos the start is where the target already stands, so writing it back
        // moves nothing: a target at local x 10 with endPos x 50 and posTime 1 travels from 10 to
        // 50 in one second.
        const Engine::Vector3 from =
            forceStartPos ? startPos : (isLocalPos ? transform.LocalPosition() : transform.Position());
        // The start value and the tween must use the same space, or the target would jump under a
        // moved or turned parent.
        if (isLocalPos) {
            transform.SetLocalPosition(from);
            Configure(Tw::MoveLocal(target, endPos, posTime), posTweenType, posLoopType);
        } else {
            transform.SetPosition(from);
            Configure(Tw::Move(target, endPos, posTime), posTweenType, posLoopType);
        }
    }
    if (changeEulr) {
        const Engine::Vector3 from =
            forceStartEulr ? startEulr : (isLocalEulr ? transform.LocalEulerAngles() : transform.EulerAngles());
        if (isLocalEulr) {
            transform.SetLocalEulerAngles(from);
            Configure(Tw::RotateLocal(target, endEulr, eulrTime), eulrTweenType, eulrLoopType);
        } else {
            transform.SetEulerAngles(from);
            Configure(Tw::Rotate(target, endEulr, eulrTime), eulrTweenType, eulrLoopType);
        }
    }
    if (changeScale) {
        transform.SetLocalScale(forceStartScale ? startScale : transform.LocalScale());
        Configure(Tw::Scale(target, endScale, scaleTime), scaleTweenType, scaleLoopType);
    }
}

} // namespace Quorvane

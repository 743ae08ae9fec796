/*
 * Keeps a button's scale swinging between the ends of scaleRange. Start may begin the swing, and a
 * release restarts it from the To end; both go through Pulse, which replaces the running tween and
 * sets the starting scale.
 */
#include "studio/ui/WeppUITweenScaleButton.h"

#include "engine/scene/SceneObject.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppUITweenScaleButton, Engine::Component, IWeppUIButton>
    s_type("WeppUITweenScaleButton", [](Engine::TypeBuilder<WeppUITweenScaleButton>& t) {
        WeppUINormalButton::DescribeButtonFields(t);
        t.Field("TweenScaleEnable", &WeppUITweenScaleButton::TweenScaleEnable)
            .Field("startAutomatically", &WeppUITweenScaleButton::startAutomatically)
            .Field("ignoreTimeScale", &WeppUITweenScaleButton::ignoreTimeScale)
            .Field("pingpongTime", &WeppUITweenScaleButton::pingpongTime)
            .Field("scaleRange", &WeppUITweenScaleButton::scaleRange);
    });

} // namespace

void WeppUITweenScaleButton::Start()
{
    WeppUINormalButton::Start();
    if (startAutomatically && TweenScaleEnable)
        PlayTweenScale();
}

void WeppUITweenScaleButton::PlayTweenScale()
{
    // Switched on here because OnButtonPress checks this flag, so later releases restart the pulse
    // too.
    TweenScaleEnable = true;
    Pulse(scaleRange.From(), scaleRange.To());
}

void WeppUITweenScaleButton::OnButtonPress(bool pressed)
{
    WeppUINormalButton::OnButtonPress(pressed);
    if (!pressed && TweenScaleEnable)
        Pulse(scaleRange.To(), scaleRange.From());
}

void WeppUITweenScaleButton::Pulse(Engine::Vector3 from, Engine::Vector3 to)
{
    // The loop below has no end of its own, so the old tween must go before a new one drives the
    // same scale.
    Platform::Tween::CancelAll(GetSceneObject());
    GetTransform().SetLocalScale(from);
    Platform::Tween::Scale(GetSceneObject(), to, pingpongTime)
        .SetEase(Platform::Tween::Ease::InOutQuad)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetLoopPingPong(-1);
}

} // namespace Quorvane

/*
 * Drives the button's scale with a one-shot spring followed by an endless ping-pong, and announces
 * the play session on the first click that finds the gameplay flag clear. Start and each release
 * begin the animation, and a press ends it. The overrides that extend the studio button call the
 * base first, except OnClick, which calls it last.
 */
#include "game/shell/GameStartButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppGlobalData.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameStartButton, Engine::Component, Quorvane::WeppStartButton, Quorvane::IWeppUIButton>
    s_type("GameStartButton", [](auto& t) { t.template FieldsOf<Quorvane::WeppStartButton>(); });

} // namespace

void GameStartButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppStartButton::DeclareInjections(in);
    in(voveSessionStartSignal);
}

void GameStartButton::Start()
{
    WeppStartButton::Start();
    PlayPingpong();
}

void GameStartButton::OnButtonPress(bool press)
{
    WeppStartButton::OnButtonPress(press);
    if (press)
        StopPingpong();
    else
        PlayPingpong();
}

void GameStartButton::OnClick()
{
    if (!Quorvane::WeppGlobalData::m_GamePlayIsStarted) {
        // Set before the dispatch, so a listener already sees the game as started.
        Quorvane::WeppGlobalData::m_GamePlayIsStarted = true;
        if (voveSessionStartSignal)
            voveSessionStartSignal->Dispatch();
    }
    WeppStartButton::OnClick();
}

void GameStartButton::PlayPingpong()
{
    Engine::SceneObject* object = GetSceneObject();
    // Without this, a release during a running tween would leave two of them writing the same
    // scale.
    Platform::Tween::CancelAll(object);
    // The completion can run after the object is gone, so it captures a checked reference, not the
    // raw pointer.
    Engine::Ref<Engine::SceneObject> target(object);
    Platform::Tween::Scale(object, Engine::Vector3(1, 1, 1), SpringTime)
        .SetEase(Platform::Tween::Ease::OutElastic)
        .OnComplete([target] {
            if (target)
                Platform::Tween::Scale(target.Get(), Engine::Vector3(PulseScale, PulseScale, PulseScale), PulseTime)
                    .SetLoopPingPong();
        });
}

void GameStartButton::StopPingpong()
{
    GetTransform().SetLocalScale(Engine::Vector3(PulseScale, PulseScale, PulseScale));
    Platform::Tween::CancelAll(GetSceneObject());
}

} // namespace Game

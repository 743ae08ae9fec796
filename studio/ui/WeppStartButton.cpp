/*
 * Shows and hides the button and runs its two-stage scale animation. Show and Hide are guarded by
 * InShow, so repeated calls do not restart the animation; a tap stops the pulse and switches scene
 * but leaves InShow set.
 */
#include "studio/ui/WeppStartButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppStartButton, Engine::Component, IWeppUIButton>
    s_type("WeppStartButton", [](Engine::TypeBuilder<WeppStartButton>& t) {
        t.FieldsOf<WeppUINormalButton>().Field("InShow", &WeppStartButton::InShow);
    });

} // namespace

void WeppStartButton::OnClick()
{
    StopPingpong();
    WeppMainController::EnterScene(Game::WeppSceneID::Map);
}

void WeppStartButton::Show()
{
    if (InShow)
        return;
    InShow = true;
    GetSceneObject()->SetActive(true);
    PlayPingpong();
}

void WeppStartButton::Hide()
{
    if (!InShow)
        return;
    InShow = false;
    StopPingpong();
    GetSceneObject()->SetActive(false);
}

void WeppStartButton::PlayPingpong()
{
    Engine::SceneObject* object = GetSceneObject();
    GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
    // Ends tweens left from an earlier call, which would otherwise write the same scale as the new
    // spring.
    Platform::Tween::CancelAll(object);
    Engine::Ref<Engine::SceneObject> target(object);
    Platform::Tween::Scale(object, Engine::Vector3(1, 1, 1), SpringTime)
        .SetEase(Platform::Tween::Ease::OutElastic)
        .SetIgnoreTimeScale(true)
        .OnComplete([target] {
            // The button may be gone when the spring ends, hence the test. The pulse starts from
            // the scale of 1 that the spring reached.
            if (target)
                Platform::Tween::Scale(target.Get(), Engine::Vector3(PulseScale, PulseScale, PulseScale), PulseTime)
                    .SetLoopPingPong()
                    .SetIgnoreTimeScale(true);
        });
}

void WeppStartButton::StopPingpong()
{
    // A stop can come mid-spring or mid-pulse, so full size is set explicitly.
    GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
    Platform::Tween::CancelAll(GetSceneObject());
}

} // namespace Quorvane

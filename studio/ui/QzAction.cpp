/*
 * Gives game code short calls for moving, scaling, turning and tinting objects. Most start a tween
 * with the given easing and return at once. The routines do their work only while something runs
 * them: some change a value themselves frame by frame, others start tweens and wait out their
 * duration. Colour changes first look for the component that carries the colour.
 */
#include "studio/ui/QzAction.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"

#include <algorithm>
#include <memory>

namespace Quorvane {
namespace {

namespace Tw = Platform::Tween;
using Engine::Ref;
using Engine::Vector3;

// A colour tween of a sprite renderer, through its GetColor and SetColor (graphics have a typed
// colour tween of their own).
void TintTo(Engine::SpriteRenderer* sprite, Engine::Color color, float duration, Platform::Tween::Ease ease)
{
    // Both callbacks hold this reference and test it, so the tween can outlast the sprite; the
    // getter then answers a default colour.
    Ref<Engine::SpriteRenderer> ref(sprite);
    Tw::ColorTo(
        sprite, [ref] { return ref ? ref->GetColor() : Engine::Color(); },
        [ref](Engine::Color c) {
            if (ref)
                ref->SetColor(c);
        },
        color, duration)
        .SetEase(ease);
}

} // namespace

// Reaches tweens only: MoveImageAlpha and MoveCameraRectX write their values themselves and run on
// after this.
void QzAction::Stop(Engine::SceneObject* object)
{
    if (object)
        Tw::CancelAll(object, false);
}

// Follows a spline through the points in world space. The path is taken by value and moved on, so
// the caller's own vector is not needed afterwards.
void QzAction::Move(Engine::SceneObject* object, std::vector<Vector3> path, float duration, Ease ease)
{
    Tw::MoveSpline(object, std::move(path), duration, Engine::Space::World).SetEase(ease);
}

void QzAction::Move(Engine::SceneObject* object, Vector3 position, float duration, Ease ease)
{
    Tw::Move(object, position, duration).SetEase(ease);
}

void QzAction::MoveX(Engine::SceneObject* object, float x, float duration, Ease ease)
{
    Tw::MoveX(object, x, duration).SetEase(ease);
}

void QzAction::MoveY(Engine::SceneObject* object, float y, float duration, Ease ease)
{
    Tw::MoveY(object, y, duration).SetEase(ease);
}

void QzAction::MoveZ(Engine::SceneObject* object, float z, float duration, Ease ease)
{
    Tw::MoveZ(object, z, duration).SetEase(ease);
}

void QzAction::MoveLocal(Engine::SceneObject* object, Vector3 position, float duration, Ease ease)
{
    Tw::MoveLocal(object, position, duration).SetEase(ease);
}

void QzAction::MoveLocalX(Engine::SceneObject* object, float x, float duration, Ease ease)
{
    Tw::MoveLocalX(object, x, duration).SetEase(ease);
}

void QzAction::MoveLocalY(Engine::SceneObject* object, float y, float duration, Ease ease)
{
    Tw::MoveLocalY(object, y, duration).SetEase(ease);
}

void QzAction::MoveLocalZ(Engine::SceneObject* object, float z, float duration, Ease ease)
{
    Tw::MoveLocalZ(object, z, duration).SetEase(ease);
}

// Hands the running tween back with its easing already set, so the caller can go on configuring
// it.
QzAction::TweenHandle QzAction::ScaleTo(Engine::SceneObject* object, Vector3 scale, float duration, Ease ease)
{
    TweenHandle handle = Tw::Scale(object, scale, duration);
    handle.SetEase(ease);
    return handle;
}

// Swings between the present scale and `scale`. No handle comes back, so a caller ends it through
// Stop.
void QzAction::ScalePingPongTo(Engine::SceneObject* object, Vector3 scale, float duration, Ease ease)
{
    Tw::Scale(object, scale, duration).SetEase(ease).SetLoopPingPong(-1);
}

void QzAction::RotateTo(Engine::SceneObject* object, Vector3 eulerAngles, float duration, Ease ease)
{
    Tw::Rotate(object, eulerAngles, duration).SetEase(ease);
}

// This and the Y and Z forms use the local rotation tweens, while RotateTo uses the plain one, so
// under a turned parent the same angle may give another pose.
void QzAction::RotateToX(Engine::SceneObject* object, float angle, float duration, Ease ease)
{
    Tw::RotateLocalX(object, angle, duration).SetEase(ease);
}

void QzAction::RotateToY(Engine::SceneObject* object, float angle, float duration, Ease ease)
{
    Tw::RotateLocalY(object, angle, duration).SetEase(ease);
}

void QzAction::RotateToZ(Engine::SceneObject* object, float angle, float duration, Ease ease)
{
    Tw::RotateLocalZ(object, angle, duration).SetEase(ease);
}

// Tints only the first kind found, in the order graphic, sprite, mesh; an object with both a
// graphic and a mesh changes just the graphic. Children are not touched.
void QzAction::Color(Engine::SceneObject* object, Engine::Color color, float duration, Ease ease)
{
    if (!object)
        return;
    if (auto* graphic = object->GetComponent<Engine::Graphic>()) {
        Tw::ColorTo(graphic, color, duration).SetEase(ease);
        return;
    }
    if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) {
        TintTo(sprite, color, duration, ease);
        return;
    }
    if (auto* renderer = object->GetComponent<Engine::MeshRenderer>()) {
        // The callbacks share ownership of the material, so it lives as long as the tween and
        // needs no test in them, unlike the sprite's reference.
        std::shared_ptr<Engine::Material> material = renderer->GetMaterial();
        if (!material)
            return;
        Tw::ColorTo(
            renderer, [material] { return material->GetColor(); },
            [material](Engine::Color c) { material->SetColor(c); }, color, duration)
            .SetEase(ease);
    }
}

// Fades on unscaled time, so it also runs while the game is paused. A negative duration does
// nothing; zero sets the target in the first step.
Engine::Routine QzAction::MoveImageAlpha(Ref<Engine::Image> image, float alpha, float seconds)
{
    if (!image || seconds < 0)
        co_return;
    const float target = Engine::Mathf::Clamp01(alpha);
    const Engine::Color start = image->GetColor();
    float progress = 0;
    while (progress < 1) {
        progress = seconds > 0 ? std::min(1.0f, progress + Engine::Time::UnscaledDeltaTime() / seconds) : 1.0f;
        // Tested on each pass, as the image may have gone since the last yield.
        if (!image)
            co_return;
        // Red, green and blue come from the starting colour, so a tint set by others during the
        // fade is overwritten. From alpha 1 to 0.2, half way gives 1 + (0.2 - 1) * 0.5 = 0.6.
        Engine::Color color = start;
        color.a = start.a + (target - start.a) * progress;
        image->SetColor(color);
        co_yield Engine::WaitForEndOfFrame{};
    }
}

// Slides the viewport's x to the given value and keeps its y, width and height as they were at the
// start. It runs on game time, unlike MoveImageAlpha.
Engine::Routine QzAction::MoveCameraRectX(Ref<Engine::Camera> camera, float x, float seconds)
{
    if (!camera)
        co_return;
    const Engine::Rect rect = camera->GetRect();
    const float origin = rect.x;
    if (seconds <= 0) {
        camera->SetRect({x, rect.y, rect.width, rect.height});
        co_return;
    }
    const float start = Engine::Time::GameTime();
    float progress = 0;
    // With a duration of 1 second and frames of 0.1, progress goes 0, 0.1, 0.3, 0.6, 1; the
    // remaining passes write x again.
    while (camera && Engine::Time::GameTime() - start < seconds) {
        // Each step adds the whole elapsed share, so the viewport arrives within a few frames and
        // stays there until the duration is over.
        progress = std::min(1.0f, progress + (Engine::Time::GameTime() - start) / seconds);
        const float share = std::max(0.0f, progress);
        camera->SetRect({origin + (x - origin) * share, rect.y, rect.width, rect.height});
        co_yield Engine::WaitForEndOfFrame{};
    }
}

void QzAction::MoveCameraRectXByPixels(Engine::Camera* camera, float pixels, float seconds, bool moveLeft)
{
    WeppMainController* controller = WeppMainController::Instance();
    if (!camera || !controller)
        return;
    // The screen's width when scaled to a height of 768: 2048 by 1536 gives 1024, so 256 pixels
    // become 0.25, or -0.25 to the left. MoveCameraRectX takes this as the x to reach, not as a
    // distance from the present one.
    const float designWidth =
        static_cast<float>(Engine::Screen::Width()) * 768.0f / static_cast<float>(Engine::Screen::Height());
    float x = pixels / designWidth;
    if (moveLeft)
        x = -x;
    // The main controller runs the routine, which is why nothing happens without one.
    controller->StartRoutine(MoveCameraRectX(Ref<Engine::Camera>(camera), x, seconds));
}

// Move and turn start together and share the duration. The object and the action are taken by
// value because the routine still needs them after the caller has returned.
Engine::Routine QzAction::MoveSceneObject(Ref<Engine::SceneObject> object, Vector3 position, Vector3 eulerAngles,
                                          float seconds, Ease ease, std::function<void()> action)
{
    if (object) {
        Tw::Move(object.Get(), position, seconds).SetEase(ease);
        Tw::Rotate(object.Get(), eulerAngles, seconds).SetEase(ease);
    }
    // The wait and the action come even when there is no object, so a caller relying on the
    // callback still gets it.
    co_yield Engine::WaitForSeconds{seconds};
    if (action)
        action();
}

Engine::Routine QzAction::MoveSceneObject(Ref<Engine::SceneObject> object, const Engine::Transform& follow,
                                          float seconds, Ease ease, std::function<void()> action)
{
    // Not a coroutine itself: position and angles are read at the call, so `follow` need not
    // outlive it, and its later movement is not tracked.
    return MoveSceneObject(std::move(object), follow.Position(), follow.EulerAngles(), seconds, ease,
                           std::move(action));
}

// Works in the parent's space, at an even speed and without a callback; the wait lasts the full
// time even with no object.
Engine::Routine QzAction::MoveSceneObject(Ref<Engine::SceneObject> object, Vector3 localPosition, float seconds)
{
    if (object)
        Tw::MoveLocal(object.Get(), localPosition, seconds).SetEase(Ease::Linear);
    co_yield Engine::WaitForSeconds{seconds};
}

} // namespace Quorvane

#pragma once

// The studio's one-line entry to the tweening library: each wrapper starts one tween on the
// object with the given ease and returns at once. Beside them stand routines that fade an image,
// slide a camera's viewport and move an object then call back; the caller starts them on a
// component of its own (they end with it), except MoveCameraRectXByPixels, which starts its own on
// the main controller.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <vector>

namespace Quorvane {

class QzAction {
public:
    using Ease = Platform::Tween::Ease;
    using TweenHandle = Platform::Tween::TweenHandle;

    // Cancels the object's tweens without their completion callbacks.
    static void Stop(Engine::SceneObject* object);
    // Along a curve through the points, in world space.
    static void Move(Engine::SceneObject* object, std::vector<Engine::Vector3> path, float duration, Ease ease);
    static void Move(Engine::SceneObject* object, Engine::Vector3 position, float duration, Ease ease);
    static void MoveX(Engine::SceneObject* object, float x, float duration, Ease ease);
    static void MoveY(Engine::SceneObject* object, float y, float duration, Ease ease);
    static void MoveZ(Engine::SceneObject* object, float z, float duration, Ease ease);
    static void MoveLocal(Engine::SceneObject* object, Engine::Vector3 position, float duration, Ease ease);
    static void MoveLocalX(Engine::SceneObject* object, float x, float duration, Ease ease);
    static void MoveLocalY(Engine::SceneObject* object, float y, float duration, Ease ease);
    static void MoveLocalZ(Engine::SceneObject* object, float z, float duration, Ease ease);
    // The handle lets the caller chain settings (the guides make it ignore the time scale).
    static TweenHandle ScaleTo(Engine::SceneObject* object, Engine::Vector3 scale, float duration, Ease ease);
    // Back and forth until stopped.
    static void ScalePingPongTo(Engine::SceneObject* object, Engine::Vector3 scale, float duration, Ease ease);
    static void RotateTo(Engine::SceneObject* object, Engine::Vector3 eulerAngles, float duration, Ease ease);
    static void RotateToX(Engine::SceneObject* object, float angle, float duration, Ease ease);
    static void RotateToY(Engine::SceneObject* object, float angle, float duration, Ease ease);
    static void RotateToZ(Engine::SceneObject* object, float angle, float duration, Ease ease);
    // Tints what the object shows: its interface graphic, else its sprite, else its mesh's materials.
    static void Color(Engine::SceneObject* object, Engine::Color color, float duration, Ease ease);

    // Fades the image's alpha to `alpha` (clamped to 0..1) on unscaled time, at the end of each
    // frame; nothing for a missing image or a negative duration.
    static Engine::Routine MoveImageAlpha(Engine::Ref<Engine::Image> image, float alpha, float seconds);
    // Slides the x of the camera's viewport to `x` on game time.
    static Engine::Routine MoveCameraRectX(Engine::Ref<Engine::Camera> camera, float x, float seconds);
    // Pixels at a design height of 768, left when `moveLeft`; runs on the main controller.
    static void MoveCameraRectXByPixels(Engine::Camera* camera, float pixels, float seconds, bool moveLeft);
    // Moves and turns the object together, waits the duration, then calls the action.
    static Engine::Routine MoveSceneObject(Engine::Ref<Engine::SceneObject> object, Engine::Vector3 position,
                                           Engine::Vector3 eulerAngles, float seconds, Ease ease,
                                           std::function<void()> action);
    // The same towards where `follow` is at the call.
    static Engine::Routine MoveSceneObject(Engine::Ref<Engine::SceneObject> object, const Engine::Transform& follow,
                                           float seconds, Ease ease, std::function<void()> action);
    // A linear local move, then a wait of the duration.
    static Engine::Routine MoveSceneObject(Engine::Ref<Engine::SceneObject> object, Engine::Vector3 localPosition,
                                           float seconds);
};

} // namespace Quorvane

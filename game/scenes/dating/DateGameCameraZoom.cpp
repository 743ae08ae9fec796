/*
 * Schedules the zoom-in on a press and starts the zoom-out on a release, both working from the
 * fields of view stored at the first press.
 */
#include "game/scenes/dating/DateGameCameraZoom.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// The camera's field of view to `to` in `time`; the camera owns the tween, so its end stops it.
void TweenFieldOfView(Engine::Camera* camera, float to, float time)
{
    Platform::Tween::FloatTo(
        camera, [camera] { return camera->FieldOfView(); }, [camera](float fov) { camera->SetFieldOfView(fov); }, to,
        time);
}

} // namespace

void DateGameCameraZoom::OnPress()
{
    if (!m_camera) {
        Engine::Debug::LogWarning("DateGameCameraZoom: no camera to zoom");
        return;
    }
    // Stored once, because a later press may come in mid-zoom and would take a narrowed view for
    // the origin. From 60 degrees the target is 58.
    if (!m_hasOrigin) {
        m_hasOrigin = true;
        OriginFieldOfView = m_camera->FieldOfView();
        TargetFieldOfView = OriginFieldOfView - DateGameToolKit::ZoomFieldOfViewStep;
    }
    Engine::Camera* camera = m_camera.Get();
    const float target = TargetFieldOfView;
    // The closure copies the camera pointer and the target, so it does not need this object when
    // the delay ends.
    Platform::Tween::DelayedCall(
        ZoomDelay, [camera, target] { TweenFieldOfView(camera, target, ZoomInTime); }, camera);
}

void DateGameCameraZoom::OnRelease()
{
    // Without an earlier press the origin is still 0 and must not be used as a target.
    if (!m_camera || !m_hasOrigin)
        return;
    TweenFieldOfView(m_camera.Get(), OriginFieldOfView, ZoomOutTime);
}

} // namespace Game

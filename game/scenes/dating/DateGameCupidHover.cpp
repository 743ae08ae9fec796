/*
 * Moves the cupid by tweening a plain number on a helper object and turning each value into a
 * viewport point, then a world point. The helper's life is the hover's state: it exists while the
 * hover runs, and destroying it ends the hover. Replacing the targets or destroying this object
 * stops the hover first.
 */
#include "game/scenes/dating/DateGameCupidHover.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "platform/tween/Tweens.h"

namespace Game {

DateGameCupidHover::~DateGameCupidHover() { SetCupidCanPlayPos(false); }

void DateGameCupidHover::SetTargets(Engine::SceneObject* cupid, Engine::Camera* camera)
{
    // The running tween holds its own copies of the old cupid and camera, so it must end before
    // they change; the caller has to start the hover again.
    SetCupidCanPlayPos(false);
    m_cupid = cupid;
    m_camera = camera;
}

void DateGameCupidHover::SetCupidCanPlayPos(bool canPlay)
{
    if (!canPlay) {
        if (m_mover)
            Platform::Tween::CancelAll(m_mover.Get());
        Engine::Object::Destroy(m_mover.Get());
        m_mover.Reset();
        return;
    }
    if (IsHovering())
        return;
    if (!m_cupid || !m_camera) {
        Engine::Debug::LogWarning("DateGameCupidHover: no cupid or camera to hover with");
        return;
    }
    Engine::SceneObject* mover = Engine::SceneObject::Create(MoverName);
    m_mover = mover;
    const float depth = m_camera->WorldToViewportPoint(m_cupid->GetTransform().Position()).z;
    Platform::Tween::Value(mover, 0.0f, DateGameToolKit::HoverValueEnd, DateGameToolKit::HoverPeriod,
                           [cupid = m_cupid, camera = m_camera, depth](float value) {
                               // Either target may be destroyed while the tween loops, so both are
                               // checked at each value.
                               if (!cupid || !camera)
                                   return;
                               const Engine::Vector2 at = DateGameToolKit::GetCupidHoverPoint(value);
                               cupid->GetTransform().SetPosition(
                                   camera->ViewportToWorldPoint(Engine::Vector3(at.x, at.y, depth)));
                           })
        .SetEase(Platform::Tween::Ease::Linear)
        .SetLoopRestart(-1);
}

} // namespace Game

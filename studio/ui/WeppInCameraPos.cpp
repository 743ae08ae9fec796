/*
 * Every query reads the transform and camera references afresh, so its answer follows their
 * current state. ScreenPos and GetPosByCamera both build on WorldPos and InCamera.
 */
#include "studio/ui/WeppInCameraPos.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "studio/core/WeppRay.h"

namespace Game {

WeppInCameraPos::WeppInCameraPos(Engine::Vector3 position, Engine::Camera* camera, Engine::Transform* transform)
    : m_Pos(position), m_Trans(transform), m_InCamera(camera)
{
}

Engine::Camera* WeppInCameraPos::InCamera() const
{
    Engine::Camera* camera = m_InCamera.Get();
    return camera ? camera : Engine::Camera::Main();
}

Engine::Vector3 WeppInCameraPos::WorldPos() const
{
    const Engine::Transform* trans = m_Trans.Get();
    // Without a live transform m_Pos counts as a world position already.
    return trans ? trans->TransformPoint(m_Pos) : m_Pos;
}

Engine::Vector3 WeppInCameraPos::ScreenPos() const
{
    const Engine::Camera* camera = InCamera();
    return camera ? camera->WorldToScreenPoint(WorldPos()) : Engine::Vector3::Zero();
}

Engine::Vector3 WeppInCameraPos::GetPosByCamera(const Engine::Camera& camera) const
{
    const Engine::Camera* from = InCamera();
    // With no camera to convert from, the point is returned unprojected.
    return from ? Quorvane::WeppRay::ConvertCameraPos(WorldPos(), *from, camera) : WorldPos();
}

} // namespace Game

/*
 * Makes the main camera copy an animated rig: the animator moves the child "camera", and Follow
 * puts the real camera there, turned towards "cameratarget". Play switches on the copying in each
 * LateUpdate, while Stop and Sample switch it off.
 */
#include "studio/ui/CameraFollow.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppAnimationExtensions.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<CameraFollow, Engine::Component>
    s_type("CameraFollow", [](Engine::TypeBuilder<CameraFollow>& t) { t.Field("camAnim", &CameraFollow::camAnim); });

} // namespace

void CameraFollow::Init()
{
    if (m_Inited)
        return;
    // Set before the lookups, so a child missing now is not searched for again.
    m_Inited = true;
    camMove = GetTransform().Find("camera");
    camFocus = GetTransform().Find("cameratarget");
    if (!m_MainCamera)
        m_MainCamera = Engine::Camera::Main();
}

void CameraFollow::Play(const std::string& stateName, float startTime)
{
    Init();
    if (camAnim)
        camAnim->Play(stateName, 0, startTime);
    m_InPLay = true;
}

void CameraFollow::Stop()
{
    if (camAnim)
        camAnim->Play("empty", 0);
    m_InPLay = false;
}

void CameraFollow::Sample(float fraction, const std::string& stateName, bool normalized)
{
    Init();
    if (camAnim)
        WeppAnimationExtensions::Sample(*camAnim, fraction, stateName, normalized);
    // Copies the pose at once, because the flag cleared below keeps LateUpdate from doing it.
    Follow();
    m_InPLay = false;
}

void CameraFollow::LateUpdate()
{
    if (m_InPLay)
        Follow();
}

void CameraFollow::Follow()
{
    Engine::Camera* camera = m_MainCamera.Get();
    if (!camera || !camMove)
        return;
    Engine::Transform& eye = camera->GetTransform();
    // Position goes first because LookAt aims from where the eye stands.
    eye.SetPosition(camMove->Position());
    if (camFocus)
        eye.LookAt(*camFocus);
}

} // namespace Quorvane

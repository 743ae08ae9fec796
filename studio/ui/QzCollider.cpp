/*
 * Answers what lies under the pointer or a screen point by casting a ray from a camera. The tests
 * against one given collider go through CastAgainst, which ignores other colliders in front of it,
 * while GetTouchHit and GetHitList query the whole physics scene. Overloads without a camera use
 * the main one and answer as for a miss when there is none.
 */
#include "studio/ui/QzCollider.h"

#include "engine/input/Input.h"

namespace Quorvane {
namespace {

using Engine::Camera;
using Engine::Collider;
using Engine::RaycastHit;
using Engine::Vector3;

RaycastHit CastAgainst(const Camera& camera, const Collider& collider, Vector3 screenPoint, float distance)
{
    RaycastHit hit;
    // The returned flag is not needed: a miss leaves the hit without a collider, and callers test
    // for that.
    collider.Raycast(camera.ScreenPointToRay(screenPoint), hit, distance);
    return hit;
}

} // namespace

Vector3 QzCollider::PointerPosition()
{
    // A touch takes precedence over the mouse; with several fingers down, the first in the list
    // counts.
    if (Engine::Input::TouchCount() > 0) {
        const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
        return {touch.x, touch.y, 0};
    }
    return Engine::Input::MousePosition();
}

RaycastHit QzCollider::GetTouchHit()
{
    RaycastHit hit;
    if (const Camera* camera = Camera::Main())
        Engine::Physics::Raycast(camera->ScreenPointToRay(PointerPosition()), hit);
    return hit;
}

RaycastHit QzCollider::GetTouchHit(Vector3 viewportPoint)
{
    RaycastHit hit;
    if (const Camera* camera = Camera::Main())
        Engine::Physics::Raycast(camera->ViewportPointToRay(viewportPoint), hit);
    return hit;
}

RaycastHit QzCollider::GetColliderHit(const Collider& collider, Vector3 screenPoint)
{
    const Camera* camera = Camera::Main();
    // The reach here is 100 units, against 1000 in the overload that takes a camera, so a collider
    // 300 units away is missed here and found there.
    return camera ? CastAgainst(*camera, collider, screenPoint, NearDistance) : RaycastHit{};
}

RaycastHit QzCollider::GetColliderHit(const Camera& camera, const Collider& collider, Vector3 screenPoint)
{
    return CastAgainst(camera, collider, screenPoint, FarDistance);
}

Vector3 QzCollider::GetColliderPos(const Collider& collider, Vector3 screenPoint)
{
    const RaycastHit hit = GetColliderHit(collider, screenPoint);
    // A hit exactly at the world origin looks the same as a miss; use GetColliderHit where that
    // matters.
    return hit.collider ? hit.point : Vector3{};
}

Vector3 QzCollider::GetColliderPos(const Camera& camera, const Collider& collider, Vector3 screenPoint)
{
    const RaycastHit hit = GetColliderHit(camera, collider, screenPoint);
    return hit.collider ? hit.point : Vector3{};
}

bool QzCollider::GetHitEnable(const Collider& collider, Vector3 screenPoint, const Camera& camera)
{
    return CastAgainst(camera, collider, screenPoint, FarDistance).collider != nullptr;
}

bool QzCollider::GetHitEnable(const Collider& collider, Vector3 screenPoint)
{
    const Camera* camera = Camera::Main();
    return camera && GetHitEnable(collider, screenPoint, *camera);
}

bool QzCollider::IsTouchCollider(const Camera& camera, const Collider& collider)
{
    return IsTouchCollider(camera, collider, PointerPosition());
}

bool QzCollider::IsTouchCollider(const Camera& camera, const Collider& collider, Vector3 screenPoint)
{
    return CastAgainst(camera, collider, screenPoint, FarDistance).collider != nullptr;
}

bool QzCollider::IsTouchUICollider(const Collider& collider, Vector3 uiWorldPosition)
{
    // The ray runs along world z without a camera. For a position at z = 5 it starts at -95 and,
    // being 200 long, ends at 105.
    const Engine::Ray ray(uiWorldPosition - Vector3(0, 0, NearDistance), Vector3(0, 0, 1));
    RaycastHit hit;
    return collider.Raycast(ray, hit, 2 * NearDistance);
}

std::vector<RaycastHit> QzCollider::GetHitList(Vector3 screenPoint)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return {};
    return Engine::Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), FarDistance);
}

} // namespace Quorvane

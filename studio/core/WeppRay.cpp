/*
 * Builds rays from screen, viewport or world positions and casts them against colliders, or meets
 * them with an axis plane or a box. The screen and viewport casts all run through CastFrom, which
 * picks the camera, makes the ray and settles the distance; ColliderFrom reduces its answer to the
 * collider. The overloads without a camera use the main one. Nothing is kept between calls.
 */
#include "studio/core/WeppRay.h"

#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Quorvane {
namespace {

using Engine::Camera;
using Engine::Collider;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;

// An empty ray (no direction) stands in for a missing main camera.
Ray NoRay()
{
    Ray ray;
    // The zero direction is the mark that Cast tests for, so a ray made without a camera hits
    // nothing.
    ray.direction = Vector3::Zero();
    return ray;
}

using RayMaker = Ray (*)(const Camera&, Vector3);
// The pointer type selects the overload that takes a camera, so CastFrom has to find the camera
// before it makes the ray.
const RayMaker ScreenRay = &WeppRay::RayByScreenPos;
const RayMaker ViewportRay = &WeppRay::RayByViewPort;

// Stands for "the camera's far clipping distance".
constexpr float CameraFar = std::numeric_limits<float>::quiet_NaN();

} // namespace

float WeppRay::FarOfMain()
{
    const Camera* main = Camera::Main();
    // Zero when there is no main camera, so a distance taken from here may be zero.
    return main ? main->FarClipPlane() : 0.0f;
}

Ray WeppRay::RayByScreenPos(const Camera& camera, Vector3 screenPos) { return camera.ScreenPointToRay(screenPos); }
Ray WeppRay::RayByScreenPos(Vector3 screenPos)
{
    const Camera* main = Camera::Main();
    return main ? RayByScreenPos(*main, screenPos) : NoRay();
}
Ray WeppRay::RayByViewPort(const Camera& camera, Vector3 viewPortPos) { return camera.ViewportPointToRay(viewPortPos); }
Ray WeppRay::RayByViewPort(Vector3 viewPortPos)
{
    const Camera* main = Camera::Main();
    return main ? RayByViewPort(*main, viewPortPos) : NoRay();
}

Ray WeppRay::RayByWorldPos(const Camera& camera, Vector3 worldPos)
{
    Ray ray;
    ray.origin = camera.GetTransform().Position();
    Vector3 towards = worldPos - ray.origin;
    const float length = towards.Magnitude();
    // The direction has length one, so distances along the ray are world units: from (0, 0, 0)
    // towards (0, 3, 4) the length is 5 and the direction (0, 0.6, 0.8). A point practically at
    // the camera gives no direction, which avoids dividing by almost zero and makes a cast miss.
    ray.direction = length > 1e-5f ? towards / length : Vector3::Zero();
    return ray;
}
Ray WeppRay::RayByWorldPos(Vector3 worldPos)
{
    const Camera* main = Camera::Main();
    return main ? RayByWorldPos(*main, worldPos) : NoRay();
}

bool WeppRay::Cast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    // Returns before the physics call, so `hit` is left as the caller passed it.
    if (ray.direction.SqrMagnitude() <= 0)
        return false;
    return Engine::Physics::Raycast(ray, hit, maxDistance, static_cast<uint32_t>(layerMask));
}

Collider* WeppRay::CastCollider(const Ray& ray, float maxDistance, int layerMask)
{
    RaycastHit hit;
    return Cast(ray, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

// A null `camera` means the main one; with neither there is no hit. The distance is resolved after
// the camera is chosen, so the far clipping distance comes from the camera that made the ray.
bool WeppRay::CastFrom(RayMaker make, const Camera* camera, Vector3 pos, RaycastHit& hit, float maxDistance,
                       int layerMask)
{
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return false;
    // The test has to be isnan, since NaN compares unequal even to itself. Any other distance,
    // zero included, is passed on as given.
    return Cast(make(*camera, pos), hit, std::isnan(maxDistance) ? camera->FarClipPlane() : maxDistance, layerMask);
}

Collider* WeppRay::ColliderFrom(RayMaker make, const Camera* camera, Vector3 pos, float maxDistance, int layerMask)
{
    // The local hit is read only after a successful cast; a miss returns null.
    RaycastHit hit;
    return CastFrom(make, camera, pos, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

bool WeppRay::RaycastByScreenPos(const Camera& camera, Vector3 screenPos, RaycastHit& hit, float maxDistance,
                                 int layerMask)
{
    return CastFrom(ScreenRay, &camera, screenPos, hit, maxDistance, layerMask);
}
// An int after `hit` is taken as the layer mask, not as a distance: passing 100 filters layers and
// leaves the reach at the far clipping distance, while a reach of 100 needs the overload with both
// numbers.
bool WeppRay::RaycastByScreenPos(const Camera& camera, Vector3 screenPos, RaycastHit& hit, int layerMask)
{
    return CastFrom(ScreenRay, &camera, screenPos, hit, CameraFar, layerMask);
}
bool WeppRay::RaycastByScreenPos(Vector3 screenPos, RaycastHit& hit, float maxDistance, int layerMask)
{
    return CastFrom(ScreenRay, nullptr, screenPos, hit, maxDistance, layerMask);
}
bool WeppRay::RaycastByScreenPos(Vector3 screenPos, RaycastHit& hit, int layerMask)
{
    return CastFrom(ScreenRay, nullptr, screenPos, hit, CameraFar, layerMask);
}
Collider* WeppRay::RaycastByScreenPos(const Camera& camera, Vector3 screenPos, float maxDistance, int layerMask)
{
    return ColliderFrom(ScreenRay, &camera, screenPos, maxDistance, layerMask);
}
Collider* WeppRay::RaycastByScreenPos(const Camera& camera, Vector3 screenPos, int layerMask)
{
    return ColliderFrom(ScreenRay, &camera, screenPos, CameraFar, layerMask);
}
Collider* WeppRay::RaycastByScreenPos(Vector3 screenPos, float maxDistance, int layerMask)
{
    return ColliderFrom(ScreenRay, nullptr, screenPos, maxDistance, layerMask);
}
Collider* WeppRay::RaycastByScreenPos(Vector3 screenPos, int layerMask)
{
    return ColliderFrom(ScreenRay, nullptr, screenPos, CameraFar, layerMask);
}

bool WeppRay::RaycastByViewPort(const Camera& camera, Vector3 viewPortPos, RaycastHit& hit, float maxDistance,
                                int layerMask)
{
    return CastFrom(ViewportRay, &camera, viewPortPos, hit, maxDistance, layerMask);
}
bool WeppRay::RaycastByViewPort(const Camera& camera, Vector3 viewPortPos, RaycastHit& hit, int layerMask)
{
    return CastFrom(ViewportRay, &camera, viewPortPos, hit, CameraFar, layerMask);
}
bool WeppRay::RaycastByViewPort(Vector3 viewPortPos, RaycastHit& hit, float maxDistance, int layerMask)
{
    return CastFrom(ViewportRay, nullptr, viewPortPos, hit, maxDistance, layerMask);
}
bool WeppRay::RaycastByViewPort(Vector3 viewPortPos, RaycastHit& hit, int layerMask)
{
    return CastFrom(ViewportRay, nullptr, viewPortPos, hit, CameraFar, layerMask);
}
Collider* WeppRay::RaycastByViewPort(const Camera& camera, Vector3 viewPortPos, float maxDistance, int layerMask)
{
    return ColliderFrom(ViewportRay, &camera, viewPortPos, maxDistance, layerMask);
}
Collider* WeppRay::RaycastByViewPort(const Camera& camera, Vector3 viewPortPos, int layerMask)
{
    return ColliderFrom(ViewportRay, &camera, viewPortPos, CameraFar, layerMask);
}
Collider* WeppRay::RaycastByViewPort(Vector3 viewPortPos, float maxDistance, int layerMask)
{
    return ColliderFrom(ViewportRay, nullptr, viewPortPos, maxDistance, layerMask);
}
Collider* WeppRay::RaycastByViewPort(Vector3 viewPortPos, int layerMask)
{
    return ColliderFrom(ViewportRay, nullptr, viewPortPos, CameraFar, layerMask);
}

// The world position only sets the direction. The cast does not stop there, so the collider
// returned may lie before or beyond it, as far as `maxDistance` from the camera.
Collider* WeppRay::RaycastByWorldPos(const Camera& camera, Vector3 worldPos, float maxDistance, int layerMask)
{
    const Ray ray = RayByWorldPos(camera, worldPos);
    // Drawn ten units long for each world-position cast that has a camera, whatever `maxDistance`
    // is and whether or not it hits.
    Engine::Debug::DrawRay(ray.origin, ray.direction * 10, Engine::Color::Red(), 0.5f);
    return Raycast(ray, maxDistance, layerMask);
}
Collider* WeppRay::RaycastByWorldPos(const Camera& camera, Vector3 worldPos, int layerMask)
{
    return RaycastByWorldPos(camera, worldPos, camera.FarClipPlane(), layerMask);
}
Collider* WeppRay::RaycastByWorldPos(Vector3 worldPos, float maxDistance, int layerMask)
{
    const Camera* main = Camera::Main();
    return main ? RaycastByWorldPos(*main, worldPos, maxDistance, layerMask) : nullptr;
}
Collider* WeppRay::RaycastByWorldPos(Vector3 worldPos, int layerMask)
{
    // Without a main camera the distance is zero, and the overload called returns null anyway.
    return RaycastByWorldPos(worldPos, FarOfMain(), layerMask);
}

Collider* WeppRay::Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    return CastCollider(ray, maxDistance, layerMask);
}
// A bare ray has no camera to take a far distance from, so its reach is unlimited, unlike the
// camera overloads.
Collider* WeppRay::Raycast(const Ray& ray, int layerMask) { return Raycast(ray, Engine::Mathf::Infinity, layerMask); }

// Solves origin + direction * t for the one axis (0 is x, 1 is y, 2 is z). From (0, 10, 0) along
// (0.6, -0.8, 0) to y = 0, t is -10 / -0.8 = 12.5 and the point (7.5, 0, 0). The direction must
// not be zero on that axis, so the overloads without a camera need a main camera. A negative t is
// not cut off: a plane behind the origin gives a point behind it.
Vector3 WeppRay::PointOnAxisPlane(const Ray& ray, int axis, float value)
{
    const float t = (value - ray.origin[axis]) / ray.direction[axis];
    return ray.origin + ray.direction * t;
}

Vector3 WeppRay::GetWorldPosByX(const Ray& cameraRay, float worldPosX)
{
    return PointOnAxisPlane(cameraRay, 0, worldPosX);
}
Vector3 WeppRay::GetWorldPosByX(const Camera& camera, Vector3 screenPos, float worldPosX)
{
    return GetWorldPosByX(RayByScreenPos(camera, screenPos), worldPosX);
}
Vector3 WeppRay::GetWorldPosByX(Vector3 screenPos, float worldPosX)
{
    return GetWorldPosByX(RayByScreenPos(screenPos), worldPosX);
}
Vector3 WeppRay::GetWorldPosByY(const Ray& cameraRay, float worldPosY)
{
    return PointOnAxisPlane(cameraRay, 1, worldPosY);
}
Vector3 WeppRay::GetWorldPosByY(const Camera& camera, Vector3 screenPos, float worldPosY)
{
    return GetWorldPosByY(RayByScreenPos(camera, screenPos), worldPosY);
}
Vector3 WeppRay::GetWorldPosByY(Vector3 screenPos, float worldPosY)
{
    return GetWorldPosByY(RayByScreenPos(screenPos), worldPosY);
}
Vector3 WeppRay::GetWorldPosByZ(const Ray& cameraRay, float worldPosZ)
{
    return PointOnAxisPlane(cameraRay, 2, worldPosZ);
}
Vector3 WeppRay::GetWorldPosByZ(const Camera& camera, Vector3 screenPos, float worldPosZ)
{
    return GetWorldPosByZ(RayByScreenPos(camera, screenPos), worldPosZ);
}
Vector3 WeppRay::GetWorldPosByZ(Vector3 screenPos, float worldPosZ)
{
    return GetWorldPosByZ(RayByScreenPos(screenPos), worldPosZ);
}

// The slab test: the ray's parameter range inside each pair of faces, intersected, from 0 on.
bool WeppRay::IsRayInTargetBounds(const Ray& ray, const Engine::Transform& target, const Engine::Bounds& bounds)
{
    Engine::Bounds box = bounds;
    // Only the centre goes through the target's transform; the size stays as given, and the box
    // stays aligned to the world axes.
    box.center = target.TransformPoint(bounds.center);
    const Vector3 lo = box.Min(), hi = box.Max();
    // Starting at 0 leaves out what lies behind the origin, and lets a ray that starts inside the
    // box count.
    float tNear = 0.0f, tFar = Engine::Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by `d` would give no
        // usable range. It passes only if its origin already lies between them.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis])
                return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        // A negative direction meets the high face first. With faces at 2 and 4, origin 0 and
        // direction -1, the values are -2 and -4; swapped, the range is -4 to -2, tFar falls below
        // 0 and the box is missed.
        if (t0 > t1)
            std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        // An empty intersection ends the test early. Equal values pass, so a ray that just touches
        // an edge counts as inside.
        if (tNear > tFar)
            return false;
    }
    return true;
}

Vector3 WeppRay::ConvertCameraPos(Vector3 fromPos, const Camera& fromCamera, const Camera& toCamera)
{
    // Screen space is the link between the cameras: the result is where `toCamera` places the
    // screen point at which `fromCamera` sees `fromPos`. Swapping the cameras gives the opposite
    // conversion.
    return toCamera.ScreenToWorldPoint(fromCamera.WorldToScreenPoint(fromPos));
}

} // namespace Quorvane

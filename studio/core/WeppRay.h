#pragma once

// Camera rays from screen, viewport and world positions, 3D ray casts along them, points of a ray
// on an axis plane, a ray against a box placed by a transform, and a point carried from one
// camera's view into another's. Stateless. Forms without a camera use the main camera at the
// moment of the call (no main camera: an empty ray, no hit); forms without a maximum distance use
// that camera's far clipping distance. Layer masks: bit n selects layer n, -1 every layer.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Quorvane {

class WeppRay {
public:
    static Engine::Ray RayByScreenPos(const Engine::Camera& camera, Engine::Vector3 screenPos);
    static Engine::Ray RayByScreenPos(Engine::Vector3 screenPos);
    static Engine::Ray RayByViewPort(const Engine::Camera& camera, Engine::Vector3 viewPortPos);
    static Engine::Ray RayByViewPort(Engine::Vector3 viewPortPos);
    // From the camera towards the point; a zero direction when the point is (almost) the camera's.
    static Engine::Ray RayByWorldPos(const Engine::Camera& camera, Engine::Vector3 worldPos);
    static Engine::Ray RayByWorldPos(Engine::Vector3 worldPos);

    static bool RaycastByScreenPos(const Engine::Camera& camera, Engine::Vector3 screenPos, Engine::RaycastHit& hit,
                                   float maxDistance, int layerMask);
    static bool RaycastByScreenPos(const Engine::Camera& camera, Engine::Vector3 screenPos, Engine::RaycastHit& hit,
                                   int layerMask);
    static bool RaycastByScreenPos(Engine::Vector3 screenPos, Engine::RaycastHit& hit, float maxDistance,
                                   int layerMask);
    static bool RaycastByScreenPos(Engine::Vector3 screenPos, Engine::RaycastHit& hit, int layerMask);
    static Engine::Collider* RaycastByScreenPos(const Engine::Camera& camera, Engine::Vector3 screenPos,
                                                float maxDistance, int layerMask);
    static Engine::Collider* RaycastByScreenPos(const Engine::Camera& camera, Engine::Vector3 screenPos, int layerMask);
    static Engine::Collider* RaycastByScreenPos(Engine::Vector3 screenPos, float maxDistance, int layerMask);
    static Engine::Collider* RaycastByScreenPos(Engine::Vector3 screenPos, int layerMask);

    static bool RaycastByViewPort(const Engine::Camera& camera, Engine::Vector3 viewPortPos, Engine::RaycastHit& hit,
                                  float maxDistance, int layerMask);
    static bool RaycastByViewPort(const Engine::Camera& camera, Engine::Vector3 viewPortPos, Engine::RaycastHit& hit,
                                  int layerMask);
    static bool RaycastByViewPort(Engine::Vector3 viewPortPos, Engine::RaycastHit& hit, float maxDistance,
                                  int layerMask);
    static bool RaycastByViewPort(Engine::Vector3 viewPortPos, Engine::RaycastHit& hit, int layerMask);
    static Engine::Collider* RaycastByViewPort(const Engine::Camera& camera, Engine::Vector3 viewPortPos,
                                               float maxDistance, int layerMask);
    static Engine::Collider* RaycastByViewPort(const Engine::Camera& camera, Engine::Vector3 viewPortPos,
                                               int layerMask);
    static Engine::Collider* RaycastByViewPort(Engine::Vector3 viewPortPos, float maxDistance, int layerMask);
    static Engine::Collider* RaycastByViewPort(Engine::Vector3 viewPortPos, int layerMask);

    static Engine::Collider* RaycastByWorldPos(const Engine::Camera& camera, Engine::Vector3 worldPos,
                                               float maxDistance, int layerMask);
    static Engine::Collider* RaycastByWorldPos(const Engine::Camera& camera, Engine::Vector3 worldPos, int layerMask);
    static Engine::Collider* RaycastByWorldPos(Engine::Vector3 worldPos, float maxDistance, int layerMask);
    static Engine::Collider* RaycastByWorldPos(Engine::Vector3 worldPos, int layerMask);

    // Null on a miss; a ray with no direction hits nothing. The second form has no distance limit.
    static Engine::Collider* Raycast(const Engine::Ray& ray, float maxDistance, int layerMask);
    static Engine::Collider* Raycast(const Engine::Ray& ray, int layerMask);

    // The point of the ray on the plane x = worldPosX (and so on). A ray parallel to the plane
    // gives a point that is not finite; callers must not use it.
    static Engine::Vector3 GetWorldPosByX(const Engine::Ray& cameraRay, float worldPosX);
    static Engine::Vector3 GetWorldPosByX(const Engine::Camera& camera, Engine::Vector3 screenPos, float worldPosX);
    static Engine::Vector3 GetWorldPosByX(Engine::Vector3 screenPos, float worldPosX);
    static Engine::Vector3 GetWorldPosByY(const Engine::Ray& cameraRay, float worldPosY);
    static Engine::Vector3 GetWorldPosByY(const Engine::Camera& camera, Engine::Vector3 screenPos, float worldPosY);
    static Engine::Vector3 GetWorldPosByY(Engine::Vector3 screenPos, float worldPosY);
    static Engine::Vector3 GetWorldPosByZ(const Engine::Ray& cameraRay, float worldPosZ);
    static Engine::Vector3 GetWorldPosByZ(const Engine::Camera& camera, Engine::Vector3 screenPos, float worldPosZ);
    static Engine::Vector3 GetWorldPosByZ(Engine::Vector3 screenPos, float worldPosZ);

    // Whether the ray (a half-line) meets the box whose centre `target` places in the world; the
    // box keeps its extents and stays axis-aligned.
    static bool IsRayInTargetBounds(const Engine::Ray& ray, const Engine::Transform& target,
                                    const Engine::Bounds& bounds);
    // The world position that `toCamera` shows on the pixel where `fromCamera` shows `fromPos`, at
    // the same depth in front of it.
    static Engine::Vector3 ConvertCameraPos(Engine::Vector3 fromPos, const Engine::Camera& fromCamera,
                                            const Engine::Camera& toCamera);

private:
    using RayMaker = Engine::Ray (*)(const Engine::Camera&, Engine::Vector3);
    // Casts the ray `make` builds on `camera` (the main camera when null; none: no hit), at most
    // `maxDistance` long (NaN: the camera's far clipping distance).
    static bool CastFrom(RayMaker make, const Engine::Camera* camera, Engine::Vector3 pos, Engine::RaycastHit& hit,
                         float maxDistance, int layerMask);
    static Engine::Collider* ColliderFrom(RayMaker make, const Engine::Camera* camera, Engine::Vector3 pos,
                                          float maxDistance, int layerMask);
    static bool Cast(const Engine::Ray& ray, Engine::RaycastHit& hit, float maxDistance, int layerMask);
    static Engine::Collider* CastCollider(const Engine::Ray& ray, float maxDistance, int layerMask);
    static Engine::Vector3 PointOnAxisPlane(const Engine::Ray& ray, int axis, float value);
    static float FarOfMain();
};

} // namespace Quorvane

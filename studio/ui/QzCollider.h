#pragma once

// Touch hit tests against 3D colliders. Each test casts one ray from a camera (the main camera
// unless one is given) through a screen point, or the pointer: the mouse, or the first touch.
// A missed test answers an empty hit (no collider), the zero vector, false or an empty list.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Quorvane {

class QzCollider {
public:
    static constexpr float NearDistance = 100.0f;
    static constexpr float FarDistance = 1000.0f;

    // The nearest hit under the pointer.
    static Engine::RaycastHit GetTouchHit();
    // The nearest hit through a viewport point (0..1 across the view).
    static Engine::RaycastHit GetTouchHit(Engine::Vector3 viewportPoint);
    static Engine::RaycastHit GetColliderHit(const Engine::Collider& collider, Engine::Vector3 screenPoint);
    static Engine::RaycastHit GetColliderHit(const Engine::Camera& camera, const Engine::Collider& collider,
                                             Engine::Vector3 screenPoint);
    static Engine::Vector3 GetColliderPos(const Engine::Collider& collider, Engine::Vector3 screenPoint);
    static Engine::Vector3 GetColliderPos(const Engine::Camera& camera, const Engine::Collider& collider,
                                          Engine::Vector3 screenPoint);
    static bool GetHitEnable(const Engine::Collider& collider, Engine::Vector3 screenPoint,
                             const Engine::Camera& camera);
    static bool GetHitEnable(const Engine::Collider& collider, Engine::Vector3 screenPoint);
    static bool IsTouchCollider(const Engine::Camera& camera, const Engine::Collider& collider);
    static bool IsTouchCollider(const Engine::Camera& camera, const Engine::Collider& collider,
                                Engine::Vector3 screenPoint);
    // Whether a collider lies on the line through a UI world position, up to 100 units either side.
    static bool IsTouchUICollider(const Engine::Collider& collider, Engine::Vector3 uiWorldPosition);
    static std::vector<Engine::RaycastHit> GetHitList(Engine::Vector3 screenPoint);

    // The component of the nearest hit object, or null.
    template <class T> static T* GetComponent(const Engine::Camera& camera, Engine::Vector3 screenPoint)
    {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(camera.ScreenPointToRay(screenPoint), hit, NearDistance))
            return nullptr;
        return hit.GetSceneObject() ? hit.GetSceneObject()->GetComponent<T>() : nullptr;
    }
    // The components found on the hit objects, in hit order.
    template <class T> static std::vector<T*> GetComponents(const Engine::Camera& camera, Engine::Vector3 screenPoint)
    {
        std::vector<T*> found;
        for (const Engine::RaycastHit& hit :
             Engine::Physics::RaycastAll(camera.ScreenPointToRay(screenPoint), FarDistance))
            if (T* component = hit.GetSceneObject() ? hit.GetSceneObject()->GetComponent<T>() : nullptr)
                found.push_back(component);
        return found;
    }
    // The hits whose object carries a T.
    template <class T> static std::vector<Engine::RaycastHit> GetHitList(Engine::Vector3 screenPoint)
    {
        std::vector<Engine::RaycastHit> found;
        for (const Engine::RaycastHit& hit : GetHitList(screenPoint))
            if (hit.GetSceneObject() && hit.GetSceneObject()->GetComponent<T>())
                found.push_back(hit);
        return found;
    }

    // The pointer position in screen pixels.
    static Engine::Vector3 PointerPosition();
};

} // namespace Quorvane

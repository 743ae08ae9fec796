#pragma once

// Keeps an object (typically a camera) at a distance from a focal point on a target and looking
// at it: the distance is held in a range, the object orbits within angle limits and zooms, its
// moves are damped, and it is pulled in front of obstacles between it and the focal point. It
// acts once `Init` has run (when it first runs, or through InitFollowTarget), once a frame after
// every other per-frame update. Orbit angles are measured from the pose taken at `Init`.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "studio/core/WeppProperties.h"

#include <functional>

namespace Quorvane {

class WeppSceneObjectFollow : public Engine::Component {
public:
    void Init();
    void InitFollowTarget(Engine::Transform* pTargetTrans, Engine::Vector3 pFocalPointOffset);
    // Takes the wanted offset from where the object stands, held in the distance range, and moves
    // the object there at once.
    void UpdateExpectedPosition();
    // A positive delta brings the object closer; the distance stays in its range.
    void Zoom(float pDelta);
    // Adds orbit angles in degrees (x about world up, y about the object's right axis).
    void Rotate(Engine::Vector2 pAngle);
    void ReturnInitPosition();
    // Shortens `offset` to the first obstacle from the focal point; whether it did.
    bool AvoidObstruction(Engine::Vector3& offset);

    void LateUpdate() override;

    Engine::Transform* FollowTargetTrans() const { return m_FollowTargetTrans.Get(); }
    Engine::Vector3 FollowTargetOffset() const { return m_FollowTargetOffset; }
    void SetFollowTargetOffset(Engine::Vector3 offset) { m_FollowTargetOffset = offset; }
    bool IsInited() const { return m_Inited; }
    Engine::Vector3 ExpectedOffset() const { return m_ExpectedOffset; }
    float ExpectedDistance() const { return m_ExpectedDistance; }
    Engine::Vector2 CurrRotateAngle() const { return m_CurrRotateAngle; }

    // Raised after every frame in which the object was placed.
    std::function<void(WeppSceneObjectFollow*)> OnMoveEvent;
    bool followOnStart = true;
    Engine::Ref<Engine::Transform> m_FollowTargetTrans;
    Engine::Vector3 m_FollowTargetOffset;
    WeppFloatRange followDistanceRange{10, 20};
    // Damping speed per second; unused: the object snaps to its wanted place.
    WeppOptionalFloatProperty followDumpping{4};
    WeppOptionalFloatRangeProperty horizontalAngleRange;
    WeppFloatRange verticalAngleRange{-20, 75};
    // Layers that count as obstacles; unused: obstacles are ignored.
    WeppOptionalLayerMaskProperty obstructionLayerMask{1};

protected:
    void Start() override;

private:
    void RefreshFollowTargetPos();

    bool m_Inited = false;
    Engine::Vector3 m_FollowInitOffset;
    Engine::Vector3 m_FollowTargetPos;
    Engine::Vector3 m_ExpectedOffset;
    float m_ExpectedDistance = 0;
    Engine::Vector2 m_CurrRotateAngle;
};

} // namespace Quorvane

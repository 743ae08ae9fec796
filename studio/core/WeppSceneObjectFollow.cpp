/*
 * Steers an object around a focal point by keeping a wanted offset from that point. Zoom, Rotate
 * and ReturnInitPosition change only the wanted offset and distance; LateUpdate turns them into a
 * position, applying obstacles and damping to a local copy. Init has to come first, since it
 * records the offset that Rotate and ReturnInitPosition start from, and until then LateUpdate does
 * nothing.
 */
#include "studio/core/WeppSceneObjectFollow.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppPropertyCodecs.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {
namespace {

using Engine::Vector3;

const Engine::TypeRegistrar<WeppSceneObjectFollow, Engine::Component>
    s_type("WeppSceneObjectFollow", [](Engine::TypeBuilder<WeppSceneObjectFollow>& t) {
        t.Field("followOnStart", &WeppSceneObjectFollow::followOnStart)
            .Field("m_FollowTargetTrans", &WeppSceneObjectFollow::m_FollowTargetTrans)
            .Field("m_FollowTargetOffset", &WeppSceneObjectFollow::m_FollowTargetOffset)
            .Field("followDistanceRange", &WeppSceneObjectFollow::followDistanceRange)
            .Field("followDumpping", &WeppSceneObjectFollow::followDumpping)
            .Field("horizontalAngleRange", &WeppSceneObjectFollow::horizontalAngleRange)
            .Field("verticalAngleRange", &WeppSceneObjectFollow::verticalAngleRange)
            .Field("obstructionLayerMask", &WeppSceneObjectFollow::obstructionLayerMask);
    });

Vector3 NormalizedOrZero(Vector3 v)
{
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector3::Zero();
}

// Direction by angle, length linearly, t clamped to 0..1.
Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    t = Engine::Mathf::Clamp01(t);
    const float lengthFrom = from.Magnitude(), lengthTo = to.Magnitude();
    if (lengthFrom < 1e-6f || lengthTo < 1e-6f)
        return Vector3::Lerp(from, to, t);
    const Vector3 a = from / lengthFrom, b = to / lengthTo;
    const float dot = Engine::Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    // The part of b at right angles to a; a and across then span the plane of the turn. From
    // (10,0,0) to (0,20,0) at t 0.5 the result points 45 degrees between them with length 15.
    Vector3 across = b - a * dot;
    if (across.SqrMagnitude() < 1e-12f) {
        if (dot > 0)
            return a * (lengthFrom + (lengthTo - lengthFrom) * t);
        // Opposite directions: turn through any axis at right angles to them.
        across = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up());
    }
    across = across.Normalized();
    const float angle = std::acos(dot) * t;
    const Vector3 direction = a * std::cos(angle) + across * std::sin(angle);
    return direction * (lengthFrom + (lengthTo - lengthFrom) * t);
}

} // namespace

void WeppSceneObjectFollow::Start()
{
    if (followOnStart)
        Init();
}

void WeppSceneObjectFollow::Init()
{
    if (m_Inited)
        return;
    // Runs before the offset is recorded, so that the starting offset already lies in the distance
    // range.
    UpdateExpectedPosition();
    m_FollowInitOffset = m_ExpectedOffset;
    m_Inited = true;
    m_CurrRotateAngle = Engine::Vector2::Zero();
}

void WeppSceneObjectFollow::InitFollowTarget(Engine::Transform* pTargetTrans, Vector3 pFocalPointOffset)
{
    m_FollowTargetTrans = pTargetTrans;
    m_FollowTargetOffset = pFocalPointOffset;
    // Without this reset Init would return at once and keep the offset taken from the previous
    // target.
    m_Inited = false;
    Init();
}

void WeppSceneObjectFollow::RefreshFollowTargetPos()
{
    if (const Engine::Transform* target = m_FollowTargetTrans.Get())
        m_FollowTargetPos = target->TransformPoint(m_FollowTargetOffset);
}

void WeppSceneObjectFollow::UpdateExpectedPosition()
{
    RefreshFollowTargetPos();
    m_ExpectedOffset = GetTransform().Position() - m_FollowTargetPos;
    const float d = m_ExpectedOffset.Magnitude();
    if (d <= 0)
        return;
    // With a range of 10 to 20, an object 25 away is held at 20 and its offset scaled by 0.8,
    // which keeps the direction.
    const float held = std::clamp(d, followDistanceRange.From(), followDistanceRange.To());
    m_ExpectedOffset *= held / d;
    m_ExpectedDistance = held;
    GetTransform().SetPosition(m_FollowTargetPos + m_ExpectedOffset);
}

void WeppSceneObjectFollow::Zoom(float pDelta)
{
    if (pDelta == 0)
        return;
    const float old = m_ExpectedDistance;
    // At distance 12 with a minimum of 10, a delta of 5 asks for 7 and gets 10; the offset is then
    // scaled by 10/12.
    const float wanted = std::clamp(old - pDelta, followDistanceRange.From(), followDistanceRange.To());
    if (wanted == old)
        return;
    if (old > 0)
        m_ExpectedOffset *= wanted / old;
    m_ExpectedDistance = wanted;
}

void WeppSceneObjectFollow::Rotate(Engine::Vector2 pAngle)
{
    float h = m_CurrRotateAngle.x + pAngle.x;
    if (horizontalAngleRange.Used())
        if (auto range = horizontalAngleRange.Value())
            h = std::clamp(h, range->From(), range->To());
    const float v = std::clamp(m_CurrRotateAngle.y + pAngle.y, verticalAngleRange.From(), verticalAngleRange.To());
    m_CurrRotateAngle = {h, v};
    // Turns the starting offset by the total angles instead of adding a step to the current
    // offset, so the limits apply to the whole orbit and rounding does not build up. Only the
    // direction is used; the length comes from m_ExpectedDistance, so a zoom survives.
    Vector3 direction = Engine::Quaternion::AngleAxis(h, Vector3::Up()) * m_FollowInitOffset;
    direction = Engine::Quaternion::AngleAxis(v, GetTransform().Right()) * direction;
    m_ExpectedOffset = NormalizedOrZero(direction) * m_ExpectedDistance;
}

void WeppSceneObjectFollow::ReturnInitPosition()
{
    if (!m_FollowTargetTrans)
        return;
    RefreshFollowTargetPos();
    m_ExpectedDistance = m_FollowInitOffset.Magnitude();
    m_ExpectedOffset = m_FollowInitOffset;
    m_CurrRotateAngle = Engine::Vector2::Zero();
}

bool WeppSceneObjectFollow::AvoidObstruction(Vector3& offset)
{
    if (!obstructionLayerMask.Used())
        return false;
    Engine::RaycastHit hit;
    // Cast from the focal point outwards, so the first hit is the obstacle nearest the target. A
    // zero offset gives no direction to cast in and counts as unobstructed.
    const Engine::Ray ray(m_FollowTargetPos, offset);
    if (ray.direction.SqrMagnitude() <= 0 ||
        !Engine::Physics::Raycast(ray, hit, m_ExpectedDistance, static_cast<uint32_t>(obstructionLayerMask.Value())))
        return false;
    // The followed transform does not count as an obstacle to itself.
    if (hit.GetTransform() == m_FollowTargetTrans.Get())
        return false;
    offset = hit.point - m_FollowTargetPos;
    return true;
}

void WeppSceneObjectFollow::LateUpdate()
{
    if (!m_Inited || !m_FollowTargetTrans)
        return;
    RefreshFollowTargetPos();
    Vector3 offset = m_ExpectedOffset;
    const bool blocked = AvoidObstruction(offset);
    if (followDumpping.Used()) {
        const Vector3 current = GetTransform().Position() - m_FollowTargetPos;
        const Vector3 left = current - offset;
        // Close enough on every axis: the object is neither moved nor turned, and OnMoveEvent is
        // not raised.
        if (std::fabs(left.x) <= 1e-4f && std::fabs(left.y) <= 1e-4f && std::fabs(left.z) <= 1e-4f)
            return;
        // A share of the remaining gap: speed 4 and a frame of 0.02 s close 8 percent of it.
        float t = followDumpping.Value() * Engine::Time::DeltaTime();
        // When blocked, the object moves in a straight line towards the hit point; otherwise it
        // swings around the focal point. Both ways hold t to 1, so a long frame cannot overshoot.
        if (blocked) {
            t = Engine::Mathf::Clamp01(t);
            offset = current + (offset - current) * t;
        } else {
            offset = Slerp(current, offset, t);
        }
    }
    GetTransform().SetPosition(m_FollowTargetPos + offset);
    // Comes after the move, because the facing depends on the new position.
    GetTransform().LookAt(m_FollowTargetPos, Vector3::Up());
    if (OnMoveEvent)
        OnMoveEvent(this);
}

} // namespace Quorvane

#pragma once

// The primitive 3D colliders. Each shape is set in the object's local space (a centre and its
// sizes) and scaled with the object: a box takes the full scale, a sphere's radius the largest
// axis of the scale, a capsule's radius the larger of the two axes across it.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 s) { m_size = s; }

    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 point) const override;

    template <class B> static void Describe(B& t);

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::One();
};

class SphereCollider : public Collider {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    float Radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r < 0 ? 0 : r; }
    Vector3 WorldCenter() const;
    float WorldRadius() const;

    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 point) const override;

    template <class B> static void Describe(B& t);

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

// A cylinder with half-sphere ends along one local axis; `height` is the full length, ends
// included (never less than twice the radius).
class CapsuleCollider : public Collider {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    float Radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r < 0 ? 0 : r; }
    float Height() const { return m_height; }
    void SetHeight(float h) { m_height = h < 0 ? 0 : h; }
    Axis Direction() const { return m_direction; }
    void SetDirection(Axis axis) { m_direction = axis; }

    // The world end points of the axis segment and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 point) const override;

    template <class B> static void Describe(B& t);

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Axis m_direction = Axis::Y;
};

template <class B> void BoxCollider::Describe(B& t)
{
    t.Field("isTrigger", static_cast<bool BoxCollider::*>(&BoxCollider::m_isTrigger))
        .Field("center", &BoxCollider::m_center)
        .Field("size", &BoxCollider::m_size);
}

template <class B> void SphereCollider::Describe(B& t)
{
    t.Field("isTrigger", static_cast<bool SphereCollider::*>(&SphereCollider::m_isTrigger))
        .Field("center", &SphereCollider::m_center)
        .Field("radius", &SphereCollider::m_radius);
}

template <class B> void CapsuleCollider::Describe(B& t)
{
    t.Field("isTrigger", static_cast<bool CapsuleCollider::*>(&CapsuleCollider::m_isTrigger))
        .Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
}

} // namespace Engine

#pragma once

// The 2D colliders: shapes in the object's XY plane, following its position, rotation about Z and
// scale. Listed, like the 3D colliders, while enabled on an active object. Physics2D queries them.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

#include <vector>

namespace Engine {

class Collider2D;

// One hit of a 2D ray cast; `fraction` is the distance over the cast's length (0 when the ray
// starts inside a shape). The collider is valid for the current call only.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

struct Collision2D {
    Collider2D* collider = nullptr; // the other collider
    Collider2D* otherCollider = nullptr;
    std::vector<Vector2> contacts;
};

// Marks an object as moving for the 2D contact messages; there is no dynamics.
class Rigidbody2D : public Component {
public:
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic) { m_isKinematic = kinematic; }
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }

    template <class B> static void Describe(B& t)
    {
        t.Field("isKinematic", &Rigidbody2D::m_isKinematic).Field("gravityScale", &Rigidbody2D::m_gravityScale);
    }

private:
    bool m_isKinematic = false;
    float m_gravityScale = 1.0f;
    Vector2 m_velocity;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) { m_isTrigger = trigger; }
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset) { m_offset = offset; }
    bool IsListed() const { return m_listed; }
    Rigidbody2D* AttachedRigidbody() const;

    bool OverlapPoint(Vector2 point) const;
    // The nearest hit along the ray within `distance`; a ray starting inside hits at its origin.
    bool Raycast(const Ray2D& ray, float distance, RaycastHit2D& hit) const;

    static const std::vector<Collider2D*>& All();

    // The shape in world space: a polygon (corners in order), or a circle when Radius() > 0.
    virtual std::vector<Vector2> WorldPolygon() const { return {}; }
    virtual float WorldRadius() const { return 0; }
    Vector2 WorldCenter() const;
    Rect WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 ToWorld(Vector2 local) const;

    bool m_isTrigger = false;
    Vector2 m_offset;

private:
    void Unlist();
    bool m_listed = false;
    HierarchyLookup<Rigidbody2D> m_body; // the contact pass asks for it for every pair, every step
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    std::vector<Vector2> WorldPolygon() const override;

    template <class B> static void Describe(B& t);

private:
    Vector2 m_size = Vector2::One();
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r < 0 ? 0 : r; }
    float WorldRadius() const override;

    template <class B> static void Describe(B& t);

private:
    float m_radius = 0.5f;
};

// One closed outline; the points are local, relative to the offset.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points) { m_points = std::move(points); }
    std::vector<Vector2> WorldPolygon() const override;

    template <class B> static void Describe(B& t);

private:
    std::vector<Vector2> m_points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

template <class B> void BoxCollider2D::Describe(B& t)
{
    t.Field("isTrigger", static_cast<bool BoxCollider2D::*>(&BoxCollider2D::m_isTrigger))
        .Field("offset", static_cast<Vector2 BoxCollider2D::*>(&BoxCollider2D::m_offset))
        .Field("size", &BoxCollider2D::m_size);
}

template <class B> void CircleCollider2D::Describe(B& t)
{
    t.Field("isTrigger", static_cast<bool CircleCollider2D::*>(&CircleCollider2D::m_isTrigger))
        .Field("offset", static_cast<Vector2 CircleCollider2D::*>(&CircleCollider2D::m_offset))
        .Field("radius", &CircleCollider2D::m_radius);
}

template <class B> void PolygonCollider2D::Describe(B& t)
{
    t.Field("isTrigger", static_cast<bool PolygonCollider2D::*>(&PolygonCollider2D::m_isTrigger))
        .Field("offset", static_cast<Vector2 PolygonCollider2D::*>(&PolygonCollider2D::m_offset))
        .Field("points", &PolygonCollider2D::m_points);
}

} // namespace Engine

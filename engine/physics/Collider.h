#pragma once

// Base of the 3D colliders: a shape on a scene object that ray casts and overlap tests find.
// A collider takes part while it is enabled and its object is active; it is then listed in the
// physics world. Shapes are given in the object's local space and follow its transform, scale
// included. Triggers are found by queries too (unless the query says otherwise) and raise trigger
// messages instead of collision messages. Rigidbody marks an object as moving for the contact
// messages; there is no dynamics.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

// One hit of a ray cast. The collider pointer is valid for the current call only; keep a
// Ref<Collider> to hold on to it. Texture coordinates and the barycentric coordinate are set for
// hits on mesh colliders; for other shapes they are zero and the triangle index is -1.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
    Vector2 textureCoord2;
    int triangleIndex = -1;

    Transform* GetTransform() const;
    SceneObject* GetSceneObject() const;
    Rigidbody* GetRigidbody() const;
};

// A contact between two non-trigger colliders, as the colliding object sees it.
struct Collision {
    Collider* collider = nullptr; // the other collider
    Collider* thisCollider = nullptr;
    std::vector<Vector3> contacts;
    Vector3 relativeVelocity;
    SceneObject* GetSceneObject() const;
};

class Rigidbody : public Component {
public:
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic) { m_isKinematic = kinematic; }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    float Mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass > 0 ? mass : m_mass; }
    Vector3 Velocity() const { return m_velocity; }
    void SetVelocity(Vector3 v) { m_velocity = v; }

    template <class B> static void Describe(B& t);

private:
    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_mass = 1.0f;
    Vector3 m_velocity;
};

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) { m_isTrigger = trigger; }

    // The axis-aligned world box around the shape.
    Bounds GetBounds() const { return WorldBounds(); }
    // This collider alone, whatever its layer: the nearest hit within maxDistance. False when the
    // ray misses, starts inside the shape, or the collider is disabled or inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity) const;
    // The point of the shape nearest to `point` (the point itself when it is inside).
    Vector3 ClosestPoint(Vector3 point) const { return WorldClosestPoint(point); }
    // The rigidbody on this object or its nearest ancestor, or null.
    Rigidbody* AttachedRigidbody() const;
    // Listed in the physics world: enabled and on an active object.
    bool IsListed() const { return m_listed; }

    // Every listed collider, in the order they were listed.
    static const std::vector<Collider*>& All();

    // Shape work for the queries, in world space. The ray's direction is unit length.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual Bounds WorldBounds() const = 0;
    virtual Vector3 WorldClosestPoint(Vector3 point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool m_isTrigger = false;

private:
    void Unlist();
    bool m_listed = false;
    HierarchyLookup<Rigidbody> m_body; // the contact pass asks for it for every pair, every step
};

template <class B> void Rigidbody::Describe(B& t)
{
    t.Field("isKinematic", &Rigidbody::m_isKinematic)
        .Field("useGravity", &Rigidbody::m_useGravity)
        .Field("mass", &Rigidbody::m_mass);
}

} // namespace Engine

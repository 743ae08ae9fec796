/*
 * Does the geometry of the box, sphere and capsule for ray, bounds and nearest-point queries. The
 * box is mostly worked in local space, where its sides line up with the axes; the sphere and
 * capsule are worked in world space with a radius scaled beforehand, so they stay round under
 * uneven scale. The capsule is reduced to a segment and a radius, and its ends reuse the sphere
 * test. Ray tests expect a unit direction and do not look at whether the collider is enabled,
 * which Collider::Raycast checks before calling them.
 */
#include "engine/physics/Colliders.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

const TypeRegistrar<BoxCollider, Collider, Component> s_box("BoxCollider", [](auto& t) { BoxCollider::Describe(t); });
const TypeRegistrar<SphereCollider, Collider, Component> s_sphere("SphereCollider",
                                                                  [](auto& t) { SphereCollider::Describe(t); });
const TypeRegistrar<CapsuleCollider, Collider, Component> s_capsule("CapsuleCollider",
                                                                    [](auto& t) { CapsuleCollider::Describe(t); });

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// A scale with an axis near zero cannot be inverted, so the box code asks this before going to
// local space.
bool Singular(Vector3 scale)
{
    return std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f || std::fabs(scale.z) < 1e-12f;
}

// Ray against a sphere from outside it; the origin inside counts as a miss.
bool RaySphere(const Ray& ray, Vector3 center, float radius, float& t)
{
    Vector3 oc = ray.origin - center;
    float b = Vector3::Dot(oc, ray.direction);
    float c = Vector3::Dot(oc, oc) - radius * radius;
    if (c <= 0)
        return false;
    // From 5 units away, aimed at the centre of a sphere of radius 2, b is -5, c is 21, disc is 4
    // and t is 3. A positive b means the ray is heading away.
    float disc = b * b - c;
    if (disc < 0 || b > 0)
        return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p)
{
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // Both ends coincide when a capsule has no straight part; returning here avoids dividing by
    // zero.
    if (len2 <= 0)
        return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

} // namespace

// Box: the slab test in the object's local space, where the box is axis aligned. The ray's
// parameter is the same in both spaces, so it is the world distance.
bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    const Transform& t = GetTransform();
    if (Singular(t.LossyScale()))
        return false;
    Matrix4x4 toLocal = t.WorldToLocalMatrix();
    Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    // The direction must not be normalized here. At scale 2 its local length is 0.5, so a local
    // gap of 1 gives t = 2, the distance in the world.
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    Vector3 mn = m_center - m_size * 0.5f, mx = m_center + m_size * 0.5f;
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either runs outside them and misses, or is not
        // limited by them. Dividing by d[i] would be unusable in both cases.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i])
                return false;
            continue;
        }
        float t1 = (mn[i] - o[i]) / d[i], t2 = (mx[i] - o[i]) / d[i];
        // The sign of the entry face's normal: a ray going up the axis enters by the low face
        // (-1), one going down it by the high face (+1), which is when t1 and t2 come out swapped.
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // tNear is the latest entry and tFar the earliest exit, so entering after leaving is a
        // miss. For a unit box at the origin, a ray from (-2, 0, 0) towards +x gets 1.5 and 2.5 on
        // axis 0, and the hit is at 1.5 with sign -1.
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    if (axis < 0 || tNear < 0 || tNear > maxDistance)
        return false; // parallel inside every slab, origin inside, or too far
    Vector3 localNormal;
    localNormal[axis] = sign;
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    // Normals go to world space by the inverse transpose of the local-to-world matrix. toLocal is
    // that inverse already, so transposing is enough; using the plain matrix would tilt normals
    // under uneven scale.
    hit.normal = toLocal.Transposed().MultiplyVector(localNormal).Normalized();
    return true;
}

Bounds BoxCollider::WorldBounds() const
{
    return TransformBounds(GetTransform().LocalToWorldMatrix(), Bounds(m_center, m_size));
}

Vector3 BoxCollider::WorldClosestPoint(Vector3 point) const
{
    const Transform& t = GetTransform();
    if (Singular(t.LossyScale()))
        return t.TransformPoint(m_center);
    Vector3 p = t.InverseTransformPoint(point);
    Vector3 mn = m_center - m_size * 0.5f, mx = m_center + m_size * 0.5f;
    // Clamping leaves a point inside the box where it is and moves an outside one onto the
    // surface.
    return t.TransformPoint(Vector3::Max(mn, Vector3::Min(mx, p)));
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(m_center); }

float SphereCollider::WorldRadius() const
{
    Vector3 s = GetTransform().LossyScale();
    return m_radius * std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    Vector3 c = WorldCenter();
    float t = 0;
    if (!RaySphere(ray, c, WorldRadius(), t) || t > maxDistance)
        return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).Normalized();
    return true;
}

Bounds SphereCollider::WorldBounds() const
{
    float r = WorldRadius();
    // Bounds takes the full size, not the half size, hence the doubled radius.
    return Bounds(WorldCenter(), Vector3(2 * r, 2 * r, 2 * r));
}

Vector3 SphereCollider::WorldClosestPoint(Vector3 point) const
{
    Vector3 c = WorldCenter();
    Vector3 d = point - c;
    float r = WorldRadius();
    // This also covers a point exactly at the centre, where d has no direction to normalize.
    if (d.SqrMagnitude() <= r * r)
        return point;
    return c + d.Normalized() * r;
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const
{
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    // The enum's values serve as vector indices, so X, Y and Z must stay 0, 1 and 2.
    int axis = static_cast<int>(m_direction);
    Vector3 along;
    along[axis] = 1;
    float across = axis == 0 ? MaxAbs(s.y, s.z) : (axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y));
    radius = m_radius * across;
    // The straight part of the axis, in local units: the height less the two end caps, whose
    // radius is scaled across the axis and not along it.
    float axisScale = std::fabs(s[axis]);
    // The subtraction is done in world units, then divided by axisScale because TransformPoint
    // applies the scale again. With height 2, radius 0.5 and only the axis scaled by 3, half is (3
    // - 0.5) / 3, which becomes 2.5 in the world and, with the cap, 3: half of the full height 6.
    // When the caps use up the height, max leaves a sphere.
    float half = axisScale > 0 ? std::max(0.0f, m_height * 0.5f * axisScale - radius) / axisScale : 0.0f;
    a = t.TransformPoint(m_center - along * half);
    b = t.TransformPoint(m_center + along * half);
}

bool CapsuleCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    if (r <= 0)
        return false;
    Vector3 nearest = ClosestOnSegment(a, b, ray.origin);
    if ((ray.origin - nearest).SqrMagnitude() <= r * r)
        return false; // starts inside
    float best = Mathf::Infinity;
    // The side: a cylinder of radius r around the segment, between the end planes.
    Vector3 ab = b - a;
    float abab = Vector3::Dot(ab, ab);
    if (abab > 0) {
        Vector3 ao = ray.origin - a;
        float abd = Vector3::Dot(ab, ray.direction);
        float abao = Vector3::Dot(ab, ao);
        // The quadratic is multiplied through by abab, so ab needs no normalizing. qa falls to
        // zero as the ray turns parallel to the axis, where just the ends can be hit. With a at
        // the origin, b = (0, 1, 0) and r = 0.5, a ray from (-3, 0.5, 0) towards +x gives qa 1, qb
        // -3, qc 8.75, h 0.25 and t 2.5.
        float qa = abab - abd * abd;
        float qb = abab * Vector3::Dot(ray.direction, ao) - abao * abd;
        float qc = abab * Vector3::Dot(ao, ao) - abao * abao - r * r * abab;
        float h = qb * qb - qa * qc;
        if (qa > 1e-12f && h >= 0) {
            float t = (-qb - std::sqrt(h)) / qa;
            // The hit's place along the axis, times abab: 0 at a and abab at b. Hits beyond either
            // end belong to the caps.
            float y = abao + t * abd;
            if (t >= 0 && y > 0 && y < abab)
                best = t;
        }
    }
    // Whole spheres are tested, though half of each lies within the cylinder. Since the origin is
    // outside the capsule, the smallest t is still on the outer surface.
    for (Vector3 end : {a, b}) {
        float t = 0;
        if (RaySphere(ray, end, r, t))
            best = std::min(best, t);
    }
    if (best > maxDistance)
        return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    // Measuring from the nearest axis point gives the right normal on both the side and the caps.
    hit.normal = (hit.point - ClosestOnSegment(a, b, hit.point)).Normalized();
    return true;
}

Bounds CapsuleCollider::WorldBounds() const
{
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    Bounds box;
    // The box around the two end spheres also holds the cylinder between them.
    box.SetMinMax(Vector3::Min(a, b) - Vector3(r, r, r), Vector3::Max(a, b) + Vector3(r, r, r));
    return box;
}

Vector3 CapsuleCollider::WorldClosestPoint(Vector3 point) const
{
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    Vector3 q = ClosestOnSegment(a, b, point);
    Vector3 d = point - q;
    // As this covers a point on the axis even at zero radius, d has a length when it is normalized
    // below.
    if (d.SqrMagnitude() <= r * r)
        return point;
    return q + d.Normalized() * r;
}

} // namespace Engine

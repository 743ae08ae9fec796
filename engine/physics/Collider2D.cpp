/*
 * Keeps the list of enabled 2D colliders and answers centre, bounds, point and ray queries for all
 * shapes from two virtual descriptions. A positive WorldRadius means a circle around the offset;
 * otherwise the corners from WorldPolygon are used. The shapes here override one or the other and
 * need no query code of their own. Both are worked out from the transform on each call, so a moved
 * object needs no update step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace Physics2D::detail {
void EnsureContactPass();
}
namespace {

std::vector<Collider2D*>& Listed()
{
    static std::vector<Collider2D*> colliders;
    return colliders;
}

const TypeRegistrar<Rigidbody2D, Component> s_body("Rigidbody2D", [](auto& t) { Rigidbody2D::Describe(t); });
const TypeRegistrar<BoxCollider2D, Collider2D, Component> s_box("BoxCollider2D",
                                                                [](auto& t) { BoxCollider2D::Describe(t); });
const TypeRegistrar<CircleCollider2D, Collider2D, Component> s_circle("CircleCollider2D",
                                                                      [](auto& t) { CircleCollider2D::Describe(t); });
const TypeRegistrar<PolygonCollider2D, Collider2D, Component> s_polygon("PolygonCollider2D", [](auto& t) {
    PolygonCollider2D::Describe(t);
});

// The z part of the 3D cross product: zero for parallel vectors, positive when b lies
// counterclockwise from a.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Even-odd test: counts the edges that a line from p towards +x crosses, and an odd count means
// inside. For p = (0, 0) in a unit square around it, the right edge at x = 0.5 counts and the left
// one at -0.5 does not.
bool InsidePolygon(const std::vector<Vector2>& poly, Vector2 p)
{
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is tested too. For an
    // empty polygon the subtraction wraps, but the body never runs.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // The first half skips horizontal edges, so the division by b.y - a.y cannot be by zero.
        // Using the same strict comparison for both ends also counts a shared corner once, not
        // twice, where the outline passes through it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

Collider2D::~Collider2D() { Unlist(); }

const std::vector<Collider2D*>& Collider2D::All() { return Listed(); }

void Collider2D::OnEnable()
{
    Physics2D::detail::EnsureContactPass();
    if (!m_listed) {
        Listed().push_back(this);
        m_listed = true;
    }
}

void Collider2D::OnDisable() { Unlist(); }

void Collider2D::Unlist()
{
    if (!m_listed)
        return;
    auto& all = Listed();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    m_listed = false;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    return m_body.Get([this] {
        SceneObject* owner = GetSceneObject();
        return owner ? owner->GetComponentInParent<Rigidbody2D>() : nullptr;
    });
}

Vector2 Collider2D::ToWorld(Vector2 local) const
{
    // The world z is dropped, so a shape tilted about X or Y is seen as its corners projected onto
    // the XY plane.
    Vector3 p = GetTransform().TransformPoint(Vector3(local.x, local.y, 0));
    return {p.x, p.y};
}

Vector2 Collider2D::WorldCenter() const
{
    if (WorldRadius() > 0)
        return ToWorld(m_offset);
    auto poly = WorldPolygon();
    // A circle of zero radius has no polygon either, so its centre falls back to the offset.
    if (poly.empty())
        return ToWorld(m_offset);
    Vector2 sum;
    for (Vector2 p : poly)
        sum = sum + p;
    // This is the mean of the corners, not the centre of area: extra corners along one side pull
    // it that way.
    return sum * (1.0f / static_cast<float>(poly.size()));
}

Rect Collider2D::WorldBounds() const
{
    if (float r = WorldRadius(); r > 0) {
        Vector2 c = ToWorld(m_offset);
        return Rect::MinMax(c.x - r, c.y - r, c.x + r, c.y + r);
    }
    auto poly = WorldPolygon();
    if (poly.empty())
        return {};
    Vector2 mn = poly[0], mx = poly[0];
    for (Vector2 p : poly) {
        mn = Vector2::Min(mn, p);
        mx = Vector2::Max(mx, p);
    }
    return Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

bool Collider2D::OverlapPoint(Vector2 point) const
{
    if (float r = WorldRadius(); r > 0)
        return (point - ToWorld(m_offset)).SqrMagnitude() <= r * r;
    auto poly = WorldPolygon();
    // Fewer than three corners enclose nothing.
    return poly.size() >= 3 && InsidePolygon(poly, point);
}

bool Collider2D::Raycast(const Ray2D& ray, float distance, RaycastHit2D& hit) const
{
    if (!m_listed || IsDestroying() || !(distance >= 0))
        return false;
    auto found = [&](float t, Vector2 normal) {
        hit.collider = const_cast<Collider2D*>(this);
        hit.distance = t;
        hit.point = ray.GetPoint(t);
        hit.normal = normal;
        // A zero-length cast would divide by zero, so its fraction is 0. A hit at 2 on a cast of 8
        // gives 0.25.
        hit.fraction = std::isinf(distance) || distance <= 0 ? 0 : t / distance;
        return true;
    };
    // Starting inside is a hit at distance 0 with the normal facing back along the ray. The code
    // below can then take the origin to be outside.
    if (OverlapPoint(ray.origin))
        return found(0, ray.direction * -1.0f);
    if (float r = WorldRadius(); r > 0) {
        Vector2 c = ToWorld(m_offset);
        Vector2 oc = ray.origin - c;
        float b = Vector2::Dot(oc, ray.direction);
        // Solves t * t + 2 * b * t + c = 0, which holds for a unit direction. From 3 units away,
        // aimed at the centre of a circle of radius 1, b is -3, disc is 9 - 8 = 1 and t is 2. A
        // positive b means the circle lies behind.
        float disc = b * b - (Vector2::Dot(oc, oc) - r * r);
        if (disc < 0 || b > 0)
            return false;
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > distance)
            return false;
        return found(t, (ray.GetPoint(t) - c).Normalized());
    }
    auto poly = WorldPolygon();
    if (poly.size() < 2)
        return false;
    float best = Mathf::Infinity;
    Vector2 bestNormal;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        Vector2 e = b - a;
        // Solves origin + t * direction = a + u * e, where u runs from 0 to 1 along the edge. From
        // (-2, 0) towards +x, the edge from (-0.5, 0.5) to (-0.5, -0.5) gives denom -1, t 1.5 and
        // u 0.5. A denom near zero means the ray is parallel to the edge.
        float denom = Cross(ray.direction, e);
        if (std::fabs(denom) < 1e-12f)
            continue;
        Vector2 ao = a - ray.origin;
        float t = Cross(ao, e) / denom;
        float u = Cross(ao, ray.direction) / denom;
        if (t >= 0 && u >= 0 && u <= 1 && t < best) {
            best = t;
            Vector2 n = Vector2(e.y, -e.x).Normalized();
            // The perpendicular is flipped to face the ray, so the result does not depend on the
            // corners' winding, which a mirrored scale reverses.
            bestNormal = Vector2::Dot(n, ray.direction) > 0 ? n * -1.0f : n;
        }
    }
    if (best > distance)
        return false;
    return found(best, bestNormal);
}

std::vector<Vector2> BoxCollider2D::WorldPolygon() const
{
    Vector2 h = m_size * 0.5f;
    return {ToWorld(m_offset + Vector2(-h.x, -h.y)), ToWorld(m_offset + Vector2(h.x, -h.y)),
            ToWorld(m_offset + Vector2(h.x, h.y)), ToWorld(m_offset + Vector2(-h.x, h.y))};
}

float CircleCollider2D::WorldRadius() const
{
    Vector3 s = GetTransform().LossyScale();
    // The shape stays a circle under uneven scale, taking the larger axis: radius 0.5 at scale (2,
    // -3) gives 1.5. Without fabs a mirrored object could get a negative radius and be taken for a
    // polygon.
    return m_radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

std::vector<Vector2> PolygonCollider2D::WorldPolygon() const
{
    std::vector<Vector2> out;
    out.reserve(m_points.size());
    for (Vector2 p : m_points)
        out.push_back(ToWorld(m_offset + p));
    return out;
}

} // namespace Engine

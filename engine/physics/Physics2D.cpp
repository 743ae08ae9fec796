/*
 * Answers point, circle and ray queries on the 2D colliders and sends their contact messages.
 * Throughout, a collider with a positive WorldRadius is handled as a circle and any other as a
 * closed polygon of world-space corners. Queries work on a filtered snapshot of the collider list,
 * and the single-result forms take the first entry of the matching list query. Simulate passes the
 * full list to the shared contact pass, with Overlaps as the test and Message as the sender for
 * all three phases.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/ContactPass.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <memory>

namespace Engine::Physics2D {
namespace {

bool Accepts(const Collider2D& c, uint32_t layerMask)
{
    if (!c.IsListed() || c.IsDestroying())
        return false;
    const SceneObject* owner = c.GetSceneObject();
    if (!owner || !(layerMask & (1u << owner->Layer())))
        return false;
    // The trigger switch is the one the 3D queries use; there is no override per query here.
    return !c.IsTrigger() || Physics::QueriesHitTriggers();
}

std::vector<Collider2D*> Candidates(uint32_t layerMask)
{
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All())
        if (Accepts(*c, layerMask))
            out.push_back(c);
    return out;
}

// The sign tells the side: positive when b points counter-clockwise from a, negative when
// clockwise, zero when they are parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Segments cross when each has its ends on opposite sides of the other's line. For (0,0)-(2,2) and
// (0,2)-(2,0) the values are 4, -4 and -4, 4, so they cross. Zero counts with the negative side,
// so two segments on one line give false.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p)
{
    Vector2 ab = b - a;
    float len2 = Vector2::Dot(ab, ab);
    if (len2 <= 0)
        return a;
    return a + ab * Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2);
}

bool CircleMeetsPolygon(Vector2 c, float r, const Collider2D& polygon)
{
    // The edge test alone would miss a small circle deep inside: with radius 1 in the middle of a
    // 10 by 10 square, each edge is 5 away.
    if (polygon.OverlapPoint(c))
        return true;
    auto poly = polygon.WorldPolygon();
    // The modulo joins the last corner back to the first, closing the outline.
    for (size_t i = 0; i < poly.size(); ++i)
        if ((ClosestOnSegment(poly[i], poly[(i + 1) % poly.size()], c) - c).SqrMagnitude() <= r * r)
            return true;
    return false;
}

using Engine::detail::ContactPhase;
using Engine::detail::SendToObject;

void Message(Collider2D& a, Collider2D& b, bool trigger, ContactPhase phase)
{
    if (trigger) {
        const char* hook = phase == ContactPhase::Enter  ? "OnTriggerEnter2D"
                           : phase == ContactPhase::Stay ? "OnTriggerStay2D"
                                                         : "OnTriggerExit2D";
        // One sender serves both directions; only the receiver's object and the other collider
        // change between the two calls below.
        auto send = [phase](Component& c, Collider2D* other) {
            if (phase == ContactPhase::Enter)
                c.OnTriggerEnter2D(other);
            else if (phase == ContactPhase::Stay)
                c.OnTriggerStay2D(other);
            else
                c.OnTriggerExit2D(other);
        };
        SendToObject(a, hook, [&](Component& c) { send(c, &b); });
        SendToObject(b, hook, [&](Component& c) { send(c, &a); });
        return;
    }
    // Solid pairs get enter and exit only.
    if (phase == ContactPhase::Stay)
        return;
    bool enter = phase == ContactPhase::Enter;
    // Halfway between the two centres, not a point on either outline, and sent on exit as well as
    // on enter. Both records are filled before the first message, so a handler that moves an
    // object can't alter what the other side gets.
    Vector2 point = (a.WorldCenter() + b.WorldCenter()) * 0.5f;
    Collision2D toA{&b, &a, {point}};
    Collision2D toB{&a, &b, {point}};
    const char* hook = enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
    SendToObject(a, hook, [&](Component& c) { enter ? c.OnCollisionEnter2D(toA) : c.OnCollisionExit2D(toA); });
    SendToObject(b, hook, [&](Component& c) { enter ? c.OnCollisionEnter2D(toB) : c.OnCollisionExit2D(toB); });
}

} // namespace

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
    std::vector<RaycastHit2D> hits;
    // A zero direction gives no ray, so the result is empty. The distance limit is left to each
    // collider's own Raycast.
    if (direction.SqrMagnitude() <= 0)
        return hits;
    Ray2D ray(origin, direction);
    for (Collider2D* c : Candidates(layerMask)) {
        RaycastHit2D hit;
        if (c->Raycast(ray, distance, hit))
            hits.push_back(hit);
    }
    // The stable sort keeps list order among hits at equal distance, so Raycast picks the earlier
    // collider on a tie.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    return hits;
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask)
{
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask))
        if (c->OverlapPoint(point))
            out.push_back(c);
    return out;
}

Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask)
{
    auto all = OverlapPointAll(point, layerMask);
    // The first match in list order, with no regard to depth or distance; OverlapCircle chooses
    // the same way.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask)
{
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask)) {
        // Two circles meet when their centres are no farther apart than the sum of the radii:
        // radii 3 and 2 at distance 5 just touch and count.
        bool meets = c->WorldRadius() > 0 ? (c->WorldCenter() - center).Magnitude() <= c->WorldRadius() + radius
                                          : CircleMeetsPolygon(center, radius, *c);
        if (meets)
            out.push_back(c);
    }
    return out;
}

Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask)
{
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

// Picks the test by shape: circle with circle by distance, circle with polygon through
// CircleMeetsPolygon, and polygon with polygon by corners and edges.
bool Overlaps(const Collider2D& a, const Collider2D& b)
{
    float ra = a.WorldRadius(), rb = b.WorldRadius();
    if (ra > 0 && rb > 0)
        return (a.WorldCenter() - b.WorldCenter()).Magnitude() <= ra + rb;
    if (ra > 0)
        return CircleMeetsPolygon(a.WorldCenter(), ra, b);
    if (rb > 0)
        return CircleMeetsPolygon(b.WorldCenter(), rb, a);
    auto pa = a.WorldPolygon(), pb = b.WorldPolygon();
    // An empty outline touches nothing, and the check must come before the first corners are read
    // below.
    if (pa.empty() || pb.empty())
        return false;
    // If no edges cross, one polygon lies wholly inside the other or they are apart, so a single
    // corner of each settles containment.
    if (a.OverlapPoint(pb[0]) || b.OverlapPoint(pa[0]))
        return true;
    // Tries each edge of one outline against each of the other, 16 pairs for two rectangles, and
    // stops at the first crossing.
    for (size_t i = 0; i < pa.size(); ++i)
        for (size_t j = 0; j < pb.size(); ++j)
            if (SegmentsCross(pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()]))
                return true;
    return false;
}

// Contact state is kept per collider type, so 2D pairs are remembered apart from 3D ones and the
// two kinds are not tested against each other.
void Simulate()
{
    Engine::detail::SimulateContacts(
        Collider2D::All(), [](Collider2D& a, Collider2D& b) { return Overlaps(a, b); },
        [](Collider2D& a, Collider2D& b, bool trigger, ContactPhase phase) { Message(a, b, trigger, phase); });
}

namespace detail {
// Has its own token, separate from the 3D pass, so either pass can be hooked in without the other.
void EnsureContactPass()
{
    Engine::detail::AttachContactPass<Collider2D>([] { Simulate(); });
}
} // namespace detail

} // namespace Engine::Physics2D

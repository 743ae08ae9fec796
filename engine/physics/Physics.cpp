/*
 * Answers ray and overlap queries on the 3D colliders and turns overlaps into contact messages.
 * Each query first takes a filtered snapshot of the listed colliders, then asks each one for its
 * exact hit, nearest point or bounds. The contact pass goes another way: Simulate hands the full
 * list to the shared pass, with Overlaps as the test and Enter, Stay or Exit as the answer to each
 * phase. Two global switches steer the queries, one for triggers and one for the back faces of
 * meshes. Layer masks and trigger settings apply to queries only, not to contacts.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/ContactPass.h"

#include "engine/core/Debug.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <memory>

namespace Engine::Physics {
namespace {

// Also read by the 2D queries, through QueriesHitTriggers, so one switch rules both.
bool s_queriesHitTriggers = true;
bool s_queriesHitBackfaces = false;

bool Accepts(const Collider& c, uint32_t layerMask, QueryTriggerInteraction triggers)
{
    if (!c.IsListed() || c.IsDestroying())
        return false;
    const SceneObject* owner = c.GetSceneObject();
    // One mask bit per layer, so the layer must be 0 to 31. An object on layer 2 fails against
    // DefaultRaycastLayers, whose bit 2 is clear.
    if (!owner || !(layerMask & (1u << owner->Layer())))
        return false;
    if (c.IsTrigger()) {
        // An explicit Collide or Ignore from the caller overrides the global switch, which counts
        // only for UseGlobal.
        bool hit = triggers == QueryTriggerInteraction::Collide ||
                   (triggers == QueryTriggerInteraction::UseGlobal && s_queriesHitTriggers);
        return hit;
    }
    return true;
}

// A snapshot, since message handlers and hit users may enable or disable colliders.
std::vector<Collider*> Candidates(uint32_t layerMask, QueryTriggerInteraction triggers)
{
    std::vector<Collider*> out;
    for (Collider* c : Collider::All())
        if (Accepts(*c, layerMask, triggers))
            out.push_back(c);
    return out;
}

// Cuts the ray's range [t0, t1] down by the box's two planes on each axis; an empty range is a
// miss. For a box from x = 2 to 4 and a ray from the origin along +x, the x axis leaves [2, 4] and
// the entry is 2. Since t0 starts at 0, a ray that starts inside enters at 0 and a box behind the
// ray is missed. entry is written only on a hit.
bool RayMeetsBounds(const Ray& ray, const Bounds& b, float maxDistance, float* entry = nullptr)
{
    Vector3 mn = b.Min(), mx = b.Max();
    float t0 = 0, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float d = ray.direction[i], o = ray.origin[i];
        // A ray parallel to these planes can't cross them, so it must already lie between them;
        // this also avoids dividing by almost zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[i] || o > mx[i])
                return false;
            continue;
        }
        float a = (mn[i] - o) / d, c = (mx[i] - o) / d;
        if (a > c)
            std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1)
            return false;
    }
    if (entry)
        *entry = t0;
    return true;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p)
{
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // A segment of no length would divide by zero below; its one point is the answer.
    if (len2 <= 0)
        return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Whether a round shape (a sphere or a capsule's swept sphere) reaches `other`.
bool RoundMeets(const Collider& round, const Collider& other)
{
    if (auto* s = dynamic_cast<const SphereCollider*>(&round)) {
        Vector3 c = s->WorldCenter();
        float r = s->WorldRadius();
        // Squared lengths spare a square root, and the equality makes shapes that just touch count
        // as meeting.
        return (other.WorldClosestPoint(c) - c).SqrMagnitude() <= r * r;
    }
    // Callers must pass only what IsRound accepts: whatever is not a sphere is taken to be a
    // capsule, and the pointer is used unchecked.
    auto* capsule = dynamic_cast<const CapsuleCollider*>(&round);
    Vector3 a, b;
    float r = 0;
    capsule->WorldSegment(a, b, r);
    // Alternate projections between the segment and the other shape converge on the closest pair
    // for convex shapes.
    Vector3 p = (a + b) * 0.5f;
    // A fixed six rounds bound the cost. Each round ends on the segment, so the last distance is
    // from the capsule's core line to the other shape and can be compared with r.
    for (int i = 0; i < 6; ++i)
        p = ClosestOnSegment(a, b, other.WorldClosestPoint(p));
    return (other.WorldClosestPoint(p) - p).SqrMagnitude() <= r * r;
}

// Must name the same types that RoundMeets can handle; a type added here alone would reach its
// capsule branch.
bool IsRound(const Collider& c)
{
    return dynamic_cast<const SphereCollider*>(&c) || dynamic_cast<const CapsuleCollider*>(&c);
}

using Engine::detail::ContactPhase;
using Engine::detail::SendToObject;

// Takes the point of a nearest to the middle of b's bounds, then the point of b nearest to that,
// and returns their midpoint as one shared contact point.
Vector3 ContactPoint(const Collider& a, const Collider& b)
{
    Vector3 pa = a.WorldClosestPoint(b.WorldBounds().center);
    Vector3 pb = b.WorldClosestPoint(pa);
    return (pa + pb) * 0.5f;
}

void Enter(Collider& a, Collider& b, bool trigger)
{
    if (trigger) {
        SendToObject(a, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(&b); });
        SendToObject(b, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(&a); });
        return;
    }
    Vector3 point = ContactPoint(a, b);
    // Each side is told of the other collider first and its own second. Both records are built
    // before any message goes out, so a handler that moves an object can't change the point the
    // other side receives.
    Collision toA{&b, &a, {point}, Vector3::Zero()};
    Collision toB{&a, &b, {point}, Vector3::Zero()};
    SendToObject(a, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(toA); });
    SendToObject(b, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(toB); });
}

void Stay(Collider& a, Collider& b, bool trigger)
{
    if (!trigger)
        return;
    SendToObject(a, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(&b); });
    SendToObject(b, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(&a); });
}

void Exit(Collider& a, Collider& b, bool trigger)
{
    if (trigger) {
        SendToObject(a, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(&b); });
        SendToObject(b, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(&a); });
        return;
    }
    // The shapes have parted, so the contact list is empty. The trigger flag comes from the last
    // step in which the pair touched, so changing isTrigger in between does not change the kind of
    // exit message.
    Collision toA{&b, &a, {}, Vector3::Zero()};
    Collision toB{&a, &b, {}, Vector3::Zero()};
    SendToObject(a, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(toA); });
    SendToObject(b, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(toB); });
}

} // namespace

bool IntersectRay(const Bounds& bounds, const Ray& ray, float& distance)
{
    return RayMeetsBounds(ray, bounds, Mathf::Infinity, &distance);
}

bool QueriesHitTriggers() { return s_queriesHitTriggers; }
void SetQueriesHitTriggers(bool hit) { s_queriesHitTriggers = hit; }
bool QueriesHitBackfaces() { return s_queriesHitBackfaces; }
void SetQueriesHitBackfaces(bool hit) { s_queriesHitBackfaces = hit; }

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                   QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    // Written as a negation so that a NaN distance is refused too. The 0.5 parts a unit direction,
    // with squared length 1, from a zero one.
    if (!(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f)
        return hits;
    for (Collider* c : Candidates(layerMask, triggers)) {
        // The cheap box test spares the exact one, which for a mesh walks every triangle.
        if (!RayMeetsBounds(ray, c->WorldBounds(), maxDistance))
            continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance))
            hits.push_back(hit);
    }
    // Hits at equal distance keep the order of the collider list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers)
{
    // List order says nothing about distance, so all candidates are tested before the first is
    // taken.
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers)
{
    std::vector<Collider*> out;
    for (Collider* c : Candidates(layerMask, triggers))
        if ((c->WorldClosestPoint(center) - center).SqrMagnitude() <= radius * radius)
            out.push_back(c);
    return out;
}

bool CheckSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers)
{
    // The default masks differ: without a mask CheckSphere skips layer 2 while OverlapSphere looks
    // at all layers, so the two can disagree.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, uint32_t layerMask,
                                  QueryTriggerInteraction triggers)
{
    Matrix4x4 m = Matrix4x4::TRS(center, orientation, Vector3::One());
    // Grows a world-aligned box around the eight corners. The bits of i choose the signs: i = 5 is
    // binary 101 and gives +x, -y, +z; corner 0 is the seed.
    Bounds box(m.MultiplyPoint3x4(-halfExtents), Vector3::Zero());
    for (int i = 1; i < 8; ++i)
        box.Encapsulate(
            m.MultiplyPoint3x4(Vector3(i & 1 ? halfExtents.x : -halfExtents.x, i & 2 ? halfExtents.y : -halfExtents.y,
                                       i & 4 ? halfExtents.z : -halfExtents.z)));
    std::vector<Collider*> out;
    for (Collider* c : Candidates(layerMask, triggers)) {
        if (auto* s = dynamic_cast<SphereCollider*>(c)) {
            // Exact for spheres: the box's point nearest the centre, in the box's frame.
            Vector3 local = Quaternion::Inverse(orientation) * (s->WorldCenter() - center);
            Vector3 nearest = Vector3::Max(-halfExtents, Vector3::Min(halfExtents, local));
            float r = s->WorldRadius();
            if ((local - nearest).SqrMagnitude() <= r * r)
                out.push_back(c);
        } else if (c->WorldBounds().Intersects(box)) {
            // Shapes other than spheres are compared bounds against bounds. A cube with half
            // extents 1 turned 45 degrees about z reaches 1.41 along x and y here.
            out.push_back(c);
        }
    }
    return out;
}

bool Overlaps(const Collider& a, const Collider& b)
{
    // Cheap rejection first. For a pair with no round shape, this test is also the whole answer.
    if (!a.WorldBounds().Intersects(b.WorldBounds()))
        return false;
    if (IsRound(a))
        return RoundMeets(a, b);
    if (IsRound(b))
        return RoundMeets(b, a);
    return true;
}

// Each call counts as one step: calling it twice while a trigger pair stays in touch gives an
// enter, then a stay.
void Simulate()
{
    Engine::detail::SimulateContacts(
        Collider::All(), [](Collider& a, Collider& b) { return Overlaps(a, b); },
        [](Collider& a, Collider& b, bool trigger, ContactPhase phase) {
            if (phase == ContactPhase::Enter)
                Enter(a, b, trigger);
            else if (phase == ContactPhase::Stay)
                Stay(a, b, trigger);
            else
                Exit(a, b, trigger);
        });
}

namespace detail {
// Hooks the contact pass into the current runtime's fixed step, once per runtime.
void EnsureContactPass()
{
    // The hook owns a token that the contact state watches weakly. Repeated calls do nothing while
    // it lives; once it is gone, the next call hooks in again with no remembered pairs.
    Engine::detail::AttachContactPass<Collider>([] { Simulate(); });
}
} // namespace detail

} // namespace Engine::Physics

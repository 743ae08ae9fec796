/*
 * Keeps each object's placement relative to its parent, works out world values on demand, and owns
 * the child lists that form the hierarchy. An edit travels two ways: up the ancestors, stamping
 * them with the current epoch and listing the changed branches so a pass can find them, and down
 * the subtree, dropping the kept world matrices. World-space setters convert to local values and
 * go through the local setters, so they share this path. Reparenting moves ownership between child
 * lists or scene roots and must leave the stamps, lists and sibling keys consistent on both sides.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {
// The epoch moves on only in BeginChangePass, so all changes between two passes share one stamp.
// The edit count rises for each transform marked, which makes every m_placedAt value distinct.
uint64_t s_changeEpoch = 1;
uint64_t s_editCount = 0;
} // namespace

Transform::Transform(SceneObject& owner)
    : m_owner(&owner), m_changedAt(s_changeEpoch), m_subtreeChangedAt(s_changeEpoch), m_placedAt(++s_editCount)
{
}
// A child destroyed leaves its parent's list; under a parent torn down, the list goes with it.
Transform::~Transform()
{
    if (m_listedInParent && m_parent && !m_parent->m_tornDown)
        UnlistFromParent();
}

// Returns the epoch that just ended. If it was 5, the call gives 5 and later changes are stamped
// 6, so "stamped after 5" picks out exactly what changed since this call.
uint64_t Transform::BeginChangePass() { return s_changeEpoch++; }

// Only this transform gets m_changedAt; its ancestors get just the subtree stamp, which tells a
// pass to look below them.
void Transform::NoteChange()
{
    if (m_changedAt != s_changeEpoch)
        m_changedAt = s_changeEpoch;
    if (m_subtreeChangedAt != s_changeEpoch)
        m_subtreeChangedAt = s_changeEpoch;
    // Not skipped when the stamps are already current: a new transform is stamped at construction,
    // before it has a parent to list it.
    ListInParent();
    NoteChangeAbove();
}

// An ancestor stamped in this epoch has its own ancestors stamped and listed already: each stamp
// walks up from the parent to the first of them (a move stamps the new chain from its start). A
// trim keeps every child stamped in the current epoch, so that ancestor is on its parent's list.
void Transform::NoteChangeAbove()
{
    for (SceneObject* o = m_parent; o && o->m_transform.m_subtreeChangedAt != s_changeEpoch;
         o = o->m_transform.m_parent) {
        o->m_transform.m_subtreeChangedAt = s_changeEpoch;
        o->m_transform.ListInParent();
    }
}

// The parent's list holds plain pointers that own nothing. The flag keeps a child from being
// listed twice and tells the destructor whether there is an entry to remove.
void Transform::ListInParent()
{
    if (m_listedInParent || !m_parent)
        return;
    m_parent->m_transform.m_changedChildren.push_back(this);
    m_listedInParent = true;
}

// Children are destroyed last first, and the list is mostly in sibling order: looked up from
// its end.
void Transform::UnlistFromParent()
{
    if (!m_listedInParent)
        return;
    m_listedInParent = false;
    auto& listed = m_parent->m_transform.m_changedChildren;
    auto it = std::find(listed.rbegin(), listed.rend(), this);
    // A reverse iterator's base is one past the element it refers to, so the step forward comes
    // first: for the last of three entries this erases index 2.
    if (it != listed.rend())
        listed.erase(std::next(it).base());
}

// Drops children whose subtree has not changed after the given epoch, except those visited in
// every pass. With 5, a child stamped 5 goes and one stamped 6 stays. Clearing the flag lets the
// next change list the child again.
void Transform::TrimChangedChildren(uint64_t since)
{
    std::erase_if(m_changedChildren, [since](Transform* child) {
        if (child->m_subtreeChangedAt > since || child->m_visitedEveryPass)
            return false;
        child->m_listedInParent = false;
        return true;
    });
}

// Numbers the children by position when their keys no longer follow sibling order. Taking a child
// away needs no renumbering: keys 0, 1, 2, 3 without 1 still ascend, and the next child added gets
// 4.
void Transform::KeepChildOrder()
{
    if (m_childOrderKept)
        return;
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->m_transform.m_siblingKey = static_cast<uint32_t>(i);
    m_nextChildKey = static_cast<uint32_t>(m_children.size());
    m_childOrderKept = true;
}

// A flagged transform has flagged ancestors, so the climb can stop at the first one already set.
// SetParent renews this under a new parent.
void Transform::SetVisitedEveryPass()
{
    for (Transform* t = this; t && !t->m_visitedEveryPass; t = t->Parent()) {
        t->m_visitedEveryPass = true;
        t->ListInParent();
    }
}

const std::shared_ptr<detail::LifeToken>& Transform::Token() const { return m_owner->Token(); }

uint64_t Transform::EditCount() { return s_editCount; }

// Goes through the whole subtree, as each descendant's world placement depends on this one. It
// does not stop where the matrices are already dropped, because m_placedAt and m_hasChanged must
// be renewed there too.
void Transform::MarkChanged()
{
    m_placedAt = ++s_editCount;
    m_worldKept = false;
    m_inverseKept = false;
    m_hasChanged = true;
    for (auto& child : m_children)
        child->m_transform.MarkChanged();
}

void Transform::Edited()
{
    NoteChange();
    MarkChanged();
}

void Transform::SetLocalPosition(Vector3 p)
{
    m_localPosition = p;
    Edited();
}

void Transform::SetLocalRotation(Quaternion q)
{
    // Rotate feeds its product back through here, so normalising keeps rounding errors from adding
    // up over many small turns.
    m_localRotation = q.Normalized();
    Edited();
}

void Transform::SetLocalScale(Vector3 s)
{
    m_localScale = s;
    Edited();
}

Transform* Transform::Parent() const { return m_parent ? &m_parent->m_transform : nullptr; }

// A kept parent's world is never newer than its child's: marking a transform changed marks its
// whole subtree, so a child kept after its parent was worked out from the parent's current value.
void Transform::KeepWorld() const
{
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (m_parent) {
        const Transform& parent = m_parent->m_transform;
        // parent.World() has to come first: it brings the parent's m_worldRotation up to date,
        // which the next statement reads directly.
        m_world = parent.World() * local;
        m_worldRotation = parent.m_worldRotation * m_localRotation;
    } else {
        m_world = local;
        m_worldRotation = m_localRotation;
    }
    m_worldKept = true;
}

const Matrix4x4& Transform::WorldInverse() const
{
    if (!m_inverseKept) {
        m_worldInverse = World().Inverse();
        m_inverseKept = true;
    }
    return m_worldInverse;
}

// Uses only the parent's matrix, so reading a position does not build this transform's own.
Vector3 Transform::Position() const
{
    return m_parent ? m_parent->m_transform.World().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 p)
{
    SetLocalPosition(m_parent ? m_parent->m_transform.InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const
{
    // Called for its side effect: m_worldRotation is worked out together with the matrix.
    World();
    return m_worldRotation;
}

void Transform::SetRotation(Quaternion q)
{
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one. The order matters, as quaternion products do not commute.
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->m_transform.Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q)
{
    SetPosition(p);
    SetRotation(q);
}

// Multiplies scales axis by axis up the chain: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1). Rotations
// are left out, so under a rotated child with uneven parent scale this only approximates the
// matrix.
Vector3 Transform::LossyScale() const
{
    if (!m_parent)
        return m_localScale;
    return Vector3::Scale(m_parent->m_transform.LossyScale(), m_localScale);
}

void Transform::Translate(Vector3 delta, Space space)
{
    if (space == Space::World)
        SetPosition(Position() + delta);
    else
        SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulerAngles, Space space)
{
    Quaternion q = Quaternion::Euler(eulerAngles);
    // A factor on the right turns about the object's own axes, one on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(m_localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space)
{
    if (space == Space::Self)
        SetLocalRotation(m_localRotation * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle)
{
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned and added back: about the origin, 180 degrees around y
    // takes (1, 0, 0) to (-1, 0, 0). Turning the object by the same rotation keeps the same side
    // towards the point.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp)
{
    Vector3 forward = worldPosition - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (forward.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// A null parent makes this a root of the scene it is in. Ownership passes through a local
// unique_ptr, so the object stays alive between leaving the old list and joining the new one.
void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    SceneObject* newParent = parent ? &parent->GetSceneObject() : nullptr;
    if (newParent == m_parent)
        return;
    // Such a move would close the parent chain into a loop, and every walk up to the root would
    // run forever.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("Cannot parent '" + m_owner->Name() + "' under its own descendant '" + newParent->Name() + "'");
        return;
    }
    if (newParent && newParent->IsDestroying()) {
        Debug::LogError("Cannot parent '" + m_owner->Name() + "' under '" + newParent->Name() +
                        "', which is being destroyed");
        return;
    }
    // Read before anything moves, since all three depend on the old parent chain.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    // Take ownership from the old place: the old parent's children or the scene's roots.
    std::unique_ptr<SceneObject> self;
    if (m_parent) {
        auto& siblings = m_parent->m_transform.m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == m_owner; });
        self = std::move(*it);
        // The slot is already empty after the move, so erasing it does not destroy the object.
        siblings.erase(it);
        Hierarchy::Touch();
        // This and the stamping below work through m_parent, so both must run while it still names
        // the old parent, whose branch has changed by losing a child.
        UnlistFromParent();
        NoteChangeAbove();
    } else if (m_owner->m_scene) {
        self = m_owner->m_scene->Take(m_owner);
    }
    if (!self)
        return;
    // The object has left the old list, but m_parent is unchanged, so this still gives the state
    // under the old parent.
    bool wasActive = m_owner->ActiveInHierarchy();

    m_parent = newParent;
    if (newParent) {
        Transform& under = newParent->m_transform;
        // The last child takes the next key; once the keys run out they are worked out anew.
        if (under.m_nextChildKey == UINT32_MAX)
            under.m_childOrderKept = false;
        else
            m_siblingKey = under.m_nextChildKey++;
        under.m_children.push_back(std::move(self));
        Hierarchy::Touch();
        if (newParent->m_scene != m_owner->m_scene)
            m_owner->MoveToScene(newParent->m_scene);
    } else {
        m_owner->m_scene->Adopt(std::move(self));
    }

    // Otherwise the local values stay and the object shifts with its new parent. The fields are
    // written directly so that one Edited call covers all three. World scale 6 under a parent
    // scale of 2 gives local 3; a parent scale of 0 cannot be divided out, so the world scale is
    // kept.
    if (worldPositionStays) {
        Transform* p = Parent();
        m_localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
        m_localRotation = p ? Quaternion::Inverse(p->Rotation()) * worldRotation : worldRotation;
        Vector3 ps = p ? p->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Edited();
    if (m_visitedEveryPass && newParent)
        newParent->m_transform.SetVisitedEveryPass();
    if (Runtime::Exists()) {
        for (auto& c : m_owner->m_components)
            c->SafeCall("OnTransformParentChanged", [&] { c->OnTransformParentChanged(); });
        // The object's own flag has not changed, but its ancestors have: moving an active object
        // under an inactive parent switches it off.
        if (wasActive != m_owner->ActiveInHierarchy())
            Runtime::Current().RefreshActivation(*m_owner);
    }
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->m_parent)
        t = &t->m_parent->m_transform;
    return *t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of '" + m_owner->Name() + "'");
        return nullptr;
    }
    return &m_children[static_cast<size_t>(index)]->m_transform;
}

// Follows one name per level among direct children, inactive ones included. The first child with a
// matching name is taken without going back to try a later namesake. Empty parts are skipped, so
// "A//B" equals "A/B", and an empty path gives null.
Transform* Transform::Find(std::string_view nameOrPath) const
{
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        size_t slash = nameOrPath.find('/');
        std::string_view part = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (auto& child : current->m_children)
            if (child->Name() == part) {
                next = &child->m_transform;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// beats a direct second child. With activeOnly, an inactive child hides everything below it.
Transform* Transform::FindDeep(std::string_view name, bool activeOnly) const
{
    for (auto& child : m_children) {
        if (activeOnly && !child->ActiveInHierarchy())
            continue;
        if (child->Name() == name)
            return &child->m_transform;
        if (Transform* found = child->m_transform.FindDeep(name, activeOnly))
            return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    const auto& siblings = m_parent ? m_parent->m_transform.m_children : m_owner->m_scene->m_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == m_owner)
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    auto& siblings = m_parent ? m_parent->m_transform.m_children : m_owner->m_scene->m_roots;
    int current = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0; an index too large
    // means last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current)
        return;
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    siblings.insert(siblings.begin() + index, std::move(self));
    Hierarchy::Touch();
    // The keys no longer match the order; KeepChildOrder renumbers them when next called.
    if (m_parent)
        m_parent->m_transform.m_childOrderKept = false;
    NoteChange();
}

void Transform::DetachChildren()
{
    // Each SetParent call takes its child out of m_children, which ends the loop. Working from the
    // back means no remaining siblings have to shift.
    while (!m_children.empty())
        m_children.back()->m_transform.SetParent(nullptr, true);
}

} // namespace Engine

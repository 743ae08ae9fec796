#pragma once

// Placement of a scene object and its place in the hierarchy. Every SceneObject has exactly one
// Transform as a member; the transform owns the object's children, in sibling order. World values
// are computed from the parent chain when first asked and kept until the transform or one of its
// ancestors is edited or moved: every edit marks the edited subtree, so a kept value is never stale.
// A child stamped changed joins its parent's list of changed children, so a pass over what changed
// visits those without reading every child.

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
namespace detail {
struct LifeToken;
}

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *m_owner; }
    // The owner's life token: a transform lives and dies with its object, so Ref<Transform> works.
    const std::shared_ptr<detail::LifeToken>& Token() const;

    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale, ignoring any skew a rotated parent introduces.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Matrix4x4 LocalToWorldMatrix() const { return World(); }
    Matrix4x4 WorldToLocalMatrix() const { return WorldInverse(); }
    Vector3 TransformPoint(Vector3 p) const { return World().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldInverse().MultiplyPoint3x4(p); }
    // Direction: rotation only. Vector: rotation and scale.
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return World().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return WorldInverse().MultiplyVector(v); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerAngles, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }

    // Hierarchy.
    Transform* Parent() const;
    // Moves the object under `parent` (null: to the root of its scene). With `worldPositionStays`
    // the world placement is kept, otherwise the local values are. A parent inside the object's
    // own subtree, or a parent in the middle of being destroyed, is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // The child at `index` in sibling order, or null (with an error) when out of range.
    Transform* GetChild(int index) const;
    // The child's object at `index`, which is in range: for walks over every child.
    SceneObject& ChildObject(int index) const { return *m_children[static_cast<size_t>(index)]; }
    // A direct child by name, or a descendant by a path of names separated by '/'.
    Transform* Find(std::string_view nameOrPath) const;
    // Depth-first search of the whole subtree (not this object) for a name.
    Transform* FindDeep(std::string_view name, bool activeOnly = false) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    // Out-of-range indices are clamped, so a large index means "last".
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

    bool HasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool changed) { m_hasChanged = changed; }

    // Counts the edits of every transform's local values and parent: a world matrix worked out
    // at one count still holds while the count stays.
    static uint64_t EditCount();
    // The edit count at the last change of this transform's world placement (its own edit, an
    // ancestor's or a move): a value worked out from the world placement holds while this stays.
    uint64_t PlacedAt() const { return m_placedAt; }

    // Change stamps, for passes that visit only what changed since they last ran. An edit of the
    // object's placement, parent, sibling order, activity, components or of what its components
    // lay out stamps it with the current change epoch, and its ancestors' subtree stamps too; a
    // new transform starts stamped. A pass takes BeginChangePass() at its start: what it stamps
    // later is after that pass, and a later pass treats a stamp above it as changed.
    uint64_t ChangedAt() const { return m_changedAt; }
    uint64_t SubtreeChangedAt() const { return m_subtreeChangedAt; }
    void NoteChange();
    // The current epoch, then a new one for every stamp from now on.
    static uint64_t BeginChangePass();
    // A subtree that holds something a pass must run every time (a layout group that reads its
    // children, a fitter that reads text): its ancestors learn it too, here and when it moves.
    bool VisitedEveryPass() const { return m_visitedEveryPass; }
    void SetVisitedEveryPass();

    // The children that a pass over what changed must come to, each once, in no set order: every
    // child whose subtree was stamped after the epoch the list was last trimmed to, and every
    // child visited every pass; perhaps some stamped before. A child joins as it is stamped and
    // leaves when it is trimmed, taken out of this transform or destroyed.
    const std::vector<Transform*>& ChangedChildren() const { return m_changedChildren; }
    // Drops from the list the children stamped no later than `since` and not visited every pass.
    void TrimChangedChildren(uint64_t since);
    // Numbers that grow with the children's sibling order, for putting listed children in it:
    // KeepChildOrder works them out anew when a child was put in the middle since, and they
    // hold until the hierarchy changes.
    uint32_t SiblingKey() const { return m_siblingKey; }
    void KeepChildOrder();

private:
    friend class SceneObject;
    friend class Scene;
    friend class Runtime;

    void MarkChanged();
    // An edit of the local values: stamped, and the world values of the subtree marked changed.
    void Edited();
    // Stamps the subtrees of the ancestors from the parent up.
    void NoteChangeAbove();
    // Puts this transform on its parent's list of changed children, if not on it.
    void ListInParent();
    // Takes this transform off its parent's list, if on it.
    void UnlistFromParent();
    // The kept world matrix and rotation, worked out (with the parent's) when marked changed.
    const Matrix4x4& World() const
    {
        if (!m_worldKept)
            KeepWorld();
        return m_world;
    }
    const Matrix4x4& WorldInverse() const;
    void KeepWorld() const;

    SceneObject* m_owner;
    SceneObject* m_parent = nullptr;
    // Beside the parent, in the line a walk over the children reads first.
    uint64_t m_changedAt;
    uint64_t m_subtreeChangedAt;
    bool m_visitedEveryPass = false;
    bool m_listedInParent = false;
    bool m_childOrderKept = true;
    uint32_t m_siblingKey = 0;
    uint32_t m_nextChildKey = 0;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<Transform*> m_changedChildren;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    bool m_hasChanged = true;
    mutable bool m_worldKept = false;
    mutable bool m_inverseKept = false;
    uint64_t m_placedAt;
    mutable Quaternion m_worldRotation;
    mutable Matrix4x4 m_world;
    mutable Matrix4x4 m_worldInverse;
};

} // namespace Engine

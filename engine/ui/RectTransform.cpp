#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace Engine {

namespace {
const TypeRegistrar<RectTransform, Component> s_type("RectTransform", &RectTransform::RegisterFields);
}

void RectTransform::RegisterFields(TypeBuilder<RectTransform>& t)
{
    // A rect value as a file holds it: reading the first one notes where the transform stands
    // then, and the anchored position is written as the element has it now.
    const auto rectValue = [&t](const char* name, Vector2 RectTransform::*value) {
        t.Field(
            name,
            [value](RectTransform& rect, const nlohmann::json& json, FieldContext& ctx) {
                Vector2 read;
                if (!FieldCodec<Vector2>::Read(json, read, ctx))
                    return false;
                rect.ReadFromData(value, read);
                return true;
            },
            [value](const RectTransform& rect, FieldContext& ctx) {
                return FieldCodec<Vector2>::Write(
                    value == &RectTransform::m_anchoredPosition ? rect.AnchoredPosition() : rect.*value, ctx);
            });
    };
    rectValue("anchorMin", &RectTransform::m_anchorMin);
    rectValue("anchorMax", &RectTransform::m_anchorMax);
    rectValue("anchoredPosition", &RectTransform::m_anchoredPosition);
    rectValue("sizeDelta", &RectTransform::m_sizeDelta);
    rectValue("pivot", &RectTransform::m_pivot);
}

namespace {
template <class T> void SetIfChanged(T& field, const std::type_identity_t<T>& value)
{
    if (std::memcmp(&field, &value, sizeof(T)) != 0)
        field = value;
}
} // namespace

// Values from data are applied once the object is complete.
void RectTransform::Awake() { Apply(false); }

void RectTransform::ReadFromData(Vector2 RectTransform::*value, Vector2 v)
{
    this->*value = v;
    if (!m_readFromData) {
        m_readFromData = true;
        const Vector3 p = GetTransform().LocalPosition();
        m_positionAtDataRead = {p.x, p.y};
        // The object's file sets its position before its components read theirs.
        m_placedByFile = p.x != 0 || p.y != 0;
    }
    if (value == &RectTransform::m_anchoredPosition)
        m_placedByFile = false;
}

// A move after the data was read is code's (or a template user's); a file that places the object
// without an anchored position places it as its position says. An element made in code without
// data places itself by its values, as it always has.
bool RectTransform::PlacedThroughTransform() const
{
    if (m_settled || !m_readFromData)
        return false;
    const Vector3 p = GetTransform().LocalPosition();
    return m_placedByFile || p.x != m_positionAtDataRead.x || p.y != m_positionAtDataRead.y;
}

const RectTransform* RectTransform::ParentRectTransform() const
{
    return m_parentRect.Get([this]() -> RectTransform* {
        Transform* parent = GetTransform().Parent();
        return parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    });
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* rect = ParentRectTransform();
    return rect ? rect->GetRect() : Rect();
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& p) const
{
    Vector2 amin(p.x + m_anchorMin.x * p.width, p.y + m_anchorMin.y * p.height);
    Vector2 amax(p.x + m_anchorMax.x * p.width, p.y + m_anchorMax.y * p.height);
    return {amin.x + (amax.x - amin.x) * m_pivot.x, amin.y + (amax.y - amin.y) * m_pivot.y};
}

bool RectTransform::MovedOutside() const
{
    if (!m_hasWritten)
        return PlacedThroughTransform();
    Vector3 p = GetTransform().LocalPosition();
    return p.x != m_written.x || p.y != m_written.y;
}

// A move through the transform, read against the rect it was made in: the one of the last
// write, unless the object has changed parents since.
Vector2 RectTransform::OutsideAnchoredPosition() const
{
    Vector3 p = GetTransform().LocalPosition();
    Vector2 reference =
        m_hasWritten && GetTransform().Parent() == m_writtenParent ? m_writtenReference : AnchorReference();
    return Vector2(p.x, p.y) - reference;
}

Vector2 RectTransform::AnchoredPosition() const
{
    return MovedOutside() ? OutsideAnchoredPosition() : m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    const Values before = CurrentValues();
    m_anchoredPosition = v;
    m_hasWritten = false; // the new value wins over any outside move
    m_settled = true;
    NoteIfChanged(before);
    Apply(false);
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v)
{
    Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    const Values before = CurrentValues();
    m_anchoredPosition = AnchoredPosition();
    m_anchorMin = v;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    const Values before = CurrentValues();
    m_anchoredPosition = AnchoredPosition();
    m_anchorMax = v;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    const Values before = CurrentValues();
    m_anchoredPosition = AnchoredPosition();
    m_sizeDelta = v;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

void RectTransform::SetAnchorsAndSize(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta)
{
    const Values before = CurrentValues();
    m_anchoredPosition = AnchoredPosition();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_sizeDelta = sizeDelta;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

void RectTransform::SetPivot(Vector2 v)
{
    const Values before = CurrentValues();
    m_anchoredPosition = AnchoredPosition();
    m_pivot = v;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

RectTransform::Values RectTransform::CurrentValues() const
{
    return {m_anchorMin, m_anchorMax, AnchoredPosition(), m_sizeDelta, m_pivot};
}

// Stamps the object for passes that skip what has not changed, when a value differs bit for bit.
void RectTransform::NoteIfChanged(const Values& before)
{
    const Values now{m_anchorMin, m_anchorMax, m_anchoredPosition, m_sizeDelta, m_pivot};
    if (std::memcmp(&before, &now, sizeof now) != 0)
        GetTransform().NoteChange();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot); }

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v)
{
    const Values before = CurrentValues();
    Vector2 offset = v - OffsetMin();
    m_anchoredPosition = AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - m_pivot);
    m_sizeDelta = m_sizeDelta - offset;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Values before = CurrentValues();
    Vector2 offset = v - OffsetMax();
    m_anchoredPosition = AnchoredPosition() + Vector2::Scale(offset, m_pivot);
    m_sizeDelta = m_sizeDelta + offset;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& p) const
{
    Vector2 size(p.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 p.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y);
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Rect p = ParentRect();
    Vector2 delta = m_sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - p.width * (m_anchorMax.x - m_anchorMin.x);
    else
        delta.y = size - p.height * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const Values before = CurrentValues();
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool far = edge == Edge::Top || edge == Edge::Right;
    int axis = vertical ? 1 : 0;
    float anchor = far ? 1.0f : 0.0f;
    Vector2 amin = m_anchorMin, amax = m_anchorMax, ap = AnchoredPosition(), sd = m_sizeDelta;
    (axis ? amin.y : amin.x) = anchor;
    (axis ? amax.y : amax.x) = anchor;
    (axis ? sd.y : sd.x) = size;
    float pivot = axis ? m_pivot.y : m_pivot.x;
    (axis ? ap.y : ap.x) = far ? -inset - size * (1 - pivot) : inset + size * pivot;
    m_anchorMin = amin;
    m_anchorMax = amax;
    m_sizeDelta = sd;
    m_anchoredPosition = ap;
    m_hasWritten = false;
    m_settled = true;
    NoteIfChanged(before);
    Apply();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const
{
    Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0};
    corners[1] = {r.XMin(), r.YMax(), 0};
    corners[2] = {r.XMax(), r.YMax(), 0};
    corners[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const
{
    GetLocalCorners(corners);
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::Apply(bool recursive) { ApplyIn(ParentRect(), recursive); }

void RectTransform::ApplyUnder(const RectTransform* parent, const Rect& parentRect)
{
    if (parent && ParentRectTransform() == parent)
        ApplyIn(parentRect, false);
    else
        Apply(false);
}

Rect RectTransform::RectUnder(const RectTransform* parent, const Rect& parentRect) const
{
    return parent && ParentRectTransform() == parent ? RectIn(parentRect) : GetRect();
}

// Children are placed in this rect, worked out once for all of them rather than once per
// child and per level below.
void RectTransform::ApplyIn(const Rect& parent, bool recursive)
{
    if (MovedOutside())
        m_anchoredPosition = OutsideAnchoredPosition();
    Vector2 ref = AnchorReferenceIn(parent);
    Vector3 p = GetTransform().LocalPosition();
    Vector3 target(ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, p.z);
    if (!(target.x == p.x && target.y == p.y))
        GetTransform().SetLocalPosition(target);
    // Written only when they differ, bit for bit: a layout pass over a still screen then leaves
    // every rect as it was, clean in the cache.
    SetIfChanged(m_written, GetTransform().LocalPosition());
    SetIfChanged(m_writtenReference, ref);
    SetIfChanged(m_writtenParent, GetTransform().Parent());
    SetIfChanged(m_hasWritten, true);
    SetIfChanged(m_settled, true);
    if (!recursive)
        return;
    const Rect own = RectIn(parent);
    Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* child = t.GetChild(i)->GetSceneObject().GetComponent<RectTransform>())
            child->ApplyIn(child->ParentRectTransform() == this ? own : child->ParentRect(), true);
}

void RectTransform::SetAsScreenRoot(Vector2 size, Vector3 worldPosition, Quaternion rotation, float scale)
{
    const Values before = CurrentValues();
    m_anchorMin = m_anchorMax = Vector2();
    m_pivot = {0.5f, 0.5f};
    m_sizeDelta = size;
    Transform& t = GetTransform();
    // Every layout pass places each root again, mostly where it already is: a root already there
    // keeps its transform, so no edit marks its whole tree as changed. The local values are worked
    // out as placing it by world values would set them, so the same parent gives the same bits.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Transform* parent = t.Parent();
    const Vector3 localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    const Quaternion localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    if (!same(t.LocalPosition(), localPosition))
        t.SetLocalPosition(localPosition);
    if (!same(t.LocalRotation(), localRotation.Normalized()))
        t.SetLocalRotation(localRotation);
    Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3::One();
    auto safe = [](float v) { return std::fabs(v) > 1e-12f ? v : 1.0f; };
    const Vector3 localScale(scale / safe(parentScale.x), scale / safe(parentScale.y), scale / safe(parentScale.z));
    if (!same(t.LocalScale(), localScale))
        t.SetLocalScale(localScale);
    m_hasWritten = false;
    m_settled = true;
    m_anchoredPosition = Vector2(t.LocalPosition().x, t.LocalPosition().y) - AnchorReference();
    m_written = t.LocalPosition();
    m_writtenReference = AnchorReference();
    m_writtenParent = t.Parent();
    m_hasWritten = true;
    NoteIfChanged(before);
}

} // namespace Engine

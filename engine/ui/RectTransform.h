#pragma once

// The rectangle of an interface element, placed in its parent's rectangle: anchors (a part of the
// parent's rect, 0..1 per axis), a size delta added to the anchored size, a pivot (0..1 of its
// own rect) and the anchored position of the pivot from the anchors' reference point. The
// object's Transform carries the result as its local position, so code that moves the transform
// moves the element, and anchoredPosition reads back what it did. A parent without a rect counts
// as a zero-sized rect at its origin; root canvases size their own rect to the screen.
//
// The first placement (at the latest when the element first wakes) takes the anchored position
// from the data, unless code moved the transform after the data was read: that position then
// stays and anchoredPosition reads it back, so an element set up while still inactive keeps where
// its code put it. Data that gives the object a position (not zero) and no anchored position
// places it at that local position, read back as the anchored position in its parent's rect.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);
    // The anchors and size in one write: as setting each in turn, with one placing pass.
    void SetAnchorsAndSize(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta);
    // Corners relative to the anchors: offsetMin = lower left, offsetMax = upper right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rect in local space, around the pivot.
    Rect GetRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // The parent's rect in the parent's local space (zero at the origin without a parent rect).
    Rect ParentRect() const;
    // Places the transform from the rect values; children follow when `recursive`.
    void Apply(bool recursive = true);
    // Places the transform alone as Apply(false) does, in `parentRect` when `parent` is the rect
    // it is placed in and `parentRect` that one's rect: a pass over many children works out
    // their parent's rect once.
    void ApplyUnder(const RectTransform* parent, const Rect& parentRect);
    // The rect GetRect() answers, worked out in `parentRect` under the same terms as ApplyUnder.
    Rect RectUnder(const RectTransform* parent, const Rect& parentRect) const;
    // For root canvases: size and place this rect directly.
    void SetAsScreenRoot(Vector2 size, Vector3 worldPosition, Quaternion rotation, float scale);

    static void RegisterFields(TypeBuilder<RectTransform>& t);

protected:
    void Awake() override;

private:
    struct Values {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    };
    static_assert(sizeof(Values) == 10 * sizeof(float), "values compare as bytes");
    Values CurrentValues() const;
    void NoteIfChanged(const Values& before);
    const RectTransform* ParentRectTransform() const;
    // The rect and anchor reference inside a parent rect already worked out.
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReferenceIn(const Rect& parent) const;
    Vector2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
    void ApplyIn(const Rect& parent, bool recursive);
    bool MovedOutside() const;
    // Before the first placement: whether code moved the transform after the data was read.
    bool PlacedThroughTransform() const;
    // Stores a rect value read from data, noting where the transform stood at the first.
    void ReadFromData(Vector2 RectTransform::*value, Vector2 v);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_pivot{0.5f, 0.5f};
    // The local position last written, with the anchor reference and parent it was written
    // for, to notice moves made through the transform and read them in the right frame.
    Vector3 m_written;
    Vector2 m_writtenReference;
    const Transform* m_writtenParent = nullptr;
    bool m_hasWritten = false;
    // Set at the first placement or the first write of a rect value; from then on the stored
    // anchored position and outside moves after a placement are all there is to read.
    bool m_settled = false;
    bool m_readFromData = false;
    bool m_placedByFile = false;                 // the data placed the transform and gave no anchored position
    Vector2 m_positionAtDataRead;                // the transform's local position when the data was read
    HierarchyLookup<RectTransform> m_parentRect; // every layout pass asks for it, per node and level
    Vector2 OutsideAnchoredPosition() const;
};

} // namespace Engine

#pragma once

// Automatic layout: grid layout groups place their active children in cells, and content size
// fitters size their rect to what it holds (a grid's rows and columns, a text's preferred size).
// Both run in every canvas layout, parents before children.

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    static void DescribeFields(TypeBuilder<RectOffset>& t);
};

class GridLayoutGroup final : public Component {
public:
    // Numbered as game code stores them.
    enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    RectOffset Padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { m_padding = padding; }
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { m_startCorner = corner; }
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { m_startAxis = axis; }
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor anchor) { m_childAlignment = anchor; }
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { m_constraint = constraint; }
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { m_constraintCount = count < 1 ? 1 : count; }

    // Places the active children now.
    void SetLayout();
    // Columns and rows for `childCount` children in the current width.
    Vector2Int CellCount(int childCount) const;
    // The size the grid needs for its active children.
    Vector2 PreferredSize() const;

    static void RegisterFields(TypeBuilder<GridLayoutGroup>& t);

private:
    std::vector<RectTransform*> ActiveChildren() const;

    RectOffset m_padding;
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

class ContentSizeFitter final : public Component {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode HorizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode) { m_horizontal = mode; }
    FitMode VerticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode) { m_vertical = mode; }
    void SetLayoutHorizontal();
    void SetLayoutVertical();

    static void RegisterFields(TypeBuilder<ContentSizeFitter>& t);

private:
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

namespace LayoutGroups {
// Applies a grid on `object` to its children. True when the object has a grid, enabled or not.
bool ApplyOn(SceneObject& object);
// Applies a size fitter on `object` to its own rect. True when it has a fitter, enabled or not.
bool FitSize(SceneObject& object);
} // namespace LayoutGroups

namespace LayoutRebuilder {
// Lays out the rect and everything below it now.
void ForceRebuildLayoutImmediate(RectTransform& rect);
void MarkLayoutForRebuild(RectTransform& rect);
} // namespace LayoutRebuilder

} // namespace Engine

#include "engine/ui/Layout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
const TypeRegistrar<GridLayoutGroup, Component> s_grid("GridLayoutGroup", &GridLayoutGroup::RegisterFields);
const TypeRegistrar<ContentSizeFitter, Component> s_fitter("ContentSizeFitter", &ContentSizeFitter::RegisterFields);
} // namespace

void RectOffset::DescribeFields(TypeBuilder<RectOffset>& t)
{
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void GridLayoutGroup::RegisterFields(TypeBuilder<GridLayoutGroup>& t)
{
    t.Field("padding", &GridLayoutGroup::m_padding)
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("childAlignment", &GridLayoutGroup::m_childAlignment)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

std::vector<RectTransform*> GridLayoutGroup::ActiveChildren() const
{
    std::vector<RectTransform*> out;
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.GetChild(i)->GetSceneObject();
        if (!child.ActiveSelf() || child.IsDestroying())
            continue;
        if (auto* rect = child.GetComponent<RectTransform>())
            out.push_back(rect);
    }
    return out;
}

Vector2Int GridLayoutGroup::CellCount(int n) const
{
    if (n <= 0)
        return {0, 0};
    int columns = 1, rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = (n + columns - 1) / columns;
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = (n + rows - 1) / rows;
    } else {
        auto* rect = GetComponent<RectTransform>();
        float width = rect ? rect->GetRect().width : 0;
        float height = rect ? rect->GetRect().height : 0;
        if (m_startAxis == Axis::Horizontal) {
            float room = width - static_cast<float>(m_padding.Horizontal()) + m_spacing.x + 0.001f;
            columns = std::max(1, static_cast<int>(std::floor(room / (m_cellSize.x + m_spacing.x))));
            columns = std::min(columns, n);
            rows = (n + columns - 1) / columns;
        } else {
            float room = height - static_cast<float>(m_padding.Vertical()) + m_spacing.y + 0.001f;
            rows = std::max(1, static_cast<int>(std::floor(room / (m_cellSize.y + m_spacing.y))));
            rows = std::min(rows, n);
            columns = (n + rows - 1) / rows;
        }
    }
    return {columns, rows};
}

Vector2 GridLayoutGroup::PreferredSize() const
{
    Vector2Int cells = CellCount(static_cast<int>(ActiveChildren().size()));
    auto span = [](int count, float cell, float spacing) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing : 0.0f;
    };
    return {span(cells.x, m_cellSize.x, m_spacing.x) + static_cast<float>(m_padding.Horizontal()),
            span(cells.y, m_cellSize.y, m_spacing.y) + static_cast<float>(m_padding.Vertical())};
}

void GridLayoutGroup::SetLayout()
{
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return;
    auto children = ActiveChildren();
    int n = static_cast<int>(children.size());
    Vector2Int cells = CellCount(n);
    if (n == 0)
        return;
    Rect r = self->GetRect();
    Vector2 required(static_cast<float>(cells.x) * m_cellSize.x + static_cast<float>(cells.x - 1) * m_spacing.x,
                     static_cast<float>(cells.y) * m_cellSize.y + static_cast<float>(cells.y - 1) * m_spacing.y);
    int col = static_cast<int>(m_childAlignment) % 3, row = static_cast<int>(m_childAlignment) / 3;
    float alignX = col * 0.5f, alignY = row * 0.5f;
    float startX = static_cast<float>(m_padding.left) +
                   (r.width - static_cast<float>(m_padding.Horizontal()) - required.x) * alignX;
    float startY =
        static_cast<float>(m_padding.top) + (r.height - static_cast<float>(m_padding.Vertical()) - required.y) * alignY;
    bool fromRight = m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight;
    bool fromBottom = m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (m_startAxis == Axis::Horizontal) {
            x = i % cells.x;
            y = i / cells.x;
        } else {
            x = i / cells.y;
            y = i % cells.y;
        }
        if (fromRight)
            x = cells.x - 1 - x;
        if (fromBottom)
            y = cells.y - 1 - y;
        RectTransform* child = children[static_cast<size_t>(i)];
        Vector2 pivot = child->Pivot();
        // Cells are measured from the top left corner of the grid's rect.
        child->SetAnchorsAndSize({0, 1}, {0, 1}, m_cellSize);
        float left = startX + static_cast<float>(x) * (m_cellSize.x + m_spacing.x);
        float top = startY + static_cast<float>(y) * (m_cellSize.y + m_spacing.y);
        child->SetAnchoredPosition({left + m_cellSize.x * pivot.x, -(top + m_cellSize.y * (1 - pivot.y))});
    }
}

void ContentSizeFitter::RegisterFields(TypeBuilder<ContentSizeFitter>& t)
{
    t.Field("horizontalFit", &ContentSizeFitter::m_horizontal).Field("verticalFit", &ContentSizeFitter::m_vertical);
}

namespace {
Vector2 PreferredOf(const SceneObject& object)
{
    if (auto* grid = object.GetComponent<GridLayoutGroup>(); grid && grid->Enabled())
        return grid->PreferredSize();
    if (auto* text = object.GetComponent<Text>(); text && text->Enabled())
        return {text->PreferredWidth(), text->PreferredHeight()};
    return {};
}
} // namespace

void ContentSizeFitter::SetLayoutHorizontal()
{
    auto* rect = GetComponent<RectTransform>();
    if (!rect || m_horizontal == FitMode::Unconstrained)
        return;
    float size = m_horizontal == FitMode::PreferredSize ? PreferredOf(*GetSceneObject()).x : 0.0f;
    if (std::fabs(rect->GetRect().width - size) > 1e-4f)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size);
}

void ContentSizeFitter::SetLayoutVertical()
{
    auto* rect = GetComponent<RectTransform>();
    if (!rect || m_vertical == FitMode::Unconstrained)
        return;
    float size = m_vertical == FitMode::PreferredSize ? PreferredOf(*GetSceneObject()).y : 0.0f;
    if (std::fabs(rect->GetRect().height - size) > 1e-4f)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size);
}

namespace LayoutGroups {
bool ApplyOn(SceneObject& object)
{
    auto* grid = object.GetComponent<GridLayoutGroup>();
    if (grid && grid->Enabled())
        grid->SafeCall("SetLayout", [&] { grid->SetLayout(); });
    return grid != nullptr;
}

bool FitSize(SceneObject& object)
{
    auto* fitter = object.GetComponent<ContentSizeFitter>();
    if (fitter && fitter->Enabled()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
    return fitter != nullptr;
}
} // namespace LayoutGroups

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& rect) { UISystem::LayoutTree(*rect.GetSceneObject()); }
void MarkLayoutForRebuild(RectTransform& /*rect*/) {}
} // namespace LayoutRebuilder

} // namespace Engine

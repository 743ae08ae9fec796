/*
 * Computes the cells of a scrolling grid by hand, so that drag items can glide to their places
 * instead of jumping. SlotPosition and ContentSize hold the geometry; PlaceItem, InitSize and
 * LayOutItems apply it to the grid's content. UpdateGrid keeps the grid group switched off while
 * the items move and then gives the layout back to it. LoadItemList wraps a complete refill in a
 * slide out and a slide back, with touch and scrolling off in between.
 */
#include "studio/ui/WeppScrollControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppTransformExtensions.h"
#include "studio/ui/WeppScrollDragButton.h"

#include <cmath>
#include <unordered_map>

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppScrollControl, Engine::Component>
    s_type("WeppScrollControl", [](Engine::TypeBuilder<WeppScrollControl>& t) {
        t.Field("m_DragRootObj", &WeppScrollControl::m_DragRootObj)
            .Field("Enable_Stay_Outside", &WeppScrollControl::Enable_Stay_Outside)
            .Field("Enable_Insert_Action", &WeppScrollControl::Enable_Insert_Action);
    });

void SetTouch(bool enable)
{
    if (WeppMainController* controller = WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

Engine::Rect RectOf(const Engine::SceneObject& object)
{
    // An object without a RectTransform yields an empty rect, so its width and height read as 0.
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    return rect ? rect->GetRect() : Engine::Rect();
}

} // namespace

// Finds the centre of the cell at index, counting along the scrolling axis as a single line.
// Horizontal wins when both axes scroll; when neither does, the answer is false and slot stays
// untouched.
bool WeppScrollControl::SlotPosition(Engine::ScrollRect& scroll, Engine::GridLayoutGroup& grid, int index,
                                     float gridHeight, Engine::Vector2& slot)
{
    const Engine::Vector2 cell = grid.CellSize();
    const Engine::Vector2 spacing = grid.Spacing();
    const float i = static_cast<float>(index);
    if (scroll.Horizontal()) {
        // Half a cell reaches the centre, and each earlier cell adds its spacing: with cells 100
        // wide and spacing 10, index 2 lies at 2.5 * 100 + 2 * 10 = 270.
        slot = {(i + 0.5f) * cell.x + spacing.x * i, gridHeight - cell.y * 0.5f};
        return true;
    }
    if (scroll.Vertical()) {
        // Slots run downwards, so y is negative: cells 100 high with spacing 10 put index 2 at
        // -270.
        slot = {cell.x * 0.5f, -((i + 0.5f) * cell.y + spacing.y * i)};
        return true;
    }
    return false;
}

// Computes the content's length along the scrolling axis only. As in SlotPosition, horizontal
// wins, and false leaves size untouched.
bool WeppScrollControl::ContentSize(bool horizontal, bool vertical, const Engine::GridLayoutGroup& grid,
                                    float gridWidth, int items, float& size)
{
    const Engine::Vector2 cell = grid.CellSize();
    const Engine::Vector2 spacing = grid.Spacing();
    const Engine::RectOffset padding = grid.Padding();
    // An empty list is as long as its padding.
    auto length = [](int count, float cellLength, float space) {
        // There is one gap fewer than cells: 3 cells of 100 with spacing 10 make 320. Without the
        // test, a count of 0 would give -10.
        return count > 0 ? cellLength * static_cast<float>(count) + space * static_cast<float>(count - 1) : 0.0f;
    };
    if (horizontal) {
        // At least one row, so the division below never divides by zero.
        const int rows = std::max(1, grid.ConstraintCount());
        // Rounds up, so a part-filled column gets its full width: 7 items in 2 rows take 4
        // columns.
        const int columns = (items + rows - 1) / rows;
        size = length(columns, cell.x, spacing.x) + static_cast<float>(padding.Horizontal());
        return true;
    }
    if (vertical) {
        // Without a fixed column count, the columns are the whole cells that go into the width:
        // 350 with cells of 100 gives 3. A cell width of 0 is caught before the division.
        int columns = grid.GetConstraint() == Engine::GridLayoutGroup::Constraint::FixedColumnCount
                          ? grid.ConstraintCount()
                          : (cell.x > 0 ? static_cast<int>(gridWidth / cell.x) : 1);
        // A width smaller than one cell gives 0 columns, which would be a division by zero below.
        if (columns < 2)
            columns = 1;
        const int rows = (items + columns - 1) / columns;
        size = length(rows, cell.y, spacing.y) + static_cast<float>(padding.Vertical());
        return true;
    }
    return false;
}

void WeppScrollControl::Awake()
{
    Engine::SceneObject* self = GetSceneObject();
    // References already set are kept; only the empty ones are looked up or created.
    if (!m_ScrollRect)
        m_ScrollRect = self->GetComponent<Engine::ScrollRect>();
    if (!m_GridGroup)
        m_GridGroup = self->GetComponentInChildren<Engine::GridLayoutGroup>(true);
    if (!m_DragRootObj) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Dragroot");
        root->GetTransform().SetParent(&GetTransform(), false);
        root->GetTransform().SetLocalScale({1, 1, 1});
        m_DragRootObj = root;
    }
    m_collider = self->GetComponent<Engine::BoxCollider>();
    if (!m_collider) {
        const Engine::Rect rect = RectOf(*self);
        auto* box = self->AddComponent<Engine::BoxCollider>();
        box->SetSize({rect.width, rect.height, 1});
        // The centre lies half the width to the right and half the height down, which covers the
        // rect when its pivot is the top left corner: 400 by 600 gives (200, -300).
        box->SetCenter({rect.width * 0.5f, -rect.height * 0.5f, 1});
        m_collider = box;
    }
}

DragMoveType WeppScrollControl::DragType() const
{
    // Horizontal is the fallback, both without a scroll rect and when neither axis scrolls.
    if (!m_ScrollRect)
        return DragMoveType::Horizontal;
    if (m_ScrollRect->Horizontal() && m_ScrollRect->Vertical())
        return DragMoveType::Both;
    if (m_ScrollRect->Vertical())
        return DragMoveType::Vertical;
    return DragMoveType::Horizontal;
}

void WeppScrollControl::StopMove()
{
    if (m_ScrollRect)
        m_ScrollRect->StopMovement();
}

// This and the next two methods forward a pointer event to the scroll rect, so whoever receives
// the drag can still scroll the list.
void WeppScrollControl::OnDragStart(Engine::PointerEventData& e)
{
    if (m_ScrollRect)
        m_ScrollRect->OnBeginDrag(e);
}

void WeppScrollControl::OnDrag(Engine::PointerEventData& e)
{
    if (m_ScrollRect)
        m_ScrollRect->OnDrag(e);
}

void WeppScrollControl::OnDragEnd(Engine::PointerEventData& e)
{
    if (m_ScrollRect)
        m_ScrollRect->OnEndDrag(e);
}

void WeppScrollControl::SetGridEnable(bool enable)
{
    if (m_GridGroup)
        m_GridGroup->SetEnabled(enable);
}

void WeppScrollControl::Insert(Engine::SceneObject* item, int index)
{
    if (!item || !m_GridGroup)
        return;
    // Passing true keeps the item's world position, so the tween starts where the item is now.
    item->GetTransform().SetParent(&m_GridGroup->GetTransform(), true);
    // The index has to be set before MoveItem, which reads it back to find the slot.
    item->GetTransform().SetSiblingIndex(index);
    MoveItem(item, true);
}

void WeppScrollControl::Insert(Engine::SceneObject* item)
{
    if (!item)
        return;
    const int index = InsertIndexOf(item->GetTransform().Position());
    if (index >= 0)
        Insert(item, index);
}

// Walks the items in list order, looking only at those nearer than the nearest so far, and counts
// the ones that position lies beyond. With items at x 0, 100, 200 and 300 and position 120, the
// first two count and the rest are farther away, so the answer is 2. A result of -1 means there is
// no scrolling axis, and Insert then leaves the item alone.
int WeppScrollControl::InsertIndexOf(Engine::Vector3 position) const
{
    if (!m_ScrollRect || (!m_ScrollRect->Horizontal() && !m_ScrollRect->Vertical()))
        return -1;
    const bool horizontal = m_ScrollRect->Horizontal();
    int index = 0;
    // Negative means that no item has been measured yet, so the first one is always taken.
    float nearest = -1;
    for (WeppScrollDragButton* item : ActiveItems()) {
        const Engine::Vector3 at = item->GetTransform().Position();
        const float distance = horizontal ? std::fabs(at.x - position.x) : std::fabs(at.y - position.y);
        if (nearest >= 0 && distance >= nearest)
            continue;
        // Down a vertical list y falls, so the comparison is the other way round.
        if (horizontal ? position.x > at.x : position.y < at.y)
            ++index;
        nearest = distance;
    }
    return index;
}

void WeppScrollControl::MoveItem(Engine::SceneObject* item, bool animate)
{
    if (item && m_GridGroup)
        PlaceItem(*item, item->GetTransform().GetSiblingIndex(), RectOf(*m_GridGroup->GetSceneObject()).height,
                  animate);
}

void WeppScrollControl::PlaceItem(Engine::SceneObject& item, int siblingIndex, float gridHeight, bool animate)
{
    Engine::Vector2 slot;
    if (!m_ScrollRect || !m_GridGroup || !SlotPosition(*m_ScrollRect, *m_GridGroup, siblingIndex, gridHeight, slot))
        return;
    const Engine::Vector3 target(slot.x, slot.y, 0);
    if (animate)
        Platform::Tween::MoveLocal(&item, target, ItemMoveTime);
    else
        item.GetTransform().SetLocalPosition(target);
}

std::vector<WeppScrollDragButton*> WeppScrollControl::ActiveItems() const
{
    if (!m_GridGroup)
        return {};
    std::vector<WeppScrollDragButton*> items =
        m_GridGroup->GetSceneObject()->GetComponentsInChildren<WeppScrollDragButton>();
    // A disabled item component does not count as an item, even when its object is active.
    std::erase_if(items, [](WeppScrollDragButton* item) { return !item->Enabled(); });
    return items;
}

void WeppScrollControl::InitSize() { InitSize(static_cast<int>(ActiveItems().size())); }

void WeppScrollControl::InitSize(int itemCount)
{
    if (!m_ScrollRect || !m_GridGroup)
        return;
    auto* rect = m_GridGroup->GetSceneObject()->GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    const bool horizontal = m_ScrollRect->Horizontal();
    float size = 0;
    if (!ContentSize(horizontal, m_ScrollRect->Vertical(), *m_GridGroup, rect->GetRect().width, itemCount, size))
        return;
    // Only the scrolling axis is resized; the other keeps its size.
    rect->SetSizeWithCurrentAnchors(
        horizontal ? Engine::RectTransform::Axis::Horizontal : Engine::RectTransform::Axis::Vertical, size);
}

void WeppScrollControl::LayOutItems(bool animate)
{
    if (!m_GridGroup)
        return;
    // Fetched once and used for both the size and the placing, so the two agree on which items
    // count.
    const std::vector<WeppScrollDragButton*> items = ActiveItems();
    InitSize(static_cast<int>(items.size()));
    const float gridHeight = RectOf(*m_GridGroup->GetSceneObject()).height;
    // Sibling indices of the grid's children in one pass; items deeper down ask their parent.
    Engine::Transform& grid = m_GridGroup->GetTransform();
    std::unordered_map<const Engine::Transform*, int> indices;
    for (int i = 0; i < grid.ChildCount(); ++i)
        indices.emplace(grid.GetChild(i), i);
    for (WeppScrollDragButton* item : items) {
        const auto found = indices.find(&item->GetTransform());
        const int index = found != indices.end() ? found->second : item->GetTransform().GetSiblingIndex();
        PlaceItem(*item->GetSceneObject(), index, gridHeight, animate);
    }
}

void WeppScrollControl::UpdateGrid(bool animate)
{
    // An earlier pass must be stopped, or its delayed end would switch the grid on in the middle
    // of the new movement.
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(UpdateGridRoutine(Engine::Ref<WeppScrollControl>(this), animate), "UpdateGrid");
}

Engine::Routine WeppScrollControl::UpdateGridRoutine(Engine::Ref<WeppScrollControl> self, bool animate)
{
    // Off before the items are placed, as an active grid group would arrange them itself and
    // override the tweens.
    self->SetGridEnable(false);
    self->LayOutItems(animate);
    co_yield Engine::WaitForSecondsRealtime{GridSettleTime};
    // The control may be gone after the wait. During a drag the grid stays off, and this routine
    // does not come back to it.
    if (self && !self->InDrag)
        self->SetGridEnable(true);
}

void WeppScrollControl::UpdateGridNoAnction()
{
    SetGridEnable(false);
    InitSize();
    // Switching the grid on again leaves the placing to the grid group, so the items take their
    // cells without a tween.
    SetGridEnable(true);
}

void WeppScrollControl::Clear()
{
    if (!m_GridGroup)
        return;
    // Destroyed objects go at the end of the frame; hidden now, the old items neither count nor
    // take a cell when the list is filled again in the same frame.
    Engine::Transform& grid = m_GridGroup->GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i)
        if (Engine::Transform* child = grid.GetChild(i))
            child->GetSceneObject().SetActive(false);
    WeppTransformExtensions::RemoveAllChildren(grid);
}

Engine::RoutineHandle WeppScrollControl::LoadItemList(std::function<void()> fill)
{
    return StartRoutine(LoadItemListRoutine(Engine::Ref<WeppScrollControl>(this), std::move(fill)), "LoadItemList");
}

// Runs in a fixed order: block input, slide the old items away, clear, fill, slide back, release
// input. An empty fill is skipped and leaves the list empty.
Engine::Routine WeppScrollControl::LoadItemListRoutine(Engine::Ref<WeppScrollControl> self, std::function<void()> fill)
{
    SetTouch(false);
    if (self->m_ScrollRect)
        self->m_ScrollRect->SetEnabled(false);
    // The slide ignores the time scale to match the real-time wait below; otherwise a paused or
    // slowed game would clear the list before the slide is over.
    if (self->m_GridGroup)
        Platform::Tween::MoveLocalY(self->m_GridGroup->GetSceneObject(), ReloadSlideY, ReloadSlideTime)
            .SetEase(Platform::Tween::Ease::Linear)
            .SetIgnoreTimeScale(true);
    co_yield Engine::WaitForSecondsRealtime{ReloadSlideTime};
    self->Clear();
    // Waits out the frame in which Clear destroyed the old items, so fill starts on an emptied
    // grid.
    co_yield Engine::WaitForEndOfFrame{};
    // An UpdateGrid pass may have left the grid off; it has to be on to arrange what fill adds.
    self->SetGridEnable(true);
    if (fill)
        fill();
    // Gives the grid the rest of the frame to arrange the new items before they slide into view.
    co_yield Engine::WaitForEndOfFrame{};
    if (self->m_GridGroup)
        Platform::Tween::MoveLocalY(self->m_GridGroup->GetSceneObject(), 0, ReloadSlideTime)
            .SetEase(Platform::Tween::Ease::Linear)
            .SetIgnoreTimeScale(true);
    co_yield Engine::WaitForSecondsRealtime{ReloadSlideTime};
    // Scrolling and touch return only once the slide back is over, so no drag works against the
    // tween.
    if (self->m_ScrollRect)
        self->m_ScrollRect->SetEnabled(true);
    SetTouch(true);
}

} // namespace Quorvane

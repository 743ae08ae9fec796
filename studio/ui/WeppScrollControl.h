#pragma once

// A scrolling list of items: a scroll rectangle whose content is a grid layout. It sizes the grid
// to its items, lays them out (with a short glide when asked), takes dragged-out items back at a
// place or where they were dropped, and reloads its content with a slide. Items are the grid's
// children carrying a WeppScrollDragButton; others do not count.
//
// Item slots, for the item at sibling index i with cell (cw, ch) and spacing (sx, sy): a list that
// scrolls horizontally (this wins when both ways are on) puts it at ((i + 0.5) cw + i sx,
// gridHeight - ch / 2), a vertical one at (cw / 2, -((i + 0.5) ch + i sy)); a list that scrolls
// neither way places nothing.

#include "engine/physics/Colliders.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

#include <functional>

namespace Quorvane {

enum class DragMoveType : int { Both = 0, Horizontal = 1, Vertical = 2, None = 3 };

class WeppScrollDragButton;

class WeppScrollControl : public Engine::Component {
public:
    static constexpr float ItemMoveTime = 0.2f;
    static constexpr float GridSettleTime = 0.3f;
    static constexpr float ReloadSlideTime = 0.3f;
    static constexpr float ReloadSlideY = -768;

    // Where an item's slot is, in the grid's local space; false for a list that scrolls neither way.
    static bool SlotPosition(Engine::ScrollRect& scroll, Engine::GridLayoutGroup& grid, int index, float gridHeight,
                             Engine::Vector2& slot);
    // The grid's content length along the scrolling axis for `items` items (width for horizontal
    // lists, height otherwise); false for a list that scrolls neither way.
    static bool ContentSize(bool horizontal, bool vertical, const Engine::GridLayoutGroup& grid, float gridWidth,
                            int items, float& size);

    void Awake() override;

    void StopMove();
    // Scroll the list with another object's drag.
    void OnDragStart(Engine::PointerEventData& e);
    void OnDrag(Engine::PointerEventData& e);
    void OnDragEnd(Engine::PointerEventData& e);
    void SetGridEnable(bool enable);
    // Makes the object an item at that place and glides it to its slot.
    void Insert(Engine::SceneObject* item, int index);
    // At the place its world position falls on among the items.
    void Insert(Engine::SceneObject* item);
    // Puts one item at the slot of its sibling index.
    void MoveItem(Engine::SceneObject* item, bool animate);
    // Lays out all items in a routine; a second call stops the first.
    void UpdateGrid(bool animate);
    void UpdateGridNoAnction();
    // Destroys every child of the grid (at the end of the frame).
    void Clear();
    // Sizes the grid rectangle to its items.
    void InitSize();
    // Slides the content out, clears it, lets `fill` refill it and slides it back; touch is off
    // meanwhile.
    Engine::RoutineHandle LoadItemList(std::function<void()> fill);

    // The items under the grid that are active, in hierarchy order.
    std::vector<WeppScrollDragButton*> ActiveItems() const;
    // The place among the items where a world position falls; -1 for a list that scrolls neither way.
    int InsertIndexOf(Engine::Vector3 worldPosition) const;

    Engine::SceneObject* DragRootObj() const { return m_DragRootObj.Get(); }
    Engine::GridLayoutGroup* GridGroup() const { return m_GridGroup.Get(); }
    Engine::ScrollRect* ScrollRect() const { return m_ScrollRect.Get(); }
    Engine::BoxCollider* Collider() const { return m_collider.Get(); }
    DragMoveType DragType() const;

    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::GridLayoutGroup> m_GridGroup;
    Engine::Ref<Engine::SceneObject> m_DragRootObj;
    bool Enable_Stay_Outside = true;
    bool Enable_Insert_Action = true;
    bool InDrag = false;
    Engine::Ref<Engine::BoxCollider> m_collider;
    Engine::RoutineHandle moveRoutine;

private:
    void InitSize(int itemCount);
    void PlaceItem(Engine::SceneObject& item, int siblingIndex, float gridHeight, bool animate);
    // The grid sized to its items and each item put at its slot.
    void LayOutItems(bool animate);
    static Engine::Routine UpdateGridRoutine(Engine::Ref<WeppScrollControl> self, bool animate);
    static Engine::Routine LoadItemListRoutine(Engine::Ref<WeppScrollControl> self, std::function<void()> fill);
};

} // namespace Quorvane

#pragma once

// An item of a WeppScrollControl that decides, from the first movement of a drag, whether the
// finger scrolls the list or pulls the item out of it: a movement along the list's own scrolling
// direction scrolls it, one along the item's default drag direction pulls the item out onto the
// list's drag root, where it follows the finger. Let go, a pulled-out item returns to its place
// when it is dropped over the list (or always, with AutoBack), else it stays where it was dropped
// and the list closes up.
//
// A movement is vertical when its angle above the horizontal is more than MaxAngel degrees
// (exactly MaxAngel is horizontal); shorter than the square root of MinOffset pixels it decides
// nothing yet.

#include "studio/ui/WeppScrollControl.h"
#include "studio/ui/WeppUIDragButton.h"

namespace Quorvane {

class WeppScrollDragButton : public WeppUIDragButton {
public:
    static inline float MinOffset = 2;

    void Start() override;
    void OnClick() override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;
    void OnMoveBackFinish() override;
    // Called when the item leaves the list.
    virtual void OnStartDarg() {}

    void SetDragEnable(bool enable) { m_EnableDrag = enable; }
    void InitStatus();
    // The direction of a movement from DragStartPos to `position`, in screen pixels.
    DragMoveType GetMoveType(Engine::Vector2 position) const;
    WeppScrollControl* ScrollView() const { return m_ScrollView.Get(); }

    bool m_EnableMove = true;
    DragMoveType m_DefaultDragType = DragMoveType::Both;
    DragMoveType CurMoveType = DragMoveType::Both;
    Engine::Vector2 DragStartPos;
    Engine::Ref<WeppScrollControl> m_ScrollView;
    bool m_EnableSetPos = true;
    bool AutoBack = false;
    Engine::Transform* m_StartParent = nullptr;
    int32_t startSiblingIndex = 0;
    bool m_EnableDrag = true;
    float MaxAngel = 45;

private:
    // Whether a drop at the current pointer position goes back into the list.
    bool IsDropReturn() const;
    void FollowPointer(Engine::Vector2 position);
    static Engine::Routine ScrollMoveBack(Engine::Ref<WeppScrollDragButton> self);

    Engine::Ref<Engine::SceneObject> m_startParentObject;
};

} // namespace Quorvane

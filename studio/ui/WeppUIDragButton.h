#pragma once

// A studio button that follows the finger while dragged and, when let go, goes back to where it
// was pressed (gliding at 30 world units a second with the back animation, else at once). While a
// drag or its move back runs the button takes no touches, so the drag's end is no click. Its
// click only plays the tap sound; subclasses that need clicks override OnClick.
//
// The drag steps are virtual: OnQzDragStart, OnQzDragMove, OnQzDragEnd.

#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "studio/ui/WeppUINormalButton.h"

namespace Quorvane {

class WeppUIDragButton : public WeppUINormalButton,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    // World units a second of the back animation.
    static constexpr float BackSpeed = 30;

    // The UI world position of a screen point: through the UI camera at `depth` from it, or the
    // point itself when there is no UI camera (an overlay canvas).
    static Engine::Vector3 ScreenToUIWorldPos(Engine::Vector2 screen, float depth = 0);

    void Start() override;

    bool IsTouchEnabled() const override;
    void OnButtonPress(bool press) override;
    void OnClick() override;

    void OnBeginDrag(Engine::PointerEventData& e) override { OnQzDragStart(e); }
    void OnDrag(Engine::PointerEventData& e) override { OnQzDragMove(e); }
    void OnEndDrag(Engine::PointerEventData& e) override { OnQzDragEnd(e); }

    virtual void OnQzDragStart(Engine::PointerEventData& e);
    virtual void OnQzDragMove(Engine::PointerEventData& e);
    virtual void OnQzDragEnd(Engine::PointerEventData& e);
    // Starts the move back of a running drag.
    virtual void StopDrag(Engine::PointerEventData& e);
    virtual void OnMoveBackFinish();

    bool InDrag() const { return m_InDrag; }
    // The object that moves: the button's own unless set.
    Engine::SceneObject* DragObject() const;
    // The move back as a routine another routine can wait on.
    Engine::Routine MoveBack();

    template <class T> static void DescribeDragFields(Engine::TypeBuilder<T>& t)
    {
        DescribeButtonFields(t);
        using B = WeppUIDragButton;
        t.Field("m_EnableBackAnimation", static_cast<bool T::*>(&B::m_EnableBackAnimation))
            .Field("m_DragTrans", static_cast<Engine::Ref<Engine::SceneObject> T::*>(&B::m_DragTrans));
    }

    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_StartLocalPos;
    bool m_InDrag = false;
    bool m_EnableBackAnimation = false;
    Engine::Ref<Engine::SceneObject> m_DragTrans;

private:
    static Engine::Routine MoveBackRoutine(Engine::Ref<WeppUIDragButton> self);
};

} // namespace Quorvane

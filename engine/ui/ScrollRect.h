#pragma once

// A scroll view: dragging moves its content inside the viewport along the allowed axes; after
// the drag the content keeps its velocity and slows down (inertia), and content dragged past its
// edges springs back (elastic) or cannot leave them (clamped). Controls inside may forward their
// drags by calling OnBeginDrag, OnDrag and OnEndDrag with their event data.

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    // Numbered as game code stores them.
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The viewport; the scroll view's own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float e) { m_elasticity = e; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float s) { m_scrollSensitivity = s; }
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    bool IsDragging() const { return m_dragging; }
    UIEvent<Vector2>& OnValueChanged() { return m_onValueChanged; }

    // 0 at the left/bottom end of the content, 1 at the right/top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { m_velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // Inertia and springing back, after the frame's updates.
    void LateUpdate() override;

    static void RegisterFields(TypeBuilder<ScrollRect>& t);

protected:
    void OnDisable() override;

private:
    // Content bounds and view bounds in the viewport's local space.
    bool Bounds(Rect& content, Rect& view) const;
    // How far the content must move to be back inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    bool LocalPoint(const PointerEventData& e, Vector2& local) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    bool m_hasPrevious = false;
    UIEvent<Vector2> m_onValueChanged;
};

} // namespace Engine

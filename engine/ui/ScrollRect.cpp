/*
 * Turns drags, wheel input and leftover speed into moves of the content's anchored position,
 * limited by comparing content and view in the viewport's local space. The pointer handlers place
 * the content during a drag while LateUpdate samples its speed; after the drag, LateUpdate uses
 * that speed to glide or springs the content back. Each move goes through SetContentPosition,
 * which applies the axis flags and raises the value-changed event. OnDrag does nothing until
 * OnBeginDrag has stored its start points.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace Engine {

namespace {
const TypeRegistrar<ScrollRect, Component> s_type("ScrollRect", &ScrollRect::RegisterFields);

// Rubber-band: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // Grows with the stretch but stays below viewSize. A stretch of 100 in a view of 200 gives 100
    // * 0.55 / 200 = 0.275, then (1 - 1 / 1.275) * 200, about 43.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
} // namespace

void ScrollRect::RegisterFields(TypeBuilder<ScrollRect>& t)
{
    t.Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("movementType", &ScrollRect::m_movementType)
        .Field("elasticity", &ScrollRect::m_elasticity)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::m_onValueChanged);
}

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* v = m_viewport.Get())
        return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const
{
    RectTransform* c = m_content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
        return false;
    view = v->GetRect();
    // World corners take in scale and rotation between content and viewport; the result is the box
    // around them along the viewport's axes.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& w : corners) {
        Vector3 l = v->GetTransform().InverseTransformPoint(w);
        mn = Vector2::Min(mn, {l.x, l.y});
        mx = Vector2::Max(mx, {l.x, l.y});
    }
    content = Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
    return true;
}

// `delta` is a move not yet made, and the result is the correction to add to it, so callers can
// test a position before writing it.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Rect content, view;
    if (m_movementType == MovementType::Unrestricted || !Bounds(content, view))
        return {};
    Vector2 offset;
    auto axis = [](float cMin, float cMax, float vMin, float vMax, float d, bool alignMax) {
        cMin += d;
        cMax += d;
        // Content smaller than the view rests at the view's start: the left, or the top.
        if (cMax - cMin < vMax - vMin)
            return alignMax ? vMax - cMax : vMin - cMin;
        // Content 20..320 in a view 0..100 gives -20 here; content -250..50 leaves a gap at the
        // far end and gives 50 below.
        if (cMin > vMin)
            return vMin - cMin;
        if (cMax < vMax)
            return vMax - cMax;
        return 0.0f;
    };
    if (m_horizontal)
        offset.x = axis(content.XMin(), content.XMax(), view.XMin(), view.XMax(), delta.x, false);
    if (m_vertical)
        offset.y = axis(content.YMin(), content.YMax(), view.YMin(), view.YMax(), delta.y, true);
    return offset;
}

// A switched-off axis keeps its current value, and an unchanged position raises no event.
// Listeners run after the move, so they read the new position.
void ScrollRect::SetContentPosition(Vector2 position)
{
    RectTransform* c = m_content.Get();
    if (!c)
        return;
    Vector2 current = c->AnchoredPosition();
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    if (position == current)
        return;
    c->SetAnchoredPosition(position);
    m_onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::LocalPoint(const PointerEventData& e, Vector2& local) const
{
    RectTransform* v = Viewport();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.PressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e)
{
    if (e.button == PointerEventData::InputButton::Left)
        m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !m_content)
        return;
    if (!LocalPoint(e, m_pointerStart))
        return;
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    if (!m_dragging || e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !m_content)
        return;
    Vector2 local;
    if (!LocalPoint(e, local))
        return;
    // Worked out from the start of the drag, not the last event, so the slowing past an edge does
    // not build up from event to event.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    // Past the edges the content follows less (elastic) or stops (clamped).
    Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    // This puts the content exactly at the edge; elastic movement then gives part of the overshoot
    // back. Pulled 100 past the left edge of a view 200 wide, offset.x is -100 and RubberDelta
    // about -43, so it ends 43 past.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        Rect content, view;
        if (Bounds(content, view)) {
            if (offset.x != 0)
                position.x -= RubberDelta(offset.x, view.width);
            if (offset.y != 0)
                position.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e)
{
    if (e.button == PointerEventData::InputButton::Left)
        m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e)
{
    if (!IsActiveAndEnabled() || !m_content)
        return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (m_vertical && !m_horizontal) {
        // The stronger axis drives a vertical-only view: a scroll of (3, 1) ends as y = 3.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable()
{
    m_dragging = false;
    m_velocity = {};
    // Otherwise the first drag frame after enabling could measure speed from a stale position.
    m_hasPrevious = false;
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = m_content.Get();
    if (!c)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset.SqrMagnitude() > 0 || m_velocity.SqrMagnitude() > 0)) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? m_velocity.x : m_velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (m_movementType == MovementType::Elastic && o != 0) {
                // Spring back over about `elasticity` seconds.
                float k = m_elasticity > 0 ? 1 - std::exp(-dt / (m_elasticity * 0.25f)) : 1.0f;
                // k depends on dt, so the pace holds across frame rates: elasticity 0.1 and dt
                // 0.016 give 1 - exp(-0.64) = 0.47, and content 10 out moves 4.7. Zero elasticity
                // closes the whole gap at once.
                p += o * k;
                v = 0;
                // A remainder under half a unit is closed now, since the exponential alone only
                // creeps closer.
                if (std::fabs(o * (1 - k)) < 0.5f)
                    p += o * (1 - k);
            } else if (m_inertia) {
                // The rate is the share of speed left after one second: at 0.135, 1000 falls to
                // 135. Below 1 the glide ends.
                v *= std::pow(m_decelerationRate, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            Vector2 o = CalculateOffset(position - c->AnchoredPosition());
            position += o;
        }
        SetContentPosition(position);
    }
    // Blending evens out jumps between frames: at dt 0.016 the new sample weighs 0.16. Holding
    // still before release lets the speed fade.
    if (m_dragging && m_inertia && dt > 0 && m_hasPrevious) {
        Vector2 now = c->AnchoredPosition();
        Vector2 measured = (now - m_previousPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, measured, dt * 10);
    }
    m_previousPosition = c->AnchoredPosition();
    m_hasPrevious = true;
}

Vector2 ScrollRect::NormalizedPosition() const
{
    Rect content, view;
    if (!Bounds(content, view))
        return {};
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // Content that fits has no scroll range to divide by, so it reads as one end or the other.
        if (cSize <= vSize)
            return vMin > cMin ? 1.0f : 0.0f;
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(content.XMin(), content.width, view.XMin(), view.width),
            axis(content.YMin(), content.height, view.YMin(), view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // Each axis moves on its own, so changing both raises two events, the first with the old
    // vertical position.
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value)
{
    Rect content, view;
    if (!Bounds(content, view) || !m_content)
        return;
    // Reverses NormalizedPosition: 0.25 with content 300 and view 0..100 puts the left edge at
    // -50. Values outside 0..1 are not clamped.
    float target = view.XMin() - value * (content.width - view.width);
    Vector2 p = m_content->AnchoredPosition();
    p.x += target - content.XMin();
    // SetContentPosition drops changes on a switched-off axis, so the flag is forced on for this
    // call and then put back.
    bool was = m_horizontal;
    m_horizontal = true;
    SetContentPosition(p);
    m_horizontal = was;
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    Rect content, view;
    if (!Bounds(content, view) || !m_content)
        return;
    float target = view.YMin() - value * (content.height - view.height);
    Vector2 p = m_content->AnchoredPosition();
    p.y += target - content.YMin();
    bool was = m_vertical;
    m_vertical = true;
    SetContentPosition(p);
    m_vertical = was;
}

} // namespace Engine

/*
 * Plays the guide hints as routines that switch objects on and off and slide them about. A show
 * method stores the positions it is given, clears an earlier hint where needed and starts a
 * routine; the routine works from those fields, so later changes to them can reach a running hint.
 * Each routine holds a Ref to its component and tests it after a wait, because the object may be
 * gone by then. The matching hide method stops the routine and the movement and switches the
 * objects off. The circle and the manager share one blink and one placement of the arrow.
 */
#include "studio/ui/QzGuide.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzAction.h"
#include "studio/ui/QzTool.h"
#include "studio/ui/RectTransformExtensions.h"

#include <algorithm>

namespace Quorvane {
namespace {

using Engine::Ref;
using Engine::Vector3;

// In this and the following registrations the strings are the names the fields are registered
// under. They are separate from the C++ names, so renaming a member must not change its string by
// accident.
const Engine::TypeRegistrar<QzGuideArea, Engine::Component>
    s_area("QzGuideArea", [](Engine::TypeBuilder<QzGuideArea>& t) {
        t.Field("Collider_Up", &QzGuideArea::Collider_Up)
            .Field("Collider_Down", &QzGuideArea::Collider_Down)
            .Field("Collider_Left", &QzGuideArea::Collider_Left)
            .Field("Collider_Right", &QzGuideArea::Collider_Right);
    });
const Engine::TypeRegistrar<QzGuideCircle, Engine::Component>
    s_circle("QzGuideCircle", [](Engine::TypeBuilder<QzGuideCircle>& t) {
        t.Field("targetArrow", &QzGuideCircle::targetArrow)
            .Field("targetCircle", &QzGuideCircle::targetCircle)
            .Field("m_ArrowType", &QzGuideCircle::m_ArrowType)
            .Field("CircleEnable", &QzGuideCircle::CircleEnable)
            .Field("ArrowEnable", &QzGuideCircle::ArrowEnable);
    });
// The start and end positions are not registered: Play sets both before its routine reads them.
const Engine::TypeRegistrar<QzGuideDrag, Engine::Component>
    s_drag("QzGuideDrag", [](Engine::TypeBuilder<QzGuideDrag>& t) {
        t.Field("m_HandeImage", &QzGuideDrag::m_HandeImage)
            .Field("m_SpriteList", &QzGuideDrag::m_SpriteList)
            .Field("FingerLoop", &QzGuideDrag::FingerLoop)
            .Field("FingerMaxNum", &QzGuideDrag::FingerMaxNum);
    });
const Engine::TypeRegistrar<GuideCircle, Engine::Component>
    s_pulse("GuideCircle", [](Engine::TypeBuilder<GuideCircle>& t) {
        t.Field("StartScale", &GuideCircle::StartScale)
            .Field("EndScale", &GuideCircle::EndScale)
            .Field("m_time", &GuideCircle::m_time)
            .Field("m_delaytime", &GuideCircle::m_delaytime)
            .Field("m_StartColor", &GuideCircle::m_StartColor)
            .Field("m_EndAlpha", &GuideCircle::m_EndAlpha);
    });
const Engine::TypeRegistrar<QzGuideManager, Engine::Component>
    s_manager("QzGuideManager", [](Engine::TypeBuilder<QzGuideManager>& t) {
        t.Field("targetArrow", &QzGuideManager::targetArrow)
            .Field("targetCircle", &QzGuideManager::targetCircle)
            .Field("targetFinger", &QzGuideManager::targetFinger)
            .Field("targetTouch", &QzGuideManager::targetTouch)
            .Field("targetMirrorTouch", &QzGuideManager::targetMirrorTouch)
            .Field("m_GuideArea", &QzGuideManager::m_GuideArea)
            .Field("m_HandAnimation", &QzGuideManager::m_HandAnimation)
            .Field("m_HandClick", &QzGuideManager::m_HandClick)
            .Field("m_GuideDrag", &QzGuideManager::m_GuideDrag)
            .Field("FingerLoop", &QzGuideManager::FingerLoop)
            .Field("ToucPpointEnable", &QzGuideManager::ToucPpointEnable)
            .Field("TouchPoint", &QzGuideManager::TouchPoint)
            .Field("touchTweenPosition", &QzGuideManager::touchTweenPosition);
    });

constexpr float BlinkDelay = 0.25f;
constexpr float BlinkStep = 0.5f;

// Ignores a null object, so callers can pass an unset reference straight from Get().
void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The circle's blink: shown after a short delay, then its visibility flips every half second;
// with a count above 0 the tip hides after that many flips.
template <class Guide> Engine::Routine BlinkCircle(Ref<Guide> self, int count)
{
    co_yield Engine::WaitForSeconds{BlinkDelay};
    if (!self)
        co_return;
    SetActive(self->targetCircle.Get(), true);
    // With a count of 8 the circle appears at 0.25 s, flips at 0.75 s, 1.25 s and so on, and the
    // eighth flip comes at 4.25 s, where the tip is hidden at once. A count of 0 or less never
    // meets the limit.
    for (int flips = 0; count <= 0 || flips < count;) {
        co_yield Engine::WaitForSeconds{BlinkStep};
        if (!self)
            co_return;
        // Read again after every wait, since the circle can vanish while the guide lives on. A
        // missing circle still counts its flips, so the routine ends on time.
        Engine::SceneObject* circle = self->targetCircle.Get();
        SetActive(circle, circle && !circle->ActiveSelf());
        ++flips;
    }
    // This stops the routine that is running right now, so it has to stay the last step.
    self->HideTip();
}

// Works for both guide types because each has a targetArrow and a targetCircle. The arrow's tween
// is stopped before its object goes off.
template <class Guide> void HideGuideTip(Guide& guide)
{
    if (TweenPosition* arrow = guide.targetArrow.Get()) {
        arrow->Stop();
        arrow->GetSceneObject()->SetActive(false);
    }
    SetActive(guide.targetCircle.Get(), false);
}

} // namespace

// The circle is placed first, because the arrow's path is built from the local position the circle
// ends up with. With that at (100, 50, 0) and Left, the arrow runs from (-40, 50, 0) to (20, 50,
// 0) and is turned by -90 degrees.
void PlaceGuideTip(Engine::SceneObject& circle, TweenPosition& arrow, Vector3 tipPos, GuideArrowType type)
{
    circle.GetTransform().SetPosition(tipPos);
    const Vector3 p = circle.GetTransform().LocalPosition();
    arrow.move_time = 0.5f;
    float rotation = 0;
    switch (type) {
    case GuideArrowType::Left:
        arrow.end = Vector3(p.x - 80, p.y, p.z);
        arrow.from = Vector3(p.x - 140, p.y, p.z);
        rotation = -90;
        break;
    case GuideArrowType::Right:
        arrow.end = Vector3(p.x + 80, p.y, p.z);
        arrow.from = Vector3(p.x + 140, p.y, p.z);
        rotation = 90;
        break;
    case GuideArrowType::Up:
        arrow.end = Vector3(p.x, p.y + 80, p.z);
        arrow.from = Vector3(p.x, p.y + 140, p.z);
        rotation = 180;
        break;
    case GuideArrowType::Down:
        arrow.end = Vector3(p.x, p.y - 80, p.z);
        arrow.from = Vector3(p.x, p.y - 140, p.z);
        rotation = 0;
        break;
    default:
        // The circle and move_time are already set here; the arrow keeps its earlier path and
        // turn.
        return;
    }
    arrow.GetTransform().SetLocalEulerAngles(Vector3(0, 0, rotation));
}

void QzGuideArea::SetArea(Vector3 position, Engine::Vector2 size)
{
    GetTransform().SetPosition(position);
    const Engine::Vector2 window = QzTool::GetWindowSize();
    // Height left between the spot's top edge and the window's top, with position.y counted from
    // the centre. In a window 720 high, a spot at y 100 with height 60 has its top at 130, which
    // is 490 above the bottom edge, so h is 230.
    const float h = window.y - (position.y + size.y * 0.5f + window.y * 0.5f);
    if (Engine::RectTransform* up = Collider_Up.Get()) {
        Vostrel::RectTransformExtensions::SetSize(*up, Engine::Vector2(window.x, h));
        Vector3 local = up->GetTransform().LocalPosition();
        // Puts the blocker's centre half its own height above the spot's top edge, relative to the
        // area. For the same spot this is (60 + 230) / 2 = 145, so a centred blocker spans 30 to
        // 260, and 260 above y 100 is the window's top at 360.
        local.y = (size.y + h) * 0.5f;
        up->GetTransform().SetLocalPosition(local);
    }
}

void QzGuideCircle::SetTipPosition(Vector3 position, GuideArrowType type)
{
    m_TipPos = position;
    m_ArrowType = type;
}

void QzGuideCircle::ShowTip(Vector3 position, GuideArrowType type)
{
    SetTipPosition(position, type);
    ShowTip(DefaultBlinks);
}

// HideTip comes first because it stops all routines of this component; called after StartRoutine
// it would end the new blink too. The circle stays hidden here until the blink shows it after its
// delay.
void QzGuideCircle::ShowTip(int count)
{
    HideTip();
    TweenPosition* arrow = targetArrow.Get();
    if (targetCircle && arrow)
        PlaceGuideTip(*targetCircle, *arrow, m_TipPos, m_ArrowType);
    // ArrowEnable decides only whether the arrow is shown; its path has been set either way.
    if (arrow && ArrowEnable)
        arrow->GetSceneObject()->SetActive(true);
    m_CircleRoutine = StartRoutine(Blink(Ref<QzGuideCircle>(this), count));
}

void QzGuideCircle::HideTip()
{
    StopAllRoutines();
    HideGuideTip(*this);
}

// Gives the shared template the concrete component type, through which it reaches targetCircle and
// HideTip.
Engine::Routine QzGuideCircle::Blink(Ref<QzGuideCircle> self, int count) { return BlinkCircle(self, count); }

// Stop switches the object off, so it must be switched on again before the new routine is started.
void QzGuideDrag::Play(Vector3 start, Vector3 end, bool loop)
{
    Stop();
    FingerLoop = loop;
    FingerStartPos = start;
    FingerEndPos = end;
    GetSceneObject()->SetActive(true);
    GetTransform().SetPosition(start);
    m_DragRoutine = StartRoutine(DragLoop(Ref<QzGuideDrag>(this)));
}

void QzGuideDrag::Stop()
{
    QzAction::Stop(GetSceneObject());
    StopRoutine(m_DragRoutine);
    QzAction::Stop(GetSceneObject());
    GetSceneObject()->SetActive(false);
}

// One cycle takes 0.1 s for each sprite, then 0.3 s, 1.3 s and 0.3 s: with four sprites, 2.3 s.
// The hand slides for 0.8 s of the 1.3 s and rests at the end point for the other 0.5 s.
Engine::Routine QzGuideDrag::DragLoop(Ref<QzGuideDrag> self)
{
    co_yield Engine::WaitForSeconds{0.1f};
    if (!self)
        co_return;
    self->GetSceneObject()->SetActive(true);
    for (int cycles = 0;;) {
        // Tested before a cycle starts, so a FingerMaxNum of 0 without looping hides the object
        // and plays nothing.
        if (cycles >= self->FingerMaxNum && !self->FingerLoop) {
            self->GetSceneObject()->SetActive(false);
            co_return;
        }
        self->GetTransform().SetPosition(self->FingerStartPos);
        Engine::Image* hand = self->m_HandeImage.Get();
        SetActive(hand ? hand->GetSceneObject() : nullptr, true);
        for (size_t i = 0; i < self->m_SpriteList.size(); ++i) {
            if (Engine::Image* image = self->m_HandeImage.Get())
                image->SetSprite(self->m_SpriteList[i]);
            co_yield Engine::WaitForSeconds{0.1f};
            if (!self)
                co_return;
        }
        co_yield Engine::WaitForSeconds{0.3f};
        if (!self)
            co_return;
        QzAction::Move(self->GetSceneObject(), self->FingerEndPos, 0.8f, QzAction::Ease::Linear);
        co_yield Engine::WaitForSeconds{1.3f};
        if (!self)
            co_return;
        // Looped cycles are not counted. If FingerLoop is cleared during play, up to FingerMaxNum
        // further cycles follow, counting the one in progress.
        if (!self->FingerLoop)
            ++cycles;
        // The hand is hidden before the next cycle puts it back at the start, so the jump back is
        // not seen.
        hand = self->m_HandeImage.Get();
        SetActive(hand ? hand->GetSceneObject() : nullptr, false);
        co_yield Engine::WaitForSeconds{0.3f};
        if (!self)
            co_return;
    }
}

// If no object carries the canvas tag either, the template is instantiated with a null parent.
QzGuideManager* QzGuideManager::Create(Engine::Transform* parent)
{
    if (!parent)
        if (Engine::SceneObject* canvas = Engine::SceneObject::FindWithTag("Canvas_UI"))
            parent = &canvas->GetTransform();
    Engine::SceneObject* guide = WeppLoad::Instantiate(TemplatePath, parent, WeppLoad::TransStayOption::Local);
    if (!guide)
        return nullptr;
    guide->GetTransform().SetLocalScale(Vector3(1, 1, 1));
    return guide->GetComponent<QzGuideManager>();
}

void QzGuideManager::SetTipPosition(Vector3 position, GuideArrowType type)
{
    mTipPos = position;
    mType = type;
}

void QzGuideManager::ShowTip(Vector3 position, GuideArrowType type)
{
    SetTipPosition(position, type);
    ShowTip(8);
}

void QzGuideManager::ShowTip(int count)
{
    TweenPosition* arrow = targetArrow.Get();
    if (targetCircle && arrow)
        PlaceGuideTip(*targetCircle, *arrow, mTipPos, mType);
    if (arrow && ArrowEnable)
        arrow->GetSceneObject()->SetActive(true);
    // The handle is overwritten here, and it is the only one HideTip uses to stop a blink.
    m_CircleRoutine = StartRoutine(Blink(Ref<QzGuideManager>(this), count));
}

// Stops just the blink, unlike QzGuideCircle: the finger routines run on this same component and
// must survive the hiding of a tip.
void QzGuideManager::HideTip()
{
    StopRoutine(m_CircleRoutine);
    HideGuideTip(*this);
}

Engine::Routine QzGuideManager::Blink(Ref<QzGuideManager> self, int count) { return BlinkCircle(self, count); }

// HideFinger clears FingerLoop, so the new value has to be stored after that call. The finger is
// placed while still hidden; the routine shows it after 0.1 s.
void QzGuideManager::ShowFinger(Vector3 start, Vector3 end, bool loop)
{
    HideFinger();
    FingerLoop = loop;
    FingerStartPos = start;
    FingerEndPos = end;
    if (Engine::SceneObject* finger = targetFinger.Get())
        finger->GetTransform().SetPosition(start);
    m_FingerRoutine = StartRoutine(FingerCycles(Ref<QzGuideManager>(this)));
}

// The start point travels to the routine as the finger's own position, not through FingerStartPos.
// FingerEndPos is shared with the repeated slide, which HideFinger has just stopped.
void QzGuideManager::StartOnceFingerTip(Vector3 start, Vector3 end)
{
    HideFinger();
    if (Engine::SceneObject* finger = targetFinger.Get())
        finger->GetTransform().SetPosition(start);
    FingerEndPos = end;
    m_OnceFingerRoutine = StartRoutine(OnceFinger(Ref<QzGuideManager>(this)));
}

// Stops both finger routines, whichever was started, so at most one of them drives the finger
// after a new show call.
void QzGuideManager::HideFinger()
{
    Engine::SceneObject* finger = targetFinger.Get();
    SetActive(finger, false);
    if (finger)
        QzAction::Stop(finger);
    StopRoutine(m_FingerRoutine);
    StopRoutine(m_OnceFingerRoutine);
    FingerLoop = false;
}

Engine::Routine QzGuideManager::FingerCycles(Ref<QzGuideManager> self)
{
    if (Engine::SceneObject* finger = self->targetFinger.Get())
        QzAction::Stop(finger);
    co_yield Engine::WaitForSeconds{0.1f};
    if (!self || !self->targetFinger)
        co_return;
    self->targetFinger->SetActive(true);
    // Speed is constant, so time follows distance: a path of 2.6 units takes 0.5 s and a cycle 1 s
    // with the rest. It is worked out once, before the first cycle.
    const float slideTime = Vector3::Distance(self->FingerStartPos, self->FingerEndPos) / FingerSpeed;
    // Looped cycles count here, unlike in the drag hint: clearing FingerLoop after the third cycle
    // or later ends the hint once the current slide is over.
    for (int cycle = 0; self->FingerLoop || cycle < FingerMaxNum; ++cycle) {
        Engine::SceneObject* finger = self->targetFinger.Get();
        finger->GetTransform().SetPosition(self->FingerStartPos);
        QzAction::Move(finger, self->FingerEndPos, slideTime, QzAction::Ease::Linear);
        co_yield Engine::WaitForSeconds{slideTime + 0.5f};
        if (!self || !self->targetFinger)
            co_return;
    }
    self->targetFinger->SetActive(false);
}

// The slide takes 0.8 s whatever the distance, and the finger then rests for 0.2 s before it is
// hidden.
Engine::Routine QzGuideManager::OnceFinger(Ref<QzGuideManager> self)
{
    Engine::SceneObject* finger = self->targetFinger.Get();
    if (!finger)
        co_return;
    const Vector3 start = finger->GetTransform().Position();
    finger->SetActive(true);
    finger->GetTransform().SetPosition(start); // an interface element lays itself out when enabled
    QzAction::Move(finger, self->FingerEndPos, 0.8f, QzAction::Ease::Linear);
    co_yield Engine::WaitForSeconds{1.0f};
    if (self && self->targetFinger)
        self->targetFinger->SetActive(false);
}

void QzGuideManager::PlaceAndShow(Engine::SceneObject* hand, Vector3 position)
{
    if (!hand)
        return;
    // Shown first: an interface element lays itself out again when it is enabled.
    hand->SetActive(true);
    hand->GetTransform().SetPosition(position);
}

// Reads the spot from the hand itself, so the hand must be placed before this is called. Without a
// hand or an area nothing changes.
void QzGuideManager::ShowArea(Engine::SceneObject* hand, Engine::Vector2 size)
{
    QzGuideArea* area = m_GuideArea.Get();
    if (!area || !hand)
        return;
    area->GetSceneObject()->SetActive(true);
    area->SetArea(hand->GetTransform().LocalPosition(), size);
}

void QzGuideManager::ShowTouch(Vector3 position) { PlaceAndShow(targetTouch.Get(), position); }

// The size is what brings in the blocker; the overload without one shows the hand alone and leaves
// the area as it is.
void QzGuideManager::ShowTouch(Vector3 position, Engine::Vector2 size)
{
    if (ToucPpointEnable)
        if (Engine::Image* point = TouchPoint.Get())
            point->GetSceneObject()->SetActive(true);
    PlaceAndShow(targetTouch.Get(), position);
    ShowArea(targetTouch.Get(), size);
}

void QzGuideManager::ShowMirrorTouch(Vector3 position) { PlaceAndShow(targetMirrorTouch.Get(), position); }

void QzGuideManager::ShowHandClick(Vector3 position) { PlaceAndShow(m_HandClick.Get(), position); }

void QzGuideManager::ShowTouchAnimation(Vector3 position, Engine::Vector2 size)
{
    PlaceAndShow(m_HandAnimation.Get(), position);
    ShowArea(m_HandAnimation.Get(), size);
}

// The blocker area is shared between the hands. Hiding the touch, the mirror touch or the touch
// animation switches it off, even if another of these hands is still on show.
void QzGuideManager::HideTouch()
{
    SetActive(targetTouch.Get(), false);
    SetActive(m_GuideArea ? m_GuideArea->GetSceneObject() : nullptr, false);
}

void QzGuideManager::HideMirrorTouch()
{
    SetActive(targetMirrorTouch.Get(), false);
    SetActive(m_GuideArea ? m_GuideArea->GetSceneObject() : nullptr, false);
}

void QzGuideManager::HideTouchAnimation()
{
    SetActive(m_HandAnimation.Get(), false);
    SetActive(m_GuideArea ? m_GuideArea->GetSceneObject() : nullptr, false);
}

void QzGuideManager::HideHandClick() { SetActive(m_HandClick.Get(), false); }

// Only the hints go off; the guide's own object stays active and can show the next one.
void QzGuideManager::Stop()
{
    HideFinger();
    HideTip();
    HideTouch();
    HideTouchAnimation();
    HideHandClick();
    HideMirrorTouch();
    if (QzGuideDrag* drag = m_GuideDrag.Get())
        drag->Stop();
}

void GuideCircle::OnEnable()
{
    Engine::Debug::Log("GuideCircle: pulse on " + GetSceneObject()->Name());
    // Keeps a second pulse from starting beside a running one; OnDisable clears the flag so that
    // the next enable can start again.
    if (m_running)
        return;
    m_running = true;
    m_Routine = StartRoutine(Pulse(Ref<GuideCircle>(this)));
}

// The scale is reset last, because a scaling still in progress would overwrite it. The colour is
// left as it is, since the next pulse sets it when it begins.
void GuideCircle::OnDisable()
{
    m_running = false;
    StopRoutine(m_Routine);
    QzAction::Stop(GetSceneObject());
    GetTransform().SetLocalScale(StartScale);
}

Engine::Routine GuideCircle::Pulse(Ref<GuideCircle> self)
{
    QzAction::Stop(self->GetSceneObject());
    while (self) {
        self->GetTransform().SetLocalScale(self->StartScale);
        // The growth runs on its own while the loop below steps the fade. Both must ignore the
        // time scale, or they would drift apart when the game is slowed or paused.
        QzAction::ScaleTo(self->GetSceneObject(), self->EndScale, self->m_time, QzAction::Ease::Linear)
            .SetIgnoreTimeScale(true);
        Engine::Image* image = self->GetSceneObject()->GetComponent<Engine::Image>();
        if (image)
            image->SetColor(self->m_StartColor);
        for (float t = 0; self && t < self->m_time;) {
            co_yield Engine::WaitForNextFrame{};
            if (!self)
                co_return;
            // Capping at m_time makes the last step land exactly on m_EndAlpha's alpha, however
            // long the frame was.
            t = std::min(t + Engine::Time::UnscaledDeltaTime(), self->m_time);
            // The loop is entered only with a positive m_time, but the field is public and may
            // drop to 0 during the wait; the test avoids dividing by it.
            const float span = self->m_time > 0 ? t / self->m_time : 1.0f;
            // Linear from the start alpha to the end alpha: going from 1 to 0.2, a quarter of the
            // way through gives 0.2 + 0.75 * 0.8 = 0.8.
            const float alpha = self->m_EndAlpha.a + (1 - span) * (self->m_StartColor.a - self->m_EndAlpha.a);
            if ((image = self->GetSceneObject()->GetComponent<Engine::Image>()))
                image->SetColor(Engine::Color(1, 1, 1, alpha));
        }
        if (!self)
            co_return;
        if (self->m_time <= 0 && self->m_delaytime <= 0)
            co_yield Engine::WaitForNextFrame{}; // a pulse of no length still takes a frame
        else
            co_yield Engine::WaitForSecondsRealtime{self->m_delaytime};
    }
}

} // namespace Quorvane

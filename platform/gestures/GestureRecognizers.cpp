/*
 * Turns each frame's fingers into tap, swipe, drag, pinch, twist and single-finger records.
 * Process first condenses the fingers into a Snapshot. Tap and swipe pass it to Track and judge
 * the touch by its start, end and duration; drag, pinch and twist give Advance a measure and a
 * threshold, and it calls back when a record is due. The two detectors keep no state and report
 * straight from the finger flags.
 */
#include "platform/gestures/GestureRecognizers.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <cmath>

namespace Platform::Gestures {
namespace {

using Engine::Vector2;

const Engine::TypeRegistrar<TapRecognizer, GestureRecognizer, Engine::Component> s_tap("TapRecognizer");
const Engine::TypeRegistrar<SwipeRecognizer, GestureRecognizer, Engine::Component> s_swipe("SwipeRecognizer");
const Engine::TypeRegistrar<DragRecognizer, GestureRecognizer, Engine::Component> s_drag("DragRecognizer");
const Engine::TypeRegistrar<PinchRecognizer, GestureRecognizer, Engine::Component> s_pinch("PinchRecognizer");
const Engine::TypeRegistrar<TwistRecognizer, GestureRecognizer, Engine::Component> s_twist("TwistRecognizer");
const Engine::TypeRegistrar<FingerDownDetector, GestureRecognizer, Engine::Component> s_down("FingerDownDetector");
const Engine::TypeRegistrar<FingerUpDetector, GestureRecognizer, Engine::Component> s_up("FingerUpDetector");

// The pointers lead into the vector given to Take, so a snapshot must not outlive that vector.
struct Snapshot {
    int down = 0;     // fingers down now
    int lifted = 0;   // fingers that went up this frame
    Vector2 centroid; // of the fingers down, else of those lifted
    std::vector<const Finger*> downFingers;
};

// Lifted fingers count towards the centroid only once none is down. Fingers held at (100, 200) and
// (300, 400) give (200, 300), whatever a third one lifting in that frame does.
Snapshot Take(const std::vector<Finger>& fingers)
{
    Snapshot s;
    Vector2 sumDown, sumUp;
    for (const auto& f : fingers) {
        if (f.down) {
            ++s.down;
            sumDown += f.position;
            s.downFingers.push_back(&f);
        } else if (f.wentUp) {
            ++s.lifted;
            sumUp += f.position;
        }
    }
    if (s.down > 0)
        s.centroid = sumDown * (1.0f / static_cast<float>(s.down));
    else if (s.lifted > 0)
        s.centroid = sumUp * (1.0f / static_cast<float>(s.lifted));
    return s;
}

// Degrees from -180 to 180, with 0 pointing right and 90 pointing up.
float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Engine::Mathf::Rad2Deg; }

} // namespace

GestureRecognizer::~GestureRecognizer() { GestureInput::Remove(this); }

void GestureRecognizer::OnEnable() { GestureInput::Add(this); }

void GestureRecognizer::OnDisable()
{
    // Leaving the list comes first, then the gesture under way is dropped without an Ended record.
    GestureInput::Remove(this);
    Reset();
}

// A touch begins only on a frame whose finger count fits, but then lasts until no finger is down,
// even if the count changes. m_failed is cleared only at the next beginning, so a failure set
// during the touch still holds on the Lifted frame.
DiscreteGestureRecognizer::Touch DiscreteGestureRecognizer::Track(int down, int lifted, Vector2 centroid, float now)
{
    if (!m_tracking) {
        if (down == 0 || !CountFits(down))
            return Touch::None;
        m_tracking = true;
        m_failed = false;
        m_start = m_last = centroid;
        m_startTime = now;
        return Touch::Began;
    }
    if (down > 0) {
        m_last = centroid;
        if (IsExclusive() && down > RequiredFingerCount())
            m_failed = true;
        return Touch::Moved;
    }
    m_tracking = false;
    // The fingers just lifted give the final position; without them m_last keeps the one from the
    // frame before.
    if (lifted > 0)
        m_last = centroid;
    return Touch::Lifted;
}

void TapRecognizer::Process(const std::vector<Finger>& fingers, float now)
{
    Snapshot s = Take(fingers);
    const Touch touch = Track(s.down, s.lifted, s.centroid, now);
    // This must follow Track, which has just updated m_last and, for a new touch, the start. With
    // the default tolerance of 20, a move of (15, 10) is about 18 pixels and passes, while (15,
    // 15) is about 21 and does not.
    const bool tooFarOrLong = (m_last - m_start).Magnitude() > moveTolerance || now - m_startTime > maxDuration;
    // Such a finger is never seen down, so Track has no touch to follow and the tap is raised
    // here, with an elapsed time of 0.
    if (touch == Touch::None && s.down == 0 && s.lifted > 0 && CountFits(s.lifted)) {
        // Down and up within one frame.
        TapGesture tap;
        tap.phase = GesturePhase::Ended;
        tap.position = tap.startPosition = s.centroid;
        tap.fingerCount = s.lifted;
        Deliver(OnGesture, tap, &IGestureMessageHandler::OnTap);
    } else if (touch == Touch::Moved && tooFarOrLong) {
        // The failure sticks: a finger that wanders 30 pixels off and comes back before lifting is
        // no tap.
        m_failed = true;
    } else if (touch == Touch::Lifted && !m_failed && !tooFarOrLong) {
        TapGesture tap;
        tap.phase = GesturePhase::Ended;
        tap.position = m_last;
        tap.startPosition = m_start;
        tap.fingerCount = RequiredFingerCount();
        tap.elapsedTime = now - m_startTime;
        Deliver(OnGesture, tap, &IGestureMessageHandler::OnTap);
    }
}

void SwipeRecognizer::Process(const std::vector<Finger>& fingers, float now)
{
    Snapshot s = Take(fingers);
    // Track has to run every frame to follow the touch, although a swipe is decided only when the
    // last finger lifts.
    if (Track(s.down, s.lifted, s.centroid, now) != Touch::Lifted)
        return;
    // Only the straight line from start to end counts, not the path between. Moving (80, -60) in
    // 0.25 seconds is 100 pixels at 400 pixels per second, and goes Right.
    Vector2 move = m_last - m_start;
    float duration = now - m_startTime;
    if (m_failed || move.Magnitude() < minDistance || duration > maxDuration)
        return;
    SwipeGesture swipe;
    swipe.phase = GesturePhase::Ended;
    swipe.position = m_last;
    swipe.startPosition = m_start;
    swipe.fingerCount = RequiredFingerCount();
    swipe.elapsedTime = duration;
    swipe.move = move;
    // Start and end can carry the same time, which would divide by zero.
    swipe.velocity = duration > 0 ? move.Magnitude() / duration : 0.0f;
    // The longer axis decides and a tie goes to the horizontal one, so (60, 60) is Right.
    if (std::fabs(move.x) >= std::fabs(move.y))
        swipe.direction = move.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
    else
        swipe.direction = move.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
    Deliver(OnGesture, swipe, &IGestureMessageHandler::OnSwipe);
}

void DragRecognizer::Process(const std::vector<Finger>& fingers, float now)
{
    Snapshot s = Take(fingers);
    // The centroid serves as both the measure and the start position. With the default tolerance
    // of 5, a finger moving 3, 7 and then 12 pixels from its start raises nothing, then Started
    // with a delta of 7, then Updated with 5, so the deltas add up to the total.
    Advance(
        s.down > 0 && CountFits(s.down), s.centroid, s.centroid, now,
        [](Vector2 from, Vector2 to) { return to - from; },
        [this](Vector2 move) { return move.Magnitude() >= moveTolerance; },
        [&](GesturePhase phase, Vector2 delta) {
            // When the count stops fitting, m_last still holds the last fitting position, so Ended
            // is placed there with a zero delta.
            auto drag = MakeRecord<DragGesture>(phase, m_last, RequiredFingerCount(), now);
            drag.deltaMove = delta;
            drag.totalMove = m_last - m_start;
            Deliver(OnGesture, drag, &IGestureMessageHandler::OnDrag);
        });
}

void PinchRecognizer::Process(const std::vector<Finger>& fingers, float now)
{
    Snapshot s = Take(fingers);
    // Two fingers are demanded whatever the required count is, because the gap reads the first two
    // entries of downFingers.
    const bool fits = s.down >= 2 && CountFits(s.down);
    // Without a fit the value is only a filler that Advance does not read. The gap shrinks as the
    // fingers close, so going from 106 to 90 gives a delta of -16.
    float gap = fits ? (s.downFingers[0]->position - s.downFingers[1]->position).Magnitude() : m_last;
    Advance(
        fits, gap, s.centroid, now, [](float from, float to) { return to - from; },
        [this](float delta) { return std::fabs(delta) >= minDelta; },
        [&](GesturePhase phase, float delta) {
            // Once the count no longer fits, the centroid may be that of a single remaining
            // finger, so Ended is placed at the gesture's start instead.
            auto pinch = MakeRecord<PinchGesture>(phase, fits ? s.centroid : m_start, 2, now);
            pinch.delta = delta;
            pinch.gap = m_last;
            Deliver(OnGesture, pinch, &IGestureMessageHandler::OnPinch);
        });
}

void TwistRecognizer::Process(const std::vector<Finger>& fingers, float now)
{
    Snapshot s = Take(fingers);
    const bool fits = s.down >= 2 && CountFits(s.down);
    // The angle of the line from the finger that landed first to the second; keeping that order
    // stops it from flipping by half a turn.
    float angle = fits ? AngleOf(s.downFingers[1]->position - s.downFingers[0]->position) : m_last;
    Advance(
        fits, angle, s.centroid, now, [](float from, float to) { return Engine::Mathf::DeltaAngle(from, to); },
        [this](float delta) { return std::fabs(delta) >= minDeltaAngle; },
        [&](GesturePhase phase, float delta) {
            auto twist = MakeRecord<TwistGesture>(phase, fits ? s.centroid : m_start, 2, now);
            twist.deltaRotation = delta;
            twist.totalRotation = Engine::Mathf::DeltaAngle(m_startValue, m_last);
            Deliver(OnGesture, twist, &IGestureMessageHandler::OnTwist);
        });
}

// Neither the required finger count nor exclusivity plays a part here: each finger that lands gets
// its own record.
void FingerDownDetector::Process(const std::vector<Finger>& fingers, float)
{
    for (const auto& f : fingers)
        if (f.wentDown)
            Deliver(OnFingerDown, FingerDownEvent{f.id, f.position}, &IGestureMessageHandler::OnFingerDown);
}

void FingerUpDetector::Process(const std::vector<Finger>& fingers, float now)
{
    for (const auto& f : fingers)
        if (f.wentUp)
            Deliver(OnFingerUp, FingerUpEvent{f.id, f.position, now - f.startTime},
                    &IGestureMessageHandler::OnFingerUp);
}

} // namespace Platform::Gestures

#pragma once

// Gesture recognizers: components that watch the fingers (see GestureInput.h) and raise typed
// gesture records to their listeners. Each has a required finger count; an exclusive recognizer
// takes part only while exactly that many fingers are down (so a one-finger drag stops when a
// second finger lands and a two-finger drag begins), a non-exclusive one while at least that
// many are. With UseSendMessage on (the default) records also go to the components of the
// recognizer's object that implement IGestureMessageHandler.
//
// Distances are screen pixels and times unscaled seconds; each threshold can be set.

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentMessages.h"
#include "platform/gestures/Gesture.h"
#include "platform/gestures/GestureInput.h"

#include <functional>
#include <utility>
#include <vector>

namespace Platform::Gestures {

// Listeners of one kind of record, called in the order added. A listener may add or remove
// listeners; the change applies from the next record. A throwing listener is logged.
template <class Record> class GestureEvent {
public:
    int AddListener(std::function<void(const Record&)> listener)
    {
        int id = m_nextId++;
        m_listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id)
    {
        std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    size_t ListenerCount() const { return m_listeners.size(); }
    void Raise(const Record& record) const
    {
        auto snapshot = m_listeners;
        for (auto& [id, listener] : snapshot) {
            try {
                listener(record);
            } catch (...) {
                Engine::Debug::LogError("Gesture listener failed: " + Engine::Debug::DescribeCurrentException());
            }
        }
    }

private:
    std::vector<std::pair<int, std::function<void(const Record&)>>> m_listeners;
    int m_nextId = 1;
};

class IGestureMessageHandler {
public:
    virtual ~IGestureMessageHandler() = default;
    virtual void OnTap(const TapGesture&) {}
    virtual void OnSwipe(const SwipeGesture&) {}
    virtual void OnDrag(const DragGesture&) {}
    virtual void OnPinch(const PinchGesture&) {}
    virtual void OnTwist(const TwistGesture&) {}
    virtual void OnFingerDown(const FingerDownEvent&) {}
    virtual void OnFingerUp(const FingerUpEvent&) {}
};

class GestureRecognizer : public Engine::Component {
public:
    ~GestureRecognizer() override;

    int RequiredFingerCount() const { return m_requiredFingers; }
    void SetRequiredFingerCount(int count) { m_requiredFingers = count < 1 ? 1 : count; }
    bool IsExclusive() const { return m_exclusive; }
    void SetExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool UseSendMessage() const { return m_sendMessage; }
    void SetUseSendMessage(bool send) { m_sendMessage = send; }

    // One frame of fingers; GestureInput calls it.
    virtual void Process(const std::vector<Finger>& fingers, float now) = 0;
    // Drops a gesture under way without a record.
    virtual void Reset() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool CountFits(int down) const { return m_exclusive ? down == m_requiredFingers : down >= m_requiredFingers; }
    template <class Record>
    void Deliver(const GestureEvent<Record>& event, const Record& record,
                 void (IGestureMessageHandler::*message)(const Record&));

private:
    int m_requiredFingers = 1;
    bool m_exclusive = false;
    bool m_sendMessage = true;
};

// Shared by the discrete recognizers: follows one touch from the frame the finger count fits
// until every finger is up. An exclusive recognizer that sees more fingers than it needs marks
// the touch failed.
class DiscreteGestureRecognizer : public GestureRecognizer {
public:
    void Reset() override { m_tracking = false; }

protected:
    enum class Touch { None, Began, Moved, Lifted };
    // One frame of the touch: None while there is none, Lifted on the frame its last finger went
    // up, with m_last where the fingers were last seen.
    Touch Track(int down, int lifted, Engine::Vector2 centroid, float now);

    bool m_failed = false;
    Engine::Vector2 m_start;
    Engine::Vector2 m_last;
    float m_startTime = 0;

private:
    bool m_tracking = false;
};

class TapRecognizer : public DiscreteGestureRecognizer {
public:
    GestureEvent<TapGesture> OnGesture;
    float maxDuration = 0.5f;
    float moveTolerance = 20.0f;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

class SwipeRecognizer : public DiscreteGestureRecognizer {
public:
    GestureEvent<SwipeGesture> OnGesture;
    float minDistance = 50.0f;
    float maxDuration = 0.75f;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

// Shared by the continuous recognizers, over the measure each follows (a position, a gap, an
// angle): possible once the finger count fits, started once the measure has changed from its
// start by the recognizer's threshold, updated while it changes, ended when the count no longer
// fits.
template <class Measure> class ContinuousGestureRecognizer : public GestureRecognizer {
public:
    void Reset() override { m_state = State::Idle; }

protected:
    // One frame. `value` is this frame's measure and is read only while `fits`; `change(from, to)`
    // is the change between two measures; `passes(change)` says whether a change from the start
    // begins the gesture; `record(phase, delta)` raises a record once m_last holds the new measure.
    template <class Change, class Passes, class Record>
    void Advance(bool fits, Measure value, Engine::Vector2 centroid, float now, Change change, Passes passes,
                 Record record);
    // A record with the fields every gesture has filled in for this frame.
    template <class Record>
    Record MakeRecord(GesturePhase phase, Engine::Vector2 position, int fingers, float now) const
    {
        Record record;
        record.phase = phase;
        record.position = position;
        record.startPosition = m_start;
        record.fingerCount = fingers;
        record.elapsedTime = now - m_startTime;
        return record;
    }

    Engine::Vector2 m_start;
    float m_startTime = 0;
    Measure m_startValue{};
    Measure m_last{};

private:
    enum class State { Idle, Possible, Active };
    State m_state = State::Idle;
};

class DragRecognizer : public ContinuousGestureRecognizer<Engine::Vector2> {
public:
    GestureEvent<DragGesture> OnGesture;
    float moveTolerance = 5.0f;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

class PinchRecognizer : public ContinuousGestureRecognizer<float> {
public:
    PinchRecognizer() { SetRequiredFingerCount(2); }
    GestureEvent<PinchGesture> OnGesture;
    float minDelta = 5.0f;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

class TwistRecognizer : public ContinuousGestureRecognizer<float> {
public:
    TwistRecognizer() { SetRequiredFingerCount(2); }
    GestureEvent<TwistGesture> OnGesture;
    float minDeltaAngle = 5.0f;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

class FingerDownDetector : public GestureRecognizer {
public:
    GestureEvent<FingerDownEvent> OnFingerDown;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

class FingerUpDetector : public GestureRecognizer {
public:
    GestureEvent<FingerUpEvent> OnFingerUp;
    void Process(const std::vector<Finger>& fingers, float now) override;
};

template <class Record>
void GestureRecognizer::Deliver(const GestureEvent<Record>& event, const Record& record,
                                void (IGestureMessageHandler::*message)(const Record&))
{
    event.Raise(record);
    if (!m_sendMessage)
        return;
    Engine::SendToComponents(GetSceneObject(), "gesture message", [&](Engine::Component& c) {
        if (auto* handler = dynamic_cast<IGestureMessageHandler*>(&c))
            (handler->*message)(record);
    });
}

template <class Measure>
template <class Change, class Passes, class Record>
void ContinuousGestureRecognizer<Measure>::Advance(bool fits, Measure value, Engine::Vector2 centroid, float now,
                                                   Change change, Passes passes, Record record)
{
    switch (m_state) {
    case State::Idle:
        if (fits) {
            m_state = State::Possible;
            m_startValue = m_last = value;
            m_start = centroid;
            m_startTime = now;
        }
        break;
    case State::Possible:
        if (!fits) {
            m_state = State::Idle;
        } else if (Measure delta = change(m_startValue, value); passes(delta)) {
            m_state = State::Active;
            m_last = value;
            record(GesturePhase::Started, delta);
        }
        break;
    case State::Active:
        if (!fits) {
            m_state = State::Idle;
            record(GesturePhase::Ended, Measure{});
        } else if (value != m_last) {
            Measure delta = change(m_last, value);
            m_last = value;
            record(GesturePhase::Updated, delta);
        }
        break;
    }
}

} // namespace Platform::Gestures

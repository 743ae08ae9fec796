/*
 * Turns queued input events into a per-frame picture of touches, mouse, keys and typed text. The
 * InputDriver functions only queue events; the getters see nothing of them until Update, hooked
 * into the frame loop's Input phase, clears last frame's edges, applies the queue, lets a touch
 * stand in for the mouse and calls the listeners. They share one static State. An event for a
 * finger, button or key that has already changed phase in this Update stays queued for a later
 * one, so a quick press and release is not lost.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/RuntimeModule.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <deque>
#include <set>

namespace Engine {

namespace {

// One queued change. `position` is a place for touches and mouse moves, but the delta for Scroll.
struct Event {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        KeyDown,
        KeyUp,
        Text
    };
    Kind kind;
    int id = 0; // finger, button or key
    Vector2 position;
    std::string text;
};

// `buttons` and `keys` last until a release or a reset; their Down and Up partners, `scroll` and
// `typed` cover one Update.
struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool simulateMouse = true;
    Vector2 mouse;
    Vector2 scroll;
    bool buttons[3] = {false, false, false};
    bool buttonsDown[3] = {false, false, false};
    bool buttonsUp[3] = {false, false, false};
    std::set<int> keys, keysDown, keysUp;
    std::string typed;
    // The finger that stands in for mouse button 0.
    int mouseFinger = -1;
    // Set by a mouse move or press event, not by a touch that stands in for the mouse.
    bool mouseInjected = false;
};

State& S()
{
    static State state;
    return state;
}

std::vector<std::function<void()>>& Listeners()
{
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

RuntimeModule& Module()
{
    // The second function swaps in a fresh State, which drops queued events and puts the settings
    // back to their defaults. Listeners live in a static of their own and are not touched by it.
    static RuntimeModule module(
        [](Runtime& runtime) { runtime.AddFrameHook(FramePhase::Input, [] { Input::Update(); }); },
        [] { S() = State(); });
    return module;
}

void Push(Event e)
{
    Input::Ensure();
    S().queue.push_back(std::move(e));
}

// Finds only a finger still down. A touch that has ended stays listed until the next Update, but
// takes no more moves or releases.
Touch* FindTouch(int fingerId)
{
    for (auto& t : S().touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

// Channels that change phase at most once per frame: fingers, mouse buttons and keys.
int64_t ChannelOf(const Event& e)
{
    using K = Event::Kind;
    switch (e.kind) {
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp:
    case K::TouchCancel:
        // The offsets keep equal ids of different devices apart: finger 5 is 1000005, key 5 is
        // 3000005.
        return 1'000'000 + e.id;
    case K::MouseDown:
    case K::MouseUp:
        return 2'000'000 + e.id;
    case K::KeyDown:
    case K::KeyUp:
        return 3'000'000 + e.id;
    default:
        return -1;
    }
}

// A TouchMove has a channel but is no edge, so several moves and then the release can apply in one
// frame.
bool IsEdge(const Event& e)
{
    using K = Event::Kind;
    return e.kind == K::TouchDown || e.kind == K::TouchUp || e.kind == K::TouchCancel || e.kind == K::MouseDown ||
           e.kind == K::MouseUp || e.kind == K::KeyDown || e.kind == K::KeyUp;
}

void Apply(const Event& e)
{
    State& s = S();
    using K = Event::Kind;
    switch (e.kind) {
    case K::TouchDown: {
        if (FindTouch(e.id))
            return; // already down
        bool anyDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        // The refused finger gets no entry, so its later moves and release find no touch and do
        // nothing.
        if (!s.multiTouch && anyDown)
            return;
        Touch t;
        t.fingerId = e.id;
        t.position = t.rawPosition = e.position;
        t.phase = TouchPhase::Began;
        t.deltaTime = Time::UnscaledDeltaTime();
        s.touches.push_back(t);
        break;
    }
    case K::TouchMove:
        if (Touch* t = FindTouch(e.id)) {
            // Adds up over the frame: moves from x = 10 to 14 and then 15 give a delta of 5.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Only Stationary gives way, so a move cannot hide a Began phase.
            if (t->phase == TouchPhase::Stationary)
                t->phase = TouchPhase::Moved;
        }
        break;
    case K::TouchUp:
    case K::TouchCancel:
        if (Touch* t = FindTouch(e.id))
            t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    case K::MouseMove:
        s.mouseInjected = true;
        s.mouse = e.position;
        break;
    case K::MouseDown:
        s.mouseInjected = true;
        // The index needs no check here, as InputDriver refuses buttons outside 0 to 2 before
        // queuing. A press of a button already held raises no new Down edge.
        if (!s.buttons[e.id]) {
            s.buttons[e.id] = true;
            s.buttonsDown[e.id] = true;
        }
        break;
    case K::MouseUp:
        if (s.buttons[e.id]) {
            s.buttons[e.id] = false;
            s.buttonsUp[e.id] = true;
        }
        break;
    case K::Scroll:
        s.scroll += e.position;
        break;
    case K::KeyDown:
        // Repeated KeyDown events for a held key insert nothing, so `keysDown` reports the first
        // press alone.
        if (s.keys.insert(e.id).second)
            s.keysDown.insert(e.id);
        break;
    case K::KeyUp:
        if (s.keys.erase(e.id))
            s.keysUp.insert(e.id);
        break;
    case K::Text:
        s.typed += e.text;
        break;
    }
}

// The first touch drives mouse button 0 and the pointer position.
void SimulateMouse()
{
    State& s = S();
    if (!s.simulateMouse)
        return;
    const Touch* driver = nullptr;
    // The finger already driving keeps the mouse, even in the frame it ends, so that its release
    // is seen below.
    for (const auto& t : s.touches)
        if (t.fingerId == s.mouseFinger) {
            driver = &t;
            break;
        }
    if (!driver) {
        s.mouseFinger = -1;
        // Only a touch that began this frame can take over. When the driver lifts while a second
        // finger rests on the screen, that second finger does not become the mouse.
        for (const auto& t : s.touches)
            if (t.phase == TouchPhase::Began) {
                driver = &t;
                s.mouseFinger = t.fingerId;
                break;
            }
    }
    if (!driver)
        return;
    s.mouse = driver->position;
    if (driver->phase == TouchPhase::Began && !s.buttons[0]) {
        s.buttons[0] = true;
        s.buttonsDown[0] = true;
    } else if ((driver->phase == TouchPhase::Ended || driver->phase == TouchPhase::Canceled) && s.buttons[0]) {
        s.buttons[0] = false;
        s.buttonsUp[0] = true;
        // Frees the role at once, so the next touch to begin can press the button again.
        s.mouseFinger = -1;
    }
}

} // namespace

void Input::Ensure() { Module().Ensure(); }

void Input::Update()
{
    State& s = S();
    // Last frame's changes become history.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = Time::UnscaledDeltaTime();
    }
    for (int b = 0; b < 3; ++b)
        s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.typed.clear();
    s.scroll = {};

    std::set<int64_t> changed;
    std::deque<Event> later;
    while (!s.queue.empty()) {
        Event e = std::move(s.queue.front());
        s.queue.pop_front();
        int64_t channel = ChannelOf(e);
        // Once a channel has changed, the rest of its events wait too, moves included, which keeps
        // them in order. Down, move, up for one finger applies the down now and the move and up in
        // the next Update. Events without a channel (-1) are never put off.
        if (channel >= 0 && changed.count(channel)) {
            later.push_back(std::move(e));
            continue;
        }
        Apply(e);
        if (channel >= 0 && IsEdge(e))
            changed.insert(channel);
    }
    s.queue = std::move(later);
    SimulateMouse();

    for (auto& listener : Listeners()) {
        // A listener that throws is logged, and those after it still run.
        try {
            listener();
        } catch (...) {
            Debug::LogError("Input listener failed: " + Debug::DescribeCurrentException());
        }
    }
}

void Input::AddFrameListener(std::function<void()> listener) { Listeners().push_back(std::move(listener)); }

// Touches that ended or were cancelled in the last Update still count, so a caller can see their
// final phase.
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of bounds (" +
                        std::to_string(touches.size()) + " touches)");
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

// Refers to the live list, which the next Update or ResetInputAxes changes.
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled)
{
    Ensure();
    S().multiTouch = enabled;
}
bool Input::SimulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate)
{
    Ensure();
    S().simulateMouse = simulate;
}

bool Input::MousePresent() { return S().mouseInjected; }
Vector3 Input::MousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
// The range check comes first, so a bad button reads as not pressed instead of indexing past the
// array.
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttons[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttonsDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttonsUp[button]; }

bool Input::GetKey(KeyCode key)
{
    int k = static_cast<int>(key);
    // Mouse codes are answered from the button arrays, so they also see a press made by a touch.
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
        return GetMouseButton(k - static_cast<int>(KeyCode::Mouse0));
    return S().keys.count(k) > 0;
}
bool Input::GetKeyDown(KeyCode key)
{
    int k = static_cast<int>(key);
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
        return GetMouseButtonDown(k - static_cast<int>(KeyCode::Mouse0));
    return S().keysDown.count(k) > 0;
}
bool Input::GetKeyUp(KeyCode key)
{
    int k = static_cast<int>(key);
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
        return GetMouseButtonUp(k - static_cast<int>(KeyCode::Mouse0));
    return S().keysUp.count(k) > 0;
}
bool Input::AnyKey()
{
    const State& s = S();
    return !s.keys.empty() || s.buttons[0] || s.buttons[1] || s.buttons[2];
}
bool Input::AnyKeyDown()
{
    const State& s = S();
    return !s.keysDown.empty() || s.buttonsDown[0] || s.buttonsDown[1] || s.buttonsDown[2];
}
const std::string& Input::InputString() { return S().typed; }

// Drops what is held without raising Up edges: a KeyUp that arrives later for such a key finds
// nothing to erase and reports nothing. Queued events, the pointer position, scroll and typed text
// stay.
void Input::ResetInputAxes()
{
    State& s = S();
    s.keys.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    for (int b = 0; b < 3; ++b)
        s.buttons[b] = s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.touches.clear();
    s.mouseFinger = -1;
}

namespace InputDriver {
using K = Event::Kind;
void TouchDown(int fingerId, Vector2 position) { Push({K::TouchDown, fingerId, position, {}}); }
void TouchMove(int fingerId, Vector2 position) { Push({K::TouchMove, fingerId, position, {}}); }
void TouchUp(int fingerId) { Push({K::TouchUp, fingerId, {}, {}}); }
void TouchCancel(int fingerId) { Push({K::TouchCancel, fingerId, {}, {}}); }
// Both events share the finger's channel, so a tap takes two Updates: Began in the first, Ended in
// the second.
void Tap(Vector2 position, int fingerId)
{
    TouchDown(fingerId, position);
    TouchUp(fingerId);
}
void MouseMove(Vector2 position) { Push({K::MouseMove, 0, position, {}}); }
void MouseDown(int button)
{
    if (!ValidButton(button)) {
        Debug::LogError("InputDriver.MouseDown: no mouse button " + std::to_string(button));
        return;
    }
    Push({K::MouseDown, button, {}, {}});
}
void MouseUp(int button)
{
    if (!ValidButton(button)) {
        Debug::LogError("InputDriver.MouseUp: no mouse button " + std::to_string(button));
        return;
    }
    Push({K::MouseUp, button, {}, {}});
}
void Scroll(Vector2 delta) { Push({K::Scroll, 0, delta, {}}); }
void KeyDown(KeyCode key) { Push({K::KeyDown, static_cast<int>(key), {}, {}}); }
void KeyUp(KeyCode key) { Push({K::KeyUp, static_cast<int>(key), {}, {}}); }
void KeyPress(KeyCode key)
{
    KeyDown(key);
    KeyUp(key);
}
void TypeText(std::string text) { Push({K::Text, 0, {}, std::move(text)}); }
// Counts events put off by the last Update as well: after one Tap on an empty queue it reads 2,
// then 1, then 0 as Updates run.
size_t Pending() { return S().queue.size(); }
} // namespace InputDriver

} // namespace Engine

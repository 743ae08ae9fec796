#pragma once

// What the player does, as the frame sees it: touches (finger id, phase, position, delta), the
// mouse, keys (down, held and up this frame) and typed text. Nothing reads a device: a driver
// (tests, the scripted player) injects events through InputDriver, and the runtime applies them
// at the start of the next frame, in order. A touch, mouse button or key changes phase at most
// once per frame: an event behind such a change waits for the next frame, so a tap injected at
// once still shows as Began in one frame and Ended in the next. Touches also drive the mouse
// (the first touch is mouse button 0) unless that is switched off. With multi-touch off, only
// the first finger down counts until it lifts.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Numbered as game code stores them.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType : int { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1;
    TouchType type = TouchType::Direct;
};

class Input {
public:
    static int TouchCount();
    // The touch at `index` this frame; out of range gives a default touch with an error.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported() { return true; }
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // True once the driver has used the mouse itself (not through touches).
    static bool MousePresent();
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Text typed this frame.
    static const std::string& InputString();

    // Forgets every held key, button and touch.
    static void ResetInputAxes();

    // Called in every frame's input phase once the events are applied (the interface's event
    // system). Added once, from static initialisers; run in the order added.
    static void AddFrameListener(std::function<void()> listener);
    // Applies the queued events; the runtime calls it in its Input phase.
    static void Update();
    // Installs the input phase for the current runtime (once); InputDriver calls it.
    static void Ensure();
};

// Injects input; each call is applied at the start of the next frame.
namespace InputDriver {
void TouchDown(int fingerId, Vector2 position);
void TouchMove(int fingerId, Vector2 position);
void TouchUp(int fingerId);
void TouchCancel(int fingerId);
// A finger down now and up one frame later, at one place.
void Tap(Vector2 position, int fingerId = 0);
void MouseMove(Vector2 position);
void MouseDown(int button = 0);
void MouseUp(int button = 0);
void Scroll(Vector2 delta);
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
// Down now, up one frame later.
void KeyPress(KeyCode key);
void TypeText(std::string text);
// Events not yet applied.
size_t Pending();
} // namespace InputDriver

} // namespace Engine

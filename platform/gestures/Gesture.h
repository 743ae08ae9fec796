#pragma once

// The records gesture recognizers hand to their listeners. Positions are screen pixels; a
// gesture with several fingers is placed at their centroid. Continuous gestures (drag, pinch,
// twist) go through Started, then Updated while they change, then Ended when a finger lifts;
// discrete ones (tap, swipe) arrive once, as Ended. Phases are numbered as game code compares them.

#include "engine/core/Math.h"

namespace Platform::Gestures {

enum class GesturePhase : int { None = 0, Started = 1, Updated = 2, Ended = 3 };

enum class SwipeDirection : int { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

struct Gesture {
    GesturePhase phase = GesturePhase::None;
    Engine::Vector2 position;
    Engine::Vector2 startPosition;
    int fingerCount = 0;
    // Unscaled seconds since the gesture's fingers went down.
    float elapsedTime = 0;
};

struct TapGesture : Gesture {
    int tapCount = 1;
};

struct SwipeGesture : Gesture {
    Engine::Vector2 move; // from the start to the end
    SwipeDirection direction = SwipeDirection::None;
    float velocity = 0; // pixels per second
};

struct DragGesture : Gesture {
    Engine::Vector2 deltaMove; // since the last record
    Engine::Vector2 totalMove; // since the start
};

struct PinchGesture : Gesture {
    float delta = 0; // change of the gap between the fingers since the last record
    float gap = 0;
};

struct TwistGesture : Gesture {
    float deltaRotation = 0; // degrees since the last record, anticlockwise positive
    float totalRotation = 0;
};

struct FingerDownEvent {
    int finger = 0;
    Engine::Vector2 position;
};

struct FingerUpEvent {
    int finger = 0;
    Engine::Vector2 position;
    float timeHeldDown = 0;
};

} // namespace Platform::Gestures

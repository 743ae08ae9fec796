#pragma once

// The global side of gesture recognition: the fingers on the screen, taken from the engine's
// touches once a frame in the input phase (with no touches, mouse button 0 acts as finger 0),
// and the recognizers that are fed with them. Recognizers only run while a GestureInput component
// is active and enabled somewhere: it is the global switch that turns every gesture on and off.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Platform::Gestures {

class GestureRecognizer;

struct Finger {
    int id = 0;
    Engine::Vector2 position;
    Engine::Vector2 previousPosition;
    Engine::Vector2 startPosition;
    float startTime = 0; // unscaled
    bool down = false;
    bool wentDown = false; // this frame
    bool wentUp = false;   // this frame
};

class GestureInput : public Engine::Component {
public:
    ~GestureInput() override;

    // True while some GestureInput is active and enabled.
    static bool IsOn();
    // Fingers down this frame, and those lifted this frame, in the order they went down.
    static const std::vector<Finger>& Fingers();
    static int FingersDown();

    // Recognizers list themselves while enabled.
    static void Add(GestureRecognizer* recognizer);
    static void Remove(GestureRecognizer* recognizer);
    // One frame: read the touches, then run the recognizers. Called from the input phase.
    static void ProcessFrame();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform::Gestures

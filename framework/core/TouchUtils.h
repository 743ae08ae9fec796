#pragma once

// Small input and geometry helpers: whether the pointer or a finger is over an interface element,
// the touch or mouse position as a world point, folding an angle into one turn each way, and a
// position paired with a translation.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vostrel {

// A component with static operations only; attached, it does nothing.
class TouchUtils : public Engine::Component {
public:
    // The default pointer, or any current finger, is over an interface element. Any failure (no
    // current event system among them) is logged as an error and answers false.
    static bool IsTouchingUGUI();
    // The first touch on a phone (iPhone or Android), else the mouse, turned into a world point by
    // the camera at the distance of the camera's own world z. On a phone a touch must be down.
    static Engine::Vector3 TouchPointToWorldPoint(const Engine::Camera& contentCamera);
};

class GeomUtils {
public:
    // Into [-360, 360]: 725 gives 5, 720 gives 360, -360 stays.
    static float ClampDegrees(float angle);
};

class TranslatedPosition {
public:
    TranslatedPosition(Engine::Vector3 position, Engine::Vector3 translation)
        : _position(position), _translation(translation)
    {
    }
    Engine::Vector3 Position() const { return _position; }
    Engine::Vector3 Translation() const { return _translation; }
    Engine::Vector3 FinalPosition() const { return _position + _translation; }

private:
    const Engine::Vector3 _position;
    const Engine::Vector3 _translation;
};

} // namespace Vostrel

#pragma once

// Turns its object around one axis at a constant speed, in world or own space.

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Quorvane {

class WeppTransformRotate : public Engine::Component {
public:
    enum class AroundAxis : int { Non = 0, X = 1, Y = 2, Z = 3 };

    void Update() override;

    // Degrees per second.
    float speed = 10;
    AroundAxis axis = AroundAxis::Y;
    Engine::Space relativeTo = Engine::Space::World;
};

} // namespace Quorvane

#pragma once

// A component of the application object that keeps reusable scene objects; the root context binds
// it for injection. The pooling itself comes with the scene subsystem.

#include "engine/scene/Component.h"

namespace Vostrel {

class ObjectPool : public Engine::Component {};

} // namespace Vostrel

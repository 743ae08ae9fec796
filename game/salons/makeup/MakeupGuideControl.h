#pragma once

// The make-up salon's guide: after a pause without touches it works out where the player should
// look next, an item of the current category not yet tried or the next category not yet tried.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

namespace Engine {
class Camera;
}

namespace Game {

class MakeupGuideControl : public Vostrel::GameView {
public:
    // Stops the running wait; the paint control calls it when the player paints.
    void StopFinger();

    // The camera of the interface, for the category buttons' place on screen.
    Engine::Ref<Engine::Camera> m_UICamera;
};

} // namespace Game

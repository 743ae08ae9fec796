#pragma once

// The map's background clouds: each drifts sideways at its own speed (units per second, set with
// the scene) and, once wholly past the right edge of the screen, comes back in at the left. A
// cloud moving left never wraps.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"

#include <vector>

namespace Game {

class GameMapBgCloudMove : public Vostrel::GameView {
public:
    void Update() override;
    // One step of `deltaTime` seconds for every cloud that has a speed.
    void Move(float deltaTime);

    std::vector<Engine::Ref<Engine::SceneObject>> m_clouds;
    std::vector<float> m_speeds;
};

} // namespace Game

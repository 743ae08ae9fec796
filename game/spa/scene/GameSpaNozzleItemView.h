#pragma once

// The spa's water nozzle: it slides beside the face for the steps that wash, sprays while dragged,
// and its water hits erase the step's detail layer.

#include "engine/core/Math.h"
#include "framework/kernel/GameView.h"

#include <functional>

namespace Game {

class GameSpaNozzleItemView : public Vostrel::GameView {
public:
    // Stops the spray and slides beside the face.
    void Show();
    // Stops the spray and slides away; the action runs on arrival.
    void Hide(std::function<void()> onHidden = nullptr);
    // The scene's drag drives the nozzle.
    void DragStart();
    void OnDrag(Engine::Vector2 screenPosition);
    void DragEnd();
};

} // namespace Game

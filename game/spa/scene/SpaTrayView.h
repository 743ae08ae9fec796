#pragma once

// A tray that slides in with the slots the mask and nose-strip steps put their pieces on.

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Transform;
}

namespace Game {

class SpaTrayView : public Engine::Component {
public:
    // Placed at its start at once, it slides in; the action runs on arrival.
    void Show(std::function<void()> onShown = nullptr);
    // Slides away; the action runs on arrival.
    void Hide(std::function<void()> onHidden = nullptr);
    // The slot of that index; null when the index is negative or past the end.
    Engine::Transform* GetIconPosTrans(int index) const;
};

} // namespace Game

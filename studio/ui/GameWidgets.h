#pragma once

// The game's own small widgets that need only studio types: a studio button that also fires an
// event list set on its object, and the canvas helper that anchors a panel to a screen rectangle.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"
#include "studio/ui/WeppUINormalButton.h"

namespace Game {

class GameUINormalButton : public Quorvane::WeppUINormalButton {
public:
    // The studio click, then the event list when handleEvents is set.
    void OnClick() override;

    bool handleEvents = false;
    Engine::UIEvent<> targetEvent;
};

class CanvasBounds : public Engine::Component {
public:
    // The whole screen: this game keeps no insets here.
    static Engine::Rect GetSafeArea();
    // Anchors the panel to the rectangle, in parts of the screen, and remembers it.
    void ApplySafeArea(Engine::Rect area);
    float GetLandscapeRatio() const;

    Engine::Ref<Engine::RectTransform> panel;
    Engine::Rect lastSafeArea;
};

} // namespace Game

#pragma once

// A small draggable window showing frames per second, tinted green (30 and up), yellow (above 15)
// or red. It exists only while the debug settings' FPS-HUD switch is on: with the switch off it
// removes itself (not its object) when it first runs. Readings average the per-frame rate over
// `frequency` seconds of game time.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/GUI.h"

#include <optional>
#include <string>

namespace Quorvane {

class WeppHudFPS : public Engine::Component {
public:
    void Update() override;
    void OnGUI() override;
    void DoMyWindow(int windowID);

    // Window position as fractions of the screen's width and height.
    Engine::Vector2 startPos{0.01f, 0.01f};
    // Screen pixels from the top left.
    Engine::Rect displayRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    // Decimals shown, 0..10.
    int nbDecimal = 1;
    float accum = 0;
    int frames = 0;
    Engine::Color color = Engine::Color::White();
    std::string sFPS;
    std::optional<Engine::GUIStyle> style;

protected:
    void Start() override;
    // The debug settings' FPS-HUD switch.
    virtual bool IsSwitchOn() const;

private:
    Engine::Routine FPS();
    void TakeReading();
    void StorePosition();
};

} // namespace Quorvane

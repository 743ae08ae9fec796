#pragma once

// What the mask and nose-strip steps share: their tray, made from a template under the tool
// holder's parent, and the flights of their pieces.

#include "engine/core/Math.h"
#include "platform/tween/Ease.h"

#include <optional>
#include <string>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class GameSpaNozzleItemView;
class SpaPlantControl;
class SpaTrayView;

namespace SpaStepPieces {

// Local units a second of a flight at speed factor 1.
inline constexpr float FlightUnitsPerSecond = 1000.0f;

// The layer laid pieces stay on: the holder's parent, else the fallback.
Engine::Transform* FaceLayer(const SpaPlantControl* plant, Engine::Transform* fallback);
// The tray from the template under the face layer, local placement kept, shown; null (logged)
// when the template is missing or carries no tray.
SpaTrayView* CreateTray(const std::string& templatePath, Engine::Transform* layer);
// The slot of that index, else (logged) the tray itself, so a piece still lands on the tray.
Engine::Transform* TraySlot(SpaTrayView& tray, int index);
// Slides the tray away and destroys it on arrival.
void DismissTray(SpaTrayView* tray);
// The scene's water nozzle; null when there is none.
GameSpaNozzleItemView* FindNozzle();
// Cancels the object's tweens and flies it to the local position (and scale) at 1000 units a
// second times the speed factor; answers the flight's duration. A speed factor of zero or less is
// logged and taken as 1.
float FlyLocal(Engine::SceneObject& object, Engine::Vector3 localPosition, float speed, Platform::Tween::Ease ease,
               std::optional<float> scale = std::nullopt);

} // namespace SpaStepPieces

} // namespace Game

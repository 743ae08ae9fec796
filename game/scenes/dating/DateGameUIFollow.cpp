#include "game/scenes/dating/DateGameUIFollow.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Game {

Engine::Vector2 WorldToRectPoint(const Engine::Camera* sceneCamera, const Engine::RectTransform& rect,
                                 const Engine::Canvas* canvas, Engine::Vector3 world)
{
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(sceneCamera, world);
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rect, screen, canvas ? canvas->WorldCamera() : nullptr, local))
        return {};
    return local;
}

} // namespace Game

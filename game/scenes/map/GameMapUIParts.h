#pragma once

// Small helpers the map UI's sources share.

#include "engine/scene/SceneObject.h"
#include "studio/core/WeppMainController.h"

namespace Game::MapUIParts {

// Touch input on or off for the whole game, when the main controller exists.
inline void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

inline void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace Game::MapUIParts

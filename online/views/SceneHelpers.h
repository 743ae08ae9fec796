#pragma once

// Small helpers the views share for the scene objects set on them.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Vostrel::Views {

inline void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

inline void SetShown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown)
{
    for (const auto& object : objects)
        SetShown(object, shown);
}

} // namespace Vostrel::Views

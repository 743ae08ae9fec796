#pragma once

// Marks the story scene's door for the level that finds it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class DateGameStoryDoorControl : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> m_Door;

    // Takes the door out of the scene, for an onlooker whose prop brings a door of its own.
    void HideDoor()
    {
        if (m_Door)
            m_Door->SetActive(false);
    }
};

} // namespace Game

#pragma once

// Hint icons on the spots still to treat, indexed like the points they mark.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class SpaGuide : public Engine::Component {
public:
    // Every icon shown, then the icon of each done index hidden; nothing happens without a list.
    void InitState(const std::vector<int>* done);

    std::vector<Engine::Ref<Engine::SceneObject>> m_Icons;
};

} // namespace Game

#pragma once

// Gives the scene's UI background the girl's or the boy's picture, for the current role.

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Game {

class GameGlobalData;

class BgSwitch : public Engine::Component {
public:
    // For the bound global data's current role.
    void Switch();
    // The girl's picture when there is global data and its current role is a girl, else the boy's.
    void Switch(const GameGlobalData* global);
    void OnDestroy() override { m_bg.Reset(); }

    Engine::Ref<Engine::Image> m_bg;
    std::shared_ptr<Engine::Sprite> m_boySpr;
    std::shared_ptr<Engine::Sprite> m_girlSpr;
};

} // namespace Game

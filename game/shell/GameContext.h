#pragma once

// The game-level context, anchored to the "GameRoot" component. Made after the framework's root
// context, it joins it as a child and sees every binding made visible in every context. The
// game's own signals and services are bound here as the game shell grows. The composition root
// registers it under the name "GameContext".

#include "framework/kernel/BaseContext.h"

namespace Game {

class GameContext : public Vostrel::BaseContext {
public:
    explicit GameContext(Engine::Component& contextView);
};

} // namespace Game

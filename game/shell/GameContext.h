#pragma once

// The game-level context, anchored to the "GameRoot" component. Made after the framework's root
// context, it joins it as a child and sees every binding made visible in every context. The
// game binds the studio's gesture signals, global record and local-notification request here; the studio
// layer binds the rest into it as it starts. The composition root registers it under the name
// "GameContext".

#include "framework/kernel/BaseContext.h"

namespace Game {

class GameContext : public Vostrel::BaseContext {
public:
    explicit GameContext(Engine::Component& contextView);
};

} // namespace Game

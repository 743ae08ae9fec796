#pragma once

// The game-level context, anchored to the "GameRoot" component. Made after the framework's root
// context, it joins it as a child and sees every binding made visible in every context. It binds
// the studio's global record and the local-notification request; the studio layer binds the rest
// into it as it starts.

#include "framework/kernel/BaseContext.h"

namespace Game {

class GameContext : public Vostrel::BaseContext {
public:
    explicit GameContext(Engine::Component& contextView);
};

} // namespace Game

#include "game/shell/GameContext.h"

namespace Game {

GameContext::GameContext(Engine::Component& contextView) : BaseContext(contextView) {}

} // namespace Game

#include "game/shell/GameContext.h"

namespace Game {
namespace {

const bool s_factory = [] {
    Vostrel::BaseContext::RegisterFactory("GameContext", [](Engine::Component& view) {
        return std::make_unique<GameContext>(view);
    });
    return true;
}();

} // namespace

GameContext::GameContext(Engine::Component& contextView) : BaseContext(contextView) {}

} // namespace Game

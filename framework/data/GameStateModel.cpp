#include "framework/data/GameStateModel.h"

#include "framework/kernel/GameView.h"

namespace Vostrel::Data {
namespace {

// Views receive the game state model by injection; the kernel leaves the filling of that member
// to this layer, which owns the class.
const bool s_viewInjection = [] {
    GameView::SetGameStateInjection(
        [](Platform::Ioc::Injections& in, std::shared_ptr<GameStateModel>& model) { in(model); });
    return true;
}();

} // namespace
} // namespace Vostrel::Data

#include "game/shell/GameContext.h"

#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppNotificationSignals.h"

namespace Game {
namespace {

const bool s_factory = [] {
    Vostrel::BaseContext::RegisterFactory("GameContext", [](Engine::Component& view) {
        return std::make_unique<GameContext>(view);
    });
    return true;
}();

} // namespace

GameContext::GameContext(Engine::Component& contextView) : BaseContext(contextView)
{
    auto& injection = GetInjectionBinder();
    injection.Bind<Quorvane::RequestGeneralLocalNotificationSignal>().ToSingleton();
    GetCommandBinder().Bind<Quorvane::RequestGeneralLocalNotificationSignal>().To<Quorvane::RequestGeneralLocalNotificationCommand>();
    injection.Bind<Quorvane::WeppGlobalRecordModel>().ToSingleton();
}

} // namespace Game

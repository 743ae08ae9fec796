#include "game/shell/GameContext.h"

#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppNotificationSignals.h"
#include "studio/core/WeppPublishing.h"

namespace Game {

GameContext::GameContext(Engine::Component& contextView) : BaseContext(contextView)
{
    auto& injection = GetInjectionBinder();
    injection.Bind<Quorvane::UpdateRvStatusSignal>().ToSingleton();
    injection.Bind<Quorvane::RequestGeneralLocalNotificationSignal>().ToSingleton();
    GetCommandBinder()
        .Bind<Quorvane::RequestGeneralLocalNotificationSignal>()
        .To<Quorvane::RequestGeneralLocalNotificationCommand>();
    injection.Bind<Quorvane::WeppGlobalRecordModel>().ToSingleton();
}

} // namespace Game

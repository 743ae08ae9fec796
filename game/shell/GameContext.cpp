#include "game/shell/GameContext.h"

#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppNotificationSignals.h"
#include "studio/core/WeppPublishing.h"

namespace Game {

GameContext::GameContext(Engine::Component& contextView) : BaseContext(contextView)
{
    auto& injection = GetInjectionBinder();
    injection.Bind<Quorvane::RequestGeneralLocalNotificationSignal>().ToSingleton();
    GetCommandBinder()
        .Bind<Quorvane::RequestGeneralLocalNotificationSignal>()
        .To<Quorvane::RequestGeneralLocalNotificationCommand>();
    injection.Bind<Quorvane::WeppGlobalRecordModel>().ToSingleton();
    // The session start waits until play has started: the root context's command gives way.
    if (Platform::Ioc::Context* root = Platform::Ioc::Context::FirstContext(); root && root != this)
        root->GetCommandBinder().Unbind<Vostrel::Publishing::VoveSessionStartSignal>();
    GetCommandBinder().Bind<Vostrel::Publishing::VoveSessionStartSignal>().To<Quorvane::WeppSessionStartCommand>();
    injection.Bind<Quorvane::UpdateRvStatusSignal>().ToSingleton();
}

} // namespace Game

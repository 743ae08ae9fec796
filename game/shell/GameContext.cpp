/*
 * Fills the binders of the game-level context once, inside its constructor. Signals, the global
 * record, the rate-us service and analytics are bound as singletons, so code that sends a signal
 * and code that listens to it get the same object. Two signals are also tied to commands through
 * the command binder. The session start is the one binding that also changes another context: it
 * is taken from the first context before it is bound here.
 */
#include "game/shell/GameContext.h"

#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/RateUsService.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppNotificationSignals.h"
#include "studio/core/WeppPublishing.h"

namespace Game {

GameContext::GameContext(Engine::Component& contextView) : BaseContext(contextView)
{
    auto& injection = GetInjectionBinder();
    injection.Bind<Quorvane::TapGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::DragGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::PinchGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::SwipeGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::TwoFingerDragGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::TwistGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::EnableFingerGestureSignal>().ToSingleton();
    injection.Bind<Quorvane::DownEventSignal>().ToSingleton();
    injection.Bind<Quorvane::UpEventSignal>().ToSingleton();
    injection.Bind<Quorvane::UpdateRvStatusSignal>().ToSingleton();
    injection.Bind<Quorvane::RequestGeneralLocalNotificationSignal>().ToSingleton();
    // Pairs the request signal with the command that serves it; the signal's own singleton binding
    // stands just above.
    GetCommandBinder()
        .Bind<Quorvane::RequestGeneralLocalNotificationSignal>()
        .To<Quorvane::RequestGeneralLocalNotificationCommand>();
    injection.Bind<Quorvane::WeppGlobalRecordModel>().ToSingleton();
    injection.Bind<Vostrel::Publishing::IRateUsService>().To<Vostrel::Publishing::RateUsService>().ToSingleton();
    // The game's analytics go to the SDK, whatever stands in for the interface at the root.
    injection.Bind<Vostrel::Publishing::IAnalyticsService>().To<Vostrel::Publishing::AnalyticsService>().ToSingleton();
    // The session start waits until play has started: the root context's command gives way.
    if (Platform::Ioc::Context* root = Platform::Ioc::Context::FirstContext(); root && root != this)
        root->GetCommandBinder().Unbind<Vostrel::Publishing::VoveSessionStartSignal>();
    // Comes after the root's Unbind, so one session start is not answered by a command in both
    // contexts.
    GetCommandBinder().Bind<Vostrel::Publishing::VoveSessionStartSignal>().To<Quorvane::WeppSessionStartCommand>();
}

} // namespace Game

#include "publishing/AnalyticsService.h"
#include "publishing/AppInfo.h"
#include "publishing/AppsFlyer.h"
#include "publishing/BannerAds.h"
#include "publishing/CrashTools.h"
#include "publishing/LocalNotifications.h"
#include "publishing/LocationManager.h"
#include "publishing/NotificationService.h"
#include "publishing/OnSceneUnloadCrashTools.h"
#include "publishing/RateUsService.h"
#include "publishing/RewardedAds.h"
#include "publishing/ShareService.h"
#include "publishing/ShowSessionStartCommand.h"
#include "publishing/VoveCoreInitializer.h"
#include "publishing/VoveCoreServices.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EnumerableAction.h"
#include "framework/kernel/MirlSettingsData.h"
#include "platform/ioc/RuntimeBindings.h"

namespace Vostrel::Publishing {
namespace {

// The pairs configuration data may bind ("Bind": interface, "To": provider).
const bool s_bindable = [] {
    // The lambda runs once, to initialise the constant; the bool only gives it a reason to run at
    // static initialisation. A new pair must be added here before configuration data can name it.
    auto& types = Platform::Ioc::BindableTypes::Global();
    types.Register<ILocationManager, NullLocations>();
    types.Register<IVoveCoreInitializer, NullVoveCoreInitializer>();
    types.Register<IVoveCoreServices, NullVoveCoreServices>();
    types.Register<IAppsFlyer, NullVoveAppsFlyer>();
    types.Register<IRewardedAds, NullRewardedAds>();
    types.Register<IBannerAds, NullBannerAds>();
    types.Register<IRateUsService, NullRateUsService>();
    types.Register<IAppInfo, NullAppInfoService>();
    types.Register<IShareService, NullShareServiceProvider>();
    types.Register<INotificationService, NullNotificationService>();
    types.Register<IAnalyticsService, NullAnalyticsProvider>();
    types.Register<ICrashTools, NullVoveCrashTools>();
    return true;
}();

const Engine::TypeRegistrar<NullNotifications, ILocalNotificationServices, IService> s_nullNotifications(
    "NullNotifications");
const Engine::TypeRegistrar<OnSceneUnloadCrashTools, GameView, Engine::Component> s_crashTools(
    "OnSceneUnloadCrashTools");

} // namespace

bool NullNotificationService::Initialize()
{
    Engine::Debug::Log("Init Notification Service");
    return true;
}

std::shared_ptr<ITask> NullNotifications::GetInitializer(IServiceResolver& resolver)
{
    // There is nothing to initialise, but callers still get a real task, one that runs the no-op
    // action, so they need no special case. The resolver has to supply a task factory, as it is
    // used at once.
    return resolver.TaskFactory()->FromEnumerableAction(&EnumerableAction::NullAction);
}

std::string NullAppInfoService::BundleVersion() const { return Engine::Application::Version(); }

void AnalyticsService::LogEvent(int64_t targets, const std::string& eventName, const AnalyticsParams& eventParams,
                                bool timed)
{
    // With no provider bound the event is dropped without a log line.
    if (provider)
        provider->LogEvent(targets, eventName, eventParams, timed);
}

void OnSceneUnloadCrashTools::DeclareInjections(Platform::Ioc::Injections& in)
{
    // The base class declares its own injections first; leaving this call out would lose them for
    // this view.
    GameView::DeclareInjections(in);
    in(crashTools);
}

void OnSceneUnloadCrashTools::OnDestroy()
{
    // Crash tools are optional. The breadcrumb is left before the base class tears the view down.
    if (crashTools)
        crashTools->AddBreadCrumb("On scene closing: " + Engine::SceneManager::LastLoadedSceneName());
    GameView::OnDestroy();
}

void ShowSessionStartCommand::Execute()
{
    Logger().Log(Tag(), "Execute");
    if (Engine::Application::IsEditor() && !MirlSettingsData::Instance().IsShowingSessionStartInEditor())
        return;
    // The session-start location is shown by the publishing SDK, which is not part of this build.
}

} // namespace Vostrel::Publishing

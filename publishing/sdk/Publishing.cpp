/*
 * Makes the publishing services known to the type registry and to the injection binder, and
 * implements the small ones among them. Static registrars add the notification and crash-tool
 * types under fixed names while the program starts, whereas RegisterOptionalServices has to be
 * called before a configuration can bind the types it adds. The two notification services give
 * their callers an initializer task built from the null action.
 */
#include "publishing/sdk/LocalNotifications.h"
#include "publishing/sdk/OnSceneUnloadCrashTools.h"
#include "publishing/sdk/OptionalServices.h"
#include "publishing/sdk/ShowSessionStartCommand.h"
#include "publishing/sdk/SocialService.h"
#include "publishing/sdk/VoveLocationManagerProvider.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EnumerableAction.h"
#include "framework/kernel/MirlSettingsData.h"
#include "platform/ioc/RuntimeBindings.h"

namespace Vostrel::Publishing {
namespace {

// The string is the name the type is registered under, so it has to stay the same if the class is
// renamed.
const Engine::TypeRegistrar<NullNotifications, ILocalNotificationServices, IService>
    s_nullNotifications("NullNotifications");
const Engine::TypeRegistrar<KestroNotifications, Engine::Component> s_kestroNotifications("KestroNotifications");
const Engine::TypeRegistrar<OnSceneUnloadCrashTools, GameView, Engine::Component>
    s_crashTools("OnSceneUnloadCrashTools");

} // namespace

void RegisterOptionalServices()
{
    // Adds one interface and implementation pair for each entry that ForEachOptionalService
    // visits.
    ForEachOptionalService([]<class T, class S>() { Platform::Ioc::BindableTypes::Global().Register<T, S>(); });
    // The SDK's own providers, which configuration binds in a build that ships the SDK.
    auto& types = Platform::Ioc::BindableTypes::Global();
    types.Register<ILocationManager, VoveLocationManagerProvider>();
    types.Register<IVoveCoreInitializer, VoveCoreInitializer>();
    types.Register<IVoveCoreServices, VoveCoreServices>();
    types.Register<IRewardedAds, VoveRewardedAdsProvider>();
    types.Register<IBannerAds, VoveBannerAdsProvider>();
    types.Register<ICrashTools, VoveCrashTools>();
    types.Register<ISocialService, SocialService>();
    types.Register<IRateUsService, RateUsService>();
    types.Register<IShareService, ShareService>();
    types.Register<IAppInfo, AppInfoService>();
}

std::shared_ptr<ITask> NullNotifications::GetInitializer(IServiceResolver& resolver)
{
    return resolver.TaskFactory()->FromEnumerableAction(&EnumerableAction::NullAction);
}

std::shared_ptr<ILocalGameNotifiation> NullNotifications::Schedule(const std::string& title, const std::string& body,
                                                                   const std::string& image, const DateTime& time)
{
    // The list and the caller share one object, so a change made through the returned pointer
    // shows in Pending too.
    _pending.push_back(std::make_shared<LocalGameNotification>(title, body, image, time));
    return _pending.back();
}

std::vector<std::shared_ptr<ILocalGameNotifiation>> NullNotifications::Pending() const
{
    // Builds a new vector: editing it leaves _pending alone, but the notifications in it are the
    // stored ones.
    return {_pending.begin(), _pending.end()};
}

std::shared_ptr<ITask> KestroNotifications::GetInitializer(IServiceResolver& resolver)
{
    return resolver.TaskFactory()->FromEnumerableAction(&EnumerableAction::NullAction);
}

void OnSceneUnloadCrashTools::DeclareInjections(Platform::Ioc::Injections& in)
{
    // The base class declares its own injections first; without this call they would be left out.
    GameView::DeclareInjections(in);
    in(crashTools);
}

void OnSceneUnloadCrashTools::OnDestroy()
{
    // The crash tools may be absent. The breadcrumb is left before the base class tears the view
    // down.
    if (crashTools)
        crashTools->AddBreadCrumb("On scene closing: " + Engine::SceneManager::LastLoadedSceneName());
    GameView::OnDestroy();
}

} // namespace Vostrel::Publishing

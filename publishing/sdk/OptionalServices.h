#pragma once

// The optional publishing and social interfaces, each with the null provider that stands in when
// configuration binds none, in the order the start chain fills them in. Configuration data may bind
// each interface to its null provider by name; the start chain binds the null provider of every
// interface still unbound.

#include "online/social/SocialNetworkService.h"
#include "publishing/sdk/AnalyticsService.h"
#include "publishing/sdk/AppInfo.h"
#include "publishing/sdk/AppsFlyer.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/CrashTools.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/NotificationService.h"
#include "publishing/sdk/RateUsService.h"
#include "publishing/sdk/RewardedAds.h"
#include "publishing/sdk/ShareService.h"
#include "publishing/sdk/VoveCoreInitializer.h"
#include "publishing/sdk/VoveCoreServices.h"

#include <tuple>

namespace Vostrel::Publishing {

template <class Interface, class NullProvider> struct OptionalService {
    using Type = Interface;
    using Null = NullProvider;
};

using OptionalServices = std::tuple<
    OptionalService<ILocationManager, NullLocations>, OptionalService<IVoveCoreInitializer, NullVoveCoreInitializer>,
    OptionalService<IVoveCoreServices, NullVoveCoreServices>, OptionalService<IAppsFlyer, NullVoveAppsFlyer>,
    OptionalService<Data::ISocialNetworkService, NullSocialNetworkProvider>,
    OptionalService<ISocialService, NullSocialProvider>, OptionalService<IRewardedAds, NullRewardedAds>,
    OptionalService<IBannerAds, NullBannerAds>, OptionalService<IRateUsService, NullRateUsService>,
    OptionalService<IAppInfo, NullAppInfoService>, OptionalService<IShareService, NullShareServiceProvider>,
    OptionalService<INotificationService, NullNotificationService>,
    OptionalService<IAnalyticsService, NullAnalyticsProvider>, OptionalService<ICrashTools, NullVoveCrashTools>>;

// Calls `visit.template operator()<Interface, NullProvider>()` for every row, in table order.
template <class F> void ForEachOptionalService(F&& visit)
{
    [&]<class... Row>(std::tuple<Row...>*) {
        (visit.template operator()<typename Row::Type, typename Row::Null>(), ...);
    }(static_cast<OptionalServices*>(nullptr));
}

// Lets configuration data bind every interface of the table to its null provider ("Bind": the
// interface, "To": the provider). Safe to call more than once.
void RegisterOptionalServices();

} // namespace Vostrel::Publishing

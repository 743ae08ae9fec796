#pragma once

// The signals through which the publishing layer and the game talk; the root context binds them
// as single instances shared by every context.

#include "framework/data/GameElementData.h"
#include "platform/ioc/Signal.h"
#include "publishing/sdk/LocationManager.h"

namespace Vostrel::Publishing {

class VoveSessionStartSignal : public Platform::Ioc::Signal<> {};
class VoveRestartAppSignal : public Platform::Ioc::Signal<> {};

class RequestAppShelfSignal : public Platform::Ioc::Signal<> {};
class RequestBannersSignal : public Platform::Ioc::Signal<> {};
// An empty location means the scene transitions' location.
class RequestInterstitialSignal : public Platform::Ioc::Signal<ApplicationLocation> {};
class InterstitialShownSignal : public Platform::Ioc::Signal<LocationResult> {};
class InterstitialDoneSignal : public Platform::Ioc::Signal<LocationResult> {};

// The reward a watched video grants.
class RequestRewardedAdsSignal : public Platform::Ioc::Signal<GameElementData> {};
// Watched, and the requested reward.
class RewardedAdResultSignal : public Platform::Ioc::Signal<bool, GameElementData> {};
class RewardedAdReadySignal : public Platform::Ioc::Signal<bool> {};
class RewardedAdWillShowSignal : public Platform::Ioc::Signal<> {};
class RewardedAdClosedSignal : public Platform::Ioc::Signal<bool> {};

class BannerAdsShownSignal : public Platform::Ioc::Signal<> {};
class BannerAdsHiddenSignal : public Platform::Ioc::Signal<> {};
class BannerAdsWillDisplaySignal : public Platform::Ioc::Signal<> {};
class BannerAdsClosedSignal : public Platform::Ioc::Signal<> {};

} // namespace Vostrel::Publishing

#pragma once

// Banner ads. This game connects no banner source, so the provider's promises stay pending and
// no banner is ever active; the status handlers say what a source would trigger.

#include "platform/ioc/InjectionBinder.h"
#include "platform/promise/Promise.h"
#include "publishing/sdk/PublishingSignals.h"

#include <memory>

namespace Vostrel::Publishing {

class IBannerAds {
public:
    virtual ~IBannerAds() = default;
    virtual bool IsShowing() = 0;
    virtual Platform::Promise<> Show() = 0;
    virtual Platform::Promise<> Hide() = 0;
    virtual bool IsAlignedToTop() = 0;
    virtual float GetAdHeight() = 0;
    virtual float GetAdHeightInPercentage() = 0;
    virtual bool IsActive() = 0;

    std::shared_ptr<BannerAdsShownSignal> bannerAdsShownSignal;
    std::shared_ptr<BannerAdsHiddenSignal> bannerAdsHiddenSignal;
    std::shared_ptr<BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal;
    std::shared_ptr<BannerAdsClosedSignal> bannerAdsClosedSignal;
};

// Answers at once: showing, never active, no height; Show and Hide never settle.
class NullBannerAds : public IBannerAds {
public:
    bool IsShowing() override { return true; }
    Platform::Promise<> Show() override { return {}; }
    Platform::Promise<> Hide() override { return {}; }
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override { return 0; }
    bool IsActive() override { return false; }
};

class VoveBannerAdsProvider : public IBannerAds {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(bannerAdsShownSignal)(bannerAdsHiddenSignal)(bannerAdsWillDisplaySignal)(bannerAdsClosedSignal);
    }

    bool IsShowing() override { return _isShowingBanners; }
    Platform::Promise<> Show() override;
    Platform::Promise<> Hide() override;
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override;
    bool IsActive() override { return _isActive; }

    // A banner source's status: a height of 0 or less hides, else shows.
    void OnBannerStatusChanged(float height);
    void OnBannerModalViewShown();
    void OnBannerModalViewClosed();

    Platform::Promise<> showBannersPromise;
    Platform::Promise<> hideBannersPromise;
    bool _isActive = false;
    bool _isShowingBanners = false;
};

} // namespace Vostrel::Publishing

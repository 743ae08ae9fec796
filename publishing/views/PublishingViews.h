#pragma once

// Views that put publishing features on screen: the "more apps" button, shown while the more-apps
// location is ready; a button that asks for a rewarded video; and a component that lifts a piece
// of UI above the banner while a banner shows.

#include "engine/routine/Routine.h"
#include "framework/data/GameElementData.h"
#include "framework/kernel/GameView.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/PublishingSignals.h"
#include "publishing/sdk/RewardedAds.h"
#include "publishing/views/ConnectionCheck.h"

#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
}

namespace Vostrel::Publishing {

// Refreshes once on register, then every `checkShowAvailabilityLoopLength` seconds (0 or less:
// never) until more than `MaxRefreshAttempts` timed refreshes have run; also whenever a location
// other than the more-apps shelf closes, and shows itself again when the game comes back to the
// front online.
class MoreAppsButtonView : public GameView {
public:
    static constexpr int MaxRefreshAttempts = 3;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // Asks for the more-apps shelf.
    void OnClick();
    // Shown while the location is ready; otherwise hidden (or, without `hideIfNotReady`, shown
    // but not taking presses).
    void RefreshButtonVisibility();
    void OnLocationClosed(const LocationResult& result);

    bool hideIfNotReady = true;
    float checkShowAvailabilityLoopLength = 2;
    bool keepChecking = true;

    std::shared_ptr<RequestAppShelfSignal> requestAppShelfSignal;
    std::shared_ptr<IConnectionCheck> networkCheck;
    std::shared_ptr<ILocationManager> locationManager;
    std::shared_ptr<LocationClosedSignal> locationClosedSignal;

private:
    Engine::Routine CheckAvailability();
    Engine::CanvasGroup& Group();
    void Show();
    void Hide();
    void SetNonInteractable();
    void ShowWhenOnline();

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Platform::Ioc::Connection m_closedConnection;
};

// On register: unchanged while a video is ready; otherwise hidden (`hideIfNoVideosAvalable`) or
// not taking presses. It does not look again.
class RewardedAdsButtonView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    // Asks for a video that grants `amount` of `key` of the `rewardType`.
    void OnClick();

    GameElementType rewardType = GameElementType::Currency;
    std::string key;
    int amount = 1;
    bool hideIfNoVideosAvalable = false;

    std::shared_ptr<IRewardedAds> rewardedAds;
    std::shared_ptr<RequestRewardedAdsSignal> requestRewardedAdsSignal;
};

// Keeps the object at its starting height plus, while a banner shows, the banner's height as a
// share of the screen height in pixels.
class AdjustToBannersHeightView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnDestroy() override;
    void UpdatePosition();

    float originalY = 0;
    std::shared_ptr<IBannerAds> bannerAds;
    std::shared_ptr<BannerAdsShownSignal> bannerAdsShownSignal;
    std::shared_ptr<BannerAdsHiddenSignal> bannerAdsHiddenSignal;

private:
    void LogPosition(const char* stage) const;
    Platform::Ioc::Connection m_shownConnection;
    Platform::Ioc::Connection m_hiddenConnection;
};

} // namespace Vostrel::Publishing

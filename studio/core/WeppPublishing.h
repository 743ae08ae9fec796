#pragma once

// The studio's one entry to adverts, on the main controller's object. The scene switch asks it
// for an interstitial between two scenes; every item locked behind a rewarded video asks whether
// a video is ready and requests one. It turns these calls into the publishing signals and the
// location manager's readiness, remembers the one item waiting for a video, and tells every lock
// view to refresh through UpdateRvStatusSignal. Unlocks granted by videos are cleared when the
// game comes back after more than five minutes away.

#include "engine/routine/Routine.h"
#include "framework/core/DateTime.h"
#include "framework/kernel/GameCommand.h"
#include "framework/kernel/GameView.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/PublishingSignals.h"
#include "publishing/sdk/RewardedAds.h"
#include "publishing/sdk/ShowSessionStartCommand.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane {

// An item that a rewarded video unlocks.
class IWeppLockableStateControl {
public:
    virtual ~IWeppLockableStateControl() = default;
    // The key of the item the video unlocks.
    virtual std::string GetRVKey() = 0;
    // The video was watched: the item is unlocked.
    virtual void OnRvReleased() = 0;
};

class WeppAdsControl : public Vostrel::GameView {
public:
    using Callback = std::function<void()>;
    using Location = Vostrel::Publishing::ApplicationLocation;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnApplicationFocus(bool focused) override;

    // The interstitial of scene transitions: `onDone` in the first step when none may be shown,
    // otherwise `onShown` when the advert shows and `onDone` a frame after it closed. Either
    // callback may be empty.
    virtual Engine::Routine ShowInterstitial(Callback onShown, Callback onDone);
    // The same at a location (empty: the scene transitions' one).
    Engine::Routine ShowInterstitial(Location location, Callback onShown, Callback onDone);
    // As ShowInterstitial, reporting (isDone, isShown) at the end.
    Engine::Routine showInterstitial(std::function<void(bool, bool)> onfinished);
    Engine::Routine showInterstitial(Location location, std::function<void(bool, bool)> onfinished);

    // Not while the debug switch skips interstitials, nor in the first-time flow before three
    // minutes of play; otherwise when the location is ready.
    bool CanShowInterstitial(Location location);
    bool GetInsterstitialEnable(Location location) { return CanShowInterstitial(location); }

    // Cached readiness of rewarded videos; asks the provider once before the first report.
    virtual bool RVReady();
    // A video is requested, or its result came this frame.
    virtual bool IsRVRequesting() const;
    // Requests a video for the item; false, sending nothing, when none is ready or one is pending.
    virtual bool RequesetRV(IWeppLockableStateControl* stateControl);

    virtual bool IsMoreAppsReady();
    virtual void showMoreApps();

    void RewardAdReady(bool ready);
    void RewardResultEvent(bool watched, Vostrel::GameElementData data);

    // The local clock the focus rule reads; tests set their own.
    static inline std::function<Vostrel::DateTime()> Clock = [] { return Vostrel::DateTime::Now(); };

    std::shared_ptr<Vostrel::Publishing::ILocationManager> m_locationManager;
    std::shared_ptr<Vostrel::Publishing::RequestInterstitialSignal> RequestInterstitialSignal;
    std::shared_ptr<Vostrel::Publishing::InterstitialShownSignal> InterstitialShownSignal;
    std::shared_ptr<Vostrel::Publishing::InterstitialDoneSignal> InterstitialDoneSignal;
    std::shared_ptr<UpdateRvStatusSignal> updateRvStatusSignal;
    std::shared_ptr<Vostrel::Publishing::RewardedAdReadySignal> rewardAdReadySignal;
    std::shared_ptr<Vostrel::Publishing::RequestRewardedAdsSignal> requestRewardAdsSignal;
    std::shared_ptr<Vostrel::Publishing::RewardedAdResultSignal> rewardAdResultSignal;
    std::shared_ptr<Vostrel::Publishing::IRewardedAds> rewardedAds;
    std::shared_ptr<Vostrel::Publishing::RequestAppShelfSignal> requestAppShelfSignal;

private:
    void DispatchRvStatus();

    Vostrel::DateTime m_LoseFocusTime;
    IWeppLockableStateControl* m_RequestingStateControl = nullptr;
    // Set when the pending item is a component, which may be destroyed while its video plays.
    Engine::Ref<Engine::Component> m_RequestingComponent;
    bool m_RequestingIsComponent = false;
    bool m_IsRVReady = false;
    bool m_IsRVStateInited = false;
    int64_t m_RVResultFrameCount = -1;
};

// The session-start advert once play has started: nothing before the cover page's first press.
class WeppSessionStartCommand : public Vostrel::Publishing::ShowSessionStartCommand {
public:
    void Execute() override;
};

} // namespace Quorvane

/*
 * Runs the commands that show ads and popups and hand out ad rewards. Those that wait for an
 * outcome check what they need first, then retain themselves, start the popup or video, and
 * release when it closes or the ad promise settles. Their callbacks hold them weakly and do
 * nothing once the command is gone. Outcomes travel on as signals, such as a request for banners
 * after the session start closes. The last command turns a watched ad and its reward into items or
 * currency.
 */
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/core/QvPlayerPrefs.h"
#include "framework/kernel/MirlSettingsData.h"
#include "publishing/sdk/ShowSessionStartCommand.h"

namespace Vostrel::Publishing {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// The command as its own type, held weakly by callbacks that may outlive it.
template <class C> std::weak_ptr<C> WeakSelf(C* command)
{
    // The command must already be owned by a shared_ptr, or shared_from_this throws. Callbacks
    // take the weak form because the command keeps popupHandle: a strong capture in a callback
    // held by that handle could form a cycle and keep both alive.
    return std::static_pointer_cast<C>(command->shared_from_this());
}

} // namespace

// ---- ShowSessionStartCommand ----

void ShowSessionStartCommand::Execute()
{
    Logger().Log("ShowSessionStartCommand: Attempting to show start if available");
    // A missing model and a missing key both give true, so the first session is skipped only when
    // the configuration says so.
    const bool onFirstSession = generalParamtersConfigModel
                                    ? generalParamtersConfigModel->GetBool("ShowSessionStartOnFirstSession", true)
                                    : true;
    Logger().Log("ShowSessionStartOnFirstSession :" + Flag(onFirstSession));
    const int launches = QvPlayerPrefs::GetValue("TimesLaunched", 1);
    Logger().Log("App Launch count : " + std::to_string(launches));
    // Launch count falls back to 1 when nothing is stored, which counts as the first session. With
    // the setting false, a count of 1 stops here and a count of 2 goes on.
    if (!onFirstSession && launches <= 1) {
        Logger().Log("ShowSessionStartCommand: skipping show in first game session");
        return;
    }
    if (Engine::Application::IsEditor() && !MirlSettingsData::Instance().IsShowingSessionStartInEditor()) {
        Logger().Log("ShowSessionStartCommand: skipping session start in the editor");
        return;
    }
    if (!locationManager) {
        Logger().LogError(Tag(), "no location manager; the session start is not shown");
        return;
    }
    // Paired with the Release in the Closed callback. Each early return has to stay above this
    // line, or the command would remain retained with nothing left to release it.
    Retain();
    const float timeout =
        generalParamtersConfigModel ? generalParamtersConfigModel->GetFloat("SessionStartTimeOut", 10) : 10.0f;
    popupHandle = locationManager->Get(ApplicationLocation::AppLoaded());
    auto weak = WeakSelf(this);
    // Subscribed before Open, so a popup that closes straight away is not missed. The result is
    // ignored here: banners are requested however the popup ended.
    popupHandle->Closed()->AddOnce([weak](LocationResult) {
        auto self = weak.lock();
        if (!self)
            return;
        self->Logger().Log("ShowSessionStartCommand - SessionStart Location closed");
        self->Logger().Log("ShowSessionStartCommand - after attempt to show session start, requesting banners to show");
        if (self->requestBannersSignal)
            self->requestBannersSignal->Dispatch();
        // Comes last because the lines above still use the command; the local `self` keeps it
        // alive until the callback returns.
        self->Release();
    });
    popupHandle->Open(
        [weak](const LocationResult& result) {
            if (auto self = weak.lock())
                self->Logger().Log("ShowSessionStartCommand - result: " + Flag(result.success));
        },
        timeout);
}

// ---- ShowInterstitialCommand ----

void ShowInterstitialCommand::Execute()
{
    // A caller may leave the location empty, and scene transitions then apply.
    if (location.IsEmpty())
        location = ApplicationLocation::SceneTransitions();
    Logger().Log("Attempting to show Interstitial");
    if (!locationManager) {
        Logger().LogError(Tag(), "no location manager; the interstitial is not shown");
        return;
    }
    Retain();
    popupHandle = locationManager->Get(location);
    auto weak = WeakSelf(this);
    popupHandle->Closed()->AddOnce([weak](LocationResult result) {
        auto self = weak.lock();
        if (!self)
            return;
        if (self->interstitialDoneSignal)
            self->interstitialDoneSignal->Dispatch(result);
        self->Release();
    });
    popupHandle->Open(
        [weak](const LocationResult& result) {
            auto self = weak.lock();
            if (!self)
                return;
            self->Logger().Log("OnLocationResult:" + Flag(result.success));
            // Sent for failed results too, so listeners have to look at result.success before
            // taking the interstitial as shown.
            if (self->interstitialShownSignal)
                self->interstitialShownSignal->Dispatch(result);
        },
        -1);
}

// ---- ShowAppShelfCommand ----

void ShowAppShelfCommand::Execute()
{
    Logger().Log("ShowAppShelfCommand : Attempting to show app shelf");
    if (!locationManager || !locationManager->IsReady(ApplicationLocation::MoreApps())) {
        Logger().LogWarning(Tag(), "ShowAppShelfCommand - Will not show app shelf, location not ready");
        return;
    }
    Retain();
    popupHandle = locationManager->Get(ApplicationLocation::MoreApps());
    auto weak = WeakSelf(this);
    popupHandle->Closed()->AddOnce([weak](LocationResult) {
        auto self = weak.lock();
        if (!self)
            return;
        // Banners come back only if this command hid them. If none were showing when the shelf
        // opened, the flag was not set here and closing asks for nothing.
        if (self->bannersWereShown && self->requestBannersSignal)
            self->requestBannersSignal->Dispatch();
        self->Release();
    });
    popupHandle->Open(
        [weak](const LocationResult& result) {
            auto self = weak.lock();
            // A shelf that failed to open must leave the banners alone, so they are hidden only on
            // success and only if they are showing.
            if (!self || !result.success || !self->bannerAds || !self->bannerAds->IsShowing())
                return;
            self->bannerAds->Hide();
            self->bannersWereShown = true;
        },
        -1);
}

// ---- ShowBannersCommand ----

void ShowBannersCommand::Execute()
{
    const bool active = bannerAds && bannerAds->IsActive();
    Logger().Log("ShowBannersCommand - Banners Active: " + Flag(active));
    if (active)
        bannerAds->Show();
}

// ---- ShowRewardedAdsCommand ----

void ShowRewardedAdsCommand::Execute()
{
    Logger().Log(Tag() + " Attempting to show Rewarded Ads");
    // Listeners get an answer even when no ad can be shown: false, with the reward that was at
    // stake. Nothing is pending, so the command is not retained.
    if (!rewardedAds || !rewardedAds->IsAdReady()) {
        if (rewardedAdResultSignal)
            rewardedAdResultSignal->Dispatch(false, reward);
        return;
    }
    Retain();
    auto weak = WeakSelf(this);
    // A promise settles once, so just one of the two callbacks runs, and both dispatch a result
    // and release. An error is reported to listeners as an ad that was not watched.
    rewardedAds->ShowAd().Then(
        [weak](const bool& watched) {
            auto self = weak.lock();
            if (!self)
                return;
            self->Logger().Log(self->Tag() + ".HandleAdResult - Ad Watched:" + Flag(watched) +
                               ", Reward:" + self->reward.ToString());
            if (self->rewardedAdResultSignal)
                self->rewardedAdResultSignal->Dispatch(watched, self->reward);
            self->Release();
        },
        [weak](const Platform::PromiseError& error) {
            auto self = weak.lock();
            if (!self)
                return;
            self->Logger().Log(self->Tag() + " failed to show ad:" + error.Message());
            if (self->rewardedAdResultSignal)
                self->rewardedAdResultSignal->Dispatch(false, self->reward);
            self->Release();
        });
}

// ---- RewardedAdResultHandlerCommand ----

void RewardedAdResultHandlerCommand::Execute()
{
    Logger().Log("RewardedAdResultHandlerCommand.Execute - watched ad result:" + Flag(rewardedAdWatched));
    // A reward is earned by watching: a skipped or failed video grants nothing.
    if (!rewardedAdWatched)
        return;
    // Reward types other than Item and Currency grant nothing, and so does a reward whose model is
    // not bound.
    if (reward.type == GameElementType::Item && inventoryStateModel)
        inventoryStateModel->IncreaseQuantity(reward.key, reward.value);
    else if (reward.type == GameElementType::Currency && currencyStateModel)
        currencyStateModel->IncreaseCurrency(reward);
}

} // namespace Vostrel::Publishing

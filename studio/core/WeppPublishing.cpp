/*
 * Turns calls for adverts into publishing signals and turns the answering signals back into
 * callbacks. An interstitial runs as a routine that polls two flags set by its listeners, once a
 * frame, until the done signal for its location arrives. A rewarded video has no routine: the
 * requesting item is kept as pending until the result signal comes, then it is released and the
 * views are told to refresh. Readiness of videos is cached and changed by the ready signal.
 */
#include "studio/core/WeppPublishing.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppRoot.h"

namespace Quorvane {
namespace {

using Vostrel::Publishing::ApplicationLocation;
using Vostrel::Publishing::LocationResult;

// Shared by a running interstitial routine and its listeners, which may outlive it.
struct InterstitialFlags {
    bool isShown = false;
    bool isDone = false;
};

// Compared with the time away in seconds: 300 seconds exactly still keeps the unlocks, 301 clears
// them.
constexpr double AwaySecondsBeforeClearing = 5 * 60;

} // namespace

void WeppAdsControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_locationManager)(RequestInterstitialSignal)(InterstitialShownSignal)(InterstitialDoneSignal);
    in(updateRvStatusSignal)(rewardAdReadySignal)(requestRewardAdsSignal)(rewardAdResultSignal)(rewardedAds);
    in(requestAppShelfSignal);
}

void WeppAdsControl::OnRegister()
{
    GameView::OnRegister();
    // Gives the focus rule a starting time, so a focus gain with no loss before it is measured
    // from registration.
    m_LoseFocusTime = Clock();
}

void WeppAdsControl::AddListeners()
{
    GameView::AddListeners();
    // Each signal is optional; RemoveListeners makes the same checks, so both stay paired.
    if (rewardAdReadySignal)
        rewardAdReadySignal->AddListener(this, &WeppAdsControl::RewardAdReady);
    if (rewardAdResultSignal)
        rewardAdResultSignal->AddListener(this, &WeppAdsControl::RewardResultEvent);
}

void WeppAdsControl::RemoveListeners()
{
    GameView::RemoveListeners();
    if (rewardAdReadySignal)
        rewardAdReadySignal->RemoveListener(this, &WeppAdsControl::RewardAdReady);
    if (rewardAdResultSignal)
        rewardAdResultSignal->RemoveListener(this, &WeppAdsControl::RewardResultEvent);
}

void WeppAdsControl::OnApplicationFocus(bool focused)
{
    if (!focused) {
        m_LoseFocusTime = Clock();
        return;
    }
    if ((Clock() - m_LoseFocusTime).TotalSeconds() <= AwaySecondsBeforeClearing)
        return;
    // The unlocks are cleared before the refresh goes out, so views that read them on the signal
    // see the new state.
    if (auto globalData = WeppRoot::GetInstance<WeppGlobalData>())
        globalData->ClearRvRelease();
    DispatchRvStatus();
}

bool WeppAdsControl::CanShowInterstitial(Location location)
{
    if (WeppDebugSettingsData::Instance().IsSkipInterstitialEnabled())
        return false;
    // Without a record model this rule is skipped. During the first-time flow a duration of 2
    // refuses the advert, while 3 goes on to the readiness check.
    auto record = WeppRoot::GetInstance<WeppGlobalRecordModel>();
    if (record && !record->FirstTimeFlowOver() && record->GameDuration() < 3)
        return false;
    if (location.IsEmpty())
        location = ApplicationLocation::SceneTransitions();
    return m_locationManager && m_locationManager->IsReady(location);
}

Engine::Routine WeppAdsControl::ShowInterstitial(Callback onShown, Callback onDone)
{
    co_yield ShowInterstitial(ApplicationLocation::SceneTransitions(), std::move(onShown), std::move(onDone));
}

Engine::Routine WeppAdsControl::ShowInterstitial(Location location, Callback onShown, Callback onDone)
{
    if (!CanShowInterstitial(location) || !RequestInterstitialSignal || !InterstitialShownSignal ||
        !InterstitialDoneSignal) {
        // A refusal still calls `onDone`, so a caller waiting on it goes on without an advert.
        if (onDone)
            onDone();
        co_return;
    }
    // CanShowInterstitial took its own copy, so the default has to be filled in again here; the
    // listeners compare results with this value.
    if (location.IsEmpty())
        location = ApplicationLocation::SceneTransitions();
    auto flags = std::make_shared<InterstitialFlags>();
    // Both listeners are connected before the request is dispatched, so an answer sent during the
    // dispatch is not lost. The scoped connections end with the routine.
    Platform::Ioc::ScopedConnection done = InterstitialDoneSignal->AddListener([flags, location](LocationResult r) {
        if (r.location == location)
            flags->isDone = true;
    });
    Platform::Ioc::ScopedConnection shown = InterstitialShownSignal->AddOnce([flags, location](LocationResult r) {
        if (r.location == location)
            flags->isShown = r.success;
    });
    Engine::Debug::LogWarning("Test : Interstitial Start !!!");
    RequestInterstitialSignal->Dispatch(location);
    co_yield Engine::WaitForEndOfFrame{};
    while (true) {
        // Looked at before the done flag, so when both arrive between two polls `onShown` still
        // runs before `onDone`. Resetting the flag keeps it to one call per shown signal.
        if (flags->isShown) {
            flags->isShown = false;
            if (onShown)
                onShown();
        }
        if (flags->isDone) {
            co_yield Engine::WaitForEndOfFrame{};
            if (onDone)
                onDone();
            co_return;
        }
        co_yield Engine::WaitForEndOfFrame{};
    }
}

Engine::Routine WeppAdsControl::showInterstitial(std::function<void(bool, bool)> onfinished)
{
    co_yield showInterstitial(Location{}, std::move(onfinished));
}

Engine::Routine WeppAdsControl::showInterstitial(Location location, std::function<void(bool, bool)> onfinished)
{
    // The callbacks only set flags, and the report is made after the inner routine has ended. A
    // refused advert therefore reports (true, false).
    auto flags = std::make_shared<InterstitialFlags>();
    co_yield ShowInterstitial(
        location, [flags] { flags->isShown = true; }, [flags] { flags->isDone = true; });
    if (onfinished)
        onfinished(flags->isDone, flags->isShown);
}

bool WeppAdsControl::RVReady()
{
    // The provider is asked only if no ready signal has filled the cache yet; with no provider the
    // answer is false until one does.
    if (!m_IsRVStateInited) {
        m_IsRVReady = rewardedAds && rewardedAds->IsAdReady();
        m_IsRVStateInited = true;
    }
    return m_IsRVReady;
}

bool WeppAdsControl::IsRVRequesting() const
{
    // With a result in frame 120 this stays true through frame 120 and turns false in 121. The
    // initial -1 matches no frame.
    return m_RequestingStateControl != nullptr || m_RVResultFrameCount >= Engine::Time::FrameCount();
}

bool WeppAdsControl::RequesetRV(IWeppLockableStateControl* stateControl)
{
    if (!stateControl || !RVReady() || m_RequestingStateControl || !requestRewardAdsSignal)
        return false;
    // The pending item is stored before the dispatch, so a result that arrives within it finds its
    // item.
    m_RequestingStateControl = stateControl;
    auto* component = dynamic_cast<Engine::Component*>(stateControl);
    m_RequestingIsComponent = component != nullptr;
    m_RequestingComponent = Engine::Ref<Engine::Component>(component);
    requestRewardAdsSignal->Dispatch(
        Vostrel::GameElementData(Vostrel::GameElementType::State, stateControl->GetRVKey(), 0));
    return true;
}

void WeppAdsControl::RewardResultEvent(bool watched, Vostrel::GameElementData data)
{
    m_RVResultFrameCount = Engine::Time::FrameCount();
    // The pending slot is emptied before the item is called, so the item may request another video
    // from OnRvReleased.
    if (IWeppLockableStateControl* pending = std::exchange(m_RequestingStateControl, nullptr)) {
        // An item destroyed while its video played is not called any more.
        const bool alive = !m_RequestingIsComponent || m_RequestingComponent.Get() != nullptr;
        m_RequestingComponent = {};
        // `alive` is tested first because the key is read from the item itself. The key must be
        // the same as when the request was sent, or the item stays locked.
        if (alive && watched && data.key == pending->GetRVKey())
            pending->OnRvReleased();
    }
    DispatchRvStatus();
}

void WeppAdsControl::RewardAdReady(bool ready)
{
    m_IsRVReady = ready;
    m_IsRVStateInited = true;
    // While a video is pending only the cache changes; the result event sends the refresh later.
    if (!m_RequestingStateControl)
        DispatchRvStatus();
}

bool WeppAdsControl::IsMoreAppsReady()
{
    return m_locationManager && m_locationManager->IsReady(ApplicationLocation::MoreApps());
}

void WeppAdsControl::showMoreApps()
{
    if (requestAppShelfSignal)
        requestAppShelfSignal->Dispatch();
}

void WeppAdsControl::DispatchRvStatus()
{
    if (updateRvStatusSignal)
        updateRvStatusSignal->Dispatch();
}

void WeppSessionStartCommand::Execute()
{
    if (WeppGlobalData::m_GamePlayIsStarted)
        ShowSessionStartCommand::Execute();
}

} // namespace Quorvane

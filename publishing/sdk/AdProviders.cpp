/*
 * Connects banner and rewarded-video events from the ad plugin to promises and signals. Each
 * provider keeps a pending promise, hands it to callers, and swaps in a new one just before
 * settling it when the matching event arrives. Signals tell the rest of the game about the same
 * events, and each is optional.
 */
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/RewardedAds.h"

namespace Vostrel::Publishing {

// ---- VoveBannerAdsProvider ----

Platform::Promise<> VoveBannerAdsProvider::Show()
{
    Engine::Debug::Log("VoveBannerAdsProvider: showing banner ads");
    // Settled by the next banner status with a height above 0, so callers asking before then wait
    // on the same promise.
    return showBannersPromise;
}

Platform::Promise<> VoveBannerAdsProvider::Hide()
{
    Engine::Debug::Log("VoveBannerAdsProvider: hiding banner ads");
    return hideBannersPromise;
}

float VoveBannerAdsProvider::GetAdHeightInPercentage()
{
    const float dpi = Engine::Screen::Dpi();
    const float scale = dpi / 160.0f;
    const float height = 0;
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    // A screen height of 0 gives 0 instead of a division by zero.
    const float percent = screenHeight > 0 ? scale * height / screenHeight : 0;
    Engine::Debug::Log(" ScreenDPI: " + std::to_string(dpi) + " BannerScale: " + std::to_string(scale) +
                       " Banner Height: " + std::to_string(height) + " Screen Height: " + std::to_string(screenHeight) +
                       " Banner Percent:  " + std::to_string(percent));
    return percent;
}

void VoveBannerAdsProvider::OnBannerStatusChanged(float height)
{
    if (height <= 0) {
        _isActive = false;
        // Swapped before resolving, so a continuation that calls Hide again gets a fresh pending
        // promise, not the one being settled.
        Platform::Promise<> hidden = std::exchange(hideBannersPromise, Platform::Promise<>());
        hidden.Resolve();
        if (bannerAdsHiddenSignal)
            bannerAdsHiddenSignal->Dispatch();
        return;
    }
    _isActive = true;
    Platform::Promise<> shown = std::exchange(showBannersPromise, Platform::Promise<>());
    shown.Resolve();
    _isShowingBanners = true;
    if (bannerAdsShownSignal)
        bannerAdsShownSignal->Dispatch();
}

void VoveBannerAdsProvider::OnBannerModalViewShown()
{
    if (bannerAdsWillDisplaySignal)
        bannerAdsWillDisplaySignal->Dispatch();
}

void VoveBannerAdsProvider::OnBannerModalViewClosed()
{
    if (bannerAdsClosedSignal)
        bannerAdsClosedSignal->Dispatch();
}

// ---- VoveRewardedAdsProvider ----

VoveRewardedAdsProvider::~VoveRewardedAdsProvider()
{
    // The subscription captures `this` in an event that outlives the provider, so it has to end
    // here.
    QvPlugins::QvPRewardedAds::ReadyEvent.Unsubscribe(m_readySubscription);
}

void VoveRewardedAdsProvider::PostConstruct()
{
    m_readySubscription = QvPlugins::QvPRewardedAds::ReadyEvent.Subscribe([this](bool ready) {
        if (rewardedAdReadySignal)
            rewardedAdReadySignal->Dispatch(ready);
    });
}

bool VoveRewardedAdsProvider::IsAdReady() { return QvPlugins::QvPRewardedAds::IsReady(); }

Platform::Promise<bool> VoveRewardedAdsProvider::ShowAd()
{
    Engine::Debug::Log("VoveRewardedAdsProvider.ShowAd");
    if (_isAdPlaying) {
        // The playing video keeps its promise; this request gets one of its own.
        return Platform::Promise<bool>::Rejected(
            Platform::PromiseError("Attempted to show a rewarded video while a video is playing"));
    }
    // Copied before Show, because OnResult replaces adClosedPromise; a copy made after that would
    // wait for the next video.
    Platform::Promise<bool> promise = adClosedPromise;
    _isAdPlaying = QvPlugins::QvPRewardedAds::Show(Placement, [this](bool watched) { OnResult(watched); });
    if (_isAdPlaying && rewardedAdWillShowSignal)
        rewardedAdWillShowSignal->Dispatch();
    return promise;
}

void VoveRewardedAdsProvider::OnResult(bool watched)
{
    Engine::Debug::Log(std::string("VoveRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - Ad watched:") +
                       (watched ? "True" : "False"));
    if (rewardedAdClosedSignal)
        rewardedAdClosedSignal->Dispatch(watched);
    // The order matters to callers who chain videos. Listeners of the closed signal still find the
    // video marked as playing, so a ShowAd from there is rejected. By the time the promise
    // resolves, the flag is clear and a new promise is in place, so a continuation may ask for
    // another video.
    Platform::Promise<bool> settled = std::exchange(adClosedPromise, Platform::Promise<bool>());
    _isAdPlaying = false;
    settled.Resolve(watched);
}

} // namespace Vostrel::Publishing

#pragma once

// Rewarded videos. ShowAd's promise resolves with whether the video was watched to its reward.

#include "platform/ioc/InjectionBinder.h"
#include "platform/promise/Promise.h"
#include "publishing/sdk/PublishingSignals.h"

#include <memory>
#include <string>

namespace Vostrel::Publishing {

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual Platform::Promise<bool> ShowAd() = 0;
    virtual bool IsAdReady() = 0;
    virtual bool IsAdPlaying() = 0;
};

// Always ready; every requested video is reported as not watched.
class NullRewardedAds : public IRewardedAds {
public:
    Platform::Promise<bool> ShowAd() override
    {
        if (m_promise.IsPending())
            m_promise.Resolve(false);
        return m_promise;
    }
    bool IsAdReady() override { return true; }
    bool IsAdPlaying() override { return false; }

private:
    Platform::Promise<bool> m_promise;
};

// Plays the placement "rv" through the plug-in layer. One video plays at a time: a request while
// one plays gets its own promise, rejected, and the playing video's promise settles once with its
// result.
class VoveRewardedAdsProvider : public IRewardedAds {
public:
    static constexpr const char* Tag = "VoveRewardedAdsProvider";
    static constexpr const char* Placement = "rv";

    VoveRewardedAdsProvider() = default;
    ~VoveRewardedAdsProvider() override;
    VoveRewardedAdsProvider(const VoveRewardedAdsProvider&) = delete;
    VoveRewardedAdsProvider& operator=(const VoveRewardedAdsProvider&) = delete;

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(rewardedAdReadySignal)(rewardedAdWillShowSignal)(rewardedAdClosedSignal);
    }
    // Passes the plug-in layer's readiness on as RewardedAdReadySignal.
    void PostConstruct();

    Platform::Promise<bool> ShowAd() override;
    bool IsAdReady() override;
    bool IsAdPlaying() override { return _isAdPlaying; }

    std::shared_ptr<RewardedAdReadySignal> rewardedAdReadySignal;
    std::shared_ptr<RewardedAdWillShowSignal> rewardedAdWillShowSignal;
    std::shared_ptr<RewardedAdClosedSignal> rewardedAdClosedSignal;
    Platform::Promise<bool> adClosedPromise;
    bool _isAdPlaying = false;

private:
    void OnResult(bool watched);

    int m_readySubscription = 0;
};

} // namespace Vostrel::Publishing

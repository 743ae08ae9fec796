#pragma once

// The publishing commands bound to the publishing signals: the session-start location, an
// interstitial, the more-apps shelf, banners, rewarded videos and the grant of a watched video's
// reward. The asynchronous ones retain themselves until their location closes or their video ends.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/kernel/GameCommand.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/PublishingSignals.h"
#include "publishing/sdk/RewardedAds.h"

#include <memory>

namespace Vostrel::Publishing {

// Shows the session-start location (waiting up to "SessionStartTimeOut" seconds for it to load),
// then asks for banners. Skipped in the first session when "ShowSessionStartOnFirstSession" is off,
// and inside the editor unless MirlSettingsData.IsShowingSessionStartInEditor.
class ShowSessionStartCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(locationManager)(bannerAds)(generalParamtersConfigModel)(requestBannersSignal);
    }
    void Execute() override;

    std::shared_ptr<ILocationManager> locationManager;
    std::shared_ptr<IBannerAds> bannerAds;
    std::shared_ptr<GeneralParameterConfigModel> generalParamtersConfigModel;
    std::shared_ptr<RequestBannersSignal> requestBannersSignal;
    std::shared_ptr<IPopupHandle> popupHandle;
};

// Opens the requested location (the scene transitions' when empty) without waiting for it to load,
// and reports the show attempt and the end as InterstitialShownSignal and InterstitialDoneSignal.
class ShowInterstitialCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(location)(locationManager)(interstitialDoneSignal)(interstitialShownSignal);
    }
    void Execute() override;

    ApplicationLocation location;
    std::shared_ptr<ILocationManager> locationManager;
    std::shared_ptr<InterstitialDoneSignal> interstitialDoneSignal;
    std::shared_ptr<InterstitialShownSignal> interstitialShownSignal;
    std::shared_ptr<IPopupHandle> popupHandle;
};

// Opens the more-apps shelf when it is ready, hiding banners meanwhile and asking for them again
// once it closed.
class ShowAppShelfCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(locationManager)(bannerAds)(requestBannersSignal);
    }
    void Execute() override;

    std::shared_ptr<ILocationManager> locationManager;
    std::shared_ptr<IBannerAds> bannerAds;
    std::shared_ptr<RequestBannersSignal> requestBannersSignal;
    std::shared_ptr<IPopupHandle> popupHandle;
    bool bannersWereShown = false;
};

class ShowBannersCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(bannerAds);
    }
    void Execute() override;

    std::shared_ptr<IBannerAds> bannerAds;
};

// Plays a rewarded video and reports RewardedAdResultSignal (watched, reward); a video that is not
// ready or fails reports watched false.
class ShowRewardedAdsCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(reward)(rewardedAds)(rewardedAdResultSignal);
    }
    void Execute() override;

    GameElementData reward;
    std::shared_ptr<IRewardedAds> rewardedAds;
    std::shared_ptr<RewardedAdResultSignal> rewardedAdResultSignal;
};

// Grants a watched video's Currency or Item reward; State rewards are the studio's unlocks, which
// the ads control grants itself.
class RewardedAdResultHandlerCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(rewardedAdWatched)(reward)(inventoryStateModel)(currencyStateModel);
    }
    void Execute() override;

    bool rewardedAdWatched = false;
    GameElementData reward;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;
    std::shared_ptr<CurrencyStateModel> currencyStateModel;
};

} // namespace Vostrel::Publishing

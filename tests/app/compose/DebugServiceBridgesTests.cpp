// The debug panel's bridges forward to the services the root context binds, found when asked, and
// answer as a player without the service would when none is bound.

#include "app/compose/DebugServiceBridges.h"
#include "engine/core/Application.h"
#include "online/social/SocialNetworkService.h"
#include "online/sync/NetworkCheck.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/AndroidPermissionWrapper.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/LocationManager.h"
#include "publishing/sdk/NotificationService.h"
#include "publishing/sdk/PublishingSignals.h"
#include "publishing/sdk/RewardedAds.h"
#include "tests/app/compose/RoadTest.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using namespace Vostrel::Publishing;

namespace {

// Answers yes for the one location held in ready and keeps two lists, so a test can tell a
// location that was only asked about from one that was shown. Show succeeds whatever ready holds;
// only IsReady depends on it.
struct ScriptedLocations : NullLocations {
    bool IsReady(ApplicationLocation location) override
    {
        // Recorded before the comparison, so a question answered no leaves its trace too.
        asked.push_back(location.Name());
        return location == ready;
    }
    Platform::Promise<LocationResult> Show(ApplicationLocation location) override
    {
        shown.push_back(location.Name());
        LocationResult result;
        result.location = location;
        result.success = true;
        // The promise is resolved on return, so a test can read the bridge's answer right after
        // the call without stepping frames.
        return Platform::Promise<LocationResult>::Resolved(result);
    }
    ApplicationLocation ready;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
};

// ShowAd reads watched at the moment of the call, so one instance can play a finished video first
// and an abandoned one next.
struct ScriptedRewardedAds : NullRewardedAds {
    Platform::Promise<bool> ShowAd() override { return Platform::Promise<bool>::Resolved(watched); }
    bool IsAdReady() override { return true; }
    bool watched = true;
};

// IsActive is true whatever was shown or hidden; the counters alone prove that Show and Hide
// arrived.
struct ScriptedBanners : NullBannerAds {
    Platform::Promise<> Show() override
    {
        ++shows;
        return {};
    }
    Platform::Promise<> Hide() override
    {
        ++hides;
        return {};
    }
    bool IsActive() override { return true; }
    int shows = 0;
    int hides = 0;
};

// The calls share one list, so comparing it checks their order as well as that none is missing,
// doubled or sent to the wrong method.
struct RecordingGameServices : NullSocialProvider {
    void Init() override { calls.push_back("Init"); }
    void ShowLeaderboard() override { calls.push_back("ShowLeaderboard"); }
    void ShowAchievements() override { calls.push_back("ShowAchievements"); }
    void ResetAllAchievements() override { calls.push_back("ResetAllAchievements"); }
    std::vector<std::string> calls;
};

class DebugServiceBridgesTest : public Testing::EngineTest {
protected:
    // Binds the bridge in the same binder that holds the test's services, then takes it from
    // there, so its lookups meet exactly what the test has bound.
    template <class Bridge> std::shared_ptr<Bridge> Made()
    {
        binder.Bind<Bridge>().ToSingleton();
        return binder.GetInstance<Bridge>();
    }

    // GoogleTest builds a new fixture for each test, so bindings made in one test are gone in the
    // next.
    Platform::Ioc::InjectionBinder binder;
};

TEST_F(DebugServiceBridgesTest, WithoutServicesNothingIsReadyAndEveryAnswerIsNo)
{
    auto publishing = Made<PublishingBridge>();
    EXPECT_FALSE(publishing->IsLocationReady("AppLoaded"));
    EXPECT_FALSE(publishing->IsRewardedAdReady());
    EXPECT_FALSE(publishing->BannersActive());
    std::vector<bool> answers;
    auto answer = [&](bool shown) { answers.push_back(shown); };
    publishing->ShowRewardedAd(answer);
    publishing->ShowSessionStart(answer);
    publishing->RequestInterstitial(answer);
    // Three entries mean each callback ran exactly once, and before its call returned: a missing
    // service must still answer, or the caller would wait for good.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    // These calls have no answer to compare, so the test holds them to returning normally and
    // logging no error.
    publishing->ShowBanners();
    publishing->RequestAppShelf();
    publishing->RestartApp();
    Made<GameServicesBridge>()->ResetAllAchievements();
    auto network = Made<NetworkCheckBridge>();
    EXPECT_FALSE(network->HasInternetConnection());
    EXPECT_FALSE(network->FakeNoNetworkConnection());
    auto energy = Made<EnergySystemBridge>();
    energy->ConsumeEnergy(1);
    energy->ChargeEnergy(2, true);
    // A missing service is an expected state for the bridges, so it may be logged as a plain
    // message but not as an error.
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
    // A superset check lets other plain messages stand beside these. The amounts passed above, 1
    // and 2, have to appear in the text.
    EXPECT_THAT(Log().Messages(Engine::LogType::Log),
                testing::IsSupersetOf({"Debug services - no restart signal to dispatch",
                                       "Debug services - consume energy 1: no energy system",
                                       "Debug services - charge energy 2: no energy system"}));
}

TEST_F(DebugServiceBridgesTest, AdsAndLocationsAreAskedOfTheBoundServices)
{
    auto locations = std::make_shared<ScriptedLocations>();
    // With SceneTransitions ready, the same bridge must say no to AppLoaded and yes to
    // SceneTransitions, which a fixed answer could not do.
    locations->ready = ApplicationLocation::SceneTransitions();
    auto rewarded = std::make_shared<ScriptedRewardedAds>();
    auto banners = std::make_shared<ScriptedBanners>();
    // The binding is keyed by the interface, so the pointer is cast to it; the test keeps the
    // concrete pointer to read what was recorded.
    binder.Bind<ILocationManager>().ToValue(std::static_pointer_cast<ILocationManager>(locations));
    binder.Bind<IRewardedAds>().ToValue(std::static_pointer_cast<IRewardedAds>(rewarded));
    binder.Bind<IBannerAds>().ToValue(std::static_pointer_cast<IBannerAds>(banners));
    auto publishing = Made<PublishingBridge>();

    // The suites' location names reach the SDK's locations; an unknown name is not ready and
    // asks nothing.
    EXPECT_FALSE(publishing->IsLocationReady("AppLoaded"));
    EXPECT_TRUE(publishing->IsLocationReady("SceneTransitions"));
    EXPECT_FALSE(publishing->IsLocationReady("MoreApps"));
    EXPECT_FALSE(publishing->IsLocationReady("NoSuchLocation"));
    // Four names were asked about but three arrive, in order: NoSuchLocation was turned down
    // before reaching the location service.
    EXPECT_EQ(locations->asked, (std::vector<std::string>{ApplicationLocation::AppLoaded().Name(),
                                                          ApplicationLocation::SceneTransitions().Name(),
                                                          ApplicationLocation::MoreApps().Name()}));

    std::vector<bool> answers;
    auto answer = [&](bool shown) { answers.push_back(shown); };
    EXPECT_TRUE(publishing->IsRewardedAdReady());
    publishing->ShowRewardedAd(answer);
    // Flipped between two calls on the same bridge, so the second answer has to come from a new
    // ShowAd and not from the first result.
    rewarded->watched = false;
    publishing->ShowRewardedAd(answer);
    publishing->ShowSessionStart(answer);
    // The first two answers are the ad watched and then not watched; the third is the success of
    // the location shown at session start.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    // Session start goes through the location service as AppLoaded. The rewarded ads leave no
    // entry here, as they have their own service.
    EXPECT_EQ(locations->shown, (std::vector<std::string>{ApplicationLocation::AppLoaded().Name()}));

    EXPECT_TRUE(publishing->BannersActive());
    publishing->ShowBanners();
    publishing->HideBanners();
    EXPECT_EQ(banners->shows, 1);
    EXPECT_EQ(banners->hides, 1);
}

TEST_F(DebugServiceBridgesTest, InterstitialShelfAndRestartGoThroughTheirSignals)
{
    // Singletons, so that the listeners added below sit on the same signal instances the bridge
    // dispatches.
    binder.Bind<RequestInterstitialSignal>().ToSingleton();
    binder.Bind<InterstitialDoneSignal>().ToSingleton();
    binder.Bind<RequestAppShelfSignal>().ToSingleton();
    binder.Bind<VoveRestartAppSignal>().ToSingleton();
    auto publishing = Made<PublishingBridge>();

    // The interstitial's end answers the request once; a later end is not taken for it.
    auto done = binder.GetInstance<InterstitialDoneSignal>();
    std::vector<std::string> requested;
    // Plays the ad side: it reports the end while the request is still being dispatched, so the
    // bridge must already be listening for the end when it sends the request.
    binder.GetInstance<RequestInterstitialSignal>()->AddListener([&](ApplicationLocation location) {
        requested.push_back(location.Name());
        LocationResult result;
        result.success = true;
        done->Dispatch(result);
    });
    std::vector<bool> answers;
    publishing->RequestInterstitial([&](bool success) { answers.push_back(success); });
    // A second end, with a default result. Had the bridge kept listening, answers would hold two
    // entries instead of the single true.
    done->Dispatch(LocationResult{});
    EXPECT_EQ(requested, (std::vector<std::string>{""}));
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // An empty callback is allowed: the request still goes out, bringing the count to 2, and the
    // end that follows has nobody to tell.
    publishing->RequestInterstitial({});
    EXPECT_EQ(requested.size(), 2u);

    int shelves = 0;
    int restarts = 0;
    binder.GetInstance<RequestAppShelfSignal>()->AddListener([&] { ++shelves; });
    binder.GetInstance<VoveRestartAppSignal>()->AddListener([&] { ++restarts; });
    publishing->RequestAppShelf();
    publishing->RestartApp();
    EXPECT_EQ(shelves, 1);
    EXPECT_EQ(restarts, 1);
}

TEST_F(DebugServiceBridgesTest, GameServicesNetworkCheckAndAddressesReachTheirServices)
{
    auto services = std::make_shared<RecordingGameServices>();
    binder.Bind<ISocialService>().ToValue(std::static_pointer_cast<ISocialService>(services));
    auto gameServices = Made<GameServicesBridge>();
    gameServices->Init();
    gameServices->ShowLeaderboard();
    gameServices->ShowAchievements();
    gameServices->ResetAllAchievements();
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"Init", "ShowLeaderboard", "ShowAchievements", "ResetAllAchievements"}));

    // The check reads offline until a probe answers; its fake switch works in development builds.
    auto check = std::make_shared<Server::NetworkCheck>();
    binder.Bind<Server::NetworkCheck>().ToValue(check);
    auto network = Made<NetworkCheckBridge>();
    EXPECT_FALSE(network->HasInternetConnection());
    // The build flag is static and outlives this test, so its value is kept here and put back
    // after the switch has been tried both ways.
    const bool debugBuild = Engine::Application::IsDebugBuild();
    Engine::Application::SetDebugBuild(true);
    network->SetFakeNoConnection(true);
    EXPECT_TRUE(network->FakeNoNetworkConnection());
    EXPECT_TRUE(check->IsFakingNoConnection());
    Engine::Application::SetDebugBuild(false);
    // Outside a development build the change is refused, even though it would turn the fake off:
    // the switch stays on, as checked below, and an error is logged.
    network->SetFakeNoConnection(false);
    Engine::Application::SetDebugBuild(debugBuild);
    EXPECT_TRUE(network->FakeNoNetworkConnection());
    EXPECT_THAT(Log().Messages(Engine::LogType::Error),
                testing::Contains("NetworkCheck: Faking no connection is only allowed in development builds"));

    // The list of opened addresses is static, so it is cleared first to leave only this test's
    // entry and again at the end to leave nothing for later tests.
    Platform::Native::AndroidBridge::Reset();
    UrlOpenerBridge().Open("mailto:support@studio.example?subject=Game%20-%20Device%20log");
    // The address must arrive character for character: %20 is neither decoded to a space nor
    // escaped again to %2520.
    EXPECT_EQ(Platform::Native::AndroidBridge::OpenedUrls(),
              (std::vector<std::string>{"mailto:support@studio.example?subject=Game%20-%20Device%20log"}));
    Platform::Native::AndroidBridge::Reset();
}

// After a real start-up the panel's bridges find the services the start chain bound.
class DebugServiceBridgesRoadTest : public Testing::RoadTest {};

TEST_F(DebugServiceBridgesRoadTest, TheStartedGameAnswersThePanelFromItsServices)
{
    // The rest reads bindings made by the start-up, so a failed start ends the test here.
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    // Asked for by interface and not bound by the test, so finding it shows that the start-up
    // itself bound the panel's bridge.
    auto publishing = binder.GetInstance<IDebugPublishing>();
    ASSERT_TRUE(publishing);
    int restarts = 0;
    // The listener has to be in place before RestartApp, as a dispatch reaches only those already
    // listening.
    binder.GetInstance<VoveRestartAppSignal>()->AddListener([&] { ++restarts; });
    publishing->RestartApp();
    EXPECT_EQ(restarts, 1);
    // The desktop player's stand-by ads: a rewarded video is always ready.
    EXPECT_EQ(publishing->IsRewardedAdReady(), binder.GetInstance<IRewardedAds>()->IsAdReady());

    auto network = binder.GetInstance<IDebugNetworkCheck>();
    ASSERT_TRUE(network);
    EXPECT_FALSE(network->HasInternetConnection());
    // Compared with the service's own state instead of a fixed value, so the check holds whichever
    // way the switch stands after start-up.
    EXPECT_EQ(network->FakeNoNetworkConnection(), binder.GetInstance<Server::NetworkCheck>()->IsFakingNoConnection());

    // The notification signals are one instance each for every context.
    EXPECT_TRUE(binder.GetInstance<NotificationClickedSignal>());
    // Two lookups must give the same pointer. With an instance per lookup, a listener added to one
    // would miss what is dispatched on the other.
    EXPECT_EQ(binder.GetInstance<NotificationClickedSignal>(), binder.GetInstance<NotificationClickedSignal>());
    EXPECT_EQ(binder.GetInstance<NotificationsReceivedSignal>(), binder.GetInstance<NotificationsReceivedSignal>());
    EXPECT_TRUE(binder.GetInstance<IAndroidPermissionWrapper>());
}

} // namespace

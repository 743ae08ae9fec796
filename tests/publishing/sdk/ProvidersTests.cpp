// The rewarded-video and banner providers over the SDK double, the publishing commands' grants,
// the null providers and the small helpers of the publishing layer.

#include "framework/core/QvPlayerPrefs.h"
#include "platform/ioc/CommandBinder.h"
#include "publishing/sdk/AppInfo.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/NotificationService.h"
#include "publishing/sdk/OBBDownloadStateExcention.h"
#include "publishing/sdk/PermissionRequestResult.h"
#include "publishing/sdk/QvPServices.h"
#include "publishing/sdk/RateUsService.h"
#include "publishing/sdk/RewardedAds.h"
#include "publishing/sdk/ShowSessionStartCommand.h"
#include "publishing/sdk/StringLoggingExtensions.h"
#include "publishing/sdk/VoveCoreInitializer.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel::Publishing;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;

namespace {

// Resolves the rewarded-video provider over the SDK double and records its signals in heard. Tests
// set what the double should do, call ShowAd or dispatch a request, and step frames until the
// video has closed.
class ProvidersTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        Vostrel::QvPlugins::QvPCore::Setup();
        // The signals are bound before the provider is resolved below. As singletons they are the
        // same objects for the provider that raises them and for the listeners added here.
        binder.Bind<RewardedAdReadySignal>().ToSingleton();
        binder.Bind<RewardedAdWillShowSignal>().ToSingleton();
        binder.Bind<RewardedAdClosedSignal>().ToSingleton();
        binder.Bind<IRewardedAds>().To<VoveRewardedAdsProvider>().ToSingleton();
        ads = binder.GetInstance<IRewardedAds>();
        binder.GetInstance<RewardedAdWillShowSignal>()->AddListener([this] { heard.push_back("will show"); });
        binder.GetInstance<RewardedAdClosedSignal>()->AddListener(
            [this](bool w) { heard.push_back(w ? "closed:watched" : "closed:skipped"); });
    }

    Platform::Ioc::InjectionBinder binder;
    std::shared_ptr<IRewardedAds> ads;
    std::vector<std::string> heard;
};

TEST_F(ProvidersTest, ARewardedVideoSettlesItsPromiseOnceWithTheWatchedFlag)
{
    VoveSdk::SetReady("getRewardedAds", true);
    VoveSdk::SetWatched(true);
    Platform::Promise<bool> first = ads->ShowAd();
    EXPECT_TRUE(ads->IsAdPlaying());
    // The second call comes while the first video is still playing. It is rejected at once and
    // leaves the first promise pending.
    Platform::Promise<bool> second = ads->ShowAd();
    ASSERT_TRUE(second.IsRejected());
    EXPECT_EQ(second.Error()->Message(), "Attempted to show a rewarded video while a video is playing");
    EXPECT_TRUE(first.IsPending());
    Step(3);
    ASSERT_TRUE(first.IsResolved());
    // Value() is used like a pointer, so the star is needed to read the watched flag instead of
    // testing that a value exists.
    EXPECT_TRUE(*first.Value());
    EXPECT_FALSE(ads->IsAdPlaying());
    // One entry of each kind shows that the rejected second call raised no signals of its own.
    EXPECT_THAT(heard, ElementsAre("will show", "closed:watched"));
    EXPECT_EQ(VoveSdk::CallsOf("getRewardedAds", "show").size(), 1u);
}

TEST_F(ProvidersTest, ARefusedVideoResolvesNotWatchedAtOnce)
{
    VoveSdk::SetReady("getRewardedAds", true);
    VoveSdk::SetShowStarts("getRewardedAds", false);
    Platform::Promise<bool> shown = ads->ShowAd();
    ASSERT_TRUE(shown.IsResolved());
    EXPECT_FALSE(*shown.Value());
    EXPECT_FALSE(ads->IsAdPlaying());
    // A refused video never announces that it will show, yet it does report a closing, so
    // listeners must not expect the two in pairs.
    EXPECT_THAT(heard, ElementsAre("closed:skipped"));
}

TEST_F(ProvidersTest, TheSdkReadinessIsPassedOnAsTheReadySignal)
{
    std::vector<bool> ready;
    binder.GetInstance<RewardedAdReadySignal>()->AddListener([&](bool r) { ready.push_back(r); });
    VoveSdk::Send("OnRewardedAdsReady", R"({"location":"default","ready":true})");
    Step();
    EXPECT_THAT(ready, ElementsAre(true));
}

TEST_F(ProvidersTest, BannersWithoutASourceNeverSettle)
{
    VoveBannerAdsProvider banners;
    EXPECT_TRUE(banners.Show().IsPending());
    EXPECT_TRUE(banners.Hide().IsPending());
    EXPECT_FALSE(banners.IsActive());
    EXPECT_FLOAT_EQ(banners.GetAdHeightInPercentage(), 0);
    // A copy is taken because a status change puts a new promise in the field: after a height of
    // 50 this copy is resolved, while the field already holds a fresh, pending one.
    Platform::Promise<> shown = banners.showBannersPromise;
    banners.OnBannerStatusChanged(50);
    EXPECT_TRUE(shown.IsResolved());
    EXPECT_TRUE(banners.IsActive() && banners.IsShowing());
    EXPECT_TRUE(banners.showBannersPromise.IsPending());
    banners.OnBannerStatusChanged(0);
    // A height of 0 ends the active state but leaves IsShowing true, so the two answers must not
    // be used in place of each other.
    EXPECT_FALSE(banners.IsActive());
    EXPECT_TRUE(banners.IsShowing());
}

TEST_F(ProvidersTest, ARewardedRequestWithoutAReadyVideoReportsNotWatchedAtOnce)
{
    binder.Bind<RewardedAdResultSignal>().ToSingleton();
    Platform::Ioc::CommandBinder commands(binder);
    commands.Bind<RequestRewardedAdsSignal>().To<ShowRewardedAdsCommand>();
    std::vector<std::string> results;
    binder.GetInstance<RewardedAdResultSignal>()->AddListener([&](bool watched, Vostrel::GameElementData reward) {
        results.push_back(std::string(watched ? "watched " : "not ") + reward.key);
    });
    // No video has been made ready yet, so the answer comes within the dispatch, and it still
    // carries the reward that was asked for.
    binder.GetInstance<RequestRewardedAdsSignal>()->Dispatch(Vostrel::GameElementData::CreateItem("potion", 1));
    EXPECT_THAT(results, ElementsAre("not potion"));
    VoveSdk::SetReady("getRewardedAds", true);
    binder.GetInstance<RequestRewardedAdsSignal>()->Dispatch(Vostrel::GameElementData::CreateItem("potion", 1));
    // Still one result: with a ready video the command answers only once the video has closed, in
    // the frames stepped next.
    EXPECT_EQ(results.size(), 1u);
    Step(3);
    // SetWatched is not called in this test, so the second result relies on the double treating a
    // video as watched by default.
    EXPECT_THAT(results, ElementsAre("not potion", "watched potion"));
}

TEST_F(ProvidersTest, NullProvidersAnswerAtOnce)
{
    NullRewardedAds rewarded;
    // The null service says an advert is ready, but showing it resolves as not watched, so callers
    // finish at once and give no reward.
    EXPECT_TRUE(rewarded.IsAdReady());
    auto shown = rewarded.ShowAd();
    ASSERT_TRUE(shown.IsResolved());
    EXPECT_FALSE(*shown.Value());
    EXPECT_TRUE(rewarded.ShowAd().IsResolved());
    NullVoveCoreInitializer initializer;
    EXPECT_TRUE(initializer.Init().IsResolved());
    EXPECT_TRUE(initializer.Init().IsResolved());
    NullLocations locations;
    EXPECT_FALSE(locations.IsReady(ApplicationLocation::SceneTransitions()));
    // Code that waits on this promise would go on waiting, since the null locations leave it
    // pending.
    EXPECT_TRUE(locations.Show(ApplicationLocation::SceneTransitions()).IsPending());
    auto handle = locations.Get(ApplicationLocation::SceneTransitions());
    EXPECT_EQ(handle->Name(), "Null Popup");
    // Each call returns a different signal, so a listener added through one call to Closed()
    // cannot be reached through another.
    EXPECT_NE(handle->Closed(), handle->Closed());
    bool called = false;
    handle->Open([&](const LocationResult&) { called = true; }, -1);
    // The null handle drops the callback, so a caller must not depend on it to carry on.
    EXPECT_FALSE(called);
    NullBannerAds banners;
    EXPECT_TRUE(banners.IsShowing());
    EXPECT_TRUE(banners.Show().IsPending());
    NullAppInfoService info;
    EXPECT_EQ(info.BundleVersion(), "0");
    NullRateUsService rateUs;
    EXPECT_FALSE(rateUs.ShouldShowRateUs());
    NullNotificationService notifications;
    notifications.CancelNotification(7);
    EXPECT_TRUE(Log().ContainsAny("cancel Notification id: 7"));
    EXPECT_TRUE(Log().ContainsAny("NullPopupHandle.Open"));
    EXPECT_TRUE(VoveSdk::Calls().size() <= 1u); // only the core's setup
}

TEST_F(ProvidersTest, SmallHelpersOfThePublishingLayer)
{
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", Colors::red), "<color=red>hi</color>");
    EXPECT_EQ(StringLoggingExtensions::Bold("hi"), "<b>hi</b>");
    EXPECT_EQ(StringLoggingExtensions::Italics("hi"), "<i>hi</i>");
    // The numbers 0 and 20 share the starting text, while 13 has a text of its own.
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(0), "Starting...");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(20), "Starting...");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(13), "Download paused. Test a website in browser");
    EXPECT_FALSE(Vostrel::QvPlugins::QvPIncludedServices::Instance().bannersIncluded);
    // Names and flags are paired by position: CAMERA takes false and WRITE_EXTERNAL_STORAGE takes
    // true. A name that was not in the request, such as RECORD_AUDIO below, counts as not granted.
    const auto permissions = PermissionRequestResult::Create({"CAMERA", "WRITE_EXTERNAL_STORAGE"}, {false, true});
    EXPECT_FALSE(permissions.IsGranted("CAMERA"));
    EXPECT_TRUE(permissions.IsGranted("WRITE_EXTERNAL_STORAGE"));
    EXPECT_FALSE(permissions.IsGranted("RECORD_AUDIO"));
}

} // namespace

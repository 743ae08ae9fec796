// The ads road through the started game: the studio ads control, the publishing commands and the
// providers, on the SDK's providers the game ships with, answered without a device by the plug-in
// layer's editor implementation, over the SDK double on Android, and on the null providers that
// stand in when configuration binds none.

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/SoundManager.h"
#include "game/shell/GameStartButton.h"
#include "platform/native/VoveSdk.h"
#include "publishing/sdk/PauseGameMusicSignal.h"
#include "publishing/sdk/PublishingSignals.h"
#include "publishing/sdk/QvPCore.h"
#include "publishing/sdk/QvPEditorImpl.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using namespace Vostrel::Publishing;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;

namespace {

// A locked item that records its unlock.
class RecordingLock : public IWeppLockableStateControl {
public:
    // Keeps a reference to the test's list, so that the unlock and the signals recorded by the
    // test end up in one order.
    explicit RecordingLock(std::vector<std::string>& heard) : m_heard(heard) {}
    std::string GetRVKey() override { return "girl_top_07"; }
    void OnRvReleased() override { m_heard.push_back("released"); }

private:
    std::vector<std::string>& m_heard;
};

// Base of the ads tests. A test first chooses its providers, or leaves the shipped ones, then
// calls StartGame, and after that moves the game on with Step. Callbacks add to heard, often with
// the frame number, so order and timing can be checked together.
class AdsRoadTest : public Testing::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        // These instances and static fields outlive a single test, so they are put back on both
        // sides of it; otherwise calls or flags from one test would show up in the next.
        WeppAudio::ResetInstance();
        VoveSdk::Reset();
        Vostrel::QvPlugins::QvPCore::Reset();
        WeppGlobalData::m_GamePlayIsStarted = false;
        // The ads control reads the time from the fixture, so a test can pass minutes by changing
        // now without waiting.
        WeppAdsControl::Clock = [this] { return now; };
    }
    void TearDown() override
    {
        Vostrel::QvPlugins::QvPCore::Reset();
        VoveSdk::Reset();
        WeppGlobalData::m_GamePlayIsStarted = false;
        // The clock set in SetUp captures this fixture and must be replaced before the fixture is
        // destroyed.
        WeppAdsControl::Clock = [] { return Vostrel::DateTime::Now(); };
        WeppAudio::ResetInstance();
        RoadTest::TearDown();
    }

    // Configuration binds the SDK's providers; the game runs on Android over the SDK double.
    void BindSdkProviders()
    {
        std::string bindings;
        // Each text is an interface and its provider, split at the bar.
        // "IBannerAds|VoveBannerAdsProvider" becomes an object with "Bind": "IBannerAds" and "To":
        // "VoveBannerAdsProvider".
        for (const char* pair :
             {"ILocationManager|VoveLocationManagerProvider", "IVoveCoreInitializer|VoveCoreInitializer",
              "IVoveCoreServices|VoveCoreServices", "IRewardedAds|VoveRewardedAdsProvider",
              "IBannerAds|VoveBannerAdsProvider", "ICrashTools|VoveCrashTools"}) {
            const std::string text = pair;
            const auto bar = text.find('|');
            // The comma goes before each object but the first, as JSON allows none after the last.
            bindings += std::string(bindings.empty() ? "" : ",") + R"({"Bind": ")" + text.substr(0, bar) +
                        R"(", "To": ")" + text.substr(bar + 1) + R"(", "Options": ["ToSingleton", "CrossContext"]})";
        }
        ShipDatabase(R"([{"id": "Bindings", "data": {"id": "Bindings", "bindings": [)" + bindings + "]}}]");
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    }

    // Configuration binds no provider: the null providers stand in for every one.
    void BindNullProviders() { ShipDatabase(R"([{"id": "Bindings", "data": {"id": "Bindings", "bindings": []}}])"); }

    // The shipped database with "ShowSessionStartOnFirstSession" off.
    void ShipWithoutFirstSessionStart()
    {
        std::filesystem::path sources = DataDir() / "sources";
        // The copy below does not overwrite existing files and would throw on leftovers, so the
        // folder is emptied first. Working on a copy keeps the edit out of the shipped assets.
        std::filesystem::remove_all(sources);
        std::filesystem::copy(Testing::AssetsDir() / "DB", sources, std::filesystem::copy_options::recursive);
        const std::filesystem::path rows = sources / "rows" / "general_parameter_config.json";
        std::ifstream in(rows);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // Matched letter by letter, spacing included. If the row is ever written differently, the
        // assertion below fails instead of the test running with the setting still on.
        const std::string on = R"("id": "ShowSessionStartOnFirstSession", "type": "bool", "value": "true")";
        const auto at = text.find(on);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, on.size(), R"("id": "ShowSessionStartOnFirstSession", "type": "bool", "value": "false")");
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the builder reads it.
        std::ofstream(rows) << text;
        std::filesystem::path shipped = DataDir() / "shipped";
        std::string error;
        ASSERT_TRUE(Vostrel::Data::GameDbBuilder::Build(sources, shipped / "DB" / "game.db", error)) << error;
        Vostrel::Data::GameDB::SetShippedFolder(shipped.string());
    }

    void StartGame()
    {
        ASSERT_TRUE(RunStartUp());
        // The control appears some frames after start-up; the loop ends as soon as it exists and
        // gives up after 30 frames.
        for (int i = 0; i < 30 && !WeppMainController::AdsControl(); ++i)
            Step();
        Step(2);
        ASSERT_NE(Ads(), nullptr);
    }
    // Asked anew on each call and null until the controller has its control, which is what
    // StartGame waits for.
    static WeppAdsControl* Ads() { return WeppMainController::AdsControl(); }
    template <class S> std::shared_ptr<S> Signal() { return MainBinder().GetInstance<S>(); }

    // Starts the transitions' interstitial on the controller and records its callbacks by frame.
    void StartInterstitial()
    {
        // The routine's first step runs inside StartRoutine, so done can already be in heard when
        // this helper returns, before any Step.
        WeppMainController::Instance()->StartRoutine(
            Ads()->ShowInterstitial([this] { heard.push_back("shown@" + std::to_string(Engine::Time::FrameCount())); },
                                    [this] { heard.push_back("done@" + std::to_string(Engine::Time::FrameCount())); }));
    }

    // The date itself does not matter; tests use the difference between two readings.
    Vostrel::DateTime now{2026, 12, 31, 12, 0, 0};
    std::vector<std::string> heard;
};

TEST_F(AdsRoadTest, UnderTheNullProvidersAnInterstitialEndsInItsFirstStepAndSendsNothing)
{
    BindNullProviders();
    StartGame();
    // Lets the rules allow an interstitial, so that the missing show is down to the null provider
    // and not to the first-time flow.
    WeppRoot::GetInstance<WeppGlobalRecordModel>()->SetFirstTimeFlowOver(true);
    int requests = 0;
    Signal<RequestInterstitialSignal>()->AddListener([&](ApplicationLocation) { ++requests; });
    const std::string frame = std::to_string(Engine::Time::FrameCount());
    StartInterstitial();
    // No Step has run yet: done carries the frame of the call, and shown was not heard at all.
    EXPECT_THAT(heard, ElementsAre("done@" + frame));
    // Further frames give a late request or a second callback the chance to appear.
    Step(5);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AdsRoadTest, AnInterstitialShowsOverTheSdkWhenTheRulesAllowIt)
{
    BindSdkProviders();
    StartGame();
    VoveSdk::SetReady("getInterstitials", true);
    struct Case {
        bool flowOver;
        int minutes;
        bool shows;
    };
    // With the flow over, no play time is needed; without it, 2 minutes are too few and 3 are
    // enough.
    const Case cases[] = {{true, 0, true}, {false, 2, false}, {false, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flowOver) + " " + std::to_string(c.minutes));
        auto record = WeppRoot::GetInstance<WeppGlobalRecordModel>();
        record->SetFirstTimeFlowOver(c.flowOver);
        record->SetGameDuration(c.minutes);
        heard.clear();
        // The double keeps its calls across the cases, so each case counts from where the last one
        // ended.
        const size_t showsBefore = VoveSdk::CallsOf("getInterstitials", "show").size();
        // Scoped, so the listener goes at the end of the case; otherwise the next case would
        // record each signal twice.
        Platform::Ioc::ScopedConnection requests(Signal<RequestInterstitialSignal>()->AddListener(
            [this](ApplicationLocation where) { heard.push_back("request:" + where.Name()); }));
        Platform::Ioc::ScopedConnection closed(Signal<InterstitialDoneSignal>()->AddListener(
            [this](LocationResult) { heard.push_back("closed@" + std::to_string(Engine::Time::FrameCount())); }));
        const int64_t start = Engine::Time::FrameCount();
        StartInterstitial();
        Step(6);
        const auto shows = VoveSdk::CallsOf("getInterstitials", "show");
        if (!c.shows) {
            // A show refused by the rules ends at once, in the frame it was asked for, and does
            // not reach the SDK.
            EXPECT_THAT(heard, ElementsAre("done@" + std::to_string(start)));
            EXPECT_EQ(shows.size(), showsBefore);
            continue;
        }
        ASSERT_EQ(shows.size(), showsBefore + 1);
        EXPECT_EQ(shows.back().args.at(0), "sceneTransitions");
        ASSERT_EQ(heard.size(), 4u);
        EXPECT_EQ(heard[0], "request:sceneTransitions");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that leaves the frame number open.
        EXPECT_EQ(heard[1].rfind("shown@", 0), 0u);
        const int64_t closedAt = std::stoll(heard[2].substr(heard[2].find('@') + 1));
        EXPECT_EQ(heard[2].rfind("closed@", 0), 0u);
        // Done follows one frame after the close: closed@40 would call for done@41.
        EXPECT_EQ(heard[3], "done@" + std::to_string(closedAt + 1));
    }
}

TEST_F(AdsRoadTest, AnAdvertOverTheSdkSilencesTheGameUntilItCloses)
{
    BindSdkProviders();
    StartGame();
    auto manager = WeppRoot::GetInstance<Vostrel::SoundManager>();
    ASSERT_NE(manager, nullptr);
    // The two lookups must give one object, since a signal dispatched on one instance is not heard
    // by listeners on another.
    EXPECT_EQ(MainBinder().GetInstance<PauseGameMusicSignal>(), WeppRoot::GetInstance<PauseGameMusicSignal>());
    WeppRoot::GetInstance<WeppGlobalRecordModel>()->SetFirstTimeFlowOver(true);
    VoveSdk::SetReady("getInterstitials", true);
    StartInterstitial();
    std::vector<bool> mainMuted;
    // One sample is taken after each frame: the main layer is muted after the first and audible
    // again from the second on.
    for (int i = 0; i < 4; ++i) {
        Step();
        mainMuted.push_back(manager->IsLayerMuted(Vostrel::SoundLayer::Main));
    }
    EXPECT_THAT(mainMuted, ElementsAre(true, false, false, false));
}

TEST_F(AdsRoadTest, AShowTheSdkRefusesEndsWithDoneOnly)
{
    BindSdkProviders();
    StartGame();
    WeppRoot::GetInstance<WeppGlobalRecordModel>()->SetFirstTimeFlowOver(true);
    VoveSdk::SetReady("getInterstitials", true);
    // The advert still reports ready, so the road gets as far as the show call and fails there,
    // unlike a refusal by the rules.
    VoveSdk::SetShowStarts("getInterstitials", false);
    const int64_t start = Engine::Time::FrameCount();
    StartInterstitial();
    Step(4);
    // Started between frames: the first end of frame is the next one, and done comes one end later.
    EXPECT_THAT(heard, ElementsAre("done@" + std::to_string(start + 2)));
}

TEST_F(AdsRoadTest, AVideoResultKeepsTheRequestBusyForTheRestOfItsFrame)
{
    BindSdkProviders();
    StartGame();
    VoveSdk::SetReady("getRewardedAds", true);
    // The video ends unwatched, which is why the lock must not add "released" to heard.
    VoveSdk::SetWatched(false);
    RecordingLock lock(heard);
    std::vector<bool> busyAtResult;
    Signal<RewardedAdResultSignal>()->AddListener(
        [&](bool, Vostrel::GameElementData) { busyAtResult.push_back(Ads()->IsRVRequesting()); });
    ASSERT_TRUE(Ads()->RequesetRV(&lock));
    // Stops in the very frame that brings the result, so the checks after the loop still look at
    // that frame.
    for (int i = 0; i < 4 && busyAtResult.empty(); ++i)
        Step();
    ASSERT_EQ(busyAtResult.size(), 1u);
    // The ads control hears the result after the command's listener, which still sees the request.
    EXPECT_TRUE(busyAtResult[0]);
    EXPECT_TRUE(Ads()->IsRVRequesting());
    // One frame later the request is over and another item could ask.
    Step();
    EXPECT_FALSE(Ads()->IsRVRequesting());
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsRoadTest, AWatchedVideoUnlocksTheWaitingItemThenRefreshesTheLocks)
{
    BindSdkProviders();
    StartGame();
    VoveSdk::SetReady("getRewardedAds", true);
    VoveSdk::SetWatched(true);
    RecordingLock lock(heard);
    Vostrel::GameElementData requested;
    // Filled during RequesetRV itself, as the checks on it come before any Step.
    Signal<RequestRewardedAdsSignal>()->AddListener([&](Vostrel::GameElementData data) { requested = data; });
    WeppRoot::GetInstance<UpdateRvStatusSignal>()->AddListener([this] { heard.push_back("update"); });

    ASSERT_TRUE(Ads()->RVReady());
    ASSERT_TRUE(Ads()->RequesetRV(&lock));
    EXPECT_EQ(requested.type, Vostrel::GameElementType::State);
    EXPECT_EQ(requested.key, "girl_top_07");
    EXPECT_EQ(requested.value, 0);
    ASSERT_EQ(VoveSdk::CallsOf("getRewardedAds", "show").size(), 1u);
    EXPECT_EQ(VoveSdk::CallsOf("getRewardedAds", "show")[0].args.at(0), "rv");
    EXPECT_TRUE(Ads()->IsRVRequesting());
    // While the first item waits, a second one is turned away and does not take its place.
    RecordingLock other(heard);
    EXPECT_FALSE(Ads()->RequesetRV(&other));
    Step(3);
    // The item is released before the refresh, so whoever redraws the locks on the update finds it
    // open. The single "released" also shows that the refused item got nothing.
    EXPECT_THAT(heard, ElementsAre("released", "update"));
    EXPECT_FALSE(Ads()->IsRVRequesting());
}

TEST_F(AdsRoadTest, UnderTheNullRewardedAdsARequestedItemStaysLocked)
{
    BindNullProviders();
    StartGame();
    RecordingLock lock(heard);
    WeppRoot::GetInstance<UpdateRvStatusSignal>()->AddListener([this] { heard.push_back("update"); });
    // The null provider says it is ready and takes the request, yet the result brings only the
    // refresh and no release.
    EXPECT_TRUE(Ads()->RVReady());
    EXPECT_TRUE(Ads()->RequesetRV(&lock));
    Step(2);
    EXPECT_THAT(heard, ElementsAre("update"));
}

TEST_F(AdsRoadTest, OnlyAWatchedVideoGrantsItsCurrencyOrItemReward)
{
    StartGame();
    auto currency = MainBinder().GetInstance<Vostrel::CurrencyStateModel>();
    auto inventory = MainBinder().GetInstance<Vostrel::InventoryStateModel>();
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(inventory, nullptr);
    // Read beforehand, because the started game may already hold some of either.
    const int coins = currency->GetCurrencyAmount("coins");
    const int potions = inventory->GetQuantity("potion");
    Log().Clear();
    auto result = Signal<RewardedAdResultSignal>();
    // Three results that must grant nothing: two were not watched, and the third was watched but
    // carries a state, which is neither currency nor item.
    result->Dispatch(false, Vostrel::GameElementData::CreateCurrency("coins", 5));
    result->Dispatch(false, Vostrel::GameElementData::CreateItem("potion", 2));
    result->Dispatch(true, Vostrel::GameElementData::CreateState("girl_top_07", 0));
    EXPECT_EQ(currency->GetCurrencyAmount("coins"), coins);
    EXPECT_EQ(inventory->GetQuantity("potion"), potions);
    // The shipped game has no item configurations: the inventory refuses the item, saying so.
    EXPECT_TRUE(LinesWith("non existing item config").empty());
    // The same two rewards again, now watched: the coins rise by 5, and the item shows by its one
    // log line that it was tried.
    result->Dispatch(true, Vostrel::GameElementData::CreateCurrency("coins", 5));
    result->Dispatch(true, Vostrel::GameElementData::CreateItem("potion", 2));
    EXPECT_EQ(currency->GetCurrencyAmount("coins"), coins + 5);
    EXPECT_EQ(LinesWith("non existing item config").size(), 1u);
}

TEST_F(AdsRoadTest, ComingBackAfterMoreThanFiveMinutesClearsTheVideoUnlocks)
{
    StartGame();
    int updates = 0;
    WeppRoot::GetInstance<UpdateRvStatusSignal>()->AddListener([&] { ++updates; });
    struct Case {
        int awaySeconds;
        int cleared;
    };
    // Tries both sides of the limit: 301 seconds clear the unlocks, exactly 300 do not. The clock
    // runs on from 12:00:00 to 12:05:01 and then 12:10:01, so the second case also shows that time
    // away is counted from the latest loss of focus and not added up.
    for (const Case c : {Case{301, 1}, Case{300, 0}}) {
        SCOPED_TRACE(c.awaySeconds);
        updates = 0;
        Runtime().SendApplicationFocus(false);
        now = now + Vostrel::TimeSpan::FromSeconds(c.awaySeconds);
        Runtime().SendApplicationFocus(true);
        EXPECT_EQ(updates, c.cleared);
    }
}

TEST_F(AdsRoadTest, TheSessionStartWaitsForPlayAndSkipsTheFirstSessionWhenConfigured)
{
    // Put in place before StartGame, so the game starts with the changed setting.
    ShipWithoutFirstSessionStart();
    StartGame();
    int bannerRequests = 0;
    Signal<RequestBannersSignal>()->AddListener([&] { ++bannerRequests; });
    Log().Clear();
    // SetUp left the play flag off, so this signal must not get as far as the command's log lines.
    Signal<VoveSessionStartSignal>()->Dispatch();
    EXPECT_TRUE(LinesWith("ShowSessionStartCommand").empty());

    // The flag is all that changes between the two dispatches, so the new log lines come from it.
    WeppGlobalData::m_GamePlayIsStarted = true;
    Signal<VoveSessionStartSignal>()->Dispatch();
    EXPECT_EQ(LinesWith("Attempting to show start if available").size(), 1u);
    EXPECT_EQ(LinesWith("ShowSessionStartCommand: skipping show in first game session").size(), 1u);
    // Skipping the session start asks for no banners either.
    EXPECT_EQ(bannerRequests, 0);
}

TEST_F(AdsRoadTest, TheFirstSceneLoadShowsNoSessionStartBeforeTheFirstPressOfStart)
{
    BindSdkProviders();
    // Made ready before the game starts, so the silence before the press cannot come from an
    // advert that was not available.
    VoveSdk::SetReady("getCrossPromotion", true);
    StartGame();
    Step(5);
    // Proves that the scene load was handled; the empty results below are then a decision and not
    // a step still to come.
    ASSERT_EQ(LinesWith("FirstSceneLoadedCommand - Scene name :CoverPage").size(), 1u);
    EXPECT_TRUE(VoveSdk::CallsOf("getCrossPromotion", "show").empty());
    EXPECT_TRUE(LinesWith("Attempting to show start if available").empty());

    auto* start = Engine::FindObjectOfType<Game::GameStartButton>();
    ASSERT_NE(start, nullptr);
    // After the press, the session start is shown exactly once over the five frames.
    start->OnClick();
    Step(5);
    const auto shows = VoveSdk::CallsOf("getCrossPromotion", "show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].args.at(0), "sessionStart");
}

// The shipped game without a device: the plug-in layer is set up on its editor answers, a video is
// watched after its fixed time and unlocks the waiting item, and the SDK double hears nothing.
TEST_F(AdsRoadTest, WithoutADeviceTheShippedGameWatchesAVideoAfterItsFixedTimeAndUnlocksTheItem)
{
    // Without a call to bind providers, the game keeps the bindings it ships with.
    StartGame();
    EXPECT_TRUE(Vostrel::QvPlugins::QvPCore::IsSetupDone());
    RecordingLock lock(heard);
    WeppRoot::GetInstance<UpdateRvStatusSignal>()->AddListener([this] { heard.push_back("update"); });
    ASSERT_TRUE(Ads()->RVReady());
    ASSERT_TRUE(Ads()->RequesetRV(&lock));
    EXPECT_EQ(LinesWith("QvPRewardedAds::EditorImpl:show (rv)").size(), 1u);
    // The video's length in whole frames, the fraction cut off. The steps below go to three frames
    // before that count and then to two past it, so the result has to fall inside that window and
    // rounding cannot upset the test.
    const int videoFrames = static_cast<int>(Vostrel::QvPlugins::QvPEditorImpl::RewardedVideoSeconds / FrameTime);
    Step(videoFrames - 3);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Ads()->IsRVRequesting());
    Step(5);
    EXPECT_THAT(heard, ElementsAre("released", "update"));
    // The result came through the provider's own event, so the normal provider ran and the editor
    // layer merely answered for the device.
    EXPECT_EQ(LinesWith("VoveRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - Ad watched:True").size(), 1u);
    EXPECT_FALSE(Ads()->IsRVRequesting());
    // No call reached the double, so the answers cannot have come from it.
    EXPECT_TRUE(VoveSdk::Calls().empty());
    EXPECT_TRUE(LinesWith("failed to create native impl").empty());
}

TEST_F(AdsRoadTest, WithoutADeviceAnInterstitialShowsAndClosesAndTheBackKeyAsksRateUsFirst)
{
    StartGame();
    WeppRoot::GetInstance<WeppGlobalRecordModel>()->SetFirstTimeFlowOver(true);
    StartInterstitial();
    Step(6);
    // One shown and one done, in that order; a repeated callback would fail here.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].rfind("shown@", 0), 0u);
    EXPECT_EQ(heard[1].rfind("done@", 0), 0u);
    EXPECT_EQ(LinesWith("QvPInterstitials::EditorImpl:show (sceneTransitions)").size(), 1u);

    auto* backKey = Engine::FindObjectOfType<Vostrel::BackButtonService>();
    ASSERT_NE(backKey, nullptr);
    // The interstitial above has logged "EditorImpl:" lines too, so they are dropped to leave
    // those of the back key.
    Log().Clear();
    backKey->HandleBackPress();
    const auto sdk = LinesWith("EditorImpl:");
    // The order is the point: the core hears the key first, rate us is asked next, and the core's
    // second call, spelt with a small o, comes last.
    EXPECT_THAT(sdk,
                ::testing::ElementsAre("QvPCore::EditorImpl:OnBackPressed", "QvPRateUs::EditorImpl:handleBackPressed",
                                       "QvPCore::EditorImpl:onBackPressed"));
    EXPECT_TRUE(VoveSdk::Calls().empty());
}

} // namespace

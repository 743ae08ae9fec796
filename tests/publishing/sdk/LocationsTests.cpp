// Publishing locations over the plug-in layer and the SDK double: the catalogue, shows, loaded
// reports and popup handles with and without waiting for content.

#include "framework/core/QvPlayerPrefs.h"
#include "platform/ioc/CommandBinder.h"
#include "publishing/sdk/BannerAds.h"
#include "publishing/sdk/PopupHandle.h"
#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/ShowSessionStartCommand.h"
#include "publishing/sdk/VoveLocationManagerProvider.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel::Publishing;
using Platform::Native::VoveSdk;
using ::testing::ElementsAre;

namespace {

// Routines of plain objects run on one component of the test scene.
class HostRunner : public Vostrel::IRoutineRunner {
public:
    // The component lives on a scene object made here, and m_host is a plain pointer to it, so the
    // runner is usable only while that object exists in the test scene.
    HostRunner() : m_host(Engine::SceneObject::Create("RoutineHost")->AddComponent<Engine::Component>()) {}
    Engine::RoutineHandle StartCoroutine(Engine::Routine method) override
    {
        return m_host->StartRoutine(std::move(method));
    }
    void StopCoroutine(const Engine::RoutineHandle& routine) override { m_host->StopRoutine(routine); }

private:
    Engine::Component* m_host;
};

// Each test gets a location manager wired over the SDK double. A test sets what the double should
// answer through VoveSdk, calls Show on the manager or Open on a handle, then steps frames to let
// sent messages and content closings come through. Results are seen in promises, in the manager's
// signals, or in the list that OpenRecorded fills.
class LocationsTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        // Setup runs after the base has prepared the double and before the manager is resolved, so
        // the manager starts with the plug-in layer already in place.
        Vostrel::QvPlugins::QvPCore::Setup();
        binder.Bind<Platform::Ioc::IInjector>().ToValue(&binder.GetInjector());
        binder.Bind<ICrashTools>().To<VoveCrashTools>().ToSingleton();
        binder.Bind<PauseGameMusicSignal>().ToSingleton();
        binder.Bind<LocationLoadedSignal>().ToSingleton();
        binder.Bind<LocationShownSignal>().ToSingleton();
        binder.Bind<LocationClosedSignal>().ToSingleton();
        // The cast gives the bound value the interface as its static type; without it ToValue
        // would be handed a pointer to HostRunner.
        binder.Bind<Vostrel::IRoutineRunner>().ToValue(
            std::static_pointer_cast<Vostrel::IRoutineRunner>(std::make_shared<HostRunner>()));
        binder.Bind<ILocationManager>().To<VoveLocationManagerProvider>().ToSingleton();
        // Unlike the manager and the signals, the handle is not a singleton, because it carries
        // the listeners and the callback of one opening.
        binder.Bind<IPopupHandle>().To<PopupHandle>();
        manager = binder.GetInstance<ILocationManager>();
        // An unchecked cast, valid only because ILocationManager is bound to
        // VoveLocationManagerProvider above. Binding another type there would make this pointer
        // wrong without any error.
        provider = std::static_pointer_cast<VoveLocationManagerProvider>(manager);
    }

    // Opens a handle and records what it reports, as "result:<success>" and "closed:<success>".
    std::shared_ptr<IPopupHandle> OpenRecorded(ApplicationLocation location, float timeout)
    {
        // Closed is subscribed before Open is called, since Open can report before it returns. A
        // listener added afterwards would miss the closing of a location that is not ready.
        auto handle = manager->Get(location);
        handle->Closed()->AddListener(
            [this](LocationResult r) { heard.push_back(std::string("closed:") + (r.success ? "ok" : "fail")); });
        // Both callbacks append to the same list, so the order of its entries is the order in
        // which the handle reported.
        handle->Open(
            [this](const LocationResult& r) { heard.push_back(std::string("result:") + (r.success ? "ok" : "fail")); },
            timeout);
        // A test that goes on stepping frames holds on to this handle; the tests that ignore it
        // expect everything to be reported inside Open.
        return handle;
    }

    // Declared first and therefore destroyed last, after the pointers below have released the
    // manager.
    Platform::Ioc::InjectionBinder binder;
    std::shared_ptr<ILocationManager> manager;
    // The same object as manager, seen through its concrete type.
    std::shared_ptr<VoveLocationManagerProvider> provider;
    std::vector<std::string> heard;
};

TEST_F(LocationsTest, LocationsAreInternedByName)
{
    EXPECT_EQ(ApplicationLocation::NameToEvent("sceneTransitions"), ApplicationLocation::SceneTransitions());
    EXPECT_EQ(ApplicationLocation::AppLoaded().Name(), "sessionStart");
    // The list is reached through a static call and may already hold names added elsewhere, so
    // growth is measured from here instead of against a fixed number.
    const size_t before = ApplicationLocation::Events().size();
    const ApplicationLocation fresh = ApplicationLocation::NameToEvent("bonusRoom");
    EXPECT_EQ(fresh, ApplicationLocation::NameToEvent("bonusRoom"));
    // Taken after both lookups of "bonusRoom": a single new entry at the end shows that the second
    // lookup found the location made by the first.
    const auto events = ApplicationLocation::Events();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back(), fresh);
    EXPECT_TRUE(ApplicationLocation().IsEmpty());
}

TEST_F(LocationsTest, ShowResolvesWithTheOutcomeBeforeItReturns)
{
    struct Case {
        bool ready, starts;
        bool success;
        const char* message;
    };
    // The rows follow a show through its stages: not ready fails with a message, ready but refused
    // by the SDK fails with an empty one, and started succeeds.
    const Case cases[] = {
        {false, false, false, "VoveLocationManagerProvider.Show : location [sceneTransitions] not ready"},
        {true, false, false, ""},
        {true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        VoveSdk::SetReady("getInterstitials", c.ready);
        VoveSdk::SetShowStarts("getInterstitials", c.starts);
        auto shown = manager->Show(ApplicationLocation::SceneTransitions());
        // No frame is stepped before this check, because the promise has to be settled when Show
        // returns. The assertion also guards the reads of Value() below.
        ASSERT_TRUE(shown.IsResolved());
        EXPECT_EQ(shown.Value()->success, c.success);
        EXPECT_EQ(shown.Value()->sourceAssigned, c.success);
        EXPECT_EQ(shown.Value()->message, c.message);
        EXPECT_EQ(manager->IsViewVisible(), c.success);
        // These frames let a started show run to its close, so no case leaves a view open behind
        // it.
        Step(3);
    }
    // A total over the whole loop, since the double is not reset between cases.
    EXPECT_EQ(VoveSdk::CallsOf("getCrashTool", "addBreadCrumb").size(), 2u);
}

TEST_F(LocationsTest, AShownLocationIsVisibleUntilTheContentCloses)
{
    VoveSdk::SetReady("getInterstitials", true);
    std::vector<LocationResult> closed;
    manager->locationClosedSignal->AddListener([&](LocationResult r) { closed.push_back(r); });
    std::vector<bool> music;
    binder.GetInstance<PauseGameMusicSignal>()->AddListener([&](bool mute) { music.push_back(mute); });
    // The returned promise is dropped on purpose: this test follows the show through the signals
    // alone.
    manager->Show(ApplicationLocation::SceneTransitions());
    // The frames are stepped one at a time to pin down the moment of closing: after the first the
    // view is still up and nothing has closed, and the second brings the close.
    Step();
    EXPECT_TRUE(manager->IsViewVisible());
    EXPECT_TRUE(closed.empty());
    Step();
    EXPECT_FALSE(manager->IsViewVisible());
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].success);
    EXPECT_TRUE(closed[0].playsMusic);
    // The signal carries a mute flag, so true silences the game music for the content and false
    // gives it back, once each.
    EXPECT_THAT(music, ElementsAre(true, false));
}

TEST_F(LocationsTest, AnInterstitialLoadReportsEveryInterstitialLocationInOrder)
{
    std::vector<std::string> loaded;
    manager->locationLoadedSignal->AddListener([&](LocationResult r) { loaded.push_back(r.location.Name()); });
    VoveSdk::Send("OnInterstitialLoaded", R"({"loaded":true})");
    VoveSdk::Send("OnInterstitialLoaded", R"({"loaded":false})");
    VoveSdk::Send("OnPromotionLoaded", R"({"loaded":true})");
    // One frame is enough to deliver what the three sends have queued.
    Step();
    // Each name stands here once although two interstitial messages were sent, so the one with
    // loaded set to false reports nothing. The last name, moreApps, is the location that the app
    // shelf test sees shown through getPromotion.
    EXPECT_THAT(loaded,
                ElementsAre("preLevel", "sceneTransitions", "postLevel", "replayLevel", "interstitial", "retry", "fail",
                            "achievementWon", "backToMainMenu", "genericLocation", "inScene", "moreApps"));
}

TEST_F(LocationsTest, AHandleWithoutWaitingFailsAtOnceForALocationNotReady)
{
    // A timeout of -1 means no waiting. Both entries are in the list before any frame is stepped,
    // the result ahead of the closing.
    OpenRecorded(ApplicationLocation::SceneTransitions(), -1);
    EXPECT_THAT(heard, ElementsAre("result:fail", "closed:fail"));
}

TEST_F(LocationsTest, ARefusedShowClosesAsAFailureBeforeItsResult)
{
    VoveSdk::SetReady("getInterstitials", true);
    VoveSdk::SetShowStarts("getInterstitials", false);
    OpenRecorded(ApplicationLocation::SceneTransitions(), -1);
    // Compared with a location that is not ready, one more closing comes ahead of the result. A
    // Closed listener therefore has to cope with two failures for a single opening.
    EXPECT_THAT(heard, ElementsAre("closed:fail", "result:fail", "closed:fail"));
}

TEST_F(LocationsTest, AHandleWaitsUpToItsTimeoutForTheContentToLoad)
{
    // Frames at 60 fps: content loading after 3 s is shown then; without content the failure comes
    // once 10 s of real time have passed.
    struct Case {
        int loadAtFrame; // 0: never
        int reportFrame;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {180, 181, {"result:ok"}},
        {0, 600, {"result:fail", "closed:fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadAtFrame);
        // Both cases share one fixture, so the entries and the ready flag left by the first are
        // undone before the second.
        heard.clear();
        VoveSdk::SetReady("getInterstitials", false);
        auto handle = OpenRecorded(ApplicationLocation::SceneTransitions(), 10);
        int firstReport = 0;
        // The loop ends at the first report, or at frame 620, safely past the 600 expected. If
        // nothing is reported, firstReport stays 0 and the comparison below fails.
        for (int frame = 1; frame <= 620 && !firstReport; ++frame) {
            // Frames count from 1, so a loadAtFrame of 0 never matches and the content never
            // loads.
            if (frame == c.loadAtFrame) {
                // The flag is set before the message goes out, so whoever is woken by the message
                // already finds the location ready.
                VoveSdk::SetReady("getInterstitials", true);
                VoveSdk::Send("OnInterstitialLoaded", R"({"loaded":true})");
            }
            Step();
            if (!heard.empty())
                firstReport = frame;
        }
        // 10 s at 60 fps is frame 600, but summing steps of 1/60 s can cross the limit a frame
        // early or late. The same tolerance lets content loaded at frame 180 report on frame 180,
        // 181 or 182.
        EXPECT_NEAR(firstReport, c.reportFrame, 1);
        // The list is read on the frame of the first report, so a timeout has to bring both its
        // result and its closing within that one frame.
        EXPECT_EQ(heard, c.reported);
        Step(3);
    }
}

TEST_F(LocationsTest, TheAppShelfAsksForBannersAgainOnlyWhenTheyWereShowing)
{
    struct Case {
        bool bannersShowing;
        int bannerRequests;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.bannersShowing);
        // Built on the store of the fixture's binder and made anew for each case, so the command
        // bindings of one case cannot clash with those of the next.
        Platform::Ioc::InjectionBinder commandsBinder(binder.CrossContextStore());
        commandsBinder.Bind<ILocationManager>().ToValue(manager);
        // NullBannerAds answers that banners are showing, while a VoveBannerAdsProvider that has
        // heard no banner status stands for the case without banners.
        std::shared_ptr<IBannerAds> banners;
        if (c.bannersShowing)
            banners = std::make_shared<NullBannerAds>();
        else
            banners = std::make_shared<VoveBannerAdsProvider>();
        commandsBinder.Bind<IBannerAds>().ToValue(banners);
        commandsBinder.Bind<RequestBannersSignal>().ToSingleton();
        Platform::Ioc::CommandBinder commands(commandsBinder);
        commands.Bind<RequestAppShelfSignal>().To<ShowAppShelfCommand>();
        int bannerRequests = 0;
        commandsBinder.GetInstance<RequestBannersSignal>()->AddListener([&] { ++bannerRequests; });
        VoveSdk::SetReady("getPromotion", true);
        commandsBinder.GetInstance<RequestAppShelfSignal>()->Dispatch();
        EXPECT_EQ(VoveSdk::CallsOf("getPromotion", "showStand").back().args.at(0), "moreApps");
        // The command outlives its dispatch: it stays counted as waiting until the promotion has
        // closed, and is released within the frames stepped below.
        EXPECT_EQ(commands.WaitingCount(), 1u);
        Step(3);
        EXPECT_EQ(bannerRequests, c.bannerRequests);
        EXPECT_EQ(commands.WaitingCount(), 0u);
    }
}

TEST_F(LocationsTest, TheSessionStartFromTheSecondLaunchShowsTheLocationThenAsksForBanners)
{
    // The launch count has to be in place before the dispatch, which runs the command.
    Vostrel::QvPlayerPrefs::SetValue("TimesLaunched", 2);
    Platform::Ioc::InjectionBinder commandsBinder(binder.CrossContextStore());
    commandsBinder.Bind<ILocationManager>().ToValue(manager);
    commandsBinder.Bind<IBannerAds>().ToValue(std::static_pointer_cast<IBannerAds>(std::make_shared<NullBannerAds>()));
    commandsBinder.Bind<RequestBannersSignal>().ToSingleton();
    Platform::Ioc::CommandBinder commands(commandsBinder);
    commands.Bind<VoveSessionStartSignal>().To<ShowSessionStartCommand>();
    int bannerRequests = 0;
    commandsBinder.GetInstance<RequestBannersSignal>()->AddListener([&] { ++bannerRequests; });
    VoveSdk::SetReady("getCrossPromotion", true);
    commandsBinder.GetInstance<VoveSessionStartSignal>()->Dispatch();
    ASSERT_EQ(VoveSdk::CallsOf("getCrossPromotion", "show").size(), 1u);
    EXPECT_EQ(VoveSdk::CallsOf("getCrossPromotion", "show")[0].args.at(0), "sessionStart");
    // Banners are not asked for while the location is up; the request comes only in the frames
    // after, as the content closes.
    EXPECT_EQ(bannerRequests, 0);
    Step(3);
    EXPECT_EQ(bannerRequests, 1);
    EXPECT_EQ(commands.WaitingCount(), 0u);
}

} // namespace

// The more-apps button's visibility and refresh schedule, the rewarded-video button, and the
// banner offset, on a stepped engine.

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "publishing/views/PublishingViews.h"
#include "tests/publishing/sdk/SdkTest.h"
#include "tests/publishing/views/ViewDoubles.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using namespace Vostrel::Publishing;

namespace {

// Runs the more-apps button, the rewarded-video button and the banner offset against doubles
// assigned straight to their fields. A test sets what a double answers, fires a signal, sends an
// application event or steps frames, then reads the result from the scene: the canvas group, the
// active flag, the position, or the number of times the location was asked. The two button views
// are registered by an explicit OnRegister call, while the banner view gets ready during a step.
// Fields must be filled before that moment, because registration already uses them.
class ReadyLocations : public NullLocations {
public:
    bool IsReady(ApplicationLocation location) override
    {
        // Counted before the location is compared, so a question about another location shows up
        // in the count as well.
        ++asked;
        return ready && location == ApplicationLocation::MoreApps();
    }
    bool ready = false;
    int asked = 0;
};

class PublishingViewsTest : public Testing::SdkTest {
protected:
    // The fields are filled before OnRegister because registration already asks the location once;
    // a manager set afterwards would miss that first question.
    MoreAppsButtonView* MakeMoreApps(bool hideIfNotReady = true)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("MoreApps");
        auto* view = object->AddComponent<MoreAppsButtonView>();
        view->hideIfNotReady = hideIfNotReady;
        view->locationManager = locations;
        view->locationClosedSignal = closed;
        view->networkCheck = connection;
        view->requestAppShelfSignal = shelf;
        view->OnRegister();
        return view;
    }
    // Dereferenced without a null check. MakeMoreApps adds only the view itself, so this relies on
    // the canvas group being on the object once the view is registered.
    static Engine::CanvasGroup& Group(MoreAppsButtonView* view)
    {
        return *view->GetSceneObject()->GetComponent<Engine::CanvasGroup>();
    }
    // Turns seconds into steps at 60 a second. The added half makes the truncating cast round to
    // the nearest step: 1.9 gives 114 steps and 0.1 gives 6, which together are the 120 steps of
    // two seconds.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    std::shared_ptr<ReadyLocations> locations = std::make_shared<ReadyLocations>();
    std::shared_ptr<LocationClosedSignal> closed = std::make_shared<LocationClosedSignal>();
    std::shared_ptr<Testing::SettableConnection> connection = std::make_shared<Testing::SettableConnection>();
    std::shared_ptr<RequestAppShelfSignal> shelf = std::make_shared<RequestAppShelfSignal>();
};

// Hidden means both transparent and open to raycasts passing through, so the invisible button does
// not block what lies behind it. Both are checked again once it is shown.
TEST_F(PublishingViewsTest, AMoreAppsButtonThatIsNotReadyHidesUntilARefreshFindsItReady)
{
    MoreAppsButtonView* view = MakeMoreApps();
    Engine::CanvasGroup& group = Group(view);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_TRUE(Log().ContainsAny("MoreAppsButtonView - Hiding more apps since it is not ready"));

    locations->ready = true;
    // Becoming ready changes nothing by itself; the button learns of it at its next timed refresh.
    // 114 steps stop just short of that refresh and the 6 that follow reach it.
    Seconds(1.9f);
    EXPECT_EQ(group.Alpha(), 0);
    Seconds(0.1f);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(group.Interactable());

    int clicks = 0;
    shelf->AddListener([&clicks] { ++clicks; });
    view->OnClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PublishingViewsTest, WithoutHidingAButtonThatIsNotReadyStaysVisibleButTakesNoPresses)
{
    MoreAppsButtonView* view = MakeMoreApps(false);
    EXPECT_EQ(Group(view).Alpha(), 1);
    EXPECT_FALSE(Group(view).Interactable());
    EXPECT_TRUE(Log().ContainsAny("MoreAppsButtonView - More apps set to non-interactable since it is not ready"));
}

// Registration asks once at time zero and the four timed refreshes come on top of that, so the
// location is asked five times in all.
TEST_F(PublishingViewsTest, TimedRefreshesRunFourTimesTwoSecondsApartThenStop)
{
    MoreAppsButtonView* view = MakeMoreApps();
    EXPECT_EQ(locations->asked, 1);
    std::vector<int> askedAt;
    // Runs on to 14 seconds so that further refreshes, which would fall at 10, 12 and 14, would be
    // caught if the loop did not stop.
    for (int second = 1; second <= 14; ++second) {
        const int before = locations->asked;
        Seconds(1);
        // A changed count marks the second in which a refresh ran; comparing with the count before
        // the step keeps the registration's own question out of the list.
        if (locations->asked != before)
            askedAt.push_back(second);
    }
    EXPECT_THAT(askedAt, ElementsAre(2, 4, 6, 8));
    EXPECT_FALSE(view->keepChecking);

    // A loop length of 0 turns the timed refreshes off: five seconds would cover those at 2 and 4,
    // yet only the registration's question is counted. This view also registers with its signals
    // and network check left null.
    MoreAppsButtonView* untimed = Engine::SceneObject::Create("Untimed")->AddComponent<MoreAppsButtonView>();
    untimed->locationManager = locations;
    untimed->checkShowAvailabilityLoopLength = 0;
    locations->asked = 0;
    untimed->OnRegister();
    Seconds(5);
    EXPECT_EQ(locations->asked, 1);
}

TEST_F(PublishingViewsTest, ClosingAnyLocationButTheShelfRefreshesAndADestroyedButtonListensNoMore)
{
    MoreAppsButtonView* view = MakeMoreApps();
    // Drops the registration's question, so the counts below come from closed locations alone.
    locations->asked = 0;
    // Both results are failures, so it is the location inside the result that decides: closing the
    // more-apps shelf itself asks nothing, closing an interstitial asks once.
    closed->Dispatch(LocationResult::Failure(ApplicationLocation::MoreApps()));
    EXPECT_EQ(locations->asked, 0);
    closed->Dispatch(LocationResult::Failure(ApplicationLocation::Interstitial()));
    EXPECT_EQ(locations->asked, 1);
    EXPECT_TRUE(
        Log().ContainsAny("MoreAppsButtonView.OnLocationClosed interstitial - Refreshing more apps button visibility"));

    Engine::SceneObject::Destroy(view->GetSceneObject());
    // The step lets the destruction go through before the signal fires again. The ten seconds
    // after it also span the whole timed schedule, so the unchanged count covers both the signal
    // and the timer.
    Step();
    closed->Dispatch(LocationResult::Failure(ApplicationLocation::Interstitial()));
    Seconds(10);
    EXPECT_EQ(locations->asked, 1);
}

// The location is never ready in this test, so a visible button can only come from the connection
// check made when the application returns.
TEST_F(PublishingViewsTest, ComingBackToTheFrontOnlineShowsTheButtonWithoutAskingTheLocation)
{
    MoreAppsButtonView* view = MakeMoreApps();
    view->keepChecking = false;
    locations->asked = 0;
    connection->online = false;
    Runtime().SendApplicationFocus(true);
    EXPECT_EQ(Group(view).Alpha(), 0);
    connection->online = true;
    // Going into pause shows nothing even while online; only the return from it, sent with false,
    // does.
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(Group(view).Alpha(), 0);
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(Group(view).Alpha(), 1);
    // This refresh is the single question counted at the end. It finds the location still not
    // ready, and the focus event after it has the button visible again without a second question.
    view->RefreshButtonVisibility();
    Runtime().SendApplicationFocus(true);
    EXPECT_EQ(Group(view).Alpha(), 1);
    EXPECT_EQ(locations->asked, 1);
}

class ReadyVideos : public NullRewardedAds {
public:
    bool IsAdReady() override { return ready; }
    bool ready = false;
};

TEST_F(PublishingViewsTest, TheRewardedVideoButtonFollowsTheVideoStateOnceAndAsksForItsReward)
{
    // The first two fields are set up on the view and its service, the last two are what the
    // object and its button must show.
    struct Case {
        bool ready, hide;
        bool active, interactable;
    };
    // Without a video the hide flag picks one of two effects, never both: with it the object is
    // deactivated and the button's own interactable flag stays true, without it the object stays
    // active and the button is disabled.
    const Case cases[] = {
        {true, true, true, true},
        {false, true, false, true},
        {false, false, true, false},
    };
    auto videos = std::make_shared<ReadyVideos>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << ", hide " << c.hide);
        videos->ready = c.ready;
        Engine::SceneObject* object = Engine::SceneObject::Create("RV");
        auto* button = object->AddComponent<Engine::Button>();
        auto* view = object->AddComponent<RewardedAdsButtonView>();
        view->rewardedAds = videos;
        view->hideIfNoVideosAvalable = c.hide;
        view->OnRegister();
        EXPECT_EQ(object->ActiveSelf(), c.active);
        EXPECT_EQ(button->Interactable(), c.interactable);
        // Flips the answer after registration. The object must not follow, since the state is read
        // once: a button hidden for want of a video stays hidden when one arrives.
        videos->ready = !c.ready;
        EXPECT_EQ(object->ActiveSelf(), c.active);
    }

    // A click needs only the request signal, so this view is neither registered nor given an ads
    // service. Its type, key and amount travel together in one piece of data.
    auto request = std::make_shared<RequestRewardedAdsSignal>();
    std::vector<Vostrel::GameElementData> asked;
    request->AddListener([&asked](Vostrel::GameElementData data) { asked.push_back(data); });
    auto* view = Engine::SceneObject::Create("RV")->AddComponent<RewardedAdsButtonView>();
    view->requestRewardedAdsSignal = request;
    view->rewardType = Vostrel::GameElementType::Item;
    view->key = "dress_07";
    view->amount = 2;
    view->OnClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, Vostrel::GameElementType::Item);
    EXPECT_EQ(asked[0].key, "dress_07");
    EXPECT_EQ(asked[0].value, 2);
}

// The height is a fraction of the screen, not pixels: 0.1 stands for a tenth.
class SettableBanner : public NullBannerAds {
public:
    bool IsShowing() override { return showing; }
    float GetAdHeightInPercentage() override { return share; }
    bool showing = false;
    float share = 0.1f;
};

TEST_F(PublishingViewsTest, ABannerLiftsTheObjectByItsShareOfTheScreenAndHidingReturnsIt)
{
    // The height fixes the expected offset: 0.1 of 1920 is 192, and 40 plus 192 gives the 232
    // checked below.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Application::SetDebugBuild(true);
    auto banner = std::make_shared<SettableBanner>();
    auto shown = std::make_shared<BannerAdsShownSignal>();
    auto hidden = std::make_shared<BannerAdsHiddenSignal>();
    Engine::SceneObject* object = Engine::SceneObject::Create("Bar");
    object->GetTransform().SetPosition({5, 40, 2});
    auto* view = object->AddComponent<AdjustToBannersHeightView>();
    view->bannerAds = banner;
    view->bannerAdsShownSignal = shown;
    view->bannerAdsHiddenSignal = hidden;
    // The view takes down its resting height during this step, so the object has to stand at 40
    // before it. Hiding the banner later returns the object to that height.
    Step();
    EXPECT_EQ(view->originalY, 40);

    // The signal carries no data, so the banner's state is set first for the view to read when the
    // signal arrives.
    banner->showing = true;
    shown->Dispatch();
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 232);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 5);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().z, 2);
    EXPECT_TRUE(Log().ContainsAny("adjust to banner - Bar ; position after : (5,232,2)"));
    banner->showing = false;
    hidden->Dispatch();
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 40);

    Engine::SceneObject::Destroy(object);
    Step();
    // Showing again, so that a listener left behind would have an offset to apply to the destroyed
    // object.
    banner->showing = true;
    shown->Dispatch(); // no listener left on the destroyed view
}

} // namespace

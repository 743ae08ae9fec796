// The social buttons in a test scene: the network test of the multiplayer button, the Android
// multiplayer panel, and the social network's login and invitation buttons with the stand-by
// provider and with a logged-in network.

#include "online/views/SocialButtonViews.h"

#include "engine/core/Application.h"
#include "engine/ui/Selectable.h"
#include "tests/online/views/ViewsFixture.h"

#include <gmock/gmock.h>

#include <deque>

using namespace Vostrel;
using namespace Vostrel::Views;
using ::testing::ElementsAre;

namespace {

// The stand-by provider, counting the calls that would reach a network.
struct CountingNetwork : NullSocialNetworkProvider {
    // Both overrides only note the call, so nothing is logged in as a result and isLoggedIn
    // changes only when a test sets it.
    void Login() override { calls.push_back("Login"); }
    void InviteFriends() override { calls.push_back("InviteFriends"); }
    // Both operations write to one list, so the tests can check their order as well as their
    // number.
    std::vector<std::string> calls;
};

class SocialButtonViewsTest : public Testing::ViewsTest {
protected:
    // The type is the component's name in the scene and V the class it must correspond to. Each
    // call builds a separate object, which carries a plain Button next to the view so that the
    // view has something to disable.
    template <class V> V* Button(const std::string& type, const std::string& fields = "{}")
    {
        const std::string object = R"({"name": "Button", "components": [{"type": "Button"}, {"type": ")" + type +
                                   R"(", "fields": )" + fields + "}]}";
        return Build(object.c_str())->GetComponent<V>();
    }
    // Call this before building a view that injects S, because the view takes its signal when
    // Build wakes it. The returned reference goes on counting for the rest of the test.
    template <class S> int& Count()
    {
        auto signal = std::make_shared<S>();
        Bind(signal);
        // Earlier references must stay good while more counters are added, since tests hold
        // several at once and the listeners capture them. Adding at the end of a deque leaves
        // existing elements in place; a growing vector would move them.
        int& count = m_counts.emplace_back(0);
        signal->AddListener([&count] { ++count; });
        return count;
    }

    std::shared_ptr<CountingNetwork> socialNetwork = std::make_shared<CountingNetwork>();
    std::deque<int> m_counts;
};

TEST_F(SocialButtonViewsTest, TheMultiplayerButtonAsksForAMatchOnlyWithAConnection)
{
    int& matches = Count<RequestMultiplayerMatchSignal>();
    auto* button = Button<MultiplayerButtonView>("MultiplayerButtonView");
    button->OnClick();
    EXPECT_EQ(matches, 0);
    EXPECT_THAT(dialog->shown, ElementsAre("No internet Connection"));

    GoOnline();
    button->OnClick();
    EXPECT_EQ(matches, 1);
    // The size is still 1, so the click made online added no second popup.
    EXPECT_EQ(dialog->shown.size(), 1u);
}

// There is no GoOnline here: these buttons send their signals without a connection. Invite is
// clicked twice so that the counts 1, 2, 1 would expose a button tied to the invite signal by
// mistake.
TEST_F(SocialButtonViewsTest, TheAndroidPanelsButtonsEachAskForTheirOwnMatch)
{
    int& quick = Count<Publishing::RequestMultiplayerQuickMatchSignal>();
    int& invite = Count<Publishing::RequestMultiplayerInviteSignal>();
    int& waiting = Count<Publishing::RequestMultiplayerWaitingRoomSignal>();
    auto* panel = Button<AndroidMultiplayerView>("AndroidMultiplayerView");
    panel->OnQuickMatchClick();
    panel->OnInviteClick();
    panel->OnInviteClick();
    panel->OnWaitingRoomClick();
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(invite, 2);
    EXPECT_EQ(waiting, 1);
}

TEST_F(SocialButtonViewsTest, WithTheStandByNetworkTheLoginButtonKeepsItsLookAndBothButtonsLogIn)
{
    // The interface is named explicitly because the type would otherwise be deduced as
    // CountingNetwork, and the views ask for ISocialNetworkService.
    Bind<ISocialNetworkService>(socialNetwork);
    Share<SocialStateModel>();
    Binder().Bind<SocialNetworkLoginCompletedSignal>().ToSingleton();
    auto* login = Button<FacebookLoginButtonView>("FacebookLoginButtonView");
    auto* invite = Button<InviteFriendsButtonView>("InviteFriendsButtonView");
    EXPECT_TRUE(login->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(login->GetSceneObject()->GetComponent<Engine::Button>()->Interactable());

    login->Login();
    invite->OnClick();
    // The second entry comes from the invite button: without a login it logs in first, and no
    // invitation goes out on that press.
    EXPECT_THAT(socialNetwork->calls, ElementsAre("Login", "Login"));
    EXPECT_TRUE(Log().ContainsAny("socialNetwork.IsLoggedIn? False, user id: "));
    EXPECT_TRUE(
        Log().ContainsAny("InviteFriendsButtonView - User not authenticated to social network, attempting to log in"));
}

TEST_F(SocialButtonViewsTest, ALoggedInNetworkInvitesAndTheLoginButtonLogsInOnlyForAnotherAccount)
{
    Bind<ISocialNetworkService>(socialNetwork);
    Share<SocialStateModel>();
    Binder().Bind<SocialNetworkLoginCompletedSignal>().ToSingleton();
    // The login is set before the buttons are built, so the views already find a logged-in network
    // when they wake.
    socialNetwork->isLoggedIn = true;
    socialNetwork->userId = "fb-1";
    auto* login = Button<FacebookLoginButtonView>("FacebookLoginButtonView");
    Button<InviteFriendsButtonView>("InviteFriendsButtonView")->OnClick();
    login->Login();
    // Being logged in to the network is not enough to skip the login: the account in the social
    // state must match as well, and none has been set there yet.
    EXPECT_THAT(socialNetwork->calls, ElementsAre("InviteFriends", "Login")) << "the social state has no account yet";

    Get<SocialStateModel>()->SetFacebookId("fb-1");
    login->Login();
    // The state's id and the network's are now both fb-1, so this press adds no call and the list
    // stays at two.
    EXPECT_EQ(socialNetwork->calls.size(), 2u);
    EXPECT_TRUE(Log().ContainsAny("already logged in"));
    EXPECT_TRUE(Log().ContainsAny("socialStateModel.GetState().facebookId? fb-1"));
}

TEST_F(SocialButtonViewsTest, ACompletedLinkHidesTheLoginButtonOrStopsItsPresses)
{
    Bind<ISocialNetworkService>(socialNetwork);
    Share<SocialStateModel>();
    Binder().Bind<SocialNetworkLoginCompletedSignal>().ToSingleton();
    // With no fields given the button hides, so hiding is the default. The other two switch it
    // off, and the last one shows that disabling must be asked for separately.
    auto* hiding = Button<FacebookLoginButtonView>("FacebookLoginButtonView");
    auto* disabling = Button<FacebookLoginButtonView>("FacebookLoginButtonView",
                                                      R"({"HideAfterLogin": false, "DisableAfterLogin": true})");
    auto* keeping = Button<FacebookLoginButtonView>("FacebookLoginButtonView", R"({"HideAfterLogin": false})");
    // The handler is called directly on each view, so the test covers the reaction to a completed
    // link and not the signal that announces it.
    for (auto* view : {hiding, disabling, keeping})
        view->OnSocialNetworkLinked(SocialNetwork::Facebook);
    EXPECT_FALSE(hiding->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(disabling->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(disabling->GetSceneObject()->GetComponent<Engine::Button>()->Interactable());
    EXPECT_TRUE(keeping->GetSceneObject()->GetComponent<Engine::Button>()->Interactable());
}

// Signed in to the game services or not, counting sign-ins.
struct GameServices : NullSocialProvider {
    bool IsAuthenticated() const override { return signedIn; }
    // Only the attempt is counted; signedIn stays as the test set it, so repeated clicks keep
    // meeting the same state.
    void Authenticate() override { ++signIns; }
    bool signedIn = false;
    int signIns = 0;
};

TEST_F(SocialButtonViewsTest, TheGameServicesButtonsNeedAConnectionThenShowTheirScreenOrSignIn)
{
    auto services = std::make_shared<GameServices>();
    Bind<ISocialService>(services);
    Bind(std::make_shared<SoundManager>());
    int& achievements = Count<RequestShowAchievementsSignal>();
    int& leaderboards = Count<RequestShowLeaderboardSignal>();
    auto* achievementsButton = Button<AchievementsButtonView>("AchievementsButtonView");
    auto* leaderboardButton = Button<LeaderboardButtonView>("LeaderboardButtonView");

    // Offline, each click ends in a popup and no sign-in is tried, so the connection is checked
    // before the player's sign-in.
    achievementsButton->OnClick();
    leaderboardButton->OnClick();
    EXPECT_THAT(dialog->shown, ElementsAre("No internet Connection", "No internet Connection"));
    EXPECT_EQ(services->signIns, 0);
    EXPECT_TRUE(Log().ContainsAny("AchievementsButton.OnClick"));
    // This has to be read before GoOnline, because the log keeps growing and the same text is
    // expected in it at the end.
    EXPECT_FALSE(Log().ContainsAny("PassedConnectionCheck"));

    GoOnline();
    // The platform is a setting of the whole process, so it is kept here and put back after the
    // cases for the code that runs later.
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    // The numbers are running totals, not counts per click, so the order matters. The offline
    // clicks left 2 popups. Signed out on Android adds a sign-in only; on the iPhone it adds a
    // sign-in and a popup, giving 2 and 3; signed in adds one shown screen and nothing else.
    const struct {
        Engine::RuntimePlatform platform;
        bool signedIn;
        int shows, signIns;
        size_t popups;
    } cases[] = {
        {Engine::RuntimePlatform::Android, false, 0, 1, 2},
        {Engine::RuntimePlatform::IPhonePlayer, false, 0, 2, 3},
        {Engine::RuntimePlatform::Android, true, 1, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::RuntimePlatformName(c.platform) + (c.signedIn ? " signed in" : " signed out"));
        Engine::Application::SetPlatform(c.platform);
        services->signedIn = c.signedIn;
        achievementsButton->OnClick();
        EXPECT_EQ(achievements, c.shows);
        EXPECT_EQ(services->signIns, c.signIns);
        EXPECT_EQ(dialog->shown.size(), c.popups);
    }
    Engine::Application::SetPlatform(platform);
    // The last case left the services signed in, so this click goes straight to the leaderboard.
    leaderboardButton->OnClick();
    EXPECT_EQ(leaderboards, 1);
    EXPECT_TRUE(Log().ContainsAny("PassedConnectionCheck"));
    EXPECT_TRUE(Log().ContainsAny("LeaderBoardButton.IsAuthenticated"));
}

} // namespace

namespace {

// Each view's click operation, reached the way a player reaches it: a button in the scene whose
// click calls the operation by name.
TEST_F(SocialButtonViewsTest, ButtonsInTheSceneReachEveryClickOperation)
{
    Bind<ISocialNetworkService>(socialNetwork);
    Bind<ISocialService>(std::make_shared<NullSocialProvider>());
    Bind(std::make_shared<SoundManager>());
    Share<SocialStateModel>();
    Binder().Bind<SocialNetworkLoginCompletedSignal>().ToSingleton();
    // These three counts are not read, but the signals still have to be bound for the views that
    // inject them.
    Count<RequestShowAchievementsSignal>();
    Count<RequestShowLeaderboardSignal>();
    Count<RequestMultiplayerMatchSignal>();
    int& quick = Count<Publishing::RequestMultiplayerQuickMatchSignal>();
    int& invite = Count<Publishing::RequestMultiplayerInviteSignal>();
    int& waiting = Count<Publishing::RequestMultiplayerWaitingRoomSignal>();
    // The test stays offline, so the first three operations prove themselves by one more popup
    // each. The totals carry over from case to case, 1, 2, 3 for popups and 1, 2 for network
    // calls, so moving a row means changing its numbers.
    const struct {
        const char* view;
        const char* operation;
        std::function<bool()> reached;
    } cases[] = {
        {"AchievementsButtonView", "OnClick", [&] { return dialog->shown.size() == 1; }},
        {"LeaderboardButtonView", "OnClick", [&] { return dialog->shown.size() == 2; }},
        {"MultiplayerButtonView", "OnClick", [&] { return dialog->shown.size() == 3; }},
        {"AndroidMultiplayerView", "OnQuickMatchClick", [&] { return quick == 1; }},
        {"AndroidMultiplayerView", "OnInviteClick", [&] { return invite == 1; }},
        {"AndroidMultiplayerView", "OnWaitingRoomClick", [&] { return waiting == 1; }},
        {"FacebookLoginButtonView", "Login", [&] { return socialNetwork->calls.size() == 1; }},
        {"InviteFriendsButtonView", "OnClick", [&] { return socialNetwork->calls.size() == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + "." + c.operation);
        // The view and the button share one object, and the click refers to the operation by text
        // alone, so a renamed method would show up here and not at compile time.
        const std::string object =
            std::string(R"({"name": "Button", "components": [{"type": ")") + c.view +
            R"("}, {"type": "Button", "fields": {"onClick": {"calls": [{"target": {"ref": "", "component": ")" +
            c.view + R"("}, "method": ")" + c.operation + R"("}]}}}]})";
        Build(object.c_str())->GetComponent<Engine::Button>()->Press();
        EXPECT_TRUE(c.reached());
    }
    EXPECT_FALSE(Log().ContainsAny("has no operation"));
}

} // namespace

/*
 * Turns clicks on the social and multiplayer buttons into signals or service calls. Achievements
 * and leaderboard share one path: click sound, connection check, then either the show signal or a
 * sign-in. The multiplayer button checks the connection and dispatches, while the Android
 * multiplayer view dispatches straight away. The Facebook and invite buttons work on the social
 * network service, and the Facebook view also changes its look after a login. Injected services
 * and signals are tested before use, so a missing one makes its step do nothing.
 */
#include "online/views/SocialButtonViews.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"

namespace Vostrel::Views {
namespace {

// Buttons reach the click operations through the calls set on them in the scene.
const Engine::TypeRegistrar<AchievementsButtonView, Engine::Component>
    s_achievements("AchievementsButtonView",
                   [](auto&) { Engine::UIEventMethods::Register("OnClick", &AchievementsButtonView::OnClick); });
const Engine::TypeRegistrar<LeaderboardButtonView, Engine::Component> s_leaderboard("LeaderboardButtonView", [](auto&) {
    Engine::UIEventMethods::Register("OnClick", &LeaderboardButtonView::OnClick);
});
const Engine::TypeRegistrar<MultiplayerButtonView, Engine::Component> s_multiplayer("MultiplayerButtonView", [](auto&) {
    Engine::UIEventMethods::Register("OnClick", &MultiplayerButtonView::OnClick);
});
const Engine::TypeRegistrar<AndroidMultiplayerView, Engine::Component>
    s_androidMultiplayer("AndroidMultiplayerView", [](auto&) {
        Engine::UIEventMethods::Register("OnQuickMatchClick", &AndroidMultiplayerView::OnQuickMatchClick);
        Engine::UIEventMethods::Register("OnInviteClick", &AndroidMultiplayerView::OnInviteClick);
        Engine::UIEventMethods::Register("OnWaitingRoomClick", &AndroidMultiplayerView::OnWaitingRoomClick);
    });
const Engine::TypeRegistrar<FacebookLoginButtonView, Engine::Component>
    s_facebookLogin("FacebookLoginButtonView", [](Engine::TypeBuilder<FacebookLoginButtonView>& t) {
        t.Field("HideAfterLogin", &FacebookLoginButtonView::HideAfterLogin)
            .Field("DisableAfterLogin", &FacebookLoginButtonView::DisableAfterLogin);
        Engine::UIEventMethods::Register("Login", &FacebookLoginButtonView::Login);
    });
const Engine::TypeRegistrar<InviteFriendsButtonView, Engine::Component>
    s_inviteFriends("InviteFriendsButtonView",
                    [](auto&) { Engine::UIEventMethods::Register("OnClick", &InviteFriendsButtonView::OnClick); });

// A template because each button has a signal type of its own; a signal that was not injected is
// skipped.
template <class S> void Dispatch(const std::shared_ptr<S>& signal)
{
    if (signal)
        signal->Dispatch();
}

// A missing network check counts as offline, so code that runs after this returned true may use
// networkCheck without another null test.
bool Online(const std::shared_ptr<Server::NetworkCheck>& networkCheck)
{
    return networkCheck && networkCheck->HasInternetConnection();
}

void ShowNoConnection(const std::shared_ptr<Server::NetworkCheck>& networkCheck)
{
    if (networkCheck)
        networkCheck->ShowNoConnectionPopup();
}

struct GameServicesClick {
    const char* name;
    bool reportsSteps; // the leaderboard button logs its way through the checks
};

// The click of a game-services screen button: the click sound, the connection check, then the
// screen when signed in, or a sign-in.
template <class S>
void ClickGameServicesButton(const GameServicesClick& click, ILogger* logger, SoundManager* sounds,
                             const std::shared_ptr<Server::NetworkCheck>& networkCheck, ISocialService* social,
                             const std::shared_ptr<S>& showSignal)
{
    if (logger)
        logger->Log(std::string(click.name) + ".OnClick");
    // The sound comes before the connection check, so a press without a connection is still heard.
    // Without a shared mapping, the click sound of a default-built SoundMapping is used.
    if (sounds) {
        const std::shared_ptr<SoundMapping> mapping = SoundMapping::Map();
        sounds->PlaySound(mapping ? mapping->GeneralButtonClick : SoundMapping().GeneralButtonClick, SoundLayer::Main,
                          false);
    }
    // Offline, the press ends here with the popup; neither the signal nor a sign-in follows.
    if (!Online(networkCheck)) {
        ShowNoConnection(networkCheck);
        return;
    }
    if (click.reportsSteps && logger)
        logger->Log("PassedConnectionCheck");
    if (!social)
        return;
    // Only a player who is already signed in gets the screen from this press. The sign-in branch
    // below does not dispatch showSignal itself.
    if (social->IsAuthenticated()) {
        if (click.reportsSteps && logger)
            logger->Log(std::string(click.name) + ".IsAuthenticated");
        Dispatch(showSignal);
        return;
    }
    social->Authenticate();
    // On iPhone the popup follows the sign-in call directly, without looking at its result.
    // networkCheck cannot be null here, because Online has returned true.
    if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
        networkCheck->ShowNoSocialServicePopup();
}

} // namespace

void AchievementsButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(requestShowAchievementsSignal)(networkCheck)(socialService)(soundManager);
}

void AchievementsButtonView::OnClick()
{
    // The raw pointers are used only during the call, while the view's own members keep the
    // objects alive. The flag false leaves out the step-by-step log lines.
    ClickGameServicesButton({"AchievementsButton", false}, logger.get(), soundManager.get(), networkCheck,
                            socialService.get(), requestShowAchievementsSignal);
}

void LeaderboardButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(requestShowLeaderboardSignal)(networkCheck)(soundManager)(socialService);
}

void LeaderboardButtonView::OnClick()
{
    // Same path as the achievements button, but the flag true adds a log line after the connection
    // check and another once the player proves to be signed in.
    ClickGameServicesButton({"LeaderBoardButton", true}, logger.get(), soundManager.get(), networkCheck,
                            socialService.get(), requestShowLeaderboardSignal);
}

void MultiplayerButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(requestMultiplayerMatchSignal)(networkCheck);
}

void MultiplayerButtonView::OnClick()
{
    // Unlike the game-services buttons, this one plays no sound and asks for no sign-in; the
    // connection alone decides.
    if (Online(networkCheck))
        Dispatch(requestMultiplayerMatchSignal);
    else
        ShowNoConnection(networkCheck);
}

void AndroidMultiplayerView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(requestMultiplayerQuickMatchSignal)(requestMultiplayerInviteSignal)(requestMultiplayerWaitingRoomSignal);
}

void AndroidMultiplayerView::OnQuickMatchClick() { Dispatch(requestMultiplayerQuickMatchSignal); }
void AndroidMultiplayerView::OnInviteClick() { Dispatch(requestMultiplayerInviteSignal); }
void AndroidMultiplayerView::OnWaitingRoomClick() { Dispatch(requestMultiplayerWaitingRoomSignal); }

void FacebookLoginButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(socialNetworkService)(socialStateModel)(socialNetworkLoginCompletedSignal);
}

void FacebookLoginButtonView::OnRegister()
{
    SetTag();
    // The button is looked up before RefreshLook, because ShowAfterLogin may need it to switch off
    // presses.
    m_button = GetSceneObject()->GetComponent<Engine::Button>();
    RefreshLook();
}

void FacebookLoginButtonView::RefreshLook()
{
    // The look before login is the scene's own.
    if (m_isLoggedIn)
        ShowAfterLogin();
}

void FacebookLoginButtonView::ShowAfterLogin()
{
    // Hiding takes precedence: with both flags set the object is switched off and the button's
    // interactable state is not touched. With neither set the look stays as it was. A missing
    // button is passed over.
    if (HideAfterLogin)
        GetSceneObject()->SetActive(false);
    else if (DisableAfterLogin)
        if (Engine::Button* button = m_button.Get())
            button->SetInteractable(false);
}

void FacebookLoginButtonView::Login()
{
    // Being logged in is not enough to stop here. If the network reports user "A" while the stored
    // id is "B", the check fails and Login is called again.
    if (IsLoggedInAndVerified()) {
        if (logger)
            logger->Log(Tag(), "already logged in");
        return;
    }
    if (socialNetworkService)
        socialNetworkService->Login();
}

bool FacebookLoginButtonView::IsLoggedInAndVerified()
{
    // Without either source nothing can be compared, so the answer is false and Login goes on to
    // its own null test.
    if (!socialNetworkService || !socialStateModel)
        return false;
    const bool loggedIn = socialNetworkService->IsLoggedIn();
    const std::string userId = socialNetworkService->UserId();
    const std::string& facebookId = socialStateModel->GetFacebookId();
    if (logger) {
        logger->Log(Tag(),
                    std::string("socialNetwork.IsLoggedIn? ") + (loggedIn ? "True" : "False") + ", user id: " + userId);
        logger->Log(Tag(), "socialStateModel.GetState().facebookId? " + facebookId);
    }
    // Both conditions are needed: a session must exist, and its user must be the one stored in the
    // social state.
    return loggedIn && userId == facebookId;
}

// The network argument is not looked at: the after-login look is applied whichever one is passed.
void FacebookLoginButtonView::OnSocialNetworkLinked(SocialNetwork /*network*/) { ShowAfterLogin(); }

void InviteFriendsButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(socialNetworkService);
}

void InviteFriendsButtonView::OnClick()
{
    if (!socialNetworkService)
        return;
    // Invitations go out only in an existing session. Otherwise the press is spent on the login
    // below, and this method does not send the invitation afterwards; that takes another press.
    if (socialNetworkService->IsLoggedIn()) {
        socialNetworkService->InviteFriends();
        return;
    }
    if (logger)
        logger->Log("InviteFriendsButtonView - User not authenticated to social network, attempting to log in");
    socialNetworkService->Login();
}

} // namespace Vostrel::Views

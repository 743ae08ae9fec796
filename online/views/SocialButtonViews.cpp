#include "online/views/SocialButtonViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Vostrel::Views {
namespace {

const Engine::TypeRegistrar<MultiplayerButtonView, Engine::Component> s_multiplayer("MultiplayerButtonView");
const Engine::TypeRegistrar<AndroidMultiplayerView, Engine::Component> s_androidMultiplayer("AndroidMultiplayerView");
const Engine::TypeRegistrar<FacebookLoginButtonView, Engine::Component> s_facebookLogin(
    "FacebookLoginButtonView", [](Engine::TypeBuilder<FacebookLoginButtonView>& t) {
        t.Field("HideAfterLogin", &FacebookLoginButtonView::HideAfterLogin)
            .Field("DisableAfterLogin", &FacebookLoginButtonView::DisableAfterLogin);
    });
const Engine::TypeRegistrar<InviteFriendsButtonView, Engine::Component> s_inviteFriends("InviteFriendsButtonView");

template <class S> void Dispatch(const std::shared_ptr<S>& signal)
{
    if (signal)
        signal->Dispatch();
}

bool Online(const std::shared_ptr<Server::NetworkCheck>& networkCheck)
{
    return networkCheck && networkCheck->HasInternetConnection();
}

void ShowNoConnection(const std::shared_ptr<Server::NetworkCheck>& networkCheck)
{
    if (networkCheck)
        networkCheck->ShowNoConnectionPopup();
}

} // namespace

void MultiplayerButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(requestMultiplayerMatchSignal)(networkCheck);
}

void MultiplayerButtonView::OnClick()
{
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
    in(socialNetworkService)(socialStateModel);
}

void FacebookLoginButtonView::OnRegister()
{
    SetTag();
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
    if (HideAfterLogin)
        GetSceneObject()->SetActive(false);
    else if (DisableAfterLogin)
        if (Engine::Button* button = m_button.Get())
            button->SetInteractable(false);
}

void FacebookLoginButtonView::Login()
{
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
    if (!socialNetworkService || !socialStateModel)
        return false;
    const bool loggedIn = socialNetworkService->IsLoggedIn();
    const std::string userId = socialNetworkService->UserId();
    const std::string& facebookId = socialStateModel->GetFacebookId();
    if (logger) {
        logger->Log(Tag(), std::string("socialNetwork.IsLoggedIn? ") + (loggedIn ? "True" : "False") +
                               ", user id: " + userId);
        logger->Log(Tag(), "socialStateModel.GetState().facebookId? " + facebookId);
    }
    return loggedIn && userId == facebookId;
}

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
    if (socialNetworkService->IsLoggedIn()) {
        socialNetworkService->InviteFriends();
        return;
    }
    if (logger)
        logger->Log("InviteFriendsButtonView - User not authenticated to social network, attempting to log in");
    socialNetworkService->Login();
}

} // namespace Vostrel::Views

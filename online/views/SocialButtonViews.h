#pragma once

// The social buttons: achievements and leaderboards of the game services, a multiplayer match,
// the Android multiplayer panel, the social network's login and its friend invitations. Each
// click operation is connected to its button in the scene. The buttons that need the network
// show the network check's no-connection popup without one and do nothing else.

#include "engine/ui/Selectable.h"
#include "framework/data/SocialStateModel.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/SoundManager.h"
#include "online/social/SocialNetworkService.h"
#include "online/social/SocialSignals.h"
#include "online/sync/NetworkCheck.h"
#include "publishing/sdk/MultiplayerSignals.h"

#include <memory>

namespace Vostrel::Views {

// A match asked for by the multiplayer button; nothing is bound to it yet.
class RequestMultiplayerMatchSignal : public Platform::Ioc::Signal<> {};

// Both buttons sign in to the game services first when the player is not signed in; on an
// iPhone they also tell the player that the game services are not available.
class AchievementsButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick();

    // Injected.
    std::shared_ptr<RequestShowAchievementsSignal> requestShowAchievementsSignal;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
    std::shared_ptr<ISocialService> socialService;
    std::shared_ptr<SoundManager> soundManager;
};

class LeaderboardButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick();

    // Injected.
    std::shared_ptr<RequestShowLeaderboardSignal> requestShowLeaderboardSignal;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
    std::shared_ptr<SoundManager> soundManager;
    std::shared_ptr<ISocialService> socialService;
};

class MultiplayerButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick();

    // Injected.
    std::shared_ptr<RequestMultiplayerMatchSignal> requestMultiplayerMatchSignal;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
};

class AndroidMultiplayerView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnQuickMatchClick();
    void OnInviteClick();
    void OnWaitingRoomClick();

    // Injected.
    std::shared_ptr<Publishing::RequestMultiplayerQuickMatchSignal> requestMultiplayerQuickMatchSignal;
    std::shared_ptr<Publishing::RequestMultiplayerInviteSignal> requestMultiplayerInviteSignal;
    std::shared_ptr<Publishing::RequestMultiplayerWaitingRoomSignal> requestMultiplayerWaitingRoomSignal;
};

// The social network's login button. Once logged in it hides (HideAfterLogin) or stops taking
// presses (DisableAfterLogin). Nothing sets the logged-in flag or reports a completed link yet;
// both wait for a live social network provider.
class FacebookLoginButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;

    void Login();
    // Logged in to the network with the account the social state knows.
    bool IsLoggedInAndVerified();
    void OnSocialNetworkLinked(SocialNetwork network);
    bool IsLoggedIn() const { return m_isLoggedIn; }

    // Set in the scene.
    bool HideAfterLogin = true;
    bool DisableAfterLogin = false;

    // Injected.
    std::shared_ptr<ISocialNetworkService> socialNetworkService;
    std::shared_ptr<SocialStateModel> socialStateModel;
    // Nothing dispatches a completed link to the button yet.
    std::shared_ptr<SocialNetworkLoginCompletedSignal> socialNetworkLoginCompletedSignal;

private:
    void RefreshLook();
    void ShowAfterLogin();

    Engine::Ref<Engine::Button> m_button;
    bool m_isLoggedIn = false;
};

class InviteFriendsButtonView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick();

    // Injected.
    std::shared_ptr<ISocialNetworkService> socialNetworkService;
};

} // namespace Vostrel::Views

#pragma once

// The send-request button beside one friend: shown only with a connection and the game services
// signed in, and never for the player's own id. It takes presses until a request to the friend
// is on its way (status Sent), then shows the sent look.

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "framework/data/RequestStateModel.h"
#include "framework/kernel/GameView.h"
#include "online/liveops/RequestsManager.h"
#include "online/social/SocialNetworkService.h"
#include "online/sync/NetworkCheck.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel::Views {

class SendRequestView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;

    void OnClick();
    // A request of status Sent from the player to the friend is stored.
    bool HasSentRequestTo(const std::string& friendId) const;

    // Set in the scene. The first id is the friend the button stands beside; a press sends to
    // them all.
    Engine::Ref<Engine::Button> sendRequestButton;
    std::shared_ptr<Engine::Sprite> requestSent;
    std::shared_ptr<Engine::Sprite> requestAvailable;
    RequestType requestType = RequestType::invite;
    std::vector<std::string> friendID;

    // Injected.
    std::shared_ptr<RequestsManager> requestsManager;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
    std::shared_ptr<ISocialService> socialService;

private:
    void SetButton(bool available);
    std::string FirstFriend() const { return friendID.empty() ? std::string() : friendID.front(); }
};

} // namespace Vostrel::Views

#pragma once

// Player-to-player requests (invitations, gifts, requests for help) to friends, as rows of the
// request state, which stores them, syncs them with the game server and asks the social network
// to notify the receivers. A friend who already has an open request of the same kind from the
// player (Sent or Received) gets no second one. Also lists the senders of requests waiting for
// the player. Main loop only.

#include "framework/data/IGameDB.h"
#include "framework/data/PlayerInfoService.h"
#include "framework/data/RequestStateModel.h"
#include "framework/data/SocialStateModel.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

class RequestsManager {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(requestStateModel)(_gameDB)(playerInfoService)(relationshipStateModel);
    }

    // Creates one request per friend without an open one of that type from the player, in the
    // given order (an id given twice, or empty, counts once or not at all); answers how many.
    int SendRequest(const std::vector<std::string>& friendIds, RequestType requestType);
    void SendAllFriendsRequest(RequestType type);
    void UpdateRequestStatus(const std::string& id, RequestStatus newStatus);
    bool IsPlayerID(const std::string& friendID);
    bool CheckStatus(const std::string& id, RequestStatus status);
    // The senders of received requests for help, one per row, in the rows' order.
    std::vector<std::string> RequestsReceivedMessages() const;
    // The senders of received gifts.
    std::vector<std::string> RequestClaimMessages() const;

    // Injected.
    std::shared_ptr<RequestStateModel> requestStateModel;
    std::shared_ptr<Data::IGameDB> _gameDB;
    std::shared_ptr<PlayerInfoService> playerInfoService;
    std::shared_ptr<RelationshipStateModel> relationshipStateModel;

private:
    static bool IsOpen(RequestStatus status)
    {
        return status == RequestStatus::Sent || status == RequestStatus::Received;
    }
    std::vector<std::string> ReceivedSenders(RequestType type) const;

    // The request rows read by the last SendRequest.
    std::vector<RequestStateData> _sharedStateItems;
};

} // namespace Vostrel

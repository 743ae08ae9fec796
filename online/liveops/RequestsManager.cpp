/*
 * Narrows a list of friend ids down to those who may get a new request and hands the remaining
 * ones to the request state model in a single call. SendRequest judges them by rows it reads from
 * the game database, while the status calls and the lists of senders go straight to the model. A
 * null model is tolerated: nothing is then sent or updated, and each query has a fixed answer.
 */
#include "online/liveops/RequestsManager.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Vostrel {

int RequestsManager::SendRequest(const std::vector<std::string>& friendIds, RequestType requestType)
{
    // Read afresh on each call, so rows of an earlier call cannot block a friend. Without a
    // database the list stays empty and no friend counts as having an open request.
    _sharedStateItems.clear();
    if (_gameDB)
        _sharedStateItems = _gameDB->LoadSharedState<RequestStateData>();
    const std::string player = playerInfoService ? playerInfoService->PlayerId() : PlayerInfoService().PlayerId();
    std::vector<std::string> receivers;
    for (const std::string& friendId : friendIds) {
        // Ids "a", "a", "" and "b" leave "a" and "b", if neither has an open request.
        if (friendId.empty() || std::find(receivers.begin(), receivers.end(), friendId) != receivers.end())
            continue;
        // Sender, type and receiver must all match: an open gift does not hold back a request for
        // help, nor does a request the friend sent to the player.
        const bool open = std::any_of(_sharedStateItems.begin(), _sharedStateItems.end(), [&](const auto& row) {
            return row.sender == player && row.type == requestType && row.receiver == friendId && IsOpen(row.status);
        });
        if (!open)
            receivers.push_back(friendId);
    }
    if (!receivers.empty()) {
        if (!requestStateModel) {
            Engine::Debug::LogError("RequestsManager: no request state; no request is sent");
            return 0;
        }
        requestStateModel->CreateAppRequest(receivers, requestType);
    }
    return static_cast<int>(receivers.size());
}

void RequestsManager::SendAllFriendsRequest(RequestType type)
{
    std::vector<std::string> friends;
    if (relationshipStateModel)
        for (const RelationshipStateData& row : relationshipStateModel->GetAllSharedState())
            friends.push_back(row.id);
    SendRequest(friends, type);
}

void RequestsManager::UpdateRequestStatus(const std::string& id, RequestStatus newStatus)
{
    if (requestStateModel)
        requestStateModel->UpdateAppRequestStatus(id, newStatus);
}

bool RequestsManager::IsPlayerID(const std::string& friendID)
{
    const bool own = requestStateModel && requestStateModel->IsPlayerID(friendID);
    Engine::Debug::Log(own ? "RequestManagerServiceView: This is player id."
                           : "RequestManagerServiceView: This is NOT player id.");
    return own;
}

// Without a model this confirms any status, whereas IsPlayerID then answers false.
bool RequestsManager::CheckStatus(const std::string& id, RequestStatus status)
{
    return !requestStateModel || requestStateModel->CheckRequestStatus(id, status);
}

std::vector<std::string> RequestsManager::ReceivedSenders(RequestType type) const
{
    std::vector<std::string> senders;
    if (!requestStateModel)
        return senders;
    for (const RequestStateData& row : requestStateModel->GetAllSharedState())
        if (row.status == RequestStatus::Received && row.type == type)
            senders.push_back(row.sender);
    return senders;
}

std::vector<std::string> RequestsManager::RequestsReceivedMessages() const
{
    return ReceivedSenders(RequestType::askFor);
}

std::vector<std::string> RequestsManager::RequestClaimMessages() const { return ReceivedSenders(RequestType::gift); }

} // namespace Vostrel

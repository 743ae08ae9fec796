#pragma once

// App requests (invites, gifts, help requests) sent and received, one row per request in the
// shared-state table "request_state". A request runs Sent, then Received or Claimed, or Expired
// once it is older than the configured expiry. Request ids are "yyyyMMdd_HHmmss_<type>_<100..998>"
// from the server clock's local time on the 24-hour clock; a new request never takes the id of an
// existing one.

#include "engine/core/Random.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/ModelServices.h"
#include "framework/data/PlayerInfoService.h"
#include "framework/data/ServerTime.h"
#include "framework/data/SharedStateModel.h"
#include "framework/data/SocialStateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

enum class RequestType : int32_t { invite = 0, gift = 1, askFor = 2, failed = 3 };
enum class RequestStatus : int32_t { Sent = 0, Received = 1, Claimed = 2, Expired = 3 };
std::string EnumName(RequestType type);
std::string EnumName(RequestStatus status);

struct RequestStateData : Data::ISharedData {
    std::string id;
    std::string sender;           // player id
    std::string receiver;         // player id
    std::string requestNetworkId; // the sender's social-network user id
    RequestType type = RequestType::invite;
    RequestStatus status = RequestStatus::Sent;
    std::optional<std::vector<GenericPropertyData>> data;
    std::string createDate; // in the fixed row form of dates

    std::string GetTableName() const override { return "request_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    // Every field but `data`, which the copy leaves absent.
    RequestStateData Clone() const
    {
        RequestStateData copy = *this;
        copy.data.reset();
        return copy;
    }
    template <class V> void Fields(V& v)
    {
        v("id", id)("sender", sender)("receiver", receiver)("requestNetworkId", requestNetworkId)("type", type)(
            "status", status)("data", data)("createDate", createDate);
    }
};

// Requests with status Sent addressed to the player, after a sync brought them.
class RequestReceivedSignal : public Platform::Ioc::Signal<std::vector<RequestStateData>> {};

// Look-ups by id that find nothing write "RequestStateModel: RequestStateData for ID: <id> is
// does not exist!" and answer as each operation says.
class RequestStateModel : public Data::SharedStateModel<RequestStateData> {
public:
    static constexpr const char* AskForHelpMessage = "AskForHelpMessage";
    static constexpr const char* SendGiftMessage = "SendGiftMessage";
    static constexpr const char* InviteMessage = "InviteMessage";
    static constexpr const char* SendGiftTitle = "SendGiftTitle";
    static constexpr const char* InviteTitle = "InviteTitle";
    static constexpr const char* AskForHelpTitle = "AskForHelpTitle";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        SharedStateModel::DeclareInjections(in);
        in(serverTime)(requestReceivedSignal)(socialNetworkService)(relationshipStateModel)(generalParameterConfigModel)(playerInfoService);
    }

    // Requests with status Sent whose receiver is the player.
    int NewRequestsCount() const;
    bool HasNewRequests() const { return NewRequestsCount() > 0; }

    std::optional<RequestStateData> GetAppRequestData(std::string_view id) const;
    // The field; empty when there is no such request.
    std::string GetSender(std::string_view id) const;
    std::string GetReceiver(std::string_view id) const;
    std::string GetCreateDate(std::string_view id) const;
    // The type's name; empty when there is no such request.
    std::string GetType(std::string_view id) const;
    // Expired when there is no such request.
    RequestStatus GetStatus(std::string_view id) const;
    // failed when there is no such request.
    RequestType GetRequestType(std::string_view id) const;
    // True when the status is `status`, and also when there is no such request.
    bool CheckRequestStatus(std::string_view id, RequestStatus status) const;
    // False, with the error line, when `data` is null.
    bool RequestExists(std::string_view id, const RequestStateData* data) const;

    // One Sent request per receiver, then one notification to all of them; true.
    bool CreateAppRequest(const std::vector<std::string>& receiverIds, RequestType type);
    // The type's message and title from the general parameters, to the social network.
    void SendFBNotification(RequestType type, const std::vector<std::string>& recepients);
    // Sets and saves the status; false, nothing saved, for no such request.
    bool UpdateAppRequestStatus(std::string_view id, RequestStatus newStatus);
    void MarkReceivedRequest(std::string_view id) { SetStatus(id, RequestStatus::Received); }
    void ClaimReceivedRequest(std::string_view id) { SetStatus(id, RequestStatus::Claimed); }
    // Marks the request Expired when it is older than "RequestExpirationTime" hours; false for no
    // such request.
    bool HasRequestExpired(std::string_view id);
    bool IsPlayerID(std::string_view friendID) const;
    bool ValidateAfterSync() override;

    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<RequestReceivedSignal> requestReceivedSignal;
    std::shared_ptr<Data::ISocialNetworkService> socialNetworkService;
    std::shared_ptr<RelationshipStateModel> relationshipStateModel;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<PlayerInfoService> playerInfoService;

private:
    const RequestStateData* Find(std::string_view id) const;
    const RequestStateData* FindOrReport(std::string_view id) const;
    void SetStatus(std::string_view id, RequestStatus status);
    std::string PlayerId() const;
    std::string NewRequestId(RequestType type);

    Engine::SystemRandom m_random;
};

} // namespace Vostrel

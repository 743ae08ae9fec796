/*
 * Works on the request rows held in _sharedStateItems: look-ups by id scan them in order, and a
 * status change copies the row, alters the copy and hands it to Save. Creation draws an unused id
 * for each receiver, saves a Sent row, and after the last one sends a single notification through
 * the social network. After a sync, the Sent rows addressed to the player go out in a signal.
 * Clock readings fall back to DateTime::Now when no server time is injected, and the player id
 * falls back to "0".
 */
#include "framework/data/RequestStateModel.h"

#include "engine/core/Debug.h"
#include "framework/data/DateTimeCodec.h"

#include <cstdio>

namespace Vostrel {

// The table follows the numeric order of RequestType, so a new enumerator needs its name at the
// same position and a higher bound. A value outside the table prints as its number, for example 7
// as "7". The names also become part of new request ids through NewRequestId.
std::string EnumName(RequestType type)
{
    static const char* const names[] = {"invite", "gift", "askFor", "failed"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

std::string EnumName(RequestStatus status)
{
    static const char* const names[] = {"Sent", "Received", "Claimed", "Expired"};
    const auto i = static_cast<int32_t>(status);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

std::string RequestStateData::ToLogString() const
{
    return "RequestStateData: Id:" + id + ", Sender:" + sender + ", Receiver:" + receiver +
           ", RequestNetworkId:" + requestNetworkId + ", Type:" + EnumName(type) + ", Status:" + EnumName(status) +
           ", Data:" + (data ? std::to_string(data->size()) + " properties" : std::string("null")) +
           ", CreateDate:" + createDate;
}

// The pointer leads into _sharedStateItems, so it must not be used after that list changes. A miss
// gives null without a log line, which suits NewRequestId, where a miss is the wanted outcome.
const RequestStateData* RequestStateModel::Find(std::string_view id) const
{
    for (const RequestStateData& row : _sharedStateItems)
        if (row.id == id)
            return &row;
    return nullptr;
}

const RequestStateData* RequestStateModel::FindOrReport(std::string_view id) const
{
    const RequestStateData* row = Find(id);
    if (!row)
        Engine::Debug::LogError("RequestStateModel: RequestStateData for ID: " + std::string(id) +
                                " is does not exist!");
    return row;
}

std::string RequestStateModel::PlayerId() const
{
    return playerInfoService ? playerInfoService->PlayerId() : std::string("0");
}

int RequestStateModel::NewRequestsCount() const
{
    const std::string player = PlayerId();
    int count = 0;
    for (const RequestStateData& row : _sharedStateItems)
        if (row.status == RequestStatus::Sent && row.receiver == player)
            ++count;
    return count;
}

std::optional<RequestStateData> RequestStateModel::GetAppRequestData(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    if (!row)
        return std::nullopt;
    // This copy comes without `data`, because Clone clears it; the status changes further down
    // copy the row directly and so keep it.
    return row->Clone();
}

std::string RequestStateModel::GetSender(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    return row ? row->sender : std::string();
}

std::string RequestStateModel::GetReceiver(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    return row ? row->receiver : std::string();
}

std::string RequestStateModel::GetCreateDate(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    return row ? row->createDate : std::string();
}

std::string RequestStateModel::GetType(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    return row ? EnumName(row->type) : std::string();
}

RequestStatus RequestStateModel::GetStatus(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    return row ? row->status : RequestStatus::Expired;
}

RequestType RequestStateModel::GetRequestType(std::string_view id) const
{
    const RequestStateData* row = FindOrReport(id);
    return row ? row->type : RequestType::failed;
}

bool RequestStateModel::CheckRequestStatus(std::string_view id, RequestStatus status) const
{
    const RequestStateData* row = FindOrReport(id);
    return !row || row->status == status;
}

// Judges only the pointer passed in; the id serves the error line and is not looked up.
bool RequestStateModel::RequestExists(std::string_view id, const RequestStateData* data) const
{
    if (data)
        return true;
    Engine::Debug::LogError("RequestStateModel: RequestStateData for ID: " + std::string(id) + " is does not exist!");
    return false;
}

// Gives an empty string when all 899 suffixes for this second and type are taken, so the caller
// must test for it.
std::string RequestStateModel::NewRequestId(RequestType type)
{
    const DateTime now = serverTime ? serverTime->GetLocalTime() : DateTime::Now();
    char stamp[32];
    // Zero padding keeps the width fixed: 5 March 2024, 09:07:02 becomes 20240305_090702, which is
    // 15 characters and the terminator.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string prefix = std::string(stamp) + "_" + EnumName(type) + "_";
    constexpr int First = 100;
    constexpr int Count = 899; // 100..998
    // A few random draws, then every suffix in turn from a random start: a taken id is never reused.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string id = prefix + std::to_string(m_random.Next(First, First + Count));
        if (!Find(id))
            return id;
    }
    // The modulo wraps the walk so that each suffix is tried once: from start 897 it tries 997,
    // 998, then 100, 101 and so on.
    const int start = m_random.Next(0, Count);
    for (int i = 0; i < Count; ++i) {
        std::string id = prefix + std::to_string(First + (start + i) % Count);
        if (!Find(id))
            return id;
    }
    return {};
}

bool RequestStateModel::CreateAppRequest(const std::vector<std::string>& receiverIds, RequestType type)
{
    const std::string sender = PlayerId();
    std::vector<std::string> recipients;
    for (const std::string& receiver : receiverIds) {
        RequestStateData request;
        request.id = NewRequestId(type);
        // Only this receiver is passed over: the loop goes on with the others, and the
        // notification leaves this one out.
        if (request.id.empty()) {
            Engine::Debug::LogError("RequestStateModel - no free request id for " + receiver + "; request not sent");
            continue;
        }
        request.sender = sender;
        request.receiver = receiver;
        request.requestNetworkId = socialNetworkService ? socialNetworkService->UserId() : std::string();
        request.type = type;
        request.status = RequestStatus::Sent;
        request.createDate = Data::FormatRowDate(serverTime ? serverTime->GetLocalTime() : DateTime::Now());
        if (relationshipStateModel)
            recipients.push_back(relationshipStateModel->GetFriendFBNetworkId(receiver));
        Engine::Debug::Log("RequestStateModel - AppReques of type " + EnumName(type) + " is sent from: " + sender +
                           " to: " + receiver);
        // Saved within the loop, before the next receiver's id is drawn, because NewRequestId
        // compares its candidates with the held rows and ids made in the same second share their
        // prefix.
        Save(request);
    }
    Engine::Debug::Log(std::to_string(recipients.size()));
    SendFBNotification(type, recipients);
    return true;
}

void RequestStateModel::SendFBNotification(RequestType type, const std::vector<std::string>& recepients)
{
    std::string message;
    std::string title;
    auto text = [this](const char* key, const char* fallback) {
        return generalParameterConfigModel ? generalParameterConfigModel->GetString(key, fallback)
                                           : std::string(fallback);
    };
    switch (type) {
    case RequestType::invite:
        message = text(InviteMessage, "Invite friends to play together!");
        title = text(InviteTitle, "Invite friends");
        break;
    case RequestType::gift:
        message = text(SendGiftMessage, "Send gift to friends!");
        title = text(SendGiftTitle, "Send gift");
        break;
    case RequestType::askFor:
        message = text(AskForHelpMessage, "Ask your friends for lives!");
        title = text(AskForHelpTitle, "Ask friends");
        break;
    default:
        break;
    }
    if (socialNetworkService)
        socialNetworkService->FacebookNotificationRequest(message, title, {}, recepients);
}

bool RequestStateModel::UpdateAppRequestStatus(std::string_view id, RequestStatus newStatus)
{
    const RequestStateData* row = FindOrReport(id);
    if (!row)
        return false;
    RequestStateData updated = *row;
    updated.status = newStatus;
    Engine::Debug::Log("RequestStateModel - AppRequest status update sent to: " + std::string(id) +
                       ". New status: " + EnumName(newStatus));
    return Save(updated);
}

// Makes the same change as UpdateAppRequestStatus, but does not tell the caller whether a row was
// found or saved.
void RequestStateModel::SetStatus(std::string_view id, RequestStatus status)
{
    const RequestStateData* row = FindOrReport(id);
    if (!row)
        return;
    RequestStateData updated = *row;
    updated.status = status;
    Save(updated);
}

// Asks and acts at once: a request found too old is saved as Expired before true is returned. The
// answer rests on age alone, not on the current status, so a second call for the same old request
// saves it again.
bool RequestStateModel::HasRequestExpired(std::string_view id)
{
    const RequestStateData* row = FindOrReport(id);
    if (!row)
        return false;
    // Without a parameter model the limit is 0 hours, so a request of any positive age counts as
    // expired.
    const int expiryHours =
        generalParameterConfigModel ? generalParameterConfigModel->GetInt("RequestExpirationTime", 0) : 0;
    // CreateAppRequest writes this text with FormatRowDate from the same clock that `now` is read
    // from, so the two can be subtracted. Text that cannot be parsed leaves the request as it is.
    std::optional<DateTime> created = Data::ParseRowDate(row->createDate);
    if (!created) {
        Engine::Debug::LogError("RequestStateModel - unreadable create date of request " + std::string(id));
        return false;
    }
    const DateTime now = serverTime ? serverTime->GetLocalTime() : DateTime::Now();
    // The age stays fractional: with a limit of 24, a request of exactly 24 hours is kept and one
    // of 24.5 hours expires. Whole hours would keep it until 25.
    const double ageHours = static_cast<double>((now - *created).Ticks()) / TimeSpan::TicksPerHour;
    if (ageHours <= expiryHours)
        return false;
    RequestStateData expired = *row;
    expired.status = RequestStatus::Expired;
    Save(expired);
    return true;
}

bool RequestStateModel::IsPlayerID(std::string_view friendID) const
{
    const std::string player = PlayerId();
    Engine::Debug::Log("RequestStateModel - Comparing friendID: " + std::string(friendID) + " to playerID: " + player +
                       "! ");
    return friendID == player;
}

bool RequestStateModel::ValidateAfterSync()
{
    // The base class goes first, so the scan below sees the rows as its validation leaves them.
    SharedStateModel::ValidateAfterSync();
    Engine::Debug::Log("RequestStateModel: Dispatched RequestReceivedSignal");
    const std::string player = PlayerId();
    // Holds copies, so a listener that changes a request's status does not disturb the list it is
    // reading.
    std::vector<RequestStateData> received;
    for (const RequestStateData& row : _sharedStateItems)
        if (row.status == RequestStatus::Sent && row.receiver == player)
            received.push_back(row);
    if (!received.empty() && requestReceivedSignal)
        requestReceivedSignal->Dispatch(received);
    return true;
}

} // namespace Vostrel

#pragma once

// The wire of the game server: the request kinds, the results a request yields, the server's
// error object, the connection settings and the status evaluation that turns a finished transfer
// into a result. The connection handler builds and sends the requests; this header holds what
// needs no handler, so that it can be checked on its own.

#include "framework/data/SharedRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vostrel::Server {

// What every request yields to its caller, beside a response text. A number read from the status
// header that is none of these is handed on as it is.
enum class RequestResult : int32_t {
    NoInternet = 0,
    OkWithErrorInside = 1,
    CantReachServer = 2,
    ClientUpdateRequired = 17,
    Continue = 100,
    Ok = 200,
    MovedPermanently = 301,
    BadRequest = 400,
    UnAuthorized = 401,
    NotFound = 404,
    InternalServerError = 500
};
// The enumerator's name, or the number for a value outside the list.
std::string RequestResultName(RequestResult result);

// The requests a caller names to ConnectionHandler::SendRequest.
enum class RequestType : int32_t {
    Login = 1,
    GetData = 2,
    SyncData = 3,
    ConnectToSocialNetwork = 5,
    GetVersion = 6,
    GetAvatar = 7,
    UploadConfig = 8,
    GetRelationshipsScores = 9,
    PushNotificationData = 10,
    GetServerTime = 11,
    RefreshRelationships = 12,
    EventSystemRegistration = 13,
    GetTopLeaderboardRequest = 14,
    GetRankAndNeighboursRequest = 15,
    GetCountry = 16
};
std::string RequestTypeName(RequestType type);

// The analytics reports the analytics provider sends through its own handler.
enum class MirlAnalyticsEventType : int32_t { LevelReport = 0, ReviveReport = 1, CinemaReport = 2, CustomReport = 3 };

// The argument of the social-network request.
struct SocialConnectData {
    SocialNetwork network = SocialNetwork::NoNetwork;
    std::string userId;
    std::string userToken;
    std::string userName;
    std::string email;
    std::string photoUrl;
    bool firstTimeConnect = false;
    // A link the player started with a social network login (not a game-services sign-in).
    bool initiatedByUser = false;
};

// The server's error object, the top-level "error" of a JSON body.
struct ServerErrorData {
    std::string message;
    std::string type;
    int32_t code = 0;
    std::string title;
    std::string when;
    std::string ToString() const;
};
// The error object of a body, when the body is a JSON object with an object under "error".
std::optional<ServerErrorData> ReadServerError(std::string_view body);

// The settings of the "connection" configuration a handler reads when it is initialised.
struct ConnectionSettings {
    // Reaches no server: requests to it fail at once, without a look-up.
    static constexpr const char* PlaceholderServer = "https://game-server.invalid/";
    std::string server = PlaceholderServer;
    std::string clientVersion = "1.0";
    std::string clientConfigVersion = "1.0";
};
// Reads the merged "connection" document of the application's configuration; missing keys keep
// their defaults. A "server" that is neither https nor http on 127.0.0.1 is refused with an error
// line and the placeholder stays.
ConnectionSettings ReadConnectionSettings();
// Whether a base address may be used: https, or http on 127.0.0.1.
bool IsAllowedServerAddress(std::string_view url);
// Whether the address names a host under a top-level name reserved for examples and tests
// ("invalid", "example", "test"), which reaches nothing, so that a request to it fails at once.
bool IsPlaceholderAddress(std::string_view url);
// The connectivity check's address on a game server: the ping path under its base address
// (a "/" put between them when the base lacks one), with any query of the base dropped.
std::string PingAddressOf(std::string_view serverBase);

// A value put into a path or query as it is: reserved and non-ASCII bytes are percent-encoded,
// ":" stays, so ids and time stamps travel unchanged.
std::string EncodeValue(std::string_view value);
// A value that travels escaped in form style (space as "+").
std::string EscapeValue(std::string_view value);

// What the status evaluation looks at of a finished transfer.
struct TransferOutcome {
    bool done = true;
    std::string error;
    std::string text;
    std::map<std::string, std::string> headers;
    uint64_t bytesReceived = 0;
};

// The evaluation's verdict. `needsProbe` asks the caller to run the connectivity probe: the
// result is then NoInternet when the device is offline, else CantReachServer.
struct Evaluation {
    RequestResult result = RequestResult::Ok;
    std::string text;
    bool needsProbe = false;
};
// Judges a finished transfer (null: none was made), writing its lines to the engine's log.
Evaluation EvaluateStatus(const TransferOutcome* transfer);

} // namespace Vostrel::Server

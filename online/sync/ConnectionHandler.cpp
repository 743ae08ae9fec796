/*
 * Runs game-server requests as coroutines that share one busy flag, so that a later request waits
 * until the running one has finished. SendRequest takes the flag, runs Attempt until the result is
 * no longer a retryable failure or the tries run out, frees the flag and then calls back. Attempt
 * picks the body and address for the request type, and PerformRequest does the transfer and stores
 * the outcome in _requestResult and _requestData. Those members and _requestUrl belong to whoever
 * holds the flag, so they must be read before another request can start. SendAnalyticsReport
 * shares the flag and PerformRequest but has no retry and no callback. Init has to come first,
 * because it sets the server address and the starting headers.
 */
#include "online/sync/ConnectionHandler.h"

#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"
#include "engine/web/WebRequest.h"
#include "framework/data/EventStateModel.h"
#include "framework/data/SocialStateModel.h"
#include "framework/kernel/GameApplication.h"
#include "online/sync/NetworkCheck.h"

#include <algorithm>

namespace Vostrel::Server {

namespace {

// A single space rather than nothing: PerformRequest posts whenever a body is present, so this
// makes a request without real content a POST, with a Content-Length of 1.
constexpr const char* EmptyBody = " ";

void LogTagged(const std::string& line)
{
    Engine::Debug::Log("<b><color=green>ConnectionHandler</color></b>: " + line);
}

// The results worth another try. SendRequest stops at once on anything else, including
// OkWithErrorInside, where the server did answer.
bool IsFailure(RequestResult result)
{
    return result == RequestResult::NoInternet || result == RequestResult::CantReachServer ||
           result == RequestResult::InternalServerError;
}

// The query values that stay out of the log: the social token and the player's name and e-mail.
std::string MaskAddress(std::string url)
{
    for (const char* key : {"socialToken=", "playerName=", "playerEmail="}) {
        for (size_t at = url.find(key); at != std::string::npos; at = url.find(key, at + 1)) {
            // The key counts only at the start of a parameter, after '?' or '&', so a longer name
            // that merely ends in the key keeps its value.
            if (at > 0 && url[at - 1] != '?' && url[at - 1] != '&')
                continue;
            const size_t start = at + std::string_view(key).size();
            // The last parameter has no '&' after it; find then gives npos and min turns that into
            // the end of the text. "?playerName=Ann&playerEmail=" becomes
            // "?playerName=***&playerEmail=", the empty value being left as it is.
            const size_t end = std::min(url.find('&', start), url.size());
            if (end > start)
                url.replace(start, end - start, "***");
        }
    }
    return url;
}

// Shortens an answer for a one-line log entry: line feeds become spaces, and "..." is added only
// if something was cut. With a length of 120, a text of 130 characters gives its first 120 and the
// dots, while one of exactly 120 stays whole.
std::string Cut(const std::string& text, size_t length)
{
    std::string line = text.substr(0, length);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return text.size() > length ? line + "..." : line;
}

std::string PlayerId()
{
    // The default covers only a missing setting; the next line maps a stored but empty id to "0"
    // as well, so the player segment of an address is not left blank.
    std::string id = Engine::StoredSettings::GetString("playerId", "0");
    return id.empty() ? "0" : id;
}

// What one attempt sends: its log name, its body (none for a GET) and the body as logged.
struct Outgoing {
    std::string name;
    std::optional<std::string> body;
    // Kept apart from the body so the log can show less than is sent. Nothing here is logged as
    // "none", whereas an empty string is logged as an empty body.
    std::optional<std::string> logged;
};

// Clears the busy flag on scope exit, including when a suspended routine is destroyed before it
// finishes; otherwise later requests would wait forever. It shares ownership of the flag, so the
// write stays valid even if the handler has already gone.
struct BusyGuard {
    std::shared_ptr<bool> busy;
    ~BusyGuard() { *busy = false; }
};

// Keeps an exception thrown by the caller's callback from escaping into the request routine: it is
// logged and dropped. An empty callback is accepted and does nothing.
void SafeCallback(const ConnectionHandler::Callback& callback, RequestResult result, std::string text)
{
    if (!callback)
        return;
    try {
        callback(result, std::move(text));
    } catch (...) {
        Engine::Debug::LogError("ConnectionHandler - request callback failed: " +
                                Engine::Debug::DescribeCurrentException());
    }
}

} // namespace

ConnectionHandler::ConnectionHandler() = default;
ConnectionHandler::~ConnectionHandler() = default;

void ConnectionHandler::DeclareInjections(Platform::Ioc::Injections& in)
{
    in(gameDB)(socialStateModel)(eventStateModel);
}

void ConnectionHandler::Init()
{
    // Without a running application the coroutine factory is null; the address and headers are
    // still set up.
    GameApplication* application = GameApplication::Instance();
    Init(gameDB, application ? application->CoroutineFactory() : nullptr);
}

void ConnectionHandler::Init(std::shared_ptr<Data::IGameDB> db, ICoroutineFactory* coroutineFactory)
{
    Init(std::move(db), coroutineFactory, ReadConnectionSettings());
}

void ConnectionHandler::Init(std::shared_ptr<Data::IGameDB> db, ICoroutineFactory* coroutineFactory,
                             ConnectionSettings settings)
{
    _gameDB = std::move(db);
    _coroutineFactory = coroutineFactory;
    // A refused address does not stop the set-up. The placeholder takes its place, and
    // PerformRequest checks for a placeholder address and reports an unresolved host without
    // sending.
    if (!IsAllowedServerAddress(settings.server)) {
        Engine::Debug::LogError("ConnectionHandler - server address \"" + settings.server +
                                "\" refused: only https, or http on 127.0.0.1, is used");
        settings.server = ConnectionSettings::PlaceholderServer;
    }
    _url = std::move(settings.server);
    // The token starts out empty; SetHeaders fills it from the stored sync info before a request
    // goes out.
    _headers = {{"token", ""},
                {"clientVersion", settings.clientVersion},
                {"clientConfigVersion", settings.clientConfigVersion},
                {"Content-Length", "1"}};
}

void ConnectionHandler::SetHeaders(size_t bodyLength)
{
    // Replaces a header of the same name or appends a new one, so repeated requests update the
    // list instead of growing it. Names are compared with case.
    auto set = [this](const std::string& name, std::string value) {
        auto it = std::find_if(_headers.begin(), _headers.end(), [&](const auto& h) { return h.first == name; });
        if (it == _headers.end())
            _headers.emplace_back(name, std::move(value));
        else
            it->second = std::move(value);
    };
    // Read again for each transfer, so a token stored since the last one is used, even between two
    // tries of the same request. Without a database the current value stays.
    if (_gameDB)
        set("token", _gameDB->LoadSyncInfo("token"));
    set("Content-Length", std::to_string(bodyLength));
    set("Content-Type", "application/json");
}

void ConnectionHandler::LogRequest(const std::string& requestName, const std::optional<std::string>& requestBody) const
{
    std::string line = "SERVER REQUEST: " + requestName + (requestBody ? " (POST) " : " (GET) ") +
                       "info: \nUrl=" + MaskAddress(_requestUrl) + "\nHeaders: ";
    if (_headers.empty())
        line += "none";
    // The token is masked only when there is one, so the log still shows whether a request went
    // out without it.
    for (const auto& [name, value] : _headers)
        line += "\"" + name + "\"=\"" + (name == "token" && !value.empty() ? std::string("***") : value) + "\" ";
    line += "\nBody: " + (requestBody ? *requestBody : std::string("none"));
    LogTagged(line);
}

// Builds the full address from the server address and a path for the type. The meaning of data
// depends on the type: an event id for the event requests, a player id for the avatar and the
// relationship scores. Missing models or a missing database do not fail; they give an empty value,
// or 0 for a bucket or score.
std::string ConnectionHandler::BuildAddress(RequestType type, const std::string& data, const SocialConnectData& social,
                                            const std::string& uploadTableName) const
{
    // Reads one stored sync value, encoded for the query; without a database the parameter stays
    // in the address with an empty value.
    auto sync = [this](const char* key) { return EncodeValue(_gameDB ? _gameDB->LoadSyncInfo(key) : std::string()); };
    const std::string player = EncodeValue(PlayerId());
    const std::string id = EncodeValue(data);
    std::string path;
    switch (type) {
    case RequestType::Login:
        path = "players/login?playerId=" + player + "&platform=Android";
        break;
    case RequestType::GetData:
        path = "players/" + player + "?lastStateUpdate=" + sync("lastStateUpdate") +
               "&lastConfigUpdate=" + sync("lastConfigUpdate") + "&lastSharedUpdate=" + sync("lastSharedStateUpdate") +
               "&maxProgress=" + sync("maxProgress");
        break;
    // Same path as GetData but without lastConfigUpdate. What tells the two apart on the server
    // side is the method: Attempt gives this one a body, so it is posted, while GetData is
    // fetched.
    case RequestType::SyncData:
        path = "players/" + player + "?lastStateUpdate=" + sync("lastStateUpdate") +
               "&lastSharedUpdate=" + sync("lastSharedStateUpdate") + "&maxProgress=" + sync("maxProgress");
        break;
    case RequestType::ConnectToSocialNetwork:
        path = "players/" + player + "/socialstate?type=" + EnumName(social.network) +
               "&id=" + EncodeValue(social.userId) + "&socialToken=" + EncodeValue(social.userToken) +
               "&playerName=" + EscapeValue(social.userName) + "&playerEmail=" + EscapeValue(social.email) +
               "&playerImage=" + EscapeValue(social.photoUrl);
        break;
    case RequestType::GetVersion:
        path = "version";
        break;
    case RequestType::GetAvatar:
        path = "players/" + id + "/avatar";
        break;
    case RequestType::UploadConfig:
        path = "admin/gamedata/" + EncodeValue(uploadTableName);
        break;
    case RequestType::GetRelationshipsScores:
        path = "players/" + player + "/realtionshipsScore/" + id;
        break;
    case RequestType::PushNotificationData:
        path = "players" + player + "pushToken?registerToken=" + id;
        break;
    case RequestType::GetServerTime:
        path = "serverTime";
        break;
    case RequestType::RefreshRelationships:
        path = "players/" + player + "/refreshRelationships";
        break;
    case RequestType::EventSystemRegistration:
        path = "events/" + id + "/players/" + player +
               "?playerName=" + EscapeValue(socialStateModel ? socialStateModel->GetPlayerName() : std::string());
        break;
    case RequestType::GetTopLeaderboardRequest:
        // The bucket is looked up with the raw event id, while the path uses the encoded one.
        // Event "e1" in bucket 3 gives "events/e1/bucket/3/leaderboard/top".
        path = "events/" + id + "/bucket/" +
               std::to_string(eventStateModel ? eventStateModel->GetPlayerBucket(data) : 0) + "/leaderboard/top";
        break;
    case RequestType::GetRankAndNeighboursRequest:
        path = "events/" + id + "/bucket/" +
               std::to_string(eventStateModel ? eventStateModel->GetPlayerBucket(data) : 0) +
               "/leaderboard/neighbors?score=" +
               std::to_string(eventStateModel ? eventStateModel->GetEventScore(data) : 0);
        break;
    case RequestType::GetCountry:
        path = "country";
        break;
    }
    return _url + path;
}

Engine::Routine ConnectionHandler::SendRequest(RequestType type, Callback callback, std::string data,
                                               SocialConnectData socialConnectData, std::string uploadTableName)
{
    // Yields and looks again on each resume. There is no queue: of several waiting requests, the
    // one resumed first after the flag clears goes next. Nothing suspends between leaving the loop
    // and taking the flag, so no other routine can slip in between.
    while (*_busy) {
        co_yield nullptr;
    }
    *_busy = true;
    RequestResult result = RequestResult::Ok;
    std::string text;
    {
        // The guard's block ends before the callback runs, so a request started from the callback
        // finds the flag free. It does span the waits between tries, so other requests wait for
        // the whole series.
        BusyGuard guard{_busy};
        for (int attempts = 1;; ++attempts) {
            Engine::Routine attempt = Attempt(type, data, socialConnectData, uploadTableName);
            co_yield std::move(attempt);
            // Copied out of the members while the flag is still held, because the next request
            // overwrites them.
            result = _requestResult;
            text = _requestData;
            if (!IsFailure(result))
                break;
            // The limit counts tries, not repeats: a limit of 3 would mean three sends with two
            // waits, and no wait after the last one.
            if (attempts >= MaxRequestRetries) {
                Engine::Debug::Log("Failed to perform request " + std::to_string(MaxRequestRetries) +
                                   " times. Canceling request.");
                break;
            }
            co_yield Engine::WaitForSeconds{RequestFailWaitTime};
            Engine::Debug::Log("Request [" + RequestTypeName(type) + "] failed with result [" +
                               RequestResultName(result) + "] retrying #" + std::to_string(attempts));
        }
    }
    // A request that ends without the server's word is told once, whatever the log's level, with
    // the address without its query and the start of the answer unless it may hold the token; an
    // error object is the caller's to tell.
    if (result != RequestResult::Ok && result != RequestResult::OkWithErrorInside) {
        const bool quoted = !text.empty() && text.find("token") == std::string::npos;
        // The flag is already free here, but the routine has not suspended since, so _requestUrl
        // is still this request's address. Without a '?' the whole address is printed.
        Engine::Debug::LogWarning("ConnectionHandler - request " + RequestTypeName(type) + " to " +
                                  _requestUrl.substr(0, _requestUrl.find('?')) + " failed: " +
                                  RequestResultName(result) + (quoted ? " (" + Cut(text, 120) + ")" : ""));
    }
    SafeCallback(callback, result, std::move(text));
}

// Performs one try: picks the log name, body and logged body for the type, builds the address and
// hands over to PerformRequest. The outcome comes back through _requestResult and _requestData.
// The arguments are taken by value because the routine suspends and must not depend on the
// caller's variables.
Engine::Routine ConnectionHandler::Attempt(RequestType type, std::string data, SocialConnectData social,
                                           std::string table)
{
    Outgoing out;
    switch (type) {
    case RequestType::Login:
        out = {"LoginRequest", EmptyBody, std::nullopt};
        break;
    case RequestType::GetData:
        out = {"GetDataRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::SyncData:
        out = {"SaveRequest", data, data};
        break;
    case RequestType::ConnectToSocialNetwork:
        // The body decides the method: a first connection is posted with this marker, a later one
        // is a GET to the same address.
        if (social.firstTimeConnect)
            out = {"ConnectToNetworkRequest", "FirstTimeConnect", "FirstTimeConnect"};
        else
            out = {"ConnectToNetworkRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::GetVersion:
        out = {"GetVersionRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::GetAvatar:
        out = {"GetAvatarRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::UploadConfig:
        if (table.empty())
            co_return;
        // The whole table is sent, but only its first 100 characters reach the log.
        out = {"UploadConfigDataRequest", data, data.substr(0, 100)};
        break;
    case RequestType::GetRelationshipsScores:
        out = {"GetRelationshipsScoresRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::PushNotificationData:
        out = {"GetTokenRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::GetServerTime:
        out = {"GetServerTime", std::nullopt, std::nullopt};
        break;
    case RequestType::RefreshRelationships:
        out = {"RefreshRelationshipsRequest", EmptyBody, ""};
        break;
    case RequestType::EventSystemRegistration:
        out = {"RegisterEventRequest", EmptyBody, ""};
        break;
    case RequestType::GetTopLeaderboardRequest:
        out = {"TopEventLeaderboardRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::GetRankAndNeighboursRequest:
        out = {"RankAndNeighboursRequest", std::nullopt, std::nullopt};
        break;
    case RequestType::GetCountry:
        out = {"GetCountryRequest", std::nullopt, std::nullopt};
        break;
    default:
        co_return;
    }
    // Set before PerformRequest, which logs and sends whatever _requestUrl holds. It is rebuilt on
    // every try, so a retry carries the sync values stored by then.
    _requestUrl = BuildAddress(type, data, social, table);
    Engine::Routine request = PerformRequest(std::move(out.name), std::move(out.body), std::move(out.logged));
    co_yield std::move(request);
}

// Posts one report, without retries and without telling the caller how it went. The type and end
// point are settled before waiting for the flag, so a report that cannot be sent returns without
// holding up other requests.
Engine::Routine ConnectionHandler::SendAnalyticsReport(MirlAnalyticsEventType eventType, std::string data,
                                                       std::string customEndPoint)
{
    std::string name;
    std::string path;
    switch (eventType) {
    case MirlAnalyticsEventType::LevelReport:
        name = "AnalyticsLevelReport", path = "analytics/levelReport";
        break;
    case MirlAnalyticsEventType::ReviveReport:
        name = "AnalyticsReviveReport", path = "analytics/reviveReport";
        break;
    case MirlAnalyticsEventType::CinemaReport:
        name = "AnalyticsCinemaReport", path = "analytics/cinemaReport";
        break;
    case MirlAnalyticsEventType::CustomReport:
        if (customEndPoint.empty()) {
            Engine::Debug::LogError("Custom end point missing for a custom analytics report");
            co_return;
        }
        name = "AnalyticsCustomReport(endPoint:" + customEndPoint + ")";
        path = customEndPoint;
        break;
    default:
        co_return;
    }
    while (*_busy) {
        co_yield nullptr;
    }
    *_busy = true;
    BusyGuard guard{_busy};
    // Written only once the flag is held; earlier it could change the address under a request that
    // is still running.
    _requestUrl = _url + path;
    // The data is always passed as a body, so even an empty report is posted.
    Engine::Routine request = PerformRequest(std::move(name), data, data);
    co_yield std::move(request);
}

// Does one transfer and turns it into a result and a text. Headers are set before logging so that
// the log shows what is sent. The outcome is stored last, after every suspension, for the routine
// that is waiting on this one.
Engine::Routine ConnectionHandler::PerformRequest(std::string name, std::optional<std::string> body,
                                                  std::optional<std::string> loggedBody)
{
    SetHeaders(body ? body->size() : 0);
    LogRequest(name, loggedBody);
    TransferOutcome outcome;
    // No web request is made for a placeholder address; the error text goes through the same
    // evaluation as a real transfer.
    if (IsPlaceholderAddress(_requestUrl)) {
        outcome.error = "Cannot resolve host of " + _requestUrl;
    } else {
        std::shared_ptr<Engine::WebRequest> request =
            body ? Engine::WebRequest::Post(_requestUrl, *body, "application/json")
                 : Engine::WebRequest::Get(_requestUrl);
        for (const auto& [header, value] : _headers)
            request->SetRequestHeader(header, value);
        std::shared_ptr<Engine::AsyncOperation> sending = request->SendWebRequest();
        co_yield sending;
        // The answer is copied into the outcome because the request object is released at the end
        // of this block, before the evaluation.
        outcome.done = request->IsDone();
        outcome.error = request->Error();
        outcome.text = request->Text();
        outcome.headers = request->ResponseHeaders();
        outcome.bytesReceived = request->Data().size();
    }
    Evaluation evaluation = EvaluateStatus(&outcome);
    // The transfer alone could not settle the result, so a connection probe decides whether the
    // server or the whole network is out of reach. SendRequest retries in both cases.
    if (evaluation.needsProbe) {
        Engine::Routine probe = CheckInternetConnection();
        co_yield std::move(probe);
        evaluation.result = _internetAvailable ? RequestResult::CantReachServer : RequestResult::NoInternet;
        Engine::Debug::Log(_internetAvailable ? "Request result - can't reach server" : "Request result - no internet");
    }
    _requestResult = evaluation.result;
    _requestData = std::move(evaluation.text);
}

Engine::Routine ConnectionHandler::CheckInternetConnection()
{
    // Shared with the probe routine, which reports through it. It starts as false, so a probe that
    // ends without setting it counts as offline.
    auto online = std::make_shared<bool>(false);
    auto error = std::make_shared<std::string>();
    Engine::Routine probe = ProbeOnce(NetworkCheck::NetworkCheckUrl(), online, error);
    co_yield std::move(probe);
    _internetAvailable = *online;
    Engine::Debug::Log(std::string("Check internet connection result = ") + (*online ? "True" : "False"));
}

} // namespace Vostrel::Server

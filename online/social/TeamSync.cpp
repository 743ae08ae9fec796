/*
 * Sends the team requests over HTTP and hands their answers back as promises. A service method
 * fills a Request and passes it to Send or SendAndRead, which starts the handler's SendRequest
 * coroutine; that one calls Attempt until a result is final, then the callback settles the
 * promise. The address and last answer are state of the handler, so its busy flag lets one request
 * through at a time. Scores from answers are also stored and announced through NotifyScore, and
 * the reset countdown at the end works on server time alone.
 */
#include "online/social/TeamSync.h"

#include "engine/core/Debug.h"
#include "framework/core/QvPlayerPrefs.h"
#include "platform/json/JsonMapping.h"

#include <charconv>

namespace Vostrel {

namespace {

// Gives a body to the requests whose data is all in the address, joining a team and updating the
// score.
constexpr const char* EmptyBody = " ";

// These results can pass with time, so the request is tried again. Anything else, success
// included, is final.
bool IsRetried(Server::RequestResult result)
{
    return result == Server::RequestResult::NoInternet || result == Server::RequestResult::CantReachServer ||
           result == Server::RequestResult::InternalServerError;
}

// Clears the busy flag however the scope is left, also when the coroutine is destroyed halfway;
// otherwise later requests would wait forever. It shares ownership of the flag, so clearing works
// even if the handler is gone.
struct BusyGuard {
    std::shared_ptr<bool> busy;
    ~BusyGuard() { *busy = false; }
};

// An exception from the callback is logged here and does not escape into the coroutine that called
// it. An empty callback is allowed.
void SafeCallback(const TeamSyncConnectionHandler::Callback& callback, Server::RequestResult result, std::string text)
{
    if (!callback)
        return;
    try {
        callback(result, std::move(text));
    } catch (...) {
        Engine::Debug::LogError("TeamSyncConnectionHandler - request callback failed: " +
                                Engine::Debug::DescribeCurrentException());
    }
}

// A whole number in [0, max], or nothing.
std::optional<int64_t> Part(std::string_view text, int64_t max)
{
    int64_t value = 0;
    // One or two characters are accepted, so "7" and "07" both pass and "007" does not.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "5x", and the sign check refuses "-5", which from_chars would accept.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

} // namespace

std::string RankChange::ToString() const { return Platform::Json::ToJson(*this); }

// ---- TeamSyncConnectionHandler ----

std::string TeamSyncConnectionHandler::BuildTeamAddress(TeamRequestType type, int score, const TeamData& teamData,
                                                        const std::string& name, bool flag) const
{
    // Without a model the name and image are sent empty, and the address stays well formed.
    const std::string playerName = socialStateModel ? socialStateModel->GetPlayerName() : std::string();
    const std::string playerImage = socialStateModel ? socialStateModel->GetProfileImage().value : std::string();
    const std::string player =
        "playerName=" + Server::EscapeValue(playerName) + "&playerImage=" + Server::EscapeValue(playerImage);
    const std::string teamId = Server::EncodeValue(teamData.id);
    const std::string country = Server::EncodeValue(teamData.teamInfo ? teamData.teamInfo->countryId : std::string());
    std::string path;
    switch (type) {
    case TeamRequestType::AddTeam:
        path = "teams?" + player;
        break;
    case TeamRequestType::JoinTeam:
        path = "teams/" + teamId + "/players?" + player;
        break;
    case TeamRequestType::GetTeamsByName:
        path = "teams?query=" + Server::EscapeValue(name);
        break;
    case TeamRequestType::GetTeamLeaderboard:
        path = std::string("teams/leaderboard?rankChange=") + (flag ? "True" : "False");
        break;
    case TeamRequestType::GetPlayersLeaderboard:
        path = "teams/" + teamId + "/leaderboard";
        break;
    case TeamRequestType::GetTop:
        path = "teams/" + teamId + "/top?country=" + country;
        break;
    case TeamRequestType::GetTeam:
        path = "teams/" + teamId;
        break;
    case TeamRequestType::UpdateScore:
        // The team id comes from teamStateModel and not from teamData, which is why
        // UpdateTeamScore can pass an empty team.
        path = "teams/" + Server::EncodeValue(teamStateModel ? teamStateModel->GetTeamId() : std::string()) +
               "/score?score=" + std::to_string(score);
        break;
    default:
        // An empty address tells Attempt that there is nothing to send.
        return {};
    }
    return BaseUrl() + path;
}

Engine::Routine TeamSyncConnectionHandler::SendRequest(TeamRequestType type, Callback callback, int score,
                                                       TeamData teamData, std::string name, bool flag)
{
    // Waits its turn by yielding to the runner. There is no yield between seeing the flag clear
    // and setting it, so two waiting routines on the same thread can't both go on.
    while (*m_busy) {
        co_yield nullptr;
    }
    *m_busy = true;
    Server::RequestResult result = LastResult();
    std::string text = LastResponse();
    {
        // This scope ends before the callback runs, so a callback that starts another request on
        // the same handler finds it free.
        BusyGuard guard{m_busy};
        for (int attempts = 1;; ++attempts) {
            if (attempts > 1) {
                // The pause comes before the limit is tested, so the last failure is followed by
                // one too. With a limit of 3 there would be three requests, each followed by a
                // pause, and then the cancel.
                co_yield Engine::WaitForSeconds{RequestFailWaitTime};
            }
            if (attempts > MaxRequestRetries) {
                Engine::Debug::Log("Failed to perform request " + std::to_string(MaxRequestRetries) +
                                   " times. Canceling request.");
                break;
            }
            // The arguments are copied and not moved, because the next round needs them again.
            Engine::Routine attempt = Attempt(type, score, teamData, name, flag);
            co_yield std::move(attempt);
            // Copied while the flag is still held, since the next request on this handler
            // overwrites both. After a cancel the callback therefore gets the result of the last
            // attempt.
            result = LastResult();
            text = LastResponse();
            if (!IsRetried(result))
                break;
        }
    }
    SafeCallback(callback, result, std::move(text));
}

Engine::Routine TeamSyncConnectionHandler::Attempt(TeamRequestType type, int score, TeamData teamData, std::string name,
                                                   bool flag)
{
    std::string url = BuildTeamAddress(type, score, teamData, name, flag);
    if (url.empty())
        co_return;
    std::string requestName;
    // Stays unset for the queries, which have no body; a set but blank body is a different case.
    std::optional<std::string> body;
    switch (type) {
    case TeamRequestType::AddTeam:
        // The description goes as UTF-8; Content-Length is its byte count.
        requestName = "AddTeamRequest", body = Platform::Json::ToJson(teamData);
        break;
    case TeamRequestType::JoinTeam:
        requestName = "JoinTeamRequest", body = EmptyBody;
        break;
    case TeamRequestType::GetTeamsByName:
        requestName = "GetTeamsByNameRequest";
        break;
    case TeamRequestType::GetTeamLeaderboard:
        requestName = "GetTopTeamsRequest";
        break;
    case TeamRequestType::GetPlayersLeaderboard:
        requestName = "GetTopPlayersRequest";
        break;
    case TeamRequestType::GetTop:
        requestName = "GetTopRequest";
        break;
    case TeamRequestType::GetTeam:
        requestName = "GetTeamRequest";
        break;
    case TeamRequestType::UpdateScore:
        requestName = "UpdateScoreRequest", body = EmptyBody;
        break;
    }
    // The address is kept in the handler and not passed along with the request, so it is safe to
    // set only while SendRequest holds the busy flag.
    SetRequestUrl(std::move(url));
    // The text handed over for the log is empty when there is a body, so the body itself is not
    // passed as log text.
    std::optional<std::string> logged = body ? std::optional<std::string>(std::string()) : std::nullopt;
    Engine::Routine request = PerformRequest(std::move(requestName), std::move(body), std::move(logged));
    co_yield std::move(request);
}

// ---- TeamSyncService ----

ILogger& TeamSyncService::Log() const { return logger ? *logger : *EngineLogger::Default(); }

void TeamSyncService::PostConstruct()
{
    // Kept as text and parsed at each countdown, so a bad value shows up there as a warning and
    // not here.
    if (generalParameterConfigModel)
        m_resetTime = generalParameterConfigModel->GetString("TeamsResetTime", "00:00:00");
}

// An empty id means the player has no team; RefreshTopIds and UpdateTeamScore reject on it.
std::string TeamSyncService::TeamIdOfPlayer() const { return teamStateModel ? teamStateModel->GetTeamId() : ""; }

// The opening text ends inside a parenthesis, as in "HandleJoinTeamResponse (result=", and the
// result name or the error text closes it.
void TeamSyncService::Send(const std::shared_ptr<TeamSyncConnectionHandler>& handler, Request request,
                           const char* opening, std::function<void(Server::RequestResult, const std::string&)> onAnswer)
{
    // Here onAnswer runs before Send returns, so the caller gets a promise that is already
    // rejected and not one that stays open.
    if (!handler || !routineRunner) {
        Log().LogError(Tag, std::string(opening) + "no connection handler or routine runner)");
        onAnswer(Server::RequestResult::CantReachServer, "the team service is not connected");
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    // The callback holds the handler and the coroutine holds the callback, so the handler lives
    // until its request is over. The opening is copied into a string for the same span.
    auto callback = [this, alive, handler, opening = std::string(opening),
                     onAnswer = std::move(onAnswer)](Server::RequestResult result, std::string response) {
        // Once the service is destroyed, neither the log nor onAnswer is reached.
        if (alive.expired())
            return;
        Log().Log(Tag, opening + Server::RequestResultName(result) + ")\nresponse=" + response);
        onAnswer(result, response);
    };
    routineRunner->StartCoroutine(handler->SendRequest(request.type, std::move(callback), request.score,
                                                       std::move(request.teamData), std::move(request.name),
                                                       request.flag));
}

// Copies of a promise share one outcome: the caller returns its copy at once, and the one captured
// here settles it later. A failed result and an answer that does not parse as T both reject with
// the response text.
template <class T>
void TeamSyncService::SendAndRead(const std::shared_ptr<TeamSyncConnectionHandler>& handler, Request request,
                                  const char* opening, Platform::Promise<T> promise)
{
    Send(handler, std::move(request), opening, [promise](Server::RequestResult result, const std::string& response) {
        T value{};
        if (result != Server::RequestResult::Ok || !Platform::Json::FromJson(response, value)) {
            promise.Reject(response);
            return;
        }
        promise.Resolve(std::move(value));
    });
}

Platform::Promise<std::vector<TeamData>> TeamSyncService::GetTeamsByName(const std::string& namePrefix)
{
    Platform::Promise<std::vector<TeamData>> promise;
    // The fields are type, score, team, name and flag; those a request type does not use are left
    // empty or zero.
    SendAndRead(connectionHandler, {TeamRequestType::GetTeamsByName, 0, {}, namePrefix, false},
                "HandleGetTeamsByNameResponse (result=", promise);
    return promise;
}

// Builds the team that the leaderboard and top requests carry: the player's team id and a country.
// The country has to be looked up first, so the result is a promise.
Platform::Promise<TeamData> TeamSyncService::TeamWithCountry()
{
    Platform::Promise<TeamData> team;
    if (!regionalService) {
        team.Reject("no regional service");
        return team;
    }
    std::weak_ptr<bool> alive = m_alive;
    regionalService->GetCountryCode()
        .Then([this, alive, team](const std::string& code) {
            if (alive.expired())
                return;
            Log().Log(Tag, "CountryCode :" + code);
            TeamData data;
            data.id = TeamIdOfPlayer();
            const std::string own = teamStateModel ? teamStateModel->GetTeamCountry() : std::string();
            // The country of the player's team wins over the looked-up one: with "DE" for the team
            // and "FR" for the player, the request says "DE". The looked-up code serves when the
            // team has none.
            data.teamInfo->countryId = own.empty() ? code : own;
            team.Resolve(std::move(data));
        })
        .Catch([team](const Platform::PromiseError& error) { team.Reject(error); });
    return team;
}

Platform::Promise<std::vector<TeamData>> TeamSyncService::GetTopTeams(bool calcRankChanges)
{
    Platform::Promise<std::vector<TeamData>> promise;
    std::weak_ptr<bool> alive = m_alive;
    // The request goes out only after the country is known. If the lookup fails, its error rejects
    // the promise and nothing is sent.
    TeamWithCountry()
        .Then([this, alive, promise, calcRankChanges](const TeamData& team) {
            if (!alive.expired())
                SendAndRead(topTeamsConnectionHandler,
                            {TeamRequestType::GetTeamLeaderboard, 0, team, {}, calcRankChanges},
                            "HandleGetTopTeamsResponse (result=", promise);
        })
        .Catch([promise](const Platform::PromiseError& error) { promise.Reject(error); });
    return promise;
}

Platform::Promise<std::vector<TeamStateData>> TeamSyncService::GetTeamTopPlayers()
{
    Platform::Promise<std::vector<TeamStateData>> promise;
    // Only the id is filled in, as the address of the players' leaderboard needs nothing else.
    TeamData team;
    team.id = TeamIdOfPlayer();
    SendAndRead(connectionHandler, {TeamRequestType::GetPlayersLeaderboard, 0, team, {}, false},
                "HandleGetTopPlayersResponse (result=", promise);
    return promise;
}

Platform::Promise<RankChange> TeamSyncService::CheckRankChanges() { return {}; }

Platform::Promise<TopData> TeamSyncService::RefreshTopIds()
{
    Platform::Promise<TopData> promise;
    // Rejected before any lookup, since an empty id would give the address "teams//top".
    if (TeamIdOfPlayer().empty()) {
        promise.Reject(NoTeamError);
        return promise;
    }
    std::weak_ptr<bool> alive = m_alive;
    TeamWithCountry()
        .Then([this, alive, promise](const TeamData& team) {
            if (!alive.expired())
                SendAndRead(connectionHandler, {TeamRequestType::GetTop, 0, team, {}, false},
                            "HandleRefreshTopIdsResponse (result=", promise);
        })
        .Catch([promise](const Platform::PromiseError& error) { promise.Reject(error); });
    return promise;
}

Platform::Promise<TeamStateData> TeamSyncService::JoinTeam(const std::string& teamId)
{
    Platform::Promise<TeamStateData> promise;
    TeamData team;
    // An empty id becomes "0", which keeps the path segment filled: "teams/0/players".
    team.id = teamId.empty() ? "0" : teamId;
    // The callback captures the model itself, so storing the new state does not go through this
    // service.
    std::shared_ptr<TeamStateModel> model = teamStateModel;
    Send(connectionHandler, {TeamRequestType::JoinTeam, 0, team, {}, false}, "HandleJoinTeamResponse (result=",
         [promise, model](Server::RequestResult result, const std::string& response) {
             TeamStateData state;
             if (result != Server::RequestResult::Ok || !Platform::Json::FromJson(response, state)) {
                 promise.Reject(response);
                 return;
             }
             // The model is updated before the promise resolves, so code that runs on the result
             // already sees the new team.
             if (model)
                 model->SetState(state);
             promise.Resolve(std::move(state));
         });
    return promise;
}

void TeamSyncService::NotifyScore(int score)
{
    // Saved before the signal, so a listener that reads the stored score gets the new one.
    // GetTeamData falls back on the same entry.
    QvPlayerPrefs::SetValue(TeamScoreKey, score);
    if (teamScoreUpdatedSignal)
        teamScoreUpdatedSignal->Dispatch(score);
}

Platform::Promise<TeamData> TeamSyncService::GetTeamData(const std::string& teamId)
{
    Platform::Promise<TeamData> promise;
    TeamData team;
    team.id = teamId;
    std::weak_ptr<bool> alive = m_alive;
    Send(notificationConnectionHandler, {TeamRequestType::GetTeam, 0, team, {}, false},
         "HandleGetTeamDataResponse (result=",
         [this, alive, promise](Server::RequestResult result, const std::string& response) {
             TeamData data;
             if (result != Server::RequestResult::Ok || !Platform::Json::FromJson(response, data)) {
                 // A failure rejects with the last stored score as text, for example "120", or "0"
                 // if none was stored, and not with the server's response. Callers can show that
                 // number.
                 promise.Reject(std::to_string(QvPlayerPrefs::GetValue(TeamScoreKey, 0)));
                 return;
             }
             // The score is stored and announced before the promise resolves.
             if (!alive.expired())
                 NotifyScore(data.score);
             promise.Resolve(std::move(data));
         });
    return promise;
}

Platform::Promise<int> TeamSyncService::UpdateTeamScore(int scoreToAdd)
{
    Platform::Promise<int> promise;
    if (TeamIdOfPlayer().empty()) {
        promise.Reject(NoTeamError);
        return promise;
    }
    std::weak_ptr<bool> alive = m_alive;
    // The request carries the points to add, while the promise resolves with the score from the
    // answer. With 5 points added and an answer of 125, it gives 125.
    Send(topTeamsConnectionHandler, {TeamRequestType::UpdateScore, scoreToAdd, {}, {}, false},
         "HandleUpdateTeamScoreResponse (result=",
         [this, alive, promise](Server::RequestResult result, const std::string& response) {
             TeamScore score;
             if (result != Server::RequestResult::Ok || !Platform::Json::FromJson(response, score)) {
                 promise.Reject(response);
                 return;
             }
             if (!alive.expired())
                 NotifyScore(score.score);
             promise.Resolve(score.score);
         });
    return promise;
}

std::optional<TimeSpan> TeamSyncService::ParseTimeOfDay(std::string_view text)
{
    const size_t first = text.find(':');
    // If there is no first colon the second search is skipped, because npos + 1 wraps to 0 and
    // would search from the start again.
    const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    // "06:30:00" splits into 6, 30 and 0. "24:00:00" fails on the hour limit, and "1:2:3:4" fails
    // because its last part is "3:4".
    std::optional<int64_t> hours = Part(text.substr(0, first), 23);
    std::optional<int64_t> minutes = Part(text.substr(first + 1, second - first - 1), 59);
    std::optional<int64_t> seconds = Part(text.substr(second + 1), 59);
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return TimeSpan(*hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute +
                    *seconds * TimeSpan::TicksPerSecond);
}

TimeSpan TeamSyncService::TimeUntilNextTeamScoreReset()
{
    std::optional<TimeSpan> parsed = ParseTimeOfDay(m_resetTime);
    if (!parsed)
        Log().LogWarning(Tag, "TeamsResetTime \"" + m_resetTime + "\" is not hours:minutes:seconds; midnight is used");
    const TimeSpan resetTime = parsed.value_or(TimeSpan());
    // Without a server clock the answer is zero.
    if (!serverTime)
        return TimeSpan();
    const DateTime local = serverTime->GetLocalTime();
    // Taking the offset off gives UTC, which can fall on another day: 01:30 local at two hours
    // ahead is 23:30 of the day before. The date below has to come from this value, not from the
    // local one.
    const DateTime now(local.Ticks() - serverTime->UtcOffset().Ticks(), DateTime::Kind::Utc);
    DateTime reset = now.Date() + resetTime;
    // With a reset at 06:00, 05:00 leaves one hour, while at 07:00 the reset moves to the next day
    // and leaves 23 hours. At exactly 06:00 the comparison is false and zero is left.
    if (now - now.Date() > resetTime)
        reset = reset + TimeSpan(TimeSpan::TicksPerDay);
    const TimeSpan left = reset - now;
    // The result is never negative, so a countdown can use it as it is.
    return left < TimeSpan() ? TimeSpan() : left;
}

} // namespace Vostrel

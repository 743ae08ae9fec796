/*
 * Finds the event running now and carries the player's registration and leaderboard requests to
 * the server. PopulateNextEvents keeps the events that have not ended, sorted by start, and
 * GetAvailableEvents looks at the front of that list; the current events, the dispatch state and
 * the banner loading build on its answer. Requests run as coroutines and settle a promise from
 * their callback. Init has to come first, because it fills the list and sets the coroutine factory
 * without which StartRequest refuses.
 */
#include "online/liveops/EventSystemService.h"

#include "engine/core/Random.h"
#include "engine/web/WebRequest.h"
#include "framework/core/StringExtensions.h"
#include "framework/core/TaskInterfaces.h"
#include "framework/kernel/GameApplication.h"
#include "platform/json/JsonMapping.h"

#include <algorithm>
#include <cctype>

namespace Vostrel {

namespace {

using Server::RequestResult;

std::string Answered(const char* handler, RequestResult result, const std::string& response)
{
    return std::string(handler) + " (result=" + Server::RequestResultName(result) + ")\nresponse=" + response;
}

// The object of a JSON text; nothing for a text that is not one.
std::optional<Platform::Json::Value> ParseObject(const std::string& text)
{
    std::optional<Platform::Json::Value> value = Platform::Json::Parse(text);
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

// The entries under `key`; nothing when the member is not a list of entries.
std::optional<std::vector<LeaderboardPlayerData>> Entries(const Platform::Json::Value& body, const char* key)
{
    auto it = body.find(key);
    if (it == body.end() || !it->is_array())
        return std::nullopt;
    std::vector<LeaderboardPlayerData> entries;
    if (!Platform::Json::FromValue(*it, entries))
        return std::nullopt;
    return entries;
}

} // namespace

void EventSystemService::Init()
{
    GameApplication* application = GameApplication::Instance();
    // Without an application the factory is null: the event list still works, but each request
    // fails at once in StartRequest.
    Init(application ? application->CoroutineFactory() : nullptr);
}

void EventSystemService::Init(ICoroutineFactory* coroutineFactory)
{
    _coroutineFactory = coroutineFactory;
    // The list must be filled before the banners are loaded, since GetAvailableEvents answers
    // nothing while it is empty.
    PopulateNextEvents();
    LoadAvailableEventBannersToCache();
}

ILogger& EventSystemService::Logger() const { return logger ? *logger : *EngineLogger::Default(); }

DateTime EventSystemService::Now() const { return serverTime ? serverTime->GetLocalTime() : DateTime::UtcNow(); }

// The pointer leads into _nextEvents and is good only until PopulateNextEvents rebuilds that list.
// An event that had already ended at the last rebuild is not found.
const EventConfigData* EventSystemService::Config(std::string_view eventId) const
{
    for (const EventConfigData& event : _nextEvents)
        if (event.id == eventId)
            return &event;
    return nullptr;
}

void EventSystemService::PopulateNextEvents()
{
    _nextEvents.clear();
    if (!eventConfigModel) {
        Logger().LogError(Tag, "no event configuration model; there are no events");
        return;
    }
    const DateTime now = Now();
    for (EventConfigData& event : eventConfigModel->GetAllConfigs())
        if (event.endTime > now)
            _nextEvents.push_back(std::move(event));
    // GetAvailableEvents relies on the earliest start being at the front. The stable sort leaves
    // events with equal starts in the order the configuration gave them.
    std::stable_sort(_nextEvents.begin(), _nextEvents.end(),
                     [](const EventConfigData& a, const EventConfigData& b) { return a.startTime < b.startTime; });
}

std::vector<EventConfigData> EventSystemService::GetAvailableEvents()
{
    if (_nextEvents.empty())
        return _nextEvents;
    const DateTime now = Now();
    // Only the front event is looked at, so the answer holds one event at most. With A from 10:00
    // to 12:00 and B from 11:00 to 14:00, 11:30 answers A alone; at 12:30 A is reported as ended,
    // the rebuild drops it and B is answered. An event whose start equals now is not yet
    // available.
    if (_nextEvents.front().endTime < now) {
        const std::string ended = _nextEvents.front().id;
        Logger().Log(Tag, "Event ended : " + ended);
        if (eventEndedSignal)
            eventEndedSignal->Dispatch(ended);
        PopulateNextEvents();
    }
    if (_nextEvents.empty())
        return {};
    if (_nextEvents.front().startTime < now)
        return {_nextEvents.front()};
    return {};
}

// A current event is the available one for which the player also has an unconcluded row. The
// reference is to a member that the next call clears and refills, so a caller who needs the rows
// for longer has to copy them.
std::vector<EventStateData>& EventSystemService::GetCurrentEvents()
{
    std::vector<EventConfigData> available = GetAvailableEvents();
    _currentEvents.clear();
    if (available.empty() || !eventStateModel)
        return _currentEvents;
    for (const EventStateData& row : eventStateModel->GetUnConcludedEvents()) {
        if (row.id == available.front().id) {
            _currentEvents.push_back(row);
            break;
        }
    }
    return _currentEvents;
}

EventDispatch EventSystemService::CheckEventState()
{
    if (!networkCheck || !networkCheck->HasInternetConnection())
        return EventDispatch::noInternet;
    // What GetCurrentEvents finds is also an available event, so the joined case is tested before
    // the merely available one; in the other order a joined event would be announced as a new one.
    if (HaveCurrentEvents())
        return EventDispatch::showCurrent;
    if (HaveAvailableEvents())
        return EventDispatch::showAvailable;
    return EventDispatch::noEvents;
}

void EventSystemService::LoadAvailableEventBannersToCache()
{
    Logger().Log(Tag, "Loading available event banners to cache...");
    if (!remoteImageService || !eventConfigModel)
        return;
    for (const EventConfigData& event : GetAvailableEvents())
        for (const AssetData& asset : eventConfigModel->GetAssets(event.id))
            if (asset.assetType == AssetType::ServerImage)
                remoteImageService->LoadRemoteImage(asset);
}

// True means only that the request was started; its outcome arrives through done. On false done is
// not called, so the caller has to settle its promise itself.
bool EventSystemService::StartRequest(Server::RequestType type, const std::string& eventID,
                                      Server::ConnectionHandler::Callback done)
{
    if (!connectionHandler || !_coroutineFactory) {
        Logger().LogError(Tag, "no server link for the " + Server::RequestTypeName(type) + " of event " + eventID);
        return false;
    }
    // The coroutine gets its own shared pointer to the handler, which keeps the handler alive for
    // the request even if this service goes away meanwhile.
    std::shared_ptr<Server::ConnectionHandler> handler = connectionHandler;
    _coroutineFactory->StartCoroutine(
        [handler, type, eventID, done] { return handler->SendRequest(type, done, eventID); });
    return true;
}

Platform::Promise<EventStateData> EventSystemService::RegisterToEvent() { return {}; }

Platform::Promise<EventStateData> EventSystemService::RegisterToEvent(const std::string& eventID)
{
    Platform::Promise<EventStateData> promise;
    // The answer can arrive after the service has been destroyed. The callback holds a bare this,
    // so it has to test the weak pointer before it touches a member; the promise is captured on
    // its own and can still be rejected then.
    std::weak_ptr<bool> alive = m_alive;
    if (!StartRequest(Server::RequestType::EventSystemRegistration, eventID,
                      [this, alive, promise](RequestResult result, std::string response) {
                          if (alive.expired())
                              return promise.Reject("Event system ended");
                          HandleRegisterToEventResponse(result, response, promise);
                      }))
        promise.Reject("No server link");
    return promise;
}

void EventSystemService::HandleRegisterToEventResponse(RequestResult result, const std::string& response,
                                                       const Platform::Promise<EventStateData>& promise)
{
    Logger().Log(Tag, Answered("HandleRegisterToEventResponse", result, response));
    if (result != RequestResult::Ok) {
        HandleError(result, response);
        promise.Reject(response);
        return;
    }
    std::optional<Platform::Json::Value> body = ParseObject(response);
    const Platform::Json::Value id = body ? body->value("id", Platform::Json::Value()) : Platform::Json::Value();
    // The id may be text or a whole number: 42 becomes "42", while a missing id, an empty text or
    // 4.5 is refused. Nothing has been saved at this point, so a refused answer leaves the stored
    // state alone.
    if (!(id.is_string() || id.is_number_integer()) || (id.is_string() && id.get_ref<const std::string&>().empty())) {
        Logger().LogError(Tag, "HandleRegisterToEventResponse : the answer is not an event state");
        promise.Reject(response);
        return;
    }
    const std::string eventId = id.is_string() ? id.get_ref<const std::string&>() : id.dump();
    Logger().Log(Tag, "Saving sharedItem: table=" + std::string(TableName) + " id=" + eventId +
                          " data=" + StringExtensions::SSubstring(response, 200));
    // The order matters: the raw answer is stored, the signal announces the changed table, and
    // only then is the row read back from the state model. The promise carries the model's row,
    // not the parsed answer, so the row must be in the model by the time Dispatch returns;
    // otherwise the registration is rejected although the answer was stored.
    if (gameDB)
        gameDB->SaveSharedState(TableName, eventId, response);
    if (syncSharedStateSignal)
        syncSharedStateSignal->Dispatch({TableName});
    const EventStateData* row = eventStateModel ? eventStateModel->GetEvent(eventId) : nullptr;
    if (!row) {
        Logger().LogError(Tag, "HandleRegisterToEventResponse : Could not load new registered event");
        promise.Reject("Could not load event");
        return;
    }
    promise.Resolve(*row);
}

// This promise is not rejected on failure: a missing server link, a failed request, an unusable
// answer or a vanished service resolves it with data that has no list. Callers therefore check
// leaderboardData, unlike with GetRankAndNeighbours, which rejects.
Platform::Promise<EventLeaderboardData> EventSystemService::GetTopLeaderboard(const std::string& eventID)
{
    Platform::Promise<EventLeaderboardData> promise;
    std::weak_ptr<bool> alive = m_alive;
    if (!StartRequest(Server::RequestType::GetTopLeaderboardRequest, eventID,
                      [this, alive, promise](RequestResult result, std::string response) {
                          if (alive.expired())
                              return promise.Resolve(EventLeaderboardData{});
                          HandleGetTopLeaderboardResponse(result, response, promise);
                      }))
        promise.Resolve(EventLeaderboardData{});
    return promise;
}

void EventSystemService::HandleGetTopLeaderboardResponse(RequestResult result, const std::string& response,
                                                         const Platform::Promise<EventLeaderboardData>& promise)
{
    Logger().Log(Tag, Answered("HandleGetTopLeaderboardResponse", result, response));
    EventLeaderboardData data;
    if (result != RequestResult::Ok) {
        promise.Resolve(data);
        return;
    }
    std::optional<Platform::Json::Value> body = ParseObject(response);
    // An absent or malformed list stays nullopt, while a valid empty list is an empty vector, so
    // "no answer" and "no players" remain distinct.
    data.leaderboardData = body ? Entries(*body, "topLeaderboard") : std::nullopt;
    if (!data.leaderboardData) {
        Logger().LogError(Tag, "HandleGetTopLeaderboardResponse : the answer holds no top list");
        promise.Resolve(data);
        return;
    }
    const std::string player = playerInfoService ? playerInfoService->PlayerId() : PlayerInfoService().PlayerId();
    for (const LeaderboardPlayerData& entry : *data.leaderboardData) {
        // The player's own id is text and the entries' ids are numbers, so the comparison is made
        // as text. A player outside the top list keeps the default rank.
        if (std::to_string(entry.playerId) == player) {
            data.rank = entry.rank;
            break;
        }
    }
    promise.Resolve(data);
}

Platform::Promise<EventLeaderboardData> EventSystemService::GetRankAndNeighbours(const std::string& eventID)
{
    Platform::Promise<EventLeaderboardData> promise;
    std::weak_ptr<bool> alive = m_alive;
    if (!StartRequest(Server::RequestType::GetRankAndNeighboursRequest, eventID,
                      [this, alive, promise](RequestResult result, std::string response) {
                          if (alive.expired())
                              return promise.Reject("Event system ended");
                          HandleGetRankAndNeighboursResponse(result, response, promise);
                      }))
        promise.Reject("No server link");
    return promise;
}

void EventSystemService::HandleGetRankAndNeighboursResponse(RequestResult result, const std::string& response,
                                                            const Platform::Promise<EventLeaderboardData>& promise)
{
    Logger().Log(Tag, Answered("HandleGetRankAndNeighboursResponse", result, response));
    if (result != RequestResult::Ok) {
        HandleError(result, response);
        promise.Reject(response);
        return;
    }
    std::optional<Platform::Json::Value> body = ParseObject(response);
    EventLeaderboardData data;
    data.leaderboardData = body ? Entries(*body, "neighborsLeaderboard") : std::nullopt;
    const Platform::Json::Value rank = body ? body->value("rank", Platform::Json::Value()) : Platform::Json::Value();
    // Both parts are required: a list without a rank, or a rank sent as text such as "3", rejects
    // the promise with the raw answer.
    if (!data.leaderboardData || !rank.is_number_integer()) {
        Logger().LogError(Tag, "HandleGetRankAndNeighboursResponse : the answer holds no rank and neighbours");
        promise.Reject(response);
        return;
    }
    data.rank = static_cast<int32_t>(rank.get<int64_t>());
    promise.Resolve(data);
}

// The registration and neighbour handlers report a failed request here before they reject; the top
// list handler does not, as it answers with empty data instead.
void EventSystemService::HandleError(RequestResult result, const std::string& response)
{
    if (modelSyncService)
        modelSyncService->HandleErrorResponse(result, response);
    else
        Logger().LogWarning(Tag, "no sync error handling for the result " + Server::RequestResultName(result));
}

void EventSystemService::UpdateEventScore(const std::string& eventID, int score)
{
    const EventStateData* row = eventStateModel ? eventStateModel->GetEvent(eventID) : nullptr;
    if (!row) {
        Logger().LogWarning(Tag, "UpdateEventScore : the player is not registered to event " + eventID +
                                     "; the score " + std::to_string(score) + " is not kept");
        return;
    }
    // A score can only rise: with 120 stored, 90 and 120 change nothing and 150 is saved.
    if (row->score >= score)
        return;
    // The row is read-only and belongs to the model, so the change is made on a copy and handed
    // back through SaveEvent.
    EventStateData updated = *row;
    updated.score = score;
    eventStateModel->SaveEvent(eventID, updated);
    Logger().Log(Tag, "Updated Event:" + eventID + " score:" + std::to_string(score));
}

std::string EventSystemService::GetRandomLevelForEvent(const std::string& eventID)
{
    if (!eventConfigModel)
        return {};
    const std::vector<std::string>& levels = eventConfigModel->GetLevels(eventID);
    if (levels.empty()) {
        Logger().LogError(Tag, "GetRandomLevelForEvent : event " + eventID + " has no levels");
        return {};
    }
    // The index relies on Range leaving out its upper bound: 3 levels give 0 to 2. The check for
    // an empty list above keeps the range from being empty.
    return levels[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(levels.size())))];
}

TimeSpan EventSystemService::TimeUntilEventEnds(const std::string& eventId)
{
    const DateTime end = eventConfigModel ? eventConfigModel->GetEventEndDate(eventId) : DateTime();
    // The span is negative once the event is over; TimeUntilEventEndsFormatted uses that sign to
    // answer an empty text.
    return end - Now();
}

std::string EventSystemService::TimeUntilEventEndsFormatted(const std::string& eventId,
                                                            const std::string& dailyTimeFormat,
                                                            const std::string& intraDayTimeFormat)
{
    const TimeSpan left = TimeUntilEventEnds(eventId);
    if (left.Ticks() < 0)
        return {};
    const int64_t ticks = left.Ticks();
    // From one day on, only the whole days are passed: 1 day and 5 hours give the daily format the
    // single value 1. Below a day the other format gets hours, minutes and seconds, so 5 h 7 min 9
    // s with "{0:D2}:{1:D2}:{2:D2}" reads "05:07:09".
    if (ticks >= TimeSpan::TicksPerDay)
        return FormatNumbers(dailyTimeFormat, {static_cast<long long>(ticks / TimeSpan::TicksPerDay)});
    return FormatNumbers(intraDayTimeFormat, {static_cast<long long>(ticks / TimeSpan::TicksPerHour % 24),
                                              static_cast<long long>(ticks / TimeSpan::TicksPerMinute % 60),
                                              static_cast<long long>(ticks / TimeSpan::TicksPerSecond % 60)});
}

std::vector<EventStateData> EventSystemService::GetEndedEvents()
{
    std::vector<EventStateData> ended;
    if (!eventStateModel || !eventConfigModel)
        return ended;
    const DateTime now = Now();
    for (const EventStateData& row : eventStateModel->GetUnConcludedEvents())
        if (eventConfigModel->EventExists(row.id) && eventConfigModel->GetEventEndDate(row.id) < now)
            ended.push_back(row);
    return ended;
}

// Replaces numbered placeholders such as {0}, {0:D2} or {0:00} by the values, in one pass from
// left to right. It does not fail on a bad format: whatever cannot be read as a placeholder is
// copied to the output.
std::string FormatNumbers(std::string_view format, const std::vector<long long>& values)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace stands for one literal brace, so "{{" gives "{". This has to be tested
        // before the search for a placeholder, which would otherwise start at the first of the
        // two.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // A single closing brace and an opening one without a partner both end up with npos and
        // are copied as plain characters.
        const size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::string_view index = inside.substr(0, inside.find(':'));
        const std::string_view spec =
            inside.find(':') == std::string_view::npos ? std::string_view() : inside.substr(inside.find(':') + 1);
        size_t n = 0;
        // The length limits bound the sums below: an index has at most 3 digits and a width at
        // most 2 after the D. A character that is no digit may spoil n, but it also clears valid,
        // so n is not used.
        bool valid = !index.empty() && index.size() < 4 && spec.size() < 4;
        for (char d : index) {
            valid = valid && std::isdigit(static_cast<unsigned char>(d));
            n = n * 10 + static_cast<size_t>(d - '0');
        }
        size_t width = 0;
        if (!spec.empty() && (spec[0] == 'D' || spec[0] == 'd')) {
            for (char d : spec.substr(1)) {
                valid = valid && std::isdigit(static_cast<unsigned char>(d));
                width = width * 10 + static_cast<size_t>(d - '0');
            }
        } else if (!spec.empty()) {
            // The other accepted form is a run of zeros whose length is the width: "00" pads to 2
            // digits, just as "D2" does.
            valid = valid && std::all_of(spec.begin(), spec.end(), [](char d) { return d == '0'; });
            width = spec.size();
        }
        if (!valid || n >= values.size() || width > 32) {
            // A placeholder that is malformed or has no value, such as {5} with three values, is
            // copied with its braces, so the mistake shows in the text.
            out.append(format.substr(i, close - i + 1));
        } else {
            const long long value = values[n];
            // The sign is taken off before padding and put back in front, so -5 at width 2 becomes
            // "-05". A number longer than the width is not cut.
            std::string digits = std::to_string(value < 0 ? -value : value);
            if (digits.size() < width)
                digits.insert(0, width - digits.size(), '0');
            out += (value < 0 ? "-" : "") + digits;
        }
        i = close;
    }
    return out;
}

} // namespace Vostrel

#pragma once

// The game's timed events: competitions with a start and an end time from "event_config" that the
// player joins under a name, scores in and compares on the server's leaderboards. At most one
// event is open at a time: the earliest-starting one that has not ended, once it has started. The
// end of an event is noticed, announced once and dropped from the list only when the open event
// is asked for. "Now" is the server-adjusted clock. Server requests run as routines on the
// application's routine starter and settle their own promise each; failures are results, never
// exceptions. Main loop only.

#include "engine/routine/Routine.h"
#include "framework/core/DateTime.h"
#include "framework/data/EventConfigModel.h"
#include "framework/data/EventStateModel.h"
#include "framework/data/IGameDB.h"
#include "framework/data/PlayerInfoService.h"
#include "framework/data/ServerTime.h"
#include "framework/data/SharedRecords.h"
#include "framework/data/SyncSignals.h"
#include "framework/kernel/Logger.h"
#include "online/liveops/RemoteImageService.h"
#include "online/sync/ConnectionHandler.h"
#include "online/sync/ModelSyncService.h"
#include "online/sync/NetworkCheck.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

class ICoroutineFactory;

// A leaderboard answer: the player's rank (-1 for none) and the entries, absent when the request
// failed.
struct EventLeaderboardData {
    int32_t rank = -1;
    std::optional<std::vector<LeaderboardPlayerData>> leaderboardData;
};

// What an event screen should show.
enum class EventDispatch : int32_t {
    noInternet = 0,
    showCurrent = 1,
    showAvailable = 2,
    noEvents = 3,
    requestFailed = 4
};

// Where a failed event request goes: the model sync's error handling, which may put the sync loop
// on hold and announce the disconnection. The root context binds it.
class IServerErrorHandler {
public:
    virtual ~IServerErrorHandler() = default;
    virtual void HandleErrorResponse(Server::RequestResult result, const std::string& response) = 0;
};

// The model sync service's error handling behind that contract.
class ModelSyncErrorHandler : public IServerErrorHandler {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(modelSyncService); }
    void HandleErrorResponse(Server::RequestResult result, const std::string& response) override
    {
        if (modelSyncService)
            modelSyncService->HandleErrorResponse(result, response);
    }

    std::shared_ptr<ModelSyncService> modelSyncService;
};

class EventSystemService {
public:
    static constexpr const char* TableName = "event_state";
    static constexpr const char* Tag = "<color=blue>EventSystemService</color>";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(serverTime)(eventConfigModel)(eventStateModel)(gameDB)(playerInfoService)(connectionHandler)(modelSyncService)(syncSharedStateSignal)(networkCheck)(remoteImageService)(eventEndedSignal)(logger);
    }
    void PostConstruct() { Init(); }
    // Takes the application's routine starter, builds the next events and caches the open
    // event's server pictures.
    void Init();
    void Init(ICoroutineFactory* coroutineFactory);

    void PopulateNextEvents();
    // The open event (none or one); an ended first event is announced and dropped first.
    std::vector<EventConfigData> GetAvailableEvents();
    // The player's row of the open event (none or one). The same list is handed out and refilled.
    std::vector<EventStateData>& GetCurrentEvents();
    bool HaveAvailableEvents() { return !GetAvailableEvents().empty(); }
    bool HaveCurrentEvents() { return !GetCurrentEvents().empty(); }
    EventDispatch CheckEventState();
    void LoadAvailableEventBannersToCache();

    Platform::Promise<EventStateData> RegisterToEvent(const std::string& eventID);
    // A promise that is never settled.
    Platform::Promise<EventStateData> RegisterToEvent();
    Platform::Promise<EventLeaderboardData> GetTopLeaderboard(const std::string& eventID);
    Platform::Promise<EventLeaderboardData> GetRankAndNeighbours(const std::string& eventID);
    // Keeps the best score; an event the player has no row of is a warning and changes nothing.
    void UpdateEventScore(const std::string& eventID, int score);
    // One of the event's levels at random; empty, with an error line, when it has none.
    std::string GetRandomLevelForEvent(const std::string& eventID);
    // The end time minus now; negative once the event has ended.
    TimeSpan TimeUntilEventEnds(const std::string& eventId);
    // Empty once ended; from 24 whole hours left the daily format with the whole days ("{0}"),
    // below that the intra-day format with hours, minutes and seconds ("{0}", "{1}", "{2}").
    std::string TimeUntilEventEndsFormatted(const std::string& eventId, const std::string& dailyTimeFormat,
                                            const std::string& intraDayTimeFormat);
    // Registered, unconcluded events whose end has passed, in the order of the state rows.
    std::vector<EventStateData> GetEndedEvents();

    const std::vector<EventConfigData>& NextEvents() const { return _nextEvents; }

    // Injected.
    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<EventConfigModel> eventConfigModel;
    std::shared_ptr<EventStateModel> eventStateModel;
    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<PlayerInfoService> playerInfoService;
    std::shared_ptr<Server::ConnectionHandler> connectionHandler;
    std::shared_ptr<IServerErrorHandler> modelSyncService;
    std::shared_ptr<Data::SyncSharedStateSignal> syncSharedStateSignal;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
    std::shared_ptr<RemoteImageService> remoteImageService;
    std::shared_ptr<EventEndedSignal> eventEndedSignal;
    std::shared_ptr<ILogger> logger;

private:
    DateTime Now() const;
    ILogger& Logger() const;
    // Starts the handler's request routine; false, with an error line, when it cannot run.
    bool StartRequest(Server::RequestType type, const std::string& eventID, Server::ConnectionHandler::Callback done);
    void HandleRegisterToEventResponse(Server::RequestResult result, const std::string& response,
                                       const Platform::Promise<EventStateData>& promise);
    void HandleGetTopLeaderboardResponse(Server::RequestResult result, const std::string& response,
                                         const Platform::Promise<EventLeaderboardData>& promise);
    void HandleGetRankAndNeighboursResponse(Server::RequestResult result, const std::string& response,
                                            const Platform::Promise<EventLeaderboardData>& promise);
    void HandleError(Server::RequestResult result, const std::string& response);
    const EventConfigData* Config(std::string_view eventId) const;

    std::vector<EventConfigData> _nextEvents;
    std::vector<EventStateData> _currentEvents;
    ICoroutineFactory* _coroutineFactory = nullptr;
    // Request callbacks hold it weakly: one that reports after the service is gone settles its
    // promise without touching the service.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// "{0}", "{1}", ... of a format filled with numbers; "{0:D2}" or "{0:00}" pad with zeros to the
// given width; "{{" and "}}" write braces. A placeholder without a value is written as it is.
std::string FormatNumbers(std::string_view format, const std::vector<long long>& values);

} // namespace Vostrel

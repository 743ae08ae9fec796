#pragma once

// Teams on the game server: creating and joining a team, searching teams by name, the team and
// player leaderboards, the top lists, one team's data and the player's team score, and the
// countdown to the daily team-score reset. TeamSyncConnectionHandler is the client, built on the
// game-server handler (its address, headers, evaluation and log); TeamSyncService reads the
// answers into the team records, keeps the player's team state and answers through promises.

#include "framework/core/DateTime.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/ServerTime.h"
#include "framework/data/SharedRecords.h"
#include "framework/data/SocialStateModel.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/social/RegionalService.h"
#include "online/sync/ConnectionHandler.h"
#include "platform/ioc/Signal.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

enum class TeamRequestType : int32_t {
    AddTeam = 1,
    JoinTeam = 2,
    GetTeamsByName = 3,
    GetTeamLeaderboard = 4,
    GetPlayersLeaderboard = 5,
    GetTop = 6,
    GetTeam = 7,
    UpdateScore = 8
};

// The ids of the top players and the top teams.
struct TopData {
    std::vector<std::string> topPlayers;
    std::vector<std::string> topTeams;
    template <class V> void Fields(V& v) { v("topPlayers", topPlayers)("topTeams", topTeams); }
};

struct RankChange {
    int32_t teamRank = 0;
    int32_t previousTeamRank = 0;
    int32_t playerRank = 0;
    int32_t previousPlayerRank = 0;

    RankChange() = default;
    RankChange(int32_t player, int32_t previousPlayer, int32_t team, int32_t previousTeam)
        : teamRank(team), previousTeamRank(previousTeam), playerRank(player), previousPlayerRank(previousPlayer)
    {
    }
    bool IsTeamRankChanged() const { return teamRank != previousTeamRank; }
    bool IsPlayerRankChanged() const { return playerRank != previousPlayerRank; }
    std::string ToString() const;
    template <class V> void Fields(V& v)
    {
        v("teamRank", teamRank)("previousTeamRank", previousTeamRank)("playerRank", playerRank)("previousPlayerRank",
                                                                                                previousPlayerRank);
    }
};

// The answer of a score update.
struct TeamScore {
    int32_t score = 0;
    template <class V> void Fields(V& v) { v("score", score); }
};

class TeamScoreUpdatedSignal : public Platform::Ioc::Signal<int> {};
class RankChangedSignal : public Platform::Ioc::Signal<RankChange> {};

// The game-server client for teams. Each request is tried up to three times, 0.5 seconds apart,
// while the server cannot be reached or answers 500; any other result ends at once. A request
// started while another runs on the same handler waits for it.
class TeamSyncConnectionHandler : public Server::ConnectionHandler {
public:
    using Callback = Server::ConnectionHandler::Callback;

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        ConnectionHandler::DeclareInjections(in);
        in(teamStateModel);
    }

    // `score` serves UpdateScore, `teamData` AddTeam, JoinTeam, GetPlayersLeaderboard, GetTop and
    // GetTeam, `name` GetTeamsByName and `flag` GetTeamLeaderboard. Calls back exactly once.
    Engine::Routine SendRequest(TeamRequestType type, Callback callback, int score = 0, TeamData teamData = {},
                                std::string name = {}, bool flag = false);
    // The address of one request; empty for a type outside the table.
    std::string BuildTeamAddress(TeamRequestType type, int score, const TeamData& teamData, const std::string& name,
                                 bool flag) const;

    std::shared_ptr<TeamStateModel> teamStateModel;

private:
    Engine::Routine Attempt(TeamRequestType type, int score, TeamData teamData, std::string name, bool flag);

    std::shared_ptr<bool> m_busy = std::make_shared<bool>(false);
};

// What the game asks of teams. Promises are rejected with the server's response text.
class ITeamSyncService {
public:
    virtual ~ITeamSyncService() = default;
    virtual Platform::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) = 0;
    virtual Platform::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) = 0;
    virtual Platform::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() = 0;
    virtual Platform::Promise<RankChange> CheckRankChanges() = 0;
    virtual Platform::Promise<TopData> RefreshTopIds() = 0;
    virtual Platform::Promise<TeamStateData> JoinTeam(const std::string& teamId) = 0;
    virtual Platform::Promise<TeamData> GetTeamData(const std::string& teamId) = 0;
    virtual Platform::Promise<int> UpdateTeamScore(int scoreToAdd) = 0;
    virtual TimeSpan TimeUntilNextTeamScoreReset() = 0;
};

class TeamSyncService : public ITeamSyncService {
public:
    static constexpr const char* TeamScoreKey = "TeamScore";
    static constexpr const char* NoTeamError = "Error : Attempted to update team score before a team was joined";
    // The tag "TeamSyncService", teal and bold.
    static constexpr const char* Tag = "<b><color=teal>TeamSyncService</color></b>";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(teamStateModel)(connectionHandler)(notificationConnectionHandler)(topTeamsConnectionHandler)(routineRunner)(regionalService)(serverTime)(generalParameterConfigModel)(logger)(teamScoreUpdatedSignal)(rankChangedSignal);
    }
    // Reads the reset time ("TeamsResetTime", default "00:00:00").
    void PostConstruct();

    Platform::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) override;
    Platform::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) override;
    Platform::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() override;
    // Nothing computes a rank change: the promise stays pending.
    Platform::Promise<RankChange> CheckRankChanges() override;
    Platform::Promise<TopData> RefreshTopIds() override;
    // An empty id joins team "0". The answer replaces the team state before the promise resolves.
    Platform::Promise<TeamStateData> JoinTeam(const std::string& teamId) override;
    // A failure rejects with the last stored team score.
    Platform::Promise<TeamData> GetTeamData(const std::string& teamId) override;
    Platform::Promise<int> UpdateTeamScore(int scoreToAdd) override;
    // From the server-corrected time in UTC to the next reset; zero exactly at the reset time.
    TimeSpan TimeUntilNextTeamScoreReset() override;

    // "hours:minutes:seconds" as a time of day; nothing for text that does not read so.
    static std::optional<TimeSpan> ParseTimeOfDay(std::string_view text);
    const std::string& ResetTime() const { return m_resetTime; }

    std::shared_ptr<TeamStateModel> teamStateModel;
    std::shared_ptr<TeamSyncConnectionHandler> connectionHandler;
    std::shared_ptr<TeamSyncConnectionHandler> notificationConnectionHandler;
    std::shared_ptr<TeamSyncConnectionHandler> topTeamsConnectionHandler;
    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<RegionalService> regionalService;
    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<TeamScoreUpdatedSignal> teamScoreUpdatedSignal;
    std::shared_ptr<RankChangedSignal> rankChangedSignal;

private:
    struct Request {
        TeamRequestType type;
        int score = 0;
        TeamData teamData;
        std::string name;
        bool flag = false;
    };
    // Starts the request on the handler; `onAnswer` gets the logged result and response.
    void Send(const std::shared_ptr<TeamSyncConnectionHandler>& handler, Request request, const char* opening,
              std::function<void(Server::RequestResult, const std::string&)> onAnswer);
    // An Ok answer read as T resolves, anything else rejects with the response text.
    template <class T>
    void SendAndRead(const std::shared_ptr<TeamSyncConnectionHandler>& handler, Request request, const char* opening,
                     Platform::Promise<T> promise);
    // The team and country for the top lists; rejected with the regional service's error.
    Platform::Promise<TeamData> TeamWithCountry();
    void NotifyScore(int score);
    std::string TeamIdOfPlayer() const;
    ILogger& Log() const;

    std::string m_resetTime = "00:00:00";
    // Answers that come after the service is gone find it expired.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Vostrel

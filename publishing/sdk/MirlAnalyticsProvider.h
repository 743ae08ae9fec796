#pragma once

// The structured reports (level, revive, cinema and custom) as JSON to the game server, one
// attempt each through a connection handler of the provider's own; nobody hears of the outcome.
// The level, revive and cinema reports begin with the common header: "playerId" (the stored
// setting, "0" before a log-in), "createdDate" and "configVersion" (the database's sync values)
// and "platform" "Android".

#include "framework/data/IGameDB.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/sync/ConnectionHandler.h"
#include "publishing/sdk/AnalyticsService.h"

#include <memory>
#include <optional>
#include <string>

namespace Vostrel::Publishing {

class MirlAnalyticsProvider : public IMirlAnalyticsProvider {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(gameDB)(routineRunner); }
    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool iapBuy, int32_t reviveCounter, int32_t popupType) override;
    void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int32_t score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                      int32_t duration, const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

    // The report texts; nothing when the level id is not a whole number.
    static std::optional<std::string> LevelReportText(Data::IGameDB* db, const std::string& levelConfigId, bool won,
                                                      bool firstTime, bool firstWin, int32_t score);
    static std::optional<std::string> ReviveReportText(Data::IGameDB* db, const std::string& levelConfigId,
                                                       bool rvAvailable, bool lifeAvailable, bool videoUsed,
                                                       bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                                                       int32_t popupType);
    static std::string CinemaReportText(Data::IGameDB* db, const std::string& seriesId, const std::string& episodeId,
                                        const std::string& actionType, int32_t duration,
                                        const std::string& completedStatus);

    // The provider's own connection handler, made on first use over the database and the
    // application's routine factory (not at injection: the application may not be made yet).
    Server::ConnectionHandler& Handler();

    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<IRoutineRunner> routineRunner;

private:
    void Send(Server::MirlAnalyticsEventType type, std::string text, std::string endPoint = {});

    std::unique_ptr<Server::ConnectionHandler> _connectionHandler;
};

} // namespace Vostrel::Publishing

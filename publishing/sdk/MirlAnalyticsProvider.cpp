/*
 * Turns game events into JSON text and hands each to a connection handler as a coroutine. The
 * level, revive and cinema calls build their text with a static function that needs only its
 * arguments and the database, then pass it to Send; a custom report brings its own text. Send
 * creates the handler when first needed and starts the routine on the injected runner. A level or
 * revive report whose level id does not parse stops before Send, so it leaves no log line here.
 */
#include "publishing/sdk/MirlAnalyticsProvider.h"

#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"
#include "framework/data/PlayerInfoService.h"
#include "framework/kernel/GameApplication.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Vostrel::Publishing {
namespace {

using Json = nlohmann::ordered_json;

// A whole number as the level ids are written: blanks around it and a sign allowed.
std::optional<int32_t> ParseLevelId(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    // Empty or all-blank text ends here, before begin is used as an index.
    if (begin == std::string::npos)
        return std::nullopt;
    // from_chars accepts a minus sign but no plus, so a plus is skipped by hand. With " +12 "
    // begin moves from 1 to 2 and end is 3, leaving "12". A lone "+" is not skipped and then fails
    // to parse.
    if (text[begin] == '+' && begin < end)
        ++begin;
    int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Both tests are needed: "12a" parses as 12 without an error but stops before last, while a
    // number beyond 32 bits sets ec.
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

Json Header(Data::IGameDB* db)
{
    // The ordered JSON type keeps keys in insertion order, so these fields precede whatever the
    // caller adds.
    Json report = Json::object();
    report["playerId"] = Engine::StoredSettings::GetString(PlayerInfoService::_keyPlayerId, "0");
    // A null database is allowed and gives empty strings, so the keys are present either way.
    report["createdDate"] = db ? db->LoadSyncInfo("createdDate") : std::string();
    report["configVersion"] = db ? db->LoadSyncInfo("configVersion") : std::string();
    report["platform"] = "Android";
    return report;
}

// Writes compact, single-line JSON with non-ASCII characters left as they are. The replace handler
// matters because names and ids come from outside: by default dump throws on invalid UTF-8,
// whereas here the bad bytes become the replacement character.
std::string Text(const Json& report) { return report.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace

Server::ConnectionHandler& MirlAnalyticsProvider::Handler()
{
    if (!_connectionHandler) {
        _connectionHandler = std::make_unique<Server::ConnectionHandler>();
        GameApplication* application = GameApplication::Instance();
        // Runs once, with the database and factory of that moment; assigning gameDB afterwards
        // does not initialise the handler again. Without an application the factory passed is
        // null.
        _connectionHandler->Init(gameDB, application ? application->CoroutineFactory() : nullptr);
    }
    return *_connectionHandler;
}

std::optional<std::string> MirlAnalyticsProvider::LevelReportText(Data::IGameDB* db, const std::string& levelConfigId,
                                                                  bool won, bool firstTime, bool firstWin,
                                                                  int32_t score)
{
    // Parsed first so that a bad id costs no database reads. The report then carries the level as
    // a JSON number, not as the original string.
    const std::optional<int32_t> level = ParseLevelId(levelConfigId);
    if (!level)
        return std::nullopt;
    Json report = Header(db);
    report["level"] = *level;
    report["win"] = won;
    report["firstTime"] = firstTime;
    report["firstWin"] = firstWin;
    report["score"] = score;
    return Text(report);
}

std::optional<std::string> MirlAnalyticsProvider::ReviveReportText(Data::IGameDB* db, const std::string& levelConfigId,
                                                                   bool rvAvailable, bool lifeAvailable, bool videoUsed,
                                                                   bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                                                                   int32_t popupType)
{
    const std::optional<int32_t> level = ParseLevelId(levelConfigId);
    if (!level)
        return std::nullopt;
    Json report = Header(db);
    report["level"] = *level;
    report["videoAvailable"] = rvAvailable;
    report["lifeAvailable"] = lifeAvailable;
    report["videoUsed"] = videoUsed;
    // A purchase takes precedence over a life: with lifeUsed and iapBuy both true the report says
    // lifeUsed false, iapBuy true. videoUsed is not masked this way and can be true beside iapBuy.
    report["lifeUsed"] = lifeUsed && !iapBuy;
    // True only when none of the three ways was taken, so it tests the raw lifeUsed argument; the
    // masked value above would give the same result, because iapBuy is tested as well.
    report["nothingUsed"] = !lifeUsed && !iapBuy && !videoUsed;
    report["iapBuy"] = iapBuy;
    report["ReviveCounter"] = reviveCounter;
    report["popupType"] = popupType;
    return Text(report);
}

std::string MirlAnalyticsProvider::CinemaReportText(Data::IGameDB* db, const std::string& seriesId,
                                                    const std::string& episodeId, const std::string& actionType,
                                                    int32_t duration, const std::string& completedStatus)
{
    Json report = Header(db);
    report["seriesId"] = seriesId;
    report["episodeId"] = episodeId;
    report["actionType"] = actionType;
    report["duration"] = duration;
    report["completedStatus"] = completedStatus;
    return Text(report);
}

void MirlAnalyticsProvider::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                        int32_t score)
{
    // The text is built from the raw database pointer, which is only borrowed for the call.
    if (auto text = LevelReportText(gameDB.get(), levelConfigId, won, firstTime, firstWin, score))
        Send(Server::MirlAnalyticsEventType::LevelReport, std::move(*text));
}

void MirlAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                                         bool videoUsed, bool lifeUsed, bool iapBuy, int32_t reviveCounter,
                                         int32_t popupType)
{
    if (auto text = ReviveReportText(gameDB.get(), levelConfigId, rvAvailable, lifeAvailable, videoUsed, lifeUsed,
                                     iapBuy, reviveCounter, popupType))
        Send(Server::MirlAnalyticsEventType::ReviveReport, std::move(*text));
}

void MirlAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                         const std::string& actionType, int32_t duration,
                                         const std::string& completedStatus)
{
    // The ids stay strings and are not parsed, so unlike the level and revive reports this one is
    // always passed to Send.
    Send(Server::MirlAnalyticsEventType::CinemaReport,
         CinemaReportText(gameDB.get(), seriesId, episodeId, actionType, duration, completedStatus));
}

// The check looks at syntax only and does not throw. The common header is not added, so data must
// already hold whatever the receiver needs.
void MirlAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data)
{
    // The text goes as it is; one that is not JSON is still sent, with a warning.
    if (!nlohmann::json::accept(data))
        Engine::Debug::LogWarning("MirlAnalyticsProvider: the custom report for " + endPoint + " is not JSON");
    // The one report that names an end point; the others leave Send's default, an empty string.
    Send(Server::MirlAnalyticsEventType::CustomReport, data, endPoint);
}

void MirlAnalyticsProvider::Send(Server::MirlAnalyticsEventType type, std::string text, std::string endPoint)
{
    // Handler() comes before the runner test, so the connection handler is created even when the
    // report is then dropped.
    Engine::Routine report = Handler().SendAnalyticsReport(type, std::move(text), std::move(endPoint));
    if (routineRunner)
        routineRunner->StartCoroutine(std::move(report));
    else
        Engine::Debug::LogWarning("MirlAnalyticsProvider: no routine runner; the report is dropped");
}

} // namespace Vostrel::Publishing

#pragma once

// The game's clock for everything that must not follow the device clock: the last time the game
// server sent (the base) plus the seconds counted since, one a second of game time, plus a debug
// offset. Server texts are ISO 8601 in UTC ("2015-01-01T12:00:00Z"); times inside the game are
// device-zone date-times. The clock is stored in the stored settings whenever the game pauses or
// quits and read back at the next start, so "now" goes on from where it stood. Until a server time
// arrives, and with nothing stored, the base is the earliest date: the device clock is never read.
// A game day starts at 06:00.

#include "engine/routine/Routine.h"
#include "framework/core/DateTime.h"
#include "framework/data/ModelServices.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/RoutineRunner.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vostrel {

class ServerTime {
public:
    static constexpr const char* Tag = "ServerTime";
    static constexpr const char* ServerTimeKey = "ServerTime";
    static constexpr const char* TimeDiffKey = "ServerTime_TimeDiff";

    ServerTime() = default;
    ServerTime(const ServerTime&) = delete;
    ServerTime& operator=(const ServerTime&) = delete;
    // Stops the counting and leaves the life-cycle signals.
    virtual ~ServerTime();

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(routineRunner)(syncService)(gamePausedSignal)(gameQuitSignal);
    }
    void PostConstruct() { Init(); }
    // Reads the stored clock (nothing changes for what is not stored), starts the counting and
    // listens for pause and quit.
    void Init();
    // A fresh base time from the server; the count starts again from zero. An unreadable text is
    // logged and changes nothing.
    void Set(std::string_view serverTimeStr);

    // "Now" for the whole game: base + counted seconds + debug offset, whole seconds.
    virtual DateTime GetLocalTime() const;
    // The same calendar day at the new-day hour (06:00), which may lie after the given time.
    DateTime GetDateStart(DateTime date) const;
    // The server text of today's start.
    std::string GetTodayStart() const;
    // The server text of "now".
    std::string GetAsServerString() const;
    // A server text as a device-zone time, whole seconds. Texts without a zone are taken as
    // device-zone times; an unreadable text gives the earliest date.
    DateTime ToLocal(std::string_view serverTime) const;
    DateTime ToLocal(DateTime time) const { return TruncateMillisecs(time); }
    // The server text of the local time minus the counted seconds.
    std::string ToServerString(DateTime localTime) const;
    static DateTime TruncateMillisecs(DateTime time);
    // The same day at 12:00:00.
    static DateTime TruncateTime(DateTime time);
    // Whether a new game day began since the stored day (an invariant-culture text): more than one
    // day between today's start and it, or exactly one and now past the new-day hour.
    bool IsNewDay(std::string_view lastStoredDay) const;
    // Asks the sync service for a fresh server time.
    void Refresh();
    // The base time stored at the last pause or quit; the earliest date when none is stored.
    DateTime GetPersistedServerTime() const;
    // Stores the base time and the counted whole seconds, and saves the stored settings.
    void OnGamePausedOrQuit();
    // Stops the counting routine, if any, and starts a new one; the count itself is kept.
    void ReCalculateTimeDiffFromServer();

    TimeSpan SkipTimeForDebug() const { return _skipTimeForDebug; }
    void SetSkipTimeForDebug(TimeSpan skip) { _skipTimeForDebug = skip; }
    DateTime BaseTime() const { return _serverTime; }
    TimeSpan TimeDiff() const { return _timeDiff; }
    int NewDayHour() const { return _newDayHour; }
    // Local time minus universal time; the device's own offset unless set.
    TimeSpan UtcOffset() const;
    void SetUtcOffset(TimeSpan offset);

    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<Data::ISyncService> syncService;
    std::shared_ptr<GamePausedSignal> gamePausedSignal;
    std::shared_ptr<GameQuitSignal> gameQuitSignal;

private:
    Engine::Routine CountSeconds();
    // A text in any of the row forms as a device-zone time (an ISO text with a zone is turned
    // from universal time), or nothing.
    std::optional<DateTime> ParseLocal(std::string_view text) const;
    // The stored base time, or nothing when none is stored or it cannot be read (logged).
    std::optional<DateTime> ReadStoredBase() const;
    // The ISO text in UTC of a device-zone time.
    std::string ServerText(DateTime localTime) const;

    DateTime _serverTime = DateTime::MinValue();
    TimeSpan _timeDiff;
    int _newDayHour = 6;
    bool _calculateTimeDiff = true;
    TimeSpan _skipTimeForDebug;
    Engine::RoutineHandle _loopRoutine;
    bool m_hasUtcOffset = false;
    TimeSpan m_utcOffset;
};

} // namespace Vostrel

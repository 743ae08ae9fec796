/*
 * Keeps game time as a base, a running count of seconds and a debug offset, and adds the three up
 * whenever "now" is asked for. Init and Set replace the base and restart the counting routine,
 * which alone advances the count. Incoming texts pass through ParseLocal and outgoing server texts
 * through ServerText, which apply the zone offset in opposite directions. Pause and quit store the
 * base and the count as two values for the next Init.
 */
#include "framework/data/ServerTime.h"

#include "framework/core/QvPlayerPrefs.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/kernel/Logger.h"

#include <algorithm>

namespace Vostrel {

namespace {

ILogger& Log() { return *EngineLogger::Default(); }

// Ticks kept inside the calendar, so that offsets near its ends never leave it.
DateTime Clamped(int64_t ticks, DateTime::Kind kind)
{
    // The earliest date moved five hours back would have negative ticks; it stays at 0 instead.
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

DateTime Local(int64_t ticks) { return Clamped(ticks, DateTime::Kind::Local); }

} // namespace

// The routine and both signals work on this object, so they must let go of it before its members
// are gone.
ServerTime::~ServerTime()
{
    if (routineRunner && _loopRoutine.IsValid())
        routineRunner->StopCoroutine(_loopRoutine);
    if (gamePausedSignal)
        gamePausedSignal->RemoveListeners(this);
    if (gameQuitSignal)
        gameQuitSignal->RemoveListeners(this);
}

void ServerTime::Init()
{
    // With no readable stored base, _serverTime keeps the value it had.
    if (std::optional<DateTime> stored = ReadStoredBase())
        _serverTime = *stored;
    const int seconds = QvPlayerPrefs::GetValue(TimeDiffKey, 0);
    _timeDiff = TimeSpan(static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond);
    Log().Log(Tag,
              "Init - Set server time to: " + _serverTime.ToString() + " Set time diff to: " + std::to_string(seconds));
    ReCalculateTimeDiffFromServer();
    if (gamePausedSignal) {
        // Removing first keeps a repeated Init from registering the handler twice.
        gamePausedSignal->RemoveListeners(this);
        gamePausedSignal->AddListener(this, &ServerTime::OnGamePausedOrQuit);
    }
    if (gameQuitSignal) {
        gameQuitSignal->RemoveListeners(this);
        gameQuitSignal->AddListener(this, &ServerTime::OnGamePausedOrQuit);
    }
}

void ServerTime::Set(std::string_view serverTimeStr)
{
    std::optional<DateTime> parsed = ParseLocal(serverTimeStr);
    if (!parsed) {
        Log().LogError(Tag, "ServerTime.Set: cannot read the server time \"" + std::string(serverTimeStr) +
                                "\"; the clock keeps its time");
        return;
    }
    _serverTime = TruncateMillisecs(*parsed);
    // The count runs from the new base: keeping the seconds counted since the old one would put
    // "now" ahead of the server by that much.
    _timeDiff = TimeSpan();
    // Restarting also drops the wait under way, which would otherwise add a full second too soon
    // after the new base.
    ReCalculateTimeDiffFromServer();
    Log().Log(Tag, "ServerTime.Set: serverTime=" + _serverTime.ToString() + " timeDiff=" + _timeDiff.ToString());
}

DateTime ServerTime::GetLocalTime() const
{
    // The debug offset goes in here and not into the base, so it is never stored with the clock.
    return TruncateMillisecs(Local(_serverTime.Ticks() + _timeDiff.Ticks() + _skipTimeForDebug.Ticks()));
}

DateTime ServerTime::GetDateStart(DateTime date) const
{
    // Hours are added to midnight of the date: 02:00 and 23:00 on 3 May both give 3 May 06:00.
    return Clamped(date.Date().Ticks() + _newDayHour * TimeSpan::TicksPerHour, date.GetKind());
}

std::string ServerTime::GetTodayStart() const { return ServerText(GetDateStart(GetLocalTime())); }

std::string ServerTime::GetAsServerString() const { return ServerText(GetLocalTime()); }

DateTime ServerTime::ToLocal(std::string_view serverTime) const
{
    std::optional<DateTime> parsed = ParseLocal(serverTime);
    // To a caller that subtracts it from now, an unreadable text looks like a time very long ago.
    return parsed ? TruncateMillisecs(*parsed) : DateTime::MinValue();
}

std::string ServerTime::ToServerString(DateTime localTime) const
{
    // Given the result of GetLocalTime, this leaves the base plus the debug offset, while
    // GetAsServerString keeps the counted seconds in.
    return ServerText(Local(localTime.Ticks() - _timeDiff.Ticks()));
}

DateTime ServerTime::TruncateMillisecs(DateTime time)
{
    return DateTime(time.Ticks() - time.Ticks() % TimeSpan::TicksPerSecond, time.GetKind());
}

DateTime ServerTime::TruncateTime(DateTime time)
{
    return DateTime(time.Date().Ticks() + 12 * TimeSpan::TicksPerHour, time.GetKind());
}

bool ServerTime::IsNewDay(std::string_view lastStoredDay) const
{
    std::optional<DateTime> last = ParseLocal(lastStoredDay);
    if (!last) {
        Log().LogError(Tag, "IsNewDay: cannot read the stored day \"" + std::string(lastStoredDay) +
                                "\"; no new day is reported");
        return false;
    }
    const DateTime now = GetLocalTime();
    const DateTime start = GetDateStart(now);
    const int64_t days = (start - *last).Ticks() / TimeSpan::TicksPerDay;
    if (days > 1)
        return true;
    // Today's start can still lie ahead: at 05:00 on 2 May it is 06:00 that day, already one day
    // after a stored 1 May 06:00. The hour test holds the new day back until then.
    return days == 1 && now.Hour() > _newDayHour;
}

void ServerTime::Refresh()
{
    if (!syncService) {
        Log().LogError(Tag, "Refresh: no sync service; the server time is not refreshed");
        return;
    }
    // This only sends the request; the clock keeps its base until Set is called.
    syncService->GetServerTime();
}

DateTime ServerTime::GetPersistedServerTime() const { return ReadStoredBase().value_or(DateTime::MinValue()); }

void ServerTime::OnGamePausedOrQuit()
{
    // Clamped before the cast, since the seconds are counted in 64 bits and stored as an int.
    const int seconds =
        static_cast<int>(std::clamp<int64_t>(_timeDiff.Ticks() / TimeSpan::TicksPerSecond, INT32_MIN, INT32_MAX));
    Log().Log(Tag, "OnGamePaused - Saving Server Time " + _serverTime.ToString() +
                       " ,time difference: " + std::to_string(seconds));
    QvPlayerPrefs::SetValue(ServerTimeKey, _serverTime.ToString());
    QvPlayerPrefs::SetValue(TimeDiffKey, seconds);
    QvPlayerPrefs::Save();
}

void ServerTime::ReCalculateTimeDiffFromServer()
{
    if (!routineRunner) {
        Log().LogError(Tag, "no routine runner; the clock does not count");
        return;
    }
    // Two routines running side by side would add two seconds for each one that passes.
    if (_loopRoutine.IsValid())
        routineRunner->StopCoroutine(_loopRoutine);
    _loopRoutine = routineRunner->StartCoroutine(CountSeconds());
}

TimeSpan ServerTime::UtcOffset() const
{
    if (m_hasUtcOffset)
        return m_utcOffset;
    // Rounded to whole minutes: the two clock reads are not taken in the same instant.
    const int64_t raw = (DateTime::Now() - DateTime::UtcNow()).Ticks();
    const int64_t minute = TimeSpan::TicksPerMinute;
    // Half a minute is added away from zero because integer division cuts toward zero. A raw
    // difference of 1:59:59.9 becomes 2:00, and -4:59:59.9 becomes -5:00.
    return TimeSpan((raw + (raw >= 0 ? minute / 2 : -minute / 2)) / minute * minute);
}

// Times already converted, the base among them, keep the old offset, so set this before Init or
// Set reads a UTC text.
void ServerTime::SetUtcOffset(TimeSpan offset)
{
    m_utcOffset = offset;
    m_hasUtcOffset = true;
}

Engine::Routine ServerTime::CountSeconds()
{
    while (_calculateTimeDiff) {
        co_yield Engine::WaitForSeconds{1.0f};
        // The count lives in the object, not in the routine, so a replacement routine carries on
        // from it.
        _timeDiff = _timeDiff + TimeSpan(TimeSpan::TicksPerSecond);
    }
}

std::optional<DateTime> ServerTime::ParseLocal(std::string_view text) const
{
    std::optional<DateTime> parsed = Data::ParseRowDate(text);
    if (!parsed)
        return std::nullopt;
    // At an offset of +2 hours, "2015-01-01T12:00:00Z" becomes 14:00 local. Other texts keep their
    // clock reading and are only marked as local.
    if (parsed->GetKind() == DateTime::Kind::Utc)
        return Local(parsed->Ticks() + UtcOffset().Ticks());
    return DateTime(parsed->Ticks(), DateTime::Kind::Local);
}

std::optional<DateTime> ServerTime::ReadStoredBase() const
{
    const std::string text = QvPlayerPrefs::GetValue(ServerTimeKey, "");
    // An empty text means nothing is stored, which is normal on a first start and not logged.
    if (text.empty())
        return std::nullopt;
    std::optional<DateTime> stored = ParseLocal(text);
    if (!stored)
        Log().LogError(Tag, "cannot read the stored server time \"" + text + "\"; it is ignored");
    return stored;
}

std::string ServerTime::ServerText(DateTime localTime) const
{
    // The reverse of ParseLocal: at +2 hours, 14:00 local is written as 12:00 UTC.
    const DateTime utc = Clamped(localTime.Ticks() - UtcOffset().Ticks(), DateTime::Kind::Utc);
    return Platform::Json::FormatIsoDateTime(utc.Ticks(), true);
}

} // namespace Vostrel

/*
 * Converts between tick counts, calendar dates and text. The constructor goes from date to ticks
 * through DaysFromCivil, and GetDate undoes that; both count days from 0 at 1 January of year 1,
 * so a change to one must be matched in the other. UtcNow shifts the system clock to that origin,
 * and Now adds the local offset.
 */
#include "framework/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Vostrel {
namespace {

// Days from 1 January of year 1 to the given date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int year, int month, int day)
{
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t y = year - 1;
    // Whole years before this one plus their leap days: for 1 January 1970 that is 1969 * 365 +
    // 492 - 19 + 4 = 719162 days, which times TicksPerDay is UnixEpochTicks.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year))
        ++days;
    return days;
}

// Ticks from 1 January of year 1 to the Unix epoch.
constexpr int64_t UnixEpochTicks = 621355968000000000;

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Rounds to whole milliseconds, so 0.0004 seconds gives an empty span and 0.0006 gives 10000
    // ticks.
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * 1000.0)) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double days) { return FromSeconds(days * 86400.0); }

// The negation adds 1 first and puts it back in unsigned arithmetic, so even INT64_MIN yields its
// exact magnitude. A span of -90061.005 seconds reads -1.01:01:01.0050000.
std::string TimeSpan::ToString() const
{
    // The magnitude of INT64_MIN does not fit; it is a span nobody writes out, so clamp it.
    uint64_t magnitude = m_ticks < 0 ? static_cast<uint64_t>(-(m_ticks + 1)) + 1 : static_cast<uint64_t>(m_ticks);
    uint64_t days = magnitude / TicksPerDay;
    uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%s", m_ticks < 0 ? "-" : "");
    if (days > 0)
        length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%llu.",
                                static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(rest / TicksPerHour),
                            static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                            static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    uint64_t fraction = rest % TicksPerSecond;
    if (fraction != 0)
        std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), ".%07llu",
                      static_cast<unsigned long long>(fraction));
    return buffer;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : m_kind(kind)
{
    // A failed check leaves m_ticks at 0 but keeps the kind passed in, as with 29 February 1900.
    // Testing the month here also keeps the table index in DaysFromCivil in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return;
    m_ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow()
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
    return DateTime(UnixEpochTicks + ticks, Kind::Utc);
}

DateTime DateTime::Now()
{
    DateTime utc = UtcNow();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC: two hours east adds 72000000000 ticks.
    return DateTime(utc.Ticks() + static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond, Kind::Local);
}

// Expects ticks from 0 to MaxTicks, since the divisions count on a day number that is not
// negative.
void DateTime::GetDate(int& year, int& month, int& day) const
{
    int64_t days = m_ticks / TimeSpan::TicksPerDay;
    // Whole 400-year cycles, then centuries, 4-year cycles and years.
    int64_t cycles400 = days / 146097;
    days %= 146097;
    int64_t centuries = days / 36524;
    // The last day of a 400-year cycle, day 146096, divides to 4 because the fourth century is one
    // day longer. For 31 December 2000, taking 3 centuries leaves 36524 days, 24 four-year cycles
    // leave 1460, and the same cap on years leaves day 365 of year 1600 + 300 + 96 + 3 + 1.
    if (centuries == 4)
        centuries = 3;
    days -= centuries * 36524;
    int64_t cycles4 = days / 1461;
    days %= 1461;
    int64_t years = days / 365;
    if (years == 4)
        years = 3;
    days -= years * 365;
    year = static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
    month = 1;
    // Day 59 of a leap year, counted from 0, loses January's 31 and stops at 28, giving 29
    // February.
    while (days >= DaysInMonth(year, month)) {
        days -= DaysInMonth(year, month);
        ++month;
    }
    day = static_cast<int>(days) + 1;
}

int DateTime::Year() const
{
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

std::string DateTime::ToString() const
{
    int y, m, d;
    GetDate(y, m, d);
    int hour12 = Hour() % 12;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", m, d, y, hour12 == 0 ? 12 : hour12, Minute(),
                  Second(), Hour() < 12 ? "AM" : "PM");
    return buffer;
}

std::string DateTimeOffset::ToString() const
{
    // Seconds in the offset are dropped, and the sign is printed apart from the absolute parts, so
    // -330 minutes gives -05:30.
    int64_t minutes = m_offset.Ticks() / TimeSpan::TicksPerMinute;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, " %c%02d:%02d", minutes < 0 ? '-' : '+',
                  static_cast<int>(std::llabs(minutes) / 60), static_cast<int>(std::llabs(minutes) % 60));
    return m_dateTime.ToString() + buffer;
}

} // namespace Vostrel

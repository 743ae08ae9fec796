/*
 * Keeps spans and points in time as signed 64-bit tick counts, so comparing, adding and
 * subtracting are plain integer operations without range checks, and the date parts are worked out
 * again on each call. A DateTime's kind is a label that arithmetic with a span carries along and
 * comparisons ignore. DateTimeOffset does without it and uses its offset to compare at UTC.
 */
#pragma once

// Calendar values counted in ticks of 100 ns: TimeSpan (a duration), DateTime (ticks since
// 1 January of year 1, with a kind) and DateTimeOffset (a local date-time and its offset from UTC).
// Their text forms are the "en-US" general forms: "1/1/0001 12:00:00 AM" for a date-time,
// "[-][d.]hh:mm:ss[.fffffff]" for a span, and the date-time followed by " +hh:mm" for an offset.

#include <compare>
#include <cstdint>
#include <string>

namespace Vostrel {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number cannot pass for a span: a DateTime plus 5 does not compile.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return m_ticks; }
    // The cast comes before the division to keep the fraction: 15000000 ticks give 1.5.
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    std::string ToString() const;

    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks + b.m_ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    // MinValue() has no positive counterpart in 64 bits and must not be negated.
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.m_ticks); }

private:
    int64_t m_ticks = 0;
};

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    // This is 3652059 days of TicksPerDay, less one tick.
    static constexpr int64_t MaxTicks = 3155378975999999999; // 31 December 9999, 23:59:59.9999999

    constexpr DateTime() = default;
    // Stores the ticks as given; Year, Month, Day and ToString expect them between 0 and MaxTicks.
    constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified) : m_ticks(ticks), m_kind(kind) {}
    // Out-of-range parts give MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             Kind kind = Kind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UtcNow();
    static DateTime Now();

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr Kind GetKind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    // Tick 0 is a midnight, so the remainder of the whole hours by 24 is the hour of the day.
    int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "M/d/yyyy h:mm:ss tt".
    std::string ToString() const;

    // A Utc and a Local value with equal ticks are equal, even where they mean different instants.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.m_ticks <=> b.m_ticks; }
    friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return DateTime(a.m_ticks + b.Ticks(), a.m_kind); }
    friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return DateTime(a.m_ticks - b.Ticks(), a.m_kind); }
    // Kinds are not reconciled: Now() minus UtcNow() comes out near the local offset from UTC.
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }

private:
    void GetDate(int& year, int& month, int& day) const;
    int64_t m_ticks = 0;
    Kind m_kind = Kind::Unspecified;
};

class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    // Rebuilding the date-time from its ticks alone resets the kind to Unspecified; the offset now
    // says how it relates to UTC.
    constexpr DateTimeOffset(DateTime dateTime, TimeSpan offset)
        : m_dateTime(DateTime(dateTime.Ticks())), m_offset(offset)
    {
    }
    static constexpr DateTimeOffset MinValue() { return DateTimeOffset(); }

    constexpr DateTime LocalDateTime() const { return m_dateTime; }
    constexpr TimeSpan Offset() const { return m_offset; }
    constexpr DateTime UtcDateTime() const
    {
        // A reading of 12:00 at +02:00 gives 10:00. Close to MinValue() a positive offset can take
        // the result below tick 0, which comparison still handles.
        return DateTime(m_dateTime.Ticks() - m_offset.Ticks(), DateTime::Kind::Utc);
    }
    // "M/d/yyyy h:mm:ss tt +hh:mm".
    std::string ToString() const;

    // Compares instants, so 12:00 +02:00 equals 10:00 +00:00 although their texts differ.
    friend constexpr bool operator==(const DateTimeOffset& a, const DateTimeOffset& b)
    {
        return a.UtcDateTime() == b.UtcDateTime();
    }

private:
    DateTime m_dateTime;
    TimeSpan m_offset;
};

} // namespace Vostrel

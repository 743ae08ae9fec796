/*
 * Converts between date-time text and tick counts that start at midnight on 1 January of year 1.
 * Parsing picks a form in ParseDateTime, reads its fields through Cursor, and leaves the range
 * checks on date and time to TicksFromParts, which builds the count by way of DaysFromCivil.
 * Formatting goes the other way: Split breaks a count into fields through CivilFromDays, and the
 * two Format functions print them. Malformed or out-of-range text gives an empty optional.
 */
#include "platform/json/DateTimeText.h"

#include <cctype>
#include <cstdio>

namespace Platform::Json {

namespace {

// 2000 is a leap year, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Indexes the table unchecked, so the month must already be within 1 to 12; TicksFromParts tests
// it first in the same condition.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days since 1 January of year 1 (civil-date arithmetic on 400-year eras).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years run from March here, so January and February belong to the year before and a leap day
    // falls at the very end.
    y -= m <= 2;
    // Shifting a negative year first makes the truncating division round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month, counted from March: 0 for March, (153 + 2) / 5 = 31 for April, (306 +
    // 2) / 5 = 61 for May. January of year 1 gives 1532 / 5 = 306, which the final subtraction
    // turns into day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306; // day 0 is 1 March of year 0; 1 January of year 1 is day 306
}

// The exact inverse of DaysFromCivil; the two must keep the same day 0 and March-based year.
void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so the last day of a leap cycle stays in its
    // own year. For the era's last day, 146096, this is (146096 - 100 + 4 - 1) / 365 = 399;
    // without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Uses the month set just above: January and February go back to the following calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

struct Parts {
    int year, month, day, hour, minute, second;
    int64_t fraction;
};

Parts Split(int64_t ticks)
{
    Parts p{};
    // A negative count is shown as the first moment of year 1.
    if (ticks < 0)
        ticks = 0;
    CivilFromDays(ticks / TicksPerDay, p.year, p.month, p.day);
    int64_t inDay = ticks % TicksPerDay;
    p.hour = static_cast<int>(inDay / (3600 * TicksPerSecond));
    p.minute = static_cast<int>(inDay / (60 * TicksPerSecond) % 60);
    p.second = static_cast<int>(inDay / TicksPerSecond % 60);
    p.fraction = inDay % TicksPerSecond;
    return p;
}

// A small cursor over the text for the fixed forms.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_pos == m_text.size(); }
    // Moves only on a match, so callers can use it to test for optional parts.
    bool Take(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    // Reads between `min` and `max` digits.
    bool Number(int min, int max, int& out)
    {
        int count = 0;
        int value = 0;
        while (count < max && m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            value = value * 10 + (m_text[m_pos] - '0');
            ++m_pos;
            ++count;
        }
        // Set even on failure, and the digits read stay consumed. Digits beyond `max` are left for
        // the caller's next Take or AtEnd to reject.
        out = value;
        return count >= min;
    }
    // ".fffffff" after the seconds: up to 7 digits count, further ones are ignored.
    bool Fraction(int64_t& ticks)
    {
        ticks = 0;
        // No point at all is a valid, zero fraction, while a point without digits fails below.
        if (!Take('.'))
            return true;
        int digits = 0;
        int64_t scale = TicksPerSecond / 10;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            if (digits < 7) {
                // The first digit weighs a tenth of a second, so ".5" gives 5 * (TicksPerSecond /
                // 10), half a second.
                ticks += (Peek() - '0') * scale;
                scale /= 10;
            }
            ++digits;
            ++m_pos;
        }
        return digits > 0;
    }
    bool TakeWord(std::string_view word)
    {
        // Only the text is upper-cased, so `word` must be given in capitals. Nothing is consumed
        // on a mismatch, which lets ParseSlashed try AM after PM.
        if (m_text.size() - m_pos < word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(m_text[m_pos + i])) != word[i])
                return false;
        }
        m_pos += word.size();
        return true;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// "M/d/yyyy H:mm:ss[.f]" with an optional AM or PM.
std::optional<ParsedDateTime> ParseSlashed(std::string_view text)
{
    Cursor c(text);
    int month, day, year, hour, minute, second;
    int64_t fraction = 0;
    if (!c.Number(1, 2, month) || !c.Take('/') || !c.Number(1, 2, day) || !c.Take('/') || !c.Number(4, 4, year))
        return std::nullopt;
    // A date alone means midnight.
    hour = minute = second = 0;
    if (c.Take(' ')) {
        if (!c.Number(1, 2, hour) || !c.Take(':') || !c.Number(2, 2, minute) || !c.Take(':') ||
            !c.Number(2, 2, second) || !c.Fraction(fraction))
            return std::nullopt;
        if (c.Take(' ')) {
            const bool pm = c.TakeWord("PM");
            if (!pm && !c.TakeWord("AM"))
                return std::nullopt;
            // The 12-hour range applies only with a marker; otherwise TicksFromParts allows 0 to
            // 23.
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            hour = hour % 12 + (pm ? 12 : 0);
        }
    }
    if (!c.AtEnd())
        return std::nullopt;
    auto ticks = TicksFromParts(year, month, day, hour, minute, second, fraction);
    if (!ticks)
        return std::nullopt;
    return ParsedDateTime{*ticks, false};
}

// "yyyy-MM-dd[THH:mm[:ss[.f]]][Z|+hh:mm|-hh:mm]".
std::optional<ParsedDateTime> ParseIso(std::string_view text)
{
    Cursor c(text);
    int year, month, day, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!c.Number(4, 4, year) || !c.Take('-') || !c.Number(2, 2, month) || !c.Take('-') || !c.Number(2, 2, day))
        return std::nullopt;
    if (c.Take('T') || c.Take(' ')) {
        if (!c.Number(2, 2, hour) || !c.Take(':') || !c.Number(2, 2, minute))
            return std::nullopt;
        // Seconds may be left out, but a fraction is read only after them.
        if (c.Take(':') && (!c.Number(2, 2, second) || !c.Fraction(fraction)))
            return std::nullopt;
    }
    bool utc = false;
    int64_t offsetTicks = 0;
    if (c.Take('Z')) {
        utc = true;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        const bool negative = c.Peek() == '-';
        c.Take(c.Peek());
        int oh, om;
        if (!c.Number(2, 2, oh) || !c.Take(':') || !c.Number(2, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        // The offset is subtracted from the local time below: 10:00+02:00 is stored as 08:00 UTC.
        offsetTicks = (oh * 3600LL + om * 60LL) * TicksPerSecond * (negative ? -1 : 1);
        utc = true;
    }
    if (!c.AtEnd())
        return std::nullopt;
    auto ticks = TicksFromParts(year, month, day, hour, minute, second, fraction);
    // A positive offset can push a time early on the first day below zero, which is refused.
    if (!ticks || *ticks - offsetTicks < 0)
        return std::nullopt;
    return ParsedDateTime{*ticks - offsetTicks, utc};
}

} // namespace

// Both parsers rely on this check for impossible dates, such as 30 February, and for a second of
// 60.
std::optional<int64_t> TicksFromParts(int year, int month, int day, int hour, int minute, int second,
                                      int64_t fractionTicks)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
        fractionTicks >= TicksPerSecond)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day);
    return days * TicksPerDay + ((hour * 60LL + minute) * 60LL + second) * TicksPerSecond + fractionTicks;
}

// Drops the fraction, so parsing the result gives back whole seconds only.
std::string FormatRowDateTime(int64_t ticks)
{
    Parts p = Split(ticks);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute,
                  p.second);
    return text;
}

std::string FormatIsoDateTime(int64_t ticks, bool utc)
{
    Parts p = Split(ticks);
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                          p.second);
    std::string out(text, static_cast<size_t>(n));
    // Whole seconds get no fraction; otherwise all seven digits are printed, zeros included, since
    // leading zeros carry the value.
    if (p.fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(p.fraction));
        out += text;
    }
    // Only marks the text; the ticks are not shifted.
    if (utc)
        out += 'Z';
    return out;
}

std::optional<ParsedDateTime> ParseDateTime(std::string_view text)
{
    // The ISO form has no slash, so one anywhere settles the choice, and a failed parse is not
    // retried in the other form.
    if (text.find('/') != std::string_view::npos)
        return ParseSlashed(text);
    return ParseIso(text);
}

} // namespace Platform::Json

#pragma once

// Text forms of date-times counted in ticks: 100 ns units since 1 January of year 1, 00:00, in
// the proleptic Gregorian calendar (the count the framework's DateTime keeps).
//
// JSON rows store a date-time in one fixed form, written and read the same way everywhere:
// "MM/dd/yyyy HH:mm:ss" (invariant culture, 24-hour clock, whole seconds). Reading also accepts
// the en-US general form "M/d/yyyy h:mm:ss AM", and ISO 8601 ("2015-01-01T00:00:00Z", with an
// optional fraction and a "Z" or +hh:mm offset, which is applied to give UTC).

#include "platform/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

inline constexpr int64_t TicksPerSecond = 10000000;
inline constexpr int64_t TicksPerDay = 86400 * TicksPerSecond;

// Ticks of a calendar date and time; null for parts out of range.
std::optional<int64_t> TicksFromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int64_t fractionTicks = 0);

// "MM/dd/yyyy HH:mm:ss"; the fraction of a second is dropped.
std::string FormatRowDateTime(int64_t ticks);
// "yyyy-MM-ddTHH:mm:ss.fffffff", without the fraction when it is zero, then "Z" when `utc`.
std::string FormatIsoDateTime(int64_t ticks, bool utc);

struct ParsedDateTime {
    int64_t ticks = 0;
    bool utc = false; // an ISO text with "Z" or an offset
};
// Any of the forms above; null for anything else (never throws).
std::optional<ParsedDateTime> ParseDateTime(std::string_view text);

// A Codec for date-time classes built from ticks (T(int64_t)) that report them (Ticks()):
//     template <> struct Platform::Json::Codec<MyDateTime> : Platform::Json::TicksDateTimeCodec<MyDateTime> {};
template <class T> struct TicksDateTimeCodec {
    static void Write(Value& out, const T& v) { out = FormatRowDateTime(v.Ticks()); }
    static bool Read(const Value& in, T& v)
    {
        if (!in.is_string())
            return false;
        std::optional<ParsedDateTime> parsed = ParseDateTime(in.get_ref<const std::string&>());
        if (!parsed)
            return false;
        v = T(parsed->ticks);
        return true;
    }
};

} // namespace Platform::Json

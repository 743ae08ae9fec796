#pragma once

// How the framework's DateTime is stored in JSON rows: one fixed text form, "MM/dd/yyyy HH:mm:ss"
// (24-hour clock, whole seconds), written and read the same way by every model. Reading also
// takes the en-US general form and ISO 8601 texts, so rows written by the server still load.

#include "framework/core/DateTime.h"
#include "platform/json/DateTimeText.h"

#include <optional>
#include <string>
#include <string_view>

template <> struct Platform::Json::Codec<Vostrel::DateTime> : Platform::Json::TicksDateTimeCodec<Vostrel::DateTime> {
};

namespace Vostrel::Data {

// The stored form of a date-time.
inline std::string FormatRowDate(DateTime value) { return Platform::Json::FormatRowDateTime(value.Ticks()); }

// Any of the forms the codec reads; nothing for other texts. An ISO text with a zone gives UTC.
inline std::optional<DateTime> ParseRowDate(std::string_view text)
{
    std::optional<Platform::Json::ParsedDateTime> parsed = Platform::Json::ParseDateTime(text);
    if (!parsed)
        return std::nullopt;
    return DateTime(parsed->ticks, parsed->utc ? DateTime::Kind::Utc : DateTime::Kind::Unspecified);
}

} // namespace Vostrel::Data

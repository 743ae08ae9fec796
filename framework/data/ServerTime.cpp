#include "framework/data/ServerTime.h"

#include "framework/data/DateTimeCodec.h"

namespace Vostrel {

namespace {
DateTime WholeSeconds(DateTime time)
{
    return DateTime(time.Ticks() - time.Ticks() % TimeSpan::TicksPerSecond, time.GetKind());
}
} // namespace

DateTime ServerTime::GetLocalTime() const
{
    const DateTime device = m_clock ? m_clock() : DateTime::Now();
    return WholeSeconds(DateTime(device.Ticks(), DateTime::Kind::Local) + m_timeDiff + m_debugOffset);
}

TimeSpan ServerTime::UtcOffset() const
{
    if (m_hasUtcOffset)
        return m_utcOffset;
    // Rounded to whole minutes: the two clock reads are not taken in the same instant.
    const int64_t raw = (DateTime::Now() - DateTime::UtcNow()).Ticks();
    const int64_t minute = TimeSpan::TicksPerMinute;
    return TimeSpan((raw + (raw >= 0 ? minute / 2 : -minute / 2)) / minute * minute);
}

void ServerTime::SetUtcOffset(TimeSpan offset)
{
    m_utcOffset = offset;
    m_hasUtcOffset = true;
}

DateTime ServerTime::ToLocal(std::string_view text) const
{
    std::optional<DateTime> parsed = Data::ParseRowDate(text);
    if (!parsed)
        return DateTime::MinValue();
    DateTime local = *parsed;
    if (parsed->GetKind() == DateTime::Kind::Utc)
        local = DateTime(parsed->Ticks()) + UtcOffset();
    return WholeSeconds(DateTime(local.Ticks(), DateTime::Kind::Local));
}

std::string ServerTime::ToServerString(DateTime localTime) const
{
    const DateTime utc = WholeSeconds(localTime - m_timeDiff - UtcOffset());
    return Platform::Json::FormatIsoDateTime(utc.Ticks(), true);
}

DateTime ServerTime::GetDateStart(DateTime time) const
{
    return time.Date() + TimeSpan(m_newDayHour * TimeSpan::TicksPerHour);
}

} // namespace Vostrel

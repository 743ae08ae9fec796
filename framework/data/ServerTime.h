#pragma once

// The game's clock as the server sees it: the device's local time corrected by the difference the
// server sync measured (and a debug offset), and the conversions between local date-times and
// the server's text form ("2015-01-01T00:00:00Z"). A new day starts at the new-day hour.
// The sync sets the difference; until it does, server time is device time.

#include "framework/core/DateTime.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vostrel {

class ServerTime {
public:
    virtual ~ServerTime() = default;

    // Local time corrected by the measured difference and the debug offset, milliseconds dropped.
    virtual DateTime GetLocalTime() const;
    // A text in any culture-invariant form, as a local date-time, milliseconds dropped. An ISO text
    // with a zone is turned from universal into local time. An unreadable text gives MinValue.
    DateTime ToLocal(std::string_view text) const;
    // The local time minus the measured difference, as universal time in ISO 8601
    // ("yyyy-MM-ddTHH:mm:ssZ", whole seconds).
    std::string ToServerString(DateTime localTime) const;
    // The same calendar date at the new-day hour.
    DateTime GetDateStart(DateTime time) const;

    TimeSpan TimeDiff() const { return m_timeDiff; }
    void SetTimeDiff(TimeSpan diff) { m_timeDiff = diff; }
    TimeSpan DebugOffset() const { return m_debugOffset; }
    void SetDebugOffset(TimeSpan offset) { m_debugOffset = offset; }
    int NewDayHour() const { return m_newDayHour; }
    void SetNewDayHour(int hour) { m_newDayHour = hour; }
    // Local time minus universal time; the device's own offset unless set.
    TimeSpan UtcOffset() const;
    void SetUtcOffset(TimeSpan offset);
    // The device clock; tests replace it to stand still.
    void SetClock(std::function<DateTime()> clock) { m_clock = std::move(clock); }

private:
    TimeSpan m_timeDiff;
    TimeSpan m_debugOffset;
    int m_newDayHour = 0;
    bool m_hasUtcOffset = false;
    TimeSpan m_utcOffset;
    std::function<DateTime()> m_clock;
};

} // namespace Vostrel

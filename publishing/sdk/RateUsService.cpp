/*
 * Turns satisfaction points into a yes or no on showing the rating prompt. A reported point first
 * goes through the version check, which may zero the score, then raises the score and asks
 * ShouldShow without spending it. ShouldShowRateUs asks the same question but clears the score on
 * a yes. Show stamps the time from which the next cool-down is measured, and DialogResultEvent
 * turns the player's answer into a Show call or a refusal that ShouldShow tests first.
 */
#include "publishing/sdk/RateUsService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/core/QvPlayerPrefs.h"
#include "publishing/sdk/QvPServices.h"

#include <charconv>

namespace Vostrel::Publishing {
namespace {

constexpr const char* LastUpdatedVersionKey = "lastUpdatedVersion";
constexpr const char* SatisfactionPointsKey = "satisfactionPoints";
constexpr const char* LastDisplayedKey = "lastDisplayed";

} // namespace

RateUsService::RateUsService(std::function<DateTime()> clock) : m_clock(std::move(clock))
{
    // A "never" answered in an earlier run still holds.
    m_neverShow = QvPlayerPrefs::GetValue(PLAYER_PREFS_NEVER, 0) == 1;
}

DateTime RateUsService::NowTime() const { return m_clock ? m_clock() : DateTime::Now(); }

std::optional<int> RateUsService::VersionNumber(const std::string& version)
{
    std::string digits;
    for (char c : version)
        if (c != '.')
            digits += c;
    if (digits.empty())
        return std::nullopt;
    // Checking each character also turns away a leading minus, which from_chars would accept for a
    // signed int.
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits alone are not enough: "3000000000" passes the loop above but is out of range for a
    // 32-bit int, so from_chars reports an error.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

void RateUsService::SetPoints(int points)
{
    m_satisfactionPoints = points;
    QvPlayerPrefs::SetValue(SatisfactionPointsKey, points);
}

bool RateUsService::UpdateVersionRecord()
{
    const std::string version = Engine::Application::Version();
    const std::optional<int> current = VersionNumber(version);
    if (!current) {
        Engine::Debug::LogError("[RateUsService] Error - the application version '" + version +
                                "' is not a number once its dots are removed");
        return false;
    }
    // A parsed version is zero or more, so the default of -1 is below it: a first run warns, then
    // stores its version and zeroes the points. An equal or lower version leaves both the record
    // and the points alone.
    const int last = QvPlayerPrefs::GetValue(LastUpdatedVersionKey, -1);
    if (last == -1)
        Engine::Debug::LogWarning("[RateUsService] Warning - Could not parse last version updated by rate us service");
    if (last < *current) {
        QvPlayerPrefs::SetValue(LastUpdatedVersionKey, *current);
        SetPoints(0);
    }
    return true;
}

bool RateUsService::SmallSatisfactionPointReached()
{
    // This must come before the increment, because it may zero the points; the new point then
    // counts towards the new version.
    if (!UpdateVersionRecord())
        return false;
    SetPoints(m_satisfactionPoints + 1);
    return ShouldShow(false);
}

bool RateUsService::LargeSatisfactionPointReached()
{
    if (!UpdateVersionRecord())
        return false;
    // Jumps past the threshold whatever the score was: a threshold of 5 gives 6. The stored
    // refusal and the cool-down can still make the answer false.
    SetPoints(m_satisfactionPointsThreshold + 1);
    return ShouldShow(false);
}

// An inactive service answers before ShouldShow runs, so the points are not spent.
bool RateUsService::ShouldShowRateUs() { return m_serviceActive && ShouldShow(true); }

bool RateUsService::NeverShow() { return !m_serviceActive || !ShouldShow(true); }

bool RateUsService::ShouldShow(bool resetPoints)
{
    if (m_neverShow) {
        Engine::Debug::Log("ShouldShow return false since _neverShow = true");
        return false;
    }
    // The last display starts at the minimum date, so the first request of a run is past the
    // cool-down. With 3 minutes, 179 seconds gives about 2.98 and is refused, while 180 gives 3.0
    // and passes.
    const double minutesSince = (NowTime() - m_lastDisplayed).TotalSeconds() / 60.0;
    if (minutesSince < m_coolDownMinutes) {
        Engine::Debug::Log("ShouldShow return false since CoolDown is not over");
        return false;
    }
    if (m_satisfactionPoints >= m_satisfactionPointsThreshold) {
        if (resetPoints)
            SetPoints(0);
        return true;
    }
    Engine::Debug::Log("ShouldShow return false since _satisfactionPoints '" + std::to_string(m_satisfactionPoints) +
                       "' < _satisfactionPointsThreshold '" + std::to_string(m_satisfactionPointsThreshold) + "'");
    return false;
}

void RateUsService::Show(bool)
{
    // The cool-down reads this member, not the text stored on the next line.
    m_lastDisplayed = NowTime();
    QvPlayerPrefs::SetValue(LastDisplayedKey, m_lastDisplayed.ToString());
    QvPlugins::QvPRateUs::Button();
}

void RateUsService::DialogResultEvent(int result, bool never, bool)
{
    if (result == static_cast<int>(RateUsDialogResult::Rate))
        Show(false);
    if (never)
        QvPlayerPrefs::SetValue(PLAYER_PREFS_NEVER, 1);
    m_neverShow = never;
}

} // namespace Vostrel::Publishing

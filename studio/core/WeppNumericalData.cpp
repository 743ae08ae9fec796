/*
 * Keeps bounded amounts, derives levels and progress from them, and runs interval timers. Every
 * change of an amount goes through one method that cuts it to the room left and then calls a hook.
 * Level tables translate between a level, its zero-based index and the value where it starts; the
 * base class handles level direction and clamping, and the two table kinds supply the index
 * arithmetic. Timers compare a stored target time with the current time, and their interval can be
 * written to and read from text.
 */
#include "studio/core/WeppNumericalData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Quorvane {

// ---- amounts ----

void WeppNumericalData::Init(int32_t amount, int32_t min, int32_t max)
{
    m_Min = min;
    m_Max = max;
    // std::clamp needs its lower bound not above its upper one, so a max below min is lifted to
    // min for this call; m_Max keeps the value given.
    m_Value = std::clamp(amount, min, std::max(min, max));
}

bool WeppNumericalData::Increase(int32_t amount) { return Change(amount, true); }

bool WeppNumericalData::Decrease(int32_t amount) { return Change(amount, false); }

// Returns true only when a hook ran. With value 95 and max 100, Increase(10) sets 100 and reports
// 5 to OnIncreased; a second call finds no room and returns false without a hook. An infinite
// amount keeps its value, yet the hook still gets the full amount.
bool WeppNumericalData::Change(int32_t amount, bool up)
{
    if (amount <= 0)
        return false;
    if (!IsInfinity()) {
        // Computed in 64 bits because the distance between two int32 values can exceed int32.
        const int64_t room = up ? static_cast<int64_t>(m_Max) - m_Value : static_cast<int64_t>(m_Value) - m_Min;
        if (room <= 0)
            return false;
        if (amount > room)
            amount = static_cast<int32_t>(room);
        m_Value += up ? amount : -amount;
    }
    if (up)
        OnIncreased(amount);
    else
        OnDecreased(amount);
    return true;
}

void WeppNumericalData::CloneContent(const WeppNumericalData& source)
{
    // The fields are copied directly, so cloning runs no change hook and does not clamp again.
    m_Value = source.m_Value;
    m_Min = source.m_Min;
    m_Max = source.m_Max;
}

WeppNumericalData WeppNumericalData::Clone() const
{
    WeppNumericalData copy;
    copy.CloneContent(*this);
    return copy;
}

void WeppCurrencyData::Init(int32_t amount, int32_t min, int32_t max)
{
    WeppNumericalData::Init(amount, min, max);
    m_TotalSpending = 0;
    m_TotalIncome = 0;
}

void WeppCurrencyData::CloneContent(const WeppNumericalData& source)
{
    WeppNumericalData::CloneContent(source);
    // A source that is not a currency has no totals, so the present ones stay.
    if (auto* currency = dynamic_cast<const WeppCurrencyData*>(&source)) {
        m_TotalSpending = currency->m_TotalSpending;
        m_TotalIncome = currency->m_TotalIncome;
    }
}

WeppCurrencyData WeppCurrencyData::Clone() const
{
    WeppCurrencyData copy;
    copy.CloneContent(*this);
    return copy;
}

// ---- level tables ----

WeppNumericalLevelConfigData::Pair WeppNumericalLevelConfigData::GetLevelData(int32_t level) const
{
    int32_t index;
    // Levels may count up or down. From 1 to 10, level 3 has index 2; from 10 to 1, level 8 has
    // index 2. Levels outside the range are clamped first.
    if (StartLevel < FullLevel)
        index = std::clamp(level, StartLevel, FullLevel) - StartLevel;
    else
        index = StartLevel - std::clamp(level, FullLevel, StartLevel);
    return GetLevelDataByIndex(index);
}

int32_t WeppNumericalLevelConfigData::GetLevelByValue(int32_t val) const
{
    // The index may be negative or past the last level; the clamp turns these into StartLevel and
    // FullLevel.
    const int32_t index = GetLevelIndexByValue(val);
    if (StartLevel < FullLevel)
        return std::clamp(StartLevel + index, StartLevel, FullLevel);
    return std::clamp(StartLevel - index, FullLevel, StartLevel);
}

float WeppNumericalLevelConfigData::GetLevelProgress(int32_t val, int32_t& level) const
{
    level = GetLevelByValue(val);
    const auto [start, interval] = GetLevelData(level);
    // A level without width has no progress, and this also avoids dividing by zero.
    if (interval == 0)
        return 0;
    // For a level starting at 100 with interval 50, value 120 gives 0.4 when rising and 80 gives
    // 0.4 when falling. The clamp below covers values outside the whole table.
    const float progress = ValueIsRising ? static_cast<float>(val - start) / static_cast<float>(interval)
                                         : static_cast<float>(start - val) / static_cast<float>(interval);
    return std::clamp(progress, 0.0f, 1.0f);
}

bool WeppNumericalLevelConfigData::LevelIsFull(int32_t val) const
{
    const auto [start, interval] = GetLevelData(FullLevel);
    // Full means the end of the last level, not its start: with start 100 and interval 50, a
    // rising value is full from 150 on.
    return ValueIsRising ? val >= start + interval : val <= start - interval;
}

bool WeppNumericalLevelConfigData::LevelIsEmpty(int32_t val) const
{
    const int32_t start = GetLevelData(StartLevel).first;
    return ValueIsRising ? val < start : val > start;
}

WeppNumericalLevelConfigData::Pair WeppNumericalLevelFixedIntervalConfigData::GetLevelDataByIndex(int32_t i) const
{
    return {ValueIsRising ? StartValue + i * Interval : StartValue - i * Interval, Interval};
}

int32_t WeppNumericalLevelFixedIntervalConfigData::GetLevelIndexByValue(int32_t val) const
{
    if (Interval == 0)
        return 0;
    const int32_t distance = ValueIsRising ? val - StartValue : StartValue - val;
    // Integer division drops towards zero, so a value less than one interval before the start
    // still has index 0.
    return distance / Interval;
}

WeppNumericalLevelNonFixedIntervalConfigData::WeppNumericalLevelNonFixedIntervalConfigData(
    std::vector<int32_t> intervals, int32_t startValue, bool valueRising, int32_t startLevel, int32_t fullLevel)
    : WeppNumericalLevelConfigData(startValue, valueRising, startLevel, fullLevel), LevelIntervals(std::move(intervals))
{
    // Start values are running sums: intervals 10, 20, 30 from 0 give 0, 10, 30, or from 100
    // falling 100, 90, 70. The last interval only sets where the last level ends.
    LevelStartValues.resize(LevelIntervals.size());
    for (size_t i = 0; i < LevelIntervals.size(); ++i)
        LevelStartValues[i] =
            i == 0 ? startValue
                   : LevelStartValues[i - 1] + (valueRising ? LevelIntervals[i - 1] : -LevelIntervals[i - 1]);
}

WeppNumericalLevelConfigData::Pair WeppNumericalLevelNonFixedIntervalConfigData::GetLevelDataByIndex(int32_t i) const
{
    const int32_t n = static_cast<int32_t>(LevelIntervals.size());
    if (n == 0)
        return {0, 0};
    const int32_t sign = ValueIsRising ? 1 : -1;
    // Indices outside the table are extrapolated, with the first interval below it and the last
    // one above. For starts 0, 10, 30 and intervals 10, 20, 30, index 4 starts at 30 + 2 * 30 =
    // 90.
    if (i < 0)
        return {LevelStartValues[0] + sign * i * LevelIntervals[0], LevelIntervals[0]};
    if (i < n)
        return {LevelStartValues[static_cast<size_t>(i)], LevelIntervals[static_cast<size_t>(i)]};
    const size_t last = static_cast<size_t>(n - 1);
    return {LevelStartValues[last] + sign * (i - n + 1) * LevelIntervals[last], LevelIntervals[last]};
}

int32_t WeppNumericalLevelNonFixedIntervalConfigData::GetLevelIndexByValue(int32_t val) const
{
    const int32_t n = static_cast<int32_t>(LevelIntervals.size());
    if (n == 0)
        return 0;
    if (ValueIsRising ? val < StartValue : val > StartValue) {
        const int32_t d = LevelIntervals[0];
        if (d == 0)
            return 0;
        const double distance = ValueIsRising ? val - StartValue : StartValue - val;
        // Floor, not truncation, keeps values before the start at negative indices: -5 with
        // interval 10 gives -1.
        return static_cast<int32_t>(std::floor(distance / d));
    }
    for (int32_t i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int32_t end =
            ValueIsRising ? LevelStartValues[at] + LevelIntervals[at] : LevelStartValues[at] - LevelIntervals[at];
        // The end belongs to the next level, so with ends 10, 30, 60 value 10 has index 1. A level
        // of width zero is passed over.
        if (ValueIsRising ? val < end : val > end)
            return i;
    }
    const size_t last = static_cast<size_t>(n - 1);
    const int32_t e =
        ValueIsRising ? LevelStartValues[last] + LevelIntervals[last] : LevelStartValues[last] - LevelIntervals[last];
    const int32_t d = LevelIntervals[last];
    if (d == 0)
        return n;
    // Continues past the table in steps of the last interval: value 95 beyond end 60 with interval
    // 30 gives 3 + 1 = 4, matching the extrapolation in GetLevelDataByIndex.
    return n + (ValueIsRising ? val - e : e - val) / d;
}

WeppNumericalLevelData::WeppNumericalLevelData(int32_t amount,
                                               std::shared_ptr<const WeppNumericalLevelConfigData> levelConfig)
    : WeppNumericalData(amount)
{
    SetLevelConfigData(std::move(levelConfig));
}

void WeppNumericalLevelData::Init(int32_t amount, int32_t min, int32_t max)
{
    WeppNumericalData::Init(amount, min, max);
    UpdateLevel();
}

void WeppNumericalLevelData::UpdateLevel()
{
    // Without a table the level and progress keep their previous values.
    if (!m_LevelConfigData)
        return;
    int32_t level = 0;
    m_CurrLevelProgress = m_LevelConfigData->GetLevelProgress(m_Value, level);
    m_CurrLevel = level;
}

void WeppNumericalLevelData::SetLevelConfigData(std::shared_ptr<const WeppNumericalLevelConfigData> config)
{
    m_LevelConfigData = std::move(config);
    UpdateLevel();
}

void WeppNumericalLevelData::CloneContent(const WeppNumericalData& source)
{
    WeppNumericalData::CloneContent(source);
    if (auto* level = dynamic_cast<const WeppNumericalLevelData*>(&source)) {
        // The table is shared, not copied; it is held as const, so the clones cannot change it
        // through this pointer.
        m_LevelConfigData = level->m_LevelConfigData;
        m_CurrLevel = level->m_CurrLevel;
        m_CurrLevelProgress = level->m_CurrLevelProgress;
    }
}

WeppNumericalLevelData WeppNumericalLevelData::Clone() const
{
    WeppNumericalLevelData copy;
    copy.CloneContent(*this);
    return copy;
}

// ---- timer ----

bool WeppTimerData::StartTimer()
{
    IsTiming = true;
    // Calling this on a running timer starts the full interval again from now.
    TargetTime = Now() + std::chrono::duration_cast<Clock::duration>(IntervalTime);
    return true;
}

// A stopped timer counts as reached, whether it was finished or is simply not timing.
bool WeppTimerData::IsTargetReached() const { return !IsTiming || Now() >= TargetTime; }

void WeppTimerData::FinishTimer()
{
    IsTiming = false;
    TargetTime = Now();
    ++FinishCount;
}

void WeppTimerData::ChangeInterval(TimeSpan pInterval, bool pIsChangeTagetTime)
{
    // Shifts the target by the difference, so time already elapsed still counts: with 4 of 10
    // minutes left, a change to 15 leaves 9. This must come before IntervalTime is overwritten.
    if (pIsChangeTagetTime && IsTiming)
        TargetTime += std::chrono::duration_cast<Clock::duration>(pInterval - IntervalTime);
    IntervalTime = pInterval;
}

WeppTimerData WeppTimerData::Clone() const
{
    WeppTimerData copy;
    copy.IsTiming = IsTiming;
    copy.TargetTime = TargetTime;
    // The text form carries all seven fraction digits, so the interval keeps its full tick
    // precision.
    copy.SetIntervalString(IntervalString());
    return copy;
}

std::string WeppTimerData::IntervalString() const
{
    // Writes [-][days.]hh:mm:ss[.fraction], leaving out zero days and a zero fraction. One day,
    // 1:01:01 and half a second become "1.01:01:01.5000000".
    int64_t ticks = IntervalTime.count();
    std::string text;
    if (ticks < 0) {
        text.push_back('-');
        ticks = -ticks;
    }
    constexpr int64_t perSecond = 10000000;
    const int64_t fraction = ticks % perSecond;
    int64_t seconds = ticks / perSecond;
    const int64_t days = seconds / 86400;
    seconds %= 86400;
    char buffer[64];
    if (days > 0)
        text += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    text += buffer;
    if (fraction > 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

void WeppTimerData::SetIntervalString(const std::string& text)
{
    long long days = 0, hours = 0, minutes = 0, seconds = 0;
    char fraction[16] = {0};
    const char* at = text.c_str();
    const bool negative = *at == '-';
    if (negative)
        ++at;
    int read = 0;
    int consumed = 0;
    if (std::sscanf(at, "%lld.%lld:%lld:%lld%n", &days, &hours, &minutes, &seconds, &consumed) == 4) {
        read = 4;
    } else {
        // The failed day form may already have read the hours into days, as with "02:03:04", so
        // days is cleared before the second try.
        days = 0;
        if (std::sscanf(at, "%lld:%lld:%lld%n", &hours, &minutes, &seconds, &consumed) != 3)
            return;
        read = 3;
    }
    at += consumed;
    int64_t fractionTicks = 0;
    if (*at == '.') {
        if (std::sscanf(at + 1, "%7[0-9]", fraction) != 1)
            return;
        std::string digits(fraction);
        // Padding on the right makes the digits a count of ticks: ".5" becomes 5000000. An eighth
        // digit is left unread and makes the check below reject the text.
        digits.resize(7, '0');
        fractionTicks = std::atoll(digits.c_str());
        at += 1 + std::string(fraction).size();
    }
    // IntervalTime is assigned only after this check, so rejected text leaves the old interval in
    // place.
    if (*at != '\0' || read == 0 || hours > 23 || minutes > 59 || seconds > 59)
        return;
    int64_t ticks = ((days * 86400 + hours * 3600 + minutes * 60 + seconds) * 10000000LL) + fractionTicks;
    IntervalTime = TimeSpan(negative ? -ticks : ticks);
}

} // namespace Quorvane

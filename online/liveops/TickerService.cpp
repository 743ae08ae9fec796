/*
 * Runs each countdown as a coroutine that shares a TickerObject with the map of running tickers:
 * the coroutine writes the time left and its text, and the queries read them by id. Stopping sets
 * a flag that the coroutine sees at its next step, so an old and a new countdown can briefly
 * coexist under one id. Stopwatches have no routine; their reading is worked out when asked for.
 * Reward and event timers compute the seconds left and start an ordinary countdown with them.
 */
#include "online/liveops/TickerService.h"

#include "engine/core/Time.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/kernel/MirlSettingsData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace Vostrel {
namespace {

constexpr const char* RewardTimerTag = "<color=yellow>RewardTimer</color>";
constexpr const char* EventTimerTag = "<color=blue>EventTimer </color>";

std::string Pad2(int value)
{
    std::string text = std::to_string(value);
    if (value >= 0 && value < 10)
        text.insert(text.begin(), '0');
    return text;
}

std::string OneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

TickerService::~TickerService()
{
    // The flags alone are not enough here. A routine would read its flag at its next step, when
    // the service it uses is gone, so the routines are stopped through the runner as well.
    StopAllTimers();
    for (const Engine::RoutineHandle& routine : _routines)
        if (!routine.IsDone() && routineRunner)
            routineRunner->StopCoroutine(routine);
}

void TickerService::Init()
{
    if (MirlSettingsData::Instance().IsRewardSystemEnabled())
        StartRewardTimer();
}

std::string TickerService::CounterText(float timeLeft, float* minutesOut, float* secondsOut)
{
    // A countdown that overshot its end shows its end rather than a negative time.
    const float left = timeLeft > 0 ? timeLeft : 0;
    float minutes = std::floor(left / 60.0f);
    // Seconds round up, so 0:00 appears only when no time is left.
    float seconds = std::ceil(std::fmod(left, 60.0f));
    // Rounding up can reach a full minute: 119.4 splits into 1 minute and 59.4 seconds, which
    // becomes 60 and is carried over to give 2:00. Minutes are not split into hours, so 3600 shows
    // as 60:00.
    if (seconds >= 60.0f) {
        minutes += 1;
        seconds = 0;
    }
    if (minutesOut)
        *minutesOut = minutes;
    if (secondsOut)
        *secondsOut = seconds;
    return std::to_string(static_cast<long long>(minutes)) + ":" + Pad2(static_cast<int>(seconds));
}

void TickerService::StartTimer(float from, const std::string& id, bool looping)
{
    if (!routineRunner) {
        Log("TickerService", "No routine runner; countdown " + id + " does not start");
        return;
    }
    // A countdown already under the id ends at its next step; the new one takes the id.
    StopTimer(id);
    auto ticker = std::make_shared<TickerObject>();
    // Registered before the routine starts, so its steps and the queries can find the entry from
    // the beginning.
    _runningTickers[id] = ticker;
    // Drops finished handles at each start; otherwise the list would grow with every countdown.
    std::erase_if(_routines, [](const Engine::RoutineHandle& routine) { return routine.IsDone(); });
    ticker->routine = routineRunner->StartCoroutine(Countdown(ticker, from, id, looping));
    _routines.push_back(ticker->routine);
}

// The ticker and the id are taken by value because the coroutine outlives the call that started
// it. Its own share of the ticker keeps the object valid after StopTimer has erased the map entry.
Engine::Routine TickerService::Countdown(std::shared_ptr<TickerObject> ticker, float from, std::string id, bool looping)
{
    ticker->timeLeft = from;
    while (true) {
        // Checked before anything else, so a countdown stopped from outside ends without
        // announcing completion.
        if (ticker->stop) {
            ticker->routine = {};
            // Only its own entry: a countdown restarted under the id stays registered.
            auto entry = _runningTickers.find(id);
            if (entry != _runningTickers.end() && entry->second == ticker)
                _runningTickers.erase(entry);
            co_return;
        }
        const DateTime now = HasInternetConnection() && serverTime ? serverTime->GetLocalTime() : DeviceNow();
        const DateTime wholeNow = ServerTime::TruncateMillisecs(now);
        // On the first step there is no earlier reading: the clock is only noted and the full time
        // is shown. Later steps take away the whole seconds between two readings, so after a pause
        // of 90 seconds one step takes off all 90. A reading that does not parse takes away
        // nothing.
        if (ticker->lastSystemTime != "0") {
            const std::optional<DateTime> last = Data::ParseRowDate(ticker->lastSystemTime);
            if (last)
                ticker->timeLeft -= static_cast<float>((wholeNow - *last).TotalSeconds());
        }
        ticker->lastSystemTime = wholeNow.ToString();
        // A looping countdown starts again from the full time and drops any overshoot: with 10
        // seconds, a gap of 25 leads to one announcement and 10 seconds left, not to several
        // rounds.
        if (ticker->timeLeft <= 0) {
            if (looping)
                ticker->timeLeft = from;
            else
                ticker->stop = true;
            if (onTimerLoopCompleteSignal)
                onTimerLoopCompleteSignal->Dispatch(id);
        }
        ticker->timerCounter = CounterText(ticker->timeLeft, &ticker->minutes, &ticker->seconds);
        co_yield Engine::WaitForSeconds{1.0f};
    }
}

void TickerService::StopTimer(const std::string& id)
{
    auto entry = _runningTickers.find(id);
    if (entry == _runningTickers.end())
        return;
    // The entry goes now, so queries give their idle answers immediately, while the routine itself
    // ends at its next step.
    entry->second->stop = true;
    _runningTickers.erase(entry);
}

void TickerService::StopAllTimers()
{
    for (auto& [id, ticker] : _runningTickers)
        ticker->stop = true;
    _runningTickers.clear();
}

std::string TickerService::TimerCounter(const std::string& id) const
{
    auto entry = _runningTickers.find(id);
    if (entry != _runningTickers.end())
        return entry->second->timerCounter;
    // The idle text depends on the id: blank for the reward timer, "Full" for energy, zeros for
    // the rest.
    if (id == RewardTimerID)
        return " ";
    return id == EnergyTimerID ? "Full" : "00:00";
}

std::string TickerService::TimerCounterInSeconds(const std::string& id) const
{
    auto entry = _runningTickers.find(id);
    // Fractions are cut off here, whereas the counter rounds up: 5.9 seconds left reads as "5"
    // here and as 0:06 there.
    if (entry != _runningTickers.end())
        return std::to_string(static_cast<long long>(entry->second->timeLeft));
    if (id == RewardTimerID)
        return " ";
    return id == EnergyTimerID ? "Full" : "0";
}

bool TickerService::IsTimerRunning(const std::string& id) const
{
    return id == AnyID ? !_runningTickers.empty() : _runningTickers.count(id) > 0;
}

void TickerService::StartStopwatch(const std::string& id)
{
    StopwatchObject stopwatch;
    stopwatch.id = id;
    // Starting an id that is already running begins again from zero.
    stopwatch.startedAt = Engine::Time::RealtimeSinceStartupAsDouble();
    _runningStopwatches[id] = stopwatch;
}

void TickerService::StopStopwatch(const std::string& id) { _runningStopwatches.erase(id); }

std::string TickerService::StopwatchCounter(const std::string& id) const
{
    auto entry = _runningStopwatches.find(id);
    if (entry == _runningStopwatches.end())
        return "-";
    return OneDecimal(Engine::Time::RealtimeSinceStartupAsDouble() - entry->second.startedAt);
}

bool TickerService::IsStopwatchRunning(const std::string& id) const
{
    return id == AnyID ? !_runningStopwatches.empty() : _runningStopwatches.count(id) > 0;
}

void TickerService::StartRewardTimer()
{
    if (!MirlSettingsData::Instance().IsRewardSystemEnabled())
        return;
    Log(RewardTimerTag, "Init");
    const float cooldown = RewardTimerCooldown();
    if (cooldown > 0)
        StartTimer(cooldown, RewardTimerID, false);
}

float TickerService::GetRewardDelayInSeconds()
{
    // One second is the fallback when a model, the delays or a delay type is missing.
    if (!rewardConfigModel || !rewardStateModel)
        return 1;
    const std::vector<int32_t> delays = rewardConfigModel->GetDelays(RewardConfigID);
    if (delays.empty())
        return 1;
    const std::optional<RewardItemConfigData> next = rewardStateModel->NextReward(RewardConfigID);
    // Wraps the index exactly as RewardService::NextDelay does. The two must stay alike, or the
    // timer would end at a different moment than the claim becomes possible.
    const int64_t count = static_cast<int64_t>(delays.size());
    const int64_t index = next ? next->index : 0;
    const float d = static_cast<float>(delays[static_cast<size_t>(((index % count) + count) % count)]);
    switch (rewardConfigModel->GetDelayType(RewardConfigID)) {
    case DelayType::Hours:
        return d * 3600;
    case DelayType::Days:
        return d * 86400;
    case DelayType::Minutes:
        return d * 60;
    case DelayType::None:
        break;
    }
    return 1;
}

TimeSpan TickerService::TimeSinceLastReward() const
{
    // The zero returned here makes both callers treat the reward timer as expired.
    if (!serverTime || !rewardStateModel)
        return TimeSpan();
    return serverTime->GetLocalTime() - serverTime->ToLocal(rewardStateModel->GetLastRewardedDate(RewardConfigID));
}

float TickerService::RewardTimerCooldown()
{
    const TimeSpan since = TimeSinceLastReward();
    const float delay = GetRewardDelayInSeconds();
    const double seconds = since.TotalSeconds();
    if (rewardStateModel)
        Log("<color=yelow>RewardTimer: Last rewarded date </color> ",
            rewardStateModel->GetLastRewardedDate(RewardConfigID));
    Log("<color=yelow>RewardTimer: Reward cooldown </color> ", std::to_string(delay));
    Log("<color=yelow>RewardTimer: Difference in time </color>", std::to_string(seconds));
    // With a delay of 3600 seconds and a claim 600 seconds ago, 3000 are left. A gap of zero or
    // below, or one that equals the delay, counts as expired.
    if (since > TimeSpan() && seconds < delay) {
        const float left = delay - static_cast<float>(seconds);
        Log("<color=yelow>RewardTimer: New time </color> ", std::to_string(left));
        return left;
    }
    Log("<color=yelow> RewardTimer: </color>", "Timer expired");
    return 0;
}

bool TickerService::RewardTimerExpired()
{
    const TimeSpan since = TimeSinceLastReward();
    // The same condition as in RewardTimerCooldown, negated; change both together.
    return !(since > TimeSpan() && GetRewardDelayInSeconds() > since.TotalSeconds());
}

void TickerService::StartEventTimer(const std::string& eventID)
{
    Log(EventTimerTag, "Start");
    const float cooldown = EventTimerCooldown(eventID);
    if (cooldown > 0)
        StartTimer(cooldown, eventID, false);
}

float TickerService::EventTimerCooldown(const std::string& eventID)
{
    // Zero means there is nothing to count, and StartEventTimer then starts no timer.
    if (!eventConfigModel || !serverTime)
        return 0;
    const DateTime end = ServerTime::TruncateMillisecs(eventConfigModel->GetEventEndDate(eventID));
    const TimeSpan left = end - serverTime->GetLocalTime();
    Log(EventTimerTag, "End date " + end.ToString() + ", time left " + std::to_string(left.TotalSeconds()));
    if (left > TimeSpan())
        return static_cast<float>(left.TotalSeconds());
    Log(EventTimerTag, "Event " + eventID + " expired!");
    return 0;
}

std::string TickerService::TimeInDays(const std::string& id) const
{
    const std::string counter = TimerCounter(id);
    // The part before the colon is the minutes: "1500:00" gives 25 hours and shows as "1D left".
    // Idle texts such as "Full" have no colon, read as 0 and come back unchanged.
    const float hours = GetFloat(counter.substr(0, counter.find(':'))) / 60.0f;
    if (hours < 24)
        return counter;
    return std::to_string(static_cast<long long>(hours / 24)) + "D left";
}

float TickerService::GetFloat(std::string_view text)
{
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12a" gives 0 and not 12.
    return error == std::errc() && ptr == end ? value : 0;
}

// Without a network check the answer is no, and countdowns run on the device clock.
bool TickerService::HasInternetConnection() { return networkCheck && networkCheck->HasInternetConnection(); }

DateTime TickerService::DeviceNow() const { return DateTime::Now(); }

void TickerService::Log(std::string_view tag, std::string_view message) const
{
    if (logger)
        logger->Log(tag, message);
}

} // namespace Vostrel

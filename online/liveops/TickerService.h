#pragma once

// Named countdowns and stopwatches for the live-ops screens. A countdown steps once a second,
// takes away the clock time since its previous step (the server clock while there is a
// connection, the device clock otherwise, so time spent paused counts in full), shows itself as
// minutes and seconds and announces its end through TimerLoopCompleteSignal. The reward timer
// counts down to the next "gifts" item, an event timer to the end of its event. Nothing is saved.
// Main loop only.

#include "engine/routine/Routine.h"
#include "framework/core/DateTime.h"
#include "framework/data/EventConfigModel.h"
#include "framework/data/RewardConfigModels.h"
#include "framework/data/RewardStateModel.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "online/sync/NetworkCheck.h"
#include "platform/ioc/InjectionBinder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

// One running countdown.
struct TickerObject {
    Engine::RoutineHandle routine;
    std::string lastSystemTime = "0"; // the previous step's clock reading, whole seconds
    bool stop = false;
    float minutes = 0;
    float seconds = 0;
    float timeLeft = 0;
    std::string timerCounter;
};

// One running stopwatch, on the engine's real-time clock.
struct StopwatchObject {
    std::string id;
    double startedAt = 0;
};

class TickerService {
public:
    static constexpr const char* EnergyTimerID = "energyTimer";
    static constexpr const char* RewardTimerID = "rewardTimer";
    static constexpr const char* RewardConfigID = "gifts";
    static constexpr const char* AnyID = "any";

    TickerService() = default;
    TickerService(const TickerService&) = delete;
    TickerService& operator=(const TickerService&) = delete;
    // Ends every countdown and its routine.
    virtual ~TickerService();

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(serverTime)(networkCheck)(routineRunner)(onTimerLoopCompleteSignal)(rewardConfigModel)(rewardStateModel)(eventConfigModel)(logger);
    }
    void PostConstruct() { Init(); }
    // Starts the reward timer when the reward system is enabled.
    void Init();

    // A countdown of `from` seconds under `id`; an id already counting is restarted.
    void StartTimer(float from, const std::string& id, bool looping);
    void StopTimer(const std::string& id);
    void StopAllTimers();
    std::string TimerCounter(const std::string& id) const;
    std::string TimerCounterInSeconds(const std::string& id) const;
    bool IsTimerRunning(const std::string& id) const;

    void StartStopwatch(const std::string& id);
    void StopStopwatch(const std::string& id);
    // Elapsed seconds with one decimal; "-" for an id not running.
    std::string StopwatchCounter(const std::string& id) const;
    bool IsStopwatchRunning(const std::string& id) const;

    void StartRewardTimer();
    float RewardTimerCooldown();
    bool RewardTimerExpired();
    float GetRewardDelayInSeconds();
    void StartEventTimer(const std::string& eventID);
    float EventTimerCooldown(const std::string& eventID);
    // The counter, or whole days and "D left" from 24 hours on.
    std::string TimeInDays(const std::string& id) const;
    // The text as a float; 0 when it does not read as one.
    static float GetFloat(std::string_view text);
    // "{minutes}:{seconds:00}" of a time left: 125.3 shows as 2:06, 59.2 as 1:00.
    static std::string CounterText(float timeLeft, float* minutes = nullptr, float* seconds = nullptr);

    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
    std::shared_ptr<IRoutineRunner> routineRunner;
    std::shared_ptr<TimerLoopCompleteSignal> onTimerLoopCompleteSignal;
    std::shared_ptr<RewardConfigModel> rewardConfigModel;
    std::shared_ptr<RewardStateModel> rewardStateModel;
    std::shared_ptr<EventConfigModel> eventConfigModel;
    std::shared_ptr<ILogger> logger;

protected:
    // Whether the server clock is to be used.
    virtual bool HasInternetConnection();
    // The device's own clock, for steps without a connection.
    virtual DateTime DeviceNow() const;

private:
    Engine::Routine Countdown(std::shared_ptr<TickerObject> ticker, float from, std::string id, bool looping);
    // Seconds since the last "gifts" claim.
    TimeSpan TimeSinceLastReward() const;
    void Log(std::string_view tag, std::string_view message) const;

    std::map<std::string, std::shared_ptr<TickerObject>> _runningTickers;
    std::map<std::string, StopwatchObject> _runningStopwatches;
    // Every countdown routine started and not seen done, so none outlives the service.
    std::vector<Engine::RoutineHandle> _routines;
};

} // namespace Vostrel

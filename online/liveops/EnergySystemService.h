#pragma once

// The energy tank: at most a configured number of units, one more each configured interval on the
// game's clock (ServerTime), taken by ConsumeEnergy and added by ChargeEnergy. The amount is the
// currency "energy" of the player's wallet; the service keeps only the time of the last charge.
// Recharging is lazy: the elapsed intervals become units when the time left is asked for.
// Main loop only.

#include "framework/core/DateTime.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/EnergyStateModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/Logger.h"
#include "platform/ioc/InjectionBinder.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vostrel {

class EnergySystemService {
public:
    static constexpr const char* Tag = "<color=green>EnergySystemService</color>";
    static constexpr const char* MaxChargeKey = "EnergySystemMaxCharge";
    static constexpr const char* RechargeTimeKey = "EnergySystemRechargeTime";
    static constexpr const char* FirstTimerKey = "firstTimer";
    // Shown when the computed time left is negative.
    static constexpr int FallbackSecondsLeft = 300;

    using Formatter = std::function<std::string(int)>;

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(currencyStateModel)(energyStateModel)(energyChargeCompleteSignal)(energyConsumedCompleteSignal)(generalParameterConfigModel)(serverTime)(logger);
    }
    void PostConstruct() { Init(); }
    void Init();

    int MaxEnergy() const;
    int MaxCooldownTimer() const;
    // The units held; a wallet without the currency is given a full tank first.
    int EnergyAmount();
    bool IsEnergyEmpty() { return EnergyAmount() == 0; }
    bool IsEnergyFull() { return EnergyAmount() == MaxEnergy(); }
    bool IsEnergyPartial();

    // Takes the units when the tank holds them; otherwise nothing happens.
    void ConsumeEnergy(int energyToConsume);
    // Adds the units (no more than the room left unless allowOvercharge) and restarts the
    // recharge clock. The first charge of an installation only starts the clock.
    void ChargeEnergy(int energyToCharge, bool allowOvercharge);
    // Adds the units that came due, then formats the seconds until the next one (minutes and
    // seconds, "2:05", without a formatter).
    std::string TimeLeftUntilNextCharge(const Formatter& formatter = {});
    TimeSpan CalcTimeSinceLastCharge() const;
    // A last charge more than a year back is moved forward by the persisted server time.
    void AdjustForShiftInServerTime();
    // True exactly once per installation.
    bool FirstTimeRun();

    static std::string DefaultTimeUntilNextChargeStringfier(int seconds);

    std::shared_ptr<CurrencyStateModel> currencyStateModel;
    std::shared_ptr<EnergyStateModel> energyStateModel;
    std::shared_ptr<EnergyChargeCompleteSignal> energyChargeCompleteSignal;
    std::shared_ptr<EnergyConsumedCompleteSignal> energyConsumedCompleteSignal;
    std::shared_ptr<GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<ServerTime> serverTime;
    std::shared_ptr<ILogger> logger;

private:
    DateTime Now() const;
    DateTime LastCharge() const;
    void SetLastCharge(DateTime time);
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    mutable std::string m_reportedInterval;
};

} // namespace Vostrel

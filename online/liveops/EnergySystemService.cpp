/*
 * Counts energy by elapsed time: nothing ticks here, and TimeLeftUntilNextCharge turns the
 * intervals since the stored last charge into units through ChargeEnergy, then answers the wait
 * for the next one. Charging restarts the clock, consuming does not. Init and each question for
 * the time left first call AdjustForShiftInServerTime, so a jump of more than a year is dealt with
 * before units are counted.
 */
#include "online/liveops/EnergySystemService.h"

#include "framework/core/QvPlayerPrefs.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Vostrel {
namespace {

constexpr double SecondsPerYear = 31536000.0;

// Whole seconds, the fraction dropped toward zero.
int64_t WholeSeconds(TimeSpan t) { return t.Ticks() / TimeSpan::TicksPerSecond; }
// The seconds part of a span (-59 to 59), as a clock shows it.
int64_t SecondsComponent(TimeSpan t) { return WholeSeconds(t) % 60; }

std::string Pad2(int64_t value)
{
    std::string text = std::to_string(value);
    if (value < 10)
        text.insert(text.begin(), '0');
    return text;
}

} // namespace

void EnergySystemService::Init() { AdjustForShiftInServerTime(); }

// Without the configuration model the maximum is 0, so an amount of 0 counts as full and
// ChargeEnergy adds nothing.
int EnergySystemService::MaxEnergy() const
{
    return generalParameterConfigModel ? generalParameterConfigModel->GetInt(MaxChargeKey, 0) : 0;
}

int EnergySystemService::MaxCooldownTimer() const
{
    const std::string text =
        generalParameterConfigModel ? generalParameterConfigModel->GetString(RechargeTimeKey, "300") : "300";
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // The whole text must be a number: "300s" stops after 3 of 4 characters and is refused,
        // and text that is no number or too large throws. Zero is refused too, because
        // TimeLeftUntilNextCharge divides by the result.
        if (used == text.size() && value > 0)
            return value;
    } catch (const std::exception&) {
    }
    // Configurations supply a positive whole number; anything else keeps the default interval,
    // reported once per text since the counter view asks every second.
    if (m_reportedInterval != text) {
        m_reportedInterval = text;
        LogError("Bad " + std::string(RechargeTimeKey) + " '" + text + "', using 300");
    }
    return 300;
}

int EnergySystemService::EnergyAmount()
{
    const std::string key = EnumName(CurrenciesType::energy);
    // A missing currency is told apart from an amount of 0, so a tank the player has emptied is
    // not refilled here.
    if (!currencyStateModel->GetCurrency(key)) {
        const int max = MaxEnergy();
        currencyStateModel->IncreaseCurrency(CurrenciesType::energy, max);
        energyChargeCompleteSignal->Dispatch();
        return max;
    }
    return currencyStateModel->GetCurrencyAmount(key);
}

bool EnergySystemService::IsEnergyPartial()
{
    const int amount = EnergyAmount();
    return amount != MaxEnergy() && amount != 0;
}

void EnergySystemService::ConsumeEnergy(int energyToConsume)
{
    if (currencyStateModel->GetCurrencyAmount(CurrenciesType::energy) < energyToConsume)
        return;
    currencyStateModel->DecreaseCurrency(CurrenciesType::energy, energyToConsume);
    Log("Consuming energy by " + std::to_string(energyToConsume));
    energyConsumedCompleteSignal->Dispatch();
}

void EnergySystemService::ChargeEnergy(int energyToCharge, bool allowOvercharge)
{
    const int max = MaxEnergy();
    const int amount = EnergyAmount();
    if (amount == max) {
        Log("Energy full - skipping charge");
        return;
    }
    int units = energyToCharge;
    // With 3 of 5 units held, a charge of 4 is cut to 2. An amount above the maximum makes the
    // room negative, 5 - 7 = -2, which the clamp below turns into 0 so that a charge takes no
    // units away.
    if (!allowOvercharge && units > max - amount)
        units = max - amount;
    if (units < 0)
        units = 0;
    SetLastCharge(Now());
    if (FirstTimeRun()) {
        Log("First time run - skipping charge");
        return;
    }
    Log("Charging energy by " + std::to_string(units));
    currencyStateModel->IncreaseCurrency(CurrenciesType::energy, units);
    energyChargeCompleteSignal->Dispatch();
}

std::string EnergySystemService::TimeLeftUntilNextCharge(const Formatter& formatter)
{
    AdjustForShiftInServerTime();
    TimeSpan since = CalcTimeSinceLastCharge();
    if (since < TimeSpan()) {
        Log("TimeLeftUntilNextCharge - possible time manipulation, time since last charge : " +
            std::to_string(SecondsComponent(since)));
        SetLastCharge(Now());
    }
    const int interval = MaxCooldownTimer();
    if (since.TotalSeconds() > interval && !IsEnergyFull()) {
        // 700 seconds at an interval of 300 give 2 units. ChargeEnergy moves the last charge, so
        // the span is read again before the time left is computed.
        ChargeEnergy(static_cast<int>(WholeSeconds(since) / interval), false);
        since = CalcTimeSinceLastCharge();
    }
    // With 175 of 300 seconds gone, 125 are left, which the default format shows as "2:05".
    int64_t left = interval - WholeSeconds(since);
    if (left < 0) {
        LogError("TimeLeftUntilNextCharge ERROR : " + std::to_string(SecondsComponent(since)));
        left = FallbackSecondsLeft;
    }
    const int seconds = static_cast<int>(left);
    return formatter ? formatter(seconds) : DefaultTimeUntilNextChargeStringfier(seconds);
}

TimeSpan EnergySystemService::CalcTimeSinceLastCharge() const { return Now() - LastCharge(); }

void EnergySystemService::AdjustForShiftInServerTime()
{
    if (CalcTimeSinceLastCharge().TotalSeconds() <= SecondsPerYear)
        return;
    Log("AdjustForShiftInServerTime - shift in time since last charge");
    try {
        const DateTime lastCharge = LastCharge();
        const DateTime persisted = serverTime->GetPersistedServerTime();
        // Only the gap between the last charge and the persisted server time counts as elapsed. If
        // it is 10 minutes, the last charge becomes 10 minutes before now, so the jump itself
        // yields no units. A persisted time not later than the last charge leaves the stored value
        // as it is.
        const TimeSpan difference = persisted - lastCharge;
        if (difference <= TimeSpan())
            return;
        Log("Restting last charge time due to shift in server time");
        SetLastCharge(Now() - difference);
        Log("Adjusted for shift in server time - lastCharge:" + lastCharge.ToString() +
            ", serverTimeWhenLastWentToBackground:" + persisted.ToString() + " difference:" + difference.ToString() +
            " setting last charge time to: " + energyStateModel->LastChargeTime());
    } catch (const std::exception& e) {
        LogError(std::string("ERROR - Could not adjust last charge for shift in server time. ") + e.what());
    }
}

// Asking uses the answer up, since the key is written here; another caller would take the first
// run away from ChargeEnergy.
bool EnergySystemService::FirstTimeRun()
{
    if (QvPlayerPrefs::HasKey(FirstTimerKey))
        return false;
    QvPlayerPrefs::SetValue(FirstTimerKey, true);
    return true;
}

std::string EnergySystemService::DefaultTimeUntilNextChargeStringfier(int seconds)
{
    return std::to_string(seconds / 60) + ":" + Pad2(seconds % 60);
}

DateTime EnergySystemService::Now() const { return serverTime->GetLocalTime(); }

DateTime EnergySystemService::LastCharge() const { return serverTime->ToLocal(energyStateModel->LastChargeTime()); }

void EnergySystemService::SetLastCharge(DateTime time) { energyStateModel->SetLastChargeTime(time.ToString()); }

void EnergySystemService::Log(std::string_view message) const
{
    if (logger)
        logger->Log(Tag, message);
}

void EnergySystemService::LogError(std::string_view message) const
{
    if (logger)
        logger->LogError(Tag, message);
}

} // namespace Vostrel

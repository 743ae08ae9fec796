#pragma once

// Counted quantities: a bounded 32-bit amount with an infinite mark (the largest value), a
// currency amount that also totals what was earned and spent (kept in the state row
// "weppCurrencyState"), amount-to-level tables (equal intervals or a list of intervals), an
// amount that keeps its level and progress current, and a wall-clock countdown record.

#include "framework/data/WeppNumericalStateModel.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane {

class WeppNumericalData {
public:
    static constexpr int32_t Infinity = 2147483647;

    WeppNumericalData() = default;
    // Bounds 0 and the largest value.
    explicit WeppNumericalData(int32_t amount) { Init(amount, 0, Infinity); }
    virtual ~WeppNumericalData() = default;

    int32_t Value() const { return m_Value; }
    void SetValue(int32_t value) { m_Value = value; }
    int32_t Min() const { return m_Min; }
    void SetMin(int32_t min) { m_Min = min; }
    int32_t Max() const { return m_Max; }
    void SetMax(int32_t max) { m_Max = max; }
    bool IsInfinity() const { return m_Value == Infinity; }
    // True marks the amount infinite; false leaves it unchanged.
    void SetInfinity(bool infinity)
    {
        if (infinity)
            m_Value = Infinity;
    }

    // The bounds, and the amount clamped to them.
    virtual void Init(int32_t amount, int32_t min, int32_t max);
    bool IsSufficient(int32_t amount) const { return m_Value >= amount; }
    // Adds up to the maximum; false for a non-positive amount or no room. The hook gets what was
    // applied (the whole amount while infinite).
    bool Increase(int32_t amount);
    // Takes down to the minimum; a larger amount succeeds in part.
    bool Decrease(int32_t amount);
    // A copy through the record's own kind, with its amount and bounds.
    WeppNumericalData Clone() const;

    template <class V> void Fields(V& v) { v("Value", m_Value)("Min", m_Min)("Max", m_Max); }

protected:
    // Raises (up) or lowers within the bounds; an infinite amount stays and reports the whole.
    bool Change(int32_t amount, bool up);
    virtual void CloneContent(const WeppNumericalData& source);
    virtual void OnIncreased(int32_t /*amount*/) {}
    virtual void OnDecreased(int32_t /*amount*/) {}

    int32_t m_Value = 0;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
};

class WeppCurrencyData : public WeppNumericalData {
public:
    using WeppNumericalData::WeppNumericalData;

    int32_t TotalSpending() const { return m_TotalSpending; }
    void SetTotalSpending(int32_t total) { m_TotalSpending = total; }
    int32_t TotalIncome() const { return m_TotalIncome; }
    void SetTotalIncome(int32_t total) { m_TotalIncome = total; }

    void Init(int32_t amount, int32_t min, int32_t max) override;
    WeppCurrencyData Clone() const;

    template <class V> void Fields(V& v)
    {
        WeppNumericalData::Fields(v);
        v("TotalSpending", m_TotalSpending)("TotalIncome", m_TotalIncome);
    }

protected:
    void CloneContent(const WeppNumericalData& source) override;
    void OnIncreased(int32_t amount) override { m_TotalIncome += amount; }
    void OnDecreased(int32_t amount) override { m_TotalSpending += amount; }

private:
    int32_t m_TotalSpending = 0;
    int32_t m_TotalIncome = 0;
};

class WeppCurrencyStateData : public WeppNumericalStateData<WeppCurrencyData> {
public:
    std::string GetStateName() const override { return "weppCurrencyState"; }
    WeppCurrencyStateData Create() const { return {}; }
    WeppCurrencyStateData Clone() const { return CloneAs<WeppCurrencyStateData>(); }
};

class WeppCurrencyStateModel : public WeppNumericalStateModel<WeppCurrencyStateData, WeppCurrencyData> {
public:
    int32_t GetTotalIncome(const std::string& key) { return GetData(key).TotalIncome(); }
    int32_t GetTotalSpending(const std::string& key) { return GetData(key).TotalSpending(); }
};

// Maps an amount to a level and a progress in it. Index 0 is the level at StartValue; levels run
// from StartLevel to FullLevel, either way round; amounts grow towards higher levels when rising.
class WeppNumericalLevelConfigData {
public:
    using Pair = std::pair<int32_t, int32_t>; // a level's start amount and its interval

    WeppNumericalLevelConfigData(int32_t startValue, bool valueRising, int32_t startLevel, int32_t fullLevel)
        : StartValue(startValue), ValueIsRising(valueRising), StartLevel(startLevel), FullLevel(fullLevel)
    {
    }
    virtual ~WeppNumericalLevelConfigData() = default;

    virtual Pair GetLevelDataByIndex(int32_t levelIndex) const = 0;
    virtual int32_t GetLevelIndexByValue(int32_t val) const = 0;

    bool LevelIsAscending() const { return StartLevel < FullLevel; }
    Pair GetLevelData(int32_t level) const;
    bool LevelIsFull(int32_t val) const;
    bool LevelIsEmpty(int32_t val) const;
    int32_t GetLevelByValue(int32_t val) const;
    // Clamped to 0..1.
    float GetLevelProgress(int32_t val, int32_t& level) const;

    int32_t StartValue;
    bool ValueIsRising;
    int32_t StartLevel;
    int32_t FullLevel;
};

class WeppNumericalLevelFixedIntervalConfigData : public WeppNumericalLevelConfigData {
public:
    WeppNumericalLevelFixedIntervalConfigData(int32_t interval, int32_t startValue, bool valueRising,
                                              int32_t startLevel, int32_t fullLevel)
        : WeppNumericalLevelConfigData(startValue, valueRising, startLevel, fullLevel), Interval(interval)
    {
    }
    Pair GetLevelDataByIndex(int32_t levelIndex) const override;
    int32_t GetLevelIndexByValue(int32_t val) const override;

    int32_t Interval;
};

class WeppNumericalLevelNonFixedIntervalConfigData : public WeppNumericalLevelConfigData {
public:
    WeppNumericalLevelNonFixedIntervalConfigData(std::vector<int32_t> intervals, int32_t startValue, bool valueRising,
                                                 int32_t startLevel, int32_t fullLevel);
    Pair GetLevelDataByIndex(int32_t levelIndex) const override;
    int32_t GetLevelIndexByValue(int32_t val) const override;

    std::vector<int32_t> LevelIntervals;
    std::vector<int32_t> LevelStartValues;
};

class WeppNumericalLevelData : public WeppNumericalData {
public:
    WeppNumericalLevelData() = default;
    explicit WeppNumericalLevelData(int32_t amount) : WeppNumericalData(amount) {}
    WeppNumericalLevelData(int32_t amount, std::shared_ptr<const WeppNumericalLevelConfigData> levelConfig);

    void Init(int32_t amount, int32_t min, int32_t max) override;
    void UpdateLevel();
    int32_t CurrLevel() const { return m_CurrLevel; }
    float CurrLevelProgress() const { return m_CurrLevelProgress; }
    const std::shared_ptr<const WeppNumericalLevelConfigData>& LevelConfigData() const { return m_LevelConfigData; }
    void SetLevelConfigData(std::shared_ptr<const WeppNumericalLevelConfigData> config);
    WeppNumericalLevelData Clone() const;

protected:
    void CloneContent(const WeppNumericalData& source) override;
    void OnIncreased(int32_t) override { UpdateLevel(); }
    void OnDecreased(int32_t) override { UpdateLevel(); }

private:
    std::shared_ptr<const WeppNumericalLevelConfigData> m_LevelConfigData;
    int32_t m_CurrLevel = 0;
    float m_CurrLevelProgress = 0;
};

// A wall-clock countdown: idle (target reached) or timing towards TargetTime.
class WeppTimerData {
public:
    using Clock = std::chrono::system_clock;
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

    WeppTimerData() = default;
    WeppTimerData(TimeSpan interval, std::string notificationText)
        : IntervalTime(interval), NotificationText(std::move(notificationText))
    {
    }

    bool StartTimer();
    bool IsTargetReached() const;
    void FinishTimer();
    void ReachTargetNow() { TargetTime = Now(); }
    void ChangeTarget(Clock::time_point target) { TargetTime = target; }
    void ChangeTarget(TimeSpan span) { TargetTime += std::chrono::duration_cast<Clock::duration>(span); }
    void ChangeInterval(TimeSpan pInterval, bool pIsChangeTagetTime);
    void ChangeNotificationText(std::string text) { NotificationText = std::move(text); }
    void ResetFinishCount() { FinishCount = 0; }
    WeppTimerData Clone() const;

    // "[-][d.]hh:mm:ss[.fffffff]"; a text that does not parse leaves the interval unchanged.
    std::string IntervalString() const;
    void SetIntervalString(const std::string& text);

    // Tests move the clock by replacing it.
    static inline std::function<Clock::time_point()> s_now;
    static Clock::time_point Now() { return s_now ? s_now() : Clock::now(); }

    bool IsTiming = false;
    Clock::time_point TargetTime{};
    TimeSpan IntervalTime{};
    int32_t FinishCount = 0;
    std::string NotificationText;
};

} // namespace Quorvane

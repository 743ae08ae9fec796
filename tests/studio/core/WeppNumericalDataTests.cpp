// Bounded amounts with an infinite mark, currency totals, level tables and the countdown record.

#include "studio/core/WeppNumericalData.h"

#include <gtest/gtest.h>

using namespace Quorvane;

namespace {

// Records what the hooks were given.
class HookedData : public WeppNumericalData {
public:
    using WeppNumericalData::WeppNumericalData;
    // Stays at -1 until the hook is called; the amounts applied in the test are positive, so the
    // two cannot be confused.
    int increased = -1;
    int decreased = -1;

protected:
    void OnIncreased(int32_t amount) override { increased = amount; }
    void OnDecreased(int32_t amount) override { decreased = amount; }
};

TEST(WeppNumericalDataTest, IncreaseAndDecreaseApplyWithinTheBoundsAndReportWhatWasApplied)
{
    HookedData data;
    data.Init(90, 0, 100);
    // From 90 with a maximum of 100, asking for 30 applies only 10, and the hook gets 10, not 30.
    // The call still returns true because something changed; at the bound the next call changes
    // nothing and returns false.
    EXPECT_TRUE(data.Increase(30));
    EXPECT_EQ(data.Value(), 100);
    EXPECT_EQ(data.increased, 10);
    EXPECT_FALSE(data.Increase(1));
    // Asking for 200 from 100 stops at the minimum 0 and reports 100 as applied.
    EXPECT_TRUE(data.Decrease(200));
    EXPECT_EQ(data.Value(), 0);
    EXPECT_EQ(data.decreased, 100);
    EXPECT_FALSE(data.Decrease(1));

    WeppNumericalData fresh(10);
    EXPECT_EQ(fresh.Min(), 0);
    EXPECT_EQ(fresh.Max(), WeppNumericalData::Infinity);
    // Zero and negative amounts are refused, so Decrease(-5) cannot be used to add.
    EXPECT_FALSE(fresh.Increase(0));
    EXPECT_FALSE(fresh.Decrease(-5));
    EXPECT_EQ(fresh.Value(), 10);
    // A default record has no room until Init.
    EXPECT_FALSE(WeppNumericalData().Increase(1));
}

TEST(WeppNumericalDataTest, ReachingTheDefaultMaximumIsInfiniteAndCurrencyTotalsKeepGrowing)
{
    // Five below the infinite mark, Increase(10) can apply only 5 and reaches the mark. From there
    // changes still return true and are counted in full although the amount stays infinite: income
    // is 5 + 7 = 12 and spending is 3.
    WeppCurrencyData coins(WeppNumericalData::Infinity - 5);
    EXPECT_TRUE(coins.Increase(10));
    EXPECT_TRUE(coins.IsInfinity());
    EXPECT_TRUE(coins.Increase(7));
    EXPECT_TRUE(coins.Decrease(3));
    EXPECT_TRUE(coins.IsInfinity());
    EXPECT_EQ(coins.TotalIncome(), 5 + 7);
    EXPECT_EQ(coins.TotalSpending(), 3);
    // Clearing the mark does not end infinity here, because the amount still stands at the default
    // maximum, which itself counts as infinite.
    coins.SetInfinity(false);
    EXPECT_TRUE(coins.IsInfinity());
}

TEST(WeppNumericalDataTest, CopiesKeepTheBoundsWithTheAmount)
{
    WeppNumericalData data;
    // None of these bounds is a default, so a copy that rebuilt itself from the amount alone would
    // show.
    data.Init(20, 5, 50);
    const WeppNumericalData copy = data.Clone();
    EXPECT_EQ(copy.Value(), 20);
    EXPECT_EQ(copy.Min(), 5);
    EXPECT_EQ(copy.Max(), 50);

    WeppCurrencyData coins(100);
    coins.Decrease(30);
    const WeppCurrencyData coinsCopy = coins.Clone();
    EXPECT_EQ(coinsCopy.Value(), 70);
    EXPECT_EQ(coinsCopy.Max(), WeppNumericalData::Infinity);
    EXPECT_EQ(coinsCopy.TotalSpending(), 30);

    // Cloning the state copies its entries with their bounds too, so the limits of each currency
    // come along with its amount.
    WeppCurrencyStateData state;
    state.dataDic["coin"] = coins;
    EXPECT_EQ(state.Clone().dataDic.at("coin").Max(), WeppNumericalData::Infinity);
    EXPECT_EQ(state.GetStateName(), "weppCurrencyState");
}

TEST(WeppNumericalLevelTest, AFixedTableMapsAmountsToLevelsAndProgress)
{
    // Levels 1 to 10 of 100 each, rising from 0. An amount of 250 fills two intervals and half of
    // the third, which gives level 3 and progress 0.5. Amounts outside the table are held at its
    // ends: 5000 gives level 10 with progress 1, and -50 gives level 1 with progress 0.
    auto table = std::make_shared<WeppNumericalLevelFixedIntervalConfigData>(100, 0, true, 1, 10);
    struct Case {
        int amount;
        int level;
        float progress;
    };
    for (const Case& c : {Case{250, 3, 0.5f}, Case{5000, 10, 1.0f}, Case{-50, 1, 0.0f}, Case{0, 1, 0.0f}}) {
        int level = 0;
        EXPECT_FLOAT_EQ(table->GetLevelProgress(c.amount, level), c.progress) << c.amount;
        EXPECT_EQ(level, c.level) << c.amount;
    }
    // Ten levels of 100 end at 1000, and that amount itself already counts as full.
    EXPECT_TRUE(table->LevelIsFull(1000));
    EXPECT_FALSE(table->LevelIsFull(999));
    EXPECT_TRUE(table->LevelIsEmpty(-1));

    // The amount holds the table through a shared pointer and works out its level from it: 250 +
    // 100 = 350 lies in the fourth interval. A clone gives the same level, so it must have the
    // table as well.
    WeppNumericalLevelData amount(250, table);
    EXPECT_EQ(amount.CurrLevel(), 3);
    EXPECT_FLOAT_EQ(amount.CurrLevelProgress(), 0.5f);
    amount.Increase(100);
    EXPECT_EQ(amount.CurrLevel(), 4);
    EXPECT_EQ(amount.Clone().CurrLevel(), 4);
}

TEST(WeppNumericalLevelTest, IntervalListsExtendTheirFirstAndLastIntervals)
{
    // The intervals 10, 20 and 30 start at 0, 10 and 30 and end at 60. An amount of 35 lies in the
    // last one, index 2. At 60 the last interval repeats, giving index 3 with start 60. Below zero
    // the first interval is repeated backwards, giving index -1 with start -10.
    const WeppNumericalLevelNonFixedIntervalConfigData rising({10, 20, 30}, 0, true, 1, 10);
    struct Case {
        int amount;
        int index;
        int start;
        int interval;
    };
    for (const Case& c : {Case{35, 2, 30, 30}, Case{60, 3, 60, 30}, Case{-1, -1, -10, 10}}) {
        const int index = rising.GetLevelIndexByValue(c.amount);
        EXPECT_EQ(index, c.index) << c.amount;
        EXPECT_EQ(rising.GetLevelDataByIndex(index), std::make_pair(c.start, c.interval)) << c.amount;
    }

    // In a falling table the starts go down from 100, so the intervals begin at 100 and 90 and end
    // at 70. An amount of 70 belongs to the repeated interval that starts there, index 2, and 101
    // lies before the first one, in the interval starting at 110.
    const WeppNumericalLevelNonFixedIntervalConfigData falling({10, 20}, 100, false, 1, 10);
    EXPECT_EQ(falling.LevelStartValues, (std::vector<int32_t>{100, 90}));
    for (const Case& c : {Case{95, 0, 100, 10}, Case{70, 2, 70, 20}, Case{101, -1, 110, 10}}) {
        const int index = falling.GetLevelIndexByValue(c.amount);
        EXPECT_EQ(index, c.index) << c.amount;
        EXPECT_EQ(falling.GetLevelDataByIndex(index), std::make_pair(c.start, c.interval)) << c.amount;
    }
    int level = 0;
    // Progress is measured downwards from the start: (100 - 95) / 10 = 0.5.
    EXPECT_FLOAT_EQ(falling.GetLevelProgress(95, level), 0.5f);
    // An empty list has no first or last interval to extend, so the result is a zero start and a
    // zero interval.
    EXPECT_EQ(WeppNumericalLevelNonFixedIntervalConfigData({}, 0, true, 1, 10).GetLevelDataByIndex(3),
              std::make_pair(0, 0));
}

TEST(WeppTimerDataTest, ChangingTheIntervalMovesATimingTargetOnlyWhenAsked)
{
    auto now = WeppTimerData::Clock::time_point(std::chrono::hours(1000));
    // The timer's clock is replaced by a local variable held by reference, so time moves only when
    // the test adds to it.
    WeppTimerData::s_now = [&now] { return now; };
    using std::chrono::minutes;
    WeppTimerData timer(std::chrono::duration_cast<WeppTimerData::TimeSpan>(minutes(10)), "again");
    // A timer that was never started already counts as reached.
    EXPECT_TRUE(timer.IsTargetReached());
    timer.StartTimer();
    const auto target = timer.TargetTime;
    // Going from 10 to 5 minutes with true brings the running target 5 minutes forward. The later
    // change to 20 minutes with false alters the interval but leaves that target alone.
    timer.ChangeInterval(std::chrono::duration_cast<WeppTimerData::TimeSpan>(minutes(5)), true);
    EXPECT_EQ(timer.TargetTime, target - minutes(5));
    timer.ChangeInterval(std::chrono::duration_cast<WeppTimerData::TimeSpan>(minutes(20)), false);
    EXPECT_EQ(timer.TargetTime, target - minutes(5));
    EXPECT_FALSE(timer.IsTargetReached());
    // Now equals the target exactly, and that is enough to count as reached.
    now += minutes(5);
    EXPECT_TRUE(timer.IsTargetReached());
    timer.FinishTimer();
    EXPECT_EQ(timer.FinishCount, 1);
    EXPECT_FALSE(timer.IsTiming);

    EXPECT_EQ(timer.IntervalString(), "00:20:00");
    // Days are set off by a point and the fraction is written with seven digits, so ".5" comes
    // back as ".5000000". Text that cannot be read as a span leaves the interval unchanged.
    timer.SetIntervalString("1.02:03:04.5");
    EXPECT_EQ(timer.IntervalString(), "1.02:03:04.5000000");
    timer.SetIntervalString("not a span");
    EXPECT_EQ(timer.IntervalString(), "1.02:03:04.5000000");
    // A clone takes the interval only: the finish count of 1 and the text "again" are not carried
    // over.
    const WeppTimerData copy = timer.Clone();
    EXPECT_EQ(copy.IntervalTime, timer.IntervalTime);
    EXPECT_EQ(copy.FinishCount, 0);
    EXPECT_TRUE(copy.NotificationText.empty());
    // The hook is static and refers to a local variable, so it must be cleared before the test
    // returns.
    WeppTimerData::s_now = nullptr;
}

} // namespace

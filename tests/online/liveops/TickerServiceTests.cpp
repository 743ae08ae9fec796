// Countdowns stepped once a second on the stepped engine against a clock the test sets, their
// fallback texts, the reward and event timers, and stopwatches.

#include "online/liveops/TickerService.h"

#include "framework/kernel/MirlSettingsData.h"
#include "tests/online/liveops/LiveOpsFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;
using testing::ElementsAre;

namespace {

// The connection and the device clock are the test's.
class SteppedTicker : public TickerService {
public:
    // While true, countdowns follow the server clock; when false, they follow `device`.
    bool online = true;
    // Starts at a date unrelated to the fixture's clock. A test that goes offline sets it to m_now
    // first, so that the distance between the two clocks is not taken for elapsed time.
    DateTime device{2030, 1, 1, 0, 0, 0};

protected:
    bool HasInternetConnection() override { return online; }
    DateTime DeviceNow() const override { return device; }
};

// Drives a ticker through three sources the test controls: the server clock, the device clock and
// the engine's steps. Finished countdowns are collected by id in `completed`.
class TickerTest : public Testing::LiveOpsTest {
protected:
    void SetUp() override
    {
        LiveOpsTest::SetUp();
        m_binder->Bind<TimerLoopCompleteSignal>().ToSingleton();
        MirlSettingsData::ResetInstance();
        // Off by default, because initialising the service with it on starts the reward timer, and
        // the checks for "any" timer would then find one. A test that wants it on must say so
        // before its first call to Ticker().
        MirlSettingsData::Instance().SetIsRewardSystemEnabled(false);
        Get<TimerLoopCompleteSignal>()->AddListener([this](std::string id) { completed.push_back(id); });
    }
    void TearDown() override
    {
        // The ticker goes first, as it holds models and routines that belong to the base fixture.
        // The settings are one shared instance, so they are reset to keep changes out of the next
        // test.
        m_ticker.reset();
        MirlSettingsData::ResetInstance();
        LiveOpsTest::TearDown();
    }
    // The service, made once and initialised as the root context would.
    SteppedTicker& Ticker()
    {
        // Init comes last because it may already start the reward timer, which needs the clock,
        // the routines and the reward models. Being made on first use lets a test write its config
        // rows and settings beforehand.
        if (!m_ticker) {
            m_ticker = std::make_shared<SteppedTicker>();
            m_ticker->serverTime = Get<ServerTime>();
            m_ticker->routineRunner = std::make_shared<Testing::EngineRoutines>(Runtime().Routines());
            m_ticker->onTimerLoopCompleteSignal = Get<TimerLoopCompleteSignal>();
            m_ticker->rewardConfigModel = Get<RewardConfigModel>();
            m_ticker->rewardStateModel = Get<RewardStateModel>();
            m_ticker->eventConfigModel = Get<EventConfigModel>();
            m_ticker->logger = EngineLogger::Default();
            m_ticker->Init();
        }
        return *m_ticker;
    }
    // One second on both clocks and on the engine.
    void Second()
    {
        // Both clocks move before the engine does, since a countdown reads the time when its step
        // runs. Sixty frames make up one second of engine time.
        Advance(1);
        Ticker().device = Ticker().device + TimeSpan::FromSeconds(1);
        Step(60);
    }

    std::vector<std::string> completed;
    std::shared_ptr<SteppedTicker> m_ticker;
};

TEST_F(TickerTest, ACountdownShowsEachSecondAndLeavesOneStepAfterItsEnd)
{
    Ticker().StartTimer(3, "id", false);
    // The first reading is taken before any step, so the list has five entries: one at the start
    // and one after each of the four steps.
    std::vector<std::string> shown = {Ticker().TimerCounter("id")};
    std::vector<bool> running = {Ticker().IsTimerRunning("id")};
    for (int step = 0; step < 4; ++step) {
        Second();
        shown.push_back(Ticker().TimerCounter("id"));
        running.push_back(Ticker().IsTimerRunning("id"));
        // The signal goes out on the third step, when the text reaches 0:00, yet the id stays
        // registered until the fourth.
        if (step == 2) {
            EXPECT_THAT(completed, ElementsAre("id")) << "the fourth step ends it";
        }
    }
    // The last two texts differ on purpose: "0:00" is a running countdown at its end, "00:00" is
    // the fallback for an id that is no longer registered.
    EXPECT_THAT(shown, ElementsAre("0:03", "0:02", "0:01", "0:00", "00:00"));
    EXPECT_THAT(running, ElementsAre(true, true, true, true, false));
    EXPECT_THAT(completed, ElementsAre("id"));
    EXPECT_FALSE(Ticker().IsTimerRunning(TickerService::AnyID));
}

TEST_F(TickerTest, ALoopingCountdownStartsOverAndStaysRegistered)
{
    Ticker().StartTimer(10, "loop", true);
    // Thirty seconds are three full rounds of ten. The step that completes a round also refills
    // it, so the text afterwards is 0:10 and not 0:00.
    for (int s = 0; s < 30; ++s)
        Second();
    EXPECT_THAT(completed, ElementsAre("loop", "loop", "loop"));
    EXPECT_TRUE(Ticker().IsTimerRunning("loop"));
    EXPECT_EQ(Ticker().TimerCounter("loop"), "0:10");
    EXPECT_EQ(Ticker().TimerCounterInSeconds("loop"), "10");
}

TEST_F(TickerTest, IdsWithoutACountdownReadTheirFallbackTexts)
{
    struct Case {
        const char* id;
        const char* counter;
        const char* seconds;
    };
    // The energy and reward ids have texts of their own; any other id reads as zero, written
    // differently by the two methods.
    for (const Case& c :
         {Case{"energyTimer", "Full", "Full"}, Case{"rewardTimer", " ", " "}, Case{"other", "00:00", "0"}}) {
        EXPECT_EQ(Ticker().TimerCounter(c.id), c.counter) << c.id;
        EXPECT_EQ(Ticker().TimerCounterInSeconds(c.id), c.seconds) << c.id;
        EXPECT_FALSE(Ticker().IsTimerRunning(c.id));
    }
    EXPECT_EQ(Ticker().StopwatchCounter("none"), "-");
    EXPECT_FALSE(Ticker().IsStopwatchRunning(TickerService::AnyID));
}

TEST_F(TickerTest, ACountdownRestartedUnderItsIdStaysRegisteredWhenTheOldOneEnds)
{
    Ticker().StartTimer(5, "x", false);
    // Removes the id immediately, but the routine behind it ends at the next step. The new
    // countdown takes the id in between, and the old routine must not remove it on its way out.
    Ticker().StopTimer("x");
    EXPECT_FALSE(Ticker().IsTimerRunning("x")) << "stopping removes the id at once";
    Ticker().StartTimer(7, "x", false);
    Second(); // the stopped routine ends at this step
    EXPECT_TRUE(Ticker().IsTimerRunning("x"));
    // Seven seconds less one: the reading comes from the new countdown, not from the stopped one
    // of five.
    EXPECT_EQ(Ticker().TimerCounter("x"), "0:06");

    // Starting over a running id replaces it the same way.
    Ticker().StartTimer(20, "x", false);
    Second();
    EXPECT_EQ(Ticker().TimerCounter("x"), "0:19");
    // With the step above this makes 26 seconds, enough for all three countdowns to have run out,
    // so a replaced one that was still alive would add a second entry.
    for (int s = 0; s < 25; ++s)
        Second();
    EXPECT_THAT(completed, ElementsAre("x")) << "only the last countdown under the id completes";

    Ticker().StartTimer(9, "a", false);
    Ticker().StartTimer(9, "b", true);
    Ticker().StopAllTimers();
    EXPECT_FALSE(Ticker().IsTimerRunning(TickerService::AnyID));
    // Longer than the nine seconds of both timers, so neither the plain nor the looping one may
    // complete after being stopped.
    for (int s = 0; s < 12; ++s)
        Second();
    EXPECT_THAT(completed, ElementsAre("x"));
}

TEST_F(TickerTest, EachStepTakesAwayTheClockTimeSinceThePreviousOne)
{
    Ticker().StartTimer(120, "t", false);
    // The server clock jumps 30 seconds while the engine makes one second's worth of steps; 120 -
    // 30 = 90 shows that clock time is subtracted, not the number of steps.
    Advance(30); // the game spent half a minute in the background
    Step(60);
    EXPECT_EQ(Ticker().TimerCounterInSeconds("t"), "90");

    // Without a connection the device clock counts, not the server clock.
    Ticker().device = m_now;
    Ticker().online = false;
    Second();
    EXPECT_EQ(Ticker().TimerCounterInSeconds("t"), "89");
    // The server clock runs 500 seconds ahead, which must not count offline. Only the two device
    // seconds do: 89 - 2 = 87, shown as 1:27.
    Advance(500);
    Ticker().device = Ticker().device + TimeSpan::FromSeconds(2);
    Step(60);
    EXPECT_EQ(Ticker().TimerCounterInSeconds("t"), "87");
    EXPECT_EQ(Ticker().TimerCounter("t"), "1:27");
}

TEST_F(TickerTest, TheRewardTimerCountsDownToTheNextGift)
{
    Config("reward_config", "gifts", R"({"id":"gifts","rewardType":1,"delayType":0,"delays":[24]})");
    Config("reward_item_config", "g1", R"({"id":"g1","rewardConfigId":"gifts","index":0})");
    Config("reward_item_config", "g2", R"({"id":"g2","rewardConfigId":"gifts","index":1})");
    // The first gift is claimed two hours in the past and the clock is then put back. SetNow
    // changes m_now, so adding the same 7200 seconds returns to the starting time.
    SetNow(m_now - TimeSpan::FromSeconds(7200));
    Get<RewardStateModel>()->ClaimReward("gifts", "g1");
    SetNow(m_now + TimeSpan::FromSeconds(7200));

    // Has to precede the first use of Ticker(), whose Init then starts the reward timer.
    MirlSettingsData::Instance().SetIsRewardSystemEnabled(true);
    // The delay of 24 hours is 86400 seconds; less the 7200 already passed, 79200 remain. The
    // counter has no hours, so it shows 79200 / 60 = 1320 minutes.
    EXPECT_EQ(Ticker().TimerCounterInSeconds(TickerService::RewardTimerID), "79200");
    EXPECT_EQ(Ticker().TimerCounter(TickerService::RewardTimerID), "1320:00");
    EXPECT_EQ(Ticker().TimeInDays(TickerService::RewardTimerID), "1320:00") << "22 hours is less than a day";
    EXPECT_FALSE(Ticker().RewardTimerExpired());
    EXPECT_FLOAT_EQ(Ticker().GetRewardDelayInSeconds(), 86400);

    // Exactly the 79200 seconds that were left. No engine step follows, so the expiry is worked
    // out from the clock and not from the running countdown.
    Advance(22 * 3600.0);
    EXPECT_TRUE(Ticker().RewardTimerExpired());
    EXPECT_EQ(Ticker().RewardTimerCooldown(), 0);
    EXPECT_TRUE(Log().Contains(LogType::Log, "Timer expired"));
}

TEST_F(TickerTest, WithTheRewardSystemOffNothingStarts)
{
    // The call is made for its effect: it creates and initialises the service with the reward
    // system off. The reward id then reads its fallback of a single space.
    Ticker();
    EXPECT_FALSE(Ticker().IsTimerRunning(TickerService::AnyID));
    EXPECT_EQ(Ticker().TimerCounter(TickerService::RewardTimerID), " ");
}

TEST_F(TickerTest, AnEventTimerCountsDownToTheEventsEnd)
{
    auto iso = [](DateTime t) { return Platform::Json::FormatIsoDateTime(t.Ticks(), true); };
    // Ninety seconds ahead reads 1:30. The second event is 50 hours ahead and is shown as two
    // whole days, with the remaining two hours left out; the third ended a second ago, so it is
    // logged and gets no timer.
    Config("event_config", "E1", R"({"id":"E1","endTime":")" + iso(m_now + TimeSpan::FromSeconds(90)) + R"("})");
    Config("event_config", "E2",
           R"({"id":"E2","endTime":")" + iso(m_now + TimeSpan::FromSeconds(50 * 3600.0)) + R"("})");
    Config("event_config", "old", R"({"id":"old","endTime":")" + iso(m_now - TimeSpan::FromSeconds(1)) + R"("})");
    Ticker().StartEventTimer("E1");
    Ticker().StartEventTimer("E2");
    Ticker().StartEventTimer("old");
    EXPECT_EQ(Ticker().TimerCounter("E1"), "1:30");
    EXPECT_EQ(Ticker().TimeInDays("E2"), "2D left");
    EXPECT_FALSE(Ticker().IsTimerRunning("old"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "Event old expired!"));
}

TEST_F(TickerTest, CounterTextsAndNumbers)
{
    // Fractions round up to the next second before the split into minutes: 125.3 becomes 126, or
    // 2:06, and 59.2 becomes a full minute. Negative time is held at zero.
    for (auto [left, text] : {std::pair{125.3f, "2:06"},
                              {59.2f, "1:00"},
                              {60.0f, "1:00"},
                              {0.0f, "0:00"},
                              {-4.0f, "0:00"},
                              {3000.0f, "50:00"}})
        EXPECT_EQ(TickerService::CounterText(left), text) << left;
    // The whole text has to be a number. The fallback texts and "7x" give 0 rather than an error
    // or a partial value.
    for (auto [text, value] : {std::pair{"12.5", 12.5f}, {"Full", 0.0f}, {" ", 0.0f}, {"7x", 0.0f}})
        EXPECT_EQ(TickerService::GetFloat(text), value) << text;
}

TEST_F(TickerTest, AStopwatchMeasuresEngineTime)
{
    Ticker().StartStopwatch("w");
    // Ninety frames are 1.5 seconds of engine time. Neither clock is moved, so the stopwatch
    // cannot be reading them.
    Step(90);
    EXPECT_EQ(Ticker().StopwatchCounter("w"), "1.5");
    EXPECT_TRUE(Ticker().IsStopwatchRunning(TickerService::AnyID));
    Ticker().StopStopwatch("w");
    EXPECT_EQ(Ticker().StopwatchCounter("w"), "-");
    EXPECT_FALSE(Ticker().IsStopwatchRunning("w"));
}

TEST_F(TickerTest, AServiceGoneMidCountdownLeavesNoRoutineBehind)
{
    Ticker().StartTimer(5, "t", false);
    // Releases the test's hold on the service while its countdown still has five seconds to go.
    m_ticker.reset();
    for (int s = 0; s < 6; ++s) {
        // Clock and engine are moved directly instead of through Second(), which calls Ticker()
        // and would create a new service. Six seconds go past the end of the countdown, so a
        // surviving routine would have reported it.
        Advance(1);
        Step(60);
    }
    EXPECT_TRUE(completed.empty());
}

} // namespace

/*
 * Runs the server clock against the engine's frames and stored settings. The clock keeps a base
 * time from the last readable server text and a count of seconds that grows on a routine runner;
 * now is the sum of both, plus a debug skip. Set replaces the base and restarts the count, while
 * the pause and quit signals store both parts, from which a newly made clock goes on. The tests
 * therefore step frames, dispatch signals and remake clocks in a fixed order: store first, drop
 * the old clock, then make the new one.
 */
#include "framework/data/ServerTime.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using namespace Vostrel;

namespace {

// Counts the requests for the time and never answers them, so a Refresh cannot change the clock in
// these tests.
struct AskingSync : Data::ISyncService {
    void SyncData() override {}
    void GetServerTime() override { ++asked; }
    int asked = 0;
};

// A clock made the way the application context makes it: injected, then Init, counting on a
// routine runner of a scene object, in a zone without offset unless a test sets one.
class ServerTimeTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        // The engine has to be up first, because MakeBinder creates a scene object for the runner.
        EngineTest::SetUp();
        MakeBinder();
    }
    void TearDown() override
    {
        // The binder is released while the engine still exists, since it holds the runner whose
        // component lives in a scene.
        m_binder.reset();
        EngineTest::TearDown();
        // The time scale outlasts a single test. Without this, the test that sets it to 2 would
        // make later ones count twice as fast.
        Engine::Time::SetTimeScale(1);
    }

    void MakeBinder()
    {
        m_binder = std::make_unique<Platform::Ioc::InjectionBinder>();
        auto runner = std::make_shared<RoutineRunner>();
        runner->mb = Engine::SceneObject::Create("Runner")->AddComponent<RoutineRunnerBehaviour>();
        m_binder->Bind<IRoutineRunner>().ToValue(std::static_pointer_cast<IRoutineRunner>(runner));
        m_binder->Bind<Data::ISyncService>().ToValue(std::static_pointer_cast<Data::ISyncService>(sync));
        // Singletons, so that Dispatch reaches the same signal objects that the clocks listen to.
        m_binder->Bind<GamePausedSignal>().ToSingleton();
        m_binder->Bind<GameQuitSignal>().ToSingleton();
    }
    // Each call makes a separate clock, so two can live side by side. The offset is always set,
    // zero by default, which keeps the results independent of the zone of the machine.
    std::shared_ptr<ServerTime> MakeClock(TimeSpan utcOffset = TimeSpan())
    {
        auto clock = m_binder->Create<ServerTime>();
        clock->SetUtcOffset(utcOffset);
        return clock;
    }
    // Steps 60 frames for a second and one more, 181 for 3 seconds, so that the last second is
    // complete when the test looks.
    void StepSeconds(int seconds) { Step(seconds * 60 + 1); }
    template <class S> void Dispatch() { m_binder->GetInstance<S>()->Dispatch(); }

    static DateTime At(int year, int month, int day, int hour, int minute, int second)
    {
        return DateTime(year, month, day, hour, minute, second, 0, DateTime::Kind::Local);
    }

    std::shared_ptr<AskingSync> sync = std::make_shared<AskingSync>();
    std::unique_ptr<Platform::Ioc::InjectionBinder> m_binder;
};

TEST_F(ServerTimeTest, WithoutAServerTimeNowIsTheEarliestDatePlusTheSecondsCountedInGameTime)
{
    auto clock = MakeClock();
    EXPECT_EQ(clock->GetLocalTime(), DateTime::MinValue()) << "the device clock is never read";
    StepSeconds(3);
    EXPECT_EQ(clock->GetLocalTime(), DateTime::MinValue() + TimeSpan::FromSeconds(3));
    Engine::Time::SetTimeScale(2);
    StepSeconds(3);
    // 3 seconds at normal speed and 3 at double speed make 3 + 6 = 9.
    EXPECT_EQ(clock->TimeDiff(), TimeSpan::FromSeconds(9)) << "the count follows scaled time";

    Dispatch<GamePausedSignal>();
    // The old clock is dropped before the new one is made, so the 9 seconds can come from the
    // stored settings alone.
    clock.reset();
    EXPECT_EQ(MakeClock()->GetLocalTime(), DateTime::MinValue() + TimeSpan::FromSeconds(9))
        << "stored and read back, it goes on";
}

TEST_F(ServerTimeTest, AFreshServerTimeReplacesTheBaseAndCountsAgainFromZero)
{
    auto clock = MakeClock();
    StepSeconds(5);
    clock->Set("2015-01-01T12:00:00Z");
    EXPECT_EQ(clock->GetLocalTime(), At(2015, 1, 1, 12, 0, 0)) << "not 5 s ahead";
    EXPECT_THAT(Log().Messages(Engine::LogType::Log),
                testing::Contains("ServerTime: ServerTime.Set: serverTime=1/1/2015 12:00:00 PM "
                                  "timeDiff=00:00:00"));
    StepSeconds(2);
    EXPECT_EQ(clock->GetAsServerString(), "2015-01-01T12:00:02Z");

    clock->Set("noon, more or less");
    EXPECT_EQ(clock->GetLocalTime(), At(2015, 1, 1, 12, 0, 2)) << "an unreadable text changes nothing";
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 1u);
    StepSeconds(1);
    EXPECT_EQ(clock->GetLocalTime(), At(2015, 1, 1, 12, 0, 3)) << "and the count goes on";
}

TEST_F(ServerTimeTest, APauseStoresTheClockAndARestartGoesOnFromIt)
{
    auto clock = MakeClock();
    EXPECT_EQ(clock->GetPersistedServerTime(), DateTime::MinValue());
    clock->Set("2015-01-01T12:00:00Z");
    StepSeconds(7);
    Dispatch<GamePausedSignal>();
    Engine::StoredSettings::Reload(); // only what was saved remains
    // Base and count are stored apart: the text stays at 12:00:00 and the 7 seconds are a number
    // of their own. GetPersistedServerTime gives the base without them.
    EXPECT_EQ(Engine::StoredSettings::GetString(ServerTime::ServerTimeKey), "1/1/2015 12:00:00 PM");
    EXPECT_EQ(Engine::StoredSettings::GetInt(ServerTime::TimeDiffKey), 7);
    EXPECT_EQ(clock->GetPersistedServerTime(), At(2015, 1, 1, 12, 0, 0));

    StepSeconds(2);
    // Quitting stores as pausing does, now with 7 + 2 = 9 seconds. Clock and binder go before the
    // restart, and a new binder brings a runner for the new run.
    Dispatch<GameQuitSignal>();
    clock.reset();
    m_binder.reset();
    Restart();
    MakeBinder();
    clock = MakeClock();
    EXPECT_EQ(clock->GetLocalTime(), At(2015, 1, 1, 12, 0, 9));
    StepSeconds(1);
    EXPECT_EQ(clock->GetLocalTime(), At(2015, 1, 1, 12, 0, 10)) << "the restored clock counts on";
}

TEST_F(ServerTimeTest, AnUnreadableStoredTimeIsIgnoredAndLogged)
{
    Engine::StoredSettings::SetString(ServerTime::ServerTimeKey, "yesterday");
    // The count is readable although the time is not, so it is still used: the clock starts at the
    // earliest date plus 4 seconds.
    Engine::StoredSettings::SetInt(ServerTime::TimeDiffKey, 4);
    auto clock = MakeClock();
    EXPECT_EQ(clock->GetLocalTime(), DateTime::MinValue() + TimeSpan::FromSeconds(4));
    EXPECT_EQ(clock->GetPersistedServerTime(), DateTime::MinValue());
    EXPECT_GE(Log().Count(Engine::LogType::Error), 1u);
}

TEST_F(ServerTimeTest, ServerTextsTravelAsUtcAndTheDeviceSeesItsOwnZone)
{
    const TimeSpan plusTwo = TimeSpan(2 * TimeSpan::TicksPerHour);
    auto clock = MakeClock(plusTwo);
    EXPECT_EQ(clock->ToLocal("2015-01-01T12:00:00Z"), At(2015, 1, 1, 14, 0, 0));
    // The fraction is cut off, not rounded; 0.75 seconds would otherwise give 14:00:01.
    EXPECT_EQ(clock->ToLocal("2015-01-01T12:00:00.7500000Z"), At(2015, 1, 1, 14, 0, 0)) << "whole seconds";
    EXPECT_EQ(clock->ToLocal("not a time"), DateTime::MinValue());

    clock->Set("2015-01-01T12:00:00Z");
    StepSeconds(30);
    const DateTime t = At(2016, 6, 1, 9, 0, 0);
    // 09:00:00 less two hours is 07:00:00, and less the 30 counted seconds 06:59:30. ToLocal adds
    // the offset alone, so the way there and back loses those 30 seconds.
    EXPECT_EQ(clock->ToServerString(t), "2016-06-01T06:59:30Z") << "minus the offset and the counted seconds";
    EXPECT_EQ(clock->ToLocal(clock->ToServerString(t)), t - TimeSpan::FromSeconds(30));
    EXPECT_EQ(clock->GetAsServerString(), "2015-01-01T12:00:30Z");
    // The start of the day is free of the counted seconds: 06:00 less two hours is exactly
    // 04:00:00. A fraction, as in the next check, is written with seven digits when there is one.
    EXPECT_EQ(clock->GetTodayStart(), "2015-01-01T04:00:00Z") << "06:00 on the device";
    EXPECT_EQ(clock->ToServerString(t + TimeSpan(TimeSpan::TicksPerMillisecond * 250)), "2016-06-01T06:59:30.2500000Z");
}

TEST_F(ServerTimeTest, TheGameDayStartsAtSixOnTheSameCalendarDay)
{
    auto clock = MakeClock();
    EXPECT_EQ(clock->GetDateStart(At(2020, 5, 4, 14, 35, 0)), At(2020, 5, 4, 6, 0, 0));
    // A time before six gets the start of its own date, which lies ahead of it, not the start of
    // the day before.
    EXPECT_EQ(clock->GetDateStart(At(2020, 5, 4, 5, 10, 0)), At(2020, 5, 4, 6, 0, 0)) << "after the given time";
    EXPECT_EQ(ServerTime::TruncateTime(At(2020, 5, 4, 5, 10, 9)), At(2020, 5, 4, 12, 0, 0));
    // 1234567 ticks are about 123 milliseconds, which are dropped.
    EXPECT_EQ(ServerTime::TruncateMillisecs(At(2020, 5, 4, 5, 10, 9) + TimeSpan(1234567)), At(2020, 5, 4, 5, 10, 9));
}

TEST_F(ServerTimeTest, ANewDayBeginsAfterTheHourOfTheDayStart)
{
    auto clock = MakeClock();
    struct Case {
        const char* now;
        const char* lastStoredDay;
        bool newDay;
    };
    // After a day stored as 3 May 06:00, 06:59:59 on 4 May is not yet a new day and 07:00:00 is. A
    // day from 2 May is over even at 00:30, while one stored as 07:00 is not over at 08:00 the
    // next morning. The stored texts come in three forms, and all of them must be read without an
    // error.
    const Case cases[] = {
        {"2020-05-04T06:59:59Z", "05/03/2020 06:00:00", false}, {"2020-05-04T07:00:00Z", "05/03/2020 06:00:00", true},
        {"2020-05-04T23:00:00Z", "5/4/2020 6:00:00 AM", false}, {"2020-05-04T00:30:00Z", "05/02/2020 06:00:00", true},
        {"2020-05-04T08:00:00Z", "05/03/2020 07:00:00", false}, {"2020-05-04T08:00:00Z", "2020-05-03T06:00:00Z", true},
    };
    for (const Case& c : cases) {
        clock->Set(c.now);
        EXPECT_EQ(clock->IsNewDay(c.lastStoredDay), c.newDay) << c.now << " after " << c.lastStoredDay;
    }
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
    // An unreadable day is no new day and logs one error.
    EXPECT_FALSE(clock->IsNewDay("the day before"));
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 1u);
}

TEST_F(ServerTimeTest, TheDebugSkipMovesNowAndRefreshAsksTheSyncService)
{
    auto clock = MakeClock();
    clock->Set("2015-01-01T12:00:00Z");
    clock->SetSkipTimeForDebug(TimeSpan(TimeSpan::TicksPerHour));
    EXPECT_EQ(clock->GetLocalTime(), At(2015, 1, 1, 13, 0, 0));
    clock->Refresh();
    EXPECT_EQ(sync->asked, 1);
}

TEST_F(ServerTimeTest, AClockThatGoesAwayStopsCountingAndNoLongerListens)
{
    auto clock = MakeClock();
    auto second = MakeClock();
    StepSeconds(1);
    // The first clock goes after one second. If it still listened, it would write to the same key
    // on the pause; the value has to be the second clock's 1 + 2 = 3.
    clock.reset();
    StepSeconds(2);
    Dispatch<GamePausedSignal>();
    EXPECT_EQ(second->TimeDiff(), TimeSpan::FromSeconds(3));
    EXPECT_EQ(Engine::StoredSettings::GetInt(ServerTime::TimeDiffKey), 3) << "only the clock still alive stored";
}

} // namespace

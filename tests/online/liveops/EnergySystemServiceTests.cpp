// The energy tank: seeding, consuming, charging, lazy recharge on the server clock and the repairs
// of clock jumps.

#include "online/liveops/EnergySystemService.h"

#include "framework/core/QvPlayerPrefs.h"
#include "tests/online/liveops/LiveOpsFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class EnergyTest : public Testing::LiveOpsTest {
protected:
    // The base class is set up first, then the service under test is bound for the Get calls of
    // the tests.
    void SetUp() override
    {
        LiveOpsTest::SetUp();
        m_binder->Bind<EnergySystemService>().ToSingleton();
    }

    // The service on a tank of `max` units and `interval` seconds per unit.
    std::shared_ptr<EnergySystemService> Tank(int max, int interval = 300)
    {
        Parameter(EnergySystemService::MaxChargeKey, "int", std::to_string(max));
        Parameter(EnergySystemService::RechargeTimeKey, "string", std::to_string(interval));
        auto energy = Get<EnergySystemService>();
        // Tests that loop call this once a round. The flag keeps the later rounds from adding more
        // listeners, which would count one signal several times.
        if (!m_listening) {
            Get<EnergyChargeCompleteSignal>()->AddListener([this] { ++charged; });
            Get<EnergyConsumedCompleteSignal>()->AddListener([this] { ++consumed; });
            m_listening = true;
        }
        return energy;
    }
    // A tank holding `units`, with the first charge of the installation already past.
    std::shared_ptr<EnergySystemService> Holding(int units, int max = 10, int interval = 300)
    {
        auto energy = Tank(max, interval);
        // Without this mark the first ChargeEnergy would only start the clock and add nothing, as
        // TheFirstChargeOfAnInstallationOnlyStartsTheClock shows.
        QvPlayerPrefs::SetValue(EnergySystemService::FirstTimerKey, true);
        // Adds the difference, which may be negative: after a round that ended with 13 units,
        // Holding(8) adds -5.
        Wallet()->IncreaseCurrency(CurrenciesType::energy, units - Units());
        // Signals raised while the tank was being prepared do not count. consumed is not reset
        // here, so a test that loops has to do it itself.
        charged = 0;
        return energy;
    }
    void LastChargeAgo(double seconds)
    {
        // Stored as text, the way the model keeps it. A negative number of seconds puts the last
        // charge in the future.
        Get<EnergyStateModel>()->SetLastChargeTime((m_now - TimeSpan::FromSeconds(seconds)).ToString());
    }
    std::shared_ptr<CurrencyStateModel> Wallet() { return Get<CurrencyStateModel>(); }
    int Units() { return Wallet()->GetCurrencyAmount(CurrenciesType::energy); }

    int charged = 0;
    int consumed = 0;
    bool m_listening = false;
};

TEST_F(EnergyTest, TheDueUnitsAreAddedWhenTheTimeLeftIsAskedFor)
{
    auto energy = Holding(4);
    LastChargeAgo(1000);
    // 1000 seconds hold three whole intervals of 300, so asking for the time turns 4 units into 7.
    // One signal covers all three. The 100 seconds left over are dropped and a full interval is
    // shown.
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "5:00");
    EXPECT_EQ(energy->EnergyAmount(), 7);
    EXPECT_EQ(charged, 1);
    EXPECT_TRUE(Log().Contains(LogType::Log, "Charging energy by 3"));

    // The part of an interval that had passed is not carried over.
    Advance(299);
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "0:01");
    Advance(1);
    // A unit is due only once more than the interval has passed: at 300 seconds the display reads
    // 0:00 and the tank still holds 7, and at 301 it gains one and the clock starts again.
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "0:00") << "exactly one interval charges nothing yet";
    EXPECT_EQ(energy->EnergyAmount(), 7);
    Advance(1);
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "5:00");
    EXPECT_EQ(energy->EnergyAmount(), 8);
}

TEST_F(EnergyTest, AClockThatWentBackIsLoggedAndRestartsTheRecharge)
{
    auto energy = Holding(4);
    LastChargeAgo(-100);
    // The last charge lies 100 seconds ahead, so 300 + 100 = 400 seconds are left, or 6:40. This
    // first call also restarts the clock, which is why the next one shows a plain 5:00. The units
    // stay as they were.
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "6:40");
    EXPECT_TRUE(Log().Contains(LogType::Log,
                               "TimeLeftUntilNextCharge - possible time manipulation, time since last charge : -40"));
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "5:00");
    EXPECT_EQ(energy->EnergyAmount(), 4);
}

TEST_F(EnergyTest, AFullTankLongPastItsIntervalShowsTheFallbackTime)
{
    auto energy = Holding(10);
    LastChargeAgo(400);
    // 400 seconds into a 300 second interval would leave -100. A full tank takes no unit that
    // could restart the clock, so the whole interval is shown instead.
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "5:00");
    EXPECT_TRUE(Log().Contains(LogType::Error, "TimeLeftUntilNextCharge ERROR : 40"));
    EXPECT_EQ(energy->EnergyAmount(), 10);
    EXPECT_EQ(charged, 0);
}

TEST_F(EnergyTest, WithoutAMaximumTheTankIsEmptyAndFull)
{
    // With a maximum of 0, holding 0 units meets both limits at once, so the tank is empty and
    // full but not partial.
    auto energy = Tank(0);
    EXPECT_EQ(energy->EnergyAmount(), 0);
    EXPECT_TRUE(energy->IsEnergyEmpty());
    EXPECT_TRUE(energy->IsEnergyFull());
    EXPECT_FALSE(energy->IsEnergyPartial());
}

TEST_F(EnergyTest, ANewPlayerStartsWithAFullTankAnnouncedOnce)
{
    // Tank rather than Holding, because Holding puts energy into the wallet and this test needs a
    // wallet without any.
    auto energy = Tank(10);
    ASSERT_FALSE(Wallet()->GetCurrency(CurrenciesType::energy)) << "the shipped wallet holds no energy";
    // Asking for the amount is what fills the tank. The second call must find it filled and raise
    // no further signal.
    EXPECT_EQ(energy->EnergyAmount(), 10);
    EXPECT_EQ(energy->EnergyAmount(), 10);
    EXPECT_EQ(charged, 1);
    EXPECT_TRUE(energy->IsEnergyFull());
}

TEST_F(EnergyTest, ConsumingTakesOnlyWhatTheTankHolds)
{
    struct Case {
        int held, take, left, signals;
    };
    // Taking 3 from 2 is refused as a whole instead of emptying the tank, and raises no signal.
    // Taking 0 changes nothing but still counts as a consumption.
    for (const Case& c : {Case{2, 3, 2, 0}, Case{3, 3, 0, 1}, Case{5, 0, 5, 1}}) {
        SCOPED_TRACE(std::to_string(c.held) + " take " + std::to_string(c.take));
        auto energy = Holding(c.held);
        // Well inside the interval, so no recharge is due that could change the units while the
        // case runs.
        LastChargeAgo(10);
        consumed = 0;
        energy->ConsumeEnergy(c.take);
        EXPECT_EQ(Units(), c.left);
        EXPECT_EQ(consumed, c.signals);
        EXPECT_EQ(Get<EnergyStateModel>()->LastChargeTime(), (m_now - TimeSpan::FromSeconds(10)).ToString())
            << "consuming leaves the recharge clock alone";
    }
}

TEST_F(EnergyTest, ChargingFillsTheRoomLeftUnlessOverchargeIsAllowed)
{
    struct Case {
        int held, add;
        bool overcharge;
        int after, signals;
    };
    // With a maximum of 10, adding 5 to 8 is cut to the room of 2, or gives 13 when overcharge is
    // allowed. Adding -2 leaves 8 but still signals. A tank that is already full takes nothing
    // even with overcharge, so that flag lets a charge pass the maximum but not start from it.
    for (const Case& c :
         {Case{8, 5, false, 10, 1}, Case{8, 5, true, 13, 1}, Case{8, -2, false, 8, 1}, Case{10, 5, true, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.add) + (c.overcharge ? " over" : ""));
        auto energy = Holding(c.held);
        LastChargeAgo(50);
        energy->ChargeEnergy(c.add, c.overcharge);
        EXPECT_EQ(Units(), c.after);
        EXPECT_EQ(charged, c.signals);
        // Checks both directions: a charge that signals brings the elapsed time to zero, and the
        // full tank that does not signal keeps its 50 seconds.
        EXPECT_EQ(energy->CalcTimeSinceLastCharge() == TimeSpan(), c.signals == 1) << "a charge restarts the clock";
    }
}

TEST_F(EnergyTest, TheFirstChargeOfAnInstallationOnlyStartsTheClock)
{
    // Built without Holding, so the first charge of the installation is still to come.
    auto energy = Tank(10);
    Wallet()->IncreaseCurrency(CurrenciesType::energy, 4);
    LastChargeAgo(50);
    energy->ChargeEnergy(2, false);
    EXPECT_EQ(Units(), 4);
    EXPECT_EQ(charged, 0);
    EXPECT_TRUE(Log().Contains(LogType::Log, "First time run - skipping charge"));
    EXPECT_EQ(energy->CalcTimeSinceLastCharge(), TimeSpan());

    // The same call again now adds its 2 units, since the skipped one used up the first run.
    energy->ChargeEnergy(2, false);
    EXPECT_EQ(Units(), 6);
    EXPECT_EQ(charged, 1);
    EXPECT_FALSE(energy->FirstTimeRun());
}

TEST_F(EnergyTest, ALastChargeMoreThanAYearBackIsMovedOnByThePersistedServerTime)
{
    auto energy = Holding(4);
    LastChargeAgo(100);
    Get<ServerTime>()->OnGamePausedOrQuit(); // the server time when the game last went to the background
    Advance(2 * 365 * 86400.0);              // the server clock jumped ahead meanwhile
    // The last charge was 100 seconds before the saved server time, and the clock then moved on by
    // two years. The repair keeps that distance of 100 seconds and counts it from the new time,
    // which leaves 300 - 100 = 200 seconds, or 3:20.
    energy->AdjustForShiftInServerTime();
    EXPECT_EQ(Get<EnergyStateModel>()->LastChargeTime(), (m_now - TimeSpan::FromSeconds(100)).ToString());
    EXPECT_TRUE(Log().Contains(LogType::Log, "Adjusted for shift in server time - lastCharge:"));
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "3:20");

    // Within a year nothing is repaired.
    Log().Clear();
    // One day short of the 365, on the side where the last charge is left as it is.
    LastChargeAgo(364 * 86400.0);
    energy->AdjustForShiftInServerTime();
    EXPECT_FALSE(Log().ContainsAny("AdjustForShiftInServerTime"));
}

TEST_F(EnergyTest, TheDefaultFormatShowsMinutesAndTwoDigitSeconds)
{
    for (auto [seconds, text] : {std::pair{125, "2:05"}, {59, "0:59"}, {0, "0:00"}, {600, "10:00"}})
        EXPECT_EQ(EnergySystemService::DefaultTimeUntilNextChargeStringfier(seconds), text);
    auto energy = Holding(4);
    LastChargeAgo(10);
    // A caller's own format receives the seconds left as one number, 300 - 10 = 290, not split
    // into minutes.
    EXPECT_EQ(energy->TimeLeftUntilNextCharge([](int s) { return std::to_string(s) + "s"; }), "290s");
}

TEST_F(EnergyTest, AnIntervalThatIsNoPositiveWholeNumberKeepsTheDefaultAndIsReportedOnce)
{
    // "12s" belongs here because a number followed by other text must be refused as a whole, not
    // read as 12.
    for (const char* text : {"abc", "0", "-5", "12s"}) {
        SCOPED_TRACE(text);
        Parameter(EnergySystemService::RechargeTimeKey, "string", text);
        Get<GeneralParameterConfigModel>()->Load();
        Log().Clear();
        // Made by hand in each round, with only the two members it needs here, so that each text
        // meets a service that has not reported anything yet.
        EnergySystemService energy;
        energy.generalParameterConfigModel = Get<GeneralParameterConfigModel>();
        energy.logger = EngineLogger::Default();
        EXPECT_EQ(energy.MaxCooldownTimer(), 300);
        // Asked a second time on purpose: the answer must stay 300 and the error count below must
        // stay at one.
        EXPECT_EQ(energy.MaxCooldownTimer(), 300);
        EXPECT_EQ(Log().Count(LogType::Error), 1u);
    }
}

// The last charge is written and read back in the device's zone, whatever the zone is.
TEST_F(EnergyTest, TheLastChargeTextReadsBackInAnyZone)
{
    for (int hours : {-7, 0, 5}) {
        SCOPED_TRACE(hours);
        // The offset changes before the charge, so writing and reading both happen in the new
        // zone. If only one of them used it, the elapsed time would be off by whole hours, 25200
        // seconds for -7, instead of zero.
        Get<ServerTime>()->SetUtcOffset(TimeSpan::FromSeconds(hours * 3600.0));
        SetNow(m_now);
        auto energy = Holding(4);
        energy->ChargeEnergy(1, false);
        EXPECT_EQ(energy->CalcTimeSinceLastCharge(), TimeSpan());
        Advance(100);
        // 300 - 100 = 200 seconds, the same in each zone.
        EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "3:20");
    }
}

} // namespace

// The energy counter in a test scene: the look for an empty, a partial and a full tank, the
// once-a-second time left that charges the tank while the counter is on, and the refresh on a
// consumption; the reward button's clock refresh after a pause.

#include "online/views/EnergyCounterView.h"
#include "online/views/RewardButtonView.h"

#include "engine/ui/Text.h"
#include "framework/core/QvPlayerPrefs.h"
#include "tests/online/views/ViewsFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Vostrel::Views::EnergyCounterView;

namespace {

// The refs are names of the children below, so renaming a child means changing its ref, Label and
// Shown together. The full look has two objects, which shows that the whole list is switched and
// not just its first entry.
const char* const EnergyCounterObject = R"({"name": "EnergyCounter",
    "components": [{"type": "EnergyCounterView", "fields": {
        "emptyEnergyList": [{"ref": "Empty"}],
        "partialEnergyList": [{"ref": "Partial"}],
        "fullEnergyList": [{"ref": "Full"}, {"ref": "FullGlow"}],
        "energyCounter": {"ref": "Amount", "component": "Text"},
        "timerCounter": {"ref": "Timer", "component": "Text"}}}],
    "children": [{"name": "Empty"}, {"name": "Partial"}, {"name": "Full"}, {"name": "FullGlow"},
                 {"name": "Amount", "components": [{"type": "Text"}]},
                 {"name": "Timer", "components": [{"type": "Text"}]}]})";

class EnergyCounterViewTest : public Testing::ViewsTest {
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        m_binder->Bind<EnergySystemService>().ToSingleton();
    }
    // A tank of `max` units, 300 s a unit, holding `units`, last charged now; then the counter.
    Engine::SceneObject* Counter(int units, int max)
    {
        Parameter(EnergySystemService::MaxChargeKey, "int", std::to_string(max));
        Parameter(EnergySystemService::RechargeTimeKey, "string", "300");
        QvPlayerPrefs::SetValue(EnergySystemService::FirstTimerKey, true);
        auto energy = Get<EnergySystemService>();
        // IncreaseCurrency takes a difference, so the tank ends at exactly the wanted amount
        // whatever it held: with 5 in it and 3 wanted, the change is -2.
        Get<CurrencyStateModel>()->IncreaseCurrency(CurrenciesType::energy, units - energy->EnergyAmount());
        // Charging counts from this moment, so a tank that is not full starts with the whole 300
        // s, shown as 5:00.
        Get<EnergyStateModel>()->SetLastChargeTime(m_now.ToString());
        Share<EnergySystemService>();
        Share<EnergyChargeCompleteSignal>();
        Share<EnergyConsumedCompleteSignal>();
        Engine::SceneObject* counter = Build(EnergyCounterObject);
        Step();
        return counter;
    }
    static std::string Label(Engine::SceneObject* counter, const char* name)
    {
        return Child(counter, name)->GetComponent<Engine::Text>()->GetText();
    }
    // The names of the look objects shown.
    static std::vector<std::string> Shown(Engine::SceneObject* counter)
    {
        // The result follows the order of the names in the loop, and the ordered comparisons in
        // the tests rely on it.
        std::vector<std::string> shown;
        for (const char* name : {"Empty", "Partial", "Full", "FullGlow"})
            if (Child(counter, name)->ActiveSelf())
                shown.push_back(name);
        return shown;
    }
    // Runs frames at 60 to the second. This does not move the clock the energy is charged by;
    // Advance does that, so the tests use both.
    void Seconds(int seconds) { Step(seconds * 60); }
};

struct LookCase {
    int units, max;
    const char* amount;
    std::vector<std::string> shown;
    const char* timer;
};

class EnergyCounterLookTest : public EnergyCounterViewTest, public testing::WithParamInterface<LookCase> {};

// An empty tank of no units is full too, and the full look wins.
TEST_P(EnergyCounterLookTest, TheLookFitsTheTank)
{
    const LookCase& c = GetParam();
    Engine::SceneObject* counter = Counter(c.units, c.max);
    EXPECT_EQ(Label(counter, "Amount"), c.amount);
    EXPECT_THAT(Shown(counter), testing::ElementsAreArray(c.shown));
    EXPECT_EQ(Label(counter, "Timer"), c.timer);
}

// The last row covers a tank of size 0, where empty and full hold at once. A full tank shows the
// word Full in place of a time.
INSTANTIATE_TEST_SUITE_P(Tanks, EnergyCounterLookTest,
                         testing::Values(LookCase{0, 5, "0", {"Empty"}, "5:00"},
                                         LookCase{3, 5, "3", {"Partial"}, "5:00"},
                                         LookCase{5, 5, "5", {"Full", "FullGlow"}, "Full"},
                                         LookCase{0, 0, "0", {"Full", "FullGlow"}, "Full"}));

TEST_F(EnergyCounterViewTest, WhileOnTheCounterChargesTheTankOnceASecondAndStopsWhenDisabled)
{
    Engine::SceneObject* counter = Counter(3, 5);
    EXPECT_TRUE(Log().ContainsAny("Updating the energy display and restarting the counter"));
    // 299 of the 300 s have passed, so one is left; the second of frames lets the once-a-second
    // routine write it.
    Advance(299);
    Seconds(1);
    EXPECT_EQ(Label(counter, "Timer"), "0:01");
    // Now 301 s have passed and one unit is added, 3 to 4. The timer then reads 5:00 and not 4:59:
    // the extra second is not carried into the next unit.
    Advance(2);
    Seconds(1);
    EXPECT_EQ(Label(counter, "Amount"), "4") << "the charge signal refreshed the view";
    EXPECT_EQ(Label(counter, "Timer"), "5:00");

    auto* view = counter->GetComponent<EnergyCounterView>();
    view->SetEnabled(false);
    Advance(301);
    Seconds(3);
    EXPECT_EQ(Label(counter, "Amount"), "4") << "no routine runs while the view is off";
    // The same message was logged when the counter was built. Without clearing, the check below
    // would pass on that old entry.
    Log().Clear();
    view->SetEnabled(true);
    EXPECT_TRUE(Log().ContainsAny("Updating the energy display and restarting the counter"));
    // One frame is enough: the time missed while the view was off is charged right after enabling,
    // not a second later.
    Step();
    EXPECT_EQ(Label(counter, "Amount"), "5");
    EXPECT_EQ(Label(counter, "Timer"), "Full");
    EXPECT_THAT(Shown(counter), testing::ElementsAre("Full", "FullGlow"));
}

TEST_F(EnergyCounterViewTest, AConsumptionRefreshesTheCounterUntilItIsDestroyed)
{
    Engine::SceneObject* counter = Counter(5, 5);
    // No frame is stepped before the checks, so the view must refresh within the call itself.
    Get<EnergySystemService>()->ConsumeEnergy(5);
    EXPECT_EQ(Label(counter, "Amount"), "0");
    EXPECT_THAT(Shown(counter), testing::ElementsAre("Empty"));

    Engine::Object::Destroy(counter);
    Step();
    // The signal is still raised after the view has gone. A listener left behind would act on a
    // destroyed object here; the amount going from 0 to 2 shows that the charge went through.
    Get<EnergySystemService>()->ChargeEnergy(2, false); // reaches no destroyed view
    EXPECT_EQ(Get<EnergySystemService>()->EnergyAmount(), 2);
}

// Stands in for the sync service and only counts the requests for the server time.
struct ServerTimeAsks : Data::ISyncService {
    void SyncData() override {}
    void GetServerTime() override { ++asked; }
    int asked = 0;
};

TEST_F(EnergyCounterViewTest, TheRewardButtonAsksForTheServerTimeOnResumeOnly)
{
    auto asks = std::make_shared<ServerTimeAsks>();
    // The counting service is put in before the button is built, so a request made during building
    // would also show in the zero expected after the pause.
    Get<ServerTime>()->syncService = asks;
    Share<ServerTime>();
    Build(R"({"name": "RewardButton", "components": [{"type": "RewardButtonView"}]})");
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(asks->asked, 0);
    // The argument false means that the application resumes, and that alone must ask, exactly
    // once.
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(asks->asked, 1);
    EXPECT_TRUE(Log().ContainsAny("RewardButtonView - Requesting refresh of server time"));
}

} // namespace

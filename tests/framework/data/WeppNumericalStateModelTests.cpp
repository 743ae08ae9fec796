// Bounded counters by key in one state row.

#include "framework/data/WeppNumericalStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <algorithm>
#include <climits>

using namespace Quorvane;

namespace {

// A bounded counter with an infinity mark, as the studio's numerical values keep it.
class Counter {
public:
    int Value() const { return m_value; }
    bool IsInfinity() const { return m_value == INT_MAX; }
    // Infinity is the value INT_MAX itself, set without regard to the maximum. Passing false
    // changes nothing; a finite value comes back through Init.
    void SetInfinity(bool infinity)
    {
        if (infinity)
            m_value = INT_MAX;
    }
    void Init(int amount, int min, int max)
    {
        m_min = min;
        m_max = max;
        m_value = std::clamp(amount, min, max);
    }
    bool IsSufficient(int amount) const { return m_value >= amount; }
    // An amount of zero or less is refused with false. On an infinite counter a positive amount
    // reports success but changes nothing, so INT_MAX + amount is never computed.
    bool Increase(int amount)
    {
        if (amount <= 0 || IsInfinity())
            return amount > 0;
        m_value = std::min(m_max, m_value + amount);
        return true;
    }
    // Taking more than there is succeeds and stops at the minimum. Callers that need the full
    // amount ask IsSufficient first.
    bool Decrease(int amount)
    {
        if (amount <= 0 || IsInfinity())
            return amount > 0;
        m_value = std::max(m_min, m_value - amount);
        return true;
    }
    Counter Clone() const
    {
        Counter copy;
        copy.m_value = m_value;
        return copy;
    }
    // The names and their order here are those of the stored JSON, as the row expected for "stars"
    // shows.
    template <class V> void Fields(V& v) { v("Value", m_value)("Min", m_min)("Max", m_max); }

private:
    int m_value = 0;
    int m_min = 0;
    int m_max = 0;
};

struct CoinsState : WeppNumericalStateData<Counter> {
    std::string GetStateName() const override { return "weppCurrencyState"; }
    CoinsState Create() const { return CoinsState(); }
    CoinsState Clone() const { return CloneAs<CoinsState>(); }
};

class CoinsModel : public WeppNumericalStateModel<CoinsState, Counter> {};

class NumericalStateTest : public Testing::EconomyTest {
protected:
    // The model has to be bound before it is asked for, and both need what the base set-up
    // prepares.
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<CoinsModel>().ToSingleton();
        m_coins = Get<CoinsModel>();
    }
    std::shared_ptr<CoinsModel> m_coins;
};

TEST_F(NumericalStateTest, EntriesStayWithinTheirBoundsAndEveryChangeSaves)
{
    // The change reports success although the value stays at min(0, 0 + 5) = 0.
    EXPECT_TRUE(m_coins->Increase("stars", 5));
    EXPECT_EQ(m_coins->GetValue("stars"), 0) << "an entry never initialised has maximum 0";
    EXPECT_EQ(StoredState("weppCurrencyState"), R"({"dataDic":{"stars":{"Value":0,"Min":0,"Max":0}}}|1)");

    m_coins->Init("coins", 10, 0, 100);
    // 10 + 95 = 105 is cut to 100, and the 150 taken next would give -50, which is raised to 0.
    m_coins->Increase("coins", 95);
    EXPECT_EQ(m_coins->GetValue("coins"), 100);
    m_coins->Decrease("coins", 150);
    EXPECT_EQ(m_coins->GetValue("coins"), 0);
    EXPECT_FALSE(m_coins->IsSufficient("coins", 1));

    m_coins->SetInfinity("lives", true);
    m_coins->Decrease("lives", 3);
    EXPECT_TRUE(m_coins->IsInfinity("lives"));
    // The count covers every key touched so far: "stars", "coins" and "lives", whether or not Init
    // was called for it.
    EXPECT_EQ(m_coins->GetState().ToLogString(), "weppCurrencyState: data cout [3]");

    CoinsState copy = m_coins->GetState().Clone();
    EXPECT_EQ(copy.dataDic.at("lives").Value(), INT_MAX);
}

} // namespace

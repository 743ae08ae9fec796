// The wallet: amounts per currency, saved on every change and announced by signals.

#include "framework/data/CurrencyStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class WalletTest : public Testing::EconomyTest {
protected:
    // The listeners write signals to one list in the order they arrive. The increasing and
    // decreasing ones also read the wallet at that moment, which shows whether a signal comes
    // before or after the change. The base set-up has to run first, since it makes the binder that
    // Get uses.
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_wallet = Get<CurrencyStateModel>();
        Get<CurrencyIncreasingSignal>()->AddListener([this](GameElementData a) {
            m_events.push_back("increasing " + a.key + " seen " + std::to_string(m_wallet->GetCurrencyAmount(a.key)));
        });
        Get<CurrencyDecreasingSignal>()->AddListener([this](GameElementData a) {
            m_events.push_back("decreasing " + a.key + " seen " + std::to_string(m_wallet->GetCurrencyAmount(a.key)));
        });
        Get<UpdateCurrencySignal>()->AddListener([this](const CurrencyStateData& data) {
            m_events.push_back("update " + std::to_string(data.currencies.size()));
        });
        Get<InsufficientCurrencySignal>()->AddListener(
            [this](const CurrencyStateData&) { m_events.push_back("insufficient"); });
    }
    std::shared_ptr<CurrencyStateModel> m_wallet;
    std::vector<std::string> m_events;
};

TEST_F(WalletTest, IncreasesCreateEntriesAndTakeAnyAmount)
{
    EXPECT_TRUE(m_wallet->IncreaseCurrency(CurrenciesType::soft, 50));
    // An amount of 0 still creates the entry, which is why the next update reports two currencies.
    EXPECT_TRUE(m_wallet->IncreaseCurrency(GameElementData(GameElementType::Currency, "gems", 0)));
    EXPECT_TRUE(m_wallet->IncreaseCurrency(CurrenciesType::soft, -70));

    EXPECT_EQ(m_wallet->GetCurrencyAmount(CurrenciesType::soft), -20) << "no floor for increases";
    EXPECT_EQ(m_wallet->GetCurrency("gems")->value, 0);
    // A currency never added reads as absent here and as -1 from GetIndex, while gems with 0 is
    // present.
    EXPECT_FALSE(m_wallet->GetCurrency("hard"));
    EXPECT_EQ(m_wallet->GetIndex("hard"), -1);
    // The increasing signal comes before the change and still sees the old amount (0, 0, then 50);
    // the update signal follows it. The last step is 50 - 70 = -20.
    EXPECT_THAT(m_events, testing::ElementsAre("increasing soft seen 0", "update 1", "increasing gems seen 0",
                                               "update 2", "increasing soft seen 50", "update 2"));
    EXPECT_EQ(StoredState("currencyState"),
              R"({"currencies":[{"type":0,"key":"soft","value":-20},{"type":0,"key":"gems","value":0}]}|1)");
}

TEST_F(WalletTest, ADecreaseIsTakenOnlyWhenCoveredAndSaysSo)
{
    m_wallet->IncreaseCurrency(CurrenciesType::soft, 40);
    m_events.clear();

    // The entry exists but holds 40 of the 100 asked, so the call just returns false. The
    // insufficient signal below is for a currency without an entry.
    EXPECT_FALSE(m_wallet->DecreaseCurrency(CurrenciesType::soft, 100));
    EXPECT_TRUE(m_events.empty()) << "too little is no signal at all";
    EXPECT_EQ(m_wallet->GetCurrencyAmount(CurrenciesType::soft), 40);

    EXPECT_FALSE(m_wallet->DecreaseCurrency(CurrenciesType::hard, 1));
    EXPECT_THAT(m_events, testing::ElementsAre("insufficient"));

    m_events.clear();
    // A holding of 40 covers -5, so the check for enough does not stop it; the subtraction does,
    // with an error in the log and the amount unchanged.
    EXPECT_FALSE(m_wallet->DecreaseCurrency(CurrenciesType::soft, -5)) << "refused by the subtraction";
    EXPECT_TRUE(Log().Contains(LogType::Error, "Value cannot be negative"));
    EXPECT_EQ(m_wallet->GetCurrencyAmount(CurrenciesType::soft), 40);

    m_events.clear();
    // Spending the whole amount is allowed, and the entry stays with 0, so the update still counts
    // one currency.
    EXPECT_TRUE(m_wallet->DecreaseCurrency(CurrenciesType::soft, 40));
    EXPECT_THAT(m_events, testing::ElementsAre("decreasing soft seen 40", "update 1"));
    EXPECT_EQ(m_wallet->GetCurrencyAmount(CurrenciesType::soft), 0);
}

TEST_F(WalletTest, ListsAreTestedUpToTheFirstFailureAndTakenOneByOne)
{
    m_wallet->IncreaseCurrency(CurrenciesType::soft, 10);
    m_events.clear();
    // Neither currency has an entry, so testing both would send the signal twice; the single
    // signal shows that the test stops at the first.
    const std::vector<GameElementData> costs{GameElementData::CreateCurrency(CurrenciesType::hard, 1),
                                             GameElementData::CreateCurrency(CurrenciesType::energy, 1)};
    EXPECT_FALSE(m_wallet->SufficientCurrency(costs));
    EXPECT_THAT(m_events, testing::ElementsAre("insufficient")) << "the second amount is not tested";
    // An empty list costs nothing and passes.
    EXPECT_TRUE(m_wallet->SufficientCurrency(std::vector<GameElementData>{}));

    // Each cost is checked against what the earlier ones left: 10 - 4 = 6, and 6 does not cover 7.
    // The result is false, yet the 4 is not given back.
    EXPECT_FALSE(m_wallet->DecreaseCurrency(
        std::vector<GameElementData>{GameElementData::CreateCurrency(CurrenciesType::soft, 4),
                                     GameElementData::CreateCurrency(CurrenciesType::soft, 7)}));
    EXPECT_EQ(m_wallet->GetCurrencyAmount(CurrenciesType::soft), 6) << "the first is taken, the second refused";
}

TEST_F(WalletTest, ARestrictionReadsTheAmountWhateverItsType)
{
    m_wallet->IncreaseCurrency(CurrenciesType::soft, 10);
    // The key alone selects the amount, so type Item reads the soft currency too. The limit is
    // inclusive: 10 meets 10, but not 11.
    EXPECT_TRUE(m_wallet->VerifyRestriction(GameElementData(GameElementType::Item, "soft", 10)));
    EXPECT_FALSE(m_wallet->VerifyRestriction(GameElementData(GameElementType::Currency, "soft", 11)));
}

} // namespace

// Rewards and restrictions: restriction checks, delays and streaks, the bonuses, weighted draws,
// and the mystery box drawing through the service.

#include "online/liveops/RewardService.h"

#include "engine/core/Random.h"
#include "tests/online/liveops/LiveOpsFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;
using testing::ElementsAre;

namespace {

// Serves both as input and as the expected value, since the tests compare granted elements with it
// by equality.
GameElementData Soft(int value) { return GameElementData(GameElementType::Currency, "soft", value); }

// Rewards and items are written as config rows and claims are made through the bound service;
// results are then read from the wallet, the inventory and the reward history. Every announcement
// of unmet restrictions is collected in notMet.
class RewardServiceTest : public Testing::LiveOpsTest {
protected:
    void SetUp() override
    {
        LiveOpsTest::SetUp();
        // The service itself answers the models' reward contract.
        m_binder->Unbind<Data::IRewardService>();
        // One singleton answers for both types, so flags a test sets on the service, such as
        // socialFactor, also apply when a model reaches it through the contract. The earlier
        // binding has to be gone before this one is made.
        m_binder->Bind<Data::IRewardService, RewardService>().To<RewardService>().ToSingleton();
        Get<RestrictionsNotMetSignal>()->AddListener(
            [this](std::vector<GameElementData> unmet) { notMet.push_back(unmet); });
    }

    // A reward row; `fields` are extra JSON members ("rvFactor":2,...).
    void Reward(const std::string& id, RewardType type, DelayType delayType, const std::string& delays,
                const std::string& fields = {})
    {
        // `delays` is a JSON array given as text, such as "[1]", and is pasted in unquoted.
        // `fields` gets its leading comma here, so callers pass members without one; an empty
        // string adds nothing.
        Config("reward_config", id,
               R"({"id":")" + id + R"(","rewardType":)" + std::to_string(static_cast<int>(type)) + R"(,"delayType":)" +
                   std::to_string(static_cast<int>(delayType)) + R"(,"delays":)" + delays +
                   (fields.empty() ? "" : "," + fields) + "}");
    }
    // An item granting `soft` coins; `fields` are extra JSON members.
    void Item(const std::string& rewardId, const std::string& id, int index, int soft, const std::string& fields = {})
    {
        // The granted element is the JSON twin of Soft(soft), so a claim without bonuses compares
        // equal to it. The index, not the order of the calls, sets the item's place within its
        // reward.
        Config("reward_item_config", id,
               R"({"id":")" + id + R"(","rewardConfigId":")" + rewardId + R"(","index":)" + std::to_string(index) +
                   R"(,"rewards":[{"type":0,"key":"soft","value":)" + std::to_string(soft) + "}]" +
                   (fields.empty() ? "" : "," + fields) + "}");
    }
    void ClaimedAt(const std::string& rewardId, const std::string& itemId, DateTime when)
    {
        // The state model stamps a claim with the current time, so the clock is moved for the call
        // and put back afterwards. Going to the model directly records the claim without paying
        // the item into the wallet.
        const DateTime saved = m_now;
        SetNow(when);
        Get<RewardStateModel>()->ClaimReward(rewardId, itemId);
        SetNow(saved);
    }
    std::shared_ptr<RewardService> Service() { return Get<RewardService>(); }
    int SoftHeld() { return Get<CurrencyStateModel>()->GetCurrencyAmount(CurrenciesType::soft); }
    // Just an id and a weight, enough for the static weight functions, which need no config rows.
    static RewardItemConfigData Weighted(const std::string& id, float weight)
    {
        RewardItemConfigData item;
        item.id = id;
        item.weight = weight;
        return item;
    }

    // One entry per announcement, each holding the restrictions that failed together. Tests clear
    // it between checks.
    std::vector<std::vector<GameElementData>> notMet;
};

TEST_F(RewardServiceTest, OnlyTheUnmetRestrictionsAreAnnounced)
{
    Config("item_config", "crown", R"({"id":"crown"})");
    Reward("shop", RewardType::Random, DelayType::None, "[]",
           R"("restrictions":[{"type":0,"key":"soft","value":100},{"type":1,"key":"crown","value":1}])");
    // 150 coins cover the 100 required, which leaves the crown as the single unmet restriction and
    // the sole element of the announcement.
    Get<CurrencyStateModel>()->IncreaseCurrency(Soft(150));
    EXPECT_FALSE(Service()->VerifyRestrictions("shop"));
    ASSERT_EQ(notMet.size(), 1u);
    EXPECT_THAT(notMet[0], ElementsAre(GameElementData::CreateItem("crown", 1)));
    // Cleared so that the check at the end proves the successful verification announced nothing.
    notMet.clear();
    Get<InventoryStateModel>()->IncreaseQuantity("crown", 1);
    EXPECT_TRUE(Service()->VerifyRestrictions("shop"));
    EXPECT_TRUE(notMet.empty());
}

TEST_F(RewardServiceTest, EachKindOfRestrictionIsCheckedAgainstItsOwnState)
{
    // The experience and the progress counter are set apart from each other: "xp" is compared with
    // the 5 added here, "stars" with its own counter of 3.
    auto progress = Get<ProgressStateModel>();
    progress->SetProgress(GameElementData::CreateState("stars", 3));
    progress->IncreaseXp(5);
    struct Case {
        GameElementData restriction;
        bool met;
    };
    // Missing entries differ by kind. An empty wallet counts as 0 and so meets Soft(0), but a
    // counter that was never set fails even when 0 is asked of it. A value equal to the
    // requirement is enough.
    const std::vector<Case> cases = {
        {Soft(0), true},
        {Soft(1), false},                                                    // no wallet entry counts as 0
        {GameElementData::CreateItem("hat", 1), false},                      // nor does a missing item
        {GameElementData::CreateState("xp", 5), true},                       // experience
        {GameElementData::CreateState("xp", 6), false},                      //
        {GameElementData::CreateState("stars", 3), true},                    // a progress counter
        {GameElementData::CreateState("comets", 0), false},                  // a counter the state lacks
        {GameElementData(static_cast<GameElementType>(7), "odd", 99), true}, // an unknown kind passes
    };
    auto verifier = Get<RestrictionVerifier>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restriction.ToString());
        notMet.clear();
        EXPECT_EQ(verifier->VerifyRestrictions({c.restriction}), c.met);
        EXPECT_EQ(notMet.size(), c.met ? 0u : 1u);
    }
    // With no restrictions there is nothing to fail, so the check passes silently.
    notMet.clear();
    EXPECT_TRUE(verifier->VerifyRestrictions({}));
    EXPECT_TRUE(notMet.empty());
}

TEST_F(RewardServiceTest, ADailyDelayCountsFromTheTimeOfTheLastClaim)
{
    Reward("daily", RewardType::NonConsecutive, DelayType::Days, "[1]");
    Item("daily", "d1", 0, 5);
    Item("daily", "d2", 1, 7);
    // Claimed at 23:00 on the 9th, so the next item is due at 23:00 on the 10th. Midnight and
    // 22:59:59 both fall short, which shows that the day runs from the claim and not from the
    // calendar.
    ClaimedAt("daily", "d1", DateTime(2024, 3, 9, 23, 0, 0));
    struct Case {
        DateTime now;
        bool due;
    };
    for (const Case& c : {Case{{2024, 3, 10, 0, 0, 0}, false}, Case{{2024, 3, 10, 22, 59, 59}, false},
                          Case{{2024, 3, 10, 23, 0, 0}, true}}) {
        SetNow(c.now);
        EXPECT_EQ(Service()->EligbleForReward("daily"), c.due) << c.now.ToString();
    }
    // The clock still stands at the last case, when the reward is due. The item d1 is already in
    // the history, so d2 with its 7 coins comes next.
    EXPECT_THAT(Service()->CollectReward("daily"), ElementsAre(Soft(7)));
    // Still 7 and not 12, because ClaimedAt recorded d1 without paying it out.
    EXPECT_EQ(SoftHeld(), 7);
    EXPECT_TRUE(Service()->CollectReward("daily").empty()) << "the next one waits a day again";
    EXPECT_EQ(SoftHeld(), 7);
}

TEST_F(RewardServiceTest, AConsecutiveStreakBrokenByMoreThanItsDelayRestarts)
{
    Reward("streak", RewardType::Consecutive, DelayType::Days, "[1]");
    Item("streak", "s1", 0, 1);
    Item("streak", "s2", 1, 2);
    Item("streak", "s3", 2, 3);
    struct Case {
        DateTime lastClaim;
        bool broken;
        int granted;
    };
    // With s1 and s2 claimed, an intact streak gives s3 and its 3 coins; a broken one goes back to
    // s1 and 1 coin. A claim on the previous calendar day keeps the streak even when more than 24
    // hours have passed.
    for (const Case& c : {Case{{2024, 3, 9, 11, 0, 0}, false, 3},   // yesterday, more than 24 h ago
                          Case{{2024, 3, 8, 20, 0, 0}, true, 1}}) { // two calendar days back
        SCOPED_TRACE(c.lastClaim.ToString());
        // Drops the claims of the case before, which would otherwise move the position in the
        // streak.
        Service()->ResetState("streak");
        // The three days between the two claims do not break the streak in the first case: what
        // counts is the time since the latest claim.
        ClaimedAt("streak", "s1", c.lastClaim - TimeSpan::FromDays(3));
        ClaimedAt("streak", "s2", c.lastClaim);
        // Asked before collecting, because the collection records a new claim and with it a new
        // latest time.
        EXPECT_EQ(Service()->TimeForConsecutiveRewardPassed("streak"), c.broken);
        EXPECT_THAT(Service()->CollectReward("streak"), ElementsAre(Soft(c.granted)));
    }
    // The second case ran last and restarted the streak, so its earlier claims are gone and index
    // 0 stands alone.
    EXPECT_THAT(Get<RewardStateModel>()->GetRewardIndexHistory("streak"), ElementsAre(0)) << "a fresh streak";
}

TEST_F(RewardServiceTest, TheBonusesMultiplyAndRoundHalvesToEven)
{
    // Products ending in .5 go to the even neighbour: 0.5 x 5 = 2.5 gives 2, 0.5 x 7 = 3.5 gives
    // 4, and 1.5 x 3 = 4.5 gives 4. Rounding halves up would give 3, 4 and 5.
    for (auto [factor, value, result] :
         {std::tuple{2.0f, 3, 6}, {1.5f, 6, 9}, {0.5f, 5, 2}, {0.5f, 7, 4}, {1.5f, 3, 4}, {2.5f, 1, 2}, {1.0f, -3, -3}})
        EXPECT_EQ(RewardService::ApplyFactor(factor, value), result) << factor << " x " << value;

    // Both rewards have the same two factors, but doubleFactor lets this one combine them: 3 x 2 x
    // 1.5 = 9. Without it, "single" applies just the video factor when both are active, giving 6.
    Reward("video", RewardType::Random, DelayType::None, "[]",
           R"("rvFactor":2,"socialFactor":1.5,"doubleFactor":true)");
    Item("video", "coins", 0, 3, R"("weight":1,"allowRVFactor":true,"allowSocialFactor":true)");
    Reward("single", RewardType::Random, DelayType::None, "[]", R"("rvFactor":2,"socialFactor":1.5)");
    Item("single", "plain", 0, 3, R"("weight":1,"allowRVFactor":true,"allowSocialFactor":true)");
    Item("single", "strict", 1, 3, R"("weight":1)");
    auto service = Service();
    struct Case {
        const char* item;
        bool rv, social;
        int value;
    };
    // The order matters. The fourth case does not activate the video factor and expects 4, from 3
    // x 1.5 = 4.5, so the third case must have used it up. The "strict" item allows neither bonus
    // and stays at 3.
    for (const Case& c : {Case{"coins", true, false, 6}, Case{"coins", true, true, 9}, Case{"plain", true, true, 6},
                          Case{"plain", false, true, 4}, Case{"strict", true, true, 3}}) {
        SCOPED_TRACE(std::string(c.item) + (c.rv ? " rv" : "") + (c.social ? " social" : ""));
        service->socialFactor = c.social;
        // The factor is activated on the reward, not on the item, so the item's name is mapped to
        // its reward first.
        if (c.rv)
            service->ActivateRVFactor(c.item == std::string("coins") ? "video" : "single");
        EXPECT_THAT(service->ClaimItemConfigId(c.item), ElementsAre(Soft(c.value)));
    }
    EXPECT_FALSE(service->rvFactors["single"]) << "an item without the bonus still used it up";
    // Each claim was also paid into the wallet at its multiplied value.
    EXPECT_EQ(SoftHeld(), 6 + 9 + 6 + 4 + 3);
}

TEST_F(RewardServiceTest, TheRangeMultiplierIsDrawnAndLoggedButChangesNothing)
{
    Reward("range", RewardType::Random, DelayType::None, "[]");
    Item("range", "wide", 0, 10, R"("weight":1,"rangeMultiplayer":3)");
    Item("range", "narrow", 1, 10, R"("weight":1,"rangeMultiplayer":1)");
    EXPECT_THAT(Service()->ClaimItemConfigId("wide"), ElementsAre(Soft(10)));
    EXPECT_TRUE(Log().Contains(LogType::Log, "RewardService - Applying random range multiplier : "));
    // Emptied so that the line logged for "wide" cannot be mistaken for one from "narrow", whose
    // multiplier of 1 draws nothing.
    Log().Clear();
    EXPECT_THAT(Service()->ClaimItemConfigId("narrow"), ElementsAre(Soft(10)));
    EXPECT_FALSE(Log().ContainsAny("random range multiplier"));
}

TEST_F(RewardServiceTest, TheWeightsShareTheRangeInIndexOrder)
{
    // The weights add up to 4, so the factor is 1 / 4 and the shares end at 0.25 for A and 1.0 for
    // B. C adds no width to the range.
    const std::vector<RewardItemConfigData> items = {Weighted("A", 1), Weighted("B", 3), Weighted("C", 0)};
    EXPECT_FLOAT_EQ(RewardService::WeightNormalizingFactor(items), 0.25f);
    // The upper end of a share belongs to it: 0.25 still picks A and 0.26 is already B. At 1.0 the
    // winner is B, not the weightless C after it.
    for (auto [r, winner] : {std::pair{0.0f, 0}, {0.25f, 0}, {0.26f, 1}, {1.0f, 1}})
        EXPECT_EQ(RewardService::PickByWeight(items, r), winner) << r;
    // The result is an index into the list, with -1 for no winner; callers have to check it before
    // indexing.
    EXPECT_EQ(RewardService::PickByWeight({}, 0.5f), -1);
    EXPECT_EQ(RewardService::PickByWeight({Weighted("Z", 0)}, 0.0f), -1) << "no weight, no winner";
}

TEST_F(RewardServiceTest, ASeededDrawNeverGivesAnItemWithoutWeightAndRecordsEachClaim)
{
    // Without a delay the wheel is due again at once, so it can be drawn 200 times with the clock
    // standing still.
    Reward("wheel", RewardType::Random, DelayType::None, "[]");
    Item("wheel", "C", 2, 100, R"("weight":0)");
    Item("wheel", "B", 1, 10, R"("weight":3)");
    Item("wheel", "A", 0, 1, R"("weight":1)");
    Reward("later", RewardType::Random, DelayType::Hours, "[5]");
    Item("later", "L", 0, 1, R"("weight":1)");
    // A fixed seed makes the draws repeat from run to run, so the comparisons of the counts below
    // cannot fail by chance.
    Engine::Random::InitState(42);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 200; ++i) {
        Data::RewardData result = Service()->CollectRandomReward("wheel", {"A", "B", "C"}, false);
        ++drawn[result.rewardItemId];
        // Checked after every draw, so the newest history entry has to name the item just won.
        EXPECT_EQ(Get<RewardStateModel>()->GetRewardHistory("wheel").back().rewardItemConfigId, result.rewardItemId);
    }
    EXPECT_EQ(drawn.count("C"), 0u);
    // Weights of 3 and 1 would give about 150 and 50 draws; the order of the counts is checked
    // rather than exact numbers.
    EXPECT_GT(drawn["B"], drawn["A"]);
    EXPECT_GT(drawn["A"], 0);
    // A pays 1 coin and B pays 10, so the balance also proves that each win was paid exactly once.
    EXPECT_EQ(SoftHeld(), drawn["A"] + 10 * drawn["B"]);

    // A subset narrows the draw; a reward that is not due draws nothing.
    EXPECT_EQ(Service()->CollectRandomReward("wheel", {"A"}, true).rewardItemId, "A");
    // Claimed just now with a delay of five hours, so the ordinary draw yields an empty result
    // while the immediate one ignores the delay.
    ClaimedAt("later", "L", m_now);
    EXPECT_FALSE(Service()->CollectRandomReward("later"));
    EXPECT_TRUE(Service()->CollectImmediateRandomReward("later"));
    EXPECT_EQ(Service()->CollectRandomReward("wheel", 2).rewards.size(), 1u);
}

TEST_F(RewardServiceTest, AMysteryBoxDrawsThroughTheService)
{
    // The box item leads to its reward through itemTypeKey, which holds the reward's id; the
    // reward in turn has a single weighted item, so the draw has a certain winner.
    Config("item_config", "box", R"({"id":"box","itemType":2,"itemTypeKey":"boxReward"})");
    Reward("boxReward", RewardType::MysteryBox, DelayType::None, "[]");
    Item("boxReward", "prize", 0, 25, R"("weight":1)");
    Get<InventoryStateModel>()->IncreaseQuantity("box", 1);
    std::vector<MysteryBoxData> opened;
    // Listens before the box is opened, since the signal is dispatched during the opening.
    Get<MysteryBoxOpenedSignal>()->AddListener([&](MysteryBoxData box) { opened.push_back(box); });

    Get<OpenMysteryBoxSignal>()->Dispatch(*Get<ItemConfigModel>()->GetItem("box"));

    // Stops the test here if nothing was opened, because the next line reads the first element.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rewardItemId, "prize");
    EXPECT_EQ(SoftHeld(), 25);
    // Opening uses up the one box, and the claim is recorded under the reward's id rather than the
    // box's.
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("box"), 0);
    EXPECT_EQ(Get<RewardStateModel>()->GetLastReward("boxReward")->id, "prize");
}

} // namespace

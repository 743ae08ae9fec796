// Reward claim history: what comes next, calendar skips and the reset on a second claim.

#include "framework/data/RewardStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Vostrel;
using Engine::LogType;

namespace {

class RewardTest : public Testing::EconomyTest {
protected:
    // Writes one reward and its items as config rows. The delays go into the JSON as they are, so
    // they must be a valid array such as "[24]", and an item's place in the list becomes its
    // index.
    void Reward(const std::string& id, int type, const std::string& delays, int delayType,
                const std::vector<std::string>& items)
    {
        Config("reward_config", id,
               R"({"id":")" + id + R"(","rewardType":)" + std::to_string(type) + R"(,"delayType":)" +
                   std::to_string(delayType) + R"(,"delays":)" + delays + "}");
        // Listed in reverse so that the index, not the table order, gives the order.
        for (size_t i = items.size(); i-- > 0;)
            Config("reward_item_config", items[i],
                   R"({"id":")" + items[i] + R"(","rewardConfigId":")" + id + R"(","index":)" + std::to_string(i) +
                       "}");
    }
    // Dereferences the result unchecked, so the reward must be configured with at least one item.
    std::string Next(const std::string& rewardId) { return Get<RewardStateModel>()->NextReward(rewardId)->id; }
    // A claim recorded at a local time, as the server text of it.
    void ClaimedAt(const std::string& rewardId, const std::string& itemId, DateTime when)
    {
        const DateTime saved = m_now;
        SetNow(when);
        Get<RewardStateModel>()->ClaimReward(rewardId, itemId);
        SetNow(saved);
    }
};

TEST_F(RewardTest, AConsecutiveRewardCyclesThroughItsItemsAndStartsOverOnARepeat)
{
    Reward("daily", 1, "[24]", 0, {"d1", "d2", "d3"});
    auto state = Get<RewardStateModel>();
    EXPECT_EQ(Next("daily"), "d1");
    // Without a claim the model answers with a fixed early date and index 0, not with an empty
    // text.
    EXPECT_EQ(state->GetLastRewardedDate("daily"), "2015-01-01T00:00:00Z");
    EXPECT_EQ(state->GetLastRewardIndex("daily"), 0);

    std::vector<std::string> handedOut;
    // Four rounds over three items: the fourth wraps around to d1, which is already in the
    // history. That second claim clears the history before it is recorded, so one entry remains.
    for (int i = 0; i < 4; ++i) {
        handedOut.push_back(Next("daily"));
        EXPECT_TRUE(state->ClaimReward("daily", handedOut.back()));
    }
    EXPECT_THAT(handedOut, testing::ElementsAre("d1", "d2", "d3", "d1"));
    ASSERT_EQ(state->GetRewardHistory("daily").size(), 1u) << "claiming d1 again started over";
    EXPECT_EQ(state->GetLastRewardedDate("daily"), "2024-03-10T12:00:00Z");
    EXPECT_EQ(
        StoredState("rewardState"),
        R"({"rewards":[{"rewardItemConfigId":"d1","rewardConfigId":"daily","rewardDate":"2024-03-10T12:00:00Z"}]}|1)");
}

TEST_F(RewardTest, AnAdventCalendarSkipsTheDaysThatPassedAndStartsOverAtItsEnd)
{
    Reward("advent", 0, "[1]", 1, {"a1", "a2", "a3", "a4", "a5"});
    SetNow(DateTime(2024, 3, 10, 8, 0, 0));

    ClaimedAt("advent", "a2", DateTime(2024, 3, 7, 9, 0, 0));
    // From 7 March 09:00 to 10 March 06:00 are two whole days, so the skip is 2. Counted from a2
    // at index 1, this leads to index 3, which is a4.
    EXPECT_EQ(Get<RewardStateModel>()->RewardSkip("advent"), 2)
        << "2 days 21 hours since, counted from today's start at 06:00";
    EXPECT_EQ(Next("advent"), "a4");

    // Claiming a2 a second time starts the history over, so the date that counts is now 9 March. A
    // claim on the day before moves on by one item, to a3.
    ClaimedAt("advent", "a2", DateTime(2024, 3, 9, 9, 0, 0));
    EXPECT_EQ(Next("advent"), "a3");

    // a5 is the last item, so moving on wraps to a1.
    ClaimedAt("advent", "a5", DateTime(2024, 3, 9, 9, 0, 0));
    EXPECT_EQ(Next("advent"), "a1");
}

TEST_F(RewardTest, AnAdventCalendarNeedsExactlyOneDelay)
{
    Reward("bad", 0, "[1,2]", 1, {"b1", "b2"});
    ClaimedAt("bad", "b1", DateTime(2024, 3, 1, 9, 0, 0));
    EXPECT_EQ(Get<RewardStateModel>()->RewardSkip("bad"), 0);
    EXPECT_TRUE(
        Log().Contains(LogType::Error, "RewardConfigId bad is Advent but has more than one delay or none at all"));
    EXPECT_EQ(Next("bad"), "b1") << "skip 0 gives the last claimed item again";
}

TEST_F(RewardTest, ClaimsOfItemsNoLongerConfiguredAreLeftOutOfTheHistory)
{
    Reward("daily", 1, "[24]", 0, {"d1", "d2"});
    // "gone" has no item config, so of the two claims the one of d1 counts and d2 comes next. The
    // dates x and y show that the text is handed back as stored, without being parsed.
    State("rewardState", R"({"rewards":[{"rewardItemConfigId":"gone","rewardConfigId":"daily","rewardDate":"x"},)"
                         R"({"rewardItemConfigId":"d1","rewardConfigId":"daily","rewardDate":"y"}]})");
    auto state = Get<RewardStateModel>();
    EXPECT_EQ(state->GetRewardHistory("daily").size(), 1u);
    EXPECT_EQ(state->GetLastRewardedDate("daily"), "y");
    EXPECT_EQ(Next("daily"), "d2");
    state->ResetRewards("daily");
    EXPECT_TRUE(state->GetData().rewards.empty());
}

} // namespace

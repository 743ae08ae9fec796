// The achievement record row of the shipped database: a new player's empty lists, properties
// saved at once, and the copy that shares the lists' values.

#include "game/model/record/GameCenterRecordData.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class GameCenterRecordModelTest : public Testing::EconomyTest {
protected:
    std::shared_ptr<GameCenterRecordModel> Open()
    {
        m_binder->Bind<GameCenterRecordModel>().ToSingleton();
        return Get<GameCenterRecordModel>();
    }
    GameCenterRecordData Reloaded() const
    {
        // Reads into a fresh record from the database, bypassing the model, so the checks see what
        // was written and not what the model remembers.
        GameCenterRecordData data;
        EXPECT_TRUE(m_db->LoadState(data));
        return data;
    }
};

TEST_F(GameCenterRecordModelTest, ANewPlayerHasNoRewardsAndEverySetIsSavedAtOnce)
{
    auto record = Open();
    EXPECT_THAT(record->ReceivedClothesList(), IsEmpty());
    EXPECT_THAT(record->UnreadRewards(), IsEmpty());
    EXPECT_FALSE(record->NeedAutoShowSuitCategory());
    EXPECT_EQ(record->CompleteGymTime(), 0);

    record->SetReceivedClothesList({"suit_001", "suit_002"});
    record->SetUnreadRewards({"suit_001", "suit_002"});
    // The second call replaces the list instead of adding to it: two entries become one.
    record->SetUnreadRewards({"suit_002"}); // the player saw suit_001
    record->SetNeedAutoShowSuitCategory(true);
    record->SetTrophyDatasList({TrophyData(2, 5)});
    record->SetCompleteGymTime(3);
    // No save call stands between the setters and this load, so a setter that only changed memory
    // would fail below.
    const GameCenterRecordData stored = Reloaded();
    EXPECT_THAT(stored.receivedClothesList, ElementsAre("suit_001", "suit_002"));
    EXPECT_THAT(stored.unreadRewards, ElementsAre("suit_002"));
    EXPECT_TRUE(stored.needAutoShowSuitCategory);
    // An assertion that ends the test, since the next lines access element 0.
    ASSERT_EQ(stored.trophyDatasList.size(), 1u);
    EXPECT_EQ(stored.trophyDatasList[0].Index(), 2);
    EXPECT_EQ(stored.trophyDatasList[0].Trophycounts(), 5);
    EXPECT_EQ(stored.completeGymTime, 3);
    // Looks at the stored text itself. A renamed key could still survive writing and reading back,
    // but not this check.
    EXPECT_THAT(StoredState("GameCenterRecord"), HasSubstr("\"unreadRewards\":[\"suit_002\"]"));
}

TEST_F(GameCenterRecordModelTest, TheLogLineCountsTheFashionDesignerList)
{
    GameCenterRecordData data;
    // This is the one list the test fills, so the 2 in the log line can come from no other.
    data.fashionDesignerAchievementsList = {"a", "b"};
    EXPECT_EQ(data.ToLogString(), "nailFreakAchievementsListCount:2");
    EXPECT_EQ(data.Clone().fashionDesignerAchievementsList, data.fashionDesignerAchievementsList);
    EXPECT_EQ(data.GetStateName(), "GameCenterRecord");
}

} // namespace

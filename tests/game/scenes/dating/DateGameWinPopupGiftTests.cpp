// The win popup's pure sums: stars from the seconds left, the time-gift counter and its fresh
// gift ids saved at once, and the heart stream's step.

#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameWinPopupGift.h"
#include "game/scenes/dating/DateGameWinPopupHeartControl.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace Game;

namespace {

// Checks the popup's arithmetic without building a popup. The plain sums are static calls compared
// with tables of inputs and results. The time-gift cases run on the economy fixture: a record is
// bound and filled, PrepareTimeGift gets it together with a counting drawer, and the outcome is
// compared with the record or with a fresh load from the database. The record carries over between
// calls within a test, so the order of calls decides the later numbers.
TEST(DateGameWinPopupSums, StarsRoundHalvesToEvenUpToSixAndHeartsAlwaysRunOut)
{
    // One star stands for five seconds: 12.5 s is 2.5 stars and goes to the even 2, 17.5 s is 3.5
    // and goes to 4, 2.5 s is 0.5 and goes to 0.
    const std::pair<float, int> stars[] = {{12, 2},
                                           {12.5f, 2},
                                           {17.5f, 4},
                                           {30, 6},
                                           {300, 6},
                                           {2.5f, 0},
                                           {2.6f, 1},
                                           {7.5f, 2},
                                           {0, 0},
                                           {-4, 0},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [seconds, count] : stars)
        EXPECT_EQ(DateGameWinPopupGift::GetStarNUmber(seconds), count) << seconds;
    EXPECT_FLOAT_EQ(DateGameWinPopupGift::GetFlyTime(4), 1.5f);

    struct Hearts {
        int score, step, hearts;
    };
    // The step is a seventh of the score, cut to a whole number but at least 1. For 100 it is 14;
    // seven hearts take 98, so an eighth is needed. With a step of 0 a score of 6 would never run
    // out.
    const Hearts hearts[] = {{100, 14, 8}, {500, 71, 8}, {7, 1, 7}, {6, 1, 6}, {1, 1, 1}, {0, 1, 0}, {-5, 1, 0}};
    for (const Hearts& h : hearts) {
        EXPECT_EQ(DateGameWinPopupHeartControl::GetHeartStep(h.score), h.step) << h.score;
        EXPECT_EQ(DateGameWinPopupHeartControl::GetHeartNumber(h.score), h.hearts) << h.score;
    }
}

class DateGameTimeGiftTest : public Testing::EconomyTest {
protected:
    std::shared_ptr<GameRecordStateModel> Record()
    {
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        return Get<GameRecordStateModel>();
    }
    // Loads into a new object, so a value held only in memory would not pass.
    GameRecordData Reloaded() const
    {
        GameRecordData data;
        EXPECT_TRUE(m_db->LoadState(data));
        return data;
    }
    // Hands out "gift_1", "gift_2", ... and counts its calls.
    DateGameWinPopupGift::GiftDrawer Drawer()
    {
        return [this](int count) {
            ++draws;
            std::vector<std::string> ids;
            for (int n = 0; n < count; ++n)
                ids.push_back("gift_" + std::to_string(++drawn));
            return ids;
        };
    }
    int draws = 0;
    int drawn = 0;
};

TEST_F(DateGameTimeGiftTest, AWinAddsTheSecondsRoundedUpCappedAndSavesTwoFreshGifts)
{
    auto record = Record();
    record->SetIsFirstTaskComplete(true);
    record->SetIsSecondTaskComplete(true);
    record->SetCurTimeCount(10);
    record->SetTimeBounsGiftIDs({"old_1", "old_2"});

    auto gift = DateGameWinPopupGift::PrepareTimeGift(*record, 12.3f, Drawer());
    ASSERT_TRUE(gift);
    // 12.3 / 5 = 2.46 gives 2 stars, while the counter takes whole seconds rounded up: 10 + 13 =
    // 23.
    EXPECT_EQ(gift->stars, 2);
    EXPECT_EQ(gift->current, 10);
    EXPECT_EQ(gift->target, 23);
    EXPECT_EQ(gift->max, 60);
    EXPECT_FLOAT_EQ(gift->flyTime, 1.1f);
    EXPECT_EQ(Reloaded().m_curBoxTime, 23) << "saved before any animation";
    EXPECT_EQ(Reloaded().m_timeBounsGiftIds, (std::vector<std::string>{"gift_1", "gift_2"}));

    gift = DateGameWinPopupGift::PrepareTimeGift(*record, 40.0f, Drawer());
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->target, 60) << "capped at the limit";
    EXPECT_EQ(record->TimeBounsGiftIDs(), (std::vector<std::string>{"gift_3", "gift_4"}));

    // With no seconds left and the counter already full a gift still comes back, and the drawer is
    // called a third time.
    gift = DateGameWinPopupGift::PrepareTimeGift(*record, 0.0f, Drawer());
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->stars, 0);
    EXPECT_EQ(gift->target, 60);
    EXPECT_EQ(draws, 3);
}

TEST_F(DateGameTimeGiftTest, TheFirstTwoTutorialWinsKeepTheOldGift)
{
    auto record = Record();
    record->SetCurTimeCount(5);
    record->SetTimeBounsGiftIDs({"old_1", "old_2"});
    // The second task stays incomplete in both rounds, so finishing the first alone must not open
    // the time gift.
    for (bool firstDone : {false, true}) {
        record->SetIsFirstTaskComplete(firstDone);
        EXPECT_FALSE(DateGameWinPopupGift::PrepareTimeGift(*record, 30.0f, Drawer()));
    }
    EXPECT_EQ(record->CurTimeCount(), 5);
    EXPECT_EQ(record->TimeBounsGiftIDs(), (std::vector<std::string>{"old_1", "old_2"}));
    EXPECT_EQ(draws, 0);
}

} // namespace

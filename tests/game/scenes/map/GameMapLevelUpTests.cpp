// The cupid level-up on the map and the time-bonus box: the grid chosen by the gift count, the
// title, the gifts handed out after OK, rate-us once at level 3, and the box's counter emptied only
// with its gifts.

#include "game/scenes/map/GameMapGiftProgress.h"
#include "game/scenes/map/GameMapProgress.h"
#include "studio/core/WeppLocalization.h"
#include "tests/game/scenes/map/MapUIFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

using namespace Game;
using Quorvane::Localization::WeppLocalization;
using ::testing::IsSupersetOf;

namespace {

class GameMapLevelUpTest : public Testing::MapUITest {
protected:
    void SetUp() override
    {
        MapUITest::SetUp();
        // The shipped texts.
        WeppLocalization::Reset();
        WeppLocalization::SetLoadFunction([](const std::string&) {
            std::ifstream in(Testing::AssetsDir() / "Resources" / "GameLocalization.csv", std::ios::binary);
            return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
        });
        m_ui->m_progress = Engine::SceneObject::Create("Bar")->AddComponent<GameMapProgress>();
        m_ui->m_progress->m_progress = m_ui->m_progress->GetSceneObject()->AddComponent<Engine::Image>();
        m_ui->m_levelBox = Node("LevelBox", {0, 0, 0});
        m_ui->m_levelBox->AddComponent<Engine::Image>();
        m_ui->m_giftBox = Node("GiftBox", {0, 0, 0});
        m_ui->m_giftBoxSpr = m_ui->m_giftBox->AddComponent<Engine::Image>();
        m_ui->m_levelReached = Node("Reached", {});
        m_ui->m_levelReachedParent = Node("ReachedParent", {});
        m_ui->m_levelReachedHideParent = Node("ReachedHide", {});
        m_ui->m_levelReachedGrid = Grid("Grid", 4);
        m_ui->m_levelReachedGrid1 = Grid("Grid1", 4);
        m_ui->m_levelReachedGrid2 = Grid("Grid2", 4);
        m_ui->m_levelReachedBg = Node("Bg", {});
        m_ui->m_levelReachedOkBtn = Node("Ok", {});
        m_ui->m_reachedText = Engine::SceneObject::Create("Title")->AddComponent<Engine::Text>();
        m_ui->m_playCupidLevelAction = [this] {
            ++m_nextLevelUps;
            return true;
        };
        m_ui->m_openRateUs = [this] { ++m_rateUs; };
    }
    void TearDown() override
    {
        WeppLocalization::Reset();
        MapUITest::TearDown();
    }
    static CupidLevelUpData LevelUp(int from, int to, std::vector<std::string> gifts)
    {
        CupidLevelUpData data;
        data.m_preLevel = from;
        data.m_curLevel = to;
        data.m_giftCount = static_cast<int>(gifts.size());
        data.m_gifts = std::move(gifts);
        return data;
    }
    // Plays the first pending level-up to the level-reached panel.
    void PlayFirstLevelUp()
    {
        m_ui->StartRoutine(m_ui->StartPlayExpProgress(m_record->CupidLevelUpDatas().front(), nullptr));
        StepSeconds(8);
    }
    void PressOk()
    {
        m_ui->OnReachedButtonClick();
        StepSeconds(8);
    }

    int m_nextLevelUps = 0;
    int m_rateUs = 0;
};

TEST_F(GameMapLevelUpTest, ThreeGiftsShowTheMiddleGridAndOkHandsThemOut)
{
    m_record->SetCupidLevel(3);
    m_record->SetShowRateUs(true);
    m_record->SetPreLevel(1);
    m_record->SetCupidLevelUpDatas({LevelUp(1, 2, {"potion_a", "nail_b", "dress_c"}), LevelUp(2, 3, {"x", "y"})});
    PlayFirstLevelUp();
    EXPECT_TRUE(GameMapUI::isProgress);
    EXPECT_FALSE(m_ui->m_levelReachedGrid->ActiveSelf());
    EXPECT_TRUE(m_ui->m_levelReachedGrid1->ActiveSelf());
    EXPECT_FALSE(m_ui->m_levelReachedGrid2->ActiveSelf());
    EXPECT_EQ(ActiveChildren(m_ui->m_levelReachedGrid1.Get()), 3);
    EXPECT_EQ(m_ui->m_reachedText->GetText(), WeppLocalization::Format("txt_levelup_title", 2));
    EXPECT_NE(m_ui->m_reachedText->GetText(), "txt_levelup_title"); // the key is shipped
    EXPECT_EQ(m_ui->m_levelReachedOkBtn->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(m_ui->m_levelReached->ActiveSelf());

    PressOk();
    EXPECT_FLOAT_EQ(m_ui->m_progress->GetValue(), 1.0f); // another level-up follows: the bar fills to the end
    EXPECT_EQ(m_record->CupidLevelUpDatas().size(), 1u);
    EXPECT_EQ(m_record->CupidLevelUpDatas().front().m_curLevel, 3);
    EXPECT_EQ(m_record->PreLevel(), m_record->CupidLevel());
    EXPECT_THAT(m_record->NewItemIDsList(), IsSupersetOf({"nail_b", "dress_c"}));
    EXPECT_FALSE(m_ui->m_levelReached->ActiveSelf());
    EXPECT_FALSE(GameMapUI::isProgress);
    EXPECT_EQ(m_nextLevelUps, 1); // the next level-up plays
    EXPECT_EQ(m_rateUs, 0);
}

// As on the map: the box shows its picture through a child, and the opening's light is made under
// the box and destroyed while the sequence waits; the picture comes back once the gifts are out.
TEST_F(GameMapLevelUpTest, TheClosedBoxPictureComesBackAfterTheOpeningsLightIsGone)
{
    m_ui->m_levelBox = Node("LevelBoxOnMap", {0, 0, 0});
    Engine::SceneObject* closed = Node("Closed", {});
    closed->GetTransform().SetParent(&m_ui->m_levelBox->GetTransform(), false);
    m_ui->m_gift = closed->AddComponent<Engine::Image>();
    m_record->SetCupidLevelUpDatas({LevelUp(1, 2, {"potion_a", "nail_b"})});
    PlayFirstLevelUp();
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_TRUE(m_ui->m_levelReached->ActiveSelf());
}

TEST_F(GameMapLevelUpTest, WithEveryItemOwnedNothingFliesAndTheGiftsAreStillHandedOut)
{
    for (bool allOwned : {false, true}) {
        SCOPED_TRACE(allOwned);
        int particles = 0;
        m_ui->m_giftItemCalls.particle = [&particles](Engine::SceneObject*, bool) { ++particles; };
        m_record->SetNewItemIDsList({});
        m_record->SetCupidLevelUpDatas({LevelUp(1, 2, {"nail_a", "nail_b"})});
        m_ui->StartRoutine(
            m_ui->StartPlayExpProgress(m_record->CupidLevelUpDatas().front(), [allOwned] { return allOwned; }));
        StepSeconds(8);
        PressOk();
        EXPECT_EQ(particles, allOwned ? 0 : 4); // on and off for each of the two items
        EXPECT_THAT(m_record->NewItemIDsList(), IsSupersetOf({"nail_a", "nail_b"}));
        EXPECT_TRUE(m_record->CupidLevelUpDatas().empty());
    }
}

// Without the game's own rate-us popup the plug-in's prompt shows, which never reports a close to
// the map: the next level-up plays at once rather than waiting for the rest of the visit.
TEST_F(GameMapLevelUpTest, ThePluginsRatingPromptDoesNotHoldTheNextLevelUp)
{
    m_ui->m_openRateUs = nullptr;
    m_record->SetCupidLevel(4);
    m_record->SetCupidLevelUpDatas({LevelUp(2, 3, {"a", "b"}), LevelUp(3, 4, {"c", "d"})});
    PlayFirstLevelUp();
    PressOk();
    EXPECT_TRUE(m_record->ShowRateUs());
    EXPECT_EQ(m_nextLevelUps, 1);
}

TEST_F(GameMapLevelUpTest, ReachingLevelThreeShowsRateUsOnce)
{
    m_record->SetCupidLevel(3);
    m_record->SetCupidLevelUpDatas({LevelUp(2, 3, {"a", "b"}), LevelUp(2, 3, {"c", "d", "e", "f"})});
    PlayFirstLevelUp();
    EXPECT_TRUE(m_ui->m_levelReachedGrid->ActiveSelf());
    PressOk();
    EXPECT_EQ(m_rateUs, 1);
    EXPECT_TRUE(m_record->ShowRateUs());
    EXPECT_EQ(m_nextLevelUps, 0);

    PlayFirstLevelUp();
    EXPECT_TRUE(m_ui->m_levelReachedGrid2->ActiveSelf());
    EXPECT_EQ(ActiveChildren(m_ui->m_levelReachedGrid2.Get()), 4);
    PressOk();
    EXPECT_EQ(m_rateUs, 1);
    EXPECT_EQ(m_nextLevelUps, 1);
    EXPECT_TRUE(m_record->CupidLevelUpDatas().empty());
}

TEST_F(GameMapLevelUpTest, AFullCounterOpensTheBoxAndEmptiesOnlyWithItsGifts)
{
    auto* counter = Engine::SceneObject::Create("Counter")->AddComponent<GameMapGiftProgress>();
    counter->StateModel = m_record;
    counter->m_progresText = Engine::SceneObject::Create("CounterText")->AddComponent<Engine::Text>();
    m_ui->m_giftProgress = counter;
    m_record->SetCurTimeCount(m_record->MaxTimeCount());
    m_record->SetTimeBounsGiftIDs({"dress_t"});
    ASSERT_TRUE(m_ui->IsTimeCountFull());

    m_ui->StartRoutine(m_ui->StartShowTimeBounsBox());
    StepSeconds(8);
    EXPECT_TRUE(GameMapUI::isTimeBouns);
    EXPECT_EQ(m_ui->m_reachedText->GetText(), "Time Bonus Gift!!");
    EXPECT_EQ(counter->m_progresText->GetText(), "0/60");
    EXPECT_EQ(ActiveChildren(m_ui->m_levelReachedGrid.Get()), 1);
    EXPECT_FLOAT_EQ(m_ui->m_levelReachedGrid->GetTransform().LocalPosition().x, -163.0f);
    // Leaving now would play the box again: the record is still full.
    EXPECT_EQ(m_record->CurTimeCount(), 60);

    PressOk();
    EXPECT_EQ(m_record->CurTimeCount(), 0);
    EXPECT_THAT(m_record->NewItemIDsList(), testing::Contains("dress_t"));
    EXPECT_FALSE(GameMapUI::isTimeBouns);
    EXPECT_EQ(m_nextLevelUps, 1);
}

} // namespace

// The dress-up scene's own rules over a bare controller (no character, no context): stars once per
// item in a visit at the level's share, the dress effect of each category holder, the camera's
// height band as it zooms, and the visit counter of a completed scene.

#include "game/scenes/dressup/GameDressupSceneManage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dressup/WeppDressupItemButton.h"
#include "game/scenes/dressup/WeppDressupRewards.h"
#include "game/scenes/dressup/WeppDressupUIControl.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/ProgressModule.h"
#include "studio/resources/WeppDressHolders.h"
#include "studio/resources/WeppRoleHolders.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Game;
using ::testing::ElementsAre;

namespace {

class DressupSceneTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Engine::SceneObject::Create("Dressup")->AddComponent<GameDressupSceneManage>();
        scene->recordStateModel = record;
        scene->generateStarSingal = stars;
        stars->AddListener([this](int count, int share, Engine::Vector3 position) {
            flown.emplace_back(count, share, position == Engine::Vector3());
        });
    }

    GameDressupSceneManage* scene = nullptr;
    std::shared_ptr<GameRecordStateModel> record = std::make_shared<GameRecordStateModel>();
    std::shared_ptr<GenerateStarSingal> stars = std::make_shared<GenerateStarSingal>();
    std::vector<std::tuple<int, int, bool>> flown;
};

TEST_F(DressupSceneTest, ScoresEachItemOnceAVisitAtTheLevelOfTheTap)
{
    EXPECT_TRUE(scene->StarScore("girl_top_001"));
    EXPECT_FALSE(scene->StarScore("girl_top_001"));
    record->SetCupidLevel(13);
    EXPECT_TRUE(scene->StarScore("girl_shoes_001"));
    EXPECT_FALSE(scene->StarScore("girl_top_001"));
    // Level 1: three stars share 34; from level 13 six share 17, so six items fill the bar.
    EXPECT_THAT(flown, ElementsAre(std::tuple{3, 34, true}, std::tuple{6, 17, true}));
    EXPECT_THAT(scene->UserItemList(), ElementsAre("girl_top_001", "girl_shoes_001"));
}

TEST_F(DressupSceneTest, ChoosesTheDressEffectByCategoryHolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"girl_dress", "Particle_suit"},
        {"girl_top", "Particle_top"},
        {"boy_top", "Particle_top"},
        {"girl_bottom", "particle_bottom"},
        {"boy_bottom", "particle_bottom"},
        {"girl_socks", "particle_bottom"},
        {"girl_shoes", "Particle_shoes"},
        {"boy_shoes", "Particle_shoes"},
        {"boy_hat", ""},
        {"", ""},
    };
    for (const auto& [holder, effect] : cases)
        EXPECT_EQ(GameDressupSceneManage::DressEffectPath(holder), effect) << holder;
}

TEST_F(DressupSceneTest, TheCameraHeightBandWidensAsItZoomsIn)
{
    // Fully out the camera keeps the far height; fully in it moves between 1.2 and 1.95.
    const Engine::Vector3 far = scene->m_CameraFarPos;
    const Engine::Vector3 near = scene->m_CameraNearPos;
    struct Case {
        float z, y, expected;
    };
    const float midZ = (far.z + near.z) / 2;
    const Case cases[] = {
        {far.z, 0.5f, far.y}, {far.z, 3.0f, far.y}, {near.z, 0.5f, 1.2f}, {near.z, 3.0f, 1.95f},
        {near.z, 1.5f, 1.5f}, {midZ, 3.0f, 1.82f},  {midZ, 0.5f, 1.445f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.y));
        EXPECT_NEAR(scene->LimitHeight({far.x, c.y, c.z}).y, c.expected, 1e-4f);
    }
}

TEST_F(DressupSceneTest, ACompletedSceneCountsTheVisit)
{
    record->SetData("DressUp", 2);
    scene->SceneComplete();
    EXPECT_EQ(record->GetInt("DressUp"), 3);
}

TEST_F(DressupSceneTest, TheItemGridFitsTwoItemsARow)
{
    auto* screen = scene->GetSceneObject()->AddComponent<WeppDressupUIControl>();
    Engine::SceneObject* gridObject = Engine::SceneObject::Create("Grid");
    gridObject->AddComponent<Engine::RectTransform>();
    auto* grid = gridObject->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({160, 200});
    screen->m_itemGroup = grid;
    // Rows overlap by the spacing of 32: 32 + 168 a row.
    for (const auto& [items, height] : {std::pair{0, 32.0f}, {1, 200.0f}, {4, 368.0f}, {5, 536.0f}}) {
        screen->SizeGrid(items);
        EXPECT_EQ(gridObject->GetComponent<Engine::RectTransform>()->SizeDelta().y, height) << items;
    }
    EXPECT_EQ(grid->Spacing(), (Engine::Vector2{0, -32}));
}

TEST(WeppDressupItemButton, KeysTheItemForAnalyticsByItsHoldersAndPlace)
{
    Quorvane::WeppRoleDressSceneHolder scene;
    scene.id = "common";
    Quorvane::WeppDressCategoryHolder category;
    category.id = "girl_shoes";
    auto dress = std::make_shared<Quorvane::WeppDressItemHolder>();
    dress->id = "girl_shoes_002";
    category.itemHolders.push_back(dress);
    ASSERT_TRUE(category.LinkParent(nullptr));
    auto item = std::make_shared<Quorvane::WeppRoleDressItemHolder>();
    item->id = "girl_shoes_002";
    item->order = 1;
    item->LinkedDressItemHolder = dress.get();
    scene.itemHolders.push_back(item);
    ASSERT_TRUE(scene.LinkParent(nullptr));
    EXPECT_EQ(WeppDressupItemButton::AnalyticsKey(*item), "common_girl_shoes_002");
}

} // namespace

// The clothes rewards of the achievement record as the buttons read them: received clothes open
// their locks, unread ones count and are taken off the list once tapped, and a loaded scene stops
// the suit category opening by itself only while rewards are unread.
TEST(WeppDressupRewards, ReadTheRecordsReceivedAndUnreadClothes)
{
    EXPECT_EQ(WeppDressupRewards::UnreadRewardCount(nullptr), 0);
    EXPECT_FALSE(WeppDressupRewards::IsReceived(nullptr, "girl_suit_001"));
    WeppDressupRewards::MarkRead(nullptr, "girl_suit_001");

    GameCenterRecordModel record;
    record.SetNeedAutoShowSuitCategory(true);
    WeppDressupRewards::SceneLoaded(&record);
    EXPECT_TRUE(record.NeedAutoShowSuitCategory()) << "nothing unread";

    record.SetReceivedClothesList({"girl_suit_001", "girl_suit_002"});
    record.SetUnreadRewards({"girl_suit_002"});
    EXPECT_TRUE(WeppDressupRewards::IsReceived(&record, "girl_suit_001"));
    EXPECT_FALSE(WeppDressupRewards::IsReceived(&record, "girl_suit_003"));
    EXPECT_FALSE(WeppDressupRewards::IsUnread(&record, "girl_suit_001"));
    EXPECT_EQ(WeppDressupRewards::UnreadRewardCount(&record), 1);

    WeppDressupRewards::SceneLoaded(&record);
    EXPECT_FALSE(record.NeedAutoShowSuitCategory());
    WeppDressupRewards::MarkRead(&record, "girl_suit_002");
    EXPECT_EQ(WeppDressupRewards::UnreadRewardCount(&record), 0);
    EXPECT_THAT(record.ReceivedClothesList(), ElementsAre("girl_suit_001", "girl_suit_002"));
}

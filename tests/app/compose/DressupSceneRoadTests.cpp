// The dress-up scene entered through the scene table on the started game, with a mission whose
// dress-up task is open: its pieces get their services, the character's category column and item
// grid are built, and three new items at cupid level 1 each fly a share of stars that fill the bar
// and complete the task; an item taken off and put on again scores nothing; the boy's shoes bring
// the camera to his shoes. Leaving unbinds the scene's signals and data.

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/dressup/data/GameDressupSignals.h"
#include "game/dressup/data/WeppDressupData.h"
#include "game/dressup/scene/GameDressupSceneManage.h"
#include "game/dressup/scene/WeppDressupCategoryButton.h"
#include "game/dressup/scene/WeppDressupItemButton.h"
#include "game/dressup/scene/WeppDressupUIControl.h"
#include "game/map/missions/MissionController.h"
#include "game/map/missions/MissionData.h"
#include "game/shell/ProgressModule.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Game;
using ::testing::ElementsAre;

namespace {

bool DressupBound()
{
    auto& binder = Quorvane::WeppRoot::Context()->GetInjectionBinder();
    return binder.HasBinding<WeppDressupCategoryBtnClickSignal>() && binder.HasBinding<WeppDressupItemBtnClickSignal>() &&
           binder.HasBinding<WeppDressupData>();
}

class DressupSceneRoadTest : public Testing::GameRoadTest {
protected:
    // The started game with the first scripted mission current, its main character as asked and
    // its first task turned into an open dress-up task.
    void StartWithDressUpTask(GameRoleID role)
    {
        StartGame();
        record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
        ASSERT_NE(record, nullptr);
        record->SetMissionDatas(nullptr);
        MissionController& missions = MissionController::GetInstance();
        missions.Init();
        ASSERT_EQ(missions.HandleCreateMission(), 0);
        mission = missions.GetCurMissionData();
        ASSERT_NE(mission, nullptr);
        ASSERT_NE(mission->GetMainEntity(), nullptr);
        mission->GetMainEntity()->roleID = role;
        ASSERT_FALSE(mission->GetTaskData().empty());
        mission->GetTaskData()[0].ResetData("task_dress_3", WeppSceneID::DressUp, RoleUtils::IsGirl(role), {}, "", "");
        ASSERT_FALSE(DressupBound());
        Enter(WeppSceneID::DressUp);
        ASSERT_EQ(ActiveScene(), "Dressup");
        ASSERT_TRUE(DressupBound());
        scene = Engine::FindObjectOfType<GameDressupSceneManage>();
        ASSERT_NE(scene, nullptr);
        ui = scene->UIControl();
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(WaitForList());
        stars = Quorvane::WeppRoot::GetInstance<GenerateStarSingal>();
        ASSERT_NE(stars, nullptr);
        stars->AddListener(*scene, [this](int count, int share, Engine::Vector3 position) {
            flown.emplace_back(count, share, position == Engine::Vector3());
        });
    }
    bool WaitForList()
    {
        Step();
        for (int i = 0; i < 120 && ui->ListLoading(); ++i)
            Step();
        return !ui->ListLoading() && !ui->ItemButtons().empty();
    }
    void ChooseCategory(EDressupCategory category)
    {
        WeppDressupCategoryButton* button = ui->CategoryButton(category);
        ASSERT_NE(button, nullptr);
        button->OnClick();
        ASSERT_TRUE(WaitForList());
    }
    // Taps the item and steps until its dress change is done and the stars have flown.
    void Use(const std::string& itemId)
    {
        WeppDressupItemButton* button = ui->ItemButton(itemId);
        ASSERT_NE(button, nullptr) << itemId;
        const bool worn = button->Selected();
        button->OnClick();
        for (int i = 0; i < 60 && button->Selected() == worn; ++i)
            Step();
        ASSERT_NE(button->Selected(), worn) << itemId << " did not change";
        Step(90);
    }

    std::shared_ptr<GameRecordStateModel> record;
    MissionData* mission = nullptr;
    GameDressupSceneManage* scene = nullptr;
    WeppDressupUIControl* ui = nullptr;
    std::shared_ptr<GenerateStarSingal> stars;
    std::vector<std::tuple<int, int, bool>> flown;
};

TEST_F(DressupSceneRoadTest, ThreeNewItemsAtLevelOneFillTheBarAndCompleteTheTask)
{
    StartWithDressUpTask(GameRoleID::Wepp);
    EXPECT_EQ(record->CupidLevel(), 1);
    const int experience = record->CupidExp();
    const int visits = record->GetInt("DressUp");
    // The girl's column, her tops first; her bottoms and socks wait for a video.
    std::vector<std::string> column;
    for (const auto& button : ui->CategoryButtons())
        column.push_back(button->GetSceneObject()->Name());
    EXPECT_THAT(column, ElementsAre("girl_top", "girl_bottom", "girl_shoes", "girl_dress", "girl_socks"));
    EXPECT_TRUE(ui->CategoryButton(EDressupCategory::Tops)->IsSelect());
    EXPECT_TRUE(ui->CategoryButton(EDressupCategory::Bottom)->IsLocked());
    EXPECT_TRUE(ui->CategoryButton(EDressupCategory::Socks)->IsLocked());
    EXPECT_FALSE(ui->CategoryButton(EDressupCategory::Shoes)->IsLocked());
    ASSERT_NE(scene->nextButton.Get(), nullptr);
    EXPECT_FALSE(scene->nextButton->ActiveSelf());
    ASSERT_NE(ui->HandTip(), nullptr) << "the first task is not done: the hand points at the first item";

    Use("girl_top_001");
    EXPECT_EQ(ui->HandTip(), nullptr);
    ChooseCategory(EDressupCategory::Shoes);
    Use("girl_shoes_001");
    EXPECT_FALSE(scene->IsComplete());
    Use("girl_shoes_002");
    EXPECT_THAT(flown, ElementsAre(std::tuple{3, 34, true}, std::tuple{3, 34, true}, std::tuple{3, 34, true}));
    for (int i = 0; i < 300 && !scene->nextButton->ActiveSelf(); ++i)
        Step();
    EXPECT_TRUE(scene->IsComplete());
    EXPECT_TRUE(scene->nextButton->ActiveSelf());
    EXPECT_TRUE(mission->CheckTaskComplete(WeppSceneID::DressUp));
    EXPECT_EQ(record->CupidExp(), experience + 10);
    EXPECT_EQ(record->GetInt("DressUp"), visits + 1);
    // The mission's character keeps what she wears.
    EXPECT_THAT(mission->GetMainEntity()->dressupData, ::testing::IsSupersetOf({"girl_shoes_002"}));

    Enter(WeppSceneID::Map);
    EXPECT_FALSE(DressupBound());
}

TEST_F(DressupSceneRoadTest, AnItemTakenOffAndPutOnAgainScoresNothing)
{
    StartWithDressUpTask(GameRoleID::Wepp);
    ChooseCategory(EDressupCategory::Shoes);
    WeppDressupItemButton* boots = ui->ItemButton("girl_shoes_002");
    WeppDressupItemButton* shoes = ui->ItemButton("girl_shoes_001");
    ASSERT_NE(boots, nullptr);
    ASSERT_NE(shoes, nullptr);
    Use("girl_shoes_002");
    EXPECT_TRUE(boots->Selected());
    // The other pair takes the boots off; every button's mark follows.
    Use("girl_shoes_001");
    EXPECT_FALSE(boots->Selected());
    EXPECT_TRUE(shoes->Selected());
    Use("girl_shoes_002");
    EXPECT_TRUE(boots->Selected());
    EXPECT_FALSE(shoes->Selected());
    EXPECT_EQ(flown.size(), 2u);
    EXPECT_THAT(scene->UserItemList(), ElementsAre("girl_shoes_002", "girl_shoes_001"));
    EXPECT_FALSE(scene->IsComplete());
}

TEST_F(DressupSceneRoadTest, TheBoysShoesBringTheCameraToHisShoes)
{
    StartWithDressUpTask(GameRoleID::Mark);
    EXPECT_FALSE(scene->IsGirl());
    std::vector<std::string> column;
    for (const auto& button : ui->CategoryButtons())
        column.push_back(button->GetSceneObject()->Name());
    EXPECT_THAT(column, ElementsAre("boy_top", "boy_bottom", "boy_shoes", "boy_glasses"));
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), scene->m_CameraFarPos);
    ChooseCategory(EDressupCategory::Shoes);
    Step(60);
    const Engine::Vector3 at = camera->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, -0.44f, 1e-4f);
    EXPECT_NEAR(at.y, 1.13f, 1e-4f);
    EXPECT_NEAR(at.z, 2.86f, 1e-4f);
    // Back on the tops, the camera returns to its place.
    ChooseCategory(EDressupCategory::Tops);
    Step(60);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), scene->m_CameraFarPos);
}

} // namespace

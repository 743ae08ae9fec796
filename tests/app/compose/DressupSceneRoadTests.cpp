// The dress-up scene entered through the scene table on the started game, with a mission whose
// dress-up task is open: its pieces get their services, the character's category column and item
// grid are built, and three new items at cupid level 1 each fly a share of stars that fill the bar
// and complete the task; an item taken off and put on again scores nothing; the boy's shoes bring
// the camera to his shoes. Level items stay hidden until won, also after the map made the cupid
// first; a priced item is not worn until bought; the next button grows in only after the game's
// first task. Leaving unbinds the scene's signals and data.

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/dressup/GameDressupSignals.h"
#include "game/model/dressup/WeppDressupData.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dressup/GameDressupSceneManage.h"
#include "game/scenes/dressup/WeppDressupCategoryButton.h"
#include "game/scenes/dressup/WeppDressupItemButton.h"
#include "game/scenes/dressup/WeppDressupUIControl.h"
#include "game/shell/GameButtonStateControl.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppDressState.h"
#include "studio/resources/WeppRoleHolders.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <tuple>
#include <vector>

using namespace Game;
using ::testing::ElementsAre;

namespace {

bool DressupBound()
{
    auto& binder = Quorvane::WeppRoot::Context()->GetInjectionBinder();
    return binder.HasBinding<WeppDressupCategoryBtnClickSignal>() &&
           binder.HasBinding<WeppDressupItemBtnClickSignal>() && binder.HasBinding<WeppDressupData>();
}

class DressupSceneRoadTest : public Testing::GameRoadTest {
protected:
    // The started game with the first scripted mission current, its main character as asked and
    // its first task turned into an open dress-up task.
    // With viaMap the map is visited first, as a player comes: its cupid is then the first
    // character made.
    void StartWithDressUpTask(GameRoleID role, bool viaMap = false)
    {
        StartGame();
        if (viaMap) {
            Enter(WeppSceneID::Map);
            ASSERT_EQ(ActiveScene(), "Map");
        }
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
        // The factory drew an outfit for the role it chose; the heroine starts from her own look.
        mission->GetMainEntity()->dressupData.clear();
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
    // The first free item of the list shown that she does not wear yet: the mission's character
    // comes dressed in an outfit of its own, drawn at random.
    // The list's buttons show their state once their items have loaded, so this waits for one.
    std::string FirstNewItem()
    {
        for (int i = 0; i < 120; ++i, Step())
            for (const auto& button : ui->ItemButtons())
                if (button && !button->Selected() && !button->IsLocked())
                    return button->DressItemId();
        return {};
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
    // The chosen category takes no taps; a locked one offers its video and keeps the choice.
    ui->CategoryButton(EDressupCategory::Tops)->OnButtonClick();
    ui->CategoryButton(EDressupCategory::Bottom)->OnClick();
    Step();
    EXPECT_FALSE(ui->ListLoading());
    EXPECT_EQ(ui->Category(), EDressupCategory::Tops);
    EXPECT_TRUE(ui->CategoryButton(EDressupCategory::Tops)->IsSelect());
    EXPECT_FALSE(ui->CategoryButton(EDressupCategory::Bottom)->IsSelect());

    Use(FirstNewItem());
    EXPECT_EQ(ui->HandTip(), nullptr);
    ChooseCategory(EDressupCategory::Shoes);
    Use(FirstNewItem());
    EXPECT_FALSE(scene->IsComplete());
    ChooseCategory(EDressupCategory::Dress);
    const std::string dress = FirstNewItem();
    Use(dress);
    EXPECT_THAT(flown, ElementsAre(std::tuple{3, 34, true}, std::tuple{3, 34, true}, std::tuple{3, 34, true}));
    for (int i = 0; i < 300 && !scene->nextButton->ActiveSelf(); ++i)
        Step();
    EXPECT_TRUE(scene->IsComplete());
    EXPECT_TRUE(scene->nextButton->ActiveSelf());
    EXPECT_TRUE(mission->CheckTaskComplete(WeppSceneID::DressUp));
    EXPECT_EQ(record->CupidExp(), experience + 10);
    EXPECT_EQ(record->GetInt("DressUp"), visits + 1);
    // The mission's character keeps what she wears.
    EXPECT_THAT(mission->GetMainEntity()->dressupData, ::testing::Contains(dress));

    Enter(WeppSceneID::Map);
    EXPECT_FALSE(DressupBound());
}

TEST_F(DressupSceneRoadTest, AnItemTakenOffAndPutOnAgainScoresNothing)
{
    StartWithDressUpTask(GameRoleID::Wepp);
    ChooseCategory(EDressupCategory::Dress);
    WeppDressupItemButton* dress = ui->ItemButton("girl_dress_001");
    ASSERT_NE(dress, nullptr);
    Use("girl_dress_001");
    EXPECT_TRUE(dress->Selected());
    Use("girl_dress_001");
    EXPECT_FALSE(dress->Selected());
    Use("girl_dress_001");
    EXPECT_TRUE(dress->Selected());
    EXPECT_EQ(flown.size(), 1u);
    EXPECT_THAT(scene->UserItemList(), ElementsAre("girl_dress_001"));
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
    ASSERT_NE(scene->m_DressupBG1.Get(), nullptr);
    EXPECT_NE(scene->m_DressupBG1->GetSprite(), nullptr) << "the boy's background";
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
    // His accessories list holds his hats.
    ChooseCategory(EDressupCategory::Glasses);
    EXPECT_NE(ui->ItemButton("boy_hat_001"), nullptr);
}

TEST_F(DressupSceneRoadTest, AHorizontalDragTurnsTheCharacterAVerticalOneFullyOutLeavesTheCamera)
{
    using Platform::Gestures::GesturePhase;
    StartWithDressUpTask(GameRoleID::Wepp);
    Step(60);
    Quorvane::WeppRoleEntity* role = scene->CurRole();
    ASSERT_NE(role, nullptr);
    ASSERT_NE(scene->DressGuide(), nullptr);
    auto drag = [this](GesturePhase phase, Engine::Vector2 delta) {
        Platform::Gestures::DragGesture gesture;
        gesture.phase = phase;
        gesture.position = gesture.startPosition = {200, 900}; // left of the lists
        gesture.deltaMove = delta;
        scene->OnSceneDrag(gesture);
    };
    const float before = role->GetTransform().EulerAngles().y;
    drag(GesturePhase::Started, {10, 0});
    drag(GesturePhase::Updated, {10, 0});
    drag(GesturePhase::Ended, {});
    Step();
    EXPECT_NEAR(std::remainder(role->GetTransform().EulerAngles().y - before + 5.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_EQ(scene->DressGuide(), nullptr) << "the first turn removes the hint";

    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    drag(GesturePhase::Started, {0, 10});
    drag(GesturePhase::Updated, {0, 40});
    drag(GesturePhase::Ended, {});
    EXPECT_EQ(camera->GetTransform().LocalPosition(), scene->m_CameraFarPos);
}

TEST_F(DressupSceneRoadTest, ASceneGoneWhileItsListSlidesGivesTouchBack)
{
    StartWithDressUpTask(GameRoleID::Wepp);
    Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance();
    ASSERT_NE(controller, nullptr);
    ui->CategoryButton(EDressupCategory::Shoes)->OnClick();
    Step(2);
    ASSERT_TRUE(ui->ListLoading());
    EXPECT_FALSE(controller->TouchEnable());
    Engine::Object::Destroy(ui->GetSceneObject());
    Step();
    EXPECT_TRUE(controller->TouchEnable());
}

// On the map the cupid is the first character made; the locks and gifts still cover the girl's
// and the boy's clothes. The boy's second top, a level item, stays out of his list until won.
TEST_F(DressupSceneRoadTest, AfterTheMapTheCharactersLevelItemsAreGiftsHiddenUntilWon)
{
    StartWithDressUpTask(GameRoleID::Mark, true);
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    ASSERT_FALSE(cupid.CupidDressList().empty()) << "the cupid's items are built too";
    const std::tuple<const char*, Quorvane::WeppLockType, const char*> locks[] = {
        {"boy_top_001", Quorvane::WeppLockType::Non, ""},
        {"boy_top_009_001", Quorvane::WeppLockType::Level, "boy_Tops"},
        {"girl_top_001", Quorvane::WeppLockType::Non, ""},
        {"girl_bottom_004_001", Quorvane::WeppLockType::Level, "girl_Bottom"},
    };
    for (const auto& row : locks) {
        const std::string id = std::get<0>(row);
        const Quorvane::WeppLockType lock = std::get<1>(row);
        const std::string pool = std::get<2>(row);
        SCOPED_TRACE(id);
        EXPECT_EQ(cupid.GetItemLockType(id), lock);
        EXPECT_EQ(cupid.CheckItemIsGain(id), lock != Quorvane::WeppLockType::Level);
        if (!pool.empty()) {
            const auto& pools = cupid.DressCategoryItems();
            auto list = std::find_if(pools.begin(), pools.end(), [&](const auto& p) { return p.first == pool; });
            ASSERT_NE(list, pools.end());
            EXPECT_TRUE(std::any_of(list->second.begin(), list->second.end(),
                                    [&](const auto& gift) { return gift->GetID() == id; }));
        }
    }
    EXPECT_NE(ui->ItemButton("boy_top_001"), nullptr);
    EXPECT_EQ(ui->ItemButton("boy_top_009_001"), nullptr);

    record->SetGainCupidDressList({"boy_top_009_001"});
    ChooseCategory(EDressupCategory::Shoes);
    ChooseCategory(EDressupCategory::Tops);
    WeppDressupItemButton* won = ui->ItemButton("boy_top_009_001");
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(won->IsLocked());
    Use("boy_top_009_001");
    EXPECT_TRUE(won->Selected());
}

// An item with a price shows it and is not worn on a tap; bought, it is worn.
TEST_F(DressupSceneRoadTest, APricedItemIsNotWornUntilBought)
{
    StartWithDressUpTask(GameRoleID::Wepp);
    const std::string id = "girl_shoes_001";
    Quorvane::WeppRoleDress* dress = scene->CurRole() ? scene->CurRole()->Dress() : nullptr;
    ASSERT_NE(dress, nullptr);
    Quorvane::WeppRoleDressItemHolder* holder = dress->GetDressSceneHolder("common")->GetItemHolder(id);
    ASSERT_NE(holder, nullptr);
    holder->price = 100;
    ChooseCategory(EDressupCategory::Shoes);
    holder->price = 0;
    WeppDressupItemButton* shoes = ui->ItemButton(id);
    ASSERT_NE(shoes, nullptr);
    ASSERT_NE(shoes->ButtonState(), nullptr);
    EXPECT_TRUE(shoes->IsLocked());
    ASSERT_NE(shoes->ButtonState()->PriceLabel(), nullptr);
    EXPECT_TRUE(shoes->ButtonState()->PriceLabel()->ActiveSelf());
    shoes->OnClick();
    Step(60);
    EXPECT_FALSE(shoes->Selected());
    EXPECT_FALSE(dress->ItemIsDressed(id));
    EXPECT_TRUE(flown.empty());

    Quorvane::WeppDressStateModel::Instance()->PurchaseItem(id);
    shoes->ButtonState()->UpdateState();
    EXPECT_FALSE(shoes->IsLocked());
    Use(id);
    EXPECT_TRUE(dress->ItemIsDressed(id));
    EXPECT_EQ(flown.size(), 1u);
}

// The next button grows in and pulses once the game's first task is done; before that it simply
// appears at its size.
TEST_F(DressupSceneRoadTest, TheNextButtonGrowsInOnlyAfterTheFirstTask)
{
    StartWithDressUpTask(GameRoleID::Wepp);
    Engine::SceneObject* next = scene->nextButton.Get();
    ASSERT_NE(next, nullptr);
    for (const bool firstTaskDone : {false, true}) {
        SCOPED_TRACE(firstTaskDone);
        record->SetIsFirstTaskComplete(firstTaskDone);
        scene->SetNextButtonStatus(false);
        next->GetTransform().SetLocalScale(Engine::Vector3::One());
        scene->SetNextButtonStatus(true);
        EXPECT_TRUE(next->ActiveSelf());
        EXPECT_EQ(next->GetTransform().LocalScale().x, firstTaskDone ? 0.0f : 1.0f);
        // Grown, it pulses between 1 and 1.1; before the first task it stays still.
        std::vector<float> scales;
        for (int i = 0; i < 150; ++i, Step())
            scales.push_back(next->GetTransform().LocalScale().x);
        const float last = next->GetTransform().LocalScale().x;
        if (firstTaskDone) {
            EXPECT_GT(last, 1.0f);
            EXPECT_LE(last, 1.1f);
        } else {
            EXPECT_THAT(scales, ::testing::Each(1.0f));
        }
    }
}

// The girl and the boy in new clothes, shoes among them: every worn piece the dress-up's pose draws
// lies on the character (within a little of its body and head, clothes being wider than the body),
// and no camera but the scene's own draws a piece on the screen.
class DressupWornPiecesRoadTest : public DressupSceneRoadTest, public ::testing::WithParamInterface<GameRoleID> {};

TEST_P(DressupWornPiecesRoadTest, EveryWornPieceLiesOnTheCharacter)
{
    StartWithDressUpTask(GetParam());
    const bool girl = scene->IsGirl();
    std::vector<EDressupCategory> categories = {EDressupCategory::Tops, EDressupCategory::Shoes};
    if (girl)
        categories.push_back(EDressupCategory::Dress);
    std::vector<std::string> used;
    for (EDressupCategory category : categories) {
        ChooseCategory(category);
        used.push_back(FirstNewItem());
        Use(used.back());
    }
    Step(30);
    Quorvane::WeppRoleEntity* role = scene->CurRole();
    ASSERT_NE(role, nullptr);
    const auto renderers = role->GetSceneObject()->GetComponentsInChildren<Engine::Renderer>();
    Engine::Bounds character;
    bool found = false;
    auto bodily = [](const Engine::Renderer* renderer) {
        return renderer->GetSceneObject()->Name() == "body" || renderer->GetSceneObject()->Name() == "head";
    };
    for (const Engine::Renderer* renderer : renderers)
        if (bodily(renderer)) {
            if (!found)
                character = renderer->GetBounds();
            character.Encapsulate(renderer->GetBounds());
            found = true;
        }
    ASSERT_TRUE(found);
    character.extents += Engine::Vector3(0.05f, 0.05f, 0.05f);
    const Engine::Camera* main = Engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    std::vector<std::string> pieces;
    for (const Engine::Renderer* renderer : renderers) {
        const std::string& id = renderer->GetSceneObject()->Name();
        if (bodily(renderer) || !role->Dress()->ItemIsDressed(id))
            continue;
        SCOPED_TRACE(id);
        pieces.push_back(id);
        const Engine::Bounds bounds = renderer->GetBounds();
        EXPECT_TRUE(character.Contains(bounds.Min()) && character.Contains(bounds.Max()))
            << "from " << bounds.Min().x << " " << bounds.Min().y << " " << bounds.Min().z << " to " << bounds.Max().x
            << " " << bounds.Max().y << " " << bounds.Max().z;
        for (const Engine::Camera* camera : Engine::Camera::AllCameras()) {
            if (camera == main || !camera->IsActiveAndEnabled() || camera->TargetTexture() ||
                !(camera->CullingMask() & (1u << renderer->GetSceneObject()->Layer())))
                continue;
            // The piece's box as that camera puts it on the screen, cut to the screen.
            float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
            for (int corner = 0; corner < 8; ++corner) {
                const Engine::Vector3 at = camera->WorldToScreenPoint({corner & 1 ? bounds.Max().x : bounds.Min().x,
                                                                       corner & 2 ? bounds.Max().y : bounds.Min().y,
                                                                       corner & 4 ? bounds.Max().z : bounds.Min().z});
                left = std::min(left, at.x), right = std::max(right, at.x);
                bottom = std::min(bottom, at.y), top = std::max(top, at.y);
            }
            const float width = std::min(right, float(Engine::Screen::Width())) - std::max(left, 0.0f);
            const float height = std::min(top, float(Engine::Screen::Height())) - std::max(bottom, 0.0f);
            EXPECT_FALSE(width > 2 && height > 2) << camera->GetSceneObject()->Name() << " draws it too";
        }
    }
    // Each item still worn (a dress takes a top's place) was looked at, the shoes among them.
    for (const std::string& id : used)
        EXPECT_EQ(role->Dress()->ItemIsDressed(id), std::count(pieces.begin(), pieces.end(), id) == 1) << id;
    EXPECT_THAT(pieces, ::testing::Contains(used[1]));
}

INSTANTIATE_TEST_SUITE_P(GirlAndBoy, DressupWornPiecesRoadTest, ::testing::Values(GameRoleID::Wepp, GameRoleID::Mark));

} // namespace

// The make-up and hair salons entered through the scene table on the started game with the first
// scripted mission: every injected member of the scene controller, the screen, the paint control
// and the bar's and grid's buttons resolves; the character stands at the salon's near place; the
// bar shows the salon's categories; leaving gives the multi-touch switch back.

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/makeup/GameMakeupSceneManage.h"
#include "game/scenes/makeup/GameMakeupSceneModule.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/HairSalonSceneManager.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupClearButton.h"
#include "game/scenes/makeup/MakeupEffectControl.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/scenes/makeup/MakeupNewControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Game;
using ::testing::ElementsAreArray;

namespace {

// Both tests go the same way: StartWithMission prepares the mission and its character, Enter opens
// the salon, sixty steps let it settle, and ExpectInjected goes over the pieces. The role has to
// be set before Enter, because the tests expect the salon to open with that character.
class SalonSceneRoadTest : public Testing::GameRoadTest {
protected:
    // The started game with the first scripted mission current; its main character as asked.
    void StartWithMission(GameRoleID role)
    {
        StartGame();
        auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
        ASSERT_NE(record, nullptr);
        // The record's mission data is cleared before Init, so the mission created below doesn't
        // depend on what the started game had already put there.
        record->SetMissionDatas(nullptr);
        MissionController& missions = MissionController::GetInstance();
        missions.Init();
        // Asserted because the lines below read the current mission and its main entity, which
        // need a mission to have been created.
        ASSERT_EQ(missions.HandleCreateMission(), 0);
        GameRoleDB* main = missions.GetCurMissionData()->GetMainEntity();
        ASSERT_NE(main, nullptr);
        main->roleID = role;
    }
    static std::vector<std::string> Bar(const GameMakeupUIControl& screen)
    {
        // Names come back in bar order, so a comparison also catches a swapped or extra button. An
        // empty entry reads "gone", which makes the comparison fail with a readable list instead
        // of dereferencing null.
        std::vector<std::string> names;
        for (const auto& button : screen.CategoryButtonList)
            names.push_back(button ? button->GetSceneObject()->Name() : "gone");
        return names;
    }
    // What the scene's pieces were given by the contexts.
    static void ExpectInjected(const GameMakeupSceneManage& scene, const GameMakeupUIControl& screen)
    {
        EXPECT_TRUE(scene.m_DownSingal && scene.dragGestureSignal && scene.pinchGestureSignal);
        EXPECT_TRUE(scene.makeupCategoryBtnClickSignal && scene.makeupItemClickSignal);
        EXPECT_TRUE(scene.modalStack && scene.recordStateModel && scene.gameGlobalData && scene.RvStateModel);
        EXPECT_TRUE(scene.finishedStarCompleteSignal && scene.goldScoreBarCompleteSignal);
        EXPECT_TRUE(screen.categoryClickSignal && screen.makeupItemClickSignal && screen.MakeupData);
        EXPECT_TRUE(screen.gameGlobalData && screen.refreshRvSignal);
        // Being set is not enough here: the screen and the scene must hold the same signal object,
        // or a category click sent by one would not reach listeners added by the other.
        EXPECT_EQ(screen.categoryClickSignal, scene.makeupCategoryBtnClickSignal);
        const MakeupNewControl* control = scene.m_MakeupControl.Get();
        ASSERT_NE(control, nullptr);
        // Likewise one paint control is shared, so the services checked on it below count for the
        // screen as well as for the scene.
        EXPECT_EQ(screen.m_MakeupControl.Get(), control);
        EXPECT_TRUE(control->makeupPaintSignal && control->makeupPaintEndSignal && control->makeupClearSignal);
        EXPECT_TRUE(control->MakeupData);
        EXPECT_TRUE(scene.m_EffectControl);
        // The next button waits for the finished stars; the bar, grid and colour panel block turning.
        ASSERT_NE(scene.nextButton.Get(), nullptr);
        EXPECT_EQ(scene.nextButton->Name(), "ButtonNext");
        EXPECT_FALSE(scene.nextButton->ActiveSelf());
        EXPECT_EQ(scene.m_UIColliders.size(), 3u);
        // all_of is true for an empty list, so it is the count of three above that gives this
        // check its meaning.
        EXPECT_TRUE(std::all_of(scene.m_UIColliders.begin(), scene.m_UIColliders.end(),
                                [](const auto& collider) { return collider != nullptr; }));
        // An empty list would let the loop below pass without checking a single button; the item
        // list gets the same guard.
        ASSERT_FALSE(screen.CategoryButtonList.empty());
        for (const auto& category : screen.CategoryButtonList) {
            SCOPED_TRACE(category->GetSceneObject()->Name());
            EXPECT_TRUE(category->makeupCategoryBtnClick && category->ItemClickSignal && category->MakeupData);
            EXPECT_TRUE(category->RvStateModel && category->GlobalData);
        }
        ASSERT_FALSE(screen.m_ButtonList.empty());
        for (const auto& item : screen.m_ButtonList) {
            SCOPED_TRACE(item->GetSceneObject()->Name());
            EXPECT_TRUE(item->ItemClickSignal && item->makeupItemClickSignal && item->gameGlobalData);
            EXPECT_TRUE(item->dressStateModel);
        }
        // These two are asked of the root, not read from a member. They resolve while the salon is
        // open; the make-up test expects the first to be null again after leaving.
        EXPECT_TRUE(Quorvane::WeppRoot::GetInstance<MakeupItemDragStartSignal>());
        EXPECT_TRUE(Quorvane::WeppRoot::GetInstance<MakeupCleanDressItemSignal>());
    }
};

TEST_F(SalonSceneRoadTest, TheMakeupSalonSetsUpTheMissionsCharacterAndEveryPieceIsInjected)
{
    StartWithMission(GameRoleID::Wepp);
    // The switch is off before entering, so finding it on later shows the salon's doing, and
    // finding it off at the end shows the old value restored.
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    Enter(WeppSceneID::Makeup);
    ASSERT_EQ(ActiveScene(), "Makeup");
    Step(60);
    auto* scene = Engine::FindObjectOfType<GameMakeupSceneManage>();
    auto* screen = Engine::FindObjectOfType<GameMakeupUIControl>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(screen, nullptr);
    ExpectInjected(*scene, *screen);
    EXPECT_THAT(Bar(*screen), ElementsAreArray({"Eyeshadow", "Eyeline", "Lipstick", "Cheek", "Painting"}));
    ASSERT_NE(scene->CurRole(), nullptr);
    EXPECT_TRUE(scene->CurRole()->GetSceneObject()->ActiveInHierarchy());
    // Compared exactly, without a tolerance: after the sixty steps the character must stand on the
    // near position itself, not still be on the way to it.
    EXPECT_EQ(scene->CurRole()->GetTransform().LocalPosition(), scene->m_CameraNearPos);
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
    EXPECT_NE(Engine::SceneObject::Find("Eyeshadow_000"), nullptr) << "item buttons are named for a script";
    // The scene and screen pointers belong to the salon being left, so nothing after this line
    // uses them.
    Enter(WeppSceneID::Map);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(Quorvane::WeppRoot::GetInstance<MakeupItemDragStartSignal>(), nullptr);
}

TEST_F(SalonSceneRoadTest, TheHairSalonShowsABoyTheGirlsCategoriesAtTheGirlsPlace)
{
    StartWithMission(GameRoleID::Mark);
    Enter(WeppSceneID::Hair);
    ASSERT_EQ(ActiveScene(), "HairSalon");
    Step(60);
    // The search goes by the base type, and the cast then demands the hair salon's own manager. A
    // cast of null gives null, so the one assertion below covers both a missing controller and one
    // of the wrong type.
    auto* scene = dynamic_cast<HairSalonSceneManager*>(Engine::FindObjectOfType<GameMakeupSceneManage>());
    auto* screen = Engine::FindObjectOfType<GameMakeupUIControl>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(screen, nullptr);
    ExpectInjected(*scene, *screen);
    EXPECT_FALSE(scene->IsGirl());
    // With IsGirl false just above, "GirlHairColor" in this list is what shows that a boy gets the
    // girl's categories.
    EXPECT_THAT(Bar(*screen), ElementsAreArray({"Hair", "GirlHairColor", "Accessories"}));
    ASSERT_NE(scene->CurRole(), nullptr);
    EXPECT_EQ(scene->CurRole()->GetTransform().LocalPosition(), scene->m_CameraNearPos);
    Enter(WeppSceneID::Map);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
}

} // namespace

// The shipped spa entered from the game: its controller, step shelf and tool holder find every
// object the scene file names and get every service they ask for; the spa's signals are bound
// while it is open; three distinct finished steps fill the gold bar, which completes the spa's
// task and counts the visit and the calm-cupid step; leaving unbinds the signals.

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/map/missions/GameMissionControl.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "game/spa/data/SpaData.h"
#include "game/spa/role/SpaCharacterControl.h"
#include "game/spa/scene/GameSpaNozzleItemView.h"
#include "game/spa/scene/SpaCategoryButton.h"
#include "game/spa/scene/SpaCategoryControl.h"
#include "game/spa/scene/SpaPlantControl.h"
#include "game/spa/scene/SpaSceneManager.h"
#include "game/spa/scene/SpaSignals.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/WeppScrollControl.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Game;
using Quorvane::WeppRoot;

namespace {

std::vector<bool> SpaSignalsBound()
{
    auto& binder = WeppRoot::Context()->GetInjectionBinder();
    return {binder.HasBinding<SpaNextSignal>(), binder.HasBinding<SpaCategorySignal>()};
}

// A mission whose only open task is the spa's.
class OpenSpaTask : public BasicMissionControl {
public:
    bool HasCurMission() const override { return true; }
    bool HasOpenTask(WeppSceneID sceneId) const override { return sceneId == WeppSceneID::Spa; }
    void HandleTaskComplete(WeppSceneID sceneId) override
    {
        handled.push_back(sceneId);
        BasicMissionControl::HandleTaskComplete(sceneId);
    }
    std::vector<WeppSceneID> handled;
};

class SpaSceneRoadTest : public Testing::GameRoadTest {};

TEST_F(SpaSceneRoadTest, TheShippedSpaIsWholeItsPartsGetTheirServicesAndThreeStepsCompleteItsTask)
{
    auto missions = std::make_shared<OpenSpaTask>();
    IGameMissionControl::Install(missions);
    StartGame();
    EXPECT_THAT(SpaSignalsBound(), ::testing::Each(false));
    const int calmCupid = Engine::StoredSettings::GetInt("CalmCupid", 0);
    const int visits = WeppRoot::GetInstance<GameRecordStateModel>()->GetInt("Spa");

    Enter(WeppSceneID::Spa);
    ASSERT_EQ(ActiveScene(), "Spa");
    EXPECT_THAT(SpaSignalsBound(), ::testing::Each(true));
    auto* scene = Engine::FindObjectOfType<SpaSceneManager>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneID(), WeppSceneID::Spa);
    ASSERT_NE(scene->nextButton.Get(), nullptr);
    EXPECT_EQ(scene->nextButton->Name(), "ButtonNext");
    EXPECT_NE(scene->characterController.Get(), nullptr);
    EXPECT_EQ(SpaData::CharacterControl(), scene->characterController.Get());
    EXPECT_NE(scene->bg_Category.Get(), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("GameStarHUD"), nullptr);

    SpaCategoryControl* steps = scene->UIControl();
    ASSERT_NE(steps, nullptr);
    auto& binder = WeppRoot::Context()->GetInjectionBinder();
    EXPECT_EQ(steps->m_NextSingal, binder.GetInstance<SpaNextSignal>());
    EXPECT_EQ(steps->m_CategorySignal, binder.GetInstance<SpaCategorySignal>());
    EXPECT_EQ(steps->dragGestureSignal, binder.GetInstance<Quorvane::DragGestureSignal>());
    EXPECT_NE(steps->generateStarSingal, nullptr);
    EXPECT_NE(steps->m_UICollider.Get(), nullptr);
    EXPECT_NE(steps->m_CategoryScroll.Get(), nullptr);
    EXPECT_NE(steps->m_NozzleView.Get(), nullptr);
    SpaPlantControl* holder = steps->m_PlantControl.Get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->m_CategorySignal, steps->m_CategorySignal);
    EXPECT_NE(holder->nozzle.Get(), nullptr);
    EXPECT_NE(holder->m_mask.Get(), nullptr);
    EXPECT_NE(holder->m_ShowOffset, Engine::Vector3::Zero());
    ASSERT_EQ(steps->Buttons().size(), 8u);
    EXPECT_EQ(steps->SelectedButton(), steps->Button(SpaCategory::Cleanser));
    EXPECT_NE(SpaData::Particle(), nullptr);

    // The shelf rests at height 0 and scrolls a step low on it up into view.
    Engine::Transform& grid = steps->m_CategoryScroll->GridGroup()->GetTransform();
    EXPECT_NEAR(grid.LocalPosition().y, 0, 0.5f);
    // The first step is entered once the nozzle has moved away; a tap meanwhile would end on it.
    Step(120);
    steps->Button(SpaCategory::Steam)->OnClick();
    Step(60);
    EXPECT_EQ(steps->SelectedButton(), steps->Button(SpaCategory::Steam));
    EXPECT_NEAR(grid.LocalPosition().y + steps->SelectedButton()->GetTransform().LocalPosition().y,
                SpaCategoryControl::ScrollSettled, 0.5f);
    steps->Button(SpaCategory::Cleanser)->OnClick();
    Step(60);

    // Three distinct steps fill the bar: 3 x 35 of 100.
    for (SpaCategory done : {SpaCategory::Cleanser, SpaCategory::Mask, SpaCategory::Pimple}) {
        steps->m_NextSingal->Dispatch(done);
        Step(150);
    }
    for (int frame = 0; frame < 600 && !scene->nextButton->ActiveSelf(); ++frame)
        Step();
    EXPECT_THAT(missions->handled, ::testing::ElementsAre(WeppSceneID::Spa));
    EXPECT_TRUE(scene->nextButton->ActiveSelf());
    EXPECT_EQ(WeppRoot::GetInstance<GameRecordStateModel>()->GetInt("Spa"), visits + 1);
    EXPECT_EQ(Engine::StoredSettings::GetInt("CalmCupid", 0), calmCupid + 1);
    EXPECT_EQ(steps->Category(), SpaCategory::Nosestrip);

    Enter(WeppSceneID::Map);
    EXPECT_THAT(SpaSignalsBound(), ::testing::Each(false));
}

// The shipped spa's view: its interface drawn by the interface camera, the whole head on screen
// clear of the step shelf, and the nozzle shown beside the face, between it and the camera.
TEST_F(SpaSceneRoadTest, TheShippedSpaShowsTheWholeFaceClearOfTheShelfAndTheNozzleBesideIt)
{
    IGameMissionControl::Install(std::make_shared<OpenSpaTask>());
    StartGame();
    Enter(WeppSceneID::Spa);
    ASSERT_EQ(ActiveScene(), "Spa");
    Step(60);
    Engine::SceneObject* canvasObject = Engine::SceneObject::FindWithTag("Canvas_UI");
    ASSERT_NE(canvasObject, nullptr);
    EXPECT_EQ(canvasObject->GetComponent<Engine::Canvas>()->EffectiveMode(), Engine::RenderMode::ScreenSpaceCamera);

    SpaCategoryControl* steps = Engine::FindObjectOfType<SpaSceneManager>()->UIControl();
    const Engine::Camera* ui = Quorvane::WeppMainController::UICamera();
    ASSERT_NE(ui, nullptr);
    Engine::Vector3 shelf[4];
    steps->m_UICollider->GetSceneObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners(shelf);
    const float shelfRight = ui->WorldToScreenPoint(shelf[2]).x;

    const Engine::Camera* eye = Engine::Camera::Main();
    const Engine::MeshCollider* head = SpaData::CharacterControl()->HeadCollider();
    ASSERT_NE(head, nullptr);
    const Engine::Bounds box = head->SharedMesh()->GetBounds();
    float faceRight = 0, faceDepth = 0;
    for (float x : {box.Min().x, box.Max().x})
        for (float y : {box.Min().y, box.Max().y})
            for (float z : {box.Min().z, box.Max().z}) {
                const Engine::Vector3 seen = eye->WorldToScreenPoint(head->GetTransform().TransformPoint({x, y, z}));
                SCOPED_TRACE(testing::Message() << seen);
                EXPECT_GT(seen.x, shelfRight);
                EXPECT_LT(seen.x, 1080);
                EXPECT_GT(seen.y, 0);
                EXPECT_LT(seen.y, 1920);
                faceRight = std::max(faceRight, seen.x);
                faceDepth = std::max(faceDepth, seen.z);
            }

    GameSpaNozzleItemView* nozzle = steps->m_NozzleView.Get();
    nozzle->Show();
    Step(30);
    const Engine::Vector3 seen = eye->WorldToScreenPoint(nozzle->GetTransform().Position());
    EXPECT_GT(seen.x, faceRight) << "beside the face";
    EXPECT_LT(seen.x, 1080);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.z, faceDepth) << "in front of it";
}

} // namespace

namespace {

// The pimple markers are placed for the heroine's face while their guide is still hidden; the
// guide shows them there, not where the scene file first put them.
TEST_F(SpaSceneRoadTest, ThePimpleMarkersShowWhereTheFaceSetThemWhileHidden)
{
    IGameMissionControl::Install(std::make_shared<OpenSpaTask>());
    StartGame();
    Enter(WeppSceneID::Spa);
    ASSERT_EQ(ActiveScene(), "Spa");
    auto* character = Engine::FindObjectOfType<SpaCharacterControl>();
    ASSERT_NE(character, nullptr);
    ASSERT_EQ(character->tipTrans.size(), 5u);
    Engine::Transform* guide = character->tipTrans[0]->Parent();
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->GetSceneObject().ActiveSelf()) << "the markers wait hidden";
    auto placed = [&] {
        SpaCharacterControl::TipPositions tips;
        for (size_t i = 0; i < tips.size(); ++i)
            tips[i] = character->tipTrans[i]->LocalPosition();
        return tips;
    };
    const int faceSize = 1;
    character->SetSpaHeadTipPos(faceSize);
    guide->GetSceneObject().SetActive(true);
    Step(3);
    EXPECT_EQ(placed(), SpaCharacterControl::HeadTipPositions[faceSize]);
    const auto* rect = character->tipTrans[0]->GetSceneObject().GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const Engine::Vector3 first = SpaCharacterControl::HeadTipPositions[faceSize][0];
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(first.x, first.y)) << "read back as it stands";
}

} // namespace

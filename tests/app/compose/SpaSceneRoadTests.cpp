// The shipped spa entered from the game: its controller, step shelf and tool holder find every
// object the scene file names and get every service they ask for; the spa's signals are bound
// while it is open; three distinct finished steps fill the gold bar, which completes the spa's
// task and counts the visit and the calm-cupid step; leaving unbinds the signals.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaCategoryButton.h"
#include "game/scenes/spa/SpaCategoryControl.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaDragTools.h"
#include "game/scenes/spa/SpaNosestripButton.h"
#include "game/scenes/spa/SpaPasteButton.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSceneManager.h"
#include "game/scenes/spa/SpaSignals.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/QzCollider.h"
#include "studio/ui/WeppScrollControl.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/game/shell/CurrentMission.h"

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

class SpaSceneRoadTest : public Testing::GameRoadTest {
protected:
    // A mission whose only open task is the spa's.
    void PutSpaMission() { m_missions.Put({Testing::OpenTask(WeppSceneID::Spa)}); }
    Testing::CurrentMission m_missions;
};

TEST_F(SpaSceneRoadTest, TheShippedSpaIsWholeItsPartsGetTheirServicesAndThreeStepsCompleteItsTask)
{
    PutSpaMission();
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
    EXPECT_THAT(Testing::CurrentMission::Completed(), ::testing::ElementsAre(WeppSceneID::Spa));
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
    PutSpaMission();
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
    PutSpaMission();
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

namespace {

// The shipped spa as the first mission's heroine meets it, played with the finger: where the
// face's target points and the interface's pieces show on the screen, and drags through them.
class SpaStepsRoadTest : public SpaSceneRoadTest {
protected:
    void SetUp() override
    {
        SpaSceneRoadTest::SetUp();
        // The real first mission, made by the mission factory.
        MissionController::SetMissionFactory(nullptr);
        StartGame();
        auto record = WeppRoot::GetInstance<GameRecordStateModel>();
        ASSERT_NE(record, nullptr);
        record->SetMissionDatas(nullptr);
        MissionController::GetInstance().Init();
        ASSERT_EQ(MissionController::GetInstance().HandleCreateMission(), 0);
        Enter(WeppSceneID::Spa);
        ASSERT_EQ(ActiveScene(), "Spa");
        Step(120);
    }
    static SpaCategoryControl* Steps() { return Engine::FindObjectOfType<SpaSceneManager>()->UIControl(); }
    void Choose(SpaCategory category)
    {
        Steps()->Button(category)->OnClick();
        Step(120);
        ASSERT_EQ(Steps()->Category(), category);
    }
    static Engine::Vector2 OnScreen(const Engine::Transform& t)
    {
        const Engine::Vector3 p = Quorvane::WeppMainController::UICamera()->WorldToScreenPoint(t.Position());
        return {p.x, p.y};
    }
    // The screen point where the head shows a point of its texture, to a pixel or two.
    static Engine::Vector2 OnFace(Engine::Vector2 uv)
    {
        const Engine::MeshCollider* head = SpaData::CharacterControl()->HeadCollider();
        Engine::Vector2 best{540, 1200};
        float bestDistance = 1e9f;
        for (float step : {12.0f, 2.0f}) {
            const Engine::Vector2 around = best;
            const float reach = step == 12.0f ? 480 : 24;
            for (float x = around.x - reach; x <= around.x + reach; x += step)
                for (float y = around.y - reach; y <= around.y + reach; y += step) {
                    const Engine::RaycastHit hit = Quorvane::QzCollider::GetColliderHit(*head, {x, y, 0});
                    const float d = hit.collider ? (hit.textureCoord - uv).SqrMagnitude() : 1e9f;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = {x, y};
                    }
                }
        }
        return best;
    }
    // A finger down at `from`, then over each point in turn (the tool's picture, `lift` above the
    // finger, on the point), and up.
    void Drag(Engine::Vector2 from, const std::vector<Engine::Vector2>& points, float lift)
    {
        Engine::InputDriver::TouchDown(0, from);
        Step(2);
        Engine::InputDriver::TouchMove(0, {700, 900});
        Step(2);
        for (Engine::Vector2 p : points) {
            Engine::InputDriver::TouchMove(0, {p.x, p.y - lift});
            Step(10);
        }
        Engine::InputDriver::TouchUp(0);
        Step(2);
    }
    template <class Tool> static Tool* FindTool(SpaCategory category)
    {
        for (Tool* tool : Engine::FindObjectsOfType<Tool>())
            if (tool->m_category == category)
                return tool;
        return nullptr;
    }
    static std::vector<Engine::Vector2> Pimples()
    {
        std::vector<Engine::Vector2> points;
        for (Engine::Vector2 uv : SpaData::Instance().m_PimplePos)
            points.push_back(OnFace(uv));
        return points;
    }
    static const Engine::SkinnedMeshRenderer* EyeBalls()
    {
        Quorvane::WeppRoleEntity* heroine = SpaData::CharacterControl()->Character();
        return heroine && heroine->Body() ? heroine->Body()->GetRenderer(WeppRoleRendererID::EyeBall) : nullptr;
    }
    // The screen points of the middles of both eyes: one renderer draws the pair, each eye lying
    // between an end of the pair's box and four tenths of the way out from its middle.
    static std::array<Engine::Vector2, 2> Eyes()
    {
        const Engine::Bounds box = EyeBalls()->GetBounds();
        std::array<Engine::Vector2, 2> eyes;
        for (size_t side = 0; side < 2; ++side) {
            const float out = (side == 0 ? -0.7f : 0.7f) * box.extents.x;
            const Engine::Vector3 seen =
                Engine::Camera::Main()->WorldToScreenPoint(box.center + Engine::Vector3{out, 0, 0});
            eyes[side] = {seen.x, seen.y};
        }
        return eyes;
    }
    // Whether the last draw that shows (more than half opaque) at the screen point is the object's.
    static bool DrawnOnTop(const Engine::SceneObject& object, Engine::Vector2 at)
    {
        const auto draws = Engine::RenderSystem::DrawsAt(static_cast<int>(at.x), static_cast<int>(at.y));
        const auto top =
            std::find_if(draws.rbegin(), draws.rend(), [](const auto& d) { return d.opaque || d.alpha > 0.5f; });
        return top != draws.rend() && top->owner == object.InstanceId();
    }
};

// The heroine lies facing the camera: her head looks at it, and both her eyes show on her face,
// drawn over it.
TEST_F(SpaStepsRoadTest, TheHeroineFacesTheCameraWithHerEyesInView)
{
    Quorvane::WeppRoleEntity* heroine = SpaData::CharacterControl()->Character();
    ASSERT_NE(heroine, nullptr);
    const Engine::MeshCollider* head = SpaData::CharacterControl()->HeadCollider();
    const Engine::Vector3 middle = head->GetTransform().TransformPoint(head->SharedMesh()->GetBounds().center);
    const Engine::Vector3 toCamera = Engine::Camera::Main()->GetTransform().Position() - middle;
    EXPECT_GT(Engine::Vector3::Dot(heroine->GetTransform().Forward(), toCamera.Normalized()), 0.9f);
    const Engine::SkinnedMeshRenderer* eyes = EyeBalls();
    ASSERT_NE(eyes, nullptr);
    const std::array<Engine::Vector2, 2> seen = Eyes();
    EXPECT_GT(std::abs(seen[0].x - seen[1].x), 60) << "apart";
    for (Engine::Vector2 eye : seen) {
        SCOPED_TRACE(testing::Message() << "eye at " << eye);
        EXPECT_NE(Quorvane::QzCollider::GetColliderHit(*SpaData::CharacterControl()->HeadCollider(), {eye.x, eye.y, 0})
                      .collider,
                  nullptr)
            << "on the face";
        EXPECT_TRUE(DrawnOnTop(*eyes->GetSceneObject(), eye)) << "drawn over the face";
    }
}

// Each tool rests on the shown holder, its shadow below it and the point its picture follows above
// it, as the tool sets' files place them; the two pimple tools lie apart.
TEST_F(SpaStepsRoadTest, EveryToolRestsOnTheHolderAboveItsShadow)
{
    const auto shadowOf = [](SpaDragButton* tool) -> Engine::SceneObject* {
        if (auto* t = dynamic_cast<SpaCleanserButton*>(tool))
            return t->m_Shadow.Get();
        if (auto* t = dynamic_cast<SpaConcealerButton*>(tool))
            return t->m_Shadow.Get();
        if (auto* t = dynamic_cast<SpaPouchButton*>(tool))
            return t->m_Shadow.Get();
        if (auto* t = dynamic_cast<SpaPimpleButton*>(tool))
            return t->m_Shadow.Get();
        if (auto* t = dynamic_cast<SpaSteamButton*>(tool))
            return t->m_Shadow.Get();
        if (auto* t = dynamic_cast<SpaPerfumeButton*>(tool))
            return t->m_Shadow.Get();
        return nullptr;
    };
    const struct {
        SpaCategory step;
        size_t tools;
    } steps[] = {{SpaCategory::Cleanser, 1}, {SpaCategory::Mask, 1},  {SpaCategory::Pimple, 2},
                 {SpaCategory::Steam, 1},    {SpaCategory::Pouch, 1}, {SpaCategory::Concealer, 1},
                 {SpaCategory::Perfume, 1}};
    for (const auto& c : steps) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Choose(c.step);
        Engine::Vector3 holder[4];
        Steps()->m_PlantControl->GetSceneObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners(holder);
        const Engine::Camera* ui = Quorvane::WeppMainController::UICamera();
        const Engine::Vector3 low = ui->WorldToScreenPoint(holder[0]), high = ui->WorldToScreenPoint(holder[2]);
        std::vector<Engine::Vector2> rests;
        for (SpaDragButton* tool : Engine::FindObjectsOfType<SpaDragButton>()) {
            const Engine::Vector2 at = OnScreen(tool->GetTransform());
            SCOPED_TRACE(tool->GetSceneObject()->Name());
            EXPECT_GT(at.x, low.x);
            EXPECT_LT(at.x, std::min(high.x, 1080.0f));
            EXPECT_GT(at.y, low.y);
            EXPECT_LT(at.y, high.y);
            Engine::SceneObject* shadow = shadowOf(tool);
            ASSERT_NE(shadow, nullptr);
            EXPECT_LT(OnScreen(shadow->GetTransform()).y, at.y - 10) << "below the tool";
            ASSERT_NE(tool->m_IconPos.Get(), nullptr);
            EXPECT_GT(OnScreen(tool->m_IconPos->GetTransform()).y, at.y + 10) << "above the tool's centre";
            rests.push_back(at);
        }
        ASSERT_EQ(rests.size(), c.tools);
        if (rests.size() == 2) {
            EXPECT_GT(std::abs(rests[0].x - rests[1].x), 140) << "a tool's width apart";
        }
    }
}

// The needle alone over the five pimples leaves the step open; the swab over them, taken from its
// own place, finishes it, pays its stars and leads to the nose strip.
TEST_F(SpaStepsRoadTest, TheNeedleAndTheSwabOverTheFivePimplesFinishThePimpleStep)
{
    Choose(SpaCategory::Pimple);
    SpaPimpleButton* needle = FindTool<SpaPimpleButton>(SpaCategory::Pimple);
    SpaPimpleButton* swab = FindTool<SpaPimpleButton>(SpaCategory::PimpleSwab);
    ASSERT_TRUE(needle && swab);
    const Engine::Vector2 needleAt = OnScreen(needle->GetTransform());
    const Engine::Vector2 swabAt = OnScreen(swab->GetTransform());
    const float lift = OnScreen(needle->m_IconPos->GetTransform()).y - needleAt.y;
    const std::vector<Engine::Vector2> pimples = Pimples();
    const SpaCharacterControl* character = SpaData::CharacterControl();

    Drag(needleAt, pimples, lift);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(character->ContainsPimpleZhen(i)) << i;
        EXPECT_FALSE(character->ContainsPimpleSwab(i)) << i;
    }
    Step(60);
    EXPECT_EQ(Steps()->Category(), SpaCategory::Pimple);
    EXPECT_TRUE(Steps()->listSpaOverCategory.empty());

    Drag(swabAt, pimples, lift);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(character->ContainsPimpleSwab(i)) << i;
    Step(120);
    EXPECT_THAT(Steps()->listSpaOverCategory, ::testing::ElementsAre(SpaCategory::Pimple));
    EXPECT_EQ(Steps()->Category(), SpaCategory::Nosestrip);
}

// While a pimple tool is held, the hints stand at the places of the heroine's face size, over the
// pimples that tool has still to treat.
TEST_F(SpaStepsRoadTest, ThePimpleHintsStandAtTheFaceSizesPlacesWhileAToolIsHeld)
{
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    ASSERT_NE(mission, nullptr);
    const int faceSize = SpaCharacterControl::FaceSizeOf(mission->GetMainEntity());
    ASSERT_GE(faceSize, 0);
    Choose(SpaCategory::Pimple);
    SpaCharacterControl* character = SpaData::CharacterControl();
    SpaPimpleButton* needle = FindTool<SpaPimpleButton>(SpaCategory::Pimple);
    const Engine::Vector2 needleAt = OnScreen(needle->GetTransform());
    const float lift = OnScreen(needle->m_IconPos->GetTransform()).y - needleAt.y;

    Engine::InputDriver::TouchDown(0, needleAt);
    Step(2);
    Engine::InputDriver::TouchMove(0, {700, 900});
    Step(2);
    const Engine::Transform* hints = character->tipTrans[0]->Parent();
    ASSERT_TRUE(hints->GetSceneObject().ActiveInHierarchy());
    const std::vector<Engine::Vector2> pimples = Pimples();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(character->tipTrans[i]->LocalPosition(),
                  SpaCharacterControl::HeadTipPositions[static_cast<size_t>(faceSize)][i]);
        EXPECT_TRUE(character->tipTrans[i]->GetSceneObject().ActiveSelf());
        // The hints' group fits those places to the face: each hint marks its pimple (the head
        // sways a little with its idle animation, whichever one was drawn).
        EXPECT_LT((OnScreen(*character->tipTrans[i]) - pimples[i]).Magnitude(), 40);
    }
    Engine::InputDriver::TouchMove(0, {pimples[0].x, pimples[0].y - lift});
    Step(10);
    EXPECT_FALSE(character->tipTrans[0]->GetSceneObject().ActiveSelf()) << "treated";
    EXPECT_TRUE(character->tipTrans[1]->GetSceneObject().ActiveSelf());
    Engine::InputDriver::TouchUp(0);
    Step(2);
    EXPECT_FALSE(hints->GetSceneObject().ActiveInHierarchy());
}

// Both slices rest on the screen; each, dropped near an eye, flies onto it and covers it, above
// its eye bag; the cream done as well, the tray comes to take them off.
TEST_F(SpaStepsRoadTest, TheCucumberSlicesLieOnTheEyes)
{
    Choose(SpaCategory::Mask);
    std::vector<SpaPasteButton*> slices;
    for (const char* name : {"Cucumber1", "Cucumber2"}) {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        slices.push_back(object->GetComponent<SpaPasteButton>());
        const Engine::Vector2 at = OnScreen(object->GetTransform());
        EXPECT_GT(at.x, 0) << name;
        EXPECT_LT(at.x, 1080) << name;
        EXPECT_GT(at.y, 0) << name;
    }
    const Engine::Vector2 bags[] = {OnFace(SpaData::PouchPoints[0]), OnFace(SpaData::PouchPoints[1])};
    SpaData::Instance().m_PaintPosList.clear(); // the cream spread
    const Engine::Vector2 drops[] = {{bags[0].x - 30, bags[0].y + 40}, {bags[1].x + 30, bags[1].y - 20}};
    for (size_t i = 0; i < 2; ++i) {
        const Engine::Vector2 from = OnScreen(slices[i]->GetTransform());
        Engine::InputDriver::TouchDown(0, from);
        Step(2);
        Engine::InputDriver::TouchMove(0, {700, 900});
        Step(2);
        Engine::InputDriver::TouchMove(0, drops[i]);
        Step(2);
        Engine::InputDriver::TouchUp(0);
        Step(90);
        // On an eye, covering it, and on the face above the eye bag.
        const Engine::Vector2 lies = OnScreen(slices[i]->GetTransform());
        const std::array<Engine::Vector2, 2> eyes = Eyes();
        const Engine::Vector2 eye = eyes[(lies - eyes[0]).Magnitude() < (lies - eyes[1]).Magnitude() ? 0 : 1];
        EXPECT_LT((lies - eye).Magnitude(), 12) << "slice " << i << " at " << lies << ", eye at " << eye;
        if (i == 1) {
            EXPECT_GT((OnScreen(slices[0]->GetTransform()) - lies).Magnitude(), 60) << "each on its own eye";
        }
        // Its picture over the eye.
        const Engine::SceneObject* icon = slices[i]->m_IconImage->GetSceneObject();
        Engine::Vector3 corners[4];
        icon->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        const Engine::Vector3 low = Quorvane::WeppMainController::UICamera()->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 high = Quorvane::WeppMainController::UICamera()->WorldToScreenPoint(corners[2]);
        EXPECT_TRUE(low.x < eye.x - 20 && eye.x + 20 < high.x && low.y < eye.y - 10 && eye.y + 10 < high.y)
            << "the slice from " << low << " to " << high;
        const Engine::RaycastHit hit =
            Quorvane::QzCollider::GetColliderHit(*SpaData::CharacterControl()->HeadCollider(), {lies.x, lies.y, 0});
        ASSERT_NE(hit.collider, nullptr) << "slice " << i << " at " << lies;
        const Engine::Vector2 bag = SpaData::PouchPoints[i];
        SCOPED_TRACE(testing::Message() << "slice " << i << " at " << lies << " on " << hit.textureCoord);
        EXPECT_GT(hit.textureCoord.y, bag.y);
        EXPECT_LT(hit.textureCoord.y, bag.y + 0.15f);
    }
    Step(60);
    ASSERT_NE(Engine::SceneObject::Find("mask_tray(Clone)"), nullptr);
    for (SpaPasteButton* slice : slices)
        EXPECT_EQ(slice->m_Status, SpaPasteButton::Status::Remove);
}

// The nose strip, let go anywhere, lands on the nose, over the blackheads the face shows there.
TEST_F(SpaStepsRoadTest, TheNoseStripLandsOnTheNose)
{
    Choose(SpaCategory::Nosestrip);
    auto* strip = Engine::FindObjectOfType<SpaNosestripButton>();
    ASSERT_NE(strip, nullptr);
    Drag(OnScreen(strip->GetTransform()), {{700, 1000}}, 0);
    Step(90);
    ASSERT_TRUE(strip->InUsing);
    const Engine::Vector2 lies = OnScreen(strip->GetTransform());
    const Engine::RaycastHit hit =
        Quorvane::QzCollider::GetColliderHit(*SpaData::CharacterControl()->HeadCollider(), {lies.x, lies.y, 0});
    ASSERT_NE(hit.collider, nullptr) << lies;
    EXPECT_NEAR(hit.textureCoord.x, 0.5f, 0.07f) << lies;
    EXPECT_NEAR(hit.textureCoord.y, 0.46f, 0.06f) << lies;
}

// A drag that begins on the interface (the tool holder, the shelf) never turns the heroine, one
// that begins beside the face does.
TEST_F(SpaStepsRoadTest, OnlyADragBegunOffTheInterfaceTurnsTheHeroine)
{
    using Platform::Gestures::GesturePhase;
    const struct {
        const char* where;
        Engine::Vector2 from;
        bool turns;
    } cases[] = {{"on the tool holder", {860, 400}, false},
                 {"on the holder's edge", {1040, 560}, false},
                 {"on the shelf", {110, 1020}, false},
                 {"below the face", {540, 800}, true}};
    Engine::Transform& heroine = SpaData::CharacterControl()->Character()->GetTransform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        heroine.SetLocalRotation(Engine::Quaternion::Identity());
        Platform::Gestures::DragGesture drag;
        drag.startPosition = c.from;
        drag.position = {c.from.x - 40, c.from.y};
        drag.phase = GesturePhase::Started;
        Steps()->dragGestureSignal->Dispatch(drag);
        drag.phase = GesturePhase::Updated;
        drag.deltaMove = {-100, 0};
        Steps()->dragGestureSignal->Dispatch(drag);
        drag.phase = GesturePhase::Ended;
        Steps()->dragGestureSignal->Dispatch(drag);
        EXPECT_EQ(Engine::Quaternion::Angle(heroine.LocalRotation(), Engine::Quaternion::Identity()) > 1, c.turns);
    }
}

} // namespace

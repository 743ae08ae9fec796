// The spa's drag tools on a face: the cleanser's points and the nozzle that washes after it, the
// pimple needle and swab, the steamer and perfume bars, the concealer; the nozzle's thinned hits,
// wet look and slides.

#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaDragTools.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/scenes/spa/WeppMakeupShowerhead.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Drives the drag tools and the nozzle by calling their pointer methods directly, with screen
// points worked out from texture coordinates on a flat face. A touch runs from the tool through
// the main camera to the face, marks points in SpaData and changes paint layers on the character's
// painters; a completed step comes back through the shared next signal into a list. SpaData is one
// instance for the whole run, so the fixture refills it before each test and clears the character
// pointer afterwards. Time passes only through stepped frames, which makes the bars and slides a
// matter of counting.
constexpr int HeadSide = 128;
// Near enough for the nozzle's rays, at most 5 units long.
constexpr float FaceDepth = 4;

// A square texture of one colour.
std::shared_ptr<Engine::Texture2D> Solid(int side, Engine::Color color)
{
    auto texture = std::make_shared<Engine::Texture2D>(side, side);
    texture->Fill(color);
    return texture;
}

// A 2 x 2 face 4 units in front of the main camera (uv (0, 0) at its lower left) with the spa
// character's painters; no interface camera, so an interface point is its own screen point.
class SpaToolTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        Testing::EngineTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            // The nozzle's material is made anew on each request, so the opacity one test gives it
            // does not reach another.
            if (kind == typeid(Engine::Material) && path == GameSpaNozzleItemView::WaterMaterial)
                return std::make_shared<Engine::Material>("Standard");
            if (kind != typeid(Engine::Texture2D))
                return nullptr;
            const bool pimple = path.find("pimple") != std::string_view::npos;
            // Any texture path gets a small plain texture, and both colours have some alpha. A
            // layer painted with either is therefore never mistaken for a cleared one.
            return Solid(8, pimple ? Engine::Color(0.8f, 0.16f, 0.16f, 1) : Engine::Color(0.35f, 0.63f, 0.35f, 0.5f));
        });
        Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
        // The tag is how a main camera is found, and the tools' screen points are worked out with
        // this same camera.
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();

        Engine::SceneObject* face = Engine::SceneObject::Create("Head");
        face->GetTransform().SetPosition({0, 0, FaceDepth});
        head = face->AddComponent<Engine::SkinnedMeshRenderer>();
        // Two units wide and centred, the face spans -1 to 1 on x and y, which ScreenOf relies on.
        head->SetSharedMesh(Engine::Mesh::CreateQuad(2, 2));
        auto material = std::make_shared<Engine::Material>(SpaCharacterControl::HeadShader);
        // The head has its material and main texture before the character's paint textures are set
        // up from it further down.
        material->SetTexture("_MainTex", Solid(HeadSide, Engine::Color(0.9f, 0.78f, 0.7f, 1)));
        head->SetSharedMaterial(material);

        character = Engine::SceneObject::Create("Spa")->AddComponent<SpaCharacterControl>();
        character->m_RoundBrush = std::make_shared<Quorvane::WeppMakeupBrush>(nullptr);
        SpaData& data = SpaData::Instance();
        // Earlier tests use up the point lists in this shared data, so they are filled again here,
        // before a tool can read them.
        data.InitSpaData();
        data.InitCleanserData();
        data.InitMaskData();
        data.canDrag = true;
        data.m_CharacterControl = character;
        character->InitSpaPaintTextures(head);
        character->InitPimpleData();

        next = std::make_shared<SpaNextSignal>();
        // Every report is kept in order, repeats included, so a step reported twice shows up as a
        // longer list.
        next->AddListener([this](SpaCategory step) { reported.push_back(step); });
    }

    void TearDown() override
    {
        // The pointer is cleared while the character still exists; SpaData would otherwise keep it
        // after the scene is gone.
        SpaData::Instance().m_CharacterControl = nullptr;
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        Testing::EngineTest::TearDown();
    }

    // Maps texture coordinates to the face and on to the screen: (0.5, 0.5) is the world point (0,
    // 0, 4), and (0.05, 0.05) is (-0.9, -0.9, 4).
    Vector3 ScreenOf(Vector2 uv) const { return camera->WorldToScreenPoint({2 * uv.x - 1, 2 * uv.y - 1, FaceDepth}); }

    // A tool on a button under a holder, its picture following the button.
    template <class Tool> Tool* MakeTool(SpaCategory step, Engine::SceneObject* holder = nullptr)
    {
        if (!holder)
            holder = Engine::SceneObject::Create("Holder");
        Engine::SceneObject* button = Engine::SceneObject::Create("Tool");
        // The button hangs under its holder before the tool is added, so a tool that looks among
        // its parents finds the holder's control.
        button->GetTransform().SetParent(&holder->GetTransform());
        Engine::SceneObject* icon = Engine::SceneObject::Create("Icon");
        icon->GetTransform().SetParent(&button->GetTransform());
        Tool* tool = button->AddComponent<Tool>();
        tool->m_Icon = &icon->GetTransform();
        tool->m_IconPos = button;
        tool->m_category = step;
        tool->m_NextSingal = next;
        // The fields are filled after the component is added but before this frame, in which the
        // tool starts, so it starts with picture, category and signal in place.
        Step();
        return tool;
    }

    static Engine::PointerEventData At(Vector3 screen)
    {
        Engine::PointerEventData e;
        e.position = {screen.x, screen.y};
        return e;
    }

    // One drag over the texture coordinates, a move at each.
    void Drag(SpaDragButton& tool, const std::vector<Vector2>& uvs)
    {
        // Follows the order of a real touch: press, start, moves, end, release. The first point
        // gets both a start and a move, and the end falls on the last one. The list must not be
        // empty, since its front is read. The closing frame lets whatever the release began take
        // effect.
        tool.OnButtonPress(true);
        Engine::PointerEventData e = At(ScreenOf(uvs.front()));
        tool.OnQzDragStart(e);
        for (Vector2 uv : uvs) {
            e = At(ScreenOf(uv));
            tool.OnQzDragMove(e);
        }
        tool.OnQzDragEnd(e);
        tool.OnButtonPress(false);
        Step();
    }

    // A held drag at a screen point for `frames` frames.
    void Hold(SpaDragButton& tool, Vector3 screen, int frames)
    {
        Engine::PointerEventData e = At(screen);
        tool.OnQzDragStart(e);
        // There is a single move, after which only time passes. At 60 frames a second, 150 frames
        // hold the tool for 2.5 s.
        tool.OnQzDragMove(e);
        Step(frames);
        tool.OnQzDragEnd(e);
        Step();
    }

    // The nozzle out of view, with its sprayer's object when given.
    GameSpaNozzleItemView* MakeNozzle(Engine::SceneObject* sprayer = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Nozzle");
        // The sprayer must be a child before the nozzle component is added, because the nozzle
        // looks for it among its children.
        if (sprayer)
            sprayer->GetTransform().SetParent(&object->GetTransform());
        auto* nozzle = object->AddComponent<GameSpaNozzleItemView>();
        nozzle->m_NextSingal = next;
        // The full way between the two resting places, set by hand here; the nozzle's slides are
        // measured against it.
        nozzle->m_ShowDistance = Engine::Vector3::Distance(nozzle->showPos, nozzle->hidePos);
        object->GetTransform().SetLocalPosition(nozzle->hidePos);
        Step();
        return nozzle;
    }

    bool LayerClear(int layerId) const
    {
        const Quorvane::WeppMakeupCanvasLayer* layer = character->MainPaintKit()->CanvasLayer(layerId);
        // A missing layer counts as not clear, so a true result also means that the layer exists.
        if (!layer)
            return false;
        // One pixel with any alpha at all is enough to call the layer painted.
        for (Color32 pixel : layer->LayerPixels)
            if (pixel.a != 0)
                return false;
        return true;
    }

    Engine::Camera* camera = nullptr;
    Engine::SkinnedMeshRenderer* head = nullptr;
    SpaCharacterControl* character = nullptr;
    std::shared_ptr<SpaNextSignal> next;
    // The steps reported so far; tests with several rounds empty it themselves.
    std::vector<SpaCategory> reported;
};

std::vector<Vector2> CleanserPoints(int count)
{
    // Takes the points from the front of the list, so count must not be larger than the list.
    return {SpaData::CleanserPoints.begin(), SpaData::CleanserPoints.begin() + count};
}

TEST_F(SpaToolTest, FourCleanserPointsClearTheFoamLayerAndBringTheNozzleWhichWashesFourWaterPoints)
{
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    // The control is added to the holder before the tool is made, since the tool searches its
    // parents when it starts.
    holder->AddComponent<SpaPlantControl>();
    auto* cleanser = MakeTool<SpaCleanserButton>(SpaCategory::Cleanser, holder);
    GameSpaNozzleItemView* nozzle = MakeNozzle();
    nozzle->OnChangeCategory(SpaCategory::Cleanser);
    cleanser->m_Nozzle = nozzle;
    EXPECT_NE(cleanser->m_PlantControl.Get(), nullptr) << "the holder is found among the parents";

    // Three of the six points are touched, so three stay in the list and the layer keeps its
    // paint.
    Drag(*cleanser, CleanserPoints(3));
    EXPECT_FALSE(LayerClear(301));
    EXPECT_FALSE(cleanser->m_finisehd);
    EXPECT_EQ(SpaData::Instance().m_PaintPosList.size(), 3u);
    // The fourth touch leaves two points, which is few enough: the layer is cleared and the list
    // emptied. Progress from the earlier drag has been kept.
    Drag(*cleanser, {SpaData::CleanserPoints[3]});
    EXPECT_TRUE(LayerClear(301));
    EXPECT_TRUE(SpaData::Instance().IsCleaserFinished()) << "the last two points are dropped";
    EXPECT_TRUE(cleanser->isCanDrag) << "the cleanser stays draggable";
    EXPECT_TRUE(SpaData::Instance().canDrag);
    int foam = 0;
    // Clearing the main layer is only half of the result; the foam must now be visible on the
    // other painter's texture.
    for (Color32 pixel : character->DetailPaintKit()->TargetPixels())
        foam += pixel.a > 0;
    EXPECT_GT(foam, 0) << "the foam is painted on the detail texture";
    // Frames for the nozzle to slide in from its hidden place, which the cleanser set off by
    // finishing.
    Step(40);
    EXPECT_EQ(nozzle->GetTransform().LocalPosition(), nozzle->showPos) << "the nozzle is beside the face";
    EXPECT_TRUE(reported.empty()) << "the foam alone reports nothing";

    nozzle->DragStart();
    // Called directly because this test sends hits without OnDrag, which would otherwise prepare
    // the erasing.
    nozzle->InitEraseData();
    // Water on three points and on a cheek far from every point does not finish the step.
    const Vector3 cheek = ScreenOf({0.05f, 0.05f});
    for (int i = 0; i < 3; ++i)
        nozzle->ProcessMakeupUpdate(ScreenOf(SpaData::CleanserPoints[static_cast<size_t>(i)]));
    nozzle->ProcessMakeupUpdate(cheek);
    // Three pixels further on, so that it counts as a new hit and is not dropped as a repeat of
    // the one before. Neither cheek hit takes a point from the list.
    nozzle->ProcessMakeupUpdate(cheek + Vector3(3, 0, 0));
    EXPECT_FALSE(nozzle->isCategoryFinished);
    EXPECT_EQ(SpaData::Instance().m_NozzlePos.size(), 3u);
    // Takes the list from three points to two. Finishing is decided on the next hit, so any
    // further water will do, even on the cheek.
    nozzle->ProcessMakeupUpdate(ScreenOf(SpaData::CleanserPoints[3]));
    nozzle->ProcessMakeupUpdate(cheek);
    EXPECT_TRUE(nozzle->isCategoryFinished) << "the first hit with two points left finishes";
    // An assertion, so a texture that is still foamy gives one failure and not one for each pixel.
    for (Color32 pixel : character->DetailPaintKit()->TargetPixels())
        ASSERT_EQ(pixel.a, 0) << "the foam is washed off";
    EXPECT_TRUE(reported.empty()) << "reported only when the finger is lifted";
    nozzle->DragEnd();
    // Lifting the finger sends the report, and exactly one.
    EXPECT_EQ(reported, std::vector<SpaCategory>{SpaCategory::Cleanser});
}

TEST_F(SpaToolTest, ANozzleBeforeTheFoamIsDoneOnlyRefillsAndALiftBringsItBack)
{
    GameSpaNozzleItemView* nozzle = MakeNozzle();
    nozzle->OnChangeCategory(SpaCategory::Cleanser);
    // One point is taken away so that refilling can be seen: the list goes from five back to six.
    SpaData::Instance().m_NozzlePos.pop_back();
    nozzle->DragStart();
    nozzle->ProcessMakeupUpdate(ScreenOf(SpaData::CleanserPoints[0]));
    EXPECT_EQ(SpaData::Instance().m_NozzlePos.size(), 6u) << "refilled";
    // The cleanser's own list is untouched. While it is full the foam does not count as done, so
    // the hit washes nothing.
    EXPECT_EQ(SpaData::Instance().m_PaintPosList.size(), 6u);
    nozzle->DragEnd();
    EXPECT_TRUE(reported.empty());
    // The nozzle started at its hidden place, yet a lift takes it to the place beside the face,
    // ready to be picked up again.
    Step(40);
    EXPECT_EQ(nozzle->GetTransform().LocalPosition(), nozzle->showPos);
}

TEST_F(SpaToolTest, DraggingTheNozzleStartsItsSprayFollowsTheFingerAndPreparesTheErase)
{
    Engine::SceneObject* water = Engine::SceneObject::Create("Water");
    // Stopped and emptied before the sprayer is added, so an emission seen later comes from the
    // drag.
    water->AddComponent<Engine::ParticleSystem>()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto* shower = water->AddComponent<WeppMakeupShowerhead>();
    GameSpaNozzleItemView* nozzle = MakeNozzle(water);
    ASSERT_EQ(nozzle->waterShowerhead.Get(), shower) << "found among the children";
    // The nozzle has hooked itself to the sprayer's reports; this is the path by which water
    // reaches the face.
    EXPECT_TRUE(static_cast<bool>(shower->OnShowerCollision));
    nozzle->OnChangeCategory(SpaCategory::Cleanser);

    nozzle->DragStart();
    const Vector2 finger{400, 900};
    // The first drag call does the preparing as well as the moving: it starts the spray, closes
    // the eyes, loads the wet material and sets the painter to erase.
    nozzle->OnDrag(finger);
    EXPECT_TRUE(shower->ShowerIsRunning());
    EXPECT_FALSE(character->IsEyeOpen) << "the eyes close under the water";
    EXPECT_NE(nozzle->waterMat, nullptr);
    Quorvane::WeppMakeupPaintKit* kit = character->DetailPaintKit();
    EXPECT_TRUE(kit->IsEraseMode);
    EXPECT_EQ(kit->CurrentBrush, nozzle->m_WeppMakeupBrush);
    // The erasing is aimed at layer 301 of the detail painter, not of the main one.
    EXPECT_EQ(kit->CurrentCanvasLayer(), kit->CanvasLayer(301));
    // The finger has no depth of its own, so the nozzle's offset serves as the distance from the
    // camera.
    const Vector3 at = camera->ScreenToWorldPoint({finger.x, finger.y, nozzle->offset});
    EXPECT_LT(Vector3::Distance(nozzle->GetTransform().Position(), at), 1e-4f);

    nozzle->DragEnd();
    // Eyes and spray change within DragEnd, without a frame in between. Nothing was washed, so
    // nothing is reported.
    EXPECT_TRUE(character->IsEyeOpen);
    EXPECT_FALSE(shower->WaterParticle()->IsEmitting()) << "back beside the face, the spray stopped";
    EXPECT_TRUE(reported.empty());
}

TEST_F(SpaToolTest, WaterHitsWithinTwoPixelsCountOnceAndTheWetLookFillsInTwoSeconds)
{
    GameSpaNozzleItemView* nozzle = MakeNozzle();
    nozzle->OnChangeCategory(SpaCategory::Cleanser);
    nozzle->InitPaintData();
    ASSERT_NE(nozzle->waterMat, nullptr);
    EXPECT_EQ(head->SharedMaterials().back(), nozzle->waterMat) << "laid over the head";
    EXPECT_FLOAT_EQ(nozzle->waterMat->GetColor().a, 0);
    // A second call must not add the material again: the head's own and the water make two.
    nozzle->InitPaintData();
    EXPECT_EQ(head->SharedMaterials().size(), 2u) << "once per nozzle";

    Step();
    const Vector3 p = ScreenOf({0.5f, 0.5f});
    // Opacity grows by half the frame's time for each counted hit, which is 1/120 at 60 frames a
    // second.
    const float frame = Testing::EngineTest::FrameTime * 0.5f;
    nozzle->ProcessMakeupUpdate(p);
    // One pixel on each axis is about 1.41 pixels away, under the limit of two, so opacity stays
    // at one share. The next hit is 3 pixels away and adds a second share, though no frame has
    // passed.
    nozzle->ProcessMakeupUpdate(p + Vector3(1, 1, 0));
    EXPECT_NEAR(nozzle->waterMat->GetColor().a, frame, 1e-6f) << "the second hit is thinned out";
    nozzle->ProcessMakeupUpdate(p + Vector3(3, 0, 0));
    EXPECT_NEAR(nozzle->waterMat->GetColor().a, 2 * frame, 1e-6f);

    nozzle->HideWater();
    for (int i = 0; i < 120; ++i) {
        // Switching between two points 3 pixels apart keeps each hit clear of the last, so none is
        // dropped. One hit per frame gives 120 shares of 1/120.
        nozzle->ProcessMakeupUpdate(p + Vector3(static_cast<float>(i % 2) * 3, 0, 0));
        // After 111 hits the opacity is about 0.93, so full opacity is not reached too early.
        if (i == 110) {
            EXPECT_LT(nozzle->waterMat->GetColor().a, 1);
        }
        Step();
    }
    EXPECT_FLOAT_EQ(nozzle->waterMat->GetColor().a, 1) << "opaque after two seconds of hits";
    nozzle->OnChangeCategory(SpaCategory::Mask);
    EXPECT_FLOAT_EQ(nozzle->waterMat->GetColor().a, 0) << "gone at the next step";
}

TEST_F(SpaToolTest, TheSprayerSpansOneBoxOverEachReportOfWaterOnTheHead)
{
    // Both the global generator and the particle system get fixed seeds, so the drops fall the
    // same way in each run.
    Engine::Random::InitState(7);
    Engine::SceneObject* water = Engine::SceneObject::Create("Water");
    water->GetTransform().SetPosition({0, 0, 1});
    auto* particles = water->AddComponent<Engine::ParticleSystem>();
    particles->Main().playOnAwake = false;
    particles->Main().useAutoRandomSeed = false;
    particles->Main().randomSeed = 7;
    // Drops leave at z 1 and the face is at z 4. At speed 30 for 0.4 s they could travel 12 units,
    // so they reach it after about a tenth of a second.
    particles->Main().startSpeed = 30;
    particles->Main().startLifetime = 0.4f;
    particles->Main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // About ten drops per frame, enough for several to land in one report and give it some width.
    particles->Emission().rateOverTime = 600;
    // Over 3 units a 10 degree cone widens by about 0.53, and with the radius of 0.1 it stays
    // inside the face's half width of 1.
    particles->Shape().angle = 10;
    particles->Shape().radius = 0.1f;
    particles->Collision().enabled = true;
    // A drop loses its whole lifetime on impact, so it lands once and does not bounce into a
    // second report.
    particles->Collision().lifetimeLoss = 1;
    particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto* shower = water->AddComponent<WeppMakeupShowerhead>();
    std::vector<std::pair<Vector3, Vector3>> boxes;
    shower->OnShowerCollision = [&boxes](Vector3 c, Vector3 e) { boxes.emplace_back(c, e); };
    Step();
    EXPECT_FALSE(shower->ShowerIsRunning());
    shower->ShowerStart();
    EXPECT_TRUE(shower->ShowerIsRunning());
    Step(20);
    ASSERT_FALSE(boxes.empty());
    bool spread = false;
    for (const auto& [center, extents] : boxes) {
        EXPECT_NEAR(center.z, FaceDepth, 1e-3f) << "the hits lie on the face";
        EXPECT_LT(std::abs(center.x), 1.0f);
        EXPECT_NEAR(extents.z, 0, 1e-3f);
        // A report with a single drop has no width, so it is enough that one of the boxes does.
        spread = spread || extents.x > 0;
    }
    EXPECT_TRUE(spread) << "a report of several drops spans them";
    shower->ShowerEnd();
    // Half a second is longer than a drop's 0.4 s of life, so the last ones are gone by the time
    // the sprayer is asked.
    Step(30);
    EXPECT_FALSE(shower->ShowerIsRunning());
}

TEST_F(SpaToolTest, ASecondHideWhileTheNozzleMovesEndsOnTheMoveThatEndsLast)
{
    GameSpaNozzleItemView* nozzle = MakeNozzle();
    nozzle->GetTransform().SetLocalPosition(nozzle->showPos);
    std::vector<int> arrived;
    nozzle->Hide([&arrived] { arrived.push_back(1); });
    Step(6);
    // Starts from wherever the first slide has brought the nozzle after six frames, so it has less
    // way to go. It does not cancel the first, and each slide keeps its own action.
    nozzle->Hide([&arrived] { arrived.push_back(2); });
    Step(60);
    ASSERT_EQ(arrived.size(), 2u) << "both moves call their action";
    EXPECT_EQ(arrived.back(), 1) << "the first, full slide ends after the shorter second one";
    EXPECT_EQ(nozzle->GetTransform().LocalPosition(), nozzle->hidePos);
}

// One order of treatment. The name labels failures, and the numbers are indices into PimplePoints.
struct PimpleCase {
    const char* name;
    // Each drag: the tool and the pimples it passes over.
    std::vector<std::pair<SpaCategory, std::vector<int>>> drags;
};

TEST_F(SpaToolTest, PimplesNeedAllFiveByTheNeedleAndAllFiveByTheSwabInAnyOrder)
{
    const std::vector<int> all{0, 1, 2, 3, 4};
    const std::vector<PimpleCase> cases = {
        {"needle then swab", {{SpaCategory::Pimple, all}, {SpaCategory::PimpleSwab, all}}},
        {"swab then needle", {{SpaCategory::PimpleSwab, all}, {SpaCategory::Pimple, all}}},
        {"interleaved drags",
         {{SpaCategory::Pimple, {0, 1}},
          {SpaCategory::PimpleSwab, {4, 3, 2}},
          {SpaCategory::Pimple, {2, 3, 4, 0}},
          {SpaCategory::PimpleSwab, {1, 0}}}},
    };
    for (const PimpleCase& c : cases) {
        // Treated pimples and reports are reset for each case, and new tools are made, because a
        // tool that has reported takes no more drags.
        character->InitPimpleData();
        reported.clear();
        auto* needle = MakeTool<SpaPimpleButton>(SpaCategory::Pimple);
        auto* swab = MakeTool<SpaPimpleButton>(SpaCategory::PimpleSwab);
        for (size_t d = 0; d < c.drags.size(); ++d) {
            SpaPimpleButton* tool = c.drags[d].first == SpaCategory::Pimple ? needle : swab;
            std::vector<Vector2> uvs;
            for (int i : c.drags[d].second)
                uvs.push_back(SpaData::PimplePoints[static_cast<size_t>(i)]);
            Drag(*tool, uvs);
            // Only the final drag of a case completes both sets. In the interleaved case the
            // needle has all five after its second drag, with pimple 0 touched twice, while the
            // swab still lacks 0 and 1.
            const bool last = d + 1 == c.drags.size();
            EXPECT_EQ(reported.size(), last ? 1u : 0u) << c.name << ", drag " << d;
            EXPECT_EQ(tool->isCanDrag, !last) << c.name << ": the reporting tool stops";
        }
        // The report is Pimple whichever tool comes last; PimpleSwab is never reported.
        EXPECT_EQ(reported, std::vector<SpaCategory>{SpaCategory::Pimple}) << c.name;
        EXPECT_TRUE(LayerClear(303) && LayerClear(320)) << c.name << ": every pimple erased on both layers";
    }
}

TEST_F(SpaToolTest, TheNeedleAloneNeverFinishesAndTreatsAPimpleOnce)
{
    auto* needle = MakeTool<SpaPimpleButton>(SpaCategory::Pimple);
    std::vector<Vector2> twice(SpaData::PimplePoints.begin(), SpaData::PimplePoints.end());
    // The list passes over each pimple twice, and it is dragged twice, so each is touched four
    // times.
    twice.insert(twice.end(), SpaData::PimplePoints.begin(), SpaData::PimplePoints.end());
    Drag(*needle, twice);
    Drag(*needle, twice);
    // Each index is stored once, in the order of the first touch. Neither repeats nor the needle's
    // full list can stand in for the swab's, which stays empty.
    EXPECT_EQ(character->m_PimpleData, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(character->m_PimpleSwabData.empty());
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(needle->isCanDrag);
}

TEST_F(SpaToolTest, TheConcealerNeedsAllFourPointsAndATouchedPointCountsOnce)
{
    auto* concealer = MakeTool<SpaConcealerButton>(SpaCategory::Concealer);
    const auto& points = SpaData::ConcealerPoints;
    Engine::Transform* icon = concealer->m_Icon.Get();
    // A point near the corner of the screen, away from the face, so the whole drag is a miss.
    Engine::PointerEventData away = At({3, 3, 0});
    concealer->OnQzDragStart(away);
    concealer->OnQzDragMove(away);
    EXPECT_FALSE(SpaData::Instance().canDrag) << "the scene's own drags wait";
    concealer->OnQzDragEnd(away);
    Step();
    // The release undoes the drag completely: the button is back at its place, and the picture is
    // its child again at zero offset.
    EXPECT_EQ(concealer->GetTransform().LocalPosition(), Vector3(0, 0, 0)) << "back in the holder";
    EXPECT_EQ(icon->Parent(), &concealer->GetTransform());
    EXPECT_EQ(icon->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(SpaData::Instance().m_ConcealerData.m_FinishedData.empty()) << "a miss marks nothing";
    // Point 0 comes twice in one drag and point 2 twice in the next, so five touches leave three
    // finished points.
    Drag(*concealer, {points[0], points[1], points[0]});
    Drag(*concealer, {points[2], points[2]});
    EXPECT_EQ(SpaData::Instance().m_ConcealerData.m_FinishedData.size(), 3u);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(LayerClear(307));
    Drag(*concealer, {points[3]});
    EXPECT_TRUE(LayerClear(307));
    EXPECT_EQ(reported, std::vector<SpaCategory>{SpaCategory::Concealer});
    EXPECT_FALSE(concealer->isCanDrag);
    // The same drag once more: the tool has switched itself off, so no second report follows.
    Drag(*concealer, {points[3]});
    EXPECT_EQ(reported.size(), 1u) << "a tool that reported its step takes no more drags";
}

TEST_F(SpaToolTest, TheEyeBagCreamNeedsBothEyeBags)
{
    auto* pouch = MakeTool<SpaPouchButton>(SpaCategory::Pouch);
    // The second coordinate is a corner of the face outside the eye bags. It adds nothing, while
    // the first bag stays counted for the next drag.
    Drag(*pouch, {SpaData::PouchPoints[0], {0.02f, 0.98f}});
    EXPECT_TRUE(reported.empty());
    Drag(*pouch, {SpaData::PouchPoints[1]});
    EXPECT_TRUE(LayerClear(306));
    EXPECT_EQ(reported, std::vector<SpaCategory>{SpaCategory::Pouch});
}

TEST_F(SpaToolTest, TheSteamerFillsOnlyOverTheFaceThePerfumeAnywhereAndAnEarlyReleaseKeepsNothing)
{
    const Vector3 face = ScreenOf({0.5f, 0.5f});
    const Vector3 away{2, 2, 0};
    auto* steamer = MakeTool<SpaSteamButton>(SpaCategory::Steam);
    // The tool's own transform serves as the particle position, so it moves along with the drag.
    steamer->m_ParticlePos = &steamer->GetTransform();
    // Three seconds, more than the 2.5 s a full bar needs, so an empty bar is due to the place and
    // not to the time.
    Hold(*steamer, away, 180);
    EXPECT_FLOAT_EQ(steamer->m_Amount, 0) << "away from the face the bar stays empty";
    Hold(*steamer, face, 90);
    EXPECT_TRUE(reported.empty()) << "released at 1.5 s";
    // Two holds of 1.5 s would make 3 s and fill the bar if the first were kept. That it is not
    // full shows that each drag begins from zero.
    Hold(*steamer, face, 90);
    EXPECT_LT(steamer->m_Amount, 1) << "the next drag starts again from nothing";
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(LayerClear(305));
    Hold(*steamer, face, 150);
    EXPECT_FLOAT_EQ(steamer->m_Amount, 1) << "2.5 s over the face";
    EXPECT_TRUE(LayerClear(305));
    EXPECT_EQ(reported, std::vector<SpaCategory>{SpaCategory::Steam});
    EXPECT_FALSE(steamer->isCanDrag);

    reported.clear();
    auto* perfume = MakeTool<SpaPerfumeButton>(SpaCategory::Perfume);
    perfume->m_ParticlePos = &perfume->GetTransform();
    // One frame short of 2.5 s. The full hold after it has to supply all 150 frames itself.
    Hold(*perfume, away, 149);
    EXPECT_TRUE(reported.empty());
    Hold(*perfume, away, 150);
    EXPECT_EQ(reported, std::vector<SpaCategory>{SpaCategory::None}) << "2.5 s anywhere";
    EXPECT_FALSE(perfume->isCanDrag);
}

// On a canvas drawn by the interface camera a dragged tool stays on the plane it is dragged from,
// under the finger; at the camera's own depth it would not be drawn.
TEST_F(SpaToolTest, ADraggedToolStaysOnItsCanvasPlaneUnderTheFinger)
{
    Engine::SceneObject::Create("Controller")->AddComponent<Quorvane::WeppMainController>();
    Engine::SceneObject* eye = Engine::SceneObject::Create("UICamera");
    // The interface camera stands 100 units below the main one, so the result can only be right if
    // the tool uses this camera.
    eye->GetTransform().SetPosition({0, -100, 0});
    Engine::Camera* ui = eye->AddComponent<Engine::Camera>();
    // The controller gets a frame to start before the camera is handed to it through the static
    // call.
    Step();
    Quorvane::WeppMainController::SetUICamera(ui);
    auto* steamer = MakeTool<SpaSteamButton>(SpaCategory::Steam);
    // Ten units in front of the interface camera; this is the depth the drag has to keep.
    steamer->GetTransform().SetPosition({1, -101, 10});
    steamer->OnButtonPress(true);
    Engine::PointerEventData e = At({700, 1200, 0});
    steamer->OnQzDragStart(e);
    for (Vector3 finger : {Vector3{700, 1200, 0}, Vector3{300, 500, 0}}) {
        SCOPED_TRACE(testing::Message() << finger);
        e = At(finger);
        steamer->OnQzDragMove(e);
        // The tool's place is projected back to the screen: x and y must match the finger, and z
        // is the distance from the camera, still 10. Two far-apart fingers show that the depth
        // does not drift with the movement.
        const Vector3 seen = ui->WorldToScreenPoint(steamer->GetTransform().Position());
        EXPECT_NEAR(seen.x, finger.x, 0.5f);
        EXPECT_NEAR(seen.y, finger.y, 0.5f);
        EXPECT_NEAR(seen.z, 10, 1e-3f) << "on the plane";
        EXPECT_EQ(steamer->m_Icon->Position(), steamer->GetTransform().Position()) << "the picture follows";
    }
    steamer->OnQzDragEnd(e);
}

} // namespace

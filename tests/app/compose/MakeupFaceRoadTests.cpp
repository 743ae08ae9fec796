// The shipped make-up salon on the started game with the first scripted mission: a chosen eye
// shadow shows on the heroine's face between her eyes and brows, from the front and turned, and
// the choice is in the saved missions at once, before the scene ends.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/model/missions/MissionData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/salons/MakeupRoleData.h"
#include "game/scenes/makeup/GameMakeupSceneManage.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Game;

namespace {

// Starts the game with a fresh first mission, enters the make-up salon and clicks real eye shadow
// buttons. One test compares screen captures taken before and after the click, counting the pixels
// near the eyes that moved towards the paint's colour, once for each pose. The other reloads the
// record after a click and looks for the choice in the mission's main role. The fixture's SetUp
// leaves the record, the scene and its current role ready, and both tests depend on them.
struct ScreenRect {
    int left, bottom, right, top;
};

class MakeupFaceRoadTest : public Testing::GameRoadTest {
protected:
    void SetUp() override
    {
        GameRoadTest::SetUp();
        StartGame();
        record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
        ASSERT_NE(record, nullptr);
        // Clears the record's missions before Init, so that the mission created next is not added
        // to earlier ones.
        record->SetMissionDatas(nullptr);
        MissionController& missions = MissionController::GetInstance();
        missions.Init();
        ASSERT_EQ(missions.HandleCreateMission(), 0);
        // The mission has to exist before the salon opens, and the frames stepped afterwards let
        // the scene settle before its manager and role are looked up.
        Enter(WeppSceneID::Makeup);
        ASSERT_EQ(ActiveScene(), "Makeup");
        Step(60);
        scene = Engine::FindObjectOfType<GameMakeupSceneManage>();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->CurRole(), nullptr);
    }

    Engine::SkinnedMeshRenderer* Part(WeppRoleRendererID id) const { return scene->CurRole()->Body()->GetRenderer(id); }

    // The screen rectangle round the eyes and brows, where eye shadow goes.
    ScreenRect EyeRegion() const
    {
        const Engine::Camera* camera = Engine::Camera::Main();
        // Starts inside out, with left and bottom at 1048576 and right and top at -1048576, so the
        // first projected corner replaces all four sides.
        ScreenRect rect{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (WeppRoleRendererID id : {WeppRoleRendererID::EyeBall, WeppRoleRendererID::EyeBrow}) {
            const Engine::Bounds bounds = Part(id)->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // Each bit of the corner number picks the maximum or minimum on one axis: corner 5
                // is binary 101, so it takes maximum x, minimum y and maximum z. All eight are
                // projected because on a turned face a different corner may lie outermost.
                const Engine::Vector3 world((corner & 1 ? bounds.Max() : bounds.Min()).x,
                                            (corner & 2 ? bounds.Max() : bounds.Min()).y,
                                            (corner & 4 ? bounds.Max() : bounds.Min()).z);
                const Engine::Vector3 point = camera->WorldToScreenPoint(world);
                rect.left = std::min(rect.left, static_cast<int>(point.x));
                rect.right = std::max(rect.right, static_cast<int>(point.x));
                rect.bottom = std::min(rect.bottom, static_cast<int>(point.y));
                rect.top = std::max(rect.top, static_cast<int>(point.y));
            }
        }
        return rect;
    }

    static int Distance(Engine::Color32 a, Engine::Color32 b)
    {
        // Adds up the channel differences and leaves alpha out: (200, 100, 50) against (180, 110,
        // 50) gives 20 + 10 + 0 = 30.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // The pixels of the rectangle that came nearer the paint's colour from one capture to the next.
    static int PaintedPixels(const Engine::Texture2D& before, const Engine::Texture2D& after, ScreenRect rect,
                             Engine::Color32 paint)
    {
        int painted = 0;
        // The rectangle is clamped to the capture, so a part off the screen is skipped and one
        // wholly outside counts 0. Both captures must have the same size, since only the first
        // one's is used.
        for (int y = std::max(rect.bottom, 0); y <= std::min(rect.top, before.Height() - 1); ++y)
            for (int x = std::max(rect.left, 0); x <= std::min(rect.right, before.Width() - 1); ++x) {
                const Engine::Color32 was(before.GetPixel(x, y)), is(after.GetPixel(x, y));
                // The margin of 24 keeps small shading changes from counting: a pixel that was 200
                // away counts at 175, as 199 is below 200, but not at 176.
                if (Distance(is, paint) + 24 < Distance(was, paint))
                    ++painted;
            }
        return painted;
    }

    std::shared_ptr<GameRecordStateModel> record;
    GameMakeupSceneManage* scene = nullptr;
};

TEST_F(MakeupFaceRoadTest, AChosenEyeShadowShowsRoundTheEyesFromTheFrontAndTurned)
{
    auto* item = Engine::SceneObject::Find("Eyeshadow_001");
    ASSERT_NE(item, nullptr);
    auto* button = item->GetComponent<MakeupItemButton>();
    ASSERT_TRUE(button && button->m_ItemData);
    auto pattern = Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(button->m_ItemData->m_TexturePath);
    ASSERT_NE(pattern, nullptr);
    // The pattern's corner pixel serves as the paint's colour, and the counts below measure
    // against it.
    const Engine::Color32 paint(pattern->GetPixel(0, 0));

    const Engine::Vector3 turned(0, 35, 0);
    Engine::Transform& role = scene->CurRole()->GetTransform();
    // Each pose has its own rectangle and bare capture, both taken before the click, because the
    // face covers other pixels once turned.
    const ScreenRect front = EyeRegion();
    // These minimums keep the later threshold meaningful: at least 41 by 11 is an area of 451, so
    // more than 45 pixels must change.
    ASSERT_GT(front.right - front.left, 40);
    ASSERT_GT(front.top - front.bottom, 10);
    auto frontBare = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    role.SetLocalEulerAngles(turned);
    // A frame has to pass before the new angle shows in the bounds and the capture.
    Step(1);
    const ScreenRect side = EyeRegion();
    auto sideBare = Engine::ScreenCapture::CaptureScreenshotAsTexture();

    button->OnClick();
    Step(30); // the salon turns her face to the camera again
    // The remainder folds the angle into -180 to 180, so 359.5 degrees reads as -0.5 and passes.
    EXPECT_LT(std::fabs(std::remainder(role.LocalEulerAngles().y, 360.0f)), 1.0f);
    auto frontPainted = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    // Turned by the same angle as for the bare capture, or the two side pictures could not be
    // compared pixel by pixel.
    role.SetLocalEulerAngles(turned);
    Step(1);
    auto sidePainted = Engine::ScreenCapture::CaptureScreenshotAsTexture();

    const int frontArea = (front.right - front.left) * (front.top - front.bottom);
    const int sideArea = (side.right - side.left) * (side.top - side.bottom);
    EXPECT_GT(PaintedPixels(*frontBare, *frontPainted, front, paint), frontArea / 10) << "from the front";
    // The turned view has the lower bar: for a region of 2000 pixels it needs more than 100
    // painted, where the front needs more than 200.
    EXPECT_GT(PaintedPixels(*sideBare, *sidePainted, side, paint), sideArea / 20) << "turned";
}

TEST_F(MakeupFaceRoadTest, AChoiceIsSavedWithTheMissionsBeforeTheSceneEnds)
{
    auto* item = Engine::SceneObject::Find("Eyeshadow_002");
    ASSERT_NE(item, nullptr);
    auto* button = item->GetComponent<MakeupItemButton>();
    ASSERT_TRUE(button && button->m_ItemData);
    const int index = button->m_ItemData->m_Index;
    button->OnClick();
    Step(2);
    // The salon is still the active scene, so a save made on leaving it cannot account for what is
    // read below.
    ASSERT_EQ(ActiveScene(), "Makeup");

    // What storage holds now, as a game started again would read it.
    ASSERT_TRUE(record->Load());
    MissionController& missions = MissionController::GetInstance();
    // Init follows Load so that the controller works from the reloaded missions and not from those
    // it already held.
    missions.Init();
    ASSERT_NE(missions.GetCurMissionData(), nullptr);
    GameRoleDB* main = missions.GetCurMissionData()->GetMainEntity();
    ASSERT_NE(main, nullptr);
    // Category and index have to match in the same entry; an eye shadow with another index does
    // not pass.
    EXPECT_THAT(main->makeupData,
                ::testing::Contains(::testing::AllOf(::testing::Field(&GameCharacterMakeupData::m_CurMakeupCategory,
                                                                      Quorvane::WeppMakeupCategory::Eyeshadow),
                                                     ::testing::Field(&GameCharacterMakeupData::m_Index, index))));
    // Run after the reload, so the index checked next comes from the role as it was saved.
    MakeupRoleData::Instance().InitMakeupRoleData();
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(Quorvane::WeppMakeupCategory::Eyeshadow), index);

    // Taken off again, the saved missions forget it as well.
    button->OnClick();
    // The second click on the same button takes the shadow off, and two frames pass before storage
    // is read again.
    Step(2);
    ASSERT_TRUE(record->Load());
    missions.Init();
    // Fetched again because the missions were reloaded; the pointer from the first read belongs to
    // the earlier data.
    main = missions.GetCurMissionData()->GetMainEntity();
    ASSERT_NE(main, nullptr);
    // Here the category alone decides, so an eye shadow entry left behind fails whatever its
    // index.
    EXPECT_THAT(main->makeupData,
                ::testing::Not(::testing::Contains(::testing::Field(&GameCharacterMakeupData::m_CurMakeupCategory,
                                                                    Quorvane::WeppMakeupCategory::Eyeshadow))));
}

} // namespace

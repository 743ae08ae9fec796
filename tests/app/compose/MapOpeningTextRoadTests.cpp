// The shipped map opens a mission's card after the first task of the game is done: the card's
// opening text comes with it, on top of the map, the card and the sky that stands in for the 3D
// view while the card is open, and it is drawn where a player sees it.

#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapSceneManager.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/scenes/map/MissionPopup.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

class MapOpeningTextRoadTest : public Testing::GameRoadTest {
protected:
    // The screen point at the middle of an element, through the camera that draws its canvas.
    static Engine::Vector3 ScreenMiddle(const Engine::RectTransform& rect, const Engine::Camera& camera)
    {
        Engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return camera.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    }
    static Engine::Color32 PixelAt(const Engine::Texture2D& screen, Engine::Vector3 point)
    {
        return Engine::Color32(screen.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
    }
};

// The second mission's card on a record past the first mission: the first task of the game is
// done, so the card brings the mission's opening text.
TEST_F(MapOpeningTextRoadTest, TheSecondMissionsOpeningTextShowsOverTheCardAndTheSky)
{
    StartGame();
    auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    ASSERT_NE(record, nullptr);
    record->SetIsFirstTaskComplete(true);
    record->SetCreateMissionCount(2); // the scripted mission to make next
    const MissionData* mission = CreateFirstMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->m_realID, 2);
    const std::string problem = mission->Problem();
    ASSERT_FALSE(problem.empty());

    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    auto* scene = Engine::FindObjectOfType<GameMapSceneManager>();
    ASSERT_NE(scene, nullptr);
    scene->m_mapUI->ShowMissionPopup();
    Step(60); // the card's 0.5 s scale, then the text slides in
    const MissionPopup* popup = scene->m_mapUI->ActiveMissionPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    ASSERT_TRUE(scene->m_skyBackdrop->ActiveInHierarchy()) << "the card hides the 3D view";

    WeppStoryDialogManager* dialogs = WeppStoryDialogManager::Instance();
    ASSERT_NE(dialogs, nullptr);
    WeppStoryDialogItemControl* bubble = dialogs->CurrentDialog();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->IsDialogShowing());
    ASSERT_NE(bubble->m_text.Get(), nullptr);
    EXPECT_EQ(bubble->m_text->GetText(), problem);
    EXPECT_FALSE(mission->m_needShowProblem) << "shown once";

    // What the screen shows at the middle of the text's panel is the panel, not the sky nor the card.
    const Engine::RectTransform* panel = bubble->m_ImageTxtBg.Get();
    ASSERT_NE(panel, nullptr);
    const Engine::Image* panelImage = panel->GetComponent<Engine::Image>();
    ASSERT_NE(panelImage, nullptr);
    const Engine::Canvas* dialogCanvas = panel->GetComponentInParent<Engine::Canvas>();
    ASSERT_NE(dialogCanvas, nullptr);
    ASSERT_NE(dialogCanvas->WorldCamera(), nullptr);
    const Engine::Vector3 middle = ScreenMiddle(*panel, *dialogCanvas->WorldCamera());
    ASSERT_GT(middle.x, 0);
    ASSERT_GT(middle.y, 0);
    std::shared_ptr<Engine::Texture2D> screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(screen, nullptr);
    ASSERT_LT(middle.x, screen->Width());
    ASSERT_LT(middle.y, screen->Height());
    EXPECT_EQ(PixelAt(*screen, middle), Engine::Color32(panelImage->GetColor()));

    // A tap on the text closes it, and the card is there to use.
    bubble->OnButtonClick();
    Step(30);
    EXPECT_FALSE(bubble->IsDialogShowing());
    EXPECT_TRUE(popup->IsShown());
}

} // namespace

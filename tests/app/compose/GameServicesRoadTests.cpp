// The shipped map's game-services button: it shows with the open dress panel once the second task
// is done, and a tap opens the platform's achievements through the game services.

#include "engine/scene/SceneObject.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapUI.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

class GameServicesRoadTest : public Testing::GameRoadTest {};

TEST_F(GameServicesRoadTest, TheMapsGameServicesButtonOpensTheAchievements)
{
    StartGame();
    ASSERT_NE(Cover(), nullptr);
    Cover()->SkipIntro();
    auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    ASSERT_NE(record, nullptr);
    record->SetIsSecondTaskComplete(true);
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    Engine::SceneObject* button = ui->m_gameCenter.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "GameCenter");
    EXPECT_FALSE(button->ActiveInHierarchy());
    ui->TweenDu(true, false);
    Step();
    ASSERT_TRUE(button->ActiveInHierarchy());

    Log().Clear();
    auto* click = button->GetComponent<Quorvane::WeppUINormalButton>();
    ASSERT_NE(click, nullptr);
    click->OnButtonClick();
    EXPECT_EQ(LinesWith("Achievements showing").size(), 1u);
    EXPECT_TRUE(LinesWith("no social service is bound").empty());
}

} // namespace

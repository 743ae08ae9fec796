// The developer's level popup in the shipped game: the map's debug button opens it from its
// template, its lists come from the game's scene table, and it enters the designated dating scene.

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameSceneManagers.h"
#include "game/scenes/map/GameMapUI.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Game;

namespace {

// Runs the whole road of the developer's level popup, from the game's start through the map's
// debug button and the popup's controls to a loaded dating level. The fixture raises the
// debug-build flag before a test calls StartGame and puts it back afterwards, along with the
// static debug switches that would otherwise carry over into later tests. One test lowers the flag
// again to see the map as a player does; the other works the popup's controls directly and then
// looks at the level that was entered.
class DatingTestPopupRoadTest : public Testing::GameRoadTest {
protected:
    // A development build with debugging on: the start-up puts the development overlay up, and
    // with it the map's debug button.
    void SetUp() override
    {
        GameRoadTest::SetUp();
        m_debugBuild = Engine::Application::IsDebugBuild();
        Engine::Application::SetDebugBuild(true);
    }
    void TearDown() override
    {
        Engine::Application::SetDebugBuild(m_debugBuild);
        // These are static members, so they keep their values after the scene and its objects are
        // gone and have to be reset by hand.
        DateGameMissionData::DebugOpenDesignatedScene = false;
        DateGameMissionData::DebugDesignatedScene = WeppSceneID::DateGame_Park;
        DateGameSceneManagerBase::Debug_ShowInfos = false;
        // The mission controller outlives the run: the mission the popup made must not reach the
        // next test's map.
        if (auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>()) {
            record->SetMissionDatas(nullptr);
            MissionController::GetInstance().Init();
        }
        GameRoadTest::TearDown();
    }

    // Returns the first button whose object bears this name, or nullptr if none does; one test
    // expects that nullptr, the other stops on it.
    static Quorvane::WeppUINormalButton* MapButton(const std::string& key)
    {
        for (auto* button : Engine::FindObjectsOfType<Quorvane::WeppUINormalButton>())
            if (button->GetSceneObject()->Name() == key)
                return button;
        return nullptr;
    }
    bool m_debugBuild = false;
};

TEST_F(DatingTestPopupRoadTest, ThePlayersMapHasNoDebugButton)
{
    // Must come before StartGame, because the start-up decides by this flag whether the overlay is
    // put up.
    Engine::Application::SetDebugBuild(false);
    StartGame();
    Enter(WeppSceneID::Map);
    // Without this check the missing button below would also pass on a wrong scene.
    ASSERT_EQ(ActiveScene(), "Map");
    EXPECT_EQ(MapButton("Debug_MissionDifficult"), nullptr);
    const GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->m_debugButton.Get(), nullptr);
    EXPECT_FALSE(ui->m_debugButton->ActiveInHierarchy());
}

TEST_F(DatingTestPopupRoadTest, TheMapsDebugButtonOpensThePopupWhichEntersTheDesignatedScene)
{
    StartGame();
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    Quorvane::WeppUINormalButton* button = MapButton("Debug_MissionDifficult");
    ASSERT_NE(button, nullptr);
    button->OnButtonClick();
    Step();
    const auto popups = Engine::FindObjectsOfType<MissionDifficultTestPopup>();
    // Exactly one popup: a second would mean the click opened it twice, and an empty list would
    // make popups[0] invalid.
    ASSERT_EQ(popups.size(), 1u);
    MissionDifficultTestPopup* popup = popups[0];
    // The template names every control the popup works.
    for (bool set : {bool(popup->m_LevelField), bool(popup->m_cupidLevelField), bool(popup->m_LevelToggle),
                     bool(popup->m_SceneToggle), bool(popup->m_KisserToggle), bool(popup->m_ObserverToggle),
                     bool(popup->m_KissDropdown), bool(popup->m_ObserverDropdown), bool(popup->m_SceneEnterDropdown),
                     bool(popup->m_SkipFlow), bool(popup->m_SpeedButton), bool(popup->m_ShowDateGameInfo),
                     bool(popup->m_allDressButton), bool(popup->m_QuickFinish), bool(popup->m_CreateMissionButton)})
        EXPECT_TRUE(set);
    EXPECT_EQ(popup->m_taskName.size(), popup->m_childTaskName.size());
    ASSERT_EQ(popup->SceneIDs.size(), 8u) << "the eight dating scenes of the table";
    // One option for each entry of SceneIDs, so that an option's index is also the index of its
    // scene.
    EXPECT_EQ(popup->m_SceneDropdown->Options().size(), 8u);
    // This dropdown holds one option more than there are ids: 5 available scenes would give 6
    // options.
    EXPECT_EQ(popup->availableSceneIds.size() + 1, popup->m_SceneEnterDropdown->Options().size());
    ASSERT_NE(popup->m_EnterDateGame.Get(), nullptr);
    EXPECT_FALSE(popup->m_EnterDateGame->GetSceneObject()->ActiveSelf());

    popup->m_SceneToggle->SetIsOn(true);
    const auto home = std::find(popup->SceneIDs.begin(), popup->SceneIDs.end(), WeppSceneID::DateGame_Home);
    ASSERT_NE(home, popup->SceneIDs.end());
    // The distance from the beginning is the option's index: if DateGame_Home is the third entry,
    // this selects 2.
    popup->m_SceneDropdown->Select(static_cast<int>(home - popup->SceneIDs.begin()));
    popup->m_EnterDateGame->Press();
    Step();
    // Waits at most 300 frames for the scene switch to end, so a stuck switch fails the scene
    // check below instead of hanging the test.
    for (int i = 0; i < 300 && Quorvane::WeppMainController::SceneSwitchControl(); ++i)
        Step();
    Step(60);
    EXPECT_EQ(ActiveScene(), "DateGame_Home");
    auto* level = Engine::FindObjectOfType<DateGameSceneManagerBase>();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->m_ShowInfos) << "the level took the popup's info switch";
    EXPECT_FALSE(DateGameSceneManagerBase::Debug_ShowInfos) << "and cleared it for the next level";
    // Searched afresh, since the popup pointer from before the scene change may no longer be
    // valid.
    EXPECT_TRUE(Engine::FindObjectsOfType<MissionDifficultTestPopup>().empty()) << "the popup has closed";
}

} // namespace

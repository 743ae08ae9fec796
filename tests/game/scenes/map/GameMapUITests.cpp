// The map UI's popup choice, its dress-panel button and panel moves, the hand hint, the skip
// button and the shared sequence flags, over a fresh record and a stepped engine.

#include "engine/scene/SceneObject.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapMissionButton.h"
#include "game/scenes/map/GameMapUI.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/studio/core/FakeButton.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// Puts a GameMapUI over one mission folder, a bare dress panel and a running main controller.
// Tests drive it by button key, by TweenDu or by ticking it directly, and read touch state from
// the controller and the hint from the hand's active flag.
class GameMapUITest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        m_controller = Engine::SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
        // Lets the controller start before the map UI exists, since the panel moves and InitUI are
        // checked through its touch state.
        Step();
        m_ui = Engine::SceneObject::Create("MapUI")->AddComponent<GameMapUI>();
        m_ui->StateModel = m_record;
        auto* folder = Engine::SceneObject::Create("Folder")->AddComponent<GameMapMissionButton>();
        m_hand = Engine::SceneObject::Create("Hand");
        m_hand->GetTransform().SetParent(&folder->GetTransform(), false);
        folder->m_hand = m_hand;
        m_ui->m_missionButtons.emplace_back(folder);
        m_panel = Engine::SceneObject::Create("DressPanel");
        // The panel is an empty object; its transform is what TweenDu moves, so its local position
        // tells where a slide ended.
        m_ui->m_cupidTweenTransform = &m_panel->GetTransform();
    }
    void TearDown() override
    {
        // These flags are static and outlive m_ui, so a test that fails halfway must not leave one
        // set for the next.
        GameMapUI::isProgress = GameMapUI::isTimeBouns = GameMapUI::m_isPlayGiftBox = false;
        EconomyTest::TearDown();
    }
    void Click(const std::string& key)
    {
        // The fake button lives for the length of this call, so the click's effects are checked on
        // the UI and never through the button afterwards.
        Testing::FakeButton button(key);
        m_ui->OnButtonClickSignal(&button);
    }

    std::shared_ptr<GameRecordStateModel> m_record;
    Quorvane::WeppMainController* m_controller = nullptr;
    GameMapUI* m_ui = nullptr;
    Engine::SceneObject* m_panel = nullptr;
    Engine::SceneObject* m_hand = nullptr; // the first folder's hand
};

TEST(GameMapUIPopup, TheWidePopupServesCanvasesFrom175WidePerUnitHigh)
{
    // The limit is a width to height ratio of 1.75, the limit itself included. 1920 by 1080 gives
    // about 1.78 and is wide, 1750 by 1000 gives exactly 1.75 and is wide, 1749 by 1000 gives
    // 1.749 and is not. A height of zero has no ratio and takes the narrow popup.
    const struct {
        float width, height;
        bool wide;
    } cases[] = {{1920, 1080, true}, {1024, 768, false}, {1750, 1000, true}, {1749, 1000, false}, {1920, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(GameMapUI::UsesWidePopup(c.width, c.height), c.wide);
    }
}

TEST_F(GameMapUITest, TheDressButtonWaitsForTheFirstTaskAndForRateUsAtLevelThree)
{
    // Level 3 is refused until the rate-us prompt has been shown. Level 2 opens without it, so
    // that condition does not reach down to lower levels, and level 4 is refused because its first
    // task is still open.
    const struct {
        int level;
        bool rateUsShown, firstTaskDone, opens;
    } cases[] = {{3, false, true, false}, {3, true, true, true}, {2, false, true, true}, {4, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.rateUsShown ? " rated" : "") +
                     (c.firstTaskDone ? " first done" : ""));
        m_record->SetCupidLevel(c.level);
        m_record->SetShowRateUs(c.rateUsShown);
        m_record->SetIsFirstTaskComplete(c.firstTaskDone);
        // Two idle seconds and a visible hand are the state an accepted tap has to clear and a
        // refused one has to leave alone.
        m_ui->m_recordTime = 2;
        m_hand->SetActive(true);
        Click("CupidEquipment");
        EXPECT_EQ(m_ui->m_cupidTweenShow, c.opens);
        // A refused tap resets nothing either: the idle time runs on.
        EXPECT_EQ(m_ui->m_recordTime, c.opens ? 0.0f : 2.0f);
        EXPECT_EQ(!m_hand->ActiveSelf(), c.opens);
        // Gives an opened panel time to finish its slide, then closes it so that the next case's
        // click starts from a closed panel. No step follows the close, so that click comes
        // straight after it.
        Step(40);
        m_ui->TweenDu(false, false);
    }
}

TEST_F(GameMapUITest, ThePanelSlidesWithTouchOffAndClosingAClosedPanelChangesNothing)
{
    auto end = std::make_shared<CupidMapDuTweenEnd>();
    std::vector<bool> ends;
    end->AddListener([&ends](bool shown) { ends.push_back(shown); });
    m_ui->cupidMapDuTweenEndSignal = end;

    // Closing what is already closed must not switch touch off: no slide would follow to switch it
    // back on. Nor may it report an end, which the forty frames below check.
    m_ui->TweenDu(false, true);
    EXPECT_TRUE(m_controller->TouchEnable());
    EXPECT_FALSE(m_ui->TweenDuIsShow);
    Step(40);
    EXPECT_TRUE(ends.empty());

    m_ui->TweenDu(true, true);
    EXPECT_FALSE(m_controller->TouchEnable());
    // The flag rises as soon as opening begins but falls only when closing has finished, so it
    // covers the whole time the panel can be seen.
    EXPECT_TRUE(m_ui->TweenDuIsShow);
    Step(40);
    EXPECT_TRUE(m_controller->TouchEnable());
    // The panel rests at y 16.7 when open and at y -239 when closed.
    EXPECT_EQ(m_panel->GetTransform().LocalPosition(), (Engine::Vector3{0, 16.7f, 0}));
    EXPECT_TRUE(m_ui->m_needShowHand); // no hand over the open panel

    m_ui->TweenDu(false, true);
    EXPECT_TRUE(m_ui->TweenDuIsShow); // still moving
    Step(40);
    EXPECT_FALSE(m_ui->TweenDuIsShow);
    EXPECT_TRUE(m_controller->TouchEnable());
    EXPECT_EQ(m_panel->GetTransform().LocalPosition(), (Engine::Vector3{0, -239, 0}));
    // One report for each finished slide, carrying its direction. The ignored close at the start
    // adds nothing.
    EXPECT_THAT(ends, ::testing::ElementsAre(true, false));
}

TEST_F(GameMapUITest, TheHandPointsAtTheFirstFolderAfterThreeIdleSecondsOnlyWhenNothingElseShows)
{
    // The flag column points at the static members themselves, so a round can raise its own flag
    // and lower it again without a branch for each name.
    const struct {
        const char* name;
        bool* flag;
        bool shown;
    } cases[] = {{"idle", nullptr, true},
                 {"level-up", &GameMapUI::isProgress, false},
                 {"time bonus", &GameMapUI::isTimeBouns, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The idle round ends with the hand showing, while the next round's first check expects it
        // hidden, so the reset belongs at the top of every round.
        m_ui->ResetRecordTime();
        if (c.flag)
            *c.flag = true;
        // 179 frames of 1/60 second make about 2.98 seconds, just under the three the hint waits
        // for. The 120 frames that follow bring it to about 4.98, well past the limit. Calling
        // Tick directly keeps this count exact, with no engine frames in between.
        for (int frame = 0; frame < 179; ++frame)
            m_ui->Tick(1.0f / 60);
        EXPECT_FALSE(m_hand->ActiveSelf());
        for (int frame = 0; frame < 120; ++frame)
            m_ui->Tick(1.0f / 60);
        EXPECT_EQ(m_hand->ActiveSelf(), c.shown);
        if (c.flag)
            *c.flag = false;
    }
}

TEST_F(GameMapUITest, SkipTasksCompletesTheSelectedMissionInTheRecordWithoutExperience)
{
    MissionController& missions = MissionController::GetInstance();
    // The controller is a singleton that outlives the fixture, and this lambda captures the
    // fixture. It is therefore replaced at the end of the test, and the Init after it drops what
    // was loaded from this record.
    missions.SetRecordProvider([this] { return m_record; });
    missions.Init();
    Click("SkipTasks"); // no mission in any slot: nothing to skip
    EXPECT_EQ(missions.GetCurMissionData(), nullptr);

    auto mission = std::make_shared<MissionData>();
    mission->m_id = 1;
    // Three tasks, of which the first is marked complete below. The skip therefore has to finish
    // the two open ones and accept one that is already done.
    for (WeppSceneID scene : {WeppSceneID::DressUp, WeppSceneID::Makeup, WeppSceneID::DateGame_Park}) {
        TaskData task;
        task.m_sceneID = scene;
        mission->m_taskDatas.push_back(task);
    }
    mission->m_taskDatas[0].m_completeState = ETaskCompleteState::Completed;
    missions.PutMissionData(1, mission);
    // Saved before the skip so that the record holds the mission with its open tasks. The check
    // after Init then shows that the skip itself wrote the completed state.
    missions.SaveMission();
    missions.OnSelectMissionIndex(1);
    Click("SkipTasks");

    // What a restart reads back.
    missions.Init();
    // Looked up after Init, so this is the mission as read back from the record and not the object
    // filled in above.
    const MissionData* saved = missions.GetMissionDataByID(1);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->m_taskDatas.size(), 3u);
    EXPECT_TRUE(saved->MissionIsComplete());
    EXPECT_EQ(m_record->CupidExp(), 0) << "skipped tasks give no experience";
    missions.SetRecordProvider(nullptr);
    missions.Init();
}

TEST_F(GameMapUITest, SetUpClearsTheSequenceFlagsThatALeftMapLeftSet)
{
    // Set as if the player had left the map in the middle of a sequence. The idle hand stays
    // hidden while isProgress or isTimeBouns is up, so a leftover would suppress the hint on the
    // next visit.
    GameMapUI::isProgress = GameMapUI::isTimeBouns = GameMapUI::m_isPlayGiftBox = true;
    m_ui->InitUI();
    EXPECT_FALSE(GameMapUI::isProgress);
    EXPECT_FALSE(GameMapUI::isTimeBouns);
    EXPECT_FALSE(GameMapUI::m_isPlayGiftBox);
    EXPECT_TRUE(m_controller->TouchEnable());
}

} // namespace

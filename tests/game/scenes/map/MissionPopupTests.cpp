// The map's mission card, built from its shipped template over the mission controller: opening and
// the back key, the Date and go buttons, the opening text shown once across restarts, switching
// folders, the task layout per screen shape and the sketch's name check.

#include "game/scenes/map/MissionPopup.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapSignals.h"
#include "game/shell/TaskUI.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/game/model/missions/MissionCardFixture.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// Slot 0: mission 1, a make-up task with a sub-task and a nail task, dated in the park.
constexpr const char* OneMission = R"([{"m_id": 0, "m_realID": 1, "m_heart": 100, "m_problem": "mission_desc_1",
    "m_players": [{"m_playerDB": {"name": "Ann Lee"}}, {"m_playerDB": {"name": "Ben"}}],
    "m_taskDatas": [{"m_taskName": "task_makeup", "m_sceneID": 5, "m_childTask": "task_child_makeup"},
                    {"m_taskName": "task_nail", "m_sceneID": 6}],
    "dateGameMissionData": {"sceneData": {"sceneID": 101, "sketchPath": "../../secret"}, "difficult": 12}},
    null, null])";

// Builds the real card from its template over slot 0 of OneMission. The base fixture supplies the
// record, the global data and the controller; Mission() gives the live mission, so an edit to it
// shows on the card after the next Fresh or ShowPopup. Dialogs are caught in m_dialogs instead of
// being shown.
class MissionPopupTest : public Testing::MissionCardTest {
protected:
    void SetUp() override
    {
        SetUpMissions(OneMission, WeppSceneID::Map);
        m_controller = Engine::SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
        // A static hook whose lambda captures this fixture, which is why TearDown empties it.
        MissionPopup::ShowMissionDialog = [this](const MissionDialogRequest& request) { m_dialogs.push_back(request); };
    }
    void TearDown() override
    {
        MissionPopup::ShowMissionDialog = nullptr;
        // The difficulty override and the screen size are global, so they return to their defaults
        // even if a test stopped before doing so itself.
        MissionFactory::Debug_OpenMissionDufficult = false;
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        MissionCardTest::TearDown();
    }

    MissionPopup* MakePopup()
    {
        auto* popup = Quorvane::WeppLoad::InstantiateOrCreate<MissionPopup>("MissionPopup", nullptr,
                                                                            Quorvane::WeppLoad::TransStayOption::Non);
        // The card is not created under a context here, so the models its code needs are handed
        // over by hand, to the card and to every task line.
        popup->recordStateModel = m_record;
        popup->gameGlobalData = m_global;
        for (const Engine::Ref<TaskUI>& line : popup->m_tasks)
            line->gameGlobalData = m_global;
        // The card rests hidden, as it does on the map before a folder is tapped; ShowPopup brings
        // it up.
        popup->GetSceneObject()->SetActive(false);
        Step();
        return popup;
    }
    void CompleteAll()
    {
        // Changes the missions in memory and draws nothing. A card on display keeps its old
        // buttons until Fresh is called.
        for (TaskData& task : Mission().m_taskDatas)
            task.m_completeState = ETaskCompleteState::Completed;
    }

    Quorvane::WeppMainController* m_controller = nullptr;
    std::vector<MissionDialogRequest> m_dialogs;
};

TEST_F(MissionPopupTest, TheBackKeyClosesTheOpenCardOnlyWhileItsCloseButtonShows)
{
    MissionPopup* popup = MakePopup();
    popup->ShowPopup({100, 50, 0}, false);
    EXPECT_TRUE(popup->IsShown());
    // Spaces inside a name are dropped before the two are joined, so "Ann Lee" and "Ben" become
    // "AnnLee + Ben". The score is the mission's m_heart of 100 with a plus sign.
    EXPECT_EQ(popup->m_name->GetText(), "AnnLee + Ben");
    EXPECT_EQ(popup->m_score->GetText(), "+100");
    // While it opens touch is off: the press is taken and nothing happens.
    EXPECT_TRUE(popup->HandleBackButtonPress());
    // The opening animation fits within 0.6 seconds, and touch is on again when it ends. That the
    // card is still shown proves the earlier press was not kept for later.
    StepSeconds(0.6f);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(m_controller->TouchEnable());

    // The same call now closes the card. When the animation is over the object is inactive and
    // touch is back on, so the map can be used again.
    EXPECT_TRUE(popup->HandleBackButtonPress());
    StepSeconds(0.6f);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_controller->TouchEnable());

    // Before the first task the card has no close button and leaves the key to others.
    m_record->SetIsFirstTaskComplete(false);
    popup->ShowPopup({0, 0, 0}, false);
    StepSeconds(0.6f);
    // The return value tells the caller whether the key was used up. False here lets another
    // handler take it.
    EXPECT_FALSE(popup->HandleBackButtonPress());
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(MissionPopupTest, DateStartsTheDatingSceneOnlyOnceEveryTaskIsDoneAndGoEntersTheTasksScene)
{
    MissionPopup* popup = MakePopup();
    popup->ShowPopup({0, 0, 0}, false);
    StepSeconds(0.6f);
    // The Date button and its placeholder take turns: one shows while a task is open, the other
    // once the mission is complete.
    EXPECT_FALSE(popup->m_dateButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->m_datePlaceholder->ActiveSelf());
    // Sent by name although the button is hidden, which shows that the handler checks the tasks
    // itself and does not rely on visibility.
    popup->OnButtonClickWithButtonName("Date");
    EXPECT_FALSE(Log().ContainsAny("EnterScene is DateGame_Park"));

    // The first open task's go button leads to its scene.
    TaskUI* first = popup->m_tasks[0].Get();
    ASSERT_TRUE(first->m_goButton->GetSceneObject()->ActiveSelf());
    // The go button's key is the scene's name: task 0 has m_sceneID 5, which is Makeup.
    EXPECT_EQ(first->m_goButton->ButtonKey(), "Makeup");
    first->m_goButton->OnClick();
    EXPECT_TRUE(Log().ContainsAny("EnterScene is Makeup"));

    CompleteAll();
    // Fresh rereads the mission and swaps the buttons without closing the card.
    popup->Fresh(&Mission(), false);
    EXPECT_TRUE(popup->m_dateButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->m_datePlaceholder->ActiveSelf());
    EXPECT_FALSE(first->m_goButton->GetSceneObject()->ActiveSelf()) << "a done task has no go button";
    popup->OnButtonClickWithButtonName("Date");
    EXPECT_TRUE(Log().ContainsAny("EnterScene is DateGame_Park"));
}

TEST_F(MissionPopupTest, TheOpeningTextShowsOnceAlsoAcrossARestart)
{
    MissionPopup* popup = MakePopup();
    // While the first sub-task's hint is due the hint comes first and the text waits.
    popup->ShowPopup({0, 0, 0}, false);
    EXPECT_TRUE(m_dialogs.empty());
    StepSeconds(0.6f);
    // Closes the card again so that the next ShowPopup counts as an opening and not as a tap that
    // shuts it.
    popup->HidePoup(nullptr);
    StepSeconds(0.6f);

    // Marks the first sub-task as already opened. The hint is then no longer due and the opening
    // text may appear.
    m_record->SetIsFirstOpenSubTask(true);
    popup->ShowPopup({0, 0, 0}, false);
    // Stops the test if nothing was requested, because the lines below index the first entry.
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].text, Quorvane::Localization::WeppLocalization::Localize("mission_desc_1"));
    // The dialog's height is the fixed DialogY, while its x follows the card.
    EXPECT_EQ(m_dialogs[0].position.y, MissionPopup::DialogY);
    EXPECT_EQ(m_dialogs[0].position.x, popup->GetX());
    EXPECT_FALSE(m_dialogs[0].autoClose);
    EXPECT_FALSE(m_record->MissionDatas()[0]["m_needShowProblem"].get<bool>()) << "saved at once";
    StepSeconds(0.6f);
    popup->HidePoup(nullptr);
    StepSeconds(0.6f);

    // Second opening in the same run: the flag held in memory keeps the text back. The opening
    // after Init then checks the saved flag.
    popup->ShowPopup({0, 0, 0}, false);
    StepSeconds(0.6f);
    popup->HidePoup(nullptr);
    StepSeconds(0.6f);
    Controller().Init(); // the next run reads the saved missions
    popup->ShowPopup({0, 0, 0}, false);
    // Still the single request from the first time, so neither the reopening nor the reload added
    // one.
    EXPECT_EQ(m_dialogs.size(), 1u);
}

TEST_F(MissionPopupTest, MissionFourPointsTheIntroAtItsSubTaskLineOnceOpen)
{
    MissionPopup* popup = MakePopup();
    auto signal = std::make_shared<MissionPopupOpenWithSubTask>();
    popup->missionPopupOpenWithSubTask = signal;
    std::vector<Engine::Vector3> guides;
    Engine::Vector3 subTaskLine;
    // The line's position is read inside the listener, at the moment the signal fires. Later the
    // card is hidden and its lines may stand elsewhere.
    signal->AddListener([&](Engine::Vector3 at) {
        guides.push_back(at);
        subTaskLine = popup->m_tasks[0]->m_childTask->GetTransform().Position();
    });
    // Mission 1 goes first because it sends no signal. `guides` is therefore still empty when
    // mission 4 opens, and the check before the wait holds in both rounds.
    for (int realId : {1, 4}) {
        SCOPED_TRACE(realId);
        Mission().m_realID = realId;
        popup->ShowPopup({0, 0, 0}, false);
        EXPECT_TRUE(guides.empty()) << "not before the card is open";
        StepSeconds(0.6f);
        EXPECT_EQ(guides.size(), realId == 4 ? 1u : 0u);
        popup->HidePoup(nullptr);
        StepSeconds(0.6f);
    }
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0], subTaskLine);
    // Rules out a match between two untouched zero vectors.
    EXPECT_NE(subTaskLine, Engine::Vector3::Zero());
}

TEST_F(MissionPopupTest, AnotherFolderWhileOpenClosesTheCardAndOpensItThere)
{
    MissionPopup* popup = MakePopup();
    int hides = 0;
    popup->HideAction = [&] { ++hides; };
    popup->ShowPopup({100, 0, 0}, false);
    StepSeconds(0.6f);

    popup->ShowPopup({-200, 40, 0}, true);
    // Read before any frame has passed, so the hide action runs as soon as the switch begins and
    // not when the card has closed.
    EXPECT_EQ(hides, 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(popup->IsShown()) << "open again once closed";
    // After half a second the closing is over and the second opening has just begun: the card
    // counts as shown but still has scale zero. Another 0.6 seconds brings it to full size.
    EXPECT_EQ(popup->m_popup->GetTransform().LocalScale(), Engine::Vector3::Zero());
    StepSeconds(0.6f);
    EXPECT_EQ(popup->m_popup->GetTransform().LocalScale(), Engine::Vector3::One());

    // The same folder again, not a switch: it closes and stays closed.
    popup->ShowPopup({-200, 40, 0}, false);
    // The flag was false this time, so nothing is queued to open after the close.
    StepSeconds(0.6f);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(MissionPopupTest, TaskLinesTakeTheLayoutOfTheScreenShape)
{
    // Expected local positions of the first two task lines and of the first line's divider, for
    // one screen shape.
    struct Case {
        int width, height;
        Engine::Vector3 first, second, split;
    };
    // Task 0 has a sub-task: its line sits lower, and the next line leaves room for it.
    const Case cases[] = {{1024, 768, {1.5f, -85.8f, 0}, {3.0f, -165.8f, 0}, {9.25f, -58.5f, 0}},
                          {2048, 1024, {0.0f, -114.0f, 0}, {0.0f, -274.0f, 0}, {30.7f, -115.3f, 0}}};
    MissionPopup* popup = MakePopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The shape is read again at each Fresh, so one card can be taken through both sizes. On
        // the 4:3 screen the second line sits 80 below the first (-85.8 to -165.8), on the 2:1
        // screen 160 below it (-114 to -274).
        Engine::Screen::SetResolution(c.width, c.height);
        popup->Fresh(&Mission(), false);
        EXPECT_EQ(popup->m_tasks[0]->GetTransform().LocalPosition(), c.first);
        EXPECT_EQ(popup->m_tasks[1]->GetTransform().LocalPosition(), c.second);
        EXPECT_EQ(popup->m_tasks[0]->m_splitLine->GetTransform().LocalPosition(), c.split);
        // The mission has two tasks, so the third line of the template stays hidden.
        EXPECT_FALSE(popup->m_tasks[2]->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(MissionPopupTest, TheDifficultyShowsOnlyWhileTheDevelopersOverrideIsOn)
{
    MissionPopup* popup = MakePopup();
    popup->Fresh(&Mission(), false);
    EXPECT_FALSE(popup->m_difficultText->GetSceneObject()->ActiveSelf());
    MissionFactory::Debug_OpenMissionDufficult = true;
    popup->Fresh(&Mission(), false);
    // Switched off as soon as the card is drawn. The text keeps what Fresh gave it, so the checks
    // below still hold.
    MissionFactory::Debug_OpenMissionDufficult = false;
    EXPECT_TRUE(popup->m_difficultText->GetSceneObject()->ActiveSelf());
    // The value is the mission's own `difficult` field, 12 in OneMission.
    EXPECT_EQ(popup->m_difficultText->GetText(), "12");
}

TEST_F(MissionPopupTest, TheSketchComesFromTheSceneTableAndSavedNamesMustBePlain)
{
    MissionPopup* popup = MakePopup();
    // The saved sketchPath is a path that would be refused. No refusal in the log means it was
    // never tried, because scene 101 is in the table.
    popup->Fresh(&Mission(), false);
    EXPECT_FALSE(Log().ContainsAny("refused the sprite name")) << "the park's sketch is the table's";

    // For a scene the table does not know the saved name is the fallback, and a path out of the
    // folder is refused.
    Mission().dateGameMissionData["sceneData"]["sceneID"] = 0;
    popup->Fresh(&Mission(), false);
    EXPECT_TRUE(Log().ContainsAny("refused the sprite name '../../secret'"));
    // A refused name leaves the image without a sprite, so the one set by the first Fresh does not
    // stay on the card.
    EXPECT_EQ(popup->m_location->GetSprite(), nullptr);
    // Either kind of slash or a parent step is enough to refuse a name, wherever it stands, and so
    // is having no name at all. The underscore in "location_park" is accepted.
    for (const char* name : {"a\\b", "/abs", "..", "x/../y", ""})
        EXPECT_FALSE(IsPlainResourceName(name)) << name;
    EXPECT_TRUE(IsPlainResourceName("location_park"));
}

} // namespace

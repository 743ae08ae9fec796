// The scene's mission card and its task lines, built from the shipped templates over the mission
// controller: the finished task's strike-through, completion and self-close in unscaled time, the
// back key, closing mid-animation, the dating button and the sub-task line.

#include "game/shell/MissionScenePopup.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenes/BackButtonService.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/TaskUI.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/game/model/missions/MissionCardFixture.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// Mission 1 in slot 0: a make-up task (with a sub-task) and a nail task, dated in the park.
constexpr const char* OneMission = R"([{"m_id": 0, "m_realID": 1, "m_heart": 100,
    "m_players": [{"m_playerDB": {"name": "Ann"}}, {"m_playerDB": {"name": "Ben"}}],
    "m_taskDatas": [{"m_taskName": "task_makeup", "m_sceneID": 5, "m_childTask": "task_child_makeup"},
                    {"m_taskName": "task_nail", "m_sceneID": 6}],
    "dateGameMissionData": {"sceneData": {"sceneID": 101}}}, null, null])";

class MissionScenePopupTest : public Testing::MissionCardTest {
protected:
    void SetUp() override { SetUpMissions(OneMission, WeppSceneID::Makeup); }
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1.0f);
        MissionCardTest::TearDown();
    }
    TaskData& Makeup() { return Mission().m_taskDatas[0]; }

    MissionScenePopup* MakePopup()
    {
        auto* popup = Quorvane::WeppLoad::InstantiateOrCreate<MissionScenePopup>(
            MissionScenePopup::ResourcePath, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
        popup->gameGlobalData = m_global;
        popup->recordStateModel = m_record;
        popup->taskCompleteAnimSignal = m_iconSignal;
        // The scene buttons of the templates live above this leaf: plain buttons stand in.
        popup->m_dateButton = StandInButton(popup->GetTransform(), "Body/Contest");
        for (TaskUI* line : popup->GetSceneObject()->GetComponentsInChildren<TaskUI>(true)) {
            line->gameGlobalData = m_global;
            line->m_goButton = StandInButton(line->GetTransform(), "Task/Go");
        }
        Step();
        return popup;
    }
    static Quorvane::WeppUINormalButton* StandInButton(Engine::Transform& root, const char* path)
    {
        Engine::Transform* at = root.Find(path);
        return at ? at->GetSceneObject().AddComponent<Quorvane::WeppUINormalButton>() : nullptr;
    }
    // The scene base's call when the scene's task is finished: the task completes first.
    void FinishMakeup(MissionScenePopup* popup)
    {
        Makeup().m_completeState = ETaskCompleteState::Completed;
        Makeup().m_playCompleteAnim = true;
        popup->ShowPopup(
            Engine::Vector3::Zero(), 0.4f, [this] { ++m_actions; }, true, true, false);
    }
    std::shared_ptr<TaskCompleteAnimSignal> m_iconSignal = std::make_shared<TaskCompleteAnimSignal>();
    int m_actions = 0;
};

TEST_F(MissionScenePopupTest, AFinishedTaskIsStruckThroughCompletedAndTheCardClosesFourSecondsLater)
{
    MissionScenePopup* popup = MakePopup();
    TaskUI* line = popup->TaskLines().at(0).Get();
    int flights = 0;
    m_iconSignal->AddListener([&](Engine::Vector3) { ++flights; });
    // Popups ignore the time scale: a paused game still plays the card.
    Engine::Time::SetTimeScale(0.0f);

    FinishMakeup(popup);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FALSE(line->m_line->GetSceneObject()->ActiveSelf()) << "hidden until the strike-through plays";
    EXPECT_EQ(line->m_taskName->GetText(), "task_makeup");

    StepSeconds(0.55f); // the card has scaled in; the task's icon flies first
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(m_actions, 0);
    StepSeconds(0.95f);
    EXPECT_EQ(m_actions, 1);
    StepSeconds(2.0f);
    EXPECT_TRUE(line->m_line->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(line->m_line->SizeDelta().x, line->m_taskName->PreferredWidth());
    EXPECT_TRUE(line->m_done->ActiveSelf());
    EXPECT_FALSE(Makeup().m_playCompleteAnim);
    EXPECT_FALSE(m_record->MissionDatas()[0]["m_taskDatas"][0]["m_playCompleteAnim"].get<bool>()) << "saved";

    // About 4 s after the action and the lines' start, it closes itself.
    StepSeconds(1.8f);
    EXPECT_TRUE(popup->IsShown());
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->IsShown());
    StepSeconds(0.6f);
    EXPECT_EQ(popup->m_popup->GetTransform().LocalScale(), Engine::Vector3::Zero());
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(m_actions, 1);
}

TEST_F(MissionScenePopupTest, BeforeTheFirstDateTheLinesRevealTheirTextOnceAndTheStrikeRunsOverIt)
{
    m_record->SetIsFirstTaskComplete(false);
    MissionScenePopup* popup = MakePopup();
    TaskUI* own = popup->TaskLines().at(0).Get();
    TaskUI* other = popup->TaskLines().at(1).Get();
    FinishMakeup(popup);
    StepSeconds(1.0f);
    EXPECT_FALSE(own->m_taskName->GetSceneObject()->ActiveSelf()) << "the text comes 1.3 s after the opening";
    // The action and the lines' animations start at 1.4 s: the struck text and the other line's
    // text and icon stay on the card from their reveal on.
    float elapsed = 1.0f;
    for (float at : {1.35f, 1.6f, 2.5f}) {
        StepSeconds(at - elapsed);
        elapsed = at;
        SCOPED_TRACE(at);
        for (TaskUI* line : {own, other}) {
            EXPECT_TRUE(line->m_taskName->GetSceneObject()->ActiveSelf());
            EXPECT_TRUE(line->m_icon->GetSceneObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(m_actions, 1);
    EXPECT_TRUE(own->m_line->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(other->m_goButton->GetSceneObject()->ActiveSelf());
}

TEST_F(MissionScenePopupTest, ClosingMidAnimationLeavesNothingPendingForTheNextOpening)
{
    MissionScenePopup* popup = MakePopup();
    int flights = 0;
    m_iconSignal->AddListener([&](Engine::Vector3) { ++flights; });
    Makeup().m_sceneChildTaskComplete = true;
    Makeup().m_playChildTaskAnim = true;
    FinishMakeup(popup);
    StepSeconds(1.6f);
    ASSERT_EQ(m_actions, 1);
    ASSERT_TRUE(popup->IsOpen());

    // The back key closes it, mid-animation, and is consumed.
    EXPECT_TRUE(popup->HandleBackButtonPress());
    EXPECT_FALSE(popup->IsShown());
    for (const TaskData& task : Mission().m_taskDatas) {
        EXPECT_FALSE(task.m_playCompleteAnim);
        EXPECT_FALSE(task.m_playChildTaskAnim);
    }
    EXPECT_FALSE(m_record->MissionDatas()[0]["m_taskDatas"][0]["m_playChildTaskAnim"].get<bool>());
    StepSeconds(1.0f);
    flights = 0;

    // The next opening shows the task done at once, with no flight and no animation.
    popup->ShowPopup(Engine::Vector3::Zero(), MissionScenePopup::ButtonShowSeconds, nullptr, true, false, false);
    TaskUI* line = popup->TaskLines().at(0).Get();
    EXPECT_TRUE(line->m_line->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(line->m_childDone->ActiveSelf());
    StepSeconds(1.0f);
    EXPECT_EQ(flights, 0);
    EXPECT_FALSE(line->IsPlayingAnim());
}

TEST_F(MissionScenePopupTest, TheMissionButtonTogglesTheCardAndTheBackKeyClosesIt)
{
    MissionScenePopup* popup = MakePopup();
    popup->OnButtonClickWithButtonName("SceneMission");
    EXPECT_TRUE(popup->IsShown());
    StepSeconds(0.6f);
    popup->OnButtonClickWithButtonName("SceneMission");
    EXPECT_FALSE(popup->IsShown());
    StepSeconds(0.6f);

    popup->OnButtonClickWithButtonName("SceneMission");
    StepSeconds(0.6f);
    EXPECT_TRUE(popup->HandleBackButtonPress());
    EXPECT_FALSE(popup->IsShown());
    // Unasked, the card opened by the button also closes itself after its stay.
    popup->OnButtonClickWithButtonName("SceneMission");
    StepSeconds(0.6f + MissionScenePopup::StaySeconds + 0.1f);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(MissionScenePopupTest, TheCardSitsOnTheBackKeyStackOnceAndLeavesItWhenClosed)
{
    auto* service = Engine::SceneObject::Create("BackButtonService")->AddComponent<Vostrel::BackButtonService>();
    MissionScenePopup* popup = MakePopup();
    popup->backButtonService = service;
    popup->OnButtonClickWithButtonName("SceneMission");
    StepSeconds(0.6f);
    FinishMakeup(popup); // opened again before any close
    StepSeconds(0.6f);
    EXPECT_EQ(service->ListenerCount(), 1u);

    service->HandleBackPress();
    EXPECT_FALSE(popup->IsShown());
    StepSeconds(0.6f);
    EXPECT_EQ(service->ListenerCount(), 0u);
    EXPECT_FALSE(popup->HandleBackButtonPress()) << "a closed card leaves the key to the scene";
}

TEST_F(MissionScenePopupTest, TheDatingButtonShowsOnlyWhenEveryTaskIsDone)
{
    MissionScenePopup* popup = MakePopup();
    for (bool done : {false, true}) {
        SCOPED_TRACE(done);
        for (TaskData& task : Mission().m_taskDatas)
            task.m_completeState = done ? ETaskCompleteState::Completed : ETaskCompleteState::Accepted;
        popup->ShowPopup(Engine::Vector3::Zero(), MissionScenePopup::ButtonShowSeconds, nullptr, true, false, false);
        EXPECT_EQ(popup->m_dateButton->GetSceneObject()->ActiveSelf(), done);
        EXPECT_EQ(popup->m_dateDisable->ActiveSelf(), !done);
        EXPECT_EQ(popup->m_dateButton->ButtonKey(), "DateGame_Park");
        EXPECT_EQ(popup->m_title->GetText(), "Ann + Ben");
        StepSeconds(0.6f);
        popup->HidePopup();
        StepSeconds(0.6f);
    }
}

TEST_F(MissionScenePopupTest, LinesFollowTheirTasksAndAnOpenSubTaskKeepsPulsing)
{
    MissionScenePopup* popup = MakePopup();
    popup->ShowPopup(Engine::Vector3::Zero(), MissionScenePopup::ButtonShowSeconds, nullptr, true, false, false);
    const auto& lines = popup->TaskLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]->HasChildTask());
    EXPECT_FALSE(lines[1]->HasChildTask());
    EXPECT_FALSE(lines[2]->GetSceneObject()->ActiveSelf()) << "two tasks, two lines";
    // The line under a task with a sub-task sits 80 lower instead of 55.
    EXPECT_FLOAT_EQ(lines[0]->GetTransform().LocalPosition().y - lines[1]->GetTransform().LocalPosition().y, 80.0f);
    EXPECT_EQ(lines[0]->m_splitLine->GetTransform().LocalPosition(), (Engine::Vector3{13.4f, -59.9f, 0.0f}));
    // The scene's own task has no go button; the other task's leads to its scene.
    EXPECT_FALSE(lines[0]->m_goButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(lines[1]->m_goButton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(lines[1]->m_goButton->ButtonKey(), "NailSalon");
    popup->HidePopup();
    StepSeconds(1.0f);
    popup->HidePopup();
    StepSeconds(1.0f);

    // The task done, its sub-task not: the sub-task line pulses, and keeps on.
    FinishMakeup(popup);
    StepSeconds(3.0f);
    const float first = lines[0]->m_childTask->GetTransform().LocalScale().x;
    StepSeconds(0.5f);
    const float second = lines[0]->m_childTask->GetTransform().LocalScale().x;
    EXPECT_NE(first, second);
    EXPECT_GE(std::min(first, second), 0.95f - 1e-4f);
    EXPECT_LE(std::max(first, second), 1.05f + 1e-4f);
}

} // namespace

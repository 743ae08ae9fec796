// A scene's full gold bar on the started game: the map's current mission completes its task for
// the scene, the cupid level adds the task's experience to the game record and the dating
// achievement counts the task; new missions come from the mission factory. In the salons and the
// practice scenes the scene's mission button opens the mission card whole on the screen, nothing
// drawn over its title, task lines and dating placeholder, and closes it again.

#include "engine/core/Application.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/MissionScenePopup.h"
#include "game/shell/TaskUI.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Game;

namespace {

class TaskScene : public GameGenericSceneBase {
public:
    void SetScene(WeppSceneID id) { m_SceneID = id; }
};

class MissionRoadTest : public Testing::GameRoadTest {};

TEST_F(MissionRoadTest, ASceneCompletingItsTaskAddsTheTaskExperienceToTheCupid)
{
    ASSERT_TRUE(RunStartUp());
    auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    ASSERT_NE(record, nullptr);
    record->SetMissionDatas(
        Platform::Json::Value::parse(R"([{"m_id":0,"m_taskDatas":[{"m_sceneID":4},{"m_sceneID":5}]},null,null])"));
    record->SetCurMissionID(0);
    MissionController& missions = MissionController::GetInstance();
    missions.Init();
    const int exp = record->CupidExp();

    auto* scene = Engine::SceneObject::Create("DressUpScene")->AddComponent<TaskScene>();
    scene->SetScene(WeppSceneID::DressUp);
    scene->MissionComplete();
    EXPECT_EQ(record->CupidExp(), exp + 10);
    EXPECT_EQ(record->MissionDatas()[0]["m_taskDatas"][0]["m_completeState"], 1);
    EXPECT_EQ(record->MissionDatas()[0]["m_taskDatas"][1]["m_completeState"], 0);

    EXPECT_EQ(Engine::StoredSettings::GetInt("DatingDynamo"), 1);

    scene->MissionComplete();
    EXPECT_EQ(record->CupidExp(), exp + 10) << "the task is no longer open";
    EXPECT_EQ(Engine::StoredSettings::GetInt("DatingDynamo"), 1);
}

TEST_F(MissionRoadTest, ANewSlotGetsTheFirstScriptedMission)
{
    ASSERT_TRUE(RunStartUp());
    ASSERT_NE(Quorvane::WeppRoot::GetInstance<GameRecordStateModel>(), nullptr);
    const MissionData* mission = CreateFirstMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->m_realID, 1);
    ASSERT_NE(mission->GetMainEntity(), nullptr);
    EXPECT_EQ(mission->GetMainEntity()->name, "Lily");
    EXPECT_EQ(mission->m_taskDatas.size(), 2u);
}

// What a player sees of the scene's mission card and its button in a salon or practice scene with
// the first mission, opened and closed by the button as a player does.
struct SalonCase {
    WeppSceneID scene;
    const char* name;
    bool firstDateWon;
};

class SalonMissionCardRoadTest : public MissionRoadTest, public ::testing::WithParamInterface<SalonCase> {
protected:
    // The player's game, whatever the build: no development overlay over the scene's corner.
    void SetUp() override
    {
        MissionRoadTest::SetUp();
        m_debugBuild = Engine::Application::IsDebugBuild();
        Engine::Application::SetDebugBuild(false);
    }
    void TearDown() override
    {
        Engine::Application::SetDebugBuild(m_debugBuild);
        MissionRoadTest::TearDown();
    }
    bool m_debugBuild = false;
    // Plays a player's steps to their end; the failure, if any.
    std::string Play(const std::string& text)
    {
        auto script = Engine::InputScript::Parse(text, "card");
        for (int frame = 0; frame < 600 && !script->IsFinished() && !script->Failed(); ++frame) {
            script->Advance();
            Step();
        }
        return script->Failure();
    }
    // Whether the object's rect lies whole on the screen, seen by its canvas's camera if it has one.
    static bool OnScreen(const Engine::SceneObject& object)
    {
        const auto* rect = object.GetComponent<Engine::RectTransform>();
        const auto* canvas = object.GetComponentInParent<Engine::Canvas>();
        if (!rect || !canvas)
            return false;
        const Engine::Canvas& root = *canvas->RootCanvas();
        const Engine::Camera* camera =
            root.EffectiveMode() == Engine::RenderMode::ScreenSpaceOverlay ? nullptr : root.WorldCamera();
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // A pixel's slack for a rect put against the screen's edge.
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        return std::all_of(std::begin(corners), std::end(corners), [&](const Engine::Vector3& corner) {
            const Engine::Vector3 at = camera ? camera->WorldToScreenPoint(corner) : corner;
            return at.x > -1 && at.x < width + 1 && at.y > -1 && at.y < height + 1;
        });
    }
};

TEST_P(SalonMissionCardRoadTest, TheMissionButtonOpensTheCardWholeOnScreenAndClosesIt)
{
    const SalonCase& salon = GetParam();
    StartGame();
    ASSERT_NE(CreateFirstMission(), nullptr);
    auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    if (salon.scene == WeppSceneID::NailSalon) {
        MissionController::GetInstance().GetCurMissionData()->SetComplete(WeppSceneID::Makeup);
        MissionController::GetInstance().SaveMission();
    }
    record->SetIsFirstTaskComplete(salon.firstDateWon);
    Enter(salon.scene);
    ASSERT_EQ(ActiveScene(), salon.name);
    Step(30);
    auto* scene = Engine::FindObjectOfType<GameGenericSceneBase>();
    ASSERT_NE(scene, nullptr);
    MissionScenePopup* card = scene->MissionPopup();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->m_missionButton.Get(), nullptr);
    Engine::SceneObject& button = *card->m_missionButton;
    Engine::SceneObject& body = *card->m_popup;
    EXPECT_FALSE(card->IsShown()) << "no task of the scene asks to open it";

    if (!salon.firstDateWon) {
        // Before the first date is won the button waits beside the screen; the card's first
        // opening slides it in.
        EXPECT_NE(Engine::InputScript::WhyUnseen(button), "");
        card->OnButtonClickWithButtonName("SceneMission");
        Step(150);
    } else {
        EXPECT_TRUE(OnScreen(button));
        EXPECT_EQ(Play("see @MissionButton\ntap @MissionButton\nwait 60\n"), "");
    }
    ASSERT_TRUE(card->IsShown());
    EXPECT_EQ(body.GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_TRUE(OnScreen(body));
    EXPECT_TRUE(OnScreen(button));
    // Nothing of the scene, nor the gold bar drawn after it, covers the card: its title, its
    // button, each task's icon and text, and the dating placeholder while tasks remain.
    std::vector<Engine::SceneObject*> parts{card->m_title->GetSceneObject(), &button, card->m_dateDisable.Get()};
    int lines = 0;
    for (const Engine::Ref<TaskUI>& line : card->TaskLines())
        if (line->GetSceneObject()->ActiveSelf()) {
            ++lines;
            parts.push_back(line->m_taskName->GetSceneObject());
            parts.push_back(line->m_icon->GetSceneObject());
        }
    EXPECT_EQ(lines, 2);
    for (Engine::SceneObject* part : parts)
        EXPECT_EQ(Engine::InputScript::WhyUnseen(*part), "") << part->Name();

    EXPECT_EQ(Play("tap @MissionButton\nwait 60\n"), "");
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(body.GetTransform().LocalScale(), Engine::Vector3::Zero());
    EXPECT_NE(Engine::InputScript::WhyUnseen(body), "");
    EXPECT_EQ(Engine::InputScript::WhyUnseen(button), "") << "the button stays to open the card again";
}

INSTANTIATE_TEST_SUITE_P(
    Salons, SalonMissionCardRoadTest,
    ::testing::Values(SalonCase{WeppSceneID::Makeup, "Makeup", true}, SalonCase{WeppSceneID::NailSalon, "Nail", true},
                      SalonCase{WeppSceneID::NailSalon, "Nail", false}, SalonCase{WeppSceneID::Hair, "HairSalon", true},
                      SalonCase{WeppSceneID::Spa, "Spa", true}, SalonCase{WeppSceneID::Spa, "Spa", false},
                      SalonCase{WeppSceneID::DressUp, "Dressup", true}, SalonCase{WeppSceneID::Gym, "Gym", true},
                      SalonCase{WeppSceneID::Kiss, "Kiss", true}, SalonCase{WeppSceneID::Dance, "Dance", true}),
    [](const auto& info) {
        return std::string(info.param.name) + (info.param.firstDateWon ? "AfterTheFirstWin" : "BeforeTheFirstWin");
    });

} // namespace

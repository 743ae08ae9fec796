// A scene's full gold bar on the started game: the map's current mission completes its task for
// the scene, the cupid level adds the task's experience to the game record and the dating
// achievement counts the task; new missions come from the mission factory.

#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "game/map/missions/MissionController.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

class TaskScene : public GameGenericSceneBase {
public:
    void SetScene(WeppSceneID id) { m_SceneID = id; }
};

class MissionRoadTest : public Testing::RoadTest {};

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

} // namespace

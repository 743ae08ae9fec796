// Mission records and their saved form in the game record, and the mission controller's slots:
// reading stored rows of any shape, the current-mission look-ups, filling slots and completing
// a task with the cupid's experience.

#include "game/map/missions/CupidExperience.h"
#include "game/map/missions/MissionController.h"
#include "game/shell/data/GameRecordStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

#include <tuple>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Takes the place of the real receiver of experience. It grants nothing and keeps the arguments of
// each call in order, so a test can also prove that no call was made.
struct RecordingCupid : ICupidExperience {
    void CompeleteMission(ECompeleteMissionType type, WeppSceneID scene, bool hasGoldTask) override
    {
        calls.emplace_back(type, scene, hasGoldTask);
    }
    std::vector<std::tuple<ECompeleteMissionType, WeppSceneID, bool>> calls;
};

// Returns the keys in the object's own iteration order, not sorted. The order checks below rely on
// the JSON object keeping its members as they were inserted.
std::vector<std::string> Keys(const Platform::Json::Value& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Sets only what the queries look at. The completion state keeps its default, which is open, so a
// test that needs a finished task sets it afterwards.
TaskData Task(WeppSceneID scene, std::string childTask = {}, bool childDone = false)
{
    TaskData task;
    task.m_sceneID = scene;
    task.m_childTask = std::move(childTask);
    task.m_sceneChildTaskComplete = childDone;
    return task;
}

// Returns the shared pointer type that the controller's slots use; tests that want a plain record
// copy it out by dereferencing.
MissionDataPtr Mission(int id, std::vector<TaskData> tasks = {})
{
    auto mission = std::make_shared<MissionData>();
    mission->m_id = id;
    mission->m_taskDatas = std::move(tasks);
    return mission;
}

// Ties a controller of its own, not the singleton, to a game record and a recording cupid. Tests
// write to the record, drive the controller and then read the record back to see what was saved.
class MissionControllerTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        // The lambda reads m_record when it is called, so the controller works on the very object
        // that the tests inspect.
        m_controller.SetRecordProvider([this] { return m_record; });
        ICupidExperience::Install(m_cupid);
    }
    void TearDown() override
    {
        // The installed cupid is global state. It is taken out before the base fixture is torn
        // down, so that later tests do not report to this recorder.
        ICupidExperience::Install(nullptr);
        EconomyTest::TearDown();
    }
    // A controller over a record whose mission list is `saved` (JSON text) and selection `selected`.
    void Load(const std::string& saved, int selected = 0)
    {
        // List and selection must both be in the record before Init, which takes them over from
        // there. Tests may load several times, and each Init replaces the slots of the one before.
        m_record->SetMissionDatas(Platform::Json::Value::parse(saved));
        m_record->SetCurMissionID(selected);
        m_controller.Init();
    }

    std::shared_ptr<GameRecordStateModel> m_record;
    std::shared_ptr<RecordingCupid> m_cupid = std::make_shared<RecordingCupid>();
    MissionController m_controller;
};

TEST(MissionRecordTest, AMissionIsSavedWithItsPublicMembersInOrder)
{
    MissionData mission;
    mission.m_id = 1;
    mission.m_realID = 7;
    // One player gets a role and the other stays without, so that both a filled and a null
    // m_playerDB go through the save.
    mission.m_players.resize(2);
    mission.m_players[0].m_playerDB = std::make_shared<GameRoleDB>(GameRoleID::Wepp, "Anna");
    mission.m_taskDatas.push_back(Task(WeppSceneID::Makeup));
    mission.m_taskDatas[0].m_taskName = "txt_task_makeup";
    mission.m_taskDatas[0].m_sceneItemIds = std::vector<std::string>{"Lipstick_003"};
    mission.m_dressedList = std::vector<std::string>{"girl_top_001"};
    mission.shouldGrabAvatar = true;

    const Platform::Json::Value saved = Platform::Json::ToValue(mission);
    // The list is exact: adding, renaming or moving a saved member fails here. shouldGrabAvatar
    // was set to true above and must not appear.
    EXPECT_THAT(Keys(saved), ElementsAre("m_id", "m_realID", "m_players", "m_taskDatas", "m_heart", "missionLevel",
                                         "m_problem", "m_completeDialog", "m_needShowProblem", "m_needShowDialog",
                                         "m_dressedList", "dateGameMissionData"));
    EXPECT_THAT(Keys(saved["m_taskDatas"][0]),
                ElementsAre("m_taskName", "m_sceneID", "m_completeState", "m_sceneItemIds", "m_childTask",
                            "m_childReplaceTask", "m_mainRoleIsGirl", "m_sceneChildTaskComplete", "m_playChildTaskAnim",
                            "m_playCompleteAnim"));
    // Enums are stored as numbers, so renumbering WeppSceneID would change the meaning of rows
    // that are already saved.
    EXPECT_EQ(saved["m_taskDatas"][0]["m_sceneID"], 5);
    EXPECT_EQ(saved["m_taskDatas"][0]["m_completeState"], 0);
    EXPECT_EQ(saved["m_players"][0]["m_playerDB"]["name"], "Anna");
    EXPECT_TRUE(saved["m_players"][1]["m_playerDB"].is_null());
    EXPECT_EQ(saved["missionLevel"], 1);
    EXPECT_EQ(saved["m_needShowProblem"], true);

    MissionData read;
    ASSERT_TRUE(Platform::Json::FromValue(saved, read));
    EXPECT_EQ(read.m_realID, 7);
    EXPECT_FALSE(read.shouldGrabAvatar) << "never saved";
    // The main entity is the first player's role and the second entity the second player's. A role
    // saved as null comes back as a null pointer, not as an empty role.
    ASSERT_NE(read.GetMainEntity(), nullptr);
    EXPECT_EQ(read.GetMainEntity()->name, "Anna");
    EXPECT_EQ(read.GetSecondEntity(), nullptr);
    EXPECT_TRUE(read.CheckIsDressed("girl_top_001"));
    EXPECT_THAT(*read.m_taskDatas[0].m_sceneItemIds, ElementsAre("Lipstick_003"));
    // The item list is optional, and its absence is written as null, which stays distinct from an
    // empty list.
    EXPECT_TRUE(Platform::Json::ToValue(TaskData())["m_sceneItemIds"].is_null()) << "no sub-task items";
}

TEST(MissionRecordTest, QueriesOnPlayersAndTasks)
{
    MissionData onePlayer;
    onePlayer.m_players.resize(1);
    onePlayer.m_players[0].m_playerDB = std::make_shared<GameRoleDB>();
    EXPECT_EQ(onePlayer.GetPlayerDataByIndex(0), nullptr);
    EXPECT_EQ(onePlayer.GetPlayerDataByIndex(1), nullptr);
    EXPECT_TRUE(onePlayer.MissionIsComplete()) << "no tasks";
    EXPECT_FALSE(onePlayer.CheckIsDressed("x")) << "no dressed list";
    EXPECT_TRUE(MissionPlayerData().PlayerIsGirl());

    // An open DressUp task with a finished child, a Spa task with an open child, and a DressUp
    // task without a child that is completed just below.
    MissionData mission = *Mission(
        0, {Task(WeppSceneID::DressUp, "txt_child", true), Task(WeppSceneID::Spa, "c"), Task(WeppSceneID::DressUp)});
    mission.m_taskDatas[2].m_completeState = ETaskCompleteState::Completed;
    EXPECT_FALSE(mission.CheckTaskComplete(WeppSceneID::DressUp)) << "the first task of the scene counts";
    EXPECT_FALSE(mission.CheckTaskComplete(WeppSceneID::Kiss));
    EXPECT_FALSE(mission.MissionIsComplete());
    // Only tasks with a non-empty child text count, hence two of the three. The finished child
    // adds to the second number but does not complete its parent task.
    EXPECT_EQ(mission.GetChildTaskCount(), 2);
    EXPECT_EQ(mission.GetChildTaskCompleteCount(), 1);

    const std::pair<WeppSceneID, bool> gold[] = {{WeppSceneID::Kiss, true},
                                                 {WeppSceneID::Spa, true},
                                                 {WeppSceneID::Hair, true},
                                                 {WeppSceneID::Makeup, false},
                                                 {WeppSceneID::Dance, false}};
    // The DressUp task comes first in each mission and is not gold itself, so one gold scene
    // anywhere in the list is enough.
    for (const auto& [scene, isGold] : gold)
        EXPECT_EQ(Mission(0, {Task(WeppSceneID::DressUp), Task(scene)})->IsGoldMission(), isGold) << ToString(scene);
}

TEST_F(MissionControllerTest, StoredRowsOfAnyShapeReadAsThreeSlots)
{
    struct Case {
        const char* saved;
        std::vector<int> ids; // -1 for an empty slot
    };
    // Rows keep their positions. A short list is padded to three slots, null or a non-object such
    // as 5 leaves its slot empty, a fourth row is dropped, and an object in place of the list
    // gives three empty slots.
    const Case cases[] = {
        {R"([{"m_id":3,"m_taskDatas":[{"m_sceneID":4,"m_completeState":1}]}])", {3, -1, -1}},
        {R"([null,{"m_id":1},null])", {-1, 1, -1}},
        {R"([{"m_id":0},5,{"m_id":2}])", {0, -1, 2}},
        {R"([{"m_id":0},{"m_id":1},{"m_id":2},{"m_id":3}])", {0, 1, 2}},
        {R"({"m_id":0})", {-1, -1, -1}},
        {R"([])", {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Load(c.saved);
        std::vector<int> ids;
        for (const MissionDataPtr& mission : m_controller.GetMissionDatas())
            ids.push_back(mission ? mission->m_id : -1);
        EXPECT_EQ(ids, c.ids);
    }

    // A row written before the records existed keeps its values and gains the defaults.
    Load(R"([{"m_id":3,"m_taskDatas":[{"m_sceneID":4,"m_completeState":1}]}])");
    // Slot 0 is selected and holds the mission with id 3, so an id need not equal its slot. The
    // stored numbers 4 and 1 read back as DressUp and Completed.
    const MissionData* mission = m_controller.GetCurMissionData();
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->CheckTaskComplete(WeppSceneID::DressUp));
    EXPECT_EQ(mission->missionLevel, 1);
    EXPECT_TRUE(mission->m_needShowProblem);
    EXPECT_FALSE(mission->m_taskDatas[0].m_sceneItemIds.has_value());
}

TEST_F(MissionControllerTest, InitTakesTheRecordsSlotsAndSelectionOrStartsEmpty)
{
    // Nothing has been stored yet, and Init still yields three slots, all of them empty.
    m_controller.Init();
    EXPECT_EQ(m_controller.GetMissionDatas().size(), 3u);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 0);
    EXPECT_EQ(m_controller.GetCurMissionData(), nullptr);

    Load(R"([null,{"m_id":1},{"m_id":2}])", 2);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 2);
    EXPECT_EQ(m_controller.GetCurMissionData()->ID(), 2);
    Load(R"([null,{"m_id":1},null])", 0);
    EXPECT_EQ(m_controller.GetCurMissionData()->ID(), 1) << "an empty selected slot falls back to the first mission";

    // Without a record, Init has to drop what the last Load brought in; otherwise mission 1 would
    // still be current.
    m_controller.SetRecordProvider([] { return nullptr; });
    m_controller.Init();
    EXPECT_EQ(m_controller.GetCurMissionData(), nullptr);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 0);
}

TEST_F(MissionControllerTest, WithoutAMissionTheFirstEmptySlotIsFilledAndSaved)
{
    Load(R"([{"m_id":0},null,null])");
    const MissionData* current = m_controller.GetCurMissionData();
    // The pointers are compared, so this proves that no copy and no new mission is made although
    // two slots are free.
    EXPECT_EQ(m_controller.GetCurMissionDataWithoutNull(), current) << "an existing mission is returned";

    // A stored JSON null counts as an empty list. The new mission goes into slot 0 with id 0, and
    // the record receives all three slots, the unused ones as null.
    Load("null");
    MissionData* made = m_controller.GetCurMissionDataWithoutNull();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ID(), 0);
    EXPECT_EQ(made->m_heart, 100);
    const Platform::Json::Value& stored = m_record->MissionDatas();
    ASSERT_TRUE(stored.is_array());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0]["m_id"], 0);
    EXPECT_TRUE(stored[1].is_null());

    Load(R"([{"m_id":0},{"m_id":1},{"m_id":2}])");
    // The record is emptied behind the controller's back. Finding three rows in it afterwards
    // proves that the call saves even when it has no free slot and returns -1.
    m_record->SetMissionDatas(nullptr);
    EXPECT_EQ(m_controller.HandleCreateMission(), -1);
    EXPECT_EQ(m_record->MissionDatas().size(), 3u) << "the full list is still stored";

    m_controller.SetMissionFactory([](int) { return nullptr; });
    Load(R"([{"m_id":0},null,null])");
    // The same -1 stands for a full list and for a factory without a result, so the return value
    // alone does not tell them apart.
    EXPECT_EQ(m_controller.HandleCreateMission(), -1) << "a factory that yields nothing leaves the slot empty";
    EXPECT_EQ(m_controller.GetMissionDatas()[1], nullptr);
}

TEST_F(MissionControllerTest, SavingWithAnIdSelectsItOnlyWhenNothingIsSelected)
{
    Load(R"([{"m_id":0},null,null])", 0);
    // Record and controller now disagree on purpose, 2 against 0. Had SaveMission written the
    // selection, the record would read 0 afterwards.
    m_record->SetCurMissionID(2);
    m_controller.SaveMission(0);
    EXPECT_EQ(m_record->CurMissionID(), 2) << "a selection is kept and not written";

    // A selection of -1 means that nothing is selected. Saving with -1 keeps it so, while saving
    // with 1 selects slot 1 in both the controller and the record.
    Load(R"([{"m_id":0},{"m_id":1},null])", -1);
    m_controller.SaveMission(-1);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), -1);
    m_controller.SaveMission(1);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 1);
    EXPECT_EQ(m_record->CurMissionID(), 1);
}

TEST_F(MissionControllerTest, ACompletedTaskEarnsTheCupidItsExperienceAndIsSaved)
{
    // The mission sits in slot 1, which is also the selected one. Two tasks share scene 4,
    // DressUp, so the test can tell whether completing the scene touches one of them or both.
    Load(R"([null,{"m_id":1,"m_taskDatas":[{"m_sceneID":7},{"m_sceneID":4,"m_childTask":"c",)"
         R"("m_sceneChildTaskComplete":true},{"m_sceneID":4}]},null])",
         1);
    m_controller.HandleTaskComplete(WeppSceneID::DressUp);
    EXPECT_THAT(m_cupid->calls, ElementsAre(std::make_tuple(ECompeleteMissionType::Task, WeppSceneID::DressUp, true)));
    // Read from the record and not from the controller, so this also proves that the completion
    // was saved.
    const Platform::Json::Value& tasks = m_record->MissionDatas()[1]["m_taskDatas"];
    EXPECT_EQ(tasks[0]["m_completeState"], 0);
    EXPECT_EQ(tasks[1]["m_completeState"], 1);
    EXPECT_EQ(tasks[1]["m_playCompleteAnim"], true);
    EXPECT_EQ(tasks[2]["m_completeState"], 0) << "only the first task of the scene";

    m_controller.HandleTaskComplete(WeppSceneID::Kiss);
    EXPECT_EQ(m_cupid->calls.size(), 1u) << "no task of the scene";

    // Called directly on a task, SetTaskComplete changes the state without reaching the cupid.
    // Above, the experience came by way of the controller's HandleTaskComplete.
    TaskData task = Task(WeppSceneID::Gym);
    task.SetTaskComplete(true);
    EXPECT_EQ(task.m_completeState, ETaskCompleteState::Completed);
    EXPECT_EQ(m_cupid->calls.size(), 1u) << "no experience asked";
}

} // namespace

// Mission records and their saved form in the game record, and the mission controller's slots:
// reading stored rows of any shape, the current-mission look-ups, filling slots, completing a task
// or a mission with the cupid's experience, missions leaving their slots and the Next button.

#include "engine/render/Sprite.h"
#include "game/model/missions/CupidExperience.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

#include <tuple>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks mission records on their own, then with recorded services, then through a controller that
// reads and writes a real game record. RecordingCupid takes the place of the experience giver and
// keeps the calls in order without granting anything, so a test can compare what was asked, when
// and with which flag. Most controller tests start from JSON text: Load stores it with a selection
// and then calls Init, which takes both from the record. The hooks are static, so the fixtures
// install them in SetUp and clear them in TearDown, while the controller is a member whose slots
// end with the test.
struct RecordingCupid : ICupidExperience {
    void CompeleteMission(ECompeleteMissionType type, WeppSceneID scene, bool hasGoldTask) override
    {
        // What the flag tells depends on the type: for Task it is true when that task's sub-task
        // was fulfilled, for Mission when the mission holds a gold task.
        calls.emplace_back(type, scene, hasGoldTask);
    }
    std::vector<std::tuple<ECompeleteMissionType, WeppSceneID, bool>> calls;
};

// The names come in the object's own order, which lets the tests pin the order of the saved
// members too.
std::vector<std::string> Keys(const Platform::Json::Value& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// An empty childTask means the task has no sub-task. childDone sets the stored flag directly, so
// the animation flag that SetChildTaskComplete raises stays off.
TaskData Task(WeppSceneID scene, std::string childTask = {}, bool childDone = false)
{
    TaskData task;
    task.m_sceneID = scene;
    task.m_childTask = std::move(childTask);
    task.m_sceneChildTaskComplete = childDone;
    return task;
}

// Players stay empty, so such a mission suits the task queries but has no characters to ask for.
MissionDataPtr Mission(int id, std::vector<TaskData> tasks = {})
{
    auto mission = std::make_shared<MissionData>();
    mission->m_id = id;
    mission->m_taskDatas = std::move(tasks);
    return mission;
}

class MissionControllerTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        // The provider need not be cleared in TearDown: m_controller is declared after m_record
        // and is therefore destroyed before it.
        m_controller.SetRecordProvider([this] { return m_record; });
        ICupidExperience::SetForTest(m_cupid);
    }
    void TearDown() override
    {
        ICupidExperience::SetForTest(nullptr);
        // The factory and the button hook are static, and tests set them to lambdas over their own
        // locals, so they must not outlast the test.
        MissionController::SetMissionFactory(nullptr);
        MissionController::OnFreshMissionButton = nullptr;
        EconomyTest::TearDown();
    }
    // A controller over a record whose mission list is `saved` (JSON text) and selection `selected`.
    void Load(const std::string& saved, int selected = 0)
    {
        // Replaces the list and the selection and leaves counters and flags on the record as they
        // were, so a test can load several times. The text "null" stands for a record without a
        // list.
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
    // The second player is left without a character, to show below that a missing one is saved as
    // null and read back as null, not as a default character.
    mission.m_players.resize(2);
    mission.m_players[0].m_playerDB = std::make_shared<GameRoleDB>(GameRoleID::Wepp, "Anna");
    mission.m_taskDatas.push_back(Task(WeppSceneID::Makeup));
    mission.m_taskDatas[0].m_taskName = "txt_task_makeup";
    mission.m_taskDatas[0].m_sceneItemIds = std::vector<std::string>{"Lipstick_003"};
    mission.m_dressedList = std::vector<std::string>{"girl_top_001"};
    mission.shouldGrabAvatar = true;

    const Platform::Json::Value saved = Platform::Json::ToValue(mission);
    EXPECT_THAT(Keys(saved), ElementsAre("m_id", "m_realID", "m_players", "m_taskDatas", "m_heart", "missionLevel",
                                         "m_problem", "m_completeDialog", "m_needShowProblem", "m_needShowDialog",
                                         "m_dressedList", "dateGameMissionData"));
    EXPECT_THAT(Keys(saved["m_taskDatas"][0]),
                ElementsAre("m_taskName", "m_sceneID", "m_completeState", "m_sceneItemIds", "m_childTask",
                            "m_childReplaceTask", "m_mainRoleIsGirl", "m_sceneChildTaskComplete", "m_playChildTaskAnim",
                            "m_playCompleteAnim"));
    // Enums are saved as numbers: 5 is Makeup and 0 is Accepted. Renumbering them would change the
    // meaning of rows already stored.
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
    ASSERT_NE(read.GetMainEntity(), nullptr);
    EXPECT_EQ(read.GetMainEntity()->name, "Anna");
    EXPECT_EQ(read.GetSecondEntity(), nullptr);
    EXPECT_TRUE(read.CheckIsDressed("girl_top_001"));
    EXPECT_THAT(*read.m_taskDatas[0].m_sceneItemIds, ElementsAre("Lipstick_003"));
    // A list that was never set is saved as null, which keeps it apart from a list that is set but
    // empty.
    EXPECT_TRUE(Platform::Json::ToValue(TaskData())["m_sceneItemIds"].is_null()) << "no sub-task items";

    // A stored row, read and used by the queries, is written back as it was.
    const Platform::Json::Value row = Platform::Json::ToValue(read);
    // The name and portrait queries must leave no trace in the saved members; comparing the dumped
    // text catches a changed value as well as a changed order.
    MissionData again;
    ASSERT_TRUE(Platform::Json::FromValue(row, again));
    again.GetBothEntityName();
    again.MainEntitySprite(nullptr);
    EXPECT_EQ(Platform::Json::ToValue(again).dump(), row.dump());
}

TEST(MissionRecordTest, QueriesOnPlayersAndTasks)
{
    MissionData onePlayer;
    onePlayer.m_players.resize(1);
    onePlayer.m_players[0].m_playerDB = std::make_shared<GameRoleDB>();
    // The look-up works on a couple: with a single player even index 0 answers null, although that
    // player has a character.
    EXPECT_EQ(onePlayer.GetPlayerDataByIndex(0), nullptr);
    EXPECT_EQ(onePlayer.GetPlayerDataByIndex(1), nullptr);
    EXPECT_TRUE(onePlayer.MissionIsComplete()) << "no tasks";
    EXPECT_FALSE(onePlayer.CheckIsDressed("x")) << "no dressed list";
    // A player without a character counts as a girl.
    EXPECT_TRUE(MissionPlayerData().PlayerIsGirl());

    // Two DressUp tasks, the first open and the last completed below, so CheckTaskComplete answers
    // false from the first. Two tasks name a sub-task and one of those is done, which gives the
    // counts 2 and 1.
    MissionData mission = *Mission(
        0, {Task(WeppSceneID::DressUp, "txt_child", true), Task(WeppSceneID::Spa, "c"), Task(WeppSceneID::DressUp)});
    mission.m_taskDatas[2].m_completeState = ETaskCompleteState::Completed;
    EXPECT_FALSE(mission.CheckTaskComplete(WeppSceneID::DressUp)) << "the first task of the scene counts";
    EXPECT_FALSE(mission.CheckTaskComplete(WeppSceneID::Kiss));
    EXPECT_FALSE(mission.MissionIsComplete());
    EXPECT_EQ(mission.GetChildTaskCount(), 2);
    EXPECT_EQ(mission.GetChildTaskCompleteCount(), 1);

    const std::pair<WeppSceneID, bool> gold[] = {{WeppSceneID::Kiss, true},
                                                 {WeppSceneID::Spa, true},
                                                 {WeppSceneID::Hair, true},
                                                 {WeppSceneID::Makeup, false},
                                                 {WeppSceneID::Dance, false}};
    for (const auto& [scene, isGold] : gold)
        EXPECT_EQ(Mission(0, {Task(WeppSceneID::DressUp), Task(scene)})->IsGoldMission(), isGold) << ToString(scene);
}

// Captures portraits on request and answers them when told, as the shell's grabber does later.
class MissionRecordServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ICupidExperience::SetForTest(m_cupid);
        MissionServices::captureCharacter = [this](const GameRoleDB& role, bool isGirl,
                                                   MissionServices::PortraitCallback done) {
            // The callback is stored and not run, which lets a test finish captures late, in any
            // order or not at all. The name is copied because role is a reference lent for the
            // call.
            m_captures.push_back({role.name, isGirl, std::move(done)});
        };
        MissionServices::countFinishedTask = [this] { ++m_finishedTasks; };
    }
    void TearDown() override
    {
        ICupidExperience::SetForTest(nullptr);
        // Both services hold a pointer to this fixture and must be dropped before it is destroyed.
        MissionServices::captureCharacter = nullptr;
        MissionServices::countFinishedTask = nullptr;
    }
    // A girl as main and a boy as second, so a capture shows by its name and its isGirl flag which
    // of the two was asked for.
    static MissionData Couple(const std::string& main, const std::string& second)
    {
        MissionData mission;
        mission.m_players.resize(2);
        mission.m_players[0].m_playerDB = std::make_shared<GameRoleDB>(GameRoleID::Wepp, main);
        mission.m_players[1].m_playerDB = std::make_shared<GameRoleDB>(GameRoleID::Mark, second);
        return mission;
    }

    struct Capture {
        std::string name;
        bool isGirl;
        MissionServices::PortraitCallback done;
    };
    std::vector<Capture> m_captures;
    int m_finishedTasks = 0;
    std::shared_ptr<RecordingCupid> m_cupid = std::make_shared<RecordingCupid>();
};

TEST_F(MissionRecordServicesTest, TaskLinesIconsAndItemChecks)
{
    struct IconCase {
        WeppSceneID scene;
        const char* girl;
        const char* boy;
    };
    // DressUp and Makeup have an icon for each gender, CoverShoot and Hair share one, and Map is
    // no task scene and answers with an empty name.
    const IconCase icons[] = {{WeppSceneID::DressUp, "task_du_girl", "task_du_boy"},
                              {WeppSceneID::Makeup, "task_mu_girl", "task_mu_boy"},
                              {WeppSceneID::CoverShoot, "task_photoshot", "task_photoshot"},
                              {WeppSceneID::Hair, "task_hair_salon", "task_hair_salon"},
                              {WeppSceneID::Map, "", ""}};
    for (const IconCase& c : icons) {
        TaskData task = Task(c.scene);
        task.m_mainRoleIsGirl = true;
        EXPECT_EQ(task.SceneIcon(), c.girl) << ToString(c.scene);
        task.m_mainRoleIsGirl = false;
        EXPECT_EQ(task.SceneIcon(), c.boy) << ToString(c.scene);
    }

    TaskData task;
    EXPECT_EQ(task.SceneChildTask(), "") << "no sub-task";
    EXPECT_FALSE(task.CheckClickTaskItem("Lipstick")) << "no items";
    // The last argument replaces {0} in the sub-task text, so "Use {0}!" with "red" reads "Use
    // red!".
    task.ResetData("txt_mu", WeppSceneID::Makeup, true, {"Lipstick_003", "Blush_01"}, "Use {0}!", "red");
    EXPECT_EQ(task.TaskName(), "txt_mu") << "a key without a text answers with itself";
    EXPECT_EQ(task.SceneChildTask(), "Use red!");
    // A click may name the full id or the kind in front of the number: "Lipstick" belongs through
    // "Lipstick_003", while "Blush_02" does not belong through "Blush_01". The empty name has to
    // be refused, as it would count as a part of any id.
    const std::pair<const char*, bool> items[] = {
        {"Lipstick_003", true}, {"Lipstick", true}, {"Blush_01", true}, {"Blush_02", false}, {"", false}};
    for (const auto& [item, belongs] : items)
        EXPECT_EQ(task.CheckClickTaskItem(item), belongs) << item;

    // Completed first, so the reset has a state to undo: a task filled with new data starts open
    // again.
    task.m_completeState = ETaskCompleteState::Completed;
    task.ResetData("txt_nail", WeppSceneID::NailSalon, false, {}, "", "");
    EXPECT_EQ(task.m_completeState, ETaskCompleteState::Accepted);
    EXPECT_THAT(*task.m_sceneItemIds, ElementsAre("Lipstick_003", "Blush_01")) << "an empty list keeps the items";
    EXPECT_EQ(task.SceneChildTask(), "");

    // The animation flag follows a change of state, not the call: setting false on an unfulfilled
    // sub-task leaves it off, and going to true raises it.
    task.SetChildTaskComplete(false);
    EXPECT_FALSE(task.m_playChildTaskAnim) << "no change";
    task.SetChildTaskComplete(true);
    EXPECT_TRUE(task.m_sceneChildTaskComplete);
    EXPECT_TRUE(task.m_playChildTaskAnim);

    MissionData mission = Couple("Anna Lee", " Tom ");
    mission.m_problem = "txt_problem_1";
    // Blanks inside a name go as well as those around it: "Anna Lee" becomes "AnnaLee" and " Tom "
    // becomes "Tom". With fewer than two players the result is empty.
    EXPECT_EQ(mission.GetBothEntityName(), "AnnaLee + Tom");
    EXPECT_EQ(mission.Problem(), "txt_problem_1");
    mission.m_players.pop_back();
    EXPECT_EQ(mission.GetBothEntityName(), "");
    EXPECT_EQ(MissionData().Problem(), "");

    // The scene is read from sceneData.sceneID when that is a number. A string such as "103" is
    // not converted, and it, a null sceneData and a missing record all give None.
    const std::pair<const char*, WeppSceneID> dates[] = {
        {R"({"sceneData":{"sceneID":104}})", WeppSceneID::DateGame_Cinema},
        {R"({"sceneData":{"sceneID":"103"}})", WeppSceneID::None},
        {R"({"sceneData":null})", WeppSceneID::None},
        {"null", WeppSceneID::None}};
    for (const auto& [saved, scene] : dates) {
        mission.dateGameMissionData = Platform::Json::Value::parse(saved);
        EXPECT_EQ(mission.DateSceneID(), scene) << saved;
    }
}

TEST_F(MissionRecordServicesTest, CompletionMarksGrantExperienceOncePerOpenTask)
{
    // Two Spa tasks, one with its sub-task done, so a single SetComplete must finish both and
    // report a different flag for each. The controller's HandleTaskComplete, by contrast, marks
    // the first one.
    MissionData mission =
        *Mission(0, {Task(WeppSceneID::Spa, "c", true), Task(WeppSceneID::Makeup), Task(WeppSceneID::Spa)});
    // Raised beforehand so that the completion of the last task can be seen to lower it.
    mission.m_needShowDialog = true;
    mission.SetComplete(WeppSceneID::Spa);
    EXPECT_THAT(m_cupid->calls, ElementsAre(std::make_tuple(ECompeleteMissionType::Task, WeppSceneID::Spa, true),
                                            std::make_tuple(ECompeleteMissionType::Task, WeppSceneID::Spa, false)));
    EXPECT_EQ(m_finishedTasks, 2);
    EXPECT_EQ(mission.m_completeDialog, "") << "a task is still open";
    EXPECT_TRUE(mission.m_needShowDialog);

    mission.SetComplete(WeppSceneID::Spa);
    EXPECT_EQ(m_cupid->calls.size(), 2u) << "a finished task earns nothing twice";
    EXPECT_EQ(m_finishedTasks, 2);

    // Makeup is the last open task; its completion sets the closing text that was still empty
    // while a task was left.
    mission.SetComplete(WeppSceneID::Makeup);
    EXPECT_TRUE(mission.MissionIsComplete());
    EXPECT_EQ(mission.m_completeDialog, "txt_task_ready");
    EXPECT_FALSE(mission.m_needShowDialog);

    // Reopens the tasks and clears their animation and sub-task flags, so they can be completed
    // and counted a second time.
    mission.ResetCompleteState();
    for (const TaskData& task : mission.m_taskDatas) {
        EXPECT_EQ(task.m_completeState, ETaskCompleteState::Accepted);
        EXPECT_FALSE(task.m_playCompleteAnim || task.m_playChildTaskAnim || task.m_sceneChildTaskComplete);
    }

    // The earlier calls are dropped so that the emptiness check below speaks for
    // SetAllTaskComplete alone.
    m_cupid->calls.clear();
    mission.SetAllTaskComplete(true);
    EXPECT_TRUE(mission.MissionIsComplete());
    EXPECT_TRUE(m_cupid->calls.empty()) << "no experience asked";
    // Three tasks were counted in the first round and the same three again after the reset: 3 + 3
    // = 6.
    EXPECT_EQ(m_finishedTasks, 6) << "each open task still counts once";
}

TEST_F(MissionRecordServicesTest, PortraitsAreCapturedOnceAndAgainAfterAReload)
{
    MissionData mission = Couple("Anna", "Tom");
    std::vector<MissionServices::Portrait> told;
    auto fresh = [&told](MissionServices::Portrait picture) { told.push_back(std::move(picture)); };

    EXPECT_EQ(mission.MainEntitySprite(fresh), nullptr);
    EXPECT_EQ(mission.MainEntitySprite(fresh), nullptr) << "still capturing";
    EXPECT_EQ(mission.SecondEntitySprite(fresh), nullptr);
    // A request made while a capture is pending starts another one, so entries 0 and 1 are Anna
    // and entry 2 is Tom. The entries are indexed below, hence ASSERT.
    ASSERT_EQ(m_captures.size(), 3u);
    EXPECT_EQ(m_captures[0].name, "Anna");
    EXPECT_TRUE(m_captures[0].isGirl);
    EXPECT_EQ(m_captures[2].name, "Tom");
    EXPECT_FALSE(m_captures[2].isGirl);

    auto main = std::make_shared<Engine::Sprite>();
    auto second = std::make_shared<Engine::Sprite>();
    // Entries 0 and 2 are answered and entry 1 stays open. The listeners are told in the order the
    // captures finish, main before second here.
    m_captures[0].done(main);
    m_captures[2].done(second);
    EXPECT_THAT(told, ElementsAre(main, second));
    EXPECT_EQ(mission.MainEntitySprite(fresh), main);
    EXPECT_EQ(mission.SecondEntitySprite(fresh), second);
    EXPECT_EQ(m_captures.size(), 3u) << "cached";

    // The request for a new portrait waits in this flag: asking for the second portrait leaves it
    // set, and asking for the main one clears it, passes over the cached picture and starts a
    // fourth capture.
    mission.shouldGrabAvatar = true;
    EXPECT_EQ(mission.SecondEntitySprite(fresh), second) << "only the main portrait is taken again";
    EXPECT_EQ(mission.MainEntitySprite(fresh), nullptr);
    EXPECT_FALSE(mission.shouldGrabAvatar);
    EXPECT_EQ(m_captures.size(), 4u);

    // Portraits are not part of the saved form, so a record that has gone through JSON starts
    // without them.
    MissionData reloaded;
    ASSERT_TRUE(Platform::Json::FromValue(Platform::Json::ToValue(mission), reloaded));
    EXPECT_EQ(reloaded.SecondEntitySprite(fresh), nullptr);
    EXPECT_EQ(m_captures.size(), 5u) << "a reloaded record captures again";

    mission.Dispose();
    EXPECT_EQ(mission.GetMainEntity(), nullptr);
    EXPECT_TRUE(mission.m_taskDatas.empty());
    // Entry 3 is the retake of the main portrait begun above and still open. Its callback must not
    // reach into the disposed mission or tell the listener.
    m_captures[3].done(main);
    EXPECT_EQ(told.size(), 2u) << "a capture ending after the record is disposed is dropped";

    // Without players, or with a player whose character is missing, the answer is null and no
    // capture starts; the count stays at 5.
    EXPECT_EQ(MissionData().MainEntitySprite(fresh), nullptr);
    MissionData noRole = Couple("Anna", "Tom");
    noRole.m_players[0].m_playerDB.reset();
    EXPECT_EQ(noRole.MainEntitySprite(fresh), nullptr);
    EXPECT_EQ(m_captures.size(), 5u) << "nothing to capture";
}

TEST_F(MissionControllerTest, StoredRowsOfAnyShapeReadAsThreeSlots)
{
    struct Case {
        const char* saved;
        std::vector<int> ids; // -1 for an empty slot
    };
    // Short lists are filled up with empty slots and a fourth row is dropped. An entry that is no
    // object, like the 5, gives an empty slot without moving the rows behind it, and a list that
    // is no array gives three empty slots.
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
    const MissionData* mission = m_controller.GetCurMissionData();
    ASSERT_NE(mission, nullptr);
    // Scene 4 is DressUp and state 1 is Completed, so this checks values taken from the row, while
    // the checks below cover members the row does not have.
    EXPECT_TRUE(mission->CheckTaskComplete(WeppSceneID::DressUp));
    EXPECT_EQ(mission->missionLevel, 1);
    EXPECT_TRUE(mission->m_needShowProblem);
    EXPECT_FALSE(mission->m_taskDatas[0].m_sceneItemIds.has_value());
}

TEST_F(MissionControllerTest, InitTakesTheRecordsSlotsAndSelectionOrStartsEmpty)
{
    // Nothing has been loaded yet: a record without a list still gives three slots, all empty,
    // with slot 0 selected.
    m_controller.Init();
    EXPECT_EQ(m_controller.GetMissionDatas().size(), 3u);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 0);
    EXPECT_EQ(m_controller.GetCurMissionData(), nullptr);

    Load(R"([null,{"m_id":1},{"m_id":2}])", 2);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 2);
    EXPECT_EQ(m_controller.GetCurMissionData()->ID(), 2);
    Load(R"([null,{"m_id":1},null])", 0);
    EXPECT_EQ(m_controller.GetCurMissionData()->ID(), 1) << "an empty selected slot falls back to the first mission";

    // With no record at all Init must also drop the mission loaded just before, not keep it.
    m_controller.SetRecordProvider([] { return nullptr; });
    m_controller.Init();
    EXPECT_EQ(m_controller.GetCurMissionData(), nullptr);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 0);
}

TEST_F(MissionControllerTest, WithoutAMissionTheFirstEmptySlotIsFilledAndSaved)
{
    Load(R"([{"m_id":0},null,null])");
    const MissionData* current = m_controller.GetCurMissionData();
    EXPECT_EQ(m_controller.GetCurMissionDataWithoutNull(), current) << "an existing mission is returned";

    // Here no mission exists, so the look-up itself makes one in slot 0 and writes the list to the
    // record.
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
    // The record's list is emptied behind the controller's back; finding three rows afterwards
    // proves that even a creation refused for lack of room saves the slots.
    m_record->SetMissionDatas(nullptr);
    EXPECT_EQ(m_controller.HandleCreateMission(), -1);
    EXPECT_EQ(m_record->MissionDatas().size(), 3u) << "the full list is still stored";

    // Creation must cope with a factory that answers null: it reports -1, the same answer as for a
    // full map.
    MissionController::SetMissionFactory([](int, bool) { return nullptr; });
    Load(R"([{"m_id":0},null,null])");
    EXPECT_EQ(m_controller.HandleCreateMission(), -1) << "a factory that yields nothing leaves the slot empty";
    EXPECT_EQ(m_controller.GetMissionDatas()[1], nullptr);
}

TEST_F(MissionControllerTest, SavingWithAnIdSelectsItOnlyWhenNothingIsSelected)
{
    Load(R"([{"m_id":0},null,null])", 0);
    // The record now says 2 while the controller, not initialised again, still has slot 0
    // selected. An unchanged 2 after the save shows that the selection was not written.
    m_record->SetCurMissionID(2);
    m_controller.SaveMission(0);
    EXPECT_EQ(m_record->CurMissionID(), 2) << "a selection is kept and not written";

    // Selection -1 means nothing is selected. Saving with -1 keeps it so, and saving with 1 then
    // selects slot 1 and writes it to the record.
    Load(R"([{"m_id":0},{"m_id":1},null])", -1);
    m_controller.SaveMission(-1);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), -1);
    m_controller.SaveMission(1);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 1);
    EXPECT_EQ(m_record->CurMissionID(), 1);
}

TEST_F(MissionControllerTest, ACompletedTaskEarnsTheCupidItsExperienceAndIsSaved)
{
    // Slot 1 holds a Spa task and two DressUp tasks, the first of them with its sub-task
    // fulfilled. That sub-task is what makes the flag true in the recorded call.
    Load(R"([null,{"m_id":1,"m_taskDatas":[{"m_sceneID":7},{"m_sceneID":4,"m_childTask":"c",)"
         R"("m_sceneChildTaskComplete":true},{"m_sceneID":4}]},null])",
         1);
    m_controller.HandleTaskComplete(WeppSceneID::DressUp);
    EXPECT_THAT(m_cupid->calls, ElementsAre(std::make_tuple(ECompeleteMissionType::Task, WeppSceneID::DressUp, true)));
    const Platform::Json::Value& tasks = m_record->MissionDatas()[1]["m_taskDatas"];
    EXPECT_EQ(tasks[0]["m_completeState"], 0);
    EXPECT_EQ(tasks[1]["m_completeState"], 1);
    EXPECT_EQ(tasks[1]["m_playCompleteAnim"], true);
    EXPECT_EQ(tasks[2]["m_completeState"], 0) << "only the first task of the scene";

    m_controller.HandleTaskComplete(WeppSceneID::Kiss);
    EXPECT_EQ(m_cupid->calls.size(), 1u) << "no task of the scene";

    TaskData task = Task(WeppSceneID::Gym);
    // Passing true completes the task without asking the cupid for experience.
    task.SetTaskComplete(true);
    EXPECT_EQ(task.m_completeState, ETaskCompleteState::Completed);
    EXPECT_EQ(m_cupid->calls.size(), 1u) << "no experience asked";
}

// Three couples: Anna and Tom (a girl first), Ben and Joe (two boys, a spa task), none in slot 2.
constexpr const char* TwoCouples =
    R"([{"m_id":0,"m_players":[{"m_playerDB":{"roleID":0,"name":"Anna"}},{"m_playerDB":{"roleID":101,"name":"Tom"}}],)"
    R"("m_taskDatas":[{"m_sceneID":5},{"m_sceneID":6}]},)"
    R"({"m_id":1,"m_players":[{"m_playerDB":{"roleID":101,"name":"Ben"}},{"m_playerDB":{"roleID":101,"name":"Joe"}}],)"
    R"("m_taskDatas":[{"m_sceneID":7},{"m_sceneID":5}]},null])";

TEST_F(MissionControllerTest, SlotQueriesCountAndSelect)
{
    Load(TwoCouples, 1);
    EXPECT_EQ(m_controller.GetMissionCount(), 2);
    EXPECT_FALSE(m_controller.CheckTaskIsFull());
    EXPECT_EQ(m_controller.GetNeedAddMissionIndex(), 2);
    EXPECT_EQ(m_controller.MainRoleID(), GameRoleID::Mark);
    // Slot by slot, the main character before the second; the empty slot adds nothing.
    EXPECT_THAT(m_controller.GetMissionCouplesName(), ElementsAre("Anna", "Tom", "Ben", "Joe"));

    struct SceneCase {
        std::vector<WeppSceneID> scenes;
        int count;
    };
    // Missions are counted, not tasks: Makeup and NailSalon match three tasks here, two in slot 0
    // and one in slot 1, yet the answer is 2. An empty scene list matches nothing.
    const SceneCase scenes[] = {{{WeppSceneID::Kiss, WeppSceneID::Spa, WeppSceneID::Hair}, 1},
                                {{WeppSceneID::Makeup}, 2},
                                {{WeppSceneID::Makeup, WeppSceneID::NailSalon}, 2},
                                {{WeppSceneID::Dance}, 0},
                                {{}, 0}};
    for (const SceneCase& c : scenes)
        EXPECT_EQ(m_controller.CheckSceneCount(c.scenes), c.count) << c.scenes.size();

    // The steps build on each other: 1 and 0 are taken, then the empty slot 2 and the indexes 5
    // and -1, which lie outside the list, leave 0 selected.
    const std::pair<int, int> selections[] = {{1, 1}, {0, 0}, {2, 0}, {5, 0}, {-1, 0}};
    for (const auto& [asked, selected] : selections) {
        m_controller.OnSelectMissionIndex(asked);
        EXPECT_EQ(m_controller.CurSelectMissionIndex(), selected) << asked;
    }
    EXPECT_EQ(m_record->CurMissionID(), 1) << "selecting writes nothing";

    Load(R"([{"m_id":0},{"m_id":1},{"m_id":2}])");
    EXPECT_TRUE(m_controller.CheckTaskIsFull());
    // A full map also answers 0, the index of a taken slot, so CheckTaskIsFull has to be asked
    // before this index is used.
    EXPECT_EQ(m_controller.GetNeedAddMissionIndex(), 0);
    EXPECT_EQ(m_controller.MainRoleID(), GameRoleID::Wepp) << "no characters";
    EXPECT_TRUE(m_controller.GetMissionCouplesName().empty());
}

TEST_F(MissionControllerTest, TheFactoryIsAskedForAScriptedMissionUntilTheCounterReachesTen)
{
    std::vector<std::pair<int, bool>> asked;
    // The factory gets the slot to fill and whether a scripted mission is due. This one notes both
    // and returns a bare mission that carries its slot as id.
    MissionController::SetMissionFactory([&asked](int slot, bool scripted) {
        asked.emplace_back(slot, scripted);
        auto mission = std::make_shared<MissionData>();
        mission->m_id = slot;
        return mission;
    });
    // 9 is the last counter value that asks for a scripted mission and 10 the first that does not.
    // Loading "null" each time frees the slots, so the slot asked for stays 0.
    for (int counter : {1, 9, 10, 30}) {
        m_record->SetCreateMissionCount(counter);
        Load("null");
        EXPECT_EQ(m_controller.HandleCreateMission(), 0);
    }
    EXPECT_THAT(asked, ElementsAre(std::make_pair(0, true), std::make_pair(0, true), std::make_pair(0, false),
                                   std::make_pair(0, false)));
}

TEST_F(MissionControllerTest, AWonMissionEarnsItsExperienceAndLeavesItsSlot)
{
    std::vector<int> freshed;
    MissionController::OnFreshMissionButton = [&freshed](int slot) { freshed.push_back(slot); };
    // The won mission sits in the middle slot with a neighbour on each side, so the test can tell
    // that its slot alone is emptied and reported. Scene 7 makes it a gold mission, and scene 4
    // brings the fulfilled sub-task.
    Load(R"([{"m_id":0},{"m_id":1,"m_taskDatas":[{"m_sceneID":7,"m_completeState":1},)"
         R"({"m_sceneID":4,"m_childTask":"c","m_sceneChildTaskComplete":true,"m_completeState":1}]},{"m_id":2}])",
         1);
    m_record->SetCurMissionID(1);
    m_controller.HandleMissionComplete();
    EXPECT_THAT(m_cupid->calls, ElementsAre(std::make_tuple(ECompeleteMissionType::BounsExp, WeppSceneID::None, false),
                                            std::make_tuple(ECompeleteMissionType::Mission, WeppSceneID::None, true)))
        << "the sub-task bonus first, then the gold mission";
    EXPECT_THAT(freshed, ElementsAre(1));
    EXPECT_EQ(m_controller.GetMissionDatas()[1], nullptr);
    // The selection moves to the first mission that is left, the one in slot 0.
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 0);
    EXPECT_TRUE(m_record->MissionDatas()[1].is_null());
    EXPECT_EQ(m_record->CurMissionID(), 1) << "the stored selection is not rewritten; the look-up falls back";

    // The last mission leaves: nothing is selected until a new mission is made, which is then.
    Load(R"([null,{"m_id":1},null])", 1);
    m_controller.DeleteMission();
    // -1 tells that nothing is selected, which lets the next creation select its own slot.
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), -1);
    EXPECT_EQ(m_controller.GetMissionCount(), 0);
    EXPECT_EQ(m_controller.HandleCreateMission(), 0);
    EXPECT_EQ(m_controller.CurSelectMissionIndex(), 0);
    // The stored selection was still 1 after the deletion; the creation in slot 0 finds nothing
    // selected and writes 0.
    EXPECT_EQ(m_record->CurMissionID(), 0);

    m_controller.HandleMissionFailed();
    EXPECT_TRUE(m_record->LastKissFail());
}

TEST_F(MissionControllerTest, AbandoningTheFirstMissionEmptiesEverySlotUntilTheFirstTaskIsDone)
{
    std::vector<int> freshed;
    MissionController::OnFreshMissionButton = [&freshed](int slot) { freshed.push_back(slot); };
    Load(R"([{"m_id":0},null,{"m_id":2}])");
    m_controller.DisposeFirstMissionInFirstTask();
    // Slots 0 and 2 are reported for their buttons; slot 1 was empty already and is passed over.
    EXPECT_THAT(freshed, ElementsAre(0, 2));
    EXPECT_EQ(m_controller.GetMissionCount(), 0);
    EXPECT_EQ(m_record->MissionDatas().dump(), "[null,null,null]");

    freshed.clear();
    // With the first task done the same call must change nothing, neither the slots nor the
    // buttons.
    m_record->SetIsFirstTaskComplete(true);
    Load(R"([{"m_id":0},null,{"m_id":2}])");
    m_controller.DisposeFirstMissionInFirstTask();
    EXPECT_TRUE(freshed.empty());
    EXPECT_EQ(m_controller.GetMissionCount(), 2);
}

TEST_F(MissionControllerTest, NextGoesOnToTheMissionsNextOpenTaskOrBackToTheMap)
{
    struct Case {
        const char* name;
        const char* saved;
        WeppSceneID scene;
        const char* entered;
    };
    // Scene 5 is Makeup and 6 is NailSalon. In the third case the NailSalon task is open, but the
    // scene being left belongs to no task of the mission, so the way leads to the map all the
    // same.
    const Case cases[] = {
        {"an open task left", R"([{"m_id":0,"m_taskDatas":[{"m_sceneID":5,"m_completeState":1},{"m_sceneID":6}]}])",
         WeppSceneID::Makeup, "EnterScene is NailSalon"},
        {"every task done", R"([{"m_id":0,"m_taskDatas":[{"m_sceneID":5,"m_completeState":1}]}])", WeppSceneID::Makeup,
         "EnterScene is Map"},
        {"a scene of no task", R"([{"m_id":0,"m_taskDatas":[{"m_sceneID":6}]}])", WeppSceneID::Makeup,
         "EnterScene is Map"},
        {"no mission", "null", WeppSceneID::Makeup, "EnterScene is Map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.saved);
        // Three cases expect the same line, so without clearing the log a line from an earlier
        // case could satisfy a later one.
        Log().Clear();
        m_controller.OnClickNextButton(c.scene);
        // The scene change is observed through the line it logs, which is written at error level.
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, c.entered));
        // GetNextTask does not depend on the scene being left: the third case goes to the map and
        // still has its NailSalon task as the next one.
        EXPECT_EQ(m_controller.GetNextTask() != nullptr,
                  std::string(c.name) == "an open task left" || std::string(c.name) == "a scene of no task");
    }
}

TEST_F(MissionControllerTest, TheScenesSeeTheCurrentMissionsTasks)
{
    MissionController& missions = m_controller;
    // Makeup has a sub-task with an item and NailSalon has neither, so each query below can be
    // asked once with and once without a match. The main character is the boy, Tom.
    m_record->SetMissionDatas(Platform::Json::Value::parse(
        R"([{"m_id":0,"m_players":[{"m_playerDB":{"roleID":101,"name":"Tom"}},{"m_playerDB":{"name":"Anna"}}],)"
        R"("m_taskDatas":[{"m_sceneID":5,"m_childTask":"c","m_sceneItemIds":["Lipstick_003"]},{"m_sceneID":6}]},)"
        R"(null,null])"));
    missions.Init();
    EXPECT_TRUE(missions.HasCurMission());
    EXPECT_TRUE(missions.HasChildTask(WeppSceneID::Makeup));
    EXPECT_FALSE(missions.HasChildTask(WeppSceneID::NailSalon));
    EXPECT_THAT(missions.TaskItemIds(WeppSceneID::Makeup), ElementsAre("Lipstick_003"));
    // A scene without a task gives an empty list, so a caller can loop over the result without
    // asking first.
    EXPECT_TRUE(missions.TaskItemIds(WeppSceneID::Spa).empty());
    EXPECT_TRUE(missions.CheckClickTaskItem(WeppSceneID::Makeup, "Lipstick"));
    EXPECT_FALSE(missions.CheckClickTaskItem(WeppSceneID::NailSalon, "Lipstick"));
    ASSERT_TRUE(missions.GetMainEntity().has_value());
    EXPECT_EQ(missions.GetMainEntity()->name, "Tom");

    missions.SetChildComplete(WeppSceneID::Makeup, true);
    EXPECT_TRUE(missions.IsChildComplete(WeppSceneID::Makeup));
    EXPECT_EQ(m_record->MissionDatas()[0]["m_taskDatas"][0]["m_sceneChildTaskComplete"], true) << "saved";
    missions.SetComplete(WeppSceneID::NailSalon);
    EXPECT_FALSE(missions.HasOpenTask(WeppSceneID::NailSalon));
    EXPECT_EQ(m_record->MissionDatas()[0]["m_taskDatas"][1]["m_completeState"], 1) << "saved";

    // The fresh record has its first task still open, so this empties the slots and the scene
    // queries run without a mission.
    missions.DisposeFirstMissionInFirstTask();
    EXPECT_FALSE(missions.HasCurMission());
    // Without a mission the optional is empty, so it has to be tested before the character is
    // read.
    EXPECT_FALSE(missions.GetMainEntity().has_value());
}

TEST_F(MissionControllerTest, AScenesMissionIsMadeOnlyWhenItMayNotRunEmptyAndItsPortraitIsRetakenWhenAsked)
{
    MissionController& missions = m_controller;
    m_record->SetMissionDatas(nullptr);
    missions.Init();
    // The argument says whether the scene may run without a mission. With true nothing is made and
    // the answer is false; with false a mission is made. Once one exists, true also answers true.
    EXPECT_FALSE(missions.TakeMission(true));
    EXPECT_FALSE(missions.HasCurMission());
    EXPECT_TRUE(missions.TakeMission(false));
    EXPECT_TRUE(missions.HasCurMission());
    EXPECT_TRUE(missions.TakeMission(true));

    m_record->SetMissionDatas(Platform::Json::Value::parse(
        R"([{"m_id":0,"m_players":[{"m_playerDB":{"name":"Anna"}},{"m_playerDB":{"roleID":101,"name":"Tom"}}]},)"
        R"(null,null])"));
    missions.Init();
    std::vector<std::string> captured;
    // This hook notes the name and never answers, so no portrait arrives and the count of requests
    // depends on the flag alone.
    MissionServices::captureCharacter = [&captured](const GameRoleDB& role, bool, MissionServices::PortraitCallback) {
        captured.push_back(role.name);
    };
    missions.GrabMainPortraitIfAsked();
    EXPECT_THAT(captured, IsEmpty()) << "not asked";
    missions.GetCurMissionData()->shouldGrabAvatar = true;
    // The first of the two calls starts the capture and clears the flag, so the second finds
    // nothing asked and Anna is captured once.
    missions.GrabMainPortraitIfAsked();
    missions.GrabMainPortraitIfAsked();
    EXPECT_THAT(captured, ElementsAre("Anna"));
    EXPECT_FALSE(missions.GetCurMissionData()->shouldGrabAvatar);
    // The hook refers to a local of this test and this fixture's TearDown does not clear it, so it
    // has to be dropped here while captured still exists.
    MissionServices::captureCharacter = nullptr;
}

} // namespace

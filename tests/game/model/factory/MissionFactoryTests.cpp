// The mission factory over the shipped mission, couple-name and dating tables and a fresh game
// record: scripted missions 1 to 9 in their slots and saved form, then random ones with their
// pairing bag, gold limit and sub-tasks; the experience of a won gold mission; the dating level
// brought to the player's level.

#include "engine/core/Random.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Runs the mission factory through the shared mission controller and cupid level control, which
// both read one game record made for the test. A test sets the record's counter, level or dating
// count, creates missions through Create or straight from the factory, then compares the result
// with the JSON the record now holds. The controller takes its slots from the record in Init, so a
// test that replaces the mission list has to call Init again. Controllers, hooks and pairing bag
// are static and outlive a test: SetUp attaches the record, empties the bag and seeds the random
// draws, and TearDown detaches the record.
class MissionFactoryTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_record = Get<GameRecordStateModel>();
        // The provider holds a pointer to the fixture and reads m_record when it is called, so
        // both singletons must let go of it in TearDown before the fixture is destroyed.
        auto record = [this] { return m_record; };
        CupidLevelControl::GetInstance().SetRecordProvider(record);
        Missions().SetRecordProvider(record);
        // Init reads the slots through the provider, so it has to follow SetRecordProvider;
        // without it the singleton would still hold the missions of an earlier test.
        Missions().Init();
        // Pairings not yet drawn by an earlier test would otherwise be dealt first here.
        MissionFactory::m_gendersPool.clear();
        Engine::Random::InitState(11);
    }
    void TearDown() override
    {
        MissionController::SetMissionFactory(nullptr);
        ICupidExperience::SetForTest(nullptr);
        CupidLevelControl::GetInstance().SetRecordProvider(nullptr);
        Missions().SetRecordProvider(nullptr);
        EconomyTest::TearDown();
    }
    static MissionController& Missions() { return MissionController::GetInstance(); }
    // Makes a mission in the first empty slot and returns it.
    const MissionData& Create()
    {
        const int slot = Missions().HandleCreateMission();
        EXPECT_NE(slot, -1);
        // A failed creation answers -1, and EXPECT_NE does not stop the helper; the clamp keeps -1
        // from turning into a huge unsigned index. The reference is good while the mission stays
        // in its slot.
        return *Missions().GetMissionDatas().at(static_cast<size_t>(std::max(slot, 0)));
    }
    // A mission made and won at once, so the next one finds its slot free.
    int CreateAndWin()
    {
        // Copied before the deletion, because the reference from Create points into the mission
        // that is about to leave its slot.
        const int realId = Create().m_realID;
        Missions().DeleteMission();
        return realId;
    }

    std::shared_ptr<GameRecordStateModel> m_record;
};

// Member names in the order the JSON object yields them, so a check with ElementsAre covers the
// saved order as well as the names.
std::vector<std::string> Keys(const Platform::Json::Value& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

TEST_F(MissionFactoryTest, AFreshRecordGetsTheFirstScriptedMissionInSlotZero)
{
    const MissionData& mission = Create();
    // m_id is the slot, counted from 0, while m_realID is the running number of the mission,
    // counted from 1.
    EXPECT_EQ(mission.ID(), 0);
    EXPECT_EQ(mission.m_realID, 1);
    EXPECT_EQ(mission.m_heart, 100);
    EXPECT_EQ(mission.m_problem, "mission_desc_1");
    ASSERT_NE(mission.GetMainEntity(), nullptr);
    ASSERT_NE(mission.GetSecondEntity(), nullptr);
    EXPECT_EQ(mission.GetMainEntity()->name, "Lily");
    EXPECT_EQ(mission.GetSecondEntity()->name, "Leo");
    EXPECT_EQ(mission.GetMainEntity()->roleID, GameRoleID::Wepp) << "a girl's mission";
    EXPECT_EQ(mission.GetSecondEntity()->roleID, GameRoleID::Mark);
    ASSERT_EQ(mission.m_taskDatas.size(), 2u);
    EXPECT_EQ(mission.m_taskDatas[0].m_sceneID, WeppSceneID::Makeup);
    EXPECT_EQ(mission.m_taskDatas[1].m_sceneID, WeppSceneID::NailSalon);
    EXPECT_TRUE(mission.m_taskDatas[0].m_mainRoleIsGirl);
    EXPECT_EQ(mission.DateSceneID(), WeppSceneID::DateGame_Park);
    EXPECT_EQ(mission.m_dressedList, mission.GetMainEntity()->dressupData);
    EXPECT_EQ(m_record->CreateMissionCount(), 2);
    EXPECT_EQ(Missions().CurSelectMissionIndex(), 0);

    // Creating a mission has already saved the whole list: all three slots are written, an empty
    // one as null, so the position in the array is the slot number.
    const Platform::Json::Value& saved = m_record->MissionDatas();
    ASSERT_TRUE(saved.is_array());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved[1].is_null());
    EXPECT_TRUE(saved[2].is_null());
    EXPECT_THAT(Keys(saved[0]), ElementsAre("m_id", "m_realID", "m_players", "m_taskDatas", "m_heart", "missionLevel",
                                            "m_problem", "m_completeDialog", "m_needShowProblem", "m_needShowDialog",
                                            "m_dressedList", "dateGameMissionData"));
    EXPECT_EQ(saved[0]["m_realID"], 1);
    // DateSceneID reads this nested number; 101 is the saved form of the DateGame_Park checked
    // above.
    EXPECT_EQ(saved[0]["dateGameMissionData"]["sceneData"]["sceneID"], 101);
    EXPECT_EQ(saved[0]["dateGameMissionData"]["isFlow"], true) << "the scripted onlookers";
}

TEST_F(MissionFactoryTest, ScriptedMissionsRepeatTheFirstUntilItIsWonThenRunOneToNine)
{
    EXPECT_EQ(Create().m_realID, 1);
    EXPECT_EQ(Create().m_realID, 1);
    EXPECT_EQ(Create().m_realID, 1) << "every slot gets mission 1 before the first win";
    // Three creations, yet the counter stands at 2: repeating mission 1 does not move it on.
    EXPECT_EQ(m_record->CreateMissionCount(), 2);
    EXPECT_EQ(Missions().HandleCreateMission(), -1) << "the map is full";

    // This empties the map because the first task is still open; once that flag is set the call
    // leaves the slots alone.
    Missions().DisposeFirstMissionInFirstTask();
    EXPECT_EQ(Missions().GetMissionCount(), 0);
    std::vector<int> made = {Create().m_realID};
    m_record->SetIsFirstTaskComplete(true);
    Missions().DeleteMission();
    // The counter is 2 after mission 1, and eight wins carry it to 10, one past the last scripted
    // mission.
    for (int i = 0; i < 8; ++i)
        made.push_back(CreateAndWin());
    EXPECT_EQ(made, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(m_record->CreateMissionCount(), 10);

    const MissionData& random = Create();
    // The mission takes the counter's value from before the creation, 10, and the counter then
    // moves on to 11.
    EXPECT_EQ(random.m_realID, 10);
    EXPECT_EQ(random.m_problem, "") << "a random mission has no opening text";
    EXPECT_FALSE(random.m_taskDatas.empty());
    EXPECT_TRUE(IsDateGameScene(random.DateSceneID()));
    EXPECT_EQ(m_record->CreateMissionCount(), 11);
}

TEST_F(MissionFactoryTest, FourRandomMissionsUseEachPairingOnceWithNamesNotOnTheMap)
{
    m_record->SetIsFirstTaskComplete(true);
    // With the first task done and the counter at 10, creation goes straight to the random
    // missions.
    m_record->SetCreateMissionCount(10);
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        MissionFactory::m_gendersPool.clear(); // as after a restart
        // A multiset keeps repeats, so a pairing drawn twice would show up as a difference instead
        // of merging with the first.
        std::multiset<std::pair<GameRoleID, GameRoleID>> pairings;
        for (int i = 0; i < 4; ++i) {
            // The map has three slots and the bag four pairings: rounds 0 to 2 fill the map, and
            // round 3 must remove a mission before it can add the last one.
            const bool full = Missions().CheckTaskIsFull();
            if (full)
                Missions().DeleteMission();
            const MissionData& mission = Create();
            pairings.emplace(mission.GetMainEntity()->roleID, mission.GetSecondEntity()->roleID);
            std::vector<std::string> names = Missions().GetMissionCouplesName();
            // adjacent_find sees equal neighbours only, so the names have to be sorted first.
            std::sort(names.begin(), names.end());
            EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice on the map";
        }
        EXPECT_EQ(pairings, (std::multiset<std::pair<GameRoleID, GameRoleID>>{{GameRoleID::Wepp, GameRoleID::Wepp},
                                                                              {GameRoleID::Wepp, GameRoleID::Mark},
                                                                              {GameRoleID::Mark, GameRoleID::Wepp},
                                                                              {GameRoleID::Mark, GameRoleID::Mark}}));
        // Empties the three slots for the next seed. The counter is left to grow past 10, which
        // keeps the missions random.
        m_record->SetMissionDatas(nullptr);
        Missions().Init();
    }
}

TEST_F(MissionFactoryTest, RandomTasksKeepTheGoldLimitAndAtMostOneSubTask)
{
    m_record->SetIsFirstTaskComplete(true);
    m_record->SetCreateMissionCount(30);
    m_record->SetCupidLevel(5);
    const std::set<WeppSceneID> gold = {WeppSceneID::Kiss, WeppSceneID::Spa, WeppSceneID::Hair};
    const std::set<WeppSceneID> withSubTask = {WeppSceneID::DressUp, WeppSceneID::Makeup, WeppSceneID::NailSalon};
    for (bool goldOnMap : {false, true}) {
        SCOPED_TRACE(goldOnMap ? "a gold mission on the map" : "no gold mission");
        // Scene 7 is Spa, one of the gold scenes, so the second round starts with a gold task
        // already on the map.
        m_record->SetMissionDatas(Platform::Json::Value::parse(
            goldOnMap ? R"([{"m_id":0,"m_taskDatas":[{"m_sceneID":7}]},null,null])" : "null"));
        Missions().Init();
        int goldTasks = 0;
        int subTasks = 0;
        for (int i = 0; i < 40; ++i) {
            // Asking the factory directly keeps the forty missions out of the controller's slots,
            // so the gold condition loaded above holds for the whole loop.
            MissionDataPtr mission = MissionFactory::CreateMissionData(1);
            ASSERT_NE(mission, nullptr);
            EXPECT_EQ(mission->m_taskDatas.size(), 3u) << "three tasks past the 22nd mission";
            EXPECT_LE(mission->GetChildTaskCount(), 1);
            for (const TaskData& task : mission->m_taskDatas) {
                goldTasks += gold.contains(task.m_sceneID);
                if (task.HasChildTask()) {
                    ++subTasks;
                    EXPECT_TRUE(withSubTask.contains(task.m_sceneID)) << ToString(task.m_sceneID);
                    // A sub-task is fulfilled by clicking one of its items, and a task without a
                    // list accepts none, so the list must both exist and have content.
                    EXPECT_TRUE(task.m_sceneItemIds && !task.m_sceneItemIds->empty());
                }
            }
        }
        if (goldOnMap)
            EXPECT_EQ(goldTasks, 0);
        else
            EXPECT_GT(goldTasks, 0) << "the pools hold gold scenes";
        EXPECT_GT(subTasks, 0);
    }
}

TEST_F(MissionFactoryTest, AWonGoldMissionWithOneFulfilledSubTaskEarnsTwentyAndFiveHundred)
{
    // The cupid level control earns the experience.
    m_record->SetCupidLevel(11); // 600 to the next level, so the sum stays in the level
    m_record->SetMissionDatas(Platform::Json::Value::parse(
        R"([{"m_id":0,"m_taskDatas":[{"m_sceneID":7,"m_completeState":1},)"
        R"({"m_sceneID":4,"m_childTask":"c","m_sceneChildTaskComplete":true,"m_completeState":1}]},null,null])"));
    Missions().Init();
    Missions().HandleMissionComplete();
    // Both grants land in the record: 20 + 500 = 520, still under the 600 the level needs, so
    // nothing is carried over into level 12.
    EXPECT_EQ(m_record->CupidExp(), 520);
    EXPECT_EQ(m_record->CupidLevel(), 11);
    EXPECT_EQ(Missions().GetMissionCount(), 0);
}

TEST_F(MissionFactoryTest, CountsAndRatesReadTheRecord)
{
    // Counter values on both sides of each border, 10 to 11 and 22 to 23, with the task counts
    // that may occur there. Between the borders the count is drawn, so thirty calls are made to
    // see both 2 and 3.
    const std::pair<int, std::set<int>> counts[] = {{1, {3}}, {10, {3}}, {11, {2, 3}}, {22, {2, 3}}, {23, {3}}};
    for (const auto& [counter, allowed] : counts) {
        m_record->SetCreateMissionCount(counter);
        std::set<int> seen;
        for (int i = 0; i < 30; ++i)
            seen.insert(MissionFactory::GetCreateTaskCount());
        EXPECT_EQ(seen, allowed) << counter;
    }
    m_record->SetCupidLevel(1);
    EXPECT_FLOAT_EQ(MissionFactory::GetAdvertRate(), 0.0f);
    m_record->SetCupidLevel(2);
    EXPECT_FLOAT_EQ(MissionFactory::GetAdvertRate(), 0.33f);

    // A negative count of finished dates reads as difficulty 0, while 7 passes through unchanged.
    m_record->SetDateGameFinishedTimes(-4);
    EXPECT_EQ(MissionFactory::GetMissionDifficult(), 0);
    m_record->SetDateGameFinishedTimes(7);
    EXPECT_EQ(MissionFactory::GetMissionDifficult(), 7);
}

TEST_F(MissionFactoryTest, AStoredDatingLevelIsBroughtToThePlayersLevel)
{
    // Copied out of the slot, since ResetDifficult alters the mission it is given.
    MissionData mission = Create();
    EXPECT_EQ(mission.dateGameMissionData["difficult"], 0);

    // The stored difficulty is 0 and the record still gives 0, so the call finds nothing to do.
    MissionFactory::ResetDifficult(mission);
    EXPECT_EQ(mission.dateGameMissionData["isFlow"], true) << "the same level changes nothing";

    m_record->SetDateGameFinishedTimes(55);
    MissionFactory::ResetDifficult(mission);
    EXPECT_EQ(mission.dateGameMissionData["difficult"], 55) << "kept unclamped";
    // The two stored numbers part here: difficult holds the raw count of 55, while the level data
    // is that of scene level 45.
    EXPECT_EQ(mission.dateGameMissionData["sceneLevelData"]["sceneLevel"], 45);
    EXPECT_EQ(mission.DateSceneID(), WeppSceneID::DateGame_Park) << "the stored scene stays";
    EXPECT_EQ(mission.dateGameMissionData["isFlow"], true) << "only the onlookers are drawn anew";
}

TEST_F(MissionFactoryTest, EveryTextKeyTheMissionTablesNameHasAShippedRow)
{
    std::ifstream file(std::string(HOUSE_SOURCE_DIR) + "/assets/Resources/GameLocalization.csv");
    std::set<std::string> keys;
    // The key is the text before the first comma; a line without a comma is taken whole. A file
    // that cannot be opened leaves the set empty, and the named keys then fail below.
    for (std::string line; std::getline(file, line);)
        keys.insert(line.substr(0, line.find(',')));

    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    ASSERT_NE(cupid.MissionConfig(), nullptr);
    ASSERT_NE(cupid.RandomCategoryConfig(), nullptr);
    std::vector<std::string> named;
    for (const MissionConfigData& mission : cupid.MissionConfig()->missions) {
        named.push_back(mission.decription);
        for (const TaskConfigdata& task : mission.tasks)
            named.insert(named.end(), {task.task, task.bonusCondition});
    }
    for (const auto* pool : {&cupid.MissionConfig()->girlRandTasks, &cupid.MissionConfig()->boyRandTasks})
        for (const TaskConfigdata& task : *pool)
            named.push_back(task.task);
    for (const RandomCategoryInfo& row : cupid.RandomCategoryConfig()->random_info)
        named.push_back(row.text);
    // An empty key means the row names no text and is let through. EXPECT goes on after a miss, so
    // one run lists all the missing keys.
    for (const std::string& key : named)
        EXPECT_TRUE(key.empty() || keys.contains(key)) << key;
}

} // namespace

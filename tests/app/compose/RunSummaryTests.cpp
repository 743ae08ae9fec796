// The run summary's game record line, from a record and the mission slots as the map keeps them.

#include "app/compose/RunSummary.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

class RunSummaryTest : public Testing::EngineTest {
protected:
    static std::vector<MissionDataPtr> Slots(const char* saved)
    {
        return MissionController::FromSaved(Platform::Json::Value::parse(saved));
    }
};

TEST_F(RunSummaryTest, AFreshRecordWithTheFirstMission)
{
    GameRecordStateModel record;
    EXPECT_EQ(
        Vostrel::Composition::GameRecordSummary(
            &record, Slots(R"([{"m_id":0,"m_realID":1,"m_taskDatas":[{"m_sceneID":3},{"m_sceneID":5}]},null,null])")),
        "Game record: CupidLevel 1, CupidExp 0, missions [1:0/2, -, -], DateGameFinishedTimes 0, PowerNumber 1, "
        "CurTimeCount 0/60, Makeup 0, Spa 0, DressUp 0");
}

TEST_F(RunSummaryTest, ProgressShowsInEveryFieldAndEmptySlotsKeepTheirPlace)
{
    GameRecordStateModel record;
    record.SetCupidLevel(3);
    record.SetCupidExp(45);
    record.SetDateGameFinishedTimes(2);
    record.SetPowerNumber(4);
    record.SetCurTimeCount(12);
    record.SetData("Makeup", 5);
    record.SetData("Spa", 1);
    record.SetData("NailSalon", 9);
    record.SetData("DressUp", 2);
    record.SetData("Spa", true); // another store: not the count
    EXPECT_EQ(
        Vostrel::Composition::GameRecordSummary(
            &record, Slots(R"([null,{"m_realID":4,"m_taskDatas":[{"m_completeState":1},{},{"m_completeState":1}]},
                               {"m_realID":12}])")),
        "Game record: CupidLevel 3, CupidExp 45, missions [-, 4:2/3, 12:0/0], DateGameFinishedTimes 2, PowerNumber 4, "
        "CurTimeCount 12/60, Makeup 5, Spa 1, DressUp 2");
}

TEST_F(RunSummaryTest, NoRecordSaysSo)
{
    EXPECT_EQ(Vostrel::Composition::GameRecordSummary(nullptr, Slots("[null,null,null]")), "Game record: none");
    EXPECT_EQ(Vostrel::Composition::LiveGameRecordSummary(), "Game record: none") << "nothing bound without a start-up";
}

} // namespace

// Frame times per scene: lines in the order of first visits, a revisit adds to its scene's line,
// the median of an even count is the mean of its middle pair, the worst is the longest frame.
TEST(SceneFrameTimesTest, OneLinePerSceneInTheOrderOfFirstVisits)
{
    Vostrel::Composition::SceneFrameTimes times;
    EXPECT_TRUE(times.Lines().empty());
    for (double ms : {0.5, 3.0, 0.25})
        times.Add("CoverPage", ms);
    for (double ms : {1.0, 2.0})
        times.Add("Map", ms);
    times.Add("Makeup", 0.75);
    for (double ms : {4.0, 0.5})
        times.Add("Map", ms);
    EXPECT_THAT(times.Lines(), testing::ElementsAre("Scene CoverPage: 3 frames, median 0.50 ms, worst 3.00 ms",
                                                    "Scene Map: 4 frames, median 1.50 ms, worst 4.00 ms",
                                                    "Scene Makeup: 1 frame, median 0.75 ms, worst 0.75 ms"));
}

// What a run got done, from the mission slots sampled frame after frame: a done task counts once
// for its mission however often it is seen and however often a scripted mission is offered again;
// a rise of the finished dates counts for the dating scene of the mission that left its slot, or
// for the frame's scene when none left.
TEST_F(RunSummaryTest, TheTallyCountsEachDoneTaskOnceAndEachWonDateByItsScene)
{
    Vostrel::Composition::RunTally tally;
    EXPECT_EQ(tally.Line(), "Tasks done: none; dates won: none");
    const char* firstOpen = R"([{"m_realID":1,"m_taskDatas":[{"m_sceneID":5},{"m_sceneID":6}],
                                 "dateGameMissionData":{"sceneData":{"sceneID":101}}},null,null])";
    const char* firstHalf = R"([{"m_realID":1,"m_taskDatas":[{"m_sceneID":5,"m_completeState":1},{"m_sceneID":6}],
                                 "dateGameMissionData":{"sceneData":{"sceneID":101}}},null,null])";
    const char* firstDone = R"([{"m_realID":1,"m_taskDatas":[{"m_sceneID":5,"m_completeState":1},
                                 {"m_sceneID":6,"m_completeState":1}],
                                 "dateGameMissionData":{"sceneData":{"sceneID":101}}},null,null])";
    tally.Observe(Slots(firstOpen), 0, "Map");
    tally.Observe(Slots(firstHalf), 0, "Makeup");
    tally.Observe(Slots(firstHalf), 0, "Map");
    tally.Observe(Slots(firstOpen), 0, "Map"); // offered again from the start
    tally.Observe(Slots(firstHalf), 0, "Makeup");
    tally.Observe(Slots(firstDone), 0, "Nail");
    tally.Observe(Slots(firstDone), 1, "DateGame_Park"); // won, but its slot not yet emptied: the scene
    EXPECT_EQ(tally.Line(), "Tasks done: Makeup 1, NailSalon 1; dates won: DateGame_Park 1");

    const char* second = R"([{"m_realID":2,"m_taskDatas":[{"m_sceneID":7,"m_completeState":1}],
                              "dateGameMissionData":{"sceneData":{"sceneID":102}}},
                             {"m_realID":3,"m_taskDatas":[{"m_sceneID":5,"m_completeState":1}],
                              "dateGameMissionData":{"sceneData":{"sceneID":103}}},null])";
    const char* secondWon = R"([null,{"m_realID":3,"m_taskDatas":[{"m_sceneID":5,"m_completeState":1}],
                                 "dateGameMissionData":{"sceneData":{"sceneID":103}}},null])";
    tally.Observe(Slots(second), 1, "Map");
    tally.Observe(Slots(secondWon), 2, "DateGame_Story");
    tally.Observe(Slots(secondWon), 2, "Map");
    EXPECT_EQ(tally.Line(),
              "Tasks done: Makeup 2, NailSalon 1, Spa 1; dates won: DateGame_Park 1, DateGame_Nightclub 1");
}

// The run summary's game record line, from a record and the mission slots as the map keeps them.

#include "app/compose/RunSummary.h"
#include "game/map/missions/MissionController.h"
#include "game/shell/data/GameRecordStateModel.h"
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

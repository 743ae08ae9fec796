// The dating level table: the shipped file, and rows of the level spreadsheet.

#include "game/model/dating/DateGameZelSynchronize.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>

using Engine::LogType;
using Game::DateGameSceneLevel;
using Game::DateGameZelSynchronize;

namespace {

// Tests based directly on this class leave the assets folder alone, so the shared Instance reads
// the shipped level file. Row builds the cells that Resolve takes, and the sheet test joins the
// same cells into CSV text.
class DatingLevelsTest : public Testing::EngineTest {
protected:
    // A sheet row: the four level cells, the hard mark at 13 and onlooker groups at 14, 22 and 30.
    static std::vector<std::string> Row(std::vector<std::string> head, std::string hard,
                                        std::vector<std::vector<std::string>> groups)
    {
        // 36 cells is exactly enough: the last group starts at 30 and its six cells end at 35. The
        // copies check no bounds, so a caller may pass at most three groups, and a group of at
        // most six cells keeps within its own columns. Cells that are not given stay blank.
        std::vector<std::string> cells(36);
        std::copy(head.begin(), head.end(), cells.begin());
        cells[13] = hard;
        const size_t starts[] = {14, 22, 30};
        for (size_t g = 0; g < groups.size(); ++g)
            std::copy(groups[g].begin(), groups[g].end(), cells.begin() + static_cast<std::ptrdiff_t>(starts[g]));
        return cells;
    }
};

// A table read from a level file of the test's own, in an assets folder of its own.
class OwnLevelFileTest : public DatingLevelsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the current path saved before it is replaced.
        // TearDown undoes this in reverse, restoring the path while the base fixture is still up.
        DatingLevelsTest::SetUp();
        m_saved = Engine::Application::AssetsPath();
        Engine::Application::SetAssetsPath(m_assets.Path().string());
        // An ofstream does not create folders, so without this step Place would write nothing and
        // report nothing.
        std::filesystem::create_directories(m_assets.Path() / "StreamingAssets");
    }
    void TearDown() override
    {
        Engine::Application::SetAssetsPath(m_saved);
        DatingLevelsTest::TearDown();
    }
    // Writes a file where the table looks for its level file, replacing one of the same name. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the path is returned.
    std::filesystem::path Place(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = m_assets.Path() / "StreamingAssets" / name;
        std::ofstream(path) << text;
        return path;
    }

private:
    // Lives as long as the fixture, so the folder object outlasts TearDown, which has by then
    // pointed the engine back at m_saved.
    Testing::TempFolder m_assets;
    std::string m_saved;
};

TEST_F(DatingLevelsTest, TheShippedTableHasEveryLevelAMissionCanAskFor)
{
    DateGameZelSynchronize& table = DateGameZelSynchronize::Instance();
    for (int level = 0; level <= 50; ++level) {
        // The lookup returns an optional, so a gap in the table must stop the test here, before
        // the row is read.
        std::optional<DateGameSceneLevel> row = table.GetDateGameSceneLevelByDifficult(level);
        ASSERT_TRUE(row) << "level " << level;
        EXPECT_GT(row->sceneTime, 0) << "level " << level;
        for (const Game::DateGameObserverLevel& observer : row->ObserverLevelList) {
            EXPECT_GT(observer.observerTime, 0) << "level " << level;
            EXPECT_LE(observer.idleTime_Min, observer.idleTime_Max) << "level " << level;
        }
    }
    struct Case {
        int asked;
        int played;
    };
    // Up to 50 a level is played as asked, and -3 becomes 0. The cases above 50 fit 45 + asked %
    // 5: 54 gives 45 + 4 = 49, while 55 and 1000 both give 45. 50 itself stays 50.
    for (const Case& c : {Case{55, 45}, Case{51, 46}, Case{54, 49}, Case{56, 46}, Case{50, 50}, Case{-3, 0}, Case{0, 0},
                          Case{7, 7}, Case{1000, 45}}) {
        EXPECT_EQ(DateGameZelSynchronize::ClampDifficult(c.asked), c.played) << c.asked;
        EXPECT_EQ(table.LevelForMission(c.asked).sceneLevel, c.played) << c.asked;
    }
    // LevelForMission logs this error when it falls back to the default row, so its absence shows
    // that the levels played above came from real rows.
    EXPECT_FALSE(Log().Contains(LogType::Error, "no row"));
}

// Every shipped level can be won with time to spare. Each onlooker takes the shortest idle it can
// draw, so it warns and watches as often as it can; the player's best luck is that all of them look
// at once, so the time lost is that of the onlooker which looks longest. The player holds at every
// other moment and lets go while any onlooker warns or watches. Within the first 85% of the clock
// the meter must then gain a whole fill: free / fill time - lost / drain time >= 1.
TEST_F(DatingLevelsTest, EveryShippedLevelLetsTheMeterFillBeforeTheClockNearlyEnds)
{
    DateGameZelSynchronize& table = DateGameZelSynchronize::Instance();
    for (int level = 0; level <= 50; ++level) {
        const std::optional<DateGameSceneLevel> row = table.GetDateGameSceneLevelByDifficult(level);
        ASSERT_TRUE(row) << "level " << level;
        const float span = row->sceneTime * 0.85f;
        // A level without onlookers keeps this at 0, and its gain is then simply span / fill time.
        float lost = 0;
        for (const Game::DateGameObserverLevel& observer : row->ObserverLevelList) {
            const float look = observer.warningTime + observer.observerTime;
            const float cycle = look + observer.idleTime_Min;
            // The loop below steps by the cycle, so a cycle of 0 or less would never reach the end
            // of the span.
            ASSERT_GT(cycle, 0) << "level " << level;
            float looking = 0;
            // The last look is cut off at the span. With a span of 85, a start at 2, a look of 6
            // and an idle of 10, looks begin at 2, 18, 34, 50, 66 and 82, which makes 5 * 6 + 3 =
            // 33 s.
            for (float start = observer.startTime; start < span; start += cycle)
                looking += std::min(look, span - start);
            lost = std::max(lost, looking);
        }
        const float free = span - lost;
        // With 52 s free, 33 s lost, a fill time of 30 and a drain time of 600, the gain is 1.733
        // - 0.055 = 1.678 fills, which passes.
        const float gain = free / row->sceneProcressBarUpTime - lost / row->sceneProcressBarDownTime;
        EXPECT_GE(gain, 1.0f) << "level " << level << ": " << free << " s to hold and " << lost << " s watched of "
                              << span << " s";
    }
}

TEST_F(OwnLevelFileTest, LookupsTakeTheFirstRowAndAMissingRowPlaysTheDefaults)
{
    Place("DateGameZelLevels.json", R"([
        {"sceneLevel": 3, "sceneTime": 40, "isHard": true,
         "ObserverLevelList": [{"observerTime": 0}, {"startTime": 2}, {"observerTime": -1}]},
        {"sceneLevel": 3, "sceneTime": 99},
        {"sceneLevel": 5, "sceneTime": 20, "ObserverLevelList": [{"observerTime": 2}]}])");
    // A table of the test's own takes its rows from the file just placed and leaves the shared
    // Instance alone. The file has to be there before Init reads it.
    DateGameZelSynchronize table;
    table.Init();

    std::optional<DateGameSceneLevel> three = table.GetDateGameSceneLevelByDifficult(3);
    ASSERT_TRUE(three);
    EXPECT_FLOAT_EQ(three->sceneTime, 40) << "a repeated level is shadowed by its first row";
    EXPECT_FLOAT_EQ(three->sceneProcressBarUpTime, 30) << "a key the file leaves out keeps its default";
    EXPECT_FLOAT_EQ(three->sceneProcressBarDownTime, 600);
    ASSERT_EQ(three->ObserverLevelList.size(), 3u) << "the plain lookup gives the row as it is";
    // The middle onlooker gives a start time and nothing else, so the other four values compared
    // here are the defaults: idle 10 to 15, warning 3 and watch 3.
    const Game::DateGameObserverLevel& kept = three->ObserverLevelList[1];
    EXPECT_EQ(
        std::vector<float>({kept.startTime, kept.idleTime_Min, kept.idleTime_Max, kept.warningTime, kept.observerTime}),
        std::vector<float>({2, 10, 15, 3, 3}));

    // LevelForMission filters what the plain lookup returned whole. Of the watches 0, 3 (the
    // default) and -1, one survives, and the error counts the two dropped.
    DateGameSceneLevel played = table.LevelForMission(3);
    ASSERT_EQ(played.ObserverLevelList.size(), 1u) << "watches of 0 s or less are dropped";
    EXPECT_FLOAT_EQ(played.ObserverLevelList[0].startTime, 2);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Dating level 3: 2 onlooker(s)"));
    EXPECT_EQ(table.LevelForMission(5).ObserverLevelList.size(), 1u);

    // Level 4 has no row, so the default level comes back with its own number, 1, and not the
    // number asked for. A caller can't tell from sceneLevel which level was requested.
    DateGameSceneLevel missing = table.LevelForMission(4);
    EXPECT_EQ(missing.sceneLevel, 1);
    EXPECT_FLOAT_EQ(missing.sceneTime, 300);
    EXPECT_FALSE(missing.isHard);
    EXPECT_TRUE(missing.ObserverLevelList.empty());
    EXPECT_TRUE(Log().Contains(LogType::Error, "no row for level 4"));
}

TEST_F(OwnLevelFileTest, AMissingOrBrokenFileLeavesNoRows)
{
    DateGameZelSynchronize absent;
    absent.Init();
    // After a failed load DB() tests false, so code that reads it must check it before
    // dereferencing.
    EXPECT_FALSE(absent.DB());
    EXPECT_TRUE(Log().Contains(LogType::Error, "DateGameZelLevels.json"));
    EXPECT_FLOAT_EQ(absent.LevelForMission(2).sceneTime, 300) << "no table plays the default row";

    // This is valid JSON, but its root is an object where the table expects an array of rows, so
    // level 1 is not found even though the text names it.
    Place("DateGameZelLevels.json", R"({"sceneLevel": 1})");
    DateGameZelSynchronize broken;
    broken.Init();
    EXPECT_FALSE(broken.GetDateGameSceneLevelByDifficult(1));
}

TEST_F(OwnLevelFileTest, ARefreshFromTheSheetRewritesTheFileRowByRow)
{
    // Joins cells with plain commas and no quoting, so a cell that holds a comma would shift the
    // columns after it.
    auto line = [](std::vector<std::string> cells) {
        std::string text;
        for (size_t i = 0; i < cells.size(); ++i)
            text += (i ? "," : "") + cells[i];
        return text + "\n";
    };
    // Level 7 stands between two rows that must be rejected: 2.5 is not a whole level number, and
    // x is not a number for the third cell. The logged codes tell the cells apart, 11111 for the
    // first and 33333 for the third.
    const std::filesystem::path sheet =
        Place("sheet.csv", line({"level", "time", "up", "down"}) +
                               line(Row({"2.5", "1", "1", "1"}, "", {{"1", "1", "1", "1", "1", "1"}})) +
                               line(Row({"7", "45", "9", "8"}, "", {{"1", "2", "3", "4", "1", "2"}})) +
                               line(Row({"8", "45", "x", "8"}, "", {})));
    DateGameZelSynchronize table;
    DateGameZelSynchronize::SetGoogleSheetPath(sheet.string());
    table.SynchGoogleSheet();
    // The sheet path is static and outlives this table. It is changed again right after the sync,
    // before a failing ASSERT could return early and leave the temporary sheet set for later
    // tests.
    DateGameZelSynchronize::SetGoogleSheetPath("");
    EXPECT_TRUE(Log().Contains(LogType::Error, "11111 : 2.5"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "33333 : x"));

    // A second table loads through Init, which proves that the sync wrote the level file and did
    // not just fill the first table in memory.
    DateGameZelSynchronize reread;
    reread.Init();
    ASSERT_TRUE(reread.DB());
    ASSERT_EQ(reread.DB()->size(), 1u) << "the rows after a dropped one are still read";
    EXPECT_EQ(reread.DB()->front().sceneLevel, 7);
    ASSERT_EQ(reread.DB()->front().ObserverLevelList.size(), 1u);
    // The fourth cell of an onlooker group is the longest idle time.
    EXPECT_FLOAT_EQ(reread.DB()->front().ObserverLevelList[0].idleTime_Max, 4);
}

TEST_F(DatingLevelsTest, TheShippedTableLoads)
{
    DateGameZelSynchronize& table = DateGameZelSynchronize::Instance();
    EXPECT_EQ(table.JsonPath(), Engine::Application::StreamingAssetsPath() + "/DateGameZelLevels.json");
    ASSERT_TRUE(table.DB());
    EXPECT_FALSE(table.DB()->empty());
    // The first row is looked up by its own number. As the first row wins among repeats, this must
    // return that very row.
    std::optional<DateGameSceneLevel> first = table.GetDateGameSceneLevelByDifficult(table.DB()->front().sceneLevel);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->ObserverLevelList.empty());
    // The plain lookup does not clamp: -99 finds nothing, whereas LevelForMission would play level
    // 0 for a negative number.
    EXPECT_FALSE(table.GetDateGameSceneLevelByDifficult(-99));
}

TEST_F(DatingLevelsTest, RowsBecomeLevelsWithTheirOnlookers)
{
    DateGameZelSynchronize& table = DateGameZelSynchronize::Instance();
    // The hard mark counts by being filled in, so even "no" makes the level hard, while the blank
    // cell further down does not. A group that starts with "0" means no onlooker, and one that
    // fails to parse costs that onlooker but not the level.
    std::optional<DateGameSceneLevel> level =
        table.Resolve(Row({"4", "30.5", "6", "9"}, "no", {{"1", "2", "3", "4", "1", "2"}, {"0"}, {"1", "1", "bad"}}));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->sceneLevel, 4);
    EXPECT_FLOAT_EQ(level->sceneTime, 30.5f);
    EXPECT_TRUE(level->isHard);
    ASSERT_EQ(level->ObserverLevelList.size(), 1u) << "no onlooker in a \"0\" group, a bad one dropped";
    EXPECT_FLOAT_EQ(level->ObserverLevelList[0].observerTime, 2.0f);
    EXPECT_TRUE(Log().Contains(LogType::Error, "观察者解析失败 ：Difficult = 4"));
    EXPECT_TRUE(Log().Contains(LogType::Error, ">>>>> : 1 2 3 4 1 2 "));

    // A bad cell among the first four rejects the whole row, unlike a bad onlooker group. The
    // logged code names the cell, 11111 for the first and 44444 for the fourth, followed by its
    // text.
    EXPECT_FALSE(table.Resolve(Row({"x", "1", "1", "1"}, "", {})));
    EXPECT_TRUE(Log().Contains(LogType::Error, "11111 : x"));
    EXPECT_FALSE(table.Resolve(Row({"5", "1", "1", "?"}, "", {})));
    EXPECT_TRUE(Log().Contains(LogType::Error, "44444 : ?"));

    // Having no onlookers is logged as an error, yet the level is still returned.
    std::optional<DateGameSceneLevel> quiet = table.Resolve(Row({"6", "1", "1", "1"}, "", {}));
    ASSERT_TRUE(quiet) << "a level without onlookers is kept";
    EXPECT_FALSE(quiet->isHard);
    EXPECT_TRUE(Log().Contains(LogType::Error, "观察者为空 ： Difficult = 6"));
}

} // namespace

// The dating level table: the shipped file, and rows of the level spreadsheet.

#include "game/dating/levels/DateGameZelSynchronize.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using Engine::LogType;
using Game::DateGameSceneLevel;
using Game::DateGameZelSynchronize;

namespace {

// Two routes lead into the table here: the singleton as loaded from the shipped file, and Resolve
// fed directly with hand-made cells. The log then tells which cell or group was refused.
class DatingLevelsTest : public Testing::EngineTest {
protected:
    // A sheet row: the four level cells, the hard mark at 13 and onlooker groups at 14, 22 and 30.
    static std::vector<std::string> Row(std::vector<std::string> head, std::string hard,
                                        std::vector<std::vector<std::string>> groups)
    {
        // A cell the caller leaves out is an empty string. The copies below do not check bounds,
        // so pass at most three groups of at most eight cells: the last one starts at 30 and the
        // row ends at 37.
        std::vector<std::string> cells(38);
        std::copy(head.begin(), head.end(), cells.begin());
        cells[13] = hard;
        const size_t starts[] = {14, 22, 30};
        for (size_t g = 0; g < groups.size(); ++g)
            std::copy(groups[g].begin(), groups[g].end(), cells.begin() + static_cast<std::ptrdiff_t>(starts[g]));
        return cells;
    }
};

TEST_F(DatingLevelsTest, TheShippedTableLoads)
{
    DateGameZelSynchronize& table = DateGameZelSynchronize::Instance();
    EXPECT_EQ(table.JsonPath(), Engine::Application::StreamingAssetsPath() + "/DateGameZelLevels.json");
    ASSERT_TRUE(table.DB());
    EXPECT_FALSE(table.DB()->empty());
    // The key comes from the table's own first row, so the test does not depend on which levels
    // the file holds.
    std::optional<DateGameSceneLevel> first = table.GetDateGameSceneLevelByDifficult(table.DB()->front().sceneLevel);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->ObserverLevelList.empty());
    EXPECT_FALSE(table.GetDateGameSceneLevelByDifficult(-99));
}

TEST_F(DatingLevelsTest, RowsBecomeLevelsWithTheirOnlookers)
{
    DateGameZelSynchronize& table = DateGameZelSynchronize::Instance();
    std::optional<DateGameSceneLevel> level =
        table.Resolve(Row({"4", "30.5", "6", "9"}, "x", {{"1", "2", "3", "4", "1", "2"}, {"0"}, {"1", "1", "bad"}}));
    // A group that fails to parse costs only that onlooker and an error line; the level itself
    // survives.
    ASSERT_TRUE(level);
    EXPECT_EQ(level->sceneLevel, 4);
    EXPECT_FLOAT_EQ(level->sceneTime, 30.5f);
    EXPECT_TRUE(level->isHard);
    ASSERT_EQ(level->ObserverLevelList.size(), 1u) << "no onlooker in a \"0\" group, a bad one dropped";
    EXPECT_FLOAT_EQ(level->ObserverLevelList[0].observerTime, 2.0f);
    EXPECT_TRUE(Log().Contains(LogType::Error, "观察者解析失败 ：Difficult = 4"));
    EXPECT_TRUE(Log().Contains(LogType::Log, ">>>>> : 1,2,3,4,1,2"));

    // A bad level cell, by contrast, refuses the whole row. The repeated digit gives the cell's
    // place: "x" in the first logs 11111, "?" in the fourth logs 44444.
    EXPECT_FALSE(table.Resolve(Row({"x", "1", "1", "1"}, "", {})));
    EXPECT_TRUE(Log().Contains(LogType::Error, "11111 : x"));
    EXPECT_FALSE(table.Resolve(Row({"5", "1", "1", "?"}, "", {})));
    EXPECT_TRUE(Log().Contains(LogType::Error, "44444 : ?"));

    std::optional<DateGameSceneLevel> quiet = table.Resolve(Row({"6", "1", "1", "1"}, "", {}));
    ASSERT_TRUE(quiet) << "a level without onlookers is kept";
    EXPECT_FALSE(quiet->isHard);
    // An error line therefore does not mean that the row was refused.
    EXPECT_TRUE(Log().Contains(LogType::Error, "观察者为空 ： Difficult = 6"));
}

} // namespace

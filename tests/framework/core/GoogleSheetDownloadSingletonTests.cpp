// The spreadsheet-backed table: lazy loading from its JSON file, and the refresh from a sheet.

#include "framework/core/GoogleSheetDownloadSingleton.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace Vostrel;
using Engine::LogType;

namespace {

struct Level {
    int level = 0;
    std::string name;
    template <class V> void Fields(V& v) { v("level", level)("name", name); }
};

// Cells split at commas, one row per line; enough for these sheets.
struct PlainCsv {
    static std::vector<std::vector<std::string>> Parse(const std::string& text)
    {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> cells;
            std::istringstream parts(line);
            for (std::string cell; std::getline(parts, cell, ',');)
                cells.push_back(cell);
            rows.push_back(cells);
        }
        return rows;
    }
};

std::string g_folder;

class LevelTable : public GoogleSheetDownloadSingleton<LevelTable, Level, PlainCsv> {
public:
    std::string JsonPath() const override { return g_folder + "/levels.json"; }
    std::string GoogleSheetPath() const override { return g_folder + "/sheet.csv"; }
    std::optional<Level> Resolve(const std::vector<std::string>& cells) override
    {
        if (cells.size() < 2 || cells[1] == "skip")
            return std::nullopt;
        return Level{std::stoi(cells[0]), cells[1]};
    }
    void OnResolveEnd() override { ++resolveEnds; }
    int resolveEnds = 0;
};

class SheetTable : public GoogleSheetDownloadSingleton<SheetTable, Level, PlainCsv> {
public:
    std::string JsonPath() const override { return g_folder + "/sheet.json"; }
    std::string GoogleSheetPath() const override { return g_folder + "/missing.csv"; }
    std::optional<Level> Resolve(const std::vector<std::string>&) override { return Level{}; }
};

class LoadedTable : public GoogleSheetDownloadSingleton<LoadedTable, Level, PlainCsv> {
public:
    std::string JsonPath() const override { return g_folder + "/loaded.json"; }
    std::string GoogleSheetPath() const override { return g_folder + "/loaded.csv"; }
    std::optional<Level> Resolve(const std::vector<std::string>&) override { return Level{}; }
};

class SheetTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_folder = DataDir().string();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(DataDir() / name) << text; }
    std::string Read(const std::string& name)
    {
        std::ifstream in(DataDir() / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SheetTest, TheTableLoadsLazilyRetriesAFailedLoadAndRefreshesFromTheSheet)
{
    LevelTable& table = LevelTable::Instance();
    EXPECT_EQ(&LevelTable::Instance(), &table);
    EXPECT_TRUE(Log().Contains(LogType::Error, "路径不存在 ： " + g_folder + "/levels.json"));
    EXPECT_EQ(table.DB(), nullptr) << "a failed load gives no list";

    Write("levels.json", R"([{"level":1,"name":"one"}])");
    ASSERT_TRUE(table.DB()) << "the next read tries again";
    EXPECT_EQ(table.DB()->at(0).name, "one");

    Write("sheet.csv", "level,name\n1,first\n2,skip\n3,third\n");
    table.SynchGoogleSheet();
    EXPECT_EQ(Read("levels.json"), "[\n  {\n    \"level\": 1,\n    \"name\": \"first\"\n  },\n  {\n    \"level\": 3,\n "
                                   "   \"name\": \"third\"\n  }\n]\n");
    EXPECT_EQ(table.DB()->size(), 2u);
    EXPECT_EQ(table.resolveEnds, 1);
    EXPECT_TRUE(Log().Contains(LogType::Error, "表格数据下载成功"));

    Write("sheet.csv", "level,name\n");
    table.SynchGoogleSheet();
    EXPECT_EQ(Read("levels.json"), "[]\n") << "a header alone writes an empty list";
}

TEST_F(SheetTest, AFailedDownloadChangesNothing)
{
    Write("sheet.json", R"([{"level":5}])");
    SheetTable& table = SheetTable::Instance();
    table.SynchGoogleSheet();
    EXPECT_TRUE(Log().Contains(LogType::Error, "表格数据下载失败 需要小飞机全局翻墙" + std::string(35, '!')));
    EXPECT_EQ(Read("sheet.json"), R"([{"level":5}])");
    ASSERT_TRUE(table.DB());
    EXPECT_EQ(table.DB()->at(0).level, 5);
}

} // namespace

namespace {

// A load request reads the file once: making the table is its load, and a table already made reads
// the file again (what is there now).
TEST_F(SheetTest, ALoadRequestReadsTheFileOnceAndAgainForATableAlreadyMade)
{
    LoadedTable& table = LoadedTable::Load();
    EXPECT_EQ(Log().Count(LogType::Error), 1u) << "one read of the missing file, not two";
    EXPECT_EQ(table.DB(), nullptr);
    Log().Clear();

    Write("loaded.json", R"([{"level":4,"name":"four"}])");
    EXPECT_EQ(&LoadedTable::Load(), &table);
    ASSERT_NE(table.DB(), nullptr);
    EXPECT_EQ(table.DB()->at(0).level, 4);
    Write("loaded.json", R"([{"level":5,"name":"five"}])");
    LoadedTable::Load();
    EXPECT_EQ(table.DB()->at(0).name, "five");
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
}

} // namespace

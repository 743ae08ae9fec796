// The README's Layout lists the leaves from the bottom up, as the build declares them; scripts/floors.sh
// prints the build's order. This keeps the two the same: same leaves, same order.

#include "tests/house/BuildTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The first cell of a table row ("| `engine/core` | ... |" -> "`engine/core`").
std::string FirstCell(const std::string& row)
{
    const size_t open = row.find('|');
    return Trim(row.substr(open + 1, row.find('|', open + 1) - open - 1));
}

// The leaf folders of the README's Layout: the first cells, unquoted, of the rows of the table whose
// first column is "leaf", in the "## Layout" section. A cell that is not one name in backticks is kept
// as written, so that it shows as a difference.
std::vector<std::string> LayoutLeaves(const std::string& readme)
{
    std::vector<std::string> leaves;
    std::istringstream lines(readme);
    bool inLayout = false;
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (line.starts_with("# ") || line.starts_with("## ")) {
            if (inTable)
                break;
            inLayout = line == "## Layout";
            continue;
        }
        if (!inLayout)
            continue;
        if (!line.starts_with("|")) {
            if (inTable)
                break;
            continue;
        }
        std::string cell = FirstCell(line);
        if (!inTable) {
            inTable = cell == "leaf";
            continue;
        }
        if (cell.find_first_not_of("-: ") == std::string::npos)
            continue; // the rule under the heading
        if (cell.size() > 2 && cell.front() == '`' && cell.back() == '`' && cell.find('`', 1) == cell.size() - 1)
            cell = cell.substr(1, cell.size() - 2);
        if (cell.size() > 1 && cell.back() == '/')
            cell.pop_back();
        leaves.push_back(cell);
    }
    return leaves;
}

// Where the README's rows first part from the build's leaves, in a sentence; empty when they agree.
std::string FirstDifference(const std::vector<std::string>& readme, const std::vector<std::string>& build)
{
    for (size_t i = 0; i < std::max(readme.size(), build.size()); ++i) {
        const std::string row = std::to_string(i + 1);
        if (i == readme.size())
            return "the README's Layout ends after row " + std::to_string(i) + "; the build's leaf " + row + " is `" +
                   build[i] + "`";
        if (i == build.size())
            return "row " + row + " of the README's Layout, `" + readme[i] + "`, comes after the build's last leaf (" +
                   std::to_string(build.size()) + " leaves)";
        if (readme[i] == build[i])
            continue;
        const auto declared = std::ranges::find(build, readme[i]);
        return "row " + row + " of the README's Layout is `" + readme[i] + "`, the build's leaf " + row + " is `" +
               build[i] + "`; " +
               (declared == build.end()
                    ? "the build has no leaf `" + readme[i] + "`"
                    : "the build declares `" + readme[i] + "` as leaf " + std::to_string(declared - build.begin() + 1));
    }
    return {};
}

TEST(Floors, TheReadmeListsTheLeavesInTheOrderTheBuildDeclaresThem)
{
    const std::vector<std::string> build = Testing::ReadBuildTable(HOUSE_LEAF_TABLE).names;
    ASSERT_FALSE(build.empty()) << "no leaf table at " HOUSE_LEAF_TABLE;
    std::ifstream in(HOUSE_SOURCE_DIR "/README.md");
    std::ostringstream readme;
    readme << in.rdbuf();
    const std::vector<std::string> rows = LayoutLeaves(readme.str());
    ASSERT_FALSE(rows.empty()) << "README.md has no table with a first column \"leaf\" under \"## Layout\"";
    EXPECT_EQ(FirstDifference(rows, build), "") << "scripts/floors.sh prints the build's order";
}

// The top-level folders are floors: a leaf links no leaf of a higher floor. The screens of the
// publishing and online layers ("publishing/views", "online/views") use the studio's popups and
// buttons, so they stand on the studio's floor (the house plan's layers by calls).
TEST(Floors, NoLeafLinksALeafOfAHigherTopFolder)
{
    const std::vector<std::string> floors = {"engine",     "platform", "framework", "online",
                                             "publishing", "studio",   "game",      "app"};
    const auto floorOf = [&floors](const std::string& folder) {
        const bool views = folder == "publishing/views" || folder == "online/views";
        return std::ranges::find(floors, views ? std::string("studio") : folder.substr(0, folder.find('/'))) -
               floors.begin();
    };
    const Testing::BuildTable leaves = Testing::ReadBuildTable(HOUSE_LEAF_TABLE);
    ASSERT_FALSE(leaves.names.empty()) << "no leaf table at " HOUSE_LEAF_TABLE;
    for (const std::string& leaf : leaves.names) {
        EXPECT_LT(floorOf(leaf), static_cast<std::ptrdiff_t>(floors.size())) << leaf << " is on no floor";
        for (const std::string& linked : leaves.foldersOf.at(leaf))
            EXPECT_LE(floorOf(linked), floorOf(leaf)) << leaf << " links " << linked << ", a higher floor";
    }
}

TEST(Floors, TheLayoutLeavesAreTheFirstCellsOfTheLeafTableInTheLayoutSection)
{
    const std::string readme =
        "# Game\n\n| leaf | what |\n|---|---|\n| `before` | not in the section |\n\n"
        "## Layout\n\nSome words.\n\n| folder | what |\n|---|---|\n| `assets/` | data |\n\n"
        "| leaf | what it holds |\n|:---|---|\n| `low` | the bottom |\n|  `high/`  | x |\n"
        "| high/scene | not quoted |\n| `a` and `b` | two |\n\n| leaf | what |\n|---|---|\n"
        "| `second table` | not read |\n\n## Next\n\n| leaf | what |\n|---|---|\n| `after` | |\n";
    EXPECT_EQ(LayoutLeaves(readme), (std::vector<std::string>{"low", "high", "high/scene", "`a` and `b`"}));
    EXPECT_TRUE(LayoutLeaves("## Layout\n\n| folder | what |\n|---|---|\n| `engine/` | x |\n").empty());
}

TEST(Floors, TheFirstDifferenceIsToldByRowAndLeaf)
{
    struct Case {
        std::vector<std::string> readme;
        std::vector<std::string> build;
        std::string difference;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}, ""},
        {{"a", "c", "b"},
         {"a", "b", "c"},
         "row 2 of the README's Layout is `c`, the build's leaf 2 is `b`; the build declares `c` as leaf 3"},
        {{"a", "x", "b"},
         {"a", "b"},
         "row 2 of the README's Layout is `x`, the build's leaf 2 is `b`; the build has no leaf `x`"},
        {{"a"}, {"a", "b"}, "the README's Layout ends after row 1; the build's leaf 2 is `b`"},
        {{"a", "b", "c"},
         {"a", "b"},
         "row 3 of the README's Layout, `c`, comes after the build's last leaf (2 leaves)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstDifference(c.readme, c.build), c.difference);
}

} // namespace

// The layering is checked, not only declared: every include of every file, in the leaves and in the
// programs, tests, benchmarks and fuzz targets, must name a header of a leaf that the file's target
// links. The tables of what each leaf and each program links are written by the build
// (tests/CMakeLists.txt); the scan itself is tests/house/IncludeScan.h.

#include "tests/house/IncludeScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Testing::BuildTable;
using Testing::LinkRules;
using Testing::ScanIncludes;
using Testing::SourceTree;

// Each entry starts with a line break, so the list begins below the failure message it is appended
// to. No entries give an empty text.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

// Runs the scan on the real sources. The folders to read come from the tables themselves, so a new
// top folder is covered as soon as the build names a leaf or a program file in it.
TEST(Layering, EveryFileIncludesOnlyHeadersOfTheLeavesItsTargetLinks)
{
    // HOUSE_LEAF_TABLE and the other HOUSE_ names must be string literals, because the messages
    // below join them to the text next to them at compile time.
    const LinkRules rules{Testing::ReadBuildTable(HOUSE_LEAF_TABLE), Testing::ReadBuildTable(HOUSE_PROGRAM_TABLE)};
    // A missing table reads as an empty one, and with no leaves the scan would have nothing to
    // hold an include against. This stops the test at once, while the checks after it carry on and
    // list every problem.
    ASSERT_FALSE(rules.leaves.names.empty()) << "no leaf table at " HOUSE_LEAF_TABLE;
    std::set<std::string> tops;
    for (const std::string& folder : rules.leaves.names) {
        EXPECT_TRUE(fs::is_directory(fs::path(HOUSE_SOURCE_DIR) / folder)) << folder << " is declared but missing";
        // "engine/core" gives "engine"; the set folds the leaves of one top folder into a single
        // entry, so no folder is read twice.
        tops.insert(folder.substr(0, folder.find('/')));
    }
    // Kept apart from tops until the check below is done. Otherwise a leaf in one of those folders
    // could hide that the program table has no entry for it.
    std::set<std::string> programTops;
    for (const std::string& file : rules.programs.names)
        programTops.insert(file.substr(0, file.find('/')));
    for (const char* top : {"app", "tests", "fuzz"})
        EXPECT_TRUE(programTops.contains(top)) << "the program table names no file in " << top << "/";
    tops.insert(programTops.begin(), programTops.end());

    // The braces turn the sorted set into the vector that ReadSourceTree takes.
    const Testing::IncludeScan scan =
        ScanIncludes(Testing::ReadSourceTree(HOUSE_SOURCE_DIR, {tops.begin(), tops.end()}), rules);
    EXPECT_TRUE(scan.violations.empty()) << "includes of what the including file's target does not link:"
                                         << Lines(scan.violations);
    EXPECT_TRUE(scan.unrooted.empty()) << "project headers not included by their path from the root, in quotes:"
                                       << Lines(scan.unrooted);
    // Every top folder had includes checked, so a table the build stopped writing cannot pass.
    for (const std::string& top : tops)
        EXPECT_GT(scan.checked.count(top) ? scan.checked.at(top) : 0u, 0u) << "no include checked in " << top << "/";
}

// The game's three floors, by the build's own leaf table: the model (one leaf of sub-folders), the
// shell on it, each scene on the shell. An include runs only downward, or inside a leaf.
TEST(Layering, TheGameFloorsIncludeOnlyDownwardByTheBuildsTable)
{
    // The program table is left empty, which is enough here because the including file of each
    // case lies in a game leaf and gets its rights from the leaf table alone.
    const LinkRules rules{Testing::ReadBuildTable(HOUSE_LEAF_TABLE), {}};
    ASSERT_FALSE(rules.leaves.names.empty()) << "no leaf table at " HOUSE_LEAF_TABLE;
    // None of these headers includes anything, so the only include in each scanned tree is the one
    // the case adds.
    const SourceTree headers = {
        {"game/model/record/Record.h", "#pragma once\n"},  {"game/model/missions/Missions.h", "#pragma once\n"},
        {"game/shell/Shell.h", "#pragma once\n"},          {"game/scenes/map/Map.h", "#pragma once\n"},
        {"game/scenes/dating/Dating.h", "#pragma once\n"},
    };
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    // The first two cases go both ways between missions and record, which works only while
    // game/model is a single leaf. The scenes are not alike: dating may include map, but map may
    // not include dating, so the last case fails if the build links them in a circle.
    const Case cases[] = {
        {"game/model/missions/X.cpp", "game/model/record/Record.h", true},
        {"game/model/record/X.cpp", "game/model/missions/Missions.h", true},
        {"game/shell/X.cpp", "game/model/record/Record.h", true},
        {"game/scenes/map/X.cpp", "game/shell/Shell.h", true},
        {"game/scenes/dating/X.cpp", "game/scenes/map/Map.h", true},
        {"game/model/record/X.cpp", "game/shell/Shell.h", false},
        {"game/model/missions/X.h", "game/scenes/map/Map.h", false},
        {"game/shell/X.cpp", "game/scenes/map/Map.h", false},
        {"game/scenes/map/X.cpp", "game/scenes/dating/Dating.h", false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the file of one case is not scanned again in the next.
        SourceTree tree = headers;
        tree[c.file] = std::string("#include \"") + c.header + "\"\n";
        // The include is the first and only line of the file, hence ":1 ". The header appears as
        // its path from the root, which is also how the case writes it.
        const std::vector<std::string> expected =
            c.allowed ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.file) + ":1 " + c.header};
        EXPECT_EQ(ScanIncludes(tree, rules).violations, expected) << c.file << " includes " << c.header;
    }
}

// Two leaves and a nested one (low, high above it, high/scene above that), with a program of each
// kind and a test header. Every include in it is allowed.
SourceTree SmallTree()
{
    // <vector> and outside/Free.h are not in the tree, so they stand for headers the scan must
    // ignore, and the include in Low.cpp's last line is commented out. Fixture.h is included by a
    // low test and by a high one, which makes its rights the overlap of the two. Other tests rely
    // on these exact texts: an include added here changes the counts expected below.
    return {
        {"low/Low.h", "#pragma once\n#include <vector>\n#include \"low/detail/Helper.h\"\n"},
        {"low/Low.cpp", "#include \"low/Low.h\"\n#include \"outside/Free.h\"\n// #include \"high/High.h\"\n"},
        {"low/detail/Helper.h", "#pragma once\n"},
        {"high/High.h", "#pragma once\n#include \"low/Low.h\"\n"},
        {"high/detail/Part.h", "#pragma once\n#include \"high/High.h\"\n"},
        {"high/scene/Scene.h", "#pragma once\n#include \"high/detail/Part.h\"\n"},
        {"tests/support/Fixture.h", "#pragma once\n#include \"low/Low.h\"\n"},
        {"tests/low/LowTests.cpp", "#include \"low/Low.h\"\n#include \"tests/support/Fixture.h\"\n"},
        {"tests/high/HighTests.cpp", "#include \"high/scene/Scene.h\"\n#include \"tests/support/Fixture.h\"\n"},
        {"app/Tool.cpp", "#include \"low/Low.h\"\n"},
        {"bench/LowBench.cpp", "#include \"low/Low.h\"\n"},
        {"fuzz/LowFuzz.cpp", "#include \"low/Low.h\"\n"},
        {"notes/Loose.h", "#include \"high/High.h\"\n"},
    };
}

LinkRules SmallRules()
{
    // tests/support/Fixture.h and notes/Loose.h have no row. The first gets {low} from the two
    // tests that include it, and the second gets no set and stays unchecked.
    return {Testing::ParseBuildTable("low: low\nhigh: high low\nhigh/scene: high/scene high low\n"),
            Testing::ParseBuildTable("tests/low/LowTests.cpp: low\n"
                                     "tests/high/HighTests.cpp: high/scene high low\n"
                                     "app/Tool.cpp: low\nbench/LowBench.cpp: low\nfuzz/LowFuzz.cpp: low\n")};
}

// The scan of the small tree with one file added, or its text replaced.
Testing::IncludeScan ScanSmallTreeWith(const std::string& file, const std::string& text)
{
    SourceTree tree = SmallTree();
    // Adds the file when its path is new and replaces the text when the tree already has it; the
    // cases use both.
    tree[file] = text;
    return ScanIncludes(tree, SmallRules());
}

// The baseline for the tests below: since the plain tree gives no violations and no unrooted
// names, whatever they find comes from the one file they change.
TEST(Layering, TheSmallTreeIncludesOnlyWhatItLinks)
{
    const Testing::IncludeScan scan = ScanIncludes(SmallTree(), SmallRules());
    EXPECT_TRUE(scan.violations.empty()) << Lines(scan.violations);
    EXPECT_TRUE(scan.unrooted.empty()) << Lines(scan.unrooted);
    // Includes of test headers from tests are not counted; nothing compiles or includes notes/Loose.h.
    const std::map<std::string, size_t> checked = {{"app", 1},  {"bench", 1}, {"fuzz", 1},
                                                   {"high", 3}, {"low", 2},   {"tests", 3}};
    // The three of high are High.h to Low.h, Part.h to High.h and Scene.h to Part.h. The two of
    // low are Low.h to Helper.h and Low.cpp to Low.h. The three of tests are Fixture.h and
    // LowTests.cpp to Low.h, and HighTests.cpp to Scene.h; their two includes of Fixture.h are
    // left out.
    EXPECT_EQ(scan.checked, checked);
}

// Each case breaks one rule in one file. The spelling varies on purpose, since a path with "..", a
// "./" or angle brackets must lead to the same header as the plain form.
TEST(Layering, EachKindOfIncludeOutsideTheLinksIsNamedWithItsFileAndLine)
{
    struct Case {
        const char* kind;
        const char* file; // added to the small tree, or replacing its text
        const char* text;
        // The header is given as its resolved path, not as written: "../high/High.h" is reported
        // as high/High.h.
        const char* violation;
    };
    const Case cases[] = {
        {"quoted, from the root", "low/Bad.cpp", "#include \"high/High.h\"\n", "low/Bad.cpp:1 high/High.h"},
        {"angle brackets", "low/Bad.cpp", "#include <high/High.h>\n", "low/Bad.cpp:1 high/High.h"},
        {"spaced directive", "low/Bad.cpp", "  #  include   \"high/High.h\"\n", "low/Bad.cpp:1 high/High.h"},
        {"'..' beside the file", "low/Bad.cpp", "#include \"../high/High.h\"\n", "low/Bad.cpp:1 high/High.h"},
        {"'..' from the root", "low/Bad.cpp", "#include \"low/../high/High.h\"\n", "low/Bad.cpp:1 high/High.h"},
        {"'./' from the root", "low/Bad.cpp", "#include \"./high/./High.h\"\n", "low/Bad.cpp:1 high/High.h"},
        {"name beside the file, into a nested leaf", "high/Side.h", "#include \"scene/Scene.h\"\n",
         "high/Side.h:1 high/scene/Scene.h"},
        {"parent leaf into its nested leaf", "high/High2.h", "#include \"high/scene/Scene.h\"\n",
         "high/High2.h:1 high/scene/Scene.h"},
        {"from a leaf's subfolder", "low/detail/Deep.h", "#include \"high/High.h\"\n",
         "low/detail/Deep.h:1 high/High.h"},
        {"into a leaf's subfolder", "low/Bad.cpp", "#include \"high/detail/Part.h\"\n",
         "low/Bad.cpp:1 high/detail/Part.h"},
        {".hpp", "low/Bad.hpp", "#include \"high/High.h\"\n", "low/Bad.hpp:1 high/High.h"},
        {".inl", "low/Bad.inl", "#include \"high/High.h\"\n", "low/Bad.inl:1 high/High.h"},
        {"a leaf includes a test header", "low/Bad.cpp", "#include \"tests/support/Fixture.h\"\n",
         "low/Bad.cpp:1 tests/support/Fixture.h"},
        {"a test", "tests/low/LowTests.cpp", "#include \"low/Low.h\"\n#include \"high/High.h\"\n",
         "tests/low/LowTests.cpp:2 high/High.h"},
        {"a test header, by what its includers link", "tests/support/Fixture.h",
         "#pragma once\n#include <high/High.h>\n", "tests/support/Fixture.h:2 high/High.h"},
        {"a program", "app/Tool.cpp", "#include \"high/High.h\"\n", "app/Tool.cpp:1 high/High.h"},
        {"a benchmark", "bench/LowBench.cpp", "#include \"../high/High.h\"\n", "bench/LowBench.cpp:1 high/High.h"},
        {"a fuzz target", "fuzz/LowFuzz.cpp", "#include <high/scene/Scene.h>\n",
         "fuzz/LowFuzz.cpp:1 high/scene/Scene.h"},
        {"after a string holding '/*'", "low/Bad.cpp", "const char* glob = \"low/*.h\";\n#include \"high/High.h\"\n",
         "low/Bad.cpp:2 high/High.h"},
        {"after a block comment", "low/Bad.cpp", "/* one\n#include \"high/High.h\"\n*/\n#include \"high/High.h\"\n",
         "low/Bad.cpp:4 high/High.h"},
        {"after a raw string", "low/Bad.cpp",
         "auto s = R\"x(\n#include \"high/High.h\"\n)x\";\n#include \"high/High.h\"\n", "low/Bad.cpp:4 high/High.h"},
    };
    // The whole list is compared with a single entry, so an include missed and an include reported
    // too often both fail.
    for (const Case& c : cases)
        EXPECT_EQ(ScanSmallTreeWith(c.file, c.text).violations, std::vector<std::string>{c.violation}) << c.kind;
}

TEST(Layering, AProjectHeaderIsIncludedByItsPathFromTheRootInQuotes)
{
    struct Case {
        const char* file;
        const char* text;
        // Unlike a violation, an entry here ends with the name as written, so that the reader can
        // find the spelling to change.
        std::vector<std::string> unrooted;
    };
    // In the first case <vector> and outside/Free.h resolve to nothing in the tree and are left
    // alone. The others all reach low/Low.h, which their files may include, so only the spelling
    // is at fault: brackets, a "..", a "./" or a name found beside the file.
    const Case cases[] = {
        {"high/X.cpp", "#include \"low/Low.h\"\n#include <vector>\n#include \"outside/Free.h\"\n", {}},
        {"high/X.cpp", "#include <low/Low.h>\n", {"high/X.cpp:1 low/Low.h"}},
        {"high/X.cpp", "#include \"../low/Low.h\"\n", {"high/X.cpp:1 ../low/Low.h"}},
        {"high/X.cpp", "#include \"low/./Low.h\"\n", {"high/X.cpp:1 low/./Low.h"}},
        {"low/X.cpp", "#include \"Low.h\"\n", {"low/X.cpp:1 Low.h"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanSmallTreeWith(c.file, c.text).unrooted, c.unrooted) << c.text;
}

} // namespace

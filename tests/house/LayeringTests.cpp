// The layering is checked, not only declared: every `#include "..."` of every leaf library must
// name a header of a leaf inside that leaf's link closure. The table of leaves and closures is
// written by the build (tests/CMakeLists.txt).

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Leaf folder -> the leaf folders it may include from (itself among them).
using LeafTable = std::map<std::string, std::set<std::string>>;

// Lines of "folder: closure folders...".
LeafTable ReadLeafTable(const fs::path& file)
{
    LeafTable table;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::set<std::string>& closure = table[line.substr(0, colon)];
        std::istringstream folders(line.substr(colon + 1));
        for (std::string folder; folders >> folder;)
            closure.insert(folder);
    }
    return table;
}

// The quoted includes of a file, in order.
std::vector<std::string> QuotedIncludes(const fs::path& file)
{
    std::vector<std::string> includes;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 1, "#") != 0)
            continue;
        const size_t directive = line.find_first_not_of(" \t", start + 1);
        if (directive == std::string::npos || line.compare(directive, 7, "include") != 0)
            continue;
        const size_t open = line.find('"', directive + 7);
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos)
            includes.push_back(line.substr(open + 1, close - open - 1));
    }
    return includes;
}

struct Scan {
    std::vector<std::string> violations; // "file includes header"
    size_t checked = 0;                  // includes of a leaf's header
};

// Every include, in the files directly inside each leaf folder, of a header whose folder is a leaf
// outside the including leaf's closure.
Scan FindUpwardIncludes(const fs::path& root, const LeafTable& table)
{
    Scan scan;
    for (const auto& [folder, closure] : table) {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ec)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            for (const std::string& include : QuotedIncludes(entry.path())) {
                const std::string headerFolder = fs::path(include).parent_path().generic_string();
                if (!table.contains(headerFolder))
                    continue;
                ++scan.checked;
                if (!closure.contains(headerFolder))
                    scan.violations.push_back(folder + "/" + entry.path().filename().string() + " includes " + include);
            }
        }
    }
    return scan;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(Layering, EveryLeafIncludesOnlyHeadersOfItsLinkClosure)
{
    const LeafTable table = ReadLeafTable(HOUSE_LEAF_TABLE);
    ASSERT_TRUE(table.contains("engine/core") && table.contains("app/compose")) << "no leaf table at " HOUSE_LEAF_TABLE;
    for (const auto& [folder, closure] : table) {
        EXPECT_TRUE(fs::is_directory(fs::path(HOUSE_SOURCE_DIR) / folder) || !closure.contains(folder))
            << folder << " is declared but missing";
    }

    const Scan scan = FindUpwardIncludes(HOUSE_SOURCE_DIR, table);
    EXPECT_GT(scan.checked, 100u);
    EXPECT_TRUE(scan.violations.empty()) << "includes outside the link closure:" << Lines(scan.violations);
}

TEST(Layering, AnIncludeFromALeafOutsideTheClosureIsNamedWithItsFile)
{
    Testing::TempFolder root;
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root.Path() / file).parent_path());
        std::ofstream(root.Path() / file) << text;
    };
    write("low/Low.h",
          "#pragma once\n#include <vector>\n#include \"low/Other.h\"\n  #  include \"high/High.h\" // upward\n");
    write("low/Low.cpp", "#include \"low/Low.h\"\n#include \"outside/Free.h\"\n");
    write("high/High.h", "#pragma once\n#include \"low/Low.h\"\n");
    write("high/Notes.txt", "#include \"high/../low/Low.h\"\n");
    const LeafTable table = {{"low", {"low"}}, {"high", {"high", "low"}}};

    const Scan scan = FindUpwardIncludes(root.Path(), table);
    EXPECT_EQ(scan.violations, std::vector<std::string>{"low/Low.h includes high/High.h"});
    EXPECT_EQ(scan.checked, 4u);
}

} // namespace

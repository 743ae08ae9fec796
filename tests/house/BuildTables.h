#pragma once

// The tables the build writes for the house tests (tests/CMakeLists.txt), one entry a line:
// "name: folders...", a leaf folder or a source file, then the leaf folders it may include from.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Testing {

using Folders = std::set<std::string>;

struct BuildTable {
    std::vector<std::string> names;           // in the order the build wrote them, each once
    std::map<std::string, Folders> foldersOf; // a name on several lines keeps what all of them allow
};

// Reads a table; lines without a colon are skipped. A missing file reads as an empty table.
BuildTable ReadBuildTable(const std::filesystem::path& file);
BuildTable ParseBuildTable(const std::string& text);

} // namespace Testing

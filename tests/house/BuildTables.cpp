/*
 * Reads lines such as `name: folder folder` into a table that lists names in the order they first
 * appear and gives each its folders. A name on several lines keeps just the folders common to all
 * of them.
 */
#include "tests/house/BuildTables.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Testing {

BuildTable ParseBuildTable(const std::string& text)
{
    BuildTable table;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Lines without a colon are skipped.
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = line.substr(0, colon);
        Folders folders;
        std::istringstream words(line.substr(colon + 1));
        for (std::string folder; words >> folder;)
            folders.insert(folder);
        auto [entry, fresh] = table.foldersOf.try_emplace(name, folders);
        if (fresh) {
            table.names.push_back(name);
            continue;
        }
        Folders common;
        // `a: x y` followed by `a: y z` leaves only y. The result is built aside because the
        // output may not overlap the inputs.
        std::ranges::set_intersection(entry->second, folders, std::inserter(common, common.end()));
        entry->second = std::move(common);
    }
    return table;
}

// A file that cannot be opened gives an empty table, not an error.
BuildTable ReadBuildTable(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseBuildTable(text.str());
}

} // namespace Testing

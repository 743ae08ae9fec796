#pragma once

// Comma-separated text into rows of cell texts, in the order of the lines and of the cells within
// a line. A cell ends at a comma; a cell that starts with a double quote runs to the closing
// quote, may hold commas and line breaks, and writes a quote as two quotes. Line breaks are "\n"
// or "\r\n"; empty lines give no row. Keeps no state between calls.

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

class CsvParser2 {
public:
    static std::vector<std::vector<std::string>> Parse(std::string_view input);
};

} // namespace Quorvane

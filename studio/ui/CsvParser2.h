#pragma once

// Comma-separated text into rows of values, in the order of the lines and of the values within a
// line. The text is read line by line (a line ends at "\n", "\r" or "\r\n"); a line with nothing
// on it gives a row with no values. A value that starts with a double quote may hold commas and
// line breaks (a break inside quotes is kept as "\r\n") and writes a quote as two quotes; text
// after its closing quote reopens it. A quote in the middle of an unquoted value is kept.
//
// The static Parse reads everything; the instance form can limit the values kept per row and drop
// the empty rows at the end. Neither keeps state between calls.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

using CsvRows = std::vector<std::vector<std::string>>;

class CsvParser2 {
public:
    static constexpr char CommaCharacter = ',';
    static constexpr char QuoteCharacter = '"';
    // The values kept per row when MaxColumnsToRead is 0 or less.
    static constexpr int DefaultMaxColumnsToRead = 1000;

    static CsvRows Parse(std::string_view input);

    // The rows of the reader's text, at most MaxColumnsToRead values a row, trimmed when asked.
    CsvRows Parse(std::istream& reader) const;

    // Drops the rows at the end whose values are all empty (all rows when none has a value).
    bool TrimTrailingEmptyLines = false;
    int MaxColumnsToRead = 0;
};

// The plain parser: the same rules, no column limit and no trimming.
class CsvParser {
public:
    static constexpr char CommaCharacter = ',';
    static constexpr char QuoteCharacter = '"';

    static CsvRows Parse(std::string_view input) { return CsvParser2::Parse(input); }
    CsvRows Parse(std::istream& reader) const;
};

} // namespace Quorvane

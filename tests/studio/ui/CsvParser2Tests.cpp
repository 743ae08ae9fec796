// Comma-separated text into rows of values.

#include "studio/ui/CsvParser2.h"

#include <gmock/gmock.h>

#include <sstream>

using Quorvane::CsvParser;
using Quorvane::CsvParser2;
using Quorvane::CsvRows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns comma-separated text into rows through the static calls and through an instance that reads
// a stream. One table of cases runs through all three forms, which must agree while the instance
// keeps its default settings. The last test covers what the instance adds, a column limit and the
// trimming of empty rows at the end.
TEST(CsvParser2, SplitsLinesAndCellsWithQuotedCells)
{
    // A comma at the end of a line opens one more empty cell, so the second line has four. The
    // final line break closes the last row without starting another.
    auto rows = CsvParser2::Parse("level,time\r\n1,\"a, b\",,\n\n2,\"say \"\"hi\"\"\",\"two\nlines\"\n");
    ASSERT_EQ(rows.size(), 4u) << "the empty line gives a row with no values";
    EXPECT_THAT(rows[0], ElementsAre("level", "time"));
    EXPECT_THAT(rows[1], ElementsAre("1", "a, b", "", ""));
    EXPECT_THAT(rows[2], IsEmpty());
    EXPECT_THAT(rows[3], ElementsAre("2", "say \"hi\"", "two\r\nlines"));
    EXPECT_THAT(CsvParser2::Parse("x"), ElementsAre(ElementsAre("x")));
    EXPECT_TRUE(CsvParser2::Parse("").empty());
}

TEST(CsvParser2, ReadsEachLineByTheStateTable)
{
    struct Case {
        const char* text;
        CsvRows rows;
    };
    // A break inside quotes is stored as \r\n whichever form it had. An unclosed quote also takes
    // the end of the text as a break, hence "open\r\n".
    const Case cases[] = {
        {"a,b", {{"a", "b"}}},
        {"a,", {{"a", ""}}},
        {",a", {{"", "a"}}},
        {"a\n\n", {{"a"}, {}}},
        {"\n", {{}}},
        {"a\rb\r\nc", {{"a"}, {"b"}, {"c"}}},
        {"\"x, y\",z", {{"x, y", "z"}}},
        {"ab\"cd", {{"ab\"cd"}}},
        {"\"a\"\"b\"", {{"a\"b"}}},
        {"\"one\ntwo\"", {{"one\r\ntwo"}}},
        {"\"one\r\ntwo\",x", {{"one\r\ntwo", "x"}}},
        // Text after a closing quote reopens the value: the comma and the break belong to it.
        {"\"ab\"cd,e\nf\"", {{"abcd,e\r\nf"}}},
        {"\"open", {{"open\r\n"}}},
        {"\"\"", {{""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(CsvParser2::Parse(c.text), c.rows);
        EXPECT_EQ(CsvParser::Parse(c.text), c.rows);
        std::istringstream reader(c.text);
        EXPECT_EQ(CsvParser2().Parse(reader), c.rows) << "the instance form keeps every row without trimming";
    }
}

TEST(CsvParser2, TheInstanceFormLimitsColumnsAndTrimsTrailingEmptyRows)
{
    const std::string text = "a,b,c\n,,\nd\n\n,\n";
    CsvParser2 parser;
    parser.MaxColumnsToRead = 2;
    std::istringstream limited(text);
    // The limit drops "c" and the third empty cell, but no row.
    EXPECT_EQ(parser.Parse(limited), (CsvRows{{"a", "b"}, {"", ""}, {"d"}, {}, {"", ""}}));

    // Zero lifts the limit, so all three columns return.
    parser.MaxColumnsToRead = 0;
    parser.TrimTrailingEmptyLines = true;
    std::istringstream trimmed(text);
    // The row of empty cells before "d" stays because a value follows it.
    EXPECT_EQ(parser.Parse(trimmed), (CsvRows{{"a", "b", "c"}, {"", "", ""}, {"d"}}))
        << "only the empty rows after the last value go";
    std::istringstream blank("\n,\n\n");
    EXPECT_THAT(parser.Parse(blank), IsEmpty());

    // 1500 commas separate 1501 empty cells.
    std::string wide(1500, ',');
    std::istringstream wideReader(wide);
    EXPECT_EQ(CsvParser2().Parse(wideReader).at(0).size(), 1000u) << "the default limit";
    EXPECT_EQ(CsvParser2::Parse(wide).at(0).size(), 1501u) << "the static form has no limit";
}

} // namespace

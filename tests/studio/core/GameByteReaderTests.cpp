// Text read out of bytes: lines, key/value files and comma-separated rows with their quoting.

#include "studio/core/GameByteReader.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Quorvane::GameByteReader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Test text goes in as raw bytes, one per char, so control bytes and multi-byte letters reach the
// reader unchanged. The tests then pull lines, a dictionary or rows out of it, and each read moves
// the reader on through its buffer until nothing is left.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Every row the reader gives, each copied out of the shared list before the next read.
Rows ReadAllRows(const std::string& text)
{
    GameByteReader reader(Bytes(text));
    Rows rows;
    // A null row ends the loop. That happens at the end of the data and also when a quote is never
    // closed, so such a text yields no row at all, not even its finished cells.
    while (auto* row = reader.ReadCSV()) {
        std::vector<std::string> cells;
        for (int i = 0; i < row->size; ++i)
            cells.push_back((*row)[i]);
        rows.push_back(cells);
    }
    return rows;
}

struct CsvCase {
    const char* name;
    std::string text;
    Rows rows;
};

} // namespace

TEST(GameByteReader, ReadsCsvRowsByItsCellRules)
{
    // An empty list of rows means the very first read returned null. CR and LF each count as a
    // line end, which is why a CR LF inside quotes becomes two line breaks in the cell.
    const CsvCase cases[] = {
        {"three cells", "a,b,c", {{"a", "b", "c"}}},
        {"empty middle cell", "a,,c", {{"a", "", "c"}}},
        {"trailing comma adds no cell", "a,b,", {{"a", "b"}}},
        {"quoted comma and doubled quote", "\"x,y\"\"z\"", {{"x,y\"z"}}},
        {"quoted cell over two lines", "\"ab\ncd\",e", {{"ab\ncd", "e"}}},
        {"quoted cell over a CR LF keeps an empty line", "\"ab\r\ncd\"", {{"ab\n\ncd"}}},
        {"quoted last cell ends the row at once", "x,\"q\"\ny", {{"x", "q"}, {"y"}}},
        {"text after a closing quote", "\"ab\"c,d", {{"ab", "ab\"c", "d"}}},
        {"control bytes skipped, spaces kept", "\n\r\t\x01  a,b", {{"  a", "b"}}},
        {"escaped line break is text", "a\\nb,\"c\\nd\"", {{"a\nb", "c\nd"}}},
        {"rows over CR LF lines", "h1,h2\r\n\r\nr1,r2\r\n", {{"h1", "h2"}, {"r1", "r2"}}},
        {"a quote left open to the end", "a,\"bc", {}},
        {"empty buffer", "", {}},
        {"only control bytes", "\r\n\t\n", {}},
    };
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAllRows(c.text), c.rows);
    }
}

TEST(GameByteReader, ReadsKeyValueLinesSkippingCommentsAndHalfEntries)
{
    // Keys and values are trimmed, and a written backslash-n becomes a real line break. Only the
    // first equals sign splits, so "sum = a=b" gives the value "a=b". Of two entries with the same
    // key the later one wins, here "2" over "1".
    GameByteReader reader(Bytes("// title = comment\n"
                                "  title = Hello\\nWorld  \r\n"
                                "= no key\n"
                                "no value =\n"
                                "no equals sign\n"
                                "count=1\n"
                                "count = 2\n"
                                "sum = a=b\n"));
    EXPECT_THAT(reader.ReadDictionary(),
                UnorderedElementsAre(Pair("title", "Hello\nWorld"), Pair("count", "2"), Pair("sum", "a=b")));
    EXPECT_FALSE(reader.canRead());

    EXPECT_THAT(GameByteReader(Bytes("\r\n\x02")).ReadDictionary(), IsEmpty());
    // A reader with no buffer behaves like one with nothing to read and gives an empty dictionary.
    EXPECT_THAT(GameByteReader(nullptr).ReadDictionary(), IsEmpty());
}

TEST(GameByteReader, LinesEndAtCrOrLfAndSkippingDecidesWhatTheLfOfACrLfGives)
{
    // Without skipping, the CR ends "one" and the LF then ends an empty line of its own. An empty
    // string is thus a real line, and only nullopt marks the end of the data.
    GameByteReader kept(Bytes("one\r\ntwo"));
    EXPECT_EQ(kept.ReadLine(false), "one");
    EXPECT_EQ(kept.ReadLine(false), "");
    EXPECT_EQ(kept.ReadLine(false), "two");
    EXPECT_EQ(kept.ReadLine(false), std::nullopt);

    // By default the control bytes before a line are dropped, here the LF and the tab ahead of
    // "two". The LF left at the end is used up the same way and gives nullopt, not an empty line.
    GameByteReader skipped(Bytes("one\r\n\ttwo\r\n"));
    EXPECT_EQ(skipped.ReadLine(), "one");
    EXPECT_EQ(skipped.ReadLine(), "two");
    EXPECT_EQ(skipped.ReadLine(), std::nullopt);
    EXPECT_FALSE(skipped.canRead());

    const std::vector<uint8_t> text = Bytes("héllo");
    // Start and length count bytes, not letters: the "é" takes the two bytes after the "h".
    EXPECT_EQ(GameByteReader::ReadLine(text, 1, 2), "é");
}

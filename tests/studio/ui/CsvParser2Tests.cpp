// Comma-separated text into rows of cells.

#include "studio/ui/CsvParser2.h"

#include <gmock/gmock.h>

using Quorvane::CsvParser2;
using testing::ElementsAre;

namespace {

TEST(CsvParser2, SplitsLinesAndCellsWithQuotedCells)
{
    auto rows = CsvParser2::Parse("level,time\r\n1,\"a, b\",,\n\n2,\"say \"\"hi\"\"\",\"two\nlines\"\n");
    ASSERT_EQ(rows.size(), 3u) << "the empty line gives no row";
    EXPECT_THAT(rows[0], ElementsAre("level", "time"));
    EXPECT_THAT(rows[1], ElementsAre("1", "a, b", "", ""));
    EXPECT_THAT(rows[2], ElementsAre("2", "say \"hi\"", "two\nlines"));
    EXPECT_THAT(CsvParser2::Parse("x"), ElementsAre(ElementsAre("x")));
    EXPECT_TRUE(CsvParser2::Parse("").empty());
}

} // namespace

// Tuples of one to eight items, and pairs.

#include "framework/core/Tuple.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Vostrel;

namespace {

TEST(Tuple, ComparesStructurally)
{
    auto t = Tuple<>::Create(1, "a");
    EXPECT_TRUE(t == Tuple<>::Create(1, std::string("a")));
    EXPECT_EQ(t.GetHashCode(), Tuple<>::Create(1, std::string("a")).GetHashCode());
    EXPECT_FALSE(t == Tuple<>::Create(1, std::string("b")));
    EXPECT_EQ(Tuple<>::Create(7).GetHashCode(), 7) << "one item hashes as the item";
    EXPECT_EQ(Tuple<>::Create(std::shared_ptr<int>()).GetHashCode(), 0);

    EXPECT_EQ(t.CompareTo(nullptr), 1);
    EXPECT_LT(Tuple<>::Create(1, 5).CompareTo(Tuple<>::Create(2, 0)), 0);
    EXPECT_GT(Tuple<>::Create(1, 5).CompareTo(Tuple<>::Create(1, 4)), 0);
    EXPECT_LT(Tuple<>::Create(std::optional<int>(), 9).CompareTo(Tuple<>::Create(std::optional<int>(0), 0)), 0)
        << "an empty item comes first";
}

TEST(Tuple, CombinesItemHashesInAFixedTree)
{
    EXPECT_EQ(Tuple<>::Create(1, 2).GetHashCode(), 35);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3).GetHashCode(), 1152);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4).GetHashCode(), 1252);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5).GetHashCode(), 41313);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5, 6).GetHashCode(), 41415);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5, 6, 7).GetHashCode(), 46176);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8).GetHashCode(), 46216);
    EXPECT_EQ(Tuple<>::Create(INT_MAX, 1).GetHashCode(), 2147483614) << "the multiplication wraps";
}

TEST(Tuple, PrintsFlat)
{
    EXPECT_EQ(Tuple<>::Create(1, std::shared_ptr<int>()).ToString(), "(1, )");
    auto eight = Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(eight.ToString(), "(1, 2, 3, 4, 5, 6, 7, 8)");
    EXPECT_EQ(eight.Rest().Item1(), 8);
    EXPECT_EQ(Tuple<>::Create(true, 2.5).ToString(), "(True, 2.5)");
}

TEST(Pair, IsEqualOnlyToItself)
{
    Pair<int, std::string> a(1, "x");
    Pair<int, std::string> b(1, "x");
    EXPECT_NE(&a, &b);
    static_assert(!std::equality_comparable<Pair<int, int>>, "pairs have no value equality");
    Pair<int, int> empty;
    EXPECT_EQ(empty.First, 0);
    a.Second = std::string("y"); // a literal assigned here makes g++ 12 at -O3 warn (-Wrestrict)
    EXPECT_EQ(a.Second, "y");
}

} // namespace

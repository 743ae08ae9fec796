/*
 * Checks the sequence helpers for sums, maxima, hashes, searches, distinct items, dictionaries and
 * sorting. The first group works out a single result at once, and the tests fix what it is for
 * empty, null, NaN and overflowing input. SelectDistinct and the ordered sequences instead refer
 * to their source and do the work on each walk, so the tests change the source afterwards and
 * expect the change to show. That source must outlive the sequence.
 */
#include "framework/core/EnumerableExtensions.h"
#include "framework/core/OrderedEnumerable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

using namespace Vostrel;
using ::testing::ElementsAre;

namespace {

// The hash is simply the value, so expected hashes can be worked out by hand. A default Item has
// value 0, which is what a missing dictionary key answers below.
struct Item {
    std::string key;
    int value = 0;
    int32_t GetHashCode() const { return value; }
};

TEST(EnumerableExtensions, SumsAndMaximaOnEmptyAndOverflowingInput)
{
    const std::vector<int> none;
    const std::vector<double> noDoubles;
    EXPECT_EQ(EnumerableExtensions::Sum(none), 0);
    // An empty sequence gives the lowest value of the type, so the result cannot be told apart
    // from a sequence that really holds that value.
    EXPECT_EQ(EnumerableExtensions::Max(none), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(EnumerableExtensions::Max(noDoubles), -1.7976931348623157E+308);
    // The sum wraps around in 32 bits: 2147483647 + 1 becomes -2147483648.
    EXPECT_EQ(EnumerableExtensions::Sum(std::vector<int>{2147483647, 1}), -2147483648);
    // NaN is skipped at the start as well as at the end. Plain comparison with a leading NaN would
    // be false each time and leave it as the result.
    EXPECT_EQ(EnumerableExtensions::Max(std::vector<double>{std::nan(""), 2.0, std::nan("")}), 2.0);
    const std::vector<Item> items = {{"a", 3}, {"b", 9}, {"c", -1}};
    EXPECT_EQ(EnumerableExtensions::Sum(items, [](const Item& i) { return i.value; }), 11);
    EXPECT_EQ(EnumerableExtensions::Max(items, [](const Item& i) { return i.value; }), 9);
    EXPECT_EQ(EnumerableExtensions::Aggregate(items, std::string(">"),
                                              [](std::string acc, const Item& i) { return acc + i.key; }),
              ">abc");
}

TEST(EnumerableExtensions, CalculateHash)
{
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<int>{}), 0);
    // A null entry counts as 0 and is not dereferenced.
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<std::shared_ptr<Item>>{nullptr}), 0);
    // The result equals 1 * 31 + 2. Plain integers 1 and 2 give the same, as they hash to
    // themselves.
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<Item>{{"x", 1}, {"y", 2}}), 33);
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<int>{1, 2}), 33);
}

TEST(EnumerableExtensions, FirstIndexStopsAtTheFirstMatch)
{
    const std::vector<int> values = {1, 2, 7, 4, 7};
    int calls = 0;
    EXPECT_EQ(EnumerableExtensions::FirstIndex(values,
                                               [&calls](int v) {
                                                   ++calls;
                                                   return v == 7;
                                               }),
              2);
    // The values 1, 2 and 7 are tested; the 4 and the second 7 are never reached.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(EnumerableExtensions::FirstIndex(std::vector<int>{}, [](int) { return true; }), -1);
}

TEST(EnumerableExtensions, SelectDistinctKeepsFirstOfEachKeyAndIsLazy)
{
    std::vector<Item> items = {{"a", 1}, {"b", 1}, {"a", 2}, {"c", 1}, {"b", 2}};
    auto distinct = EnumerableExtensions::SelectDistinct(items, [](const Item& i) { return i.key; });
    std::vector<std::string> seen;
    for (const Item& i : distinct)
        seen.push_back(i.key + std::to_string(i.value));
    // The later items a2 and b2 have keys already seen, so they are left out.
    EXPECT_THAT(seen, ElementsAre("a1", "b1", "c1"));
    // Inserting may move the vector's storage, so the sequence must find its start again on each
    // walk and may not keep old iterators.
    items.insert(items.begin(), Item{"d", 7});
    EXPECT_EQ(distinct.ToList().front().key, "d");
}

TEST(EnumerableExtensions, ToDefaultingDictionaryKeepsTheLaterItem)
{
    const std::vector<Item> items = {{"a", 1}, {"a", 2}};
    auto byKey = EnumerableExtensions::ToDefaultingDictionary(items, [](const Item& i) { return i.key; });
    // Both items have the key "a"; the later one replaces the earlier and no error is raised.
    EXPECT_EQ(byKey.Get("a").value, 2);
    EXPECT_EQ(byKey.Get("z").value, 0);
    // This form also picks the stored value and names the default, here -1, for missing keys.
    auto values = EnumerableExtensions::ToDefaultingDictionary(
        items, [](const Item& i) { return i.key; }, [](const Item& i) { return i.value; }, -1);
    EXPECT_EQ(values.Get("a"), 2);
    EXPECT_EQ(values.Get("z"), -1);
}

TEST(OrderedEnumerable, ThenByBreaksTiesAndSeesSourceChanges)
{
    std::vector<Item> items = {{"b", 1}, {"a", 2}, {"c", 1}, {"a", 1}};
    auto byValue = OrderedEnumerable<Item>::OrderBy(items, [](const Item& i) { return i.value; });
    // The three items with value 1 are tied and go by key in reverse, c, b, a. The item with value
    // 2 comes last whatever its key.
    auto ordered = ThenByDescending(byValue, [](const Item& i) { return i.key; });
    std::vector<std::string> seen;
    for (const Item& i : ordered)
        seen.push_back(i.key + std::to_string(i.value));
    EXPECT_THAT(seen, ElementsAre("c1", "b1", "a1", "a2"));

    // Starts again from byValue, which the descending order above must have left unchanged.
    auto ascending = ThenBy(byValue, [](const Item& i) { return i.key; });
    // Added after the order was set up, yet listed first, because sorting happens when the
    // sequence is walked.
    items.push_back({"0", 0});
    std::vector<std::string> again;
    for (const Item& i : ascending)
        again.push_back(i.key + std::to_string(i.value));
    EXPECT_THAT(again, ElementsAre("00", "a1", "b1", "c1", "a2"));
}

} // namespace

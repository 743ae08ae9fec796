/*
 * Checks what each kind of dictionary does when a read finds no key: answer a default, run a
 * mapper, run it once and keep the result, or create an entry. The tests use Count, At and the
 * number of mapper calls to tell whether such a read changed the map. The last test covers the
 * order in which a plain Dictionary lists its entries.
 */
#include "framework/core/DictionaryMappers.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vostrel;

namespace {

TEST(DefaultingDictionary, MissingKeyAnswersTheCurrentDefaultWithoutStoring)
{
    DefaultingDictionary<std::string, int> map(0);
    map.Set("a", 1);
    EXPECT_EQ(map.Get("missing"), 0);
    EXPECT_EQ(map.Count(), 1);
    map.SetDefault(5);
    // The default is looked up at the time of the read, so the new one applies to a key that was
    // already missed.
    EXPECT_EQ(map["missing"], 5);
    EXPECT_EQ(map["a"], 1);
    // At ignores the default and throws, which also proves that the earlier reads stored nothing.
    EXPECT_THROW(map.At("missing"), KeyNotFoundError);
}

TEST(DefaultingDictionary, AddIfMissingKeepsAPresentValue)
{
    DefaultingDictionary<std::string, int> map;
    EXPECT_TRUE(map.AddIfMissing("a", 1));
    EXPECT_FALSE(map.AddIfMissing({"a", 2}));
    EXPECT_EQ(map.Get("a"), 1);
    EXPECT_THROW(map.Add("a", 3), ArgumentError);
}

TEST(DictionaryMapper, RunsTheMapperOnEveryMissingRead)
{
    int calls = 0;
    DictionaryMapper<std::string, std::string> map([&calls](const std::string& key) {
        ++calls;
        return key;
    });
    map.Set("menu", "MainMenu");
    EXPECT_EQ(map.Get("menu"), "MainMenu");
    EXPECT_EQ(map.Get("Level1"), "Level1");
    EXPECT_EQ(map.Get("Level1"), "Level1");
    // Only the two reads of "Level1" reach the mapper; "menu" is stored and bypasses it. As
    // results are not kept, Count stays at 1.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(map.Count(), 1);

    DictionaryMapper<std::string, int> empty;
    // Without a mapper a missing key answers the value type's default.
    EXPECT_EQ(empty.Get("x"), 0);
}

TEST(CachedMapper, RunsTheMapperOncePerKey)
{
    int calls = 0;
    CachedMapper<int, int> map([&calls](const int& key) {
        ++calls;
        return key * 2;
    });
    EXPECT_EQ(map.Get(3), 6);
    EXPECT_EQ(map.Get(3), 6);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(map.ContainsKey(3));
}

TEST(AutoDictionaryAndIndex, MissingReadCreatesAndStores)
{
    AutoDictionary<std::string, int> counts;
    // Get returns a reference to the stored entry, created as 0, so the additions land in the map:
    // 0 + 2 + 1 = 3.
    counts.Get("a") += 2;
    counts.Get("a") += 1;
    EXPECT_EQ(counts.At("a"), 3);

    Index<std::string, int> index;
    index.Get("odd").push_back(1);
    index.Get("odd").push_back(3);
    EXPECT_EQ(index.Get("odd"), (std::vector<int>{1, 3}));
    // This read alone creates "even", which is why Count is 2 below.
    EXPECT_TRUE(index.Get("even").empty());
    EXPECT_EQ(index.Count(), 2);
}

TEST(Dictionary, EnumeratesInFirstInsertionOrderAndKeepsOrderOnRemove)
{
    Dictionary<std::string, int> map;
    map.Set("c", 1);
    map.Set("a", 2);
    map.Set("b", 3);
    // Replacing a value keeps the key's first position, so "c" stays in front with the value 4.
    map.Set("c", 4);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    map.Set("d", 5);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"c", "b", "d"}));
    EXPECT_EQ(map.At("b"), 3);
    EXPECT_EQ(map.Values(), (std::vector<int>{4, 3, 5}));
}

} // namespace

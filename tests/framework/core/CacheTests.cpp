/*
 * Exercises the two cache templates through a fixture whose factory appends "!" to the key and
 * counts its calls, and whose destroyer records the text of evicted values. Eviction weighs how
 * often an entry was requested over time, so the tests move the engine clock by hand between
 * requests. The recorded evictions, the holder counts and the remaining keys then show which entry
 * was chosen. The last test swaps in factories of its own, one that throws and one that is null.
 */
#include "framework/core/Cache.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vostrel::MapCache;
using Vostrel::SortedCache;

namespace {

class CacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is global state, so it is reset on both sides of a test; otherwise frames from
        // one test would change the frequencies in the next.
        Engine::Time::Reset();
        factory = [this](const std::string& key) {
            ++m_made;
            return std::make_shared<std::string>(key + "!");
        };
        // The text is copied out, so it can be checked after the cache has let go of the value.
        destroyer = [this](const std::shared_ptr<std::string>& value) { m_destroyed.push_back(*value); };
    }
    void TearDown() override { Engine::Time::Reset(); }
    static void NextFrame() { Engine::Time::BeginFrame(0.1f); }

    int m_made = 0;
    std::vector<std::string> m_destroyed;
    std::function<std::shared_ptr<std::string>(const std::string&)> factory;
    std::function<void(const std::shared_ptr<std::string>&)> destroyer;
};

TEST_F(CacheTest, EvictsTheLeastRequestedUnheldEntry)
{
    MapCache<std::string, std::string> cache(factory, destroyer, 2);
    cache.Get("A", false);
    cache.Get("B", false);
    NextFrame();
    cache.Get("A", false);
    NextFrame();
    cache.Get("A", false);
    NextFrame();
    // By now A has three requests and B one over the same span. The cache is at its limit of 2, so
    // inserting C pushes out B.
    EXPECT_EQ(*cache.Get("C", false), "C!");
    EXPECT_EQ(m_destroyed, std::vector<std::string>{"B!"});
    EXPECT_TRUE(cache.ContainsKey("A"));
    EXPECT_FALSE(cache.ContainsKey("B"));
    EXPECT_TRUE(cache.ContainsKey("C"));
    EXPECT_EQ(cache.Count(), 2);
}

TEST_F(CacheTest, GrowsPastMaxSizeWhenNothingCanGo)
{
    // All made in the current frame: infinite frequency, never chosen.
    MapCache<std::string, std::string> sameFrame(factory, destroyer, 2);
    sameFrame.Get("A", false);
    sameFrame.Get("B", false);
    sameFrame.Get("C", false);
    EXPECT_EQ(sameFrame.Count(), 3);

    // All held.
    SortedCache<std::string, std::string> held(factory, destroyer, 2);
    held.Get("A", true);
    held.Get("B", true);
    NextFrame();
    // The frame step gave A and B finite frequencies, so only their holder counts of 1 still
    // protect them.
    held.Get("C", false);
    EXPECT_EQ(held.Count(), 3);
    EXPECT_TRUE(m_destroyed.empty());

    // Once released, the held entry can go at the next insertion.
    held.Release("A");
    NextFrame();
    // C is unheld too, but it is one frame younger than A with the same single request, so A has
    // the lower frequency. One insertion evicts one entry, even with 3 entries over a limit of 2.
    held.Get("D", false);
    EXPECT_EQ(m_destroyed, std::vector<std::string>{"A!"});
}

TEST_F(CacheTest, HolderCountsHaveNoFloor)
{
    SortedCache<std::string, std::string> cache(factory, destroyer, 1);
    auto a = cache.Get("A", true);
    // Releasing an unknown key is ignored.
    cache.Release("missing");
    cache.Release(a);
    cache.Release(a); // now -1: protected for good
    EXPECT_EQ(cache.Entry("A")->RefCount(), -1);
    NextFrame();
    // A count of exactly 0 makes an entry evictable. A went 1, 0, -1, so the cache grows past its
    // limit of 1 instead.
    cache.Get("B", false);
    EXPECT_TRUE(m_destroyed.empty());
    EXPECT_TRUE(cache.ContainsKey("A"));
}

TEST_F(CacheTest, ReleaseByValueMatchesIdentityNotEquality)
{
    MapCache<std::string, std::string> cache(factory, destroyer, 5);
    auto a = cache.Get("A", true);
    // Equal text in a separate object is not the cached value, so the count stays at 1.
    cache.Release(std::make_shared<std::string>("A!"));
    EXPECT_EQ(cache.Entry("A")->RefCount(), 1);
    cache.Release(a);
    EXPECT_EQ(cache.Entry("A")->RefCount(), 0);
}

TEST_F(CacheTest, AddKeepsAPresentValueAndCountsNothing)
{
    MapCache<std::string, std::string> cache(factory, destroyer, 5);
    auto original = std::make_shared<std::string>("first");
    cache.Add("k", original);
    cache.Add("k", std::make_shared<std::string>("second"));
    cache.Add("k");
    EXPECT_EQ(cache.Get("k", false), original);
    // The repeated Adds leave the count alone; what the first Add stored plus the one Get make 2.
    EXPECT_EQ(cache.Entry("k")->RequestCount(), 2);
    EXPECT_EQ(m_made, 0);
    std::shared_ptr<std::string> out;
    EXPECT_FALSE(cache.TryGetValue("absent", out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(CacheTest, SortedCacheBreaksTiesByLowestKey)
{
    SortedCache<std::string, std::string> cache(factory, destroyer, 2);
    // "b" goes in first, so choosing "a" shows that key order, not insertion order, settles equal
    // frequencies.
    cache.Get("b", false);
    cache.Get("a", false);
    NextFrame();
    cache.Get("c", false);
    EXPECT_EQ(m_destroyed, std::vector<std::string>{"a!"});
}

TEST_F(CacheTest, FailingFactoryStoresNothingButKeepsTheEviction)
{
    int calls = 0;
    MapCache<std::string, std::string> cache(
        [&calls](const std::string& key) -> std::shared_ptr<std::string> {
            if (++calls == 2)
                throw std::runtime_error("no " + key);
            return std::make_shared<std::string>(key);
        },
        destroyer, 1);
    cache.Get("A", false);
    NextFrame();
    // The eviction happens before the factory runs. When the second call throws, A is already gone
    // and B was not stored, which leaves the cache empty.
    EXPECT_THROW(cache.Get("B", false), std::runtime_error);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(m_destroyed, std::vector<std::string>{"A"});

    // A null factory is accepted at construction; the error comes when a missing key has to be
    // made.
    MapCache<std::string, std::string> noFactory(nullptr);
    EXPECT_THROW(noFactory.Get("x", false), Vostrel::NullReferenceError);
}

} // namespace

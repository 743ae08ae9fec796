/*
 * Checks the engine's random sources: the shared Random, reseeded through InitState, the separate
 * SystemRandom objects, and CryptoRandomBytes. Random keeps one state for all callers, so its
 * tests seed it before they draw, which makes their results repeat from run to run. The
 * statistical and range checks therefore run over fixed sequences, while the unseeded generators
 * are only checked for giving different output.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

using namespace Engine;

namespace {

std::vector<float> DrawShared(int seed, int count)
{
    // Without this the second call would go on from where the first left the shared state, and
    // equal seeds would not give equal lists.
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Range(-1.0f, 1.0f));
        values.push_back(Random::Value());
    }
    return values;
}

} // namespace

TEST(Random, SameSeedGivesSameSequence)
{
    EXPECT_EQ(DrawShared(42, 50), DrawShared(42, 50));
    EXPECT_NE(DrawShared(42, 50), DrawShared(43, 50));
}

TEST(Random, IntegerRangeExcludesTopAndCoversTheRest)
{
    Random::InitState(7);
    std::array<int, 10> counts{};
    for (int i = 0; i < 100000; ++i) {
        const int value = Random::Range(-3, 7);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 7);
        // The range holds ten values, so -3 to 6 map to slots 0 to 9. The ASSERTs above leave the
        // test before a stray value could index outside the array.
        ++counts[value + 3];
    }
    // Every value comes up, and about equally often (10,000 each).
    for (int count : counts) {
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST(Random, IntegerRangeEdges)
{
    Random::InitState(1);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 4,294,967,295, more than an int can hold, so a width computed in int
        // would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds)
{
    // Seeds whose first draw lands exactly on an end of [0, 1].
    Random::InitState(19211250);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::InitState(74288162);
    EXPECT_EQ(Random::Value(), 1.0f);

    // Value() used up the first draw, so the seed is set again. Range must scale that same draw: 0
    // gives 2.5 and 1 gives 7.25.
    Random::InitState(19211250);
    EXPECT_EQ(Random::Range(2.5f, 7.25f), 2.5f);
    Random::InitState(74288162);
    EXPECT_EQ(Random::Range(2.5f, 7.25f), 7.25f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, FloatRangeStaysInsideInEitherOrder)
{
    Random::InitState(3);
    for (int i = 0; i < 20000; ++i) {
        // Neither 0.1 nor 0.3 is exact in binary, so rounding while scaling could step just past
        // an end.
        const float forward = Random::Range(0.1f, 0.3f);
        ASSERT_GE(forward, 0.1f);
        ASSERT_LE(forward, 0.3f);
        const float backward = Random::Range(10.0f, -10.0f);
        ASSERT_GE(backward, -10.0f);
        ASSERT_LE(backward, 10.0f);
    }
}

TEST(SystemRandom, SeededSequenceIsDeterministic)
{
    SystemRandom a(12345);
    SystemRandom b(12345);
    for (int i = 0; i < 100; ++i) {
        // Both generators must make the same calls in the same order, or their sequences drift
        // apart.
        const double x = a.NextDouble();
        ASSERT_EQ(x, b.NextDouble());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_EQ(a.Next(100, 999), b.Next(100, 999));
    }
    // Reseeding starts the same sequence again.
    a.Seed(12345);
    EXPECT_EQ(a.NextUInt64(), SystemRandom(12345).NextUInt64());
}

TEST(SystemRandom, DrawsStayInTheirRanges)
{
    SystemRandom random(99);
    for (int i = 0; i < 10000; ++i) {
        const int below = random.Next(3);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 3);
        ASSERT_GE(random.Next(), 0);
        const int ranged = random.Next(100, 999);
        ASSERT_GE(ranged, 100);
        ASSERT_LT(ranged, 999);
    }
    // Empty and negative ranges give a value instead of failing: 0 for a single bound, the lower
    // bound for a pair.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-4), 0);
    EXPECT_EQ(random.Next(10, 10), 10);
    EXPECT_EQ(random.NextBelow(1), 0u);
}

TEST(SystemRandom, DefaultSeedsDiffer)
{
    SystemRandom a;
    SystemRandom b;
    EXPECT_NE(a.NextUInt64(), b.NextUInt64());
}

TEST(SystemRandom, NextBytesFillsOddLengths)
{
    // 13 is a multiple of neither 4 nor 8, so filling by whole words would leave a remainder to
    // handle.
    std::vector<uint8_t> bytes(13, 0);
    SystemRandom(5).NextBytes(bytes);
    std::vector<uint8_t> again(13, 0);
    SystemRandom(5).NextBytes(again);
    EXPECT_EQ(bytes, again);
    EXPECT_NE(bytes, std::vector<uint8_t>(13, 0));
}

TEST(CryptoRandomBytes, GivesFreshBytesOfTheAskedLength)
{
    const auto a = CryptoRandomBytes(32);
    const auto b = CryptoRandomBytes(32);
    ASSERT_EQ(a.size(), 32u);
    ASSERT_EQ(b.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(CryptoRandomBytes(0).empty());
}

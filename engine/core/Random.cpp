/*
 * Produces repeatable random numbers from a four-word state and, separately, reads secure bytes
 * from the operating system. Seeding expands one integer into that state, and the integer, double
 * and byte draws all come down to NextUInt64, which advances it. The static Random calls share one
 * lazily built generator, so each draw shifts what later callers get. CryptoRandomBytes uses none
 * of this state.
 */
#include "engine/core/Random.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

int64_t ClockSeed()
{
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    uint64_t mix = static_cast<uint64_t>(now) ^ (counter.fetch_add(1) * 0x9e3779b97f4a7c15ull);
    return static_cast<int64_t>(SplitMix64(mix));
}

} // namespace

SystemRandom::SystemRandom() { Seed(ClockSeed()); }

SystemRandom::SystemRandom(int64_t seed) { Seed(seed); }

void SystemRandom::Seed(int64_t seed)
{
    uint64_t x = static_cast<uint64_t>(seed);
    // The mixing is one-to-one and x differs on each pass, so at most one word can be zero. An
    // all-zero state would yield zeros forever.
    for (uint64_t& word : m_state)
        word = SplitMix64(x);
}

uint64_t SystemRandom::NextUInt64()
{
    const uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

uint64_t SystemRandom::NextBelow(uint64_t bound)
{
    if (bound == 0)
        return 0;
    // Rejects the low end that would make some values one draw more likely than others.
    const uint64_t threshold = (0 - bound) % bound;
    // With bound 6 the threshold is 4: values 0 to 3 are redrawn, leaving a count divisible by 6.
    // A call may therefore use up more than one draw.
    for (;;) {
        const uint64_t value = NextUInt64();
        if (value >= threshold)
            return value % bound;
    }
}

int SystemRandom::Next() { return static_cast<int>(NextBelow(std::numeric_limits<int32_t>::max())); }

int SystemRandom::Next(int maxExclusive) { return maxExclusive <= 0 ? 0 : static_cast<int>(NextBelow(maxExclusive)); }

int SystemRandom::Next(int minInclusive, int maxExclusive)
{
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first because INT_MIN to INT_MAX spans 4294967295, which overflows int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextBelow(span)));
}

// Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
double SystemRandom::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

void SystemRandom::NextBytes(std::span<uint8_t> bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const uint64_t word = NextUInt64();
        // A short tail still uses a whole draw, so two 4-byte fills differ from one 8-byte fill.
        const size_t n = std::min(bytes.size() - i, sizeof word);
        std::memcpy(bytes.data() + i, &word, n);
        i += n;
    }
}

SystemRandom& Random::Shared()
{
    static SystemRandom generator;
    return generator;
}

void Random::InitState(int seed) { Shared().Seed(seed); }

int Random::Range(int min, int max) { return Shared().Next(min, max); }

float Random::Value()
{
    // 2^24 + 1 evenly spaced floats from 0 to 1, so both ends can come up.
    constexpr uint64_t kSteps = 1u << 24;
    return static_cast<float>(Shared().NextBelow(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max)
{
    const float t = Value();
    // Returned directly, since min + (max - min) can round to something other than max.
    if (t >= 1.0f)
        return max;
    const float value = min + (max - min) * t;
    // Rounding must not carry the result past either end.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

std::vector<uint8_t> CryptoRandomBytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    if (count == 0)
        return bytes;
    std::FILE* source = std::fopen("/dev/urandom", "rb");
    if (!source) {
        Debug::LogError("Random: cannot open /dev/urandom; no secure random bytes were produced");
        return {};
    }
    const size_t read = std::fread(bytes.data(), 1, count, source);
    std::fclose(source);
    // A partial read is discarded whole, so callers get either count bytes or none.
    if (read != count) {
        Debug::LogError("Random: /dev/urandom gave fewer bytes than asked; no secure random bytes were produced");
        return {};
    }
    return bytes;
}

} // namespace Engine

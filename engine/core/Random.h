#pragma once

// Random numbers. `Random` is the engine's one shared generator (seeded from the clock at start-up,
// reseeded with InitState so that a test or a replay draws the same numbers again). `SystemRandom`
// is a generator object of one's own, for code that must not disturb or depend on the shared one.
// Neither is fit for secrets; CryptoRandomBytes is. Main thread only for the shared generator.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// A seedable generator (xoshiro256** seeded through splitmix64). The same seed gives the same
// sequence on every machine and build.
class SystemRandom {
public:
    // Seeded from the clock and a per-process counter, so two made in the same instant differ.
    SystemRandom();
    explicit SystemRandom(int64_t seed);

    void Seed(int64_t seed);
    // A non-negative integer below INT32_MAX.
    int Next();
    // An integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // A double in [0, 1).
    double NextDouble();
    void NextBytes(std::span<uint8_t> bytes);
    // The raw 64-bit output.
    uint64_t NextUInt64();
    // An unbiased integer in [0, bound); 0 when bound is 0.
    uint64_t NextBelow(uint64_t bound);

private:
    uint64_t m_state[4]{};
};

class Random {
public:
    // Restarts the shared sequence from a seed.
    static void InitState(int seed);
    // An integer in [min, max), the top excluded; min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included (either order).
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();

    // The shared generator itself, for code that wants doubles or bytes from the same stream.
    static SystemRandom& Shared();
};

// `count` bytes from the operating system's secure source (/dev/urandom). Empty, with an error
// line, when the source cannot be read; never falls back to a predictable generator.
std::vector<uint8_t> CryptoRandomBytes(size_t count);

} // namespace Engine

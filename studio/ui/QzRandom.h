#pragma once

// Random picks for the scenes. The bounded ranges reseed the engine's shared generator from the
// platform's secure source first, so they change the shared sequence for every later user of it;
// Bool and RandomByWeight draw from the shared generator as it is.

#include <cstdint>
#include <vector>

namespace Quorvane {

class QzRandom {
public:
    // Four secure random bytes read as a little-endian signed integer.
    static int32_t GetRandomSeed();
    // min <= r < max.
    static int Range(int min, int max);
    // min..max, both ends included.
    static float Range(float min, float max);
    // A non-negative integer from a generator of its own.
    static int Range();
    static bool Bool();
    // The index picked with a chance in proportion to its weight; 0 for an empty list or weights
    // that are all zero.
    static int RandomByWeight(const std::vector<int>& weights);
};

} // namespace Quorvane

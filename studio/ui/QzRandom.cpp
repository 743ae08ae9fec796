/*
 * Draws random numbers from the engine's shared generator or from a temporary one, seeding from
 * cryptographic bytes.
 */
#include "studio/ui/QzRandom.h"

#include "engine/core/Random.h"

namespace Quorvane {

int32_t QzRandom::GetRandomSeed()
{
    const std::vector<uint8_t> bytes = Engine::CryptoRandomBytes(4);
    if (bytes.size() < 4)
        return static_cast<int32_t>(Engine::SystemRandom().Next());
    // The first byte is the lowest: 1, 2, 0, 0 gives 513. A high last byte makes the seed
    // negative.
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

int QzRandom::Range(int min, int max)
{
    // Reseeds the shared generator, which Bool and RandomByWeight then continue from.
    Engine::Random::InitState(GetRandomSeed());
    return Engine::Random::Range(min, max);
}

float QzRandom::Range(float min, float max)
{
    Engine::Random::InitState(GetRandomSeed());
    return Engine::Random::Range(min, max);
}

int QzRandom::Range() { return Engine::SystemRandom(GetRandomSeed()).Next(); }

bool QzRandom::Bool() { return Engine::Random::Range(0.0f, 2.0f) >= 1.0f; }

int QzRandom::RandomByWeight(const std::vector<int>& weights)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    const int r = Engine::Random::Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With weights 2, 3, 5 and r = 4 the sums run 2, 5, so index 1 is chosen.
        if (sum > r)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace Quorvane

#pragma once

// The plain baseline of the screen benches: a memcpy of as many bytes as the measured work
// produces, reported with the same bytes per second.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Bench {

inline void CopyBytesEachIteration(benchmark::State& state, size_t bytes)
{
    std::vector<uint8_t> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

} // namespace Bench

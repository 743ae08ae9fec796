// Signal dispatch against the plain loop it replaces: a vector of std::function called in order.
// The difference is the price of re-entrancy safety, once-listeners, owner checks and the
// exception guard around each listener.

#include "platform/ioc/Signal.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

class ScoreSignal : public Platform::Ioc::Signal<int> {};

void SignalDispatch(benchmark::State& state)
{
    ScoreSignal signal;
    int64_t sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        signal.AddListener([&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        signal.Dispatch(++value);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FunctionLoop(benchmark::State& state)
{
    std::vector<std::function<void(int)>> listeners;
    int64_t sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        listeners.emplace_back([&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (auto& listener : listeners)
            listener(value);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Listeners that belong to live engine-object handles are checked on every call.
void SignalDispatchWeakOwners(benchmark::State& state)
{
    ScoreSignal signal;
    int64_t sum = 0;
    auto owner = std::make_shared<int>(0);
    for (int64_t i = 0; i < state.range(0); ++i)
        signal.AddListener(std::weak_ptr<int>(owner), [&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        signal.Dispatch(++value);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(SignalDispatch)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(FunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(SignalDispatchWeakOwners)->Arg(10)->Arg(100);

BENCHMARK_MAIN();

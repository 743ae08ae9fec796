// The task queue's cost per instant task (queued, then run inside one frame with its start and
// done lines filtered out by the logger) and the frame dispatcher's Post throughput, each beside a
// plain vector of std::function calls doing the same work.

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/TarnDispatcher.h"
#include "framework/core/TaskQueue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<Engine::Runtime> MakeRuntime()
{
    auto dir = std::filesystem::temp_directory_path() / "taskqueue-bench";
    std::filesystem::create_directories(dir);
    return std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{dir / "data", dir / "assets"});
}

void BM_TaskQueueInstantTasks(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto* queue = Engine::SceneObject::Create("Queue")->AddComponent<Vostrel::TaskQueue>();
    runtime->Step(Frame);
    const int count = static_cast<int>(state.range(0));
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            queue->Enqueue([&sum, i]() { sum += i; }, "task");
        runtime->Step(Frame);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TaskQueueInstantTasks)->Arg(100)->Arg(1000);

void BM_DispatcherPost(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto* dispatcher = Engine::SceneObject::Create("Dispatcher")->AddComponent<Vostrel::TarnDispatcher>();
    runtime->Step(Frame);
    const int count = static_cast<int>(state.range(0));
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            dispatcher->Post([&sum, i]() { sum += i; }, 1);
        runtime->Step(Frame);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DispatcherPost)->Arg(100)->Arg(1000);

// The floor: the same closures pushed into a vector and called in order.
void BM_PlainFunctionVector(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    int sum = 0;
    std::vector<std::function<void()>> calls;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            calls.push_back([&sum, i]() { sum += i; });
        for (auto& call : calls)
            call();
        calls.clear();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainFunctionVector)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();

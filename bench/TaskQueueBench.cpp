// The task queue's cost per instant task (queued, then run inside one frame with its start and
// done lines filtered out by the logger) and the frame dispatcher's Post throughput, each beside a
// plain vector of std::function calls doing the same work; the queue also beside a plain deque of
// shared task objects that each carry a handle and a name, as the queue's tasks do.

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/TarnDispatcher.h"
#include "framework/core/TaskQueue.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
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

// The fair floor: what a queue handing out task handles has to do at the least. Each task is a
// shared object with its action and its name, queued in a deque, its handle returned to the caller
// (and dropped there, as the bench's caller does), then taken from the front and run.
void BM_PlainSharedTaskDeque(benchmark::State& state)
{
    struct PlainTask {
        std::function<void()> action;
        std::string name;
        bool done = false;
    };
    const int count = static_cast<int>(state.range(0));
    int sum = 0;
    std::deque<std::shared_ptr<PlainTask>> tasks;
    auto enqueue = [&tasks](std::function<void()> action, std::string name) {
        auto task = std::make_shared<PlainTask>(PlainTask{std::move(action), std::move(name)});
        tasks.push_back(task);
        return task;
    };
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(enqueue([&sum, i]() { sum += i; }, "task").get());
        while (!tasks.empty()) {
            std::shared_ptr<PlainTask> task = std::move(tasks.front());
            tasks.pop_front();
            task->action();
            task->done = true;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainSharedTaskDeque)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();

// Per-frame cost of the engine's update loop and routine runner, each beside a plain loop that does
// the same number of virtual calls or coroutine resumptions without the engine around it.

#include "engine/core/Debug.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Sets up its objects or routines before the timed loop, so an iteration holds either one
// Runtime::Step or one pass over a vector. Empty updates have two baselines: the engine's own
// components called directly, and bare structs with no engine base. The gap between those two
// shows what the component objects themselves cost, apart from the frame around them. Routines
// have one baseline, which resumes the same Forever coroutine by hand.
class Empty : public Engine::Component {
public:
    // The compiler barrier gives the empty body something to keep, so the calls can't be optimized
    // away.
    void Update() override { benchmark::ClobberMemory(); }
};

struct PlainBase {
    // Needed because the objects are deleted through unique_ptr<PlainBase>.
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainEmpty : PlainBase {
    void Update() override { benchmark::ClobberMemory(); }
};

std::unique_ptr<Engine::Runtime> MakeRuntime()
{
    auto dir = std::filesystem::temp_directory_path() / "house-bench";
    return std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{dir, dir});
}

void BM_FrameWithEmptyUpdates(benchmark::State& state)
{
    // Declared before the runtime so that it is destroyed after it and still captures during the
    // runtime's teardown.
    Engine::LogCapture quiet;
    auto runtime = MakeRuntime();
    for (int i = 0; i < state.range(0); ++i)
        Engine::SceneObject::Create("O")->AddComponent<Empty>();
    // One untimed frame first, so first-frame work stays out of the measurement.
    runtime->Step(1.0f / 60);
    for (auto _ : state)
        runtime->Step(1.0f / 60);
    // Counts one item per component per frame: 100 iterations with 10000 components give 1000000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000);

// The same components, called straight from a vector.
void BM_PlainVirtualLoopOverTheSameComponents(benchmark::State& state)
{
    Engine::LogCapture quiet;
    auto runtime = MakeRuntime();
    std::vector<Engine::Component*> objects;
    for (int i = 0; i < state.range(0); ++i)
        objects.push_back(Engine::SceneObject::Create("O")->AddComponent<Empty>());
    for (auto _ : state)
        for (auto* o : objects)
            o->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoopOverTheSameComponents)->Arg(10000);

void BM_PlainVirtualLoop(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < state.range(0); ++i)
        objects.push_back(std::make_unique<PlainEmpty>());
    for (auto _ : state)
        for (auto& o : objects)
            o->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

// Never finishes, so the number of live routines stays constant however many iterations run.
Engine::Routine Forever()
{
    while (true)
        co_yield nullptr;
}

void BM_RunnerResumesSuspendedRoutines(benchmark::State& state)
{
    Engine::LogCapture quiet;
    auto runtime = MakeRuntime();
    for (int i = 0; i < state.range(0); ++i)
        runtime->Routines().Start(Forever());
    for (auto _ : state)
        runtime->Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunnerResumesSuspendedRoutines)->Arg(1000);

void BM_PlainResumeLoop(benchmark::State& state)
{
    std::vector<Engine::Routine> routines;
    for (int i = 0; i < state.range(0); ++i) {
        routines.push_back(Forever());
        // Advanced once before timing, so the timed loop only resumes coroutines already inside
        // their endless loop.
        routines.back().MoveNext();
    }
    for (auto _ : state)
        for (auto& r : routines)
            r.MoveNext();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainResumeLoop)->Arg(1000);

} // namespace

BENCHMARK_MAIN();

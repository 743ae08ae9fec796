// One frame of 1,000 concurrent move tweens (the runtime stepping its tween runner) beside a plain
// loop doing the same arithmetic: an eased share per tween, lerped onto a position.

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;
namespace Tw = Platform::Tween;

namespace {

constexpr int TweenCount = 1000;
constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<Runtime> MakeRuntime()
{
    auto dir = std::filesystem::temp_directory_path() / "tween-bench";
    std::filesystem::create_directories(dir);
    return std::make_unique<Runtime>(RuntimeOptions{dir / "data", dir / "assets"});
}

void BM_Frame1000Tweens(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < TweenCount; ++i)
        objects.push_back(SceneObject::Create("Tweened"));
    for (int i = 0; i < TweenCount; ++i)
        Tw::MoveLocal(objects[size_t(i)], Vector3(float(i), 1, 0), 1.0f).SetEase(Tw::Ease::InOutSine).SetLoopPingPong();
    runtime->Step(Frame);
    for (auto _ : state)
        runtime->Step(Frame);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Frame1000Tweens);

// An empty frame, to take the frame loop's own cost out of the comparison.
void BM_FrameWithout(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    for (int i = 0; i < TweenCount; ++i)
        SceneObject::Create("Still");
    for (auto _ : state)
        runtime->Step(Frame);
}
BENCHMARK(BM_FrameWithout);

void BM_PlainLoop1000(benchmark::State& state)
{
    struct Plain {
        Vector3 from, to, value;
        double elapsed = 0;
        bool back = false;
    };
    std::vector<Plain> items(TweenCount);
    for (int i = 0; i < TweenCount; ++i)
        items[size_t(i)].to = Vector3(float(i), 1, 0);
    for (auto _ : state) {
        for (auto& p : items) {
            p.elapsed += Frame;
            if (p.elapsed >= 1.0) {
                p.elapsed -= 1.0;
                p.back = !p.back;
            }
            float t = static_cast<float>(p.back ? 1.0 - p.elapsed : p.elapsed);
            float e = -(std::cos(3.14159265f * t) - 1.0f) / 2.0f;
            p.value = p.from + (p.to - p.from) * e;
        }
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_PlainLoop1000);

} // namespace

BENCHMARK_MAIN();

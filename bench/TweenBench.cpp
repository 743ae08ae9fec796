// One frame of 1,000 concurrent move tweens (the runtime stepping its tween runner) beside two
// plain loops: one doing the same arithmetic (an eased share per tween, lerped onto a position),
// and the fair one, which also writes each position into the same scene objects' transforms
// inside a runtime frame, as the tweens must.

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

struct PlainTween {
    Vector3 from, to, value;
    double elapsed = 0;
    bool back = false;
};

// One frame of the plain easing: an in-out sine there and back, lerped onto a position.
void EasePlain(PlainTween& p)
{
    p.elapsed += Frame;
    if (p.elapsed >= 1.0) {
        p.elapsed -= 1.0;
        p.back = !p.back;
    }
    float t = static_cast<float>(p.back ? 1.0 - p.elapsed : p.elapsed);
    float e = -(std::cos(3.14159265f * t) - 1.0f) / 2.0f;
    p.value = p.from + (p.to - p.from) * e;
}

std::vector<PlainTween> PlainTweens()
{
    std::vector<PlainTween> items(TweenCount);
    for (int i = 0; i < TweenCount; ++i)
        items[size_t(i)].to = Vector3(float(i), 1, 0);
    return items;
}

void BM_PlainLoop1000(benchmark::State& state)
{
    std::vector<PlainTween> items = PlainTweens();
    for (auto _ : state) {
        for (auto& p : items)
            EasePlain(p);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_PlainLoop1000);

// The fair floor: the same easing, each value written into its object's transform, frame by frame
// inside the runtime's own frame (so the empty frame's cost is on both sides).
void BM_PlainLoopWritingTransforms1000(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<Transform*> transforms;
    for (int i = 0; i < TweenCount; ++i)
        transforms.push_back(&SceneObject::Create("Eased")->GetTransform());
    std::vector<PlainTween> items = PlainTweens();
    const int hook = runtime->AddFrameHook(FramePhase::AfterRoutines, [&] {
        for (size_t i = 0; i < items.size(); ++i) {
            EasePlain(items[i]);
            transforms[i]->SetLocalPosition(items[i].value);
        }
    });
    runtime->Step(Frame);
    for (auto _ : state)
        runtime->Step(Frame);
    runtime->RemoveFrameHook(hook);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_PlainLoopWritingTransforms1000);

} // namespace

BENCHMARK_MAIN();

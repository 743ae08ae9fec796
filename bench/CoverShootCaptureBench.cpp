// A cover shoot photo at 1920 x 1080: the main camera rendered into a 947 x 1080 target and read
// back into a new texture, beside a plain memory copy of the photo's bytes.

#include "bench/InterfaceBenchSupport.h"
#include "bench/MemcpyBaseline.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/covershoot/scene/CoverShootPhotoView.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr size_t PhotoBytes = static_cast<size_t>(947) * 1080 * 4;

void BM_CoverShootCapture(benchmark::State& state)
{
    auto runtime = BenchSupport::MakeScreenRuntime("cover-shoot-capture-bench", ScreenWidth, ScreenHeight);
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.9f, 0.6f, 0.7f, 1));
    for (auto _ : state) {
        auto photo = Game::CoverShootPhotoView::GetScreenShotWithRatio(Game::CoverShootPhotoView::PhotoRatio);
        benchmark::DoNotOptimize(photo->Pixels().Bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PhotoBytes));
}
BENCHMARK(BM_CoverShootCapture)->Unit(benchmark::kMillisecond);

void BM_MemcpyPhotoBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, PhotoBytes); }
BENCHMARK(BM_MemcpyPhotoBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

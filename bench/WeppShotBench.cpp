// A camera capture through WeppShot (off-screen target, render, read-back into a new texture)
// beside a plain memory copy of the same bytes.

#include "bench/InterfaceBenchSupport.h"
#include "bench/MemcpyBaseline.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppShot.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
// Four bytes a pixel: 1080 * 1920 * 4 = 8,294,400 bytes. The RGB24 capture is counted at this size
// as well, so the byte rates of both captures share one scale.
constexpr size_t ScreenBytes = static_cast<size_t>(Width) * Height * 4;

std::unique_ptr<Runtime> MakeRuntime() { return BenchSupport::MakeScreenRuntime("shot-bench", Width, Height); }

Camera* MakeCamera()
{
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    // With nothing added here to draw, a capture measures the clear, the read-back and the copying
    // rather than scene content.
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.4f, 0.6f, 1));
    return camera;
}

void CaptureCamera(benchmark::State& state, TextureFormat format)
{
    // Set up before the camera, which is created inside it, and kept alive until after the last
    // capture; its cost stays out of the timed loop.
    auto runtime = MakeRuntime();
    Camera* camera = MakeCamera();
    for (auto _ : state) {
        // The shot goes out of scope at the end of the pass, so making and releasing it are both
        // timed.
        auto shot = Quorvane::WeppShot::CaptureScreen(Rect(0, 0, Width, Height), camera, 1.0f, format);
        benchmark::DoNotOptimize(shot->Pixels().Bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ScreenBytes));
}

void BM_WeppShotCaptureRgb24(benchmark::State& state) { CaptureCamera(state, TextureFormat::RGB24); }
BENCHMARK(BM_WeppShotCaptureRgb24)->Unit(benchmark::kMillisecond);

void BM_WeppShotCaptureRgba32(benchmark::State& state) { CaptureCamera(state, TextureFormat::RGBA32); }
BENCHMARK(BM_WeppShotCaptureRgba32)->Unit(benchmark::kMillisecond);

void BM_MemcpyCameraBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, ScreenBytes); }
BENCHMARK(BM_MemcpyCameraBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

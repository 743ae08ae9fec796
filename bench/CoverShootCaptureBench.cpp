// A cover shoot photo at 1920 x 1080: the main camera rendered into a 947 x 1080 target and read
// back into a new texture, beside a plain memory copy of the photo's bytes. Taken twice: with a
// camera that sees nothing (the capture's own cost: the clear and the read-back), and inside the
// cover shoot scene as a player opens it from a mission, where the camera draws the scene (the
// game is started as the cover page's start button does, bench/GameBenchSupport.h). Counter
// "covered": the photo's pixels that differ from its corner, so that a shot of nothing shows.

#include "bench/GameBenchSupport.h"
#include "bench/InterfaceBenchSupport.h"
#include "bench/MemcpyBaseline.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/covershoot/scene/CoverShootPhotoView.h"
#include "studio/core/WeppIds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

// Pixels of a photo unlike its first one.
double CoveredPixels(const Engine::Texture2D& photo)
{
    const PixelBuffer& pixels = photo.Pixels();
    const size_t count = static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height());
    const Color32* bytes = pixels.Bytes();
    size_t covered = 0;
    for (size_t i = 0; i < count; ++i)
        covered += (bytes[i].r != bytes[0].r || bytes[i].g != bytes[0].g || bytes[i].b != bytes[0].b) ? 1 : 0;
    return static_cast<double>(covered);
}

void BM_CoverShootCaptureInTheScene(benchmark::State& state)
{
    using namespace BenchSupport;
    StartedGame game("data-cover-shoot");
    if (!game.ReadyFor(state))
        return;
    if (const std::string problem = EnterMissionScene(game, Game::WeppSceneID::CoverShoot, "CoverShoot");
        !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Engine::Screen::SetResolution(ScreenWidth, ScreenHeight);
    std::shared_ptr<Engine::Texture2D> photo;
    for (auto _ : state) {
        photo = Game::CoverShootPhotoView::GetScreenShotWithRatio(Game::CoverShootPhotoView::PhotoRatio);
        benchmark::DoNotOptimize(photo ? photo->Pixels().Bytes() : nullptr);
    }
    if (!photo) {
        state.SkipWithError("the cover shoot's camera took no photo");
        return;
    }
    state.counters["covered"] = CoveredPixels(*photo);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PhotoBytes));
}
BENCHMARK(BM_CoverShootCaptureInTheScene)->Unit(benchmark::kMillisecond);

void BM_MemcpyPhotoBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, PhotoBytes); }
BENCHMARK(BM_MemcpyPhotoBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }

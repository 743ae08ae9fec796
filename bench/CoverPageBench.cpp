// The cover page, the first scene a player sees: its steady headless frame beside an empty frame,
// its render and read-back beside a memcpy of the same bytes, and the cold start to it (frames
// and wall time). The start-up reads the shipped database and the resource package built beside
// the game (bench/GameBenchSupport.h).

#include "bench/GameBenchSupport.h"
#include "bench/MemcpyBaseline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace BenchSupport;

constexpr size_t ScreenBytes = static_cast<size_t>(Engine::Screen::DefaultWidth) * Engine::Screen::DefaultHeight * 4;

// A first launch: a fresh runtime on a fresh data folder (the shipped database copied in) up to
// the frame the cover page is active. Counter "frames": the frames of the last run. Registered
// first: the CSV report takes its columns from the first benchmark's counters.
void BM_ColdStartToCoverPage(benchmark::State& state)
{
    if (!Ship().empty()) {
        state.SkipWithError(Ship().c_str());
        return;
    }
    int frames = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = Scratch() / ("data-cold-" + std::to_string(runs++));
        fs::remove_all(data);
        ResetStatics();
        state.ResumeTiming();
        {
            Engine::Runtime runtime({data, Assets()});
            frames = StartToCoverPage(runtime);
            state.PauseTiming();
        }
        fs::remove_all(data);
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the cover page did not open");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ColdStartToCoverPage)->Unit(benchmark::kMillisecond);

void BM_CoverPageSteadyFrame(benchmark::State& state)
{
    StartedGame cover("data-steady");
    if (!cover.ReadyFor(state))
        return;
    for (auto _ : state)
        cover.Runtime().Step(FrameTime);
}
BENCHMARK(BM_CoverPageSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) { StepEmptyFrames(state); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The screen drawn afresh and read back into a texture, as a screenshot of the cover page does.
// The screen cache is off, so every iteration draws the whole picture (counter "pixels").
void BM_CoverPageRenderAndReadBack(benchmark::State& state)
{
    StartedGame cover("data-steady");
    if (!cover.ReadyFor(state))
        return;
    Engine::RenderSystem::Ensure();
    Engine::RenderSystem::SetScreenCacheEnabled(false);
    Engine::RenderTexture* screen = Engine::RenderSystem::ScreenBuffer();
    if (static_cast<size_t>(screen->Width()) * screen->Height() * 4 != ScreenBytes) {
        state.SkipWithError("the screen is not the default size the baseline copies");
        return;
    }
    Engine::Texture2D target(screen->Width(), screen->Height(), Engine::TextureFormat::RGBA32, false);
    for (auto _ : state) {
        Engine::RenderSystem::RunPreRender();
        Engine::RenderSystem::RenderScreen(screen);
        target.ReadPixels(Engine::Rect(0, 0, static_cast<float>(screen->Width()), static_cast<float>(screen->Height())),
                          0, 0);
        benchmark::DoNotOptimize(target.Pixels().Bytes());
    }
    state.counters["pixels"] = static_cast<double>(Engine::RenderSystem::LastScreenDrawnPixels());
    Engine::RenderSystem::SetScreenCacheEnabled(true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ScreenBytes));
}
BENCHMARK(BM_CoverPageRenderAndReadBack)->Unit(benchmark::kMillisecond);

void BM_MemcpyCoverPageBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, ScreenBytes); }
BENCHMARK(BM_MemcpyCoverPageBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }

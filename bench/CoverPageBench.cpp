// The cover page, the first scene a player sees: its steady headless frame beside an empty frame,
// its render and read-back beside a memcpy of the same bytes, and the cold start to it (frames
// and wall time). The start-up reads the shipped database and the resource package built beside
// the game; the console is silenced, so the figures are the game's own work.

#include "app/compose/Composition.h"
#include "bench/MemcpyBaseline.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/MirlSettingsData.h"
#include "game/shell/GameAssetPreInit.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr float FrameTime = 1.0f / 60.0f;
// Bounds a start-up that hangs; the start-up reads files beside the frame loop, so its frames vary.
constexpr int FrameCap = 5000;
// Frames after the cover page opened, for its one-off work (tweens, first layouts) to settle.
constexpr int SettleFrames = 180;
constexpr size_t ScreenBytes = static_cast<size_t>(Engine::Screen::DefaultWidth) * Engine::Screen::DefaultHeight * 4;

const fs::path& Scratch()
{
    static const fs::path path = fs::temp_directory_path() / ("house-cover-bench-" + std::to_string(::getpid()));
    return path;
}

fs::path Assets() { return fs::path(HOUSE_SOURCE_DIR) / "assets"; }

// Once per process: the shipped database, the resource package, the composition root and a
// silent console. Empty when ready, else what went wrong.
const std::string& Ship()
{
    static const std::string error = [] {
        std::string e;
        if (!Vostrel::Data::GameDbBuilder::Build(Assets() / "DB", Scratch() / "shipped" / "DB" / "game.db", e))
            return e;
        Vostrel::Data::GameDB::SetShippedFolder((Scratch() / "shipped").string());
        Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(
            std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
        Vostrel::Composition::Register();
        Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
        return std::string();
    }();
    return error;
}

// What a new process starts without.
void ResetStatics()
{
    Vostrel::CoreLogger::Reset();
    Vostrel::GameApplication::ResetStatics();
    Vostrel::MirlSettingsData::ResetInstance();
    Game::GameAssetHelperSample::Instance() = Game::GameAssetHelperSample();
    Quorvane::ResourceManagement::ResourceManager::Reset();
}

bool OnCoverPage()
{
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active && active->Name() == "CoverPage";
}

// Steps a runtime with the bootstrap scene loaded until the cover page is active; the frames it
// took, or -1 when it did not open.
int StartToCoverPage(Engine::Runtime& runtime)
{
    Engine::SceneManager::LoadScene(0);
    int frames = 0;
    while (!OnCoverPage() && frames < FrameCap && !runtime.QuitRequested()) {
        runtime.Step(FrameTime);
        ++frames;
    }
    return OnCoverPage() ? frames : -1;
}

// A game started on a fresh data folder and left on its cover page until it settled.
class CoverPage {
public:
    CoverPage()
    {
        if (!Ship().empty())
            return;
        ResetStatics();
        const fs::path data = Scratch() / "data-steady";
        fs::remove_all(data);
        m_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{data, Assets()});
        if (StartToCoverPage(*m_runtime) < 0)
            return;
        m_runtime->StepFrames(SettleFrames, FrameTime);
        m_ready = OnCoverPage();
    }
    ~CoverPage()
    {
        m_runtime.reset();
        ResetStatics();
    }
    // Whether the cover page is up; else the benchmark is skipped with the reason.
    bool ReadyFor(benchmark::State& state) const
    {
        if (!m_ready)
            state.SkipWithError(Ship().empty() ? "the cover page did not open" : Ship().c_str());
        return m_ready;
    }
    Engine::Runtime& Runtime() { return *m_runtime; }

private:
    std::unique_ptr<Engine::Runtime> m_runtime;
    bool m_ready = false;
};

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
    CoverPage cover;
    if (!cover.ReadyFor(state))
        return;
    for (auto _ : state)
        cover.Runtime().Step(FrameTime);
}
BENCHMARK(BM_CoverPageSteadyFrame)->Unit(benchmark::kMicrosecond);

// A frame of a runtime with no scene content.
void BM_EmptyFrame(benchmark::State& state)
{
    const fs::path data = Scratch() / "data-empty";
    Engine::Runtime runtime({data, Assets()});
    for (auto _ : state)
        runtime.Step(FrameTime);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The screen drawn afresh and read back into a texture, as a screenshot of the cover page does.
void BM_CoverPageRenderAndReadBack(benchmark::State& state)
{
    CoverPage cover;
    if (!cover.ReadyFor(state))
        return;
    Engine::RenderSystem::Ensure();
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ScreenBytes));
}
BENCHMARK(BM_CoverPageRenderAndReadBack)->Unit(benchmark::kMillisecond);

void BM_MemcpyCoverPageBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, ScreenBytes); }
BENCHMARK(BM_MemcpyCoverPageBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ResetStatics();
    fs::remove_all(Scratch());
    return 0;
}

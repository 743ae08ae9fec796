// The cold start-up: a fresh runtime on a fresh data folder loads the bootstrap scene and is
// stepped at 60 fps until the application raised InitDone (the IoC services are ready). Each
// iteration copies the shipped database into the new data folder, as a first launch does; the
// console is silenced, so the figure is the start-up's own work. Reported per iteration: the
// wall time, and the frames the start-up took ("frames").

#include "app/compose/Composition.h"
#include "engine/core/Debug.h"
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
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path Scratch()
{
    static const fs::path path = fs::temp_directory_path() / ("house-startup-bench-" + std::to_string(::getpid()));
    return path;
}

void BM_ColdStartUpToIocReady(benchmark::State& state)
{
    const fs::path assets = fs::path(HOUSE_SOURCE_DIR) / "assets";
    std::string error;
    if (!Vostrel::Data::GameDbBuilder::Build(assets / "DB", Scratch() / "shipped" / "DB" / "game.db", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Vostrel::Data::GameDB::SetShippedFolder((Scratch() / "shipped").string());
    // The resource package built beside the game, which build scene 1 prepares before the start.
    Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(
        std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
    Vostrel::Composition::Register();
    Engine::LogHandler previous = Engine::Debug::SetHandler([](const Engine::LogEntry&) {});

    int64_t frames = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = Scratch() / ("data-" + std::to_string(runs++));
        fs::remove_all(data);
        Vostrel::CoreLogger::Reset();
        Vostrel::GameApplication::ResetStatics();
        Vostrel::MirlSettingsData::ResetInstance();
        Game::GameAssetHelperSample::Instance() = Game::GameAssetHelperSample();
        Quorvane::ResourceManagement::ResourceManager::Reset();
        bool ready = false;
        Vostrel::GameApplication::InitDone().Subscribe([&ready]() { ready = true; });
        state.ResumeTiming();

        {
            Engine::Runtime runtime({data, assets});
            Engine::SceneManager::LoadScene(0);
            int stepped = 0;
            while (!ready && stepped < 600) {
                runtime.Step(1.0f / 60.0f);
                ++stepped;
            }
            frames = stepped;
            state.PauseTiming();
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    Engine::Debug::SetHandler(previous);
    Vostrel::GameApplication::ResetStatics();
    Vostrel::Data::GameDB::SetShippedFolder("");
    fs::remove_all(Scratch());
}
BENCHMARK(BM_ColdStartUpToIocReady)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The studio root's look-up beside the binder's own, and the global record's SetData (the
// key-value store written into the row, then the row saved) beside a plain state-model save of
// that row with one field changed. One start-up on a fresh data folder serves every benchmark; the console is silenced.

#include "app/compose/Composition.h"
#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/CoreLogger.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/kernel/GameApplication.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceConfig.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Quorvane::WeppGlobalRecordModel;
using Quorvane::WeppRoot;

class Studio {
public:
    static Studio& Get()
    {
        static Studio studio;
        return studio;
    }
    bool Ready() const { return Quorvane::WeppMainController::Instance() && WeppRoot::Context(); }
    ~Studio()
    {
        m_runtime.reset();
        fs::remove_all(m_scratch);
    }

private:
    Studio()
    {
        m_scratch = fs::temp_directory_path() / ("house-studio-bench-" + std::to_string(::getpid()));
        const fs::path& scratch = m_scratch;
        fs::remove_all(scratch);
        const fs::path assets = fs::path(HOUSE_SOURCE_DIR) / "assets";
        std::string error;
        Vostrel::Data::GameDbBuilder::Build(assets / "DB", scratch / "shipped" / "DB" / "game.db", error);
        Vostrel::Data::GameDB::SetShippedFolder((scratch / "shipped").string());
        // The resource package built beside the game, which build scene 1 prepares before the start.
        Quorvane::ResourceManagement::ResourceStreamingLocation::SetPackageDataPath(
            std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
        Vostrel::Composition::Register();
        Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
        m_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{scratch / "data", assets});
        Engine::SceneManager::LoadScene(0);
        for (int i = 0; i < 600 && !Ready(); ++i)
            m_runtime->Step(1.0f / 60.0f);
        m_runtime->StepFrames(5, 1.0f / 60.0f);
    }
    fs::path m_scratch;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

void BM_WeppRootGetInstance(benchmark::State& state)
{
    if (!Studio::Get().Ready()) {
        state.SkipWithError("the studio did not start");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(WeppRoot::GetInstance<WeppGlobalRecordModel>());
}
BENCHMARK(BM_WeppRootGetInstance);

void BM_BinderGetInstance(benchmark::State& state)
{
    if (!Studio::Get().Ready()) {
        state.SkipWithError("the studio did not start");
        return;
    }
    auto& binder = WeppRoot::Context()->GetInjectionBinder();
    for (auto _ : state)
        benchmark::DoNotOptimize(binder.GetInstance<WeppGlobalRecordModel>());
}
BENCHMARK(BM_BinderGetInstance);

void BM_GlobalRecordSetData(benchmark::State& state)
{
    if (!Studio::Get().Ready()) {
        state.SkipWithError("the studio did not start");
        return;
    }
    auto record = WeppRoot::GetInstance<WeppGlobalRecordModel>();
    for (int i = 0; i < 20; ++i)
        record->SetData("key" + std::to_string(i), i);
    int value = 0;
    for (auto _ : state)
        record->SetData("counter", ++value);
}
BENCHMARK(BM_GlobalRecordSetData)->Unit(benchmark::kMicrosecond);

void BM_StateModelSave(benchmark::State& state)
{
    if (!Studio::Get().Ready()) {
        state.SkipWithError("the studio did not start");
        return;
    }
    // A field of the row changes each time, as with SetData, and the row is saved.
    auto record = WeppRoot::GetInstance<WeppGlobalRecordModel>();
    int value = 0;
    for (auto _ : state)
        record->SetFunnelSceneCount(++value);
}
BENCHMARK(BM_StateModelSave)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

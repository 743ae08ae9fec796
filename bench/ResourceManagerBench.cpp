// The studio resource manager's synchronous load beside the engine's own load of the same asset:
// a material from a loaded dress bundle (configuration look-up, loaded-holder look-up, then the
// bundle's load) and a built-in text resource (a configuration miss, then the built-in load).
// Also linking the shipped asset configuration once its documents are loaded.

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene/Runtime.h"
#include "studio/resources/WeppAssetConfigHolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Quorvane;
using namespace Quorvane::ResourceManagement;

// The process id keeps two runs at the same time out of each other's directory, while every call
// within one run gives the same path, so Close removes what Open made.
fs::path Scratch() { return fs::temp_directory_path() / ("house-bench-resources-" + std::to_string(getpid())); }

struct Loaded {
    // Declared before the runtime and therefore destroyed after it, so the log is still captured
    // while the runtime shuts down.
    std::unique_ptr<Engine::LogCapture> quiet = std::make_unique<Engine::LogCapture>();
    std::unique_ptr<Engine::Runtime> runtime;
};

// Does all the set-up outside the timed loops: a fresh data directory, a runtime over the source
// assets, then the manager's configuration, locations and bundles. The manager's state is static,
// so each benchmark pairs this with Close to leave nothing for the next one.
Loaded Open()
{
    Loaded loaded;
    const fs::path scratch = Scratch();
    fs::remove_all(scratch);
    loaded.runtime = std::make_unique<Engine::Runtime>(
        Engine::RuntimeOptions{scratch / "data", fs::path(HOUSE_SOURCE_DIR) / "assets"});
    // Clears what an earlier benchmark left; the platform and package path are set after it and
    // before the configuration's address is asked for.
    ResourceManager::Reset();
    ResourceManager::SetPlatformDirectory("google");
    ResourceStreamingLocation::SetPackageDataPath(std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
    auto text = Engine::Files::ReadAllText(ResourceStreamingLocation::RuntimeConfigFullFileUri().substr(7));
    if (!text || !ResourceManager::Init(*text))
        return loaded;
    for (const auto& id : ResourceManager::GetAllLocationIds())
        ResourceManager::LoadLocation(id);
    // With every bundle loaded beforehand, the bundled benchmarks time look-ups and loads from
    // open bundles, not the opening of bundle files.
    for (const auto& id : ResourceManager::GetAllAssetBundleIds())
        ResourceManager::LoadAssetBundle(id);
    return loaded;
}

// Unloads the bundles and resets the manager while the runtime still exists, then destroys the
// runtime before deleting the directory it was given.
void Close(Loaded& loaded)
{
    Engine::AssetBundle::UnloadAll(true);
    ResourceManager::Reset();
    loaded.runtime.reset();
    std::error_code error;
    // The overload with an error code does not throw when the removal fails, so a leftover
    // directory does not stop the run.
    fs::remove_all(Scratch(), error);
}

void BM_ManagerLoadBundled(benchmark::State& state)
{
    auto loaded = Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(ResourceManager::Load<Engine::Material>("role/share/skin"));
    Close(loaded);
}
BENCHMARK(BM_ManagerLoadBundled);

void BM_EngineLoadBundled(benchmark::State& state)
{
    auto loaded = Open();
    // The bundle is found once, before the loop, so this reference times the load alone, while the
    // manager's figure includes its look-ups on every iteration.
    auto bundle = Engine::AssetBundle::FindLoaded("dress__s_h_a_r_e_");
    for (auto _ : state)
        benchmark::DoNotOptimize(bundle->LoadAsset<Engine::Material>("skin"));
    Close(loaded);
}
BENCHMARK(BM_EngineLoadBundled);

void BM_ManagerLoadBuiltIn(benchmark::State& state)
{
    auto loaded = Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(ResourceManager::Load<Engine::TextAsset>("asset_config/config_asset_global"));
    Close(loaded);
}
BENCHMARK(BM_ManagerLoadBuiltIn);

void BM_EngineLoadBuiltIn(benchmark::State& state)
{
    auto loaded = Open();
    // Takes the same path as the manager's benchmark, so the gap between the two is the cost of
    // the manager's configuration miss.
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Resources::Load<Engine::TextAsset>("asset_config/config_asset_global"));
    Close(loaded);
}
BENCHMARK(BM_EngineLoadBuiltIn);

// Parsing and LoadAsset run once, outside the timing. Every iteration links the same holder, so
// from the second one on it links a holder that has been linked before.
void BM_LinkShippedConfiguration(benchmark::State& state)
{
    auto loaded = Open();
    auto text = ResourceManager::Load<Engine::TextAsset>("asset_config/config_asset_global");
    auto config = std::make_shared<WeppAssetConfigHolder>();
    Platform::Json::FromJson(text->Text(), *config);
    config->LoadAsset();
    for (auto _ : state)
        benchmark::DoNotOptimize(config->LinkParent(nullptr));
    // Reports how many categories the holder has, to read the link time against its size.
    state.counters["categories"] = static_cast<double>(config->CategoryHolderDic().Count());
    Close(loaded);
}
BENCHMARK(BM_LinkShippedConfiguration);

} // namespace

BENCHMARK_MAIN();

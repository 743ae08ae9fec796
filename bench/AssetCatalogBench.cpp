// An asset loaded through the catalog from a bundle the asset manager already holds in memory,
// beside the same asset loaded straight from the open bundle. A loopback server stands in for
// the catalog and bundle servers while the bundle is brought in.

#include "engine/core/Debug.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/AssetManager.h"
#include "tests/framework/kernel/NullServiceResolver.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

using namespace Vostrel;
namespace fs = std::filesystem;

struct Catalog {
    std::unique_ptr<Engine::Runtime> runtime;
    AssetManager* assets = nullptr;
    std::shared_ptr<Engine::AssetBundle> bundle;
};

void StepUntil(Engine::Runtime& runtime, const std::function<bool()>& done)
{
    for (int frames = 0; !done() && frames < 2000000; ++frames) {
        runtime.StepFrames(1, 1.0f / 60.0f);
        std::this_thread::yield();
    }
}

Catalog& Shared()
{
    static Catalog shared;
    return shared;
}

// One runtime for the whole program: a runtime made after another one ended is not supported.
Catalog& Open()
{
    Catalog& catalog = Shared();
    if (catalog.runtime)
        return catalog;
    const fs::path scratch = fs::temp_directory_path() / ("house-bench-catalog-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch / "bundle");
    std::ofstream(scratch / "bundle" / "x.json") << R"({"from": "bundle"})";
    catalog.runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{scratch / "data", scratch / "data"});
    Engine::AssetBundleBuilder::Plan plan;
    plan.name = "b1";
    plan.root = scratch / "bundle";
    plan.assets = {"x.json"};
    const std::vector<uint8_t> bytes = Engine::AssetBundleBuilder::Build(plan).value();

    httplib::Server server;
    server.Get("/api/assetcatalogs", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([{"assetbundle_set":[{"path":"b1","asset_set":[{"path":"ui/x","name":"x"}]}]}])",
                        "application/json");
    });
    server.Get("/b1.kestro3d", [&bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    catalog.assets = Engine::SceneObject::Create("Assets")->AddComponent<AssetManager>();
    catalog.assets->assetServerAddress = {"127.0.0.1", port};
    catalog.assets->bundleServerAddress = {"127.0.0.1", port};
    Testing::NullServiceResolver resolver;
    catalog.assets->GetInitializer(resolver)->Start(-1);
    StepUntil(*catalog.runtime, [&] { return catalog.assets->CatalogReady(); });
    bool cached = false;
    catalog.assets->GetBundle(
        "b1",
        [&](std::shared_ptr<Engine::AssetBundle> b) {
            catalog.bundle = std::move(b);
            cached = true;
        },
        0);
    StepUntil(*catalog.runtime, [&] { return cached; });
    server.stop();
    serving.join();
    return catalog;
}

void ThroughTheCatalog(benchmark::State& state)
{
    Catalog& catalog = Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.assets->GetResource<Engine::TextAsset>("ui/x"));
}
BENCHMARK(ThroughTheCatalog);

void FromTheOpenBundle(benchmark::State& state)
{
    Catalog& catalog = Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.bundle->LoadAsset<Engine::TextAsset>("x"));
}
BENCHMARK(FromTheOpenBundle);

} // namespace

int main(int argc, char** argv)
{
    // The catalog's log lines would swamp the figures.
    Engine::Debug::SetFilterLogType(Engine::LogType::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The runtime ends before the program's statics do.
    Shared().runtime.reset();
    return 0;
}

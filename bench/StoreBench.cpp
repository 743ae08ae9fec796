// What one store purchase costs on the game database: the restriction check, the wallet test, the
// payment (one wallet save) and the grant through CollectGameElementsSignal (one inventory save),
// beside a single wallet increase (one save) for scale. Every save opens and closes its own
// connection in the game's rollback-journal mode, so the purchase is about two saves.

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDbBuilder.h"
#include "framework/data/ModelBindings.h"
#include "framework/data/StoreManager.h"
#include "framework/data/SyncSignals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Vostrel;

struct Store {
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Data::GameDB> db;
    std::unique_ptr<Platform::Ioc::InjectionBinder> binder;
    std::unique_ptr<Platform::Ioc::CommandBinder> commands;
};

Store Open()
{
    Store store;
    const fs::path scratch = fs::temp_directory_path() / ("house-bench-store-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    store.runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{scratch / "data", scratch / "data"});
    std::string error;
    Data::GameDbBuilder::Build(fs::path(HOUSE_SOURCE_DIR) / "assets" / "DB", scratch / "shipped" / "DB" / "game.db",
                               error);
    Data::GameDB::SetShippedFolder((scratch / "shipped").string());
    store.db = std::make_shared<Data::GameDB>();
    store.db->InitDB();
    store.db->SaveConfig("item_config", "hat", R"({"id":"hat","costs":[{"type":0,"key":"soft","value":1}]})");
    store.binder = std::make_unique<Platform::Ioc::InjectionBinder>();
    store.commands = std::make_unique<Platform::Ioc::CommandBinder>(*store.binder);
    store.binder->Bind<Data::IGameDB>().ToValue(std::shared_ptr<Data::IGameDB>(store.db));
    store.binder->Bind<Data::SyncStatesSignal>().ToSingleton();
    store.binder->Bind<Data::SyncConfigsSignal>().ToSingleton();
    store.binder->Bind<Data::SyncSharedStateSignal>().ToSingleton();
    store.binder->Bind<ILogger>().ToValue(std::static_pointer_cast<ILogger>(EngineLogger::Default()));
    store.binder->Bind<Data::IGameAnalytics>().ToValue(std::shared_ptr<Data::IGameAnalytics>());
    ModelBindings::BindAll(*store.binder, *store.commands);
    store.binder->GetInstance<CurrencyStateModel>()->IncreaseCurrency(CurrenciesType::soft, 1000000000);
    return store;
}

void BM_BuyItem(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Store store = Open();
    auto shop = store.binder->GetInstance<StoreManager>();
    for (auto _ : state)
        benchmark::DoNotOptimize(shop->BuyItem("hat", CurrencyType::AutoDetect));
}
BENCHMARK(BM_BuyItem)->Unit(benchmark::kMicrosecond);

void BM_IncreaseCurrency(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Store store = Open();
    auto wallet = store.binder->GetInstance<CurrencyStateModel>();
    for (auto _ : state)
        benchmark::DoNotOptimize(wallet->IncreaseCurrency(CurrenciesType::soft, 1));
}
BENCHMARK(BM_IncreaseCurrency)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

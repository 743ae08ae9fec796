// The object pool's allocate and release of a 20-object template beside instantiating and
// destroying the same template, on a runtime without frames.

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/ObjectPool.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using namespace Vostrel;

struct World {
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::SceneObject* templ = nullptr;
    ObjectPool* pool = nullptr;
};

World& Shared()
{
    static World shared;
    return shared;
}

// One runtime for the whole program: a runtime made after another one ended is not supported.
World& Make()
{
    World& world = Shared();
    if (world.runtime)
        return world;
    const auto scratch = std::filesystem::temp_directory_path() / ("house-bench-pool-" + std::to_string(getpid()));
    world.runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{scratch / "data", scratch / "data"});
    world.templ = Engine::SceneObject::Create("Template");
    Engine::SceneObject* parent = world.templ;
    for (int i = 1; i < 20; ++i) {
        Engine::SceneObject* child = Engine::SceneObject::Create("Part " + std::to_string(i));
        child->GetTransform().SetParent(&(i % 4 == 0 ? world.templ : parent)->GetTransform(), false);
        parent = child;
    }
    world.pool = Engine::SceneObject::Create("Pool")->AddComponent<ObjectPool>();
    return world;
}

void InstantiateDestroy(benchmark::State& state)
{
    World& world = Make();
    for (auto _ : state) {
        Engine::SceneObject* instance = Engine::Instantiate(*world.templ);
        benchmark::DoNotOptimize(static_cast<const void*>(instance));
        Engine::Object::DestroyImmediate(instance);
    }
}
BENCHMARK(InstantiateDestroy);

void PoolAllocateRelease(benchmark::State& state)
{
    World& world = Make();
    world.pool->AddToPool(ObjectPool::Of(world.templ), 1);
    for (auto _ : state) {
        Engine::SceneObject* instance = world.pool->Allocate(ObjectPool::Of(world.templ));
        world.pool->Release(instance);
        benchmark::DoNotOptimize(static_cast<const void*>(instance));
    }
}
BENCHMARK(PoolAllocateRelease);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The runtime ends before the program's statics do.
    Shared().runtime.reset();
    return 0;
}

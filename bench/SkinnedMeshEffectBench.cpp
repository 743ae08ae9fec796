// One frame of the skinned-mesh sparkles on a 10,000-vertex mesh (a burst into reused slots, then
// every living particle moved to its vertex, sized, faded and handed to the particle system)
// beside a plain loop writing the baked vertices into the particle array, with and without the
// one bake such a loop needs.

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppSkinnedMeshEffect.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Vector3;

// Measures a sparkle frame against loops that only place particles. The three benchmarks share one
// Scene, built on the first Get and kept until the program exits, so its set-up is paid once and
// outside the timed loops. The frame benchmark changes the effect's particles in place; the other
// two work on a copy of them and read the effect's vertex indexes by reference. Each reports 300
// particles an iteration.
constexpr int VertexCount = 10000;
constexpr int LivingParticles = 300;

class Scene {
public:
    static Scene& Get()
    {
        static Scene scene;
        return scene;
    }
    ~Scene()
    {
        // The runtime is ended before the folder holding its data is deleted.
        m_runtime.reset();
        fs::remove_all(m_scratch);
    }
    Quorvane::WeppSkinnedMeshEffect* effect = nullptr;
    Engine::SkinnedMeshRenderer* renderer = nullptr;

private:
    Scene()
    {
        m_scratch = fs::temp_directory_path() / ("house-sparkle-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_scratch);
        // Drops every log entry, so that log output does not weigh on the timings.
        Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
        m_runtime = std::make_unique<Engine::Runtime>(
            Engine::RuntimeOptions{m_scratch / "data", fs::path(HOUSE_SOURCE_DIR) / "assets"});
        Engine::Random::InitState(3);
        auto mesh = std::make_shared<Engine::Mesh>();
        std::vector<Vector3> vertices;
        // A flat grid of 100 by 100: vertex 205 is at (5, 2, 0).
        for (int i = 0; i < VertexCount; ++i)
            vertices.emplace_back(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f);
        mesh->SetVertices(vertices);
        std::vector<int> triangles;
        // No vertex is shared between triangles: 3,333 of them cover vertices 0 to 9998, and the
        // last vertex is left over.
        for (int i = 0; i + 2 < VertexCount; i += 3)
            triangles.insert(triangles.end(), {i, i + 1, i + 2});
        mesh->SetTriangles(triangles);
        renderer = Engine::SceneObject::Create("Dress")->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        effect = Quorvane::WeppSkinnedMeshEffect::Create(renderer);
        // Against a step of 1/60 this lifetime does not run out, so particles end only where the
        // frame benchmark sets them to 0.
        effect->particleLifetimeMin = effect->particleLifetimeMax = 1e9f;
        // Bursts are added until there are at least 300 particles; the frame benchmark relies on
        // this when it indexes the first 100.
        while (effect->mParticles.size() < size_t(LivingParticles))
            effect->EmitParticles();
    }
    fs::path m_scratch;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

void BM_SkinnedMeshEffectFrame(benchmark::State& state)
{
    Scene& scene = Scene::Get();
    auto* effect = scene.effect;
    for (auto _ : state) {
        // Ends 100 particles, which gives the burst below slots to reuse in every iteration.
        for (int i = 0; i < 100; ++i)
            effect->mParticles[size_t(i)].remainingLifetime = 0;
        effect->EmitParticles();
        benchmark::DoNotOptimize(effect->UpdateParticles(1.0f / 60.0f));
    }
    state.SetItemsProcessed(state.iterations() * LivingParticles);
}
BENCHMARK(BM_SkinnedMeshEffectFrame);

// The plain loop: particles placed on already baked vertices.
void BM_PlainLoopOnBakedVertices(benchmark::State& state)
{
    Scene& scene = Scene::Get();
    std::shared_ptr<Engine::Mesh> baked = scene.renderer->BakeMesh();
    const std::vector<Vector3>& vertices = baked->Vertices();
    const Vector3 centre = baked->GetBounds().center;
    // A copy, so the effect's own particles stay as they are. Entry i of the indexes names the
    // vertex of particle i, so the copy must keep the same order.
    std::vector<Engine::Particle> particles = scene.effect->mParticles;
    const std::vector<int>& indexes = scene.effect->mParticleVerticeIndexes;
    for (auto _ : state) {
        for (size_t i = 0; i < particles.size(); ++i)
            particles[i].position = vertices[size_t(indexes[i])] - centre;
        benchmark::DoNotOptimize(particles.data());
    }
    state.SetItemsProcessed(state.iterations() * LivingParticles);
}
BENCHMARK(BM_PlainLoopOnBakedVertices);

// The same loop with the one bake it needs each frame.
void BM_PlainLoopWithOneBake(benchmark::State& state)
{
    Scene& scene = Scene::Get();
    Engine::Mesh baked;
    std::vector<Engine::Particle> particles = scene.effect->mParticles;
    const std::vector<int>& indexes = scene.effect->mParticleVerticeIndexes;
    for (auto _ : state) {
        scene.renderer->BakeMesh(baked);
        // Taken again after each bake, since a reference from before it could point at replaced
        // storage.
        const std::vector<Vector3>& vertices = baked.Vertices();
        const Vector3 centre = baked.GetBounds().center;
        for (size_t i = 0; i < particles.size(); ++i)
            particles[i].position = vertices[size_t(indexes[i])] - centre;
        benchmark::DoNotOptimize(particles.data());
    }
    state.SetItemsProcessed(state.iterations() * LivingParticles);
}
BENCHMARK(BM_PlainLoopWithOneBake);

} // namespace

BENCHMARK_MAIN();

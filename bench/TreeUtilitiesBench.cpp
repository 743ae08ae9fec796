// The lowest-common-ancestor finder answers by a linear scan of its Euler tour between the two
// nodes' first visits: the cost grows with how far apart the nodes are in the tour, not with the
// tree's depth. Measured on a full binary tree for the two ends of the tour (the worst pair, a
// scan of almost the whole tour) and for two sibling leaves (the best), beside building the
// finder and taking a name-indexed snapshot, whose index per subtree costs nodes times depth.

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TreeUtilities.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Tree {
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Transform* root = nullptr;
    std::vector<Engine::Transform*> leaves;
};

void Grow(Engine::Transform& node, int depth, int& counter, std::vector<Engine::Transform*>& leaves)
{
    if (depth == 0) {
        leaves.push_back(&node);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        std::string name(1, 'n');
        Engine::SceneObject* child = Engine::SceneObject::Create(name.append(std::to_string(++counter)));
        child->GetTransform().SetParent(&node, false);
        Grow(child->GetTransform(), depth - 1, counter, leaves);
    }
}

Tree MakeTree(int depth)
{
    Tree tree;
    auto dir = std::filesystem::temp_directory_path() / "house-bench-tree";
    tree.runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{dir, dir});
    tree.root = &Engine::SceneObject::Create("root")->GetTransform();
    int counter = 0;
    Grow(*tree.root, depth, counter, tree.leaves);
    return tree;
}

void BM_FindLcaOfTheTourEnds(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Tree tree = MakeTree(static_cast<int>(state.range(0)));
    Vostrel::LCAFinder finder(*tree.root);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.FindLCA(tree.leaves.front(), tree.leaves.back()));
    state.counters["nodes"] = static_cast<double>(2 * tree.leaves.size() - 1);
}
BENCHMARK(BM_FindLcaOfTheTourEnds)->Arg(6)->Arg(10)->Arg(14);

void BM_FindLcaOfSiblingLeaves(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Tree tree = MakeTree(static_cast<int>(state.range(0)));
    Vostrel::LCAFinder finder(*tree.root);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.FindLCA(tree.leaves[0], tree.leaves[1]));
}
BENCHMARK(BM_FindLcaOfSiblingLeaves)->Arg(6)->Arg(10)->Arg(14);

void BM_BuildLcaFinder(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Tree tree = MakeTree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Vostrel::LCAFinder finder(*tree.root);
        benchmark::DoNotOptimize(&finder);
    }
}
BENCHMARK(BM_BuildLcaFinder)->Arg(6)->Arg(10);

void BM_TakeTreeSnapshot(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Tree tree = MakeTree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Vostrel::TreeSnapshot snapshot(*tree.root);
        benchmark::DoNotOptimize(&snapshot);
    }
}
BENCHMARK(BM_TakeTreeSnapshot)->Arg(6)->Arg(10);

} // namespace

BENCHMARK_MAIN();

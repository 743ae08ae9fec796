// A scroll list laying out 200 items (the grid sized to them, each item put at its slot) beside
// a plain loop doing the slot arithmetic into the same transforms.

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "studio/ui/WeppScrollControl.h"
#include "studio/ui/WeppScrollDragButton.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Times one layout pass over 200 list items, through the scroll control and through bare position
// writes. Both benchmarks build the same scene with MakeList and step one frame before the timed
// loop, so set-up stays out of the figures. The runtime is made before any scene object and held
// until the benchmark returns. Both report items per second, so the two rates compare directly.
constexpr int ItemCount = 200;

std::unique_ptr<Runtime> MakeRuntime()
{
    auto dir = std::filesystem::temp_directory_path() / "scroll-list-bench";
    std::filesystem::create_directories(dir);
    return std::make_unique<Runtime>(RuntimeOptions{dir / "data", dir / "assets"});
}

// A vertical list of three fixed columns with its items.
Quorvane::WeppScrollControl* MakeList(std::vector<SceneObject*>& items)
{
    SceneObject* list = SceneObject::Create("List");
    // Three 100-wide cells with two gaps of 10 take 320, so they fit the width of 330.
    list->AddComponent<RectTransform>()->SetSizeDelta({330, 600});
    list->AddComponent<ScrollRect>()->SetHorizontal(false);
    SceneObject* content = SceneObject::Create("Content");
    content->GetTransform().SetParent(&list->GetTransform(), false);
    content->AddComponent<RectTransform>();
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    for (int i = 0; i < ItemCount; ++i) {
        SceneObject* item = SceneObject::Create("Item");
        item->GetTransform().SetParent(&content->GetTransform(), false);
        item->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
        item->AddComponent<Quorvane::WeppScrollDragButton>();
        items.push_back(item);
    }
    return list->AddComponent<Quorvane::WeppScrollControl>();
}

void BM_ScrollControlLayout200(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<SceneObject*> items;
    Quorvane::WeppScrollControl* list = MakeList(items);
    runtime->Step(1.0f / 60);
    for (auto _ : state)
        list->UpdateGrid(false);
    state.SetItemsProcessed(state.iterations() * ItemCount);
}
BENCHMARK(BM_ScrollControlLayout200);

void BM_PlainSlots200(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<SceneObject*> items;
    MakeList(items);
    runtime->Step(1.0f / 60);
    const float cell = 100;
    const float spacing = 10;
    for (auto _ : state) {
        for (int i = 0; i < ItemCount; ++i) {
            // Slot i's centre lies i cells, i gaps and half a cell below the top: item 0 at -50,
            // item 1 at -160, item 2 at -270.
            const float f = static_cast<float>(i);
            items[static_cast<size_t>(i)]->GetTransform().SetLocalPosition(
                {cell * 0.5f, -((f + 0.5f) * cell + spacing * f), 0});
        }
        // Makes the compiler treat the written positions as read, so the loop's stores cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}
BENCHMARK(BM_PlainSlots200);

} // namespace

BENCHMARK_MAIN();

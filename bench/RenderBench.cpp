// Rendering costs beside a plain memory copy of the same number of bytes: a portrait screen of
// interface images and labels drawn by the software rasterizer, a full-screen read-back, and how
// drawing scales with the number of elements.

#include "bench/MemcpyBaseline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include "bench/InterfaceBenchSupport.h"
#include "bench/InterfaceScreenScene.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int Width = BenchSupport::InterfaceScreenWidth;
constexpr int Height = BenchSupport::InterfaceScreenHeight;
constexpr size_t ScreenBytes = static_cast<size_t>(Width) * Height * 4;

std::unique_ptr<Runtime> MakeRuntime() { return BenchSupport::MakeScreenRuntime("render-bench", Width, Height); }

void BM_RenderInterfaceScreen(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    BenchSupport::BuildInterfaceScreen();
    UISystem::LayoutAll();
    // Every frame draws everything: the cost of drawing the screen, not of keeping it.
    RenderSystem::SetScreenCacheEnabled(false);
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    for (auto _ : state) {
        RenderSystem::RenderScreen(screen);
        benchmark::DoNotOptimize(screen->Pixels().Bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ScreenBytes));
}
BENCHMARK(BM_RenderInterfaceScreen)->Unit(benchmark::kMillisecond);

// The same screen as a frame of the game sees it: one image in ten moves each frame. Counter
// "pixels": the pixels the last frame drew.
void MoveOneInTen(const std::vector<RectTransform*>& images, float& shift)
{
    for (size_t i = 0; i < images.size(); i += 10)
        images[i]->SetAnchoredPosition(images[i]->AnchoredPosition() + Vector2(shift, 0));
    shift = -shift;
}

void BM_RenderInterfaceScreenOneInTenMoving(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<RectTransform*> images = BenchSupport::BuildInterfaceScreen();
    UISystem::LayoutAll();
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    float shift = 1;
    for (auto _ : state) {
        MoveOneInTen(images, shift);
        UISystem::LayoutAll();
        RenderSystem::RenderScreen(screen);
        benchmark::DoNotOptimize(screen->Pixels().Bytes());
    }
    // The bytes a frame draws, not the screen's: most of it is kept from the frame before.
    const int64_t drawn = RenderSystem::LastScreenDrawnPixels();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * drawn * 4);
    state.counters["pixels"] = static_cast<double>(drawn);
}
BENCHMARK(BM_RenderInterfaceScreenOneInTenMoving)->Unit(benchmark::kMillisecond);

// Scaling: N tiles of 8 x 8 pixels, 100 to a row at a pitch of 10 pixels, each its own image,
// every fourth with a sprite. Drawn whole each frame (the screen cache off), or kept with one tile
// in ten moving a pixel each frame. Counter "pixels": the pixels the last frame drew.
std::vector<RectTransform*> BuildTiles(int count)
{
    std::vector<RectTransform*> tiles;
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto texture = std::make_shared<Texture2D>(16, 16);
    texture->Fill(Color(0.2f, 0.7f, 0.4f, 1));
    auto sprite = Sprite::FromTexture(texture);
    for (int i = 0; i < count; ++i) {
        const float x = 40.0f + static_cast<float>(i % 100) * 10.0f, y = 40.0f + static_cast<float>(i / 100) * 10.0f;
        SceneObject* object = BenchSupport::PlaceRect(root, "Tile", x, y, 8, 8);
        tiles.push_back(object->GetComponent<RectTransform>());
        auto* image = object->AddComponent<Image>();
        image->SetColor(Color(static_cast<float>(i % 5) / 5.0f, 0.6f, 0.8f, i % 3 == 0 ? 0.7f : 1.0f));
        if (i % 4 == 0)
            image->SetSprite(sprite);
    }
    return tiles;
}

void RunTiles(benchmark::State& state, bool moving)
{
    auto runtime = MakeRuntime();
    std::vector<RectTransform*> tiles = BuildTiles(static_cast<int>(state.range(0)));
    UISystem::LayoutAll();
    RenderSystem::SetScreenCacheEnabled(moving);
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    RenderSystem::RenderScreen(screen);
    float shift = 1;
    for (auto _ : state) {
        if (moving) {
            for (size_t i = 0; i < tiles.size(); i += 10)
                tiles[i]->SetAnchoredPosition(tiles[i]->AnchoredPosition() + Vector2(shift, 0));
            shift = -shift;
        }
        UISystem::LayoutAll();
        RenderSystem::RenderScreen(screen);
        benchmark::DoNotOptimize(screen->Pixels().Bytes());
    }
    state.counters["pixels"] = static_cast<double>(RenderSystem::LastScreenDrawnPixels());
}

void BM_TilesWhole(benchmark::State& state) { RunTiles(state, false); }
BENCHMARK(BM_TilesWhole)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TilesOneInTenMoving(benchmark::State& state) { RunTiles(state, true); }
BENCHMARK(BM_TilesOneInTenMoving)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Layout alone over the same tiles, one in ten moving a pixel each frame: what a frame's layout
// pass costs as the screen grows.
void BM_LayoutTilesOneInTenMoving(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<RectTransform*> tiles = BuildTiles(static_cast<int>(state.range(0)));
    UISystem::LayoutAll();
    float shift = 1;
    for (auto _ : state) {
        for (size_t i = 0; i < tiles.size(); i += 10)
            tiles[i]->SetAnchoredPosition(tiles[i]->AnchoredPosition() + Vector2(shift, 0));
        shift = -shift;
        UISystem::LayoutAll();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LayoutTilesOneInTenMoving)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Input's ray casts on a screen of 20 buttons in a scene of N other objects: the raycasters
// come from their list, while a search for them (the reference) walks every object.
void BuildButtonsBeside(int others)
{
    for (int i = 0; i < others; ++i)
        SceneObject::Create("Other");
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    for (int i = 0; i < 20; ++i)
        BenchSupport::PlaceRect(root, "Button", 60.0f + static_cast<float>(i % 4) * 120.0f,
                                100.0f + static_cast<float>(i / 4) * 150.0f, 100, 60)
            ->AddComponent<Image>();
    UISystem::LayoutAll();
}

void BM_RaycastAllBesideManyObjects(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    BuildButtonsBeside(static_cast<int>(state.range(0)));
    EventSystem* system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    PointerEventData pointer;
    pointer.position = {180, 250};
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        system->RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    if (hits.empty())
        state.SkipWithError("the pointer hit nothing");
}
BENCHMARK(BM_RaycastAllBesideManyObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SearchForRaycastersBesideManyObjects(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    BuildButtonsBeside(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<GraphicRaycaster*> found = FindObjectsOfType<GraphicRaycaster>();
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SearchForRaycastersBesideManyObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ReadBackFullScreen(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    screen->MutablePixels().Fill(Color::Red());
    Texture2D target(Width, Height, TextureFormat::RGBA32, false);
    for (auto _ : state) {
        target.ReadPixels(Rect(0, 0, Width, Height), 0, 0);
        benchmark::DoNotOptimize(target.Pixels().Bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ScreenBytes));
}
BENCHMARK(BM_ReadBackFullScreen)->Unit(benchmark::kMillisecond);

void BM_MemcpyScreenBytes(benchmark::State& state) { Bench::CopyBytesEachIteration(state, ScreenBytes); }
BENCHMARK(BM_MemcpyScreenBytes)->Unit(benchmark::kMillisecond);

// A memcpy of the bytes a frame of the one-in-ten-moving screen draws: the same screen is built
// and moved for a few frames first, and the pixels its last frame drew are copied each iteration,
// as one block (the floor of writing them; the frame writes them as the moved images' rects).
void BM_MemcpyBytesDrawnOneInTenMoving(benchmark::State& state)
{
    size_t bytes = 0;
    {
        auto runtime = MakeRuntime();
        std::vector<RectTransform*> images = BenchSupport::BuildInterfaceScreen();
        UISystem::LayoutAll();
        RenderTexture* screen = RenderSystem::ScreenBuffer();
        float shift = 1;
        for (int frame = 0; frame < 4; ++frame) {
            MoveOneInTen(images, shift);
            UISystem::LayoutAll();
            RenderSystem::RenderScreen(screen);
        }
        bytes = static_cast<size_t>(RenderSystem::LastScreenDrawnPixels()) * 4;
    }
    if (bytes == 0) {
        state.SkipWithError("the moving frame drew nothing");
        return;
    }
    Bench::CopyBytesEachIteration(state, bytes);
    state.counters["pixels"] = static_cast<double>(bytes / 4);
}
BENCHMARK(BM_MemcpyBytesDrawnOneInTenMoving)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

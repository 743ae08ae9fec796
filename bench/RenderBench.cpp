// Rendering costs beside a plain memory copy of the same number of bytes: a portrait screen of
// interface images and labels drawn by the software rasterizer, and a full-screen read-back.

#include "bench/MemcpyBaseline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include "bench/InterfaceBenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
constexpr size_t ScreenBytes = static_cast<size_t>(Width) * Height * 4;

std::unique_ptr<Runtime> MakeRuntime() { return BenchSupport::MakeScreenRuntime("render-bench", Width, Height); }

// 200 images (a sprite on every fourth) and 50 labels on an overlay canvas; answers the images' rects.
std::vector<RectTransform*> BuildInterface()
{
    std::vector<RectTransform*> images;
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto texture = std::make_shared<Texture2D>(64, 64);
    texture->Fill(Color(0.8f, 0.4f, 0.2f, 1));
    auto sprite = Sprite::FromTexture(texture);
    auto place = [&](const char* name, float x, float y, float w, float h) {
        return BenchSupport::PlaceRect(root, name, x, y, w, h);
    };
    for (int i = 0; i < 200; ++i) {
        float x = 60.0f + static_cast<float>(i % 10) * 105.0f, y = 60.0f + static_cast<float>(i / 10) * 92.0f;
        SceneObject* object = place("Image", x, y, 100, 86);
        images.push_back(object->GetComponent<RectTransform>());
        auto* image = object->AddComponent<Image>();
        image->SetColor(Color(static_cast<float>(i % 7) / 7.0f, 0.5f, 0.9f, i % 3 == 0 ? 0.6f : 1.0f));
        if (i % 4 == 0)
            image->SetSprite(sprite);
    }
    for (int i = 0; i < 50; ++i) {
        auto* text = place("Label", 540, 40.0f + static_cast<float>(i) * 37.0f, 900, 36)->AddComponent<Text>();
        text->SetFontSize(28);
        text->SetColor(Color::White());
        text->SetText("Label number " + std::to_string(i) + ": the quick brown fox");
    }
    return images;
}

void BM_RenderInterfaceScreen(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    BuildInterface();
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

// The same screen as a frame of the game sees it: one image in ten moves each frame.
void BM_RenderInterfaceScreenOneInTenMoving(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    std::vector<RectTransform*> images = BuildInterface();
    UISystem::LayoutAll();
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    float shift = 1;
    for (auto _ : state) {
        for (size_t i = 0; i < images.size(); i += 10)
            images[i]->SetAnchoredPosition(images[i]->AnchoredPosition() + Vector2(shift, 0));
        shift = -shift;
        UISystem::LayoutAll();
        RenderSystem::RenderScreen(screen);
        benchmark::DoNotOptimize(screen->Pixels().Bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ScreenBytes));
}
BENCHMARK(BM_RenderInterfaceScreenOneInTenMoving)->Unit(benchmark::kMillisecond);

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

} // namespace

BENCHMARK_MAIN();

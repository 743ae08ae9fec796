// The layered paint kit on a 512 x 512 texture with three canvas layers: one stroke step of a
// 64-pixel brush (one stamp, then the upload) and ResetCurrentLayer over the whole texture, each
// beside a plain loop doing the same per-pixel arithmetic (overlay, alpha build-up, composition
// of the three layers over the origin, the copy into the texture) over the same pixels.

#include "bench/PaintKitBaseline.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "studio/characters/WeppMakeupPaintKit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Quorvane;
using Engine::Color32;

namespace {

using Bench::Compose;
using Bench::Layers;
using Bench::Pixels;
using Bench::PlainCopy;
using Bench::Side;
// The centred stamp covers 64 * 64 = 4096 of the texture's 262144 pixels.
constexpr int Brush = 64;

// Member order matters: runtime is built from dir, so dir comes first, and kit is declared last so
// it is destroyed before the runtime.
struct Fixture {
    Fixture()
        : dir(std::filesystem::temp_directory_path() / "makeup-paint-bench"),
          runtime(Engine::RuntimeOptions{dir / "data", dir / "assets"})
    {
        auto material = std::make_shared<Engine::Material>("Standard");
        auto texture = std::make_shared<Engine::Texture2D>(Side, Side);
        texture->Fill(Engine::Color(0.9f, 0.75f, 0.65f, 1));
        material->SetMainTexture(texture);
        kit = std::make_unique<WeppMakeupPaintKit>(material, "_MainTex");
        for (int id = 0; id < Layers; ++id)
            kit->SetCurrentCanvasLayer(id);
        // The layers below and above the painted one hold some paint, so composition has work.
        for (size_t i = 0; i < Pixels; ++i) {
            // Alphas 90 and 60 sum to 150, below 255, so with an empty middle layer Compose visits
            // all three layers and the origin supplies the remaining 105.
            kit->CanvasLayer(0)->LayerPixels[i] = Color32(200, 40, 60, 90);
            kit->CanvasLayer(2)->LayerPixels[i] = Color32(20, 40, 200, 60);
        }
        // Selected last so strokes and resets land on the middle layer, the one the plain loops
        // change as layers[1].
        kit->SetCurrentCanvasLayer(1);
        // The size and the uniform alpha of 40 must match the plain loop's brush, or the pair
        // stops doing equal work.
        kit->CurrentBrush = std::make_shared<WeppMakeupBrush>(std::vector<uint8_t>(Brush * Brush, 40), Brush);
        kit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
        kit->CurrentPattern = std::make_shared<WeppMakeupPattern>(nullptr, WeppMakeupPattern::FillMode::CanvasArea);
    }
    std::filesystem::path dir;
    Engine::Runtime runtime;
    std::unique_ptr<WeppMakeupPaintKit> kit;
};

void BM_KitStrokeStep64(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        f.kit->Paint({0.5f, 0.5f});
        f.kit->PaintEnd();
    }
    benchmark::DoNotOptimize(f.kit->TargetPixels().data());
}

void BM_PlainStrokeStep64(benchmark::State& state)
{
    Fixture f;
    PlainCopy plain(*f.kit);
    const std::vector<uint8_t> brush(Brush * Brush, 40);
    const Color32 pattern(255, 255, 255, 255), mix(128, 128, 128, 255);
    // 512 / 2 - 64 / 2 = 224, so the stamp spans 224 to 287 on both axes, centred like the kit's
    // stroke at (0.5, 0.5).
    const int corner = Side / 2 - Brush / 2;
    for (auto _ : state) {
        for (int y = 0; y < Brush; ++y)
            for (int x = 0; x < Brush; ++x) {
                const size_t i = static_cast<size_t>(corner + y) * Side + static_cast<size_t>(corner + x);
                const uint8_t brushAlpha = brush[static_cast<size_t>(y) * Brush + static_cast<size_t>(x)];
                Color32& px = plain.layers[1][i];
                // px refers into the layer, so alpha carries over between iterations: from a clear
                // pixel it goes 40, 80, up to 240, then stays at 255. From the fifth step (200)
                // the top layer's 60 plus this alpha reaches 255, and Compose stops before the
                // bottom layer and the origin.
                px = Color32(OverlayChannel(pattern.r, mix.r), OverlayChannel(pattern.g, mix.g),
                             OverlayChannel(pattern.b, mix.b),
                             static_cast<uint8_t>(std::min(px.a + brushAlpha, static_cast<int>(pattern.a))));
                plain.target[i] = Compose(plain.view, plain.origin.data(), i);
            }
        // Copies the whole picture, not just the stamped square.
        plain.Upload();
    }
    benchmark::DoNotOptimize(plain.target.data());
}

void BM_KitResetCurrentLayer(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        f.kit->ResetCurrentLayer();
    benchmark::DoNotOptimize(f.kit->TargetPixels().data());
}

void BM_PlainResetCurrentLayer(benchmark::State& state)
{
    Fixture f;
    PlainCopy plain(*f.kit);
    for (auto _ : state) {
        // The size stays the same, so assign reuses the storage and the pointer held in plain.view
        // remains valid; a reallocation would leave it dangling.
        plain.layers[1].assign(Pixels, Color32(0, 0, 0, 0));
        for (size_t i = 0; i < Pixels; ++i)
            plain.target[i] = Compose(plain.view, plain.origin.data(), i);
        plain.Upload();
    }
    benchmark::DoNotOptimize(plain.target.data());
}

} // namespace

// The library may call a function several times to settle its iteration count; each call builds a
// new Fixture outside the timed loop, so no paint carries over.
BENCHMARK(BM_KitStrokeStep64);
BENCHMARK(BM_PlainStrokeStep64);
BENCHMARK(BM_KitResetCurrentLayer);
BENCHMARK(BM_PlainResetCurrentLayer);
BENCHMARK_MAIN();

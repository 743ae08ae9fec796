// The hair colour's texture form on a 512 x 512 hair texture: every pixel's hue replaced with a
// colour entry's corrections, alpha kept, written into a new texture that becomes the main
// texture; beside a plain loop doing the same per-pixel arithmetic from bytes to bytes.
// The paint executor's PaintDirectly (one stamp of a 2048-pixel brush centred on the corner, so
// every pixel of a 512 x 512 layer is painted) into a kit of three layers, the middle one
// current, then uploaded; beside a plain loop doing the same per-pixel arithmetic (brush, mask and
// pattern samples, the painted pixel, the composition over the origin, the copy into a texture).

#include "bench/PaintKitBaseline.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/model/salons/HairColorData.h"
#include "studio/characters/WeppMakeupControlExecutor.h"
#include "studio/core/WeppColor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

using Engine::Color;
using Engine::Color32;

namespace {

using Bench::Pixels;
using Bench::Side;

// A brown, partly transparent hair texture with some variation, so no branch is always taken.
std::vector<Color32> HairPixels()
{
    std::vector<Color32> pixels(Pixels);
    for (size_t i = 0; i < Pixels; ++i)
        pixels[i] = Color32(static_cast<uint8_t>(90 + i % 60), static_cast<uint8_t>(50 + i % 40),
                            static_cast<uint8_t>(30 + i % 25), static_cast<uint8_t>(i % 7 == 0 ? 128 : 255));
    return pixels;
}

const Game::HairPaintingData& Entry()
{
    const auto& data = Game::HairColorData::Instance();
    return *data.FindEntry(data.GirlPaintingDatas(), 6);
}

struct Fixture {
    Fixture()
        : dir(std::filesystem::temp_directory_path() / "makeup-bench"),
          runtime(Engine::RuntimeOptions{dir / "data", dir / "assets"})
    {
        original = std::make_shared<Engine::Texture2D>(Side, Side);
        original->SetPixels32(HairPixels());
        original->Apply();
        material = std::make_shared<Engine::Material>("Standard");
        material->SetMainTexture(original);
        renderer = Engine::SceneObject::Create("hair")->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMaterial(material);
    }
    std::filesystem::path dir;
    Engine::Runtime runtime;
    std::shared_ptr<Engine::Texture2D> original;
    std::shared_ptr<Engine::Material> material;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
};

void BM_SetHairMaterialTexture512(benchmark::State& state)
{
    Fixture f;
    const Game::HairPaintingData& entry = Entry();
    for (auto _ : state) {
        f.material->SetMainTexture(f.original);
        Game::HairColorData::SetHairMaterial(f.renderer, &entry);
    }
    benchmark::DoNotOptimize(f.material->MainTexture().get());
}

// The hue replacement written out by hand: the pixel's value and saturation from its bytes, the
// entry's corrections, and the new colour from the entry's fixed hue (its sector and fraction made
// once), rounded back to bytes with the alpha kept.
void BM_PlainHueReplace512(benchmark::State& state)
{
    const std::vector<Color32> source = HairPixels();
    std::vector<Color32> target(Pixels);
    const Game::HairPaintingData& entry = Entry();
    const float hue = entry.hue / 359.0f;
    const float sx = entry.saturationFix[0], sy = entry.saturationFix[1], sz = entry.saturationFix[2];
    const float lx = entry.lightFix[0], ly = entry.lightFix[1], lz = entry.lightFix[2];
    const float scaled = (hue - std::floor(hue)) * 6.0f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    auto byte = [](float c) { return static_cast<uint8_t>(std::nearbyint(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    for (auto _ : state) {
        for (size_t i = 0; i < Pixels; ++i) {
            const Color32 in = source[i];
            const int max = std::max({in.r, in.g, in.b}), min = std::min({in.r, in.g, in.b});
            float v = max / 255.0f;
            float s = max > 0 ? static_cast<float>(max - min) / static_cast<float>(max) : 0.0f;
            if (s < sx)
                s = sz + sy * s;
            if (v > lx)
                v = lz + ly * v;
            const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
            float r = v, g = p, b = q;
            switch (sector) {
            case 0:
                r = v;
                g = t;
                b = p;
                break;
            case 1:
                r = q;
                g = v;
                b = p;
                break;
            case 2:
                r = p;
                g = v;
                b = t;
                break;
            case 3:
                r = p;
                g = q;
                b = v;
                break;
            case 4:
                r = t;
                g = p;
                b = v;
                break;
            default:
                break;
            }
            target[i] = Color32(byte(r), byte(g), byte(b), in.a);
        }
        benchmark::DoNotOptimize(target.data());
    }
}

constexpr int Brush = 64;

// A head whose "_LayerTex1" the studio's paint executor paints, its kit holding three layers:
// the outer two with some paint, so the composition has work, and the middle one current.
struct PaintFixture {
    PaintFixture()
        : dir(std::filesystem::temp_directory_path() / "makeup-paint-directly-bench"),
          runtime(Engine::RuntimeOptions{dir / "data", dir / "assets"})
    {
        auto material = std::make_shared<Engine::Material>("Standard");
        auto layer = std::make_shared<Engine::Texture2D>(Side, Side);
        layer->Fill(Engine::Color(0.9f, 0.75f, 0.65f, 1));
        material->SetTexture("_LayerTex1", layer);
        auto* head = Engine::SceneObject::Create("head")->AddComponent<Engine::SkinnedMeshRenderer>();
        head->SetSharedMaterial(material);
        executor = std::make_unique<Quorvane::WeppMakeupControlPaint>(head->GetSceneObject(), "_LayerTex1", false,
                                                                      nullptr, false);
        kit = executor->PaintKit();
        kit->SetMixMode(Quorvane::QzPaintMode::MixOrigin);
        for (int id = 0; id < Bench::Layers; ++id)
            kit->SetCurrentCanvasLayer(id);
        for (size_t i = 0; i < Pixels; ++i) {
            kit->CanvasLayer(0)->LayerPixels[i] = Color32(200, 40, 60, 90);
            kit->CanvasLayer(2)->LayerPixels[i] = Color32(20, 40, 200, 60);
        }
        kit->SetCurrentCanvasLayer(1);
        kit->CurrentBrush = std::make_shared<Quorvane::WeppMakeupBrush>(std::vector<uint8_t>(Brush * Brush, 40), Brush);
        kit->CurrentPaintMask = std::make_shared<Quorvane::WeppMakeupMask>(nullptr);
        kit->CurrentPattern =
            std::make_shared<Quorvane::WeppMakeupPattern>(nullptr, Quorvane::WeppMakeupPattern::FillMode::CanvasArea);
    }
    std::filesystem::path dir;
    Engine::Runtime runtime;
    std::unique_ptr<Quorvane::WeppMakeupControlPaint> executor;
    Quorvane::WeppMakeupPaintKit* kit = nullptr;
};

void BM_ExecutorPaintDirectly512(benchmark::State& state)
{
    PaintFixture f;
    for (auto _ : state)
        f.executor->PaintDirectly();
    benchmark::DoNotOptimize(f.kit->TargetPixels().data());
}

void BM_PlainPaintDirectly512(benchmark::State& state)
{
    PaintFixture f;
    Bench::PlainCopy plain(*f.kit);
    const std::vector<uint8_t> brush(Brush * Brush, 40);
    const std::vector<uint8_t> mask(1, 255);
    const std::vector<Color32> pattern(1, Color32(255, 255, 255, 255));
    const Color32 mix = Quorvane::WeppMakeupBrush::DefaultMixColor;
    // The stamp's corner lies half the 2048-pixel brush before the texture's corner.
    constexpr int Stamp = 2048, Offset = Stamp / 2;
    for (auto _ : state) {
        for (int y = 0; y < Side; ++y) {
            const size_t brushRow = static_cast<size_t>((Offset + y) * Brush / Stamp) * Brush;
            const size_t maskRow = static_cast<size_t>(y * 1 / Side);
            for (int x = 0; x < Side; ++x) {
                const size_t i = static_cast<size_t>(y) * Side + static_cast<size_t>(x);
                const size_t bi = brushRow + static_cast<size_t>((Offset + x) * Brush / Stamp);
                const size_t mi = maskRow + static_cast<size_t>(x * 1 / Side);
                Color32& px = plain.layers[1][i];
                px = Bench::PaintPixel(px, mask[mi], brush[bi], mix, pattern[mi]);
                plain.target[i] = Bench::Compose(plain.view, plain.origin.data(), i);
            }
        }
        plain.Upload();
    }
    benchmark::DoNotOptimize(plain.target.data());
}

} // namespace

BENCHMARK(BM_SetHairMaterialTexture512);
BENCHMARK(BM_PlainHueReplace512);
BENCHMARK(BM_ExecutorPaintDirectly512);
BENCHMARK(BM_PlainPaintDirectly512);
BENCHMARK_MAIN();

// The hair colour's texture form on a 512 x 512 hair texture: every pixel's hue replaced with a
// colour entry's corrections, alpha kept, written into a new texture that becomes the main
// texture; beside a plain loop doing the same per-pixel arithmetic from bytes to bytes.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/salons/data/HairColorData.h"
#include "studio/core/WeppColor.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using Engine::Color;
using Engine::Color32;

namespace {

constexpr int Side = 512;
constexpr size_t Pixels = static_cast<size_t>(Side) * Side;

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

void BM_PlainHueReplace512(benchmark::State& state)
{
    const std::vector<Color32> source = HairPixels();
    std::vector<Color32> target(Pixels);
    const Game::HairPaintingData& entry = Entry();
    const float hue = entry.hue / 359.0f;
    const Engine::Vector3 saturation(entry.saturationFix[0], entry.saturationFix[1], entry.saturationFix[2]);
    const Engine::Vector3 light(entry.lightFix[0], entry.lightFix[1], entry.lightFix[2]);
    for (auto _ : state) {
        for (size_t i = 0; i < Pixels; ++i) {
            Color pixel = Quorvane::WeppColorBlend::ReplaceHue(source[i], hue, saturation, light);
            pixel.a = source[i].a / 255.0f;
            target[i] = Color32(pixel);
        }
        benchmark::DoNotOptimize(target.data());
    }
}

} // namespace

BENCHMARK(BM_SetHairMaterialTexture512);
BENCHMARK(BM_PlainHueReplace512);
BENCHMARK_MAIN();

// One photo filter over a 947 x 1080 cover shoot photo: the filter's material applied to the
// whole photo (its tables built, its tone map stretched, a filtered copy made), beside a plain
// loop of the same colour map over the photo's bytes with the tables made beforehand, and the
// shader's per-pixel path through Graphics::Blit for scale.

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/covershoot/InstaFilterShaders.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

// The photo, the stretched tone map, the blit target and the byte count share this size, so each
// benchmark works over the same 947 * 1080 = 1,022,760 pixels and their figures can be compared.
constexpr int Width = 947;
constexpr int Height = 1080;

// Builds a repeatable test picture without a file. The casts keep the low byte, so the channels
// wrap every 256 pixels and reach entries all over the colour curves: pixel (300, 10) gets red 44,
// green 10 and blue 38.
std::shared_ptr<Texture2D> Photo()
{
    auto photo = std::make_shared<Texture2D>(Width, Height, TextureFormat::RGB24, false);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            photo->SetPixel(x, y,
                            Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y)));
    photo->Apply(false);
    return photo;
}

// The Amaro filter: two curves and a tone map.
std::shared_ptr<Material> AmaroMaterial()
{
    // The filter reference below is reached through this object, which therefore has to live until
    // the material is filled.
    Game::CoverShootData data;
    const auto& filter = *data.FilterDataDic.at(Game::GameInstaFilterType::IF_Amaro);
    auto material = std::make_shared<Material>(filter.ShaderName);
    for (const auto& [property, path] : filter.TexturePropertyDic)
        material->SetTexture(property, Game::InstaFilterShaders::MakePlaceholderTexture(
                                           path, Game::InstaFilterShaders::KindOf(filter.ShaderName, property)));
    return material;
}

// Call it after the timing loop, once the iteration count is final. A pixel counts as four bytes,
// 4,091,040 per pass; the cast comes first because 525 passes would already overflow a 32-bit
// product.
void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Width * Height * 4);
}

void BM_FilterApply(benchmark::State& state)
{
    const auto photo = Photo();
    const auto material = AmaroMaterial();
    for (auto _ : state) {
        auto filtered = Game::InstaFilterShaders::Apply(*photo, *material);
        benchmark::DoNotOptimize(filtered->Pixels().Bytes());
    }
    SetBytes(state);
}
BENCHMARK(BM_FilterApply)->Unit(benchmark::kMillisecond);

void BM_PlainColourMapLoop(benchmark::State& state)
{
    const auto photo = Photo();
    const Game::InstaColorMap map = Game::InstaColorMap::FromMaterial(*AmaroMaterial());
    PixelBuffer tone(Width, Height, PixelBuffer::Storage::Bytes);
    // Stretched to the photo's size before timing, so that one index reads both the photo and the
    // tone map.
    tone.Resample(map.tones.front()->Pixels(), FilterMode::Bilinear);
    const size_t count = static_cast<size_t>(Width) * Height;
    std::vector<Color32> out(count);
    for (auto _ : state) {
        const Color32* in = photo->Pixels().Bytes();
        const Color32* t = tone.Bytes();
        for (size_t i = 0; i < count; ++i) {
            const Color32 c = in[i];
            // Adding 127 rounds the division to nearest: curve value 100 with tone 130 gives 13127
            // / 255 = 51, where plain truncation would give 50. Alpha passes through unchanged.
            out[i] = Color32(static_cast<uint8_t>((map.curves[0][c.r] * t[i].r + 127) / 255),
                             static_cast<uint8_t>((map.curves[1][c.g] * t[i].g + 127) / 255),
                             static_cast<uint8_t>((map.curves[2][c.b] * t[i].b + 127) / 255), c.a);
        }
        benchmark::DoNotOptimize(out.data());
        // Together with the escaped pointer above, this makes the compiler treat the output as
        // read; otherwise it could drop the stores.
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainColourMapLoop)->Unit(benchmark::kMillisecond);

void BM_FilterBlitPerPixel(benchmark::State& state)
{
    const auto photo = Photo();
    const auto material = AmaroMaterial();
    // Created once outside the loop, so its allocation is not part of the measured time.
    auto target = std::make_shared<RenderTexture>(Width, Height, 0);
    for (auto _ : state) {
        Graphics::Blit(photo.get(), target.get(), *material);
        benchmark::DoNotOptimize(target->Pixels().Bytes());
    }
    SetBytes(state);
}
BENCHMARK(BM_FilterBlitPerPixel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

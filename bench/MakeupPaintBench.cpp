// The layered paint kit on a 512 x 512 texture with three canvas layers: one stroke step of a
// 64-pixel brush (one stamp, then the upload) and ResetCurrentLayer over the whole texture, each
// beside a plain loop doing the same per-pixel arithmetic (overlay, alpha build-up, composition
// of the three layers over the origin, the copy into the texture) over the same pixels.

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

constexpr int Side = 512;
constexpr int Brush = 64;
constexpr int Layers = 3;
constexpr size_t Pixels = static_cast<size_t>(Side) * Side;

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
            kit->CanvasLayer(0)->LayerPixels[i] = Color32(200, 40, 60, 90);
            kit->CanvasLayer(2)->LayerPixels[i] = Color32(20, 40, 200, 60);
        }
        kit->SetCurrentCanvasLayer(1);
        kit->CurrentBrush = std::make_shared<WeppMakeupBrush>(std::vector<uint8_t>(Brush * Brush, 40), Brush);
        kit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
        kit->CurrentPattern = std::make_shared<WeppMakeupPattern>(nullptr, WeppMakeupPattern::FillMode::CanvasArea);
    }
    std::filesystem::path dir;
    Engine::Runtime runtime;
    std::unique_ptr<WeppMakeupPaintKit> kit;
};

// The same composition as the kit's, written out over plain arrays.
inline Color32 Compose(const std::array<const Color32*, Layers>& layers, const Color32* origin, size_t i)
{
    std::array<Color32, Layers + 1> slots{};
    int alpha = 0;
    int lowest = Layers;
    for (int k = Layers - 1; k >= 0; --k) {
        const Color32 c = layers[static_cast<size_t>(k)][i];
        lowest = k;
        if (alpha + c.a < 255) {
            slots[static_cast<size_t>(k) + 1] = c;
            alpha += c.a;
        } else {
            slots[static_cast<size_t>(k) + 1] = Color32(c.r, c.g, c.b, static_cast<uint8_t>(255 - alpha));
            alpha = 255;
            break;
        }
    }
    bool originShare = false;
    if (alpha <= 254) {
        const Color32 o = origin[i];
        slots[0] = alpha + o.a < 255 ? o : Color32(o.r, o.g, o.b, static_cast<uint8_t>(255 - alpha));
        alpha = std::min(255, alpha + o.a);
        originShare = true;
    }
    if (alpha == 0)
        return slots[0];
    int r = 0, g = 0, b = 0;
    auto add = [&](Color32 c) {
        r += c.r * c.a * 255 / alpha;
        g += c.g * c.a * 255 / alpha;
        b += c.b * c.a * 255 / alpha;
    };
    for (int s = lowest + 1; s <= Layers; ++s)
        add(slots[static_cast<size_t>(s)]);
    if (originShare)
        add(slots[0]);
    auto ch = [](int sum) { return static_cast<uint8_t>(sum > 65025 ? 255 : sum / 255); };
    return Color32(ch(r), ch(g), ch(b), static_cast<uint8_t>(alpha));
}

// The kit's layers, origin and picture copied into plain arrays, and a texture to upload to.
struct PlainCopy {
    explicit PlainCopy(const WeppMakeupPaintKit& kit) : origin(kit.TargetOriginPixels()), target(kit.TargetPixels())
    {
        for (int k = 0; k < Layers; ++k)
            layers[static_cast<size_t>(k)] = kit.CanvasLayer(k)->LayerPixels;
        view = {layers[0].data(), layers[1].data(), layers[2].data()};
    }
    std::array<std::vector<Color32>, Layers> layers;
    void Upload()
    {
        std::copy(target.begin(), target.end(), texture.MutablePixels().Bytes());
        texture.Apply(false);
    }

    std::array<const Color32*, Layers> view{};
    std::vector<Color32> origin;
    std::vector<Color32> target;
    Engine::Texture2D texture{Side, Side, Engine::TextureFormat::ARGB32, false};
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
    const int corner = Side / 2 - Brush / 2;
    for (auto _ : state) {
        for (int y = 0; y < Brush; ++y)
            for (int x = 0; x < Brush; ++x) {
                const size_t i = static_cast<size_t>(corner + y) * Side + static_cast<size_t>(corner + x);
                const uint8_t brushAlpha = brush[static_cast<size_t>(y) * Brush + static_cast<size_t>(x)];
                Color32& px = plain.layers[1][i];
                px = Color32(OverlayChannel(pattern.r, mix.r), OverlayChannel(pattern.g, mix.g),
                             OverlayChannel(pattern.b, mix.b),
                             static_cast<uint8_t>(std::min(px.a + brushAlpha, static_cast<int>(pattern.a))));
                plain.target[i] = Compose(plain.view, plain.origin.data(), i);
            }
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
        plain.layers[1].assign(Pixels, Color32(0, 0, 0, 0));
        for (size_t i = 0; i < Pixels; ++i)
            plain.target[i] = Compose(plain.view, plain.origin.data(), i);
        plain.Upload();
    }
    benchmark::DoNotOptimize(plain.target.data());
}

} // namespace

BENCHMARK(BM_KitStrokeStep64);
BENCHMARK(BM_PlainStrokeStep64);
BENCHMARK(BM_KitResetCurrentLayer);
BENCHMARK(BM_PlainResetCurrentLayer);
BENCHMARK_MAIN();

// Text drawn from the glyph cache beside a plain blit of the same glyph pixels: 50 labels on a
// portrait screen, laid out and rasterised each iteration from glyphs cached before the loop,
// against copying each glyph's texel rows from its page to the same place. The layout alone is
// measured too, to show how the cost divides.

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

struct Label {
    std::string text;
    Rect rect;
};

// Latin, with a Russian label every third and a Japanese one every fifth.
std::vector<Label> Labels()
{
    std::vector<Label> labels;
    for (int i = 0; i < 50; ++i) {
        std::string text = i % 5 == 0   ? "ラベル " + std::to_string(i) + " ドレスアップデート"
                           : i % 3 == 0 ? "Метка " + std::to_string(i) + ": Свидание в нарядах"
                                        : "Label number " + std::to_string(i) + ": the quick brown fox";
        labels.push_back({text, {90, static_cast<float>(Height - 60 - i * 37), 900, 36}});
    }
    return labels;
}

TextSettings Settings()
{
    TextSettings s;
    s.fontSize = 28;
    s.alignment = TextAnchor::MiddleLeft;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return s;
}

void BM_Draw50LabelsFromTheGlyphCache(benchmark::State& state)
{
    PixelBuffer screen(Width, Height, PixelBuffer::Storage::Bytes, Color(0.2f, 0.1f, 0.3f, 1));
    RasterTarget target{&screen, nullptr, {0, 0, Width, Height}, Matrix4x4::Identity()};
    const std::vector<Label> labels = Labels();
    const TextSettings settings = Settings();
    for (const Label& label : labels)
        TextLayout::Build(label.text, settings, label.rect); // rasterises every glyph once
    DrawBatch batch;
    batch.screenSpace = true;
    batch.depthTest = false;
    int64_t glyphs = 0;
    for (auto _ : state) {
        for (const Label& label : labels) {
            TextMesh mesh = TextLayout::Build(label.text, settings, label.rect);
            batch.vertices.clear();
            batch.indices.clear();
            batch.texture = mesh.page;
            for (const PlacedGlyph& g : mesh.glyphs)
                if (g.hasInk)
                    batch.AddQuad({g.quad.XMin(), g.quad.YMin(), 0}, {g.quad.XMax(), g.quad.YMin(), 0},
                                  {g.quad.XMax(), g.quad.YMax(), 0}, {g.quad.XMin(), g.quad.YMax(), 0}, g.uv,
                                  Color::White());
            glyphs += static_cast<int64_t>(batch.indices.size() / 6);
            Rasterizer::Draw(target, batch);
        }
        benchmark::DoNotOptimize(screen.Bytes());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(glyphs);
}
BENCHMARK(BM_Draw50LabelsFromTheGlyphCache)->Unit(benchmark::kMicrosecond);

// The layout alone: the part of drawing that reads the glyph cache, without the rasterizer.
void BM_LayOut50LabelsFromTheGlyphCache(benchmark::State& state)
{
    const std::vector<Label> labels = Labels();
    const TextSettings settings = Settings();
    for (const Label& label : labels)
        TextLayout::Build(label.text, settings, label.rect);
    for (auto _ : state)
        for (const Label& label : labels) {
            TextMesh mesh = TextLayout::Build(label.text, settings, label.rect);
            benchmark::DoNotOptimize(mesh.glyphs.data());
        }
}
BENCHMARK(BM_LayOut50LabelsFromTheGlyphCache)->Unit(benchmark::kMicrosecond);

// The same glyphs' texels copied row by row from their pages to where the labels draw them.
void BM_Blit50LabelsGlyphPixels(benchmark::State& state)
{
    PixelBuffer screen(Width, Height, PixelBuffer::Storage::Bytes, Color(0.2f, 0.1f, 0.3f, 1));
    struct Blit {
        const PixelBuffer* page;
        RectInt from;
        int toX, toY;
    };
    std::vector<Blit> blits;
    const TextSettings settings = Settings();
    for (const Label& label : Labels()) {
        TextMesh mesh = TextLayout::Build(label.text, settings, label.rect);
        for (const PlacedGlyph& g : mesh.glyphs) {
            if (!g.hasInk)
                continue;
            const PixelBuffer& page = mesh.page->Pixels();
            const float w = static_cast<float>(page.Width()), h = static_cast<float>(page.Height());
            RectInt from{static_cast<int>(std::lround(g.uv.x * w)), static_cast<int>(std::lround(g.uv.y * h)),
                         static_cast<int>(std::lround(g.uv.width * w)), static_cast<int>(std::lround(g.uv.height * h))};
            blits.push_back(
                {&page, from, static_cast<int>(std::lround(g.quad.x)), static_cast<int>(std::lround(g.quad.y))});
        }
    }
    for (auto _ : state) {
        for (const Blit& b : blits)
            for (int row = 0; row < b.from.height; ++row)
                std::memcpy(screen.Bytes() + static_cast<size_t>(b.toY + row) * Width + static_cast<size_t>(b.toX),
                            b.page->Bytes() +
                                static_cast<size_t>(b.from.y + row) * static_cast<size_t>(b.page->Width()) +
                                static_cast<size_t>(b.from.x),
                            static_cast<size_t>(b.from.width) * sizeof(Color32));
        benchmark::DoNotOptimize(screen.Bytes());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(blits.size()));
}
BENCHMARK(BM_Blit50LabelsGlyphPixels)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

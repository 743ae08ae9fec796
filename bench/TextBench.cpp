// Text drawn from the glyph cache beside a plain blit of the same glyph pixels: 50 labels on a
// portrait screen, laid out and rasterised each iteration from glyphs cached before the loop,
// against copying each glyph's texel rows from its page to the same place. A copy does less than
// drawing text must (each texel's coverage blended over what the screen holds), so a plain loop
// that blends the same texels is measured beside it as the fair baseline. The layout alone is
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

// A glyph's texel rectangle on its page and where on the screen the labels draw it.
struct Blit {
    const PixelBuffer* page;
    RectInt from;
    int toX, toY;
};

// Every inked glyph of the labels, from the glyph cache.
std::vector<Blit> LabelBlits()
{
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
    return blits;
}

// Where a blit's row starts on the screen and on its page.
Color32* ScreenRow(PixelBuffer& screen, const Blit& b, int row)
{
    return screen.Bytes() + static_cast<size_t>(b.toY + row) * Width + static_cast<size_t>(b.toX);
}
const Color32* PageRow(const Blit& b, int row)
{
    return b.page->Bytes() + static_cast<size_t>(b.from.y + row) * static_cast<size_t>(b.page->Width()) +
           static_cast<size_t>(b.from.x);
}

// Runs `drawRow(screenRow, pageRow, width)` over every row of the labels' glyphs each iteration.
template <typename DrawRow> void DrawLabelRows(benchmark::State& state, DrawRow drawRow)
{
    PixelBuffer screen(Width, Height, PixelBuffer::Storage::Bytes, Color(0.2f, 0.1f, 0.3f, 1));
    const std::vector<Blit> blits = LabelBlits();
    for (auto _ : state) {
        for (const Blit& b : blits)
            for (int row = 0; row < b.from.height; ++row)
                drawRow(ScreenRow(screen, b, row), PageRow(b, row), b.from.width);
        benchmark::DoNotOptimize(screen.Bytes());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(blits.size()));
}

// The same glyphs' texels copied row by row from their pages to where the labels draw them.
void BM_Blit50LabelsGlyphPixels(benchmark::State& state)
{
    DrawLabelRows(state, [](Color32* to, const Color32* from, int width) {
        std::memcpy(to, from, static_cast<size_t>(width) * sizeof(Color32));
    });
}
BENCHMARK(BM_Blit50LabelsGlyphPixels)->Unit(benchmark::kMicrosecond);

// The same texels blended over the screen by their coverage, in 8-bit integers, passing over the
// texels without ink: the least per pixel that drawing a white label must do.
void BM_Blend50LabelsGlyphPixels(benchmark::State& state)
{
    DrawLabelRows(state, [](Color32* to, const Color32* from, int width) {
        for (int x = 0; x < width; ++x) {
            const unsigned a = from[x].a, keep = 255 - a;
            if (a == 0)
                continue;
            Color32& d = to[x];
            d.r = static_cast<uint8_t>((from[x].r * a + d.r * keep + 127) / 255);
            d.g = static_cast<uint8_t>((from[x].g * a + d.g * keep + 127) / 255);
            d.b = static_cast<uint8_t>((from[x].b * a + d.b * keep + 127) / 255);
            d.a = static_cast<uint8_t>(a + (d.a * keep + 127) / 255);
        }
    });
}
BENCHMARK(BM_Blend50LabelsGlyphPixels)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

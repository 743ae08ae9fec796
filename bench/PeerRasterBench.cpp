// The interface screen of the redraw bench drawn by pixman, a mature software rasterizer, as the
// peer our full redraw is measured against: the same 200 images (bilinear, OVER, tinted and
// faded) and the labels as the engine's own glyph rectangles, taken from the engine's draw list of
// that screen. Before timing, both pictures are drawn once and must agree pixel for pixel to
// within a small difference on every channel.

#include <benchmark/benchmark.h>

#ifdef HOUSE_HAVE_PIXMAN

#include "bench/InterfaceScreenScene.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UISystem.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

constexpr int Width = BenchSupport::InterfaceScreenWidth;
constexpr int Height = BenchSupport::InterfaceScreenHeight;
// The largest difference on one channel of one pixel the two pictures may show: both round to
// bytes at different steps.
constexpr int Tolerance = 3;

struct ImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

pixman_color_t Premultiplied(const Color& c, float alpha)
{
    auto channel = [](float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    return {channel(c.r * alpha), channel(c.g * alpha), channel(c.b * alpha), channel(alpha)};
}

// A texture as pixman reads it: premultiplied, rows from the top.
struct Source {
    std::vector<uint32_t> bits;
    Image image;
    int width = 0, height = 0;
};

std::unique_ptr<Source> MakeSource(const Texture& texture)
{
    auto source = std::make_unique<Source>();
    const PixelBuffer& px = texture.Pixels();
    source->width = px.Width();
    source->height = px.Height();
    source->bits.resize(static_cast<size_t>(source->width) * source->height);
    for (int y = 0; y < source->height; ++y)
        for (int x = 0; x < source->width; ++x) {
            const Color32 c = px.Bytes()[static_cast<size_t>(y) * source->width + x];
            auto pre = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
            source->bits[static_cast<size_t>(source->height - 1 - y) * source->width + x] =
                pre(c.r) | pre(c.g) << 8 | pre(c.b) << 16 | static_cast<uint32_t>(c.a) << 24;
        }
    source->image.reset(pixman_image_create_bits(PIXMAN_a8b8g8r8, source->width, source->height, source->bits.data(),
                                                 source->width * 4));
    return source;
}

// One rect of the picture: a solid fill, or a texture's part scaled onto it, tinted and faded.
struct Op {
    int x = 0, y = 0, width = 0, height = 0; // pixman pixels, rows from the top
    Color color;
    const Texture* texture = nullptr;
    pixman_transform_t transform{};
};

// The picture as pixman draws it: the rects of the engine's draw list, in order.
class PixmanScreen {
public:
    explicit PixmanScreen(const DrawList& list)
        : m_bits(static_cast<size_t>(Width) * Height),
          m_target(pixman_image_create_bits(PIXMAN_a8b8g8r8, Width, Height, m_bits.data(), Width * 4))
    {
        for (const DrawBatch& batch : list.Batches())
            AddBatch(batch);
    }

    // False when the list holds a draw this peer does not take (anything but square rects).
    bool Complete() const { return m_complete; }

    void Draw()
    {
        const pixman_color_t black{0, 0, 0, 0xffff};
        Image fill(pixman_image_create_solid_fill(&black));
        pixman_image_composite32(PIXMAN_OP_SRC, fill.get(), nullptr, m_target.get(), 0, 0, 0, 0, 0, 0, Width, Height);
        // Each texture is tinted once per colour it is drawn with, a frame's work like the rest.
        std::map<std::pair<const Texture*, uint32_t>, Image> tinted;
        for (const Op& op : m_ops) {
            if (!op.texture) {
                const pixman_color_t c = Premultiplied(op.color, op.color.a);
                Image solid(pixman_image_create_solid_fill(&c));
                pixman_image_composite32(PIXMAN_OP_OVER, solid.get(), nullptr, m_target.get(), 0, 0, 0, 0, op.x, op.y,
                                         op.width, op.height);
                continue;
            }
            Source& source = *m_sources.at(op.texture);
            pixman_image_t* from = source.image.get();
            const bool white = op.color.r >= 1 && op.color.g >= 1 && op.color.b >= 1;
            if (!white) {
                const uint32_t key = static_cast<uint32_t>(Color32(op.color).r) |
                                     static_cast<uint32_t>(Color32(op.color).g) << 8 |
                                     static_cast<uint32_t>(Color32(op.color).b) << 16;
                Image& image = tinted[{op.texture, key}];
                if (!image) {
                    image.reset(pixman_image_create_bits(PIXMAN_a8b8g8r8, source.width, source.height, nullptr, 0));
                    const pixman_color_t tint = Premultiplied({op.color.r, op.color.g, op.color.b, 1}, 1);
                    Image mask(pixman_image_create_solid_fill(&tint));
                    pixman_image_set_component_alpha(mask.get(), 1);
                    pixman_image_composite32(PIXMAN_OP_SRC, from, mask.get(), image.get(), 0, 0, 0, 0, 0, 0,
                                             source.width, source.height);
                }
                from = image.get();
            }
            pixman_image_set_transform(from, &op.transform);
            pixman_image_set_filter(
                from, op.texture->GetFilterMode() == FilterMode::Point ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                nullptr, 0);
            pixman_image_set_repeat(from, op.texture->WrapMode() == TextureWrapMode::Repeat ? PIXMAN_REPEAT_NORMAL
                                                                                            : PIXMAN_REPEAT_PAD);
            Image fade;
            if (op.color.a < 1) {
                const pixman_color_t a = Premultiplied({1, 1, 1, 1}, op.color.a);
                fade.reset(pixman_image_create_solid_fill(&a));
            }
            pixman_image_composite32(PIXMAN_OP_OVER, from, fade.get(), m_target.get(), op.x, op.y, 0, 0, op.x, op.y,
                                     op.width, op.height);
            pixman_image_set_transform(from, nullptr);
        }
    }

    // The pixel at (x, y) from the bottom left, as the engine counts rows.
    Color32 At(int x, int y) const
    {
        const uint32_t v = m_bits[static_cast<size_t>(Height - 1 - y) * Width + x];
        return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                static_cast<uint8_t>(v >> 24)};
    }

private:
    void AddBatch(const DrawBatch& batch)
    {
        const auto& idx = batch.indices;
        if (!batch.screenSpace || batch.hasClip || batch.blend != BlendMode::Alpha || idx.size() % 6 != 0) {
            m_complete = false;
            return;
        }
        if (batch.texture && !m_sources.count(batch.texture))
            m_sources[batch.texture] = MakeSource(*batch.texture);
        for (size_t i = 0; i < idx.size(); i += 6) {
            if (idx[i] + 3 >= batch.vertices.size()) {
                m_complete = false;
                return;
            }
            const DrawVertex* q = &batch.vertices[idx[i]];
            const DrawVertex &bl = q[0], &tr = q[2];
            if (!(bl.position.y == q[1].position.y && bl.position.x == q[3].position.x && bl.color == tr.color)) {
                m_complete = false;
                return;
            }
            AddRect(batch.texture, bl, tr);
        }
    }

    void AddRect(const Texture* texture, const DrawVertex& bl, const DrawVertex& tr)
    {
        const float x0 = bl.position.x, x1 = tr.position.x, y0 = bl.position.y, y1 = tr.position.y;
        // The pixels whose centres fall inside, as the engine covers them.
        const int px0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
        const int px1 = std::min(Width, static_cast<int>(std::ceil(x1 - 0.5f)));
        const int py0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
        const int py1 = std::min(Height, static_cast<int>(std::ceil(y1 - 0.5f)));
        if (px0 >= px1 || py0 >= py1 || bl.color.a <= 0)
            return;
        Op op;
        op.x = px0;
        op.y = Height - py1;
        op.width = px1 - px0;
        op.height = py1 - py0;
        op.color = bl.color;
        op.texture = texture;
        if (texture) {
            // Target pixels to texels: u runs with x from the left edge; v with y, whose rows
            // pixman counts from the top in both images.
            const double tw = texture->Width(), th = texture->Height();
            const double sx = (tr.uv.x - bl.uv.x) * tw / (x1 - x0), sy = (tr.uv.y - bl.uv.y) * th / (y1 - y0);
            const double ox = bl.uv.x * tw - x0 * sx;
            const double oy = th - bl.uv.y * th - (Height - y0) * sy;
            pixman_transform_init_identity(&op.transform);
            op.transform.matrix[0][0] = pixman_double_to_fixed(sx);
            op.transform.matrix[0][2] = pixman_double_to_fixed(ox);
            op.transform.matrix[1][1] = pixman_double_to_fixed(sy);
            op.transform.matrix[1][2] = pixman_double_to_fixed(oy);
        }
        m_ops.push_back(op);
    }

    std::vector<uint32_t> m_bits;
    Image m_target;
    std::map<const Texture*, std::unique_ptr<Source>> m_sources;
    std::vector<Op> m_ops;
    bool m_complete = true;
};

void BM_PixmanInterfaceScreen(benchmark::State& state)
{
    auto runtime = BenchSupport::MakeScreenRuntime("peer-raster-bench", Width, Height);
    BenchSupport::BuildInterfaceScreen();
    UISystem::LayoutAll();
    DrawList list;
    UISystem::DrawOverlay(list, {static_cast<float>(Width), static_cast<float>(Height)});
    PixmanScreen peer(list);
    if (!peer.Complete()) {
        state.SkipWithError("the screen holds a draw the peer does not take");
        return;
    }
    // Our picture, drawn whole, to check the peer draws the same one.
    RenderSystem::SetScreenCacheEnabled(false);
    RenderTexture* screen = RenderSystem::ScreenBuffer();
    RenderSystem::RenderScreen(screen);
    peer.Draw();
    int worst = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Color32 a = screen->Pixels().Bytes()[static_cast<size_t>(y) * Width + x], b = peer.At(x, y);
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    state.counters["worst_difference"] = worst;
    if (worst > Tolerance) {
        state.SkipWithError(("the pictures differ by up to " + std::to_string(worst) + " on a channel").c_str());
        return;
    }
    for (auto _ : state) {
        peer.Draw();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Width * Height * 4);
}
BENCHMARK(BM_PixmanInterfaceScreen)->Unit(benchmark::kMillisecond);

} // namespace

#else

namespace {
void BM_PixmanInterfaceScreen(benchmark::State& state) { state.SkipWithError("pixman is not installed"); }
BENCHMARK(BM_PixmanInterfaceScreen);
} // namespace

#endif

BENCHMARK_MAIN();

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// A rect of one colour blended over every byte value gives, pixel for pixel, the per-pixel blend
// of the same colours; pixels outside the rect keep their bytes. A small rect and one large enough
// for the blend to be set up per byte value.
TEST(Rasterizer, SolidRectBlendsAsThePerPixelBlend)
{
    for (int size : {32, 64})
        for (float alpha : {0.0f, 0.25f, 0.6f, 0.999f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << size << " " << alpha);
            PixelBuffer pixels(size, size, PixelBuffer::Storage::Bytes);
            for (int i = 0; i < size * size; ++i)
                pixels.Bytes()[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7),
                                     static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3)};
            const PixelBuffer before = pixels;
            const Color source(0.3f, 0.61f, 0.9f, alpha);
            const float right = static_cast<float>(size - 2), top = static_cast<float>(size - 3);
            DrawBatch batch;
            batch.screenSpace = true;
            batch.depthTest = false;
            batch.AddQuad({2, 3, 0}, {right, 3, 0}, {right, top, 0}, {2, top, 0}, {0, 0, 1, 1}, source);
            Rasterizer::Draw({&pixels, nullptr, {0, 0, size, size}, Matrix4x4::Identity()}, batch);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const Color32 was = before.Bytes()[y * size + x];
                    Color32 expected = was;
                    if (x >= 2 && x < size - 2 && y >= 3 && y < size - 3 && alpha > 0) {
                        const float k = 1.0f / 255.0f;
                        Color destination(was.r * k, was.g * k, was.b * k, was.a * k);
                        expected = alpha >= 1 ? Color32(source)
                                              : Color32(Rasterizer::Blend(destination, source, BlendMode::Alpha));
                    }
                    const Color32 got = pixels.Bytes()[y * size + x];
                    ASSERT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b &&
                                got.a == expected.a)
                        << "pixel " << x << "," << y;
                }
        }
}

// A destination whose pixels run through every byte value on every channel.
PixelBuffer EveryByteValue(int width, int height)
{
    PixelBuffer pixels(width, height, PixelBuffer::Storage::Bytes);
    for (int i = 0; i < width * height; ++i)
        pixels.Bytes()[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7 + 3), static_cast<uint8_t>(255 - i),
                             static_cast<uint8_t>(i * 13)};
    return pixels;
}

// A destination of runs of one value, as a plain background under a panel gives: each run of
// `run` pixels takes the next of the every-byte values.
PixelBuffer PlainRuns(int width, int height, int run)
{
    PixelBuffer pixels = EveryByteValue(width, height);
    for (int i = 0; i < width * height; ++i)
        pixels.Bytes()[i] = pixels.Bytes()[i / run];
    return pixels;
}

bool SameBytes(const PixelBuffer& a, const PixelBuffer& b)
{
    for (int i = 0; i < a.Width() * a.Height(); ++i)
        if (!(a.Bytes()[i] == b.Bytes()[i]))
            return false;
    return true;
}

// A textured quad square to the raster comes out as the per-pixel loop draws it (the loop a
// depth-tested draw takes, depth passing everywhere), over every byte value, for each filter,
// wrap, blend and scale, texel for pixel included.
TEST(Rasterizer, TexturedRectSpansMatchThePerPixelLoop)
{
    auto texture = std::make_shared<Texture2D>(7, 5);
    std::vector<Color32> texels;
    for (int i = 0; i < 35; ++i)
        texels.push_back({static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11 + 5),
                          static_cast<uint8_t>(200 - i * 3), static_cast<uint8_t>(i % 5 == 0 ? 0 : i * 29)});
    texture->SetPixels32(texels);
    struct Case {
        const char* name;
        FilterMode filter;
        TextureWrapMode wrap;
        BlendMode blend;
        Rect uv;
        Color color;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"bilinear scaled up",
         FilterMode::Bilinear,
         TextureWrapMode::Repeat,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {1, 0.8f, 0.5f, 0.6f},
         2,
         3,
         30.5f,
         27},
        {"texel for pixel",
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         Color::White(),
         4,
         4,
         11,
         9},
        {"point, uv beyond the edges",
         FilterMode::Point,
         TextureWrapMode::Repeat,
         BlendMode::Alpha,
         {-0.5f, -1, 2, 3},
         {0.3f, 1, 1, 1},
         0,
         0,
         32,
         32},
        {"mirrored, flipped uv",
         FilterMode::Bilinear,
         TextureWrapMode::Mirror,
         BlendMode::Alpha,
         {1, 1, -1.5f, -1},
         Color::White(),
         1.25f,
         0.75f,
         29,
         31},
        {"additive",
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Additive,
         {0, 0, 1, 1},
         {0.5f, 0.5f, 1, 0.7f},
         3,
         2,
         25,
         20},
        {"opaque",
         FilterMode::Point,
         TextureWrapMode::Clamp,
         BlendMode::Opaque,
         {0, 0, 1, 1},
         Color::White(),
         3,
         2,
         25,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texture->SetFilterMode(c.filter);
        texture->SetWrapMode(c.wrap);
        DrawBatch batch;
        batch.screenSpace = true;
        batch.texture = texture.get();
        batch.blend = c.blend;
        batch.AddQuad({c.x0, c.y0, 0}, {c.x1, c.y0, 0}, {c.x1, c.y1, 0}, {c.x0, c.y1, 0}, c.uv, c.color);
        PixelBuffer spans = EveryByteValue(32, 32), loop = spans;
        batch.depthTest = false;
        Rasterizer::Draw({&spans, nullptr, {0, 0, 32, 32}, Matrix4x4::Identity()}, batch);
        std::vector<float> depth(32 * 32, 1.0f);
        batch.depthTest = true;
        Rasterizer::Draw({&loop, depth.data(), {0, 0, 32, 32}, Matrix4x4::Identity()}, batch);
        EXPECT_TRUE(SameBytes(spans, loop));
    }
}

// A texture whose texels run through transparent, opaque and partial alpha, with one row wholly
// transparent, so the span loops' shortcuts for transparent and opaque runs and their full blend
// are all reached.
std::shared_ptr<Texture2D> MixedTexture(int width, int height)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> texels;
    for (int i = 0; i < width * height; ++i) {
        const uint8_t alpha = i % 3 == 0 || i / width == 1 ? 0 : (i % 3 == 1 ? 255 : static_cast<uint8_t>(i * 41));
        texels.push_back(
            {static_cast<uint8_t>(i * 53), static_cast<uint8_t>(i * 17 + 9), static_cast<uint8_t>(250 - i * 7), alpha});
    }
    texture->SetPixels32(texels);
    return texture;
}

// Every rect the span paths draw comes out byte for byte as the per-pixel reference path draws
// it: solid and textured, each filter, wrap and blend, scaled up and down, texel for pixel on
// texel centres, just past them and at a fractional offset, white and tinted, spans of one,
// three, five and more pixels (the loops' groups and odd tails), glyph-sized rects, and within a
// limit or a clip; over every byte value and over plain runs; with the wide vector loops and
// without them.
TEST(Rasterizer, RectSpanPathsMatchTheReferencePath)
{
    auto texture = MixedTexture(9, 6);
    struct Case {
        const char* name;
        bool textured;
        FilterMode filter;
        TextureWrapMode wrap;
        BlendMode blend;
        Rect uv;
        Color color;
        float x0, y0, x1, y1;
        bool limited;
    };
    const Case cases[] = {
        {"solid faded",
         false,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.3f, 0.7f, 0.1f, 0.45f},
         1,
         2,
         40,
         37,
         false},
        {"solid opaque",
         false,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.3f, 0.7f, 0.1f, 1},
         3,
         1,
         33,
         30,
         false},
        {"bilinear scaled up, tinted, faded",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.9f, 0.6f, 0.3f, 0.7f},
         2,
         3,
         39.5f,
         36,
         false},
        {"bilinear scaled down",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Repeat,
         BlendMode::Alpha,
         {0, 0, 3, 4},
         Color::White(),
         0,
         0,
         23,
         17,
         false},
        {"texel for pixel, fractional offset",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         Color::White(),
         5.3f,
         4.6f,
         14.3f,
         10.6f,
         false},
        {"texel for pixel, on texel centres",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.7f, 1, 0.4f, 0.9f},
         3,
         4,
         12,
         10,
         false},
        {"on texel centres, additive",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Repeat,
         BlendMode::Additive,
         {0, 0, 2, 2},
         Color::White(),
         2,
         2,
         20,
         14,
         false},
        {"point, mirrored",
         true,
         FilterMode::Point,
         TextureWrapMode::Mirror,
         BlendMode::Alpha,
         {-1, -0.5f, 3, 2},
         {1, 1, 1, 0.5f},
         0,
         0,
         40,
         40,
         false},
        {"one pixel wide",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         Color::White(),
         7,
         2,
         8,
         30,
         false},
        {"three pixels wide",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Repeat,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.5f, 1, 1, 1},
         7,
         2,
         10,
         30,
         false},
        {"additive, saturating",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Additive,
         {0, 0, 1, 1},
         {1, 1, 1, 0.9f},
         1,
         1,
         38,
         38,
         false},
        {"opaque blend",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Opaque,
         {0, 0, 1, 1},
         {0.2f, 0.4f, 0.8f, 0.5f},
         4,
         4,
         31,
         25,
         false},
        // Glyph-sized rects: whole groups of four pixels and a last one to three.
        {"glyph size, texel for pixel",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         Color::White(),
         5,
         3,
         14,
         9,
         false},
        {"glyph size, tinted, faded",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.2f, 0.9f, 0.5f, 0.7f},
         11,
         20,
         17,
         26,
         false},
        {"glyph size, additive",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Additive,
         {0, 0, 1, 1},
         Color::White(),
         21,
         2,
         26,
         8,
         false},
        {"glyph size, cut by a limit",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {1, 1, 1, 0.8f},
         2,
         8,
         11,
         14,
         true},
        // Texel for pixel just past the centres: each column reads its first texel at a whole
        // step of weight on the second.
        {"texel for pixel, a hair past the centres",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {0.6f, 0.8f, 1, 1},
         5.003f,
         4.002f,
         14.003f,
         10.002f,
         false},
        {"bilinear scaled up, five wide, faded",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Repeat,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {1, 1, 1, 0.5f},
         30,
         3,
         35,
         33,
         false},
        {"point, twice the size, opaque blend",
         true,
         FilterMode::Point,
         TextureWrapMode::Clamp,
         BlendMode::Opaque,
         {0, 0, 1, 1},
         {0.9f, 0.5f, 1, 1},
         1,
         20,
         19,
         32,
         false},
        {"within a limit",
         true,
         FilterMode::Bilinear,
         TextureWrapMode::Clamp,
         BlendMode::Alpha,
         {0, 0, 1, 1},
         {1, 0.8f, 0.6f, 0.8f},
         1,
         1,
         39,
         39,
         true},
    };
    for (bool wide : {true, false})
        for (bool plain : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.name << (wide ? "" : ", 128-bit loops") << (plain ? ", over plain runs" : ""));
                Rasterizer::AllowWideVectors(wide);
                texture->SetFilterMode(c.filter);
                texture->SetWrapMode(c.wrap);
                DrawBatch batch;
                batch.screenSpace = true;
                batch.depthTest = false;
                batch.texture = c.textured ? texture.get() : nullptr;
                batch.blend = c.blend;
                batch.AddQuad({c.x0, c.y0, 0}, {c.x1, c.y0, 0}, {c.x1, c.y1, 0}, {c.x0, c.y1, 0}, c.uv, c.color);
                // A limited case is cut once by a limit on the target and once by the batch's clip.
                for (bool clipped : {false, true}) {
                    if (clipped && !c.limited)
                        continue;
                    SCOPED_TRACE(clipped ? "clipped" : "");
                    batch.hasClip = clipped;
                    batch.clip = Rect(6.3f, 5.7f, 16.5f, 12.9f);
                    PixelBuffer spans = plain ? PlainRuns(40, 40, 29) : EveryByteValue(40, 40), reference = spans;
                    RasterTarget target{&spans, nullptr, {0, 0, 40, 40}, Matrix4x4::Identity()};
                    target.hasLimit = c.limited && !clipped;
                    target.limit = {6, 5, 17, 13};
                    Rasterizer::Draw(target, batch);
                    target.color = &reference;
                    target.reference = true;
                    Rasterizer::Draw(target, batch);
                    EXPECT_TRUE(SameBytes(spans, reference));
                }
            }
    Rasterizer::AllowWideVectors(true);
}

// The fixed-point rect path stays within a rounding step or two of the float path that general
// triangles take: the same textured quad drawn as a rect and as two plain triangles. Point
// sampling is drawn texel for pixel, where no pixel centre sits on a texel edge.
TEST(Rasterizer, FixedPointRectsStayNearTheFloatTriangles)
{
    auto texture = MixedTexture(9, 6);
    struct Case {
        FilterMode filter;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {{FilterMode::Bilinear, 1, 2, 38, 37},
                          {FilterMode::Bilinear, 3.5f, 4, 12.5f, 10},
                          {FilterMode::Point, 3, 4, 12, 10}};
    for (const Case& c : cases)
        for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(c.filter) << " " << c.x0 << " " << static_cast<int>(blend));
            texture->SetFilterMode(c.filter);
            texture->SetWrapMode(TextureWrapMode::Clamp);
            DrawBatch rect;
            rect.screenSpace = true;
            rect.depthTest = false;
            rect.texture = texture.get();
            rect.blend = blend;
            rect.AddQuad({c.x0, c.y0, 0}, {c.x1, c.y0, 0}, {c.x1, c.y1, 0}, {c.x0, c.y1, 0}, {0, 0, 1, 1},
                         {0.9f, 0.7f, 0.5f, 0.8f});
            DrawBatch triangles = rect;
            triangles.indices = {0, 1, 2, 2, 3, 0};
            PixelBuffer fixed = EveryByteValue(40, 40), floats = fixed;
            Rasterizer::Draw({&fixed, nullptr, {0, 0, 40, 40}, Matrix4x4::Identity()}, rect);
            Rasterizer::Draw({&floats, nullptr, {0, 0, 40, 40}, Matrix4x4::Identity()}, triangles);
            int worst = 0;
            for (int i = 0; i < 40 * 40; ++i) {
                const Color32 a = fixed.Bytes()[i], b = floats.Bytes()[i];
                worst = std::max(
                    {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            }
            EXPECT_LE(worst, 2);
        }
}

// A draw limited to a rect writes there exactly what the whole draw writes, and nothing outside:
// for a rect quad and for triangles that are not one.
TEST(Rasterizer, LimitedDrawMatchesTheWholeDrawInsideTheLimit)
{
    const RectInt limit{5, 7, 13, 11};
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated quad" : "rect quad");
        DrawBatch batch;
        batch.screenSpace = true;
        batch.depthTest = false;
        if (rotated)
            batch.AddQuad({16, 1.3f, 0}, {30.7f, 16, 0}, {16, 30.1f, 0}, {1.2f, 16, 0}, {0, 0, 1, 1},
                          {0.2f, 0.9f, 0.4f, 0.55f});
        else
            batch.AddQuad({2, 3, 0}, {29.5f, 3, 0}, {29.5f, 28, 0}, {2, 28, 0}, {0, 0, 1, 1},
                          {0.2f, 0.9f, 0.4f, 0.55f});
        const PixelBuffer before = EveryByteValue(32, 32);
        PixelBuffer whole = before, part = before;
        Rasterizer::Draw({&whole, nullptr, {0, 0, 32, 32}, Matrix4x4::Identity()}, batch);
        RasterTarget limited{&part, nullptr, {0, 0, 32, 32}, Matrix4x4::Identity()};
        limited.hasLimit = true;
        limited.limit = limit;
        Rasterizer::Draw(limited, batch);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool inside =
                    x >= limit.x && x < limit.x + limit.width && y >= limit.y && y < limit.y + limit.height;
                const Color32 expected = (inside ? whole : before).Bytes()[y * 32 + x];
                ASSERT_TRUE(part.Bytes()[y * 32 + x] == expected) << "pixel " << x << "," << y;
            }
    }
}

void AddRect(DrawBatch& b, float x0, float y0, float x1, float y1, Color c, Rect uv = {0, 0, 1, 1})
{
    b.AddQuad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, uv, c);
}

// A pixel is drawn only when its centre is covered, so no draw changes a pixel (colour or depth)
// outside [floor(min), ceil(max)) of its vertices' box, nor one whose centre lies outside its clip:
// the box screen renders bound each step and each damaged part by. Rect quads, triangles, quads of
// several colours and glyph runs of many quads, at sub-pixel positions, through every path: each
// blend and sampling, clipped or not, span or reference paths, byte, float and depth targets.
TEST(Rasterizer, DrawsNoPixelOutsideTheBoxItsVerticesCover)
{
    constexpr int Size = 24;
    const Color tint(0.8f, 0.4f, 0.9f, 0.7f);
    struct Shape {
        const char* name;
        // Makes the shape with its low edges moved on by `lo` and its high edges by `hi`.
        void (*make)(DrawBatch&, float lo, float hi, Color tint);
    };
    const Shape shapes[] = {
        {"rect quad",
         [](DrawBatch& b, float lo, float hi, Color c) { AddRect(b, 3 + lo, 4 + lo, 17 + hi, 13 + hi, c); }},
        {"rect under a pixel wide",
         [](DrawBatch& b, float lo, float hi, Color c) { AddRect(b, 5 + lo, 6 + lo, 5.4f + lo, 6.6f + hi, c); }},
        {"rotated quad",
         [](DrawBatch& b, float lo, float hi, Color c) {
             b.AddQuad({11 + lo, 2 + lo, 0}, {20 + hi, 11 + lo, 0}, {11 + hi, 20 + hi, 0}, {2 + lo, 11 + hi, 0},
                       {0, 0, 1, 1}, c);
         }},
        {"thin triangle",
         [](DrawBatch& b, float lo, float hi, Color c) {
             b.AddFan({{{1 + lo, 2 + lo, 0}, {0, 0}, c},
                       {{21 + hi, 3 + lo, 0}, {1, 0}, c},
                       {{9 + lo, 19 + hi, 0}, {0, 1}, c}});
         }},
        {"rect quad of four colours",
         [](DrawBatch& b, float lo, float hi, Color) {
             b.AddQuad({4 + lo, 3 + lo, 0}, {15 + hi, 3 + lo, 0}, {15 + hi, 18 + hi, 0}, {4 + lo, 18 + hi, 0},
                       {0, 0, 1, 1}, {1, 0, 0, 0.5f}, {0, 1, 0, 1}, {0, 0, 1, 0.8f}, {1, 1, 1, 0.3f});
         }},
        {"glyph run",
         [](DrawBatch& b, float lo, float hi, Color c) {
             for (int g = 0; g < 3; ++g) {
                 const float x = 2.0f + 6.5f * static_cast<float>(g) + lo, y = 7.0f + lo, w = 4.5f + hi - lo,
                             h = 7 + hi - lo;
                 AddRect(b, x, y, x + w, y + h, c, {0.25f * static_cast<float>(g), 0, 0.25f, 0.5f});
             }
         }},
    };
    enum class Target { Bytes, Floats, BytesAndDepth };
    struct Variant {
        BlendMode blend;
        // Untextured when the texture's filter is not set.
        bool textured;
        FilterMode filter;
        TextureWrapMode wrap;
        bool clipped;
        bool reference;
        Target target;
    };
    std::vector<Variant> variants;
    for (BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive})
        for (int sampling = 0; sampling < 4; ++sampling)
            for (bool clipped : {false, true})
                for (bool reference : {false, true})
                    for (Target target : {Target::Bytes, Target::Floats, Target::BytesAndDepth})
                        variants.push_back({blend, sampling > 0,
                                            sampling < 2
                                                ? FilterMode::Point
                                                : (sampling == 2 ? FilterMode::Bilinear : FilterMode::Trilinear),
                                            sampling < 3 ? TextureWrapMode::Clamp : TextureWrapMode::Repeat, clipped,
                                            reference, target});
    auto texture = MixedTexture(9, 6);
    const Rect clip(6.5f, 5.3f, 9.4f, 6.6f);
    const RectInt clipBox = Rasterizer::ClipPixels(clip);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            ASSERT_EQ(cx >= clip.XMin() && cx < clip.XMax() && cy >= clip.YMin() && cy < clip.YMax(),
                      x >= clipBox.x && x < clipBox.x + clipBox.width && y >= clipBox.y &&
                          y < clipBox.y + clipBox.height)
                << "pixel " << x << "," << y;
        }
    const PixelBuffer bytes = EveryByteValue(Size, Size);
    PixelBuffer floats(Size, Size, PixelBuffer::Storage::Floats);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            floats.Set32(x, y, bytes.Get32(x, y));
    for (const Shape& shape : shapes) {
        int drawn = 0;
        for (float lo : {0.0f, 0.3f, 0.5f, 0.999f})
            for (float hi : {0.0f, 0.5f, 0.501f, 0.75f})
                for (const Variant& v : variants) {
                    SCOPED_TRACE(testing::Message()
                                 << shape.name << " at +" << lo << "/+" << hi << " blend " << static_cast<int>(v.blend)
                                 << (v.textured ? " filter " : " solid") << static_cast<int>(v.filter)
                                 << (v.clipped ? " clipped" : "") << (v.reference ? " reference" : "") << " target "
                                 << static_cast<int>(v.target));
                    DrawBatch batch;
                    batch.screenSpace = true;
                    batch.blend = v.blend;
                    batch.depthTest = batch.depthWrite = v.target == Target::BytesAndDepth;
                    batch.hasClip = v.clipped;
                    batch.clip = clip;
                    if (v.textured) {
                        texture->SetFilterMode(v.filter);
                        texture->SetWrapMode(v.wrap);
                        batch.texture = texture.get();
                    }
                    shape.make(batch, lo, hi, tint);
                    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
                    for (const DrawVertex& vertex : batch.vertices) {
                        minX = std::min(minX, vertex.position.x);
                        minY = std::min(minY, vertex.position.y);
                        maxX = std::max(maxX, vertex.position.x);
                        maxY = std::max(maxY, vertex.position.y);
                    }
                    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
                    const int x1 = static_cast<int>(std::ceil(maxX)), y1 = static_cast<int>(std::ceil(maxY));
                    // The box screen renders take for the batch is this one.
                    ASSERT_TRUE(Rasterizer::CoveredPixels(minX, minY, maxX, maxY) ==
                                (RectInt{x0, y0, x1 - x0, y1 - y0}));
                    PixelBuffer pixels = v.target == Target::Floats ? floats : bytes;
                    const PixelBuffer before = pixels;
                    std::vector<float> depth(Size * Size, 0.5f);
                    RasterTarget target{&pixels,
                                        v.target == Target::BytesAndDepth ? depth.data() : nullptr,
                                        {0, 0, Size, Size},
                                        Matrix4x4::Identity()};
                    target.reference = v.reference;
                    Rasterizer::Draw(target, batch);
                    bool changed = false;
                    for (int y = 0; y < Size; ++y)
                        for (int x = 0; x < Size; ++x) {
                            const size_t i = static_cast<size_t>(y * Size + x);
                            const bool same =
                                v.target == Target::Floats
                                    ? std::memcmp(&pixels.Floats()[i], &before.Floats()[i], sizeof(Color)) == 0
                                    : pixels.Bytes()[i] == before.Bytes()[i];
                            changed = changed || !same;
                            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1 &&
                                                (!v.clipped || (x >= clipBox.x && x < clipBox.x + clipBox.width &&
                                                                y >= clipBox.y && y < clipBox.y + clipBox.height));
                            if (!inside) {
                                ASSERT_TRUE(same && depth[i] == 0.5f) << "pixel " << x << "," << y;
                            }
                        }
                    drawn += changed ? 1 : 0;
                }
        // Most draws change pixels, so the bound is not met by drawing nothing.
        EXPECT_GT(drawn, static_cast<int>(variants.size())) << shape.name;
    }
}

// Triangles that are not rects come out of the row loops byte for byte, and depth bit for bit, as
// the per-pixel reference path draws them: at sub-pixel positions, large (edge values that cross
// many powers of two along a row), slivers, edges through pixel centres, either winding, and
// overlapping in one batch; projected with perspective (depths from before the near plane to past
// the far one) and parallel to the image (affine), or in screen space; one colour and several,
// textured and not; each blend at each opacity; without depth and with each of its test and write;
// whole, within a limit and clipped. Texture coordinates run past the texture, so each wrap shows.
// With the wide vector loops and without them.
TEST(Rasterizer, TrianglesDrawnByRowsMatchTheReferencePath)
{
    constexpr int Width = 160, Height = 120;
    struct Shape {
        const char* name;
        bool screenSpace;
        std::vector<Vector3> corners; // three per triangle
    };
    const std::vector<Shape> shapes = {
        {"large", true, {{3.3f, 2.7f, 0}, {151.9f, 17.2f, 0}, {40.6f, 113.8f, 0}}},
        {"sliver", true, {{1.1f, 15.2f, 0}, {158.7f, 49.9f, 0}, {2.4f, 16.9f, 0}}},
        {"edges through centres, clockwise",
         true,
         {{10.5f, 8.5f, 0},
          {10.5f, 100.5f, 0},
          {130.5f, 8.5f, 0},
          {130.5f, 8.5f, 0},
          {10.5f, 100.5f, 0},
          {130.5f, 100.5f, 0}}},
        {"overlapping in perspective",
         false,
         {{-6, -4, -9},
          {7, -3.5f, -20},
          {0.5f, 6, -12},
          {-7, 3, -25},
          {6.5f, 4.2f, -8.5f},
          {-1, -5, -14},
          {-2.3f, -1.1f, -30},
          {3.1f, -0.7f, -10},
          {0.2f, 2.9f, -18}}},
        {"through the near and far planes", false, {{-0.2f, -0.15f, -0.3f}, {9, -2, -12}, {-3, 70, -90}}},
        {"parallel to the image", false, {{-3.7f, -2.9f, -6}, {4.1f, -1.3f, -6}, {-0.6f, 3.3f, -6}}},
    };
    const Matrix4x4 projection = Matrix4x4::Perspective(60, static_cast<float>(Width) / Height, 0.5f, 50);
    auto texture = MixedTexture(9, 6);
    PixelBuffer background = EveryByteValue(Width, Height);
    std::vector<float> depthBefore(static_cast<size_t>(Width) * Height);
    for (size_t i = 0; i < depthBefore.size(); ++i)
        depthBefore[i] = 0.3f + 0.7f * static_cast<float>((i * 7919) % 101) / 100.0f;
    enum class Depth { None, TestAndWrite, Test, Write };
    for (bool wide : {true, false})
        for (const Shape& shape : shapes)
            for (int sampling = 0; sampling < 4; ++sampling)
                for (bool oneColor : {true, false})
                    for (BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive})
                        for (float alpha : {1.0f, 0.5f, 0.0f})
                            for (Depth depth : {Depth::None, Depth::TestAndWrite, Depth::Test, Depth::Write})
                                for (int bound = 0; bound < 3; ++bound) {
                                    SCOPED_TRACE(testing::Message()
                                                 << (wide ? "wide " : "") << shape.name << " sampling " << sampling
                                                 << (oneColor ? " one colour" : " colours") << " blend "
                                                 << static_cast<int>(blend) << " alpha " << alpha << " depth "
                                                 << static_cast<int>(depth) << " bound " << bound);
                                    DrawBatch batch;
                                    batch.screenSpace = shape.screenSpace;
                                    batch.blend = blend;
                                    const bool textured = sampling > 0;
                                    texture->SetFilterMode(sampling == 1 ? FilterMode::Point : FilterMode::Bilinear);
                                    texture->SetWrapMode(sampling == 1   ? TextureWrapMode::Clamp
                                                         : sampling == 2 ? TextureWrapMode::Repeat
                                                                         : TextureWrapMode::Mirror);
                                    batch.texture = textured ? texture.get() : nullptr;
                                    batch.depthTest = depth == Depth::TestAndWrite || depth == Depth::Test;
                                    batch.depthWrite = depth == Depth::TestAndWrite || depth == Depth::Write;
                                    batch.hasClip = bound == 2;
                                    batch.clip = Rect(17.5f, 11.2f, 101.3f, 83.6f);
                                    for (size_t i = 0; i + 2 < shape.corners.size(); i += 3) {
                                        std::vector<DrawVertex> triangle;
                                        for (size_t k = 0; k < 3; ++k) {
                                            const float shade = oneColor ? 0.0f : 0.3f * static_cast<float>(k);
                                            triangle.push_back({shape.corners[i + k],
                                                                {-0.4f + 0.9f * static_cast<float>(k),
                                                                 1.7f - 0.7f * static_cast<float>(k)},
                                                                {0.9f - shade, 0.4f + shade, 0.2f, alpha}});
                                        }
                                        batch.AddFan(triangle);
                                    }
                                    Rasterizer::AllowWideVectors(wide);
                                    PixelBuffer rows = background, reference = background;
                                    std::vector<float> rowsDepth = depthBefore, referenceDepth = depthBefore;
                                    RasterTarget target{&rows,
                                                        depth == Depth::None ? nullptr : rowsDepth.data(),
                                                        {0, 0, Width, Height},
                                                        projection};
                                    target.hasLimit = bound == 1;
                                    target.limit = {23, 19, 97, 61};
                                    Rasterizer::Draw(target, batch);
                                    target.color = &reference;
                                    target.depth = depth == Depth::None ? nullptr : referenceDepth.data();
                                    target.reference = true;
                                    Rasterizer::Draw(target, batch);
                                    EXPECT_TRUE(SameBytes(rows, reference));
                                    EXPECT_EQ(std::memcmp(rowsDepth.data(), referenceDepth.data(),
                                                          rowsDepth.size() * sizeof(float)),
                                              0);
                                    // The draw is not one that leaves everything as it was.
                                    if (blend == BlendMode::Opaque) {
                                        EXPECT_FALSE(SameBytes(rows, background));
                                    }
                                }
    Rasterizer::AllowWideVectors(true);
}

} // namespace

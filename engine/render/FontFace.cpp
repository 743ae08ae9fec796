/*
 * Provides two sources of glyphs behind one interface: TrueType data read through stb_truetype,
 * and printable ASCII built from stb_easy_font's rectangles. Both report metrics in ems and
 * rasterise to coverage bytes placed from the pen on the baseline, so callers can mix them freely.
 * Loading goes from file to bytes to a checked face, and a failure at any of these steps comes
 * back as null. Once made, a face is only read; caching of its results is left to the caller.
 */
#include "engine/render/FontFace.h"

#include "engine/core/Files.h"
#include "engine/core/Math.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_easy_font.h>
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

class TrueTypeFace final : public FontFace {
public:
    // Null unless the bytes hold a font stb_truetype can read.
    static std::unique_ptr<TrueTypeFace> Make(std::vector<uint8_t> bytes)
    {
        // stb_truetype is given no length, so data shorter than a font header has to be turned
        // away before the first read.
        if (bytes.size() < 12)
            return nullptr;
        // The bytes move into the face before stbtt_InitFont because m_info keeps pointing at
        // them, so they must live as long as it does.
        auto face = std::make_unique<TrueTypeFace>(std::move(bytes));
        const unsigned char* data = face->m_bytes.data();
        int offset = stbtt_GetFontOffsetForIndex(data, 0);
        if (offset < 0 || !stbtt_InitFont(&face->m_info, data, offset))
            return nullptr;
        // Mapping the em to one pixel yields ems per font unit. In a font of 2048 units to the em,
        // an advance of 1024 becomes 0.5.
        face->m_unitsToEm = stbtt_ScaleForMappingEmToPixels(&face->m_info, 1.0f);
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&face->m_info, &ascent, &descent, &lineGap);
        face->m_ascent = static_cast<float>(ascent) * face->m_unitsToEm;
        // stb_truetype reports the descent as negative below the baseline; the interface wants it
        // positive.
        face->m_descent = static_cast<float>(-descent) * face->m_unitsToEm;
        // A font that states 0 units to the em gives an infinite scale, which would spoil each
        // metric; the negated comparison also catches NaN.
        if (!(face->m_unitsToEm > 0) || !std::isfinite(face->m_unitsToEm))
            return nullptr;
        return face;
    }

    // Public so that std::make_unique can call it. A face is usable only after Make has filled in
    // m_info and the metrics.
    explicit TrueTypeFace(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    bool HasGlyph(char32_t code) const override { return Index(code) != 0; }

    float Advance(char32_t code) const override
    {
        int index = Index(code);
        if (index == 0)
            return 0;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&m_info, index, &advance, &bearing);
        return static_cast<float>(advance) * m_unitsToEm;
    }

    float Ascent() const override { return m_ascent; }
    float Descent() const override { return m_descent; }

    GlyphBitmap Rasterize(char32_t code, float pixelsPerEm) const override
    {
        GlyphBitmap out;
        int index = Index(code);
        if (index == 0 || !(pixelsPerEm > 0))
            return out;
        float scale = m_unitsToEm * pixelsPerEm;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The box is relative to the pen on the baseline with y down, the convention of
        // GlyphBitmap, so its corner is used unchanged as left and top.
        stbtt_GetGlyphBitmapBox(&m_info, index, scale, scale, &x0, &y0, &x1, &y1);
        // A space has a glyph but an empty box; it returns a bitmap of size 0.
        if (x1 <= x0 || y1 <= y0)
            return out;
        out.width = x1 - x0;
        out.height = y1 - y0;
        out.left = x0;
        out.top = y0;
        out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
        // The row stride equals the width, so rows are packed without gaps, as the atlas expects
        // when it copies them.
        stbtt_MakeGlyphBitmap(&m_info, out.coverage.data(), out.width, out.height, out.width, scale, scale, index);
        return out;
    }

private:
    // Glyph 0 is TrueType's missing glyph, so 0 doubles as "not in this face" for the methods
    // above. Codes beyond Unicode's last are answered the same way without asking the font.
    int Index(char32_t code) const
    {
        if (code > 0x10FFFF)
            return 0;
        return stbtt_FindGlyphIndex(&m_info, static_cast<int>(code));
    }

    // stb_truetype reads the font from these bytes; they never move after the face is made.
    std::vector<uint8_t> m_bytes;
    stbtt_fontinfo m_info{};
    float m_unitsToEm = 0;
    float m_ascent = 0;
    float m_descent = 0;
};

// The bitmap font's glyphs are rectangles in font units: 10 to the em, y down from the line top.
// The line is 12 units, its baseline taken at its middle so that ascent and descent fill it.
constexpr float BitmapUnitsPerEm = 10.0f;
constexpr float BitmapHalfLine = 6.0f;

class BuiltinBitmapFace final : public FontFace {
public:
    BuiltinBitmapFace()
    {
        for (int c = 32; c < 127; ++c) {
            char text[2] = {static_cast<char>(c), 0};
            // Room for 64 quads of four vertices; a vertex is x, y, z and a packed colour, the
            // size of four floats.
            float buffer[4 * 4 * 64];
            int quads = stb_easy_font_print(0, 0, text, nullptr, buffer, sizeof(buffer));
            Glyph& glyph = m_glyphs[static_cast<size_t>(c - 32)];
            // The pen step is in the low four bits; the mask keeps the bits above it out of the
            // width.
            glyph.advance = static_cast<float>(stb_easy_font_charinfo[c - 32].advance & 15);
            for (int q = 0; q < quads; ++q) {
                // The first and third vertices are opposite corners, enough to rebuild the
                // rectangle.
                const float* v0 = buffer + q * 16;     // first vertex
                const float* v2 = buffer + q * 16 + 8; // third vertex
                glyph.cells.push_back(Rect::MinMax(v0[0], v0[1], v2[0], v2[1]));
            }
        }
    }

    bool HasGlyph(char32_t code) const override { return code >= 32 && code < 127; }
    float Advance(char32_t code) const override
    {
        return HasGlyph(code) ? GlyphOf(code).advance / BitmapUnitsPerEm : 0.0f;
    }
    float Ascent() const override { return BitmapHalfLine / BitmapUnitsPerEm; }
    float Descent() const override { return BitmapHalfLine / BitmapUnitsPerEm; }

    // Each cell covers the pixels it overlaps by the part of them it overlaps.
    GlyphBitmap Rasterize(char32_t code, float pixelsPerEm) const override
    {
        GlyphBitmap out;
        if (!HasGlyph(code) || GlyphOf(code).cells.empty() || !(pixelsPerEm > 0))
            return out;
        // Pixels per font unit: 2 at 20 pixels to the em.
        const float k = pixelsPerEm / BitmapUnitsPerEm;
        const auto& cells = GlyphOf(code).cells;
        float minX = Mathf::Infinity, minY = Mathf::Infinity, maxX = -Mathf::Infinity, maxY = -Mathf::Infinity;
        for (const Rect& c : cells) {
            minX = std::min(minX, c.XMin() * k);
            maxX = std::max(maxX, c.XMax() * k);
            minY = std::min(minY, (c.YMin() - BitmapHalfLine) * k);
            maxY = std::max(maxY, (c.YMax() - BitmapHalfLine) * k);
        }
        // Edges round outward so that partly covered pixels are kept: a glyph from 1.5 to 4.2 gets
        // left 1 and width 5 - 1 = 4.
        out.left = static_cast<int>(std::floor(minX));
        out.top = static_cast<int>(std::floor(minY));
        out.width = static_cast<int>(std::ceil(maxX)) - out.left;
        out.height = static_cast<int>(std::ceil(maxY)) - out.top;
        std::vector<float> area(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0.0f);
        for (const Rect& c : cells) {
            float x0 = c.XMin() * k - static_cast<float>(out.left), x1 = c.XMax() * k - static_cast<float>(out.left);
            float y0 = (c.YMin() - BitmapHalfLine) * k - static_cast<float>(out.top);
            float y1 = (c.YMax() - BitmapHalfLine) * k - static_cast<float>(out.top);
            for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
                // Height of the overlap between the cell and this pixel row; times the overlap in
                // x it gives the covered area. Half a pixel each way adds 0.25, stored as 64.
                float cy = std::min(y1, static_cast<float>(y + 1)) - std::max(y0, static_cast<float>(y));
                for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
                    float cx = std::min(x1, static_cast<float>(x + 1)) - std::max(x0, static_cast<float>(x));
                    area[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] += cx * cy;
                }
            }
        }
        out.coverage.resize(area.size());
        // Clamping keeps a pixel that several cells overlap from exceeding full coverage and
        // wrapping around in a byte.
        for (size_t i = 0; i < area.size(); ++i)
            out.coverage[i] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(area[i]) * 255.0f));
        return out;
    }

private:
    struct Glyph {
        float advance = 6;
        std::vector<Rect> cells;
    };
    // Call only when HasGlyph(code) holds: the index is not checked, and a code below 32 would
    // wrap around.
    const Glyph& GlyphOf(char32_t code) const { return m_glyphs[static_cast<size_t>(code - 32)]; }

    std::array<Glyph, 95> m_glyphs{};
};

} // namespace

std::unique_ptr<FontFace> MakeTrueTypeFace(std::vector<uint8_t> bytes) { return TrueTypeFace::Make(std::move(bytes)); }

std::unique_ptr<FontFace> LoadTrueTypeFace(const std::filesystem::path& file)
{
    // With an error code the check returns false instead of throwing, so a missing path simply
    // gives null.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    std::vector<uint8_t> bytes;
    if (!Files::ReadAllBytes(file, bytes))
        return nullptr;
    return MakeTrueTypeFace(std::move(bytes));
}

const FontFace& BitmapFace()
{
    // Lives until the program ends, so font chains can hold a plain pointer to it.
    static const BuiltinBitmapFace face;
    return face;
}

} // namespace Engine

#pragma once

// The glyph cache. A FontChain is the list of faces one font draws with: a glyph comes from the
// first face that has it, and a character that no face has (or an invalid byte) draws as a box.
// It keeps each glyph's metrics, which layout reads, and one GlyphAtlas per pixel size, which
// the renderer reads: glyphs rasterised once, kept on pages of white texels whose alpha is the
// coverage. A page never moves or drops a glyph, so texture coordinates once handed out stay
// right; every text draws from one page, and a new page starts when the last one cannot take
// the glyphs a text still lacks.

#include "engine/core/Math.h"
#include "engine/render/FontFace.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class GlyphAtlas;
class Texture;

class FontChain {
public:
    // `faces` is not empty and outlives the chain.
    explicit FontChain(std::vector<const FontFace*> faces);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The advance of the box drawn for a glyph no face has, in ems.
    static constexpr float BoxAdvance = 0.6f;

    struct GlyphMetrics {
        // Null for a glyph no face has: it draws as the box.
        const FontFace* face = nullptr;
        // In ems.
        float advance = 0;
    };
    const GlyphMetrics& Metrics(char32_t code) const;
    // Of the first face, in ems.
    float Ascent() const { return m_faces.front()->Ascent(); }
    float Descent() const { return m_faces.front()->Descent(); }
    const std::vector<const FontFace*>& Faces() const { return m_faces; }

    GlyphAtlas& Atlas(int pixelsPerEm) const;

private:
    std::vector<const FontFace*> m_faces;
    mutable std::unordered_map<char32_t, GlyphMetrics> m_metrics;
    mutable std::map<int, std::unique_ptr<GlyphAtlas>> m_atlases;
};

class GlyphAtlas {
public:
    // Pages start at this size and grow to hold a text's glyphs, up to the largest.
    static constexpr int SmallestPage = 256;
    static constexpr int LargestPage = 4096;

    GlyphAtlas(const FontChain& chain, int pixelsPerEm);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    int PixelsPerEm() const { return m_pixelsPerEm; }
    // The glyph at this size, rasterised on first use; the box for a glyph no face has.
    const GlyphBitmap& Bitmap(char32_t code);
    // A page that holds every glyph of `codes` that has ink, adding those it lacks.
    const Texture& PageFor(const std::u32string& codes);
    // Where a glyph lies on a page, in texels (row 0 at the bottom); none for a glyph without
    // ink or one the page does not hold.
    std::optional<RectInt> Slot(const Texture& page, char32_t code) const;
    size_t PageCount() const { return m_pages.size(); }

private:
    struct Page;
    // Every glyph no face has shares the one box.
    char32_t Key(char32_t code) const;
    Page& NewPage(const std::vector<char32_t>& glyphs);
    void Write(Page& page, char32_t code, RectInt slot);

    const FontChain& m_chain;
    int m_pixelsPerEm;
    std::unordered_map<char32_t, GlyphBitmap> m_bitmaps;
    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace Engine

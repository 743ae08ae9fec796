#pragma once

// The faces text is drawn with: TrueType font files, rasterised anti-aliased, and the engine's
// built-in bitmap glyphs (printable ASCII), which stand in when a font file is missing. Metrics
// are in ems (a font size of 1) so that layout does not depend on the size glyphs are drawn at.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

// One glyph's coverage, one byte per pixel, rows top down. `left` and `top` place its top-left
// corner from the pen on the baseline, x to the right and y down (negative above the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;

    bool Empty() const { return width <= 0 || height <= 0; }
};

class FontFace {
public:
    virtual ~FontFace() = default;

    virtual bool HasGlyph(char32_t code) const = 0;
    // How far the pen moves after the glyph, in ems; 0 for a glyph the face lacks.
    virtual float Advance(char32_t code) const = 0;
    // Above and below the baseline, in ems, both positive.
    virtual float Ascent() const = 0;
    virtual float Descent() const = 0;
    // The glyph drawn at `pixelsPerEm`; empty for a glyph without ink (a space) or one it lacks.
    virtual GlyphBitmap Rasterize(char32_t code, float pixelsPerEm) const = 0;
};

// Reads a TrueType file; null when it cannot be read or is not a font. Says nothing: the font
// table logs what is missing, once.
std::unique_ptr<FontFace> LoadTrueTypeFace(const std::filesystem::path& file);
// The same from bytes in memory.
std::unique_ptr<FontFace> MakeTrueTypeFace(std::vector<uint8_t> bytes);

// The built-in bitmap glyphs: a line of 1.2 ems with the glyph cells from its top.
const FontFace& BitmapFace();

} // namespace Engine

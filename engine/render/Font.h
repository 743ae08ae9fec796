#pragma once

// Fonts and text layout. A font is a name (see FontTable.h for the files each name draws with);
// text is UTF-8 with optional rich-text tags. Layout works in the units of the rect it is given:
// a font size of n makes an em n units, a line 1.2 x n units tall, and every glyph advances by
// its face's advance. Measuring and drawing read the same advances, so a label's preferred size
// is the size it draws at. Layout wraps at spaces (inside a word when one word is too long),
// aligns in a rectangle, and hands out glyph quads on one page of the glyph cache.

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

class Font {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.Font";
    explicit Font(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }
    int FontSize() const { return 16; }
    bool Dynamic() const { return true; }

    // The default font (FontTable::DefaultFont).
    static const std::shared_ptr<Font>& Builtin();

private:
    std::string m_name;
    std::string m_resourcePath;
};

// Numbered as game code stores them.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };

struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    // Null draws with the default font. Italic draws upright: the packaged faces have no slant.
    const Font* font = nullptr;
    FontStyle fontStyle = FontStyle::Normal;
    // Target pixels per layout unit. Glyphs are rasterised at the font size times this, so that
    // they stay sharp on a scaled canvas; layout itself does not depend on it.
    float pixelScale = 1;
};

// One laid-out character: its cell runs from the pen to the pen plus its advance, over its line
// (layout units, y up). A character with ink has the quad of its pixels and their place on the
// page; a space has none.
struct PlacedGlyph {
    char32_t code = 0;
    Rect cell;
    bool hasInk = false;
    Rect quad;
    Rect uv;
};

struct TextMesh {
    // The glyph page every quad samples; null when nothing has ink.
    const Texture* page = nullptr;
    std::vector<PlacedGlyph> glyphs;
};

namespace TextLayout {
// The text with rich-text tags (<b>, <i>, <color=..>, <size=..>, <material=..>) removed.
std::string StripTags(std::string_view text);
// Width of the longest line, unwrapped.
float PreferredWidth(std::string_view text, const TextSettings& settings);
// Height of all lines; with a positive `wrapWidth` (and wrapping on) lines wrap at that width.
float PreferredHeight(std::string_view text, const TextSettings& settings, float wrapWidth = 0);
float LineHeight(const TextSettings& settings);
// The lines the text breaks into inside `width` (no wrapping for width <= 0), as code points.
std::vector<std::u32string> BreakLines(std::string_view text, const TextSettings& settings, float width);
// The text laid out in `rect` (y up), as it is drawn.
TextMesh Build(std::string_view text, const TextSettings& settings, Rect rect);
} // namespace TextLayout

} // namespace Engine

#pragma once

// Fonts and text layout. Every font draws with the engine's built-in bitmap glyphs (printable
// ASCII; other characters show as '?'), scaled to the font size: a glyph cell is 0.1 x size
// units per font pixel, a line is 1.2 x size tall and most characters advance 0.6 x size. A font
// loaded by path keeps its name for code that compares names. Layout wraps at spaces, aligns in
// a rectangle, and measures preferred sizes, the same numbers for the interface and overlays.

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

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

    // The default font ("Arial").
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
enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };

struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
};

namespace TextLayout {
// The text with rich-text tags (<b>, <i>, <color=..>, <size=..>, <material=..>) removed.
std::string StripTags(std::string_view text);
// Width of the longest line, unwrapped.
float PreferredWidth(std::string_view text, const TextSettings& settings);
// Height of all lines; with a positive `wrapWidth` (and wrapping on) lines wrap at that width.
float PreferredHeight(std::string_view text, const TextSettings& settings, float wrapWidth = 0);
float LineHeight(const TextSettings& settings);
// The lines the text breaks into inside `width` (no wrapping for width <= 0).
std::vector<std::string> BreakLines(std::string_view text, const TextSettings& settings, float width);
// Rectangles of the glyph pixels of the text laid out in `rect` (y up), ready to fill.
std::vector<Rect> GlyphRects(std::string_view text, const TextSettings& settings, Rect rect);
} // namespace TextLayout

} // namespace Engine

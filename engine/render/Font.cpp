#include "engine/render/Font.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wcast-align"
#endif
#include <stb/stb_easy_font.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr float UnitsPerLine = 12.0f;
constexpr float UnitScale = 0.1f; // font units per point of font size

struct Glyph {
    float advance = 6;
    std::vector<Rect> cells; // font units, y down from the line top
};

// Builds the glyph table once from the bitmap font's segments.
const std::array<Glyph, 96>& Glyphs()
{
    static const std::array<Glyph, 96> glyphs = [] {
        std::array<Glyph, 96> g{};
        for (int c = 32; c < 127; ++c) {
            char text[2] = {static_cast<char>(c), 0};
            float buffer[4 * 4 * 64];
            int quads = stb_easy_font_print(0, 0, text, nullptr, buffer, sizeof(buffer));
            Glyph& glyph = g[static_cast<size_t>(c - 32)];
            glyph.advance = static_cast<float>(stb_easy_font_charinfo[c - 32].advance & 15);
            for (int q = 0; q < quads; ++q) {
                const float* v0 = buffer + q * 16;     // first vertex
                const float* v2 = buffer + q * 16 + 8; // third vertex
                glyph.cells.push_back(Rect::MinMax(v0[0], v0[1], v2[0], v2[1]));
            }
        }
        return g;
    }();
    return glyphs;
}

const Glyph& GlyphFor(unsigned char c)
{
    if (c < 32 || c >= 127)
        c = '?';
    return Glyphs()[static_cast<size_t>(c - 32)];
}

// One byte per character: UTF-8 sequences become a single '?'.
std::string ToGlyphText(std::string_view text, bool richText)
{
    std::string stripped = richText ? TextLayout::StripTags(text) : std::string(text);
    std::string out;
    out.reserve(stripped.size());
    for (size_t i = 0; i < stripped.size(); ++i) {
        auto c = static_cast<unsigned char>(stripped[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        i += extra;
        out.push_back('?');
    }
    return out;
}

float Scale(const TextSettings& s) { return static_cast<float>(std::max(0, s.fontSize)) * UnitScale; }

float LineWidthUnits(std::string_view line)
{
    float w = 0;
    for (char c : line)
        w += GlyphFor(static_cast<unsigned char>(c)).advance;
    return w;
}

// Splits one paragraph into lines no wider than `maxUnits` (if positive), at spaces when it can.
void WrapParagraph(const std::string& paragraph, float maxUnits, std::vector<std::string>& lines)
{
    if (maxUnits <= 0 || LineWidthUnits(paragraph) <= maxUnits) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    float lineUnits = 0;
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t end = paragraph.find(' ', i);
        if (end == std::string::npos)
            end = paragraph.size();
        std::string word = paragraph.substr(i, end - i);
        float wordUnits = LineWidthUnits(word);
        float spaceUnits = line.empty() ? 0 : GlyphFor(' ').advance;
        if (!line.empty() && lineUnits + spaceUnits + wordUnits > maxUnits) {
            lines.push_back(line);
            line.clear();
            lineUnits = 0;
            spaceUnits = 0;
        }
        if (line.empty() && wordUnits > maxUnits) {
            // A word longer than the line breaks between characters.
            for (char c : word) {
                float cu = GlyphFor(static_cast<unsigned char>(c)).advance;
                if (!line.empty() && lineUnits + cu > maxUnits) {
                    lines.push_back(line);
                    line.clear();
                    lineUnits = 0;
                }
                line.push_back(c);
                lineUnits += cu;
            }
        } else {
            if (!line.empty())
                line.push_back(' ');
            line += word;
            lineUnits += spaceUnits + wordUnits;
        }
        i = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
}

} // namespace

const std::shared_ptr<Font>& Font::Builtin()
{
    static const std::shared_ptr<Font> font = std::make_shared<Font>("Arial");
    return font;
}

namespace TextLayout {

std::string StripTags(std::string_view text)
{
    static const char* const tags[] = {"b", "i", "color", "size", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner.front() == '/')
                    inner.remove_prefix(1);
                std::string_view name = inner.substr(0, inner.find('='));
                bool known = std::any_of(std::begin(tags), std::end(tags), [&](const char* t) { return name == t; });
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

float LineHeight(const TextSettings& settings) { return UnitsPerLine * Scale(settings) * settings.lineSpacing; }

std::vector<std::string> BreakLines(std::string_view text, const TextSettings& settings, float width)
{
    std::string glyphText = ToGlyphText(text, settings.richText);
    float scale = Scale(settings);
    float maxUnits = (settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0 && scale > 0)
                         ? width / scale + 1e-3f
                         : 0.0f;
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = glyphText.find('\n', start);
        std::string paragraph = glyphText.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        WrapParagraph(paragraph, maxUnits, lines);
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

float PreferredWidth(std::string_view text, const TextSettings& settings)
{
    TextSettings unwrapped = settings;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    float widest = 0;
    for (const auto& line : BreakLines(text, unwrapped, 0))
        widest = std::max(widest, LineWidthUnits(line));
    return widest * Scale(settings);
}

float PreferredHeight(std::string_view text, const TextSettings& settings, float wrapWidth)
{
    if (text.empty())
        return 0;
    return static_cast<float>(BreakLines(text, settings, wrapWidth).size()) * LineHeight(settings);
}

std::vector<Rect> GlyphRects(std::string_view text, const TextSettings& settings, Rect rect)
{
    std::vector<Rect> out;
    float scale = Scale(settings);
    if (scale <= 0)
        return out;
    auto lines = BreakLines(text, settings, rect.width);
    float lineHeight = LineHeight(settings);
    float total = static_cast<float>(lines.size()) * lineHeight;
    int row = static_cast<int>(settings.alignment) / 3;
    int col = static_cast<int>(settings.alignment) % 3;
    float top = row == 0 ? rect.YMax() : row == 1 ? rect.YMax() - (rect.height - total) / 2 : rect.YMin() + total;
    for (size_t li = 0; li < lines.size(); ++li) {
        float lineTop = top - static_cast<float>(li) * lineHeight;
        if (settings.verticalOverflow == VerticalWrapMode::Truncate && lines.size() > 1 &&
            lineTop - lineHeight < rect.YMin() - 1e-3f)
            break;
        float width = LineWidthUnits(lines[li]) * scale;
        float x = col == 0 ? rect.XMin() : col == 1 ? rect.XMin() + (rect.width - width) / 2 : rect.XMax() - width;
        // Centre the glyph cell inside the line when the spacing is not 1.
        float cellTop = lineTop - (lineHeight - UnitsPerLine * scale) / 2;
        for (char c : lines[li]) {
            const Glyph& g = GlyphFor(static_cast<unsigned char>(c));
            for (const Rect& cell : g.cells)
                out.push_back(Rect::MinMax(x + cell.XMin() * scale, cellTop - cell.YMax() * scale,
                                           x + cell.XMax() * scale, cellTop - cell.YMin() * scale));
            x += g.advance * scale;
        }
    }
    return out;
}

} // namespace TextLayout

} // namespace Engine

/*
 * Turns UTF-8 text into lines of code points and then into placed glyph quads. Text loses its
 * tags, is decoded, splits at newlines, and each paragraph wraps against the advances of the
 * resolved font chain. The preferred sizes and Build share that line breaking, so they agree on
 * where lines end. Build then chooses a glyph size in pixels, has the atlas gather the characters
 * on one page, and places quads from it. The glyph caches belong to the chain, not to this code.
 */
#include "engine/render/Font.h"

#include "engine/core/Utf8.h"
#include "engine/render/FontTable.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float LineEms = 1.2f;
// Glyphs larger than this on screen are drawn from this size, scaled up.
constexpr int LargestPixelsPerEm = 256;

float Size(const TextSettings& s) { return static_cast<float>(std::max(0, s.fontSize)); }

// The chain is owned by FontTable, which destroys it when the font folder changes, so the
// reference is for use within one layout call and not for keeping.
const FontChain& ChainOf(const TextSettings& s)
{
    const std::string& name = s.font ? s.font->Name() : Font::Builtin()->Name();
    bool bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    return FontTable::Resolve(name, bold);
}

// The characters as drawn: tags removed, carriage returns dropped, tabs as spaces.
std::u32string Characters(std::string_view text, bool richText)
{
    std::u32string decoded = Utf8::Decode(richText ? TextLayout::StripTags(text) : std::string(text));
    std::u32string out;
    out.reserve(decoded.size());
    for (char32_t c : decoded) {
        // Dropping it lets "\r\n" end a line once, through its newline.
        if (c == U'\r')
            continue;
        out.push_back(c == U'\t' ? U' ' : c);
    }
    return out;
}

// Advances in layout units: the one measure both layout and drawing use.
class Measure {
public:
    Measure(const FontChain& chain, float size) : m_chain(chain), m_size(size) {}
    float Advance(char32_t c) const { return m_chain.Metrics(c).advance * m_size; }
    float Width(std::u32string_view line) const
    {
        float w = 0;
        for (char32_t c : line)
            w += Advance(c);
        return w;
    }

private:
    const FontChain& m_chain;
    float m_size;
};

// Splits one paragraph into lines no wider than `maxWidth` (if positive), at spaces when it can.
void WrapParagraph(std::u32string_view paragraph, const Measure& measure, float maxWidth,
                   std::vector<std::u32string>& lines)
{
    // An empty paragraph leaves here as one empty line, which is how blank lines keep their
    // height. Text that fits keeps its spaces as they are.
    if (maxWidth <= 0 || measure.Width(paragraph) <= maxWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    std::u32string line;
    float lineWidth = 0;
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t end = paragraph.find(U' ', i);
        if (end == std::u32string_view::npos)
            end = paragraph.size();
        std::u32string_view word = paragraph.substr(i, end - i);
        float wordWidth = measure.Width(word);
        float spaceWidth = line.empty() ? 0 : measure.Advance(U' ');
        // The space at a break is dropped. With characters 1 unit wide and a limit of 10, "aaaa
        // bbbb cc" gives 4 + 1 + 4 = 9, which stays, then 9 + 1 + 2 = 12, which breaks: "aaaa
        // bbbb" and "cc".
        if (!line.empty() && lineWidth + spaceWidth + wordWidth > maxWidth) {
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
            spaceWidth = 0;
        }
        // The check above has already ended a started line, so a too long word begins on a fresh
        // one. Its tail stays in `line`, and the next word may follow it there.
        if (line.empty() && wordWidth > maxWidth) {
            // A word longer than the line breaks between characters.
            for (char32_t c : word) {
                float advance = measure.Advance(c);
                // An empty line takes a character even when that alone is too wide, so narrow
                // limits still make progress.
                if (!line.empty() && lineWidth + advance > maxWidth) {
                    lines.push_back(line);
                    line.clear();
                    lineWidth = 0;
                }
                line.push_back(c);
                lineWidth += advance;
            }
        } else {
            if (!line.empty())
                line.push_back(U' ');
            line += word;
            lineWidth += spaceWidth + wordWidth;
        }
        i = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
}

} // namespace

const std::shared_ptr<Font>& Font::Builtin()
{
    static const std::shared_ptr<Font> font = std::make_shared<Font>(FontTable::DefaultFont);
    return font;
}

namespace TextLayout {

// A tag needs a closing '>' and an exact, lower-case name before any '='; a leading '/' is
// ignored. Anything else stays: "<size=20>Hi</size> <3" becomes "Hi <3". After an unknown '<' the
// scan resumes at the next character, so "<<b>" leaves "<".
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

float LineHeight(const TextSettings& settings) { return LineEms * Size(settings) * settings.lineSpacing; }

std::vector<std::u32string> BreakLines(std::string_view text, const TextSettings& settings, float width)
{
    std::u32string characters = Characters(text, settings.richText);
    Measure measure(ChainOf(settings), Size(settings));
    // Zero tells WrapParagraph not to wrap. The small slack keeps a rect exactly as wide as its
    // text from wrapping over a float rounding error.
    float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0 ? width + 1e-3f : 0.0f;
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        // A newline at the end still opens a last, empty line: "a\n" gives "a" and "".
        size_t nl = characters.find(U'\n', start);
        std::u32string_view all(characters);
        WrapParagraph(all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start), measure,
                      maxWidth, lines);
        if (nl == std::u32string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

float PreferredWidth(std::string_view text, const TextSettings& settings)
{
    TextSettings unwrapped = settings;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    Measure measure(ChainOf(settings), Size(settings));
    float widest = 0;
    for (const auto& line : BreakLines(text, unwrapped, 0))
        widest = std::max(widest, measure.Width(line));
    return widest;
}

float PreferredHeight(std::string_view text, const TextSettings& settings, float wrapWidth)
{
    // Needed because BreakLines returns one empty line for empty text, which would count as a full
    // line height.
    if (text.empty())
        return 0;
    return static_cast<float>(BreakLines(text, settings, wrapWidth).size()) * LineHeight(settings);
}

TextMesh Build(std::string_view text, const TextSettings& settings, Rect rect)
{
    TextMesh mesh;
    const float size = Size(settings);
    // Past this point `size` is positive, so `k` below is too and can be divided by.
    if (size <= 0 || text.empty())
        return mesh;
    const FontChain& chain = ChainOf(settings);
    const Measure measure(chain, size);
    auto lines = BreakLines(text, settings, rect.width);
    const float lineHeight = LineHeight(settings);
    const float total = static_cast<float>(lines.size()) * lineHeight;
    // Relies on TextAnchor numbering three columns to a row, top row first: MiddleRight is 5, so
    // row 1 and column 2.
    const int row = static_cast<int>(settings.alignment) / 3;
    const int col = static_cast<int>(settings.alignment) % 3;
    // The top edge of the first line, y up. For a rect from 0 to 100 and two lines of 20, upper
    // gives 100, middle 100 - (100 - 40) / 2 = 70, and lower 40.
    const float top = row == 0 ? rect.YMax() : row == 1 ? rect.YMax() - (rect.height - total) / 2 : rect.YMin() + total;
    // Lines below the rect are cut when it truncates, but the first line always shows.
    size_t shown = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lines.size() > 1)
        for (size_t li = 0; li < lines.size(); ++li)
            if (top - static_cast<float>(li + 1) * lineHeight < rect.YMin() - 1e-3f) {
                shown = li;
                break;
            }
    lines.resize(shown);

    const float scale = std::isfinite(settings.pixelScale) && settings.pixelScale > 0 ? settings.pixelScale : 1.0f;
    // Size 14 at scale 2 draws from 28-pixel glyphs with k = 0.5; size 300 at scale 1 is held to
    // 256 and k, about 1.17, enlarges it.
    const int pixelsPerEm =
        static_cast<int>(std::clamp(std::lround(size * scale), 1L, static_cast<long>(LargestPixelsPerEm)));
    GlyphAtlas& atlas = chain.Atlas(pixelsPerEm);
    // The lines are joined because the mesh can name one page, which has to hold the glyphs of the
    // whole text. Lines cut above take no room on it.
    std::u32string all;
    for (const auto& line : lines)
        all += line;
    const Texture& page = atlas.PageFor(all);
    const float pageWidth = static_cast<float>(page.Width()), pageHeight = static_cast<float>(page.Height());
    const float k = size / static_cast<float>(pixelsPerEm); // layout units per glyph pixel
    const float ascent = chain.Ascent() * size, descent = chain.Descent() * size;
    mesh.glyphs.reserve(all.size());
    for (size_t li = 0; li < lines.size(); ++li) {
        const float lineTop = top - static_cast<float>(li) * lineHeight;
        // The face's ascent and descent sit in the middle of the line.
        const float baseline = lineTop - (lineHeight - ascent - descent) / 2 - ascent;
        // Glyph pixels sit on whole glyph pixels from the rect's origin, so that text drawn at its
        // own size lands on whole screen pixels and reads sharp; the pen keeps the exact advances.
        const float baselinePixels = std::round(baseline / k);
        const float width = measure.Width(lines[li]);
        float x = col == 0 ? rect.XMin() : col == 1 ? rect.XMin() + (rect.width - width) / 2 : rect.XMax() - width;
        for (char32_t c : lines[li]) {
            const float advance = measure.Advance(c);
            PlacedGlyph glyph;
            glyph.code = c;
            glyph.cell = {x, lineTop - lineHeight, advance, lineHeight};
            // There is no slot for a glyph without ink or one left off a full page; it still gets
            // its cell and moves the pen.
            if (auto slot = atlas.Slot(page, c)) {
                const GlyphBitmap& b = atlas.Bitmap(c);
                glyph.hasInk = true;
                const float penPixels = std::round(x / k);
                // Bitmap offsets run y down and the rect y up, hence the subtraction: top -10 and
                // height 12 put the quad's bottom 2 glyph pixels below the baseline.
                glyph.quad = {(penPixels + static_cast<float>(b.left)) * k,
                              (baselinePixels - static_cast<float>(b.top + b.height)) * k,
                              static_cast<float>(b.width) * k, static_cast<float>(b.height) * k};
                glyph.uv = {static_cast<float>(slot->x) / pageWidth, static_cast<float>(slot->y) / pageHeight,
                            static_cast<float>(slot->width) / pageWidth, static_cast<float>(slot->height) / pageHeight};
                // Borrowed from the atlas, so a mesh kept past a change of font folder points at a
                // destroyed texture.
                mesh.page = &page;
            }
            mesh.glyphs.push_back(glyph);
            x += advance;
        }
    }
    return mesh;
}

} // namespace TextLayout

} // namespace Engine

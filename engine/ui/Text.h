#pragma once

// A text label: content, font, size, colour, alignment, line spacing, overflow rules and rich-text
// tags, drawn from the glyph cache of its font (see Font.h for the metrics). Preferred sizes
// measure the content as it is drawn. Glyphs are rasterised at the size they take on the screen
// (the font size times the root canvas' scale factor).

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font) { m_font = font ? std::move(font) : Font::Builtin(); }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size < 0 ? 0 : size; }
    FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { m_fontStyle = style; }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor anchor) { m_alignment = anchor; }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool SupportRichText() const { return m_richText; }
    void SetSupportRichText(bool rich) { m_richText = rich; }
    HorizontalWrapMode HorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { m_horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_verticalOverflow = mode; }
    bool ResizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool fit) { m_bestFit = fit; }
    TextSettings Settings() const;

    // Width of the longest line, unwrapped; height of the lines wrapped in the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Populate(UIGeometry& geometry) const override;
    // The glyph page the last Populate drew from.
    const Texture* MainTexture() const override { return m_page; }

    static void RegisterFields(TypeBuilder<Text>& t);

private:
    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    bool m_richText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    FontStyle m_fontStyle = FontStyle::Normal;
    bool m_bestFit = false;
    mutable const Texture* m_page = nullptr;
};

} // namespace Engine

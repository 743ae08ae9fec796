/*
 * Turns a label's fields into glyph quads through TextLayout. Measuring and drawing both take
 * their options from Settings, so they agree on font, wrapping and scale. Populate also records
 * the glyph page that MainTexture returns, so the texture is current only after Populate has run.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
const TypeRegistrar<Text, Graphic, Component> s_type("Text", &Text::RegisterFields);
}

void Text::RegisterFields(TypeBuilder<Text>& t)
{
    Graphic::AddBaseFields(t);
    t.Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontStyle", &Text::m_fontStyle)
        .Field("resizeTextForBestFit", &Text::m_bestFit)
        .Field("fontSize", &Text::m_fontSize)
        .Field("alignment", &Text::m_alignment)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("supportRichText", &Text::m_richText)
        .Field("horizontalOverflow", &Text::m_horizontalOverflow)
        .Field("verticalOverflow", &Text::m_verticalOverflow);
}

TextSettings Text::Settings() const
{
    TextSettings s;
    s.fontSize = m_fontSize;
    s.alignment = m_alignment;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    // Borrowed pointer: the settings must not outlive the label's hold on the font.
    s.font = m_font.get();
    s.fontStyle = m_fontStyle;
    if (Canvas* canvas = GetCanvas()) {
        Canvas* root = canvas->RootCanvas();
        // A nested canvas uses its root's scale; with no canvas at all, pixelScale keeps its
        // default.
        s.pixelScale = (root ? root : canvas)->ScaleFactor();
    }
    return s;
}

Text::Text() : m_font(Font::Builtin()) { m_color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

void Text::SetText(std::string text)
{
    m_text = std::move(text);
    SetVerticesDirty();
}

float Text::PreferredWidth() const { return TextLayout::PreferredWidth(m_text, Settings()); }

float Text::PreferredHeight() const
{
    auto* rect = GetRectTransform();
    // Without a rect transform the height is measured for a width of 0.
    return TextLayout::PreferredHeight(m_text, Settings(), rect ? rect->GetRect().width : 0);
}

void Text::Populate(UIGeometry& geometry) const
{
    // Cleared first, so an early return leaves no page from an earlier call.
    m_page = nullptr;
    auto* rect = GetRectTransform();
    if (!rect || m_text.empty())
        return;
    TextMesh mesh = TextLayout::Build(m_text, Settings(), rect->GetRect());
    m_page = mesh.page;
    for (const PlacedGlyph& glyph : mesh.glyphs)
        if (glyph.hasInk)
            geometry.AddQuad(glyph.quad, glyph.uv, m_color);
}

} // namespace Engine

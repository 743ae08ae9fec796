#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/render/FontTable.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Restores the system's font folder after a test that moved it.
class FontTest : public ::testing::Test {
protected:
    void TearDown() override { FontTable::SetFolder(m_folder); }

    static TextSettings Settings(int size = 24)
    {
        TextSettings s;
        s.fontSize = size;
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        return s;
    }
    static TextMesh Lay(std::string_view text, const TextSettings& s = Settings())
    {
        return TextLayout::Build(text, s, {0, 0, 4000, 200});
    }

private:
    std::filesystem::path m_folder = FontTable::Folder();
};

// Texts in each script the game ships, and bad input: laid out, every cell starts where the one
// before it ends, and the line is as wide as measured. Wrapped, every line fits.
TEST_F(FontTest, DrawnAdvancesAreTheMeasuredOnes)
{
    const char* texts[] = {
        "Dress Up Date",
        "Свидание в нарядах",
        "ドレスアップデート",
        "드레스업 데이트",
        "换装约会",
        "Mixed Ωmega, Привет and 日本",
        "bad \xFF bytes \xE3\x83",
        "tag <b>bold</b> <color=red>red</color>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TextMesh mesh = Lay(text);
        ASSERT_FALSE(mesh.glyphs.empty());
        for (size_t i = 1; i < mesh.glyphs.size(); ++i)
            EXPECT_FLOAT_EQ(mesh.glyphs[i].cell.XMin(), mesh.glyphs[i - 1].cell.XMax()) << i;
        EXPECT_NEAR(mesh.glyphs.back().cell.XMax() - mesh.glyphs.front().cell.XMin(),
                    TextLayout::PreferredWidth(text, Settings()), 1e-3f);

        TextSettings wrapped = Settings();
        wrapped.horizontalOverflow = HorizontalWrapMode::Wrap;
        wrapped.verticalOverflow = VerticalWrapMode::Overflow;
        const float width = TextLayout::PreferredWidth(text, Settings()) * 0.4f;
        TextMesh lines = TextLayout::Build(text, wrapped, {0, 0, width, 200});
        std::set<float> tops;
        for (const PlacedGlyph& g : lines.glyphs) {
            tops.insert(g.cell.YMax());
            EXPECT_LE(g.cell.XMax(), width + 1e-3f);
        }
        EXPECT_GE(tops.size(), 2u);
    }
}

// Latin, Greek and Cyrillic come from the first face, Chinese and Japanese from the fallback,
// Korean syllables from the fallback's second face; each has anti-aliased ink and about an em's
// advance.
TEST_F(FontTest, EachScriptDrawsFromAFaceThatHasIt)
{
    const FontChain& chain = FontTable::Resolve(FontTable::DefaultFont, false);
    ASSERT_EQ(chain.Faces().size(), 3u);
    struct Case {
        char32_t code;
        size_t face;
    };
    for (Case c : {Case{U'A', 0}, Case{U'Я', 0}, Case{U'Ω', 0}, Case{U'ド', 1}, Case{U'换', 1}, Case{U'드', 2}}) {
        SCOPED_TRACE(static_cast<uint32_t>(c.code));
        EXPECT_EQ(chain.Metrics(c.code).face, chain.Faces()[c.face]);
        EXPECT_GT(chain.Metrics(c.code).advance, 0.4f);
        EXPECT_LT(chain.Metrics(c.code).advance, 1.2f);
        const GlyphBitmap& bitmap = chain.Atlas(24).Bitmap(c.code);
        ASSERT_FALSE(bitmap.Empty());
        // Anti-aliased: edges take part coverage.
        EXPECT_TRUE(
            std::any_of(bitmap.coverage.begin(), bitmap.coverage.end(), [](uint8_t v) { return v > 0 && v < 255; }));
    }
}

// An invalid byte and a character no face has each draw one box of the same shape; nothing
// throws, and the text around them draws as usual.
TEST_F(FontTest, BadBytesAndUnknownCharactersDrawOneBoxEach)
{
    TextMesh mesh = Lay("a\xFF"
                        "b\xE3\x83"
                        "c\xF4\x8F\xBF\xBF");
    std::u32string codes;
    for (const PlacedGlyph& g : mesh.glyphs)
        codes.push_back(g.code);
    const char32_t bad = Utf8::InvalidByte;
    EXPECT_EQ(codes, (std::u32string{U'a', bad, U'b', bad, bad, U'c', U'\U0010FFFF'}));
    const PlacedGlyph& box = mesh.glyphs[1];
    ASSERT_TRUE(box.hasInk);
    EXPECT_FLOAT_EQ(box.cell.width, FontChain::BoxAdvance * 24);
    for (size_t i : {3u, 4u, 6u}) {
        ASSERT_TRUE(mesh.glyphs[i].hasInk) << i;
        EXPECT_FLOAT_EQ(mesh.glyphs[i].quad.width, box.quad.width) << i;
        EXPECT_FLOAT_EQ(mesh.glyphs[i].quad.height, box.quad.height) << i;
        EXPECT_EQ(mesh.glyphs[i].uv, box.uv) << i;
    }
    EXPECT_NE(mesh.glyphs[0].uv, box.uv);
}

// Without the font files the built-in bitmap glyphs stand in: one warning per missing file however
// often it is drawn, the same metrics as the bitmap face, and boxes for what it lacks.
TEST_F(FontTest, AMissingFontFileFallsBackToTheBitmapGlyphsWithOneLogLine)
{
    Testing::TempFolder empty;
    FontTable::SetFolder(empty.Path());
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        TextMesh mesh = Lay("Hello ドレス");
        ASSERT_EQ(mesh.glyphs.size(), 9u);
        EXPECT_TRUE(mesh.glyphs[0].hasInk);
        EXPECT_FLOAT_EQ(mesh.glyphs[0].cell.width, BitmapFace().Advance(U'H') * 24);
        EXPECT_FLOAT_EQ(mesh.glyphs[6].cell.width, FontChain::BoxAdvance * 24);
    }
    EXPECT_EQ(FontTable::Resolve(FontTable::DefaultFont, false).Faces(), (std::vector<const FontFace*>{&BitmapFace()}));
    auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((empty.Path() / "fonts/truetype/dejavu/DejaVuSans.ttf").string()), std::string::npos);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// A page never moves a glyph: after texts that fill it and start new pages, the first text's
// glyphs are where they were, on a page of the same size.
TEST_F(FontTest, GlyphPagesKeepTheirCoordinates)
{
    TextSettings big = Settings(120);
    TextMesh first = Lay("Hello", big);
    ASSERT_NE(first.page, nullptr);
    const int size = first.page->Width();
    GlyphAtlas& atlas = FontTable::Resolve(FontTable::DefaultFont, false).Atlas(120);
    std::u32string cjk;
    for (char32_t c = U'一'; c < U'一' + 300; ++c)
        cjk.push_back(c);
    const Texture& other = atlas.PageFor(cjk);
    EXPECT_NE(&other, first.page);
    EXPECT_GE(atlas.PageCount(), 2u);
    TextMesh again = Lay("Hello", big);
    EXPECT_EQ(again.page, first.page);
    EXPECT_EQ(first.page->Width(), size);
    for (size_t i = 0; i < first.glyphs.size(); ++i)
        EXPECT_EQ(again.glyphs[i].uv, first.glyphs[i].uv) << i;
}

} // namespace

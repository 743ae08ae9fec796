#include "engine/render/FontTable.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;

namespace Testing {
namespace {

// White labels on the dark screen of an overlay canvas, one canvas unit to a pixel, read back
// from a screenshot.
class TextTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        Screen::SetResolution(640, 200);
    }
    void TearDown() override
    {
        FontTable::SetFolder(m_folder);
        UITest::TearDown();
    }

    // A label whose rect's left edge is at `left`, 40 high around y = 100.
    Text* AddLabel(const std::string& content, float left, float width = 600, int size = 28)
    {
        auto* text = AddRect(m_canvas, "Label", {left + width / 2, 100}, {width, 40})->AddComponent<Text>();
        text->SetFontSize(size);
        text->SetColor(Color::White());
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        text->SetText(content);
        return text;
    }

    static float Ink(const Texture2D& shot, int x, int y) { return shot.GetPixel(x, y).r; }

    // Pixels whose centres lie in a glyph's cell (screen pixels) and that its ink lit.
    static int InkIn(const Texture2D& shot, Rect cell)
    {
        int lit = 0;
        for (int y = static_cast<int>(std::ceil(cell.YMin() - 0.5f)); y < std::ceil(cell.YMax() - 0.5f); ++y)
            for (int x = static_cast<int>(std::ceil(cell.XMin() - 0.5f)); x < std::ceil(cell.XMax() - 0.5f); ++x)
                lit += Ink(shot, x, y) > 0.25f ? 1 : 0;
        return lit;
    }

    std::filesystem::path m_folder = FontTable::Folder();
};

// The cover title in scripts the game ships: every character but a space comes from a face that
// has it (not the box) and lights pixels inside its own cell, so no glyph is blank or elsewhere.
TEST_F(TextTest, LabelsInEveryScriptPutInkInEachGlyphsCell)
{
    const char* titles[] = {"ドレスアップデート", "Свидание в нарядах", "드레스업 데이트", "换装约会",
                            "Rendez-vous stylé"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        Text* label = AddLabel(title, 20);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        RectTransform* rect = label->GetRectTransform();
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const Vector2 offset(corners[0].x - rect->GetRect().XMin(), corners[0].y - rect->GetRect().YMin());
        TextMesh mesh = TextLayout::Build(title, label->Settings(), rect->GetRect());
        const FontChain& chain = FontTable::Resolve(FontTable::DefaultFont, false);
        ASSERT_FALSE(mesh.glyphs.empty());
        for (size_t i = 0; i < mesh.glyphs.size(); ++i) {
            if (mesh.glyphs[i].code == U' ')
                continue;
            EXPECT_NE(chain.Metrics(mesh.glyphs[i].code).face, nullptr) << "glyph " << i;
            Rect cell = mesh.glyphs[i].cell;
            cell.x += offset.x;
            cell.y += offset.y;
            EXPECT_GT(InkIn(*shot, cell), 3) << "glyph " << i;
        }
        EXPECT_EQ(InkIn(*shot, {0, 0, 18, 200}), 0); // nothing left of the rect
        label->GetSceneObject()->SetActive(false);
    }
}

// A bar drawn after a text lands where a bar drawn alone at the text's measured width does: the
// renderer moves the pen by the advances layout measures. Glyphs sit on whole pixels, so the two
// bars may be up to half a pixel apart, never more.
TEST_F(TextTest, ALabelDrawsAsWideAsItMeasures)
{
    // The ink-weighted column of what is lit right of `from`.
    auto inkCentre = [](const Texture2D& shot, int from) {
        double sum = 0, weighted = 0;
        for (int x = from; x < 640; ++x)
            for (int y = 60; y < 140; ++y) {
                sum += Ink(shot, x, y);
                weighted += Ink(shot, x, y) * (x + 0.5);
            }
        return sum > 0 ? weighted / sum : -1.0;
    };
    for (const char* text : {"Свидание в нарядах", "ドレスアップデート", "Dress Up Date \xFF!"}) {
        SCOPED_TRACE(text);
        Text* both = AddLabel(std::string(text) + "|", 20);
        const float width = both->PreferredWidth() - TextLayout::PreferredWidth("|", both->Settings());
        EXPECT_NEAR(width, TextLayout::PreferredWidth(text, both->Settings()), 1e-3f);
        auto withText = ScreenCapture::CaptureScreenshotAsTexture();
        both->GetSceneObject()->SetActive(false);
        Text* bar = AddLabel("|", 20 + width, 50);
        auto alone = ScreenCapture::CaptureScreenshotAsTexture();
        bar->GetSceneObject()->SetActive(false);

        // The bar's advance is about a third of an em; the text's last glyph ends before it.
        const int from = static_cast<int>(20 + width);
        const double centre = inkCentre(*alone, from);
        ASSERT_GT(centre, from);
        EXPECT_NEAR(inkCentre(*withText, from), centre, 0.55);
    }
}

// Without the font files a label still reads: the bitmap glyphs draw it, the missing file is
// logged once however many frames draw it, and its preferred width is what it draws.
TEST_F(TextTest, WithoutFontFilesLabelsDrawWithTheBitmapGlyphs)
{
    TempFolder empty;
    FontTable::SetFolder(empty.Path());
    Log().Clear();
    Text* label = AddLabel("Hello", 20);
    Step(3);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    int lit = 0, right = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x)
            if (Ink(*shot, x, y) > 0.5f) {
                ++lit;
                right = std::max(right, x);
            }
    EXPECT_GT(lit, 60);
    EXPECT_LE(static_cast<float>(right), 20 + label->PreferredWidth());
    EXPECT_GT(static_cast<float>(right), 20 + label->PreferredWidth() - 0.3f * 28);
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "DejaVuSans.ttf"));
}

} // namespace
} // namespace Testing

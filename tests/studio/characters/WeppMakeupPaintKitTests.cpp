// The layered and the single-canvas paint kits: stroke steps, stamps and their clipping, the pixel
// functions, composition over the origin, the resets and the failures.

#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/characters/WeppPaintKit.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace Quorvane;
using Engine::Color32;
using Engine::Vector2;

namespace {

// Side of the square test canvas. LayerAt, Painted and Uv all rely on it, so they only fit a kit
// whose texture is Size by Size, not one that was reset to another size.
constexpr int Size = 200;
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 Clear{0, 0, 0, 0};

std::shared_ptr<Engine::Material> MaterialWith(int width, int height, Color32 fill)
{
    auto material = std::make_shared<Engine::Material>("Standard");
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    texture->Fill(fill);
    material->SetMainTexture(texture);
    return material;
}

// Brush alphas `width` x `height`, each column's alpha from `alphaOfColumn`.
std::shared_ptr<WeppMakeupBrush> Brush(int width, int height, float size, float spacing, uint8_t (*alphaOfColumn)(int))
{
    // The alphas are stored row by row with x running fastest, and each row is the same, so a
    // painted pixel's alpha depends on the brush column alone.
    std::vector<uint8_t> alphas;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alphas.push_back(alphaOfColumn(x));
    return std::make_shared<WeppMakeupBrush>(std::move(alphas), width, Vector2(size, size), Color32(128, 128, 128, 255),
                                             Vector2(spacing, spacing));
}

// The pattern has a single pixel, so the tests need not care at which position it is sampled: the
// colour is the same everywhere.
std::shared_ptr<WeppMakeupPattern> Pattern(Color32 color, WeppMakeupPattern::FillMode mode)
{
    Engine::Texture2D texture(1, 1);
    texture.SetPixels32(std::vector<Color32>{color});
    return std::make_shared<WeppMakeupPattern>(&texture, mode);
}

// Holds a kit over an opaque blue canvas that is ready to paint except for its brush. Each test
// sets its own brush, because the brush shape decides which pixels show a stamp.
class PaintKitTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        kit = std::make_unique<WeppMakeupPaintKit>(MaterialWith(Size, Size, Blue), "_MainTex");
        kit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
        kit->CurrentPattern = Pattern({255, 255, 255, 255}, WeppMakeupPattern::FillMode::BrushArea);
        // Selects layer 0 before a test runs. LayerAt dereferences the current layer, so one has
        // to be selected first.
        kit->SetCurrentCanvasLayer(0);
    }
    const Color32& LayerAt(int x, int y) const
    {
        return kit->CurrentCanvasLayer()->LayerPixels[static_cast<size_t>(y) * Size + x];
    }
    // Columns of row y (or rows of column x) whose layer alpha is not zero.
    std::vector<int> Painted(int fixed, bool alongRow) const
    {
        // Walks the whole line and returns positions in ascending order, so stray pixels outside
        // the expected stamp also make a comparison fail.
        std::vector<int> found;
        for (int v = 0; v < Size; ++v)
            if ((alongRow ? LayerAt(v, fixed) : LayerAt(fixed, v)).a != 0)
                found.push_back(v);
        return found;
    }
    std::vector<int> PaintedColumns(int y) const { return Painted(y, true); }
    std::vector<int> PaintedRows(int x) const { return Painted(x, false); }
    // Turns a pixel position into the 0 to 1 range that Paint takes, whereas PaintTap takes the
    // stamp's corner in pixels. The division is in floating point, so 135 gives 0.675.
    static Vector2 Uv(float x, float y) { return {x / Size, y / Size}; }

    std::unique_ptr<WeppMakeupPaintKit> kit;
};

// The gap of 35 pixels is covered in four equal steps of 8.75, just under the spacing of 10. Each
// stamp is centred on its step, so half the brush size is taken off to get its corner: 108.75 - 5
// = 103.75, which lands in column 103.
TEST_F(PaintKitTest, AStrokeStepFillsTheGapWithStampsOneSpacingApart)
{
    // Only the brush's first column paints, so each stamp marks its corner's column.
    kit->CurrentBrush = Brush(10, 10, 10, 10, [](int x) -> uint8_t { return x == 0 ? 255 : 0; });
    kit->Paint(Uv(100, 100));
    kit->Paint(Uv(135, 100));
    // 108.75, 117.5, 126.25 and 135 less the extents of 5, truncated; 95 is the first step's.
    EXPECT_THAT(PaintedColumns(100), testing::ElementsAre(95, 103, 112, 121, 130));
    // The same centring holds down the column: 100 - 5 = 95 is the first row, and the ten brush
    // rows reach 104.
    EXPECT_THAT(PaintedRows(103), testing::ElementsAre(95, 96, 97, 98, 99, 100, 101, 102, 103, 104));

    // PaintEnd closes the stroke so that the next point is not joined to 135, and Reset empties
    // the layer so that the earlier columns cannot be counted again.
    kit->PaintEnd();
    kit->Reset();
    kit->Paint(Uv(100, 100));
    kit->Paint(Uv(150, 100)); // a quarter of the texture away: not filled in
    // Only the two end points are stamped, at 100 - 5 and 150 - 5.
    EXPECT_THAT(PaintedColumns(100), testing::ElementsAre(95, 145));

    kit->PaintEnd();
    kit->Reset();
    kit->Paint(Uv(20, 20)); // a new stroke starts at its own point
    EXPECT_THAT(PaintedColumns(20), testing::ElementsAre(15));
}

// Calls PaintTap directly with the stamp's corner, so the clipping is checked without the centring
// and gap filling that Paint does.
TEST_F(PaintKitTest, StampsAreClippedAtTheTextureEdges)
{
    // Column j of the brush has alpha j + 1, so a painted pixel tells which brush column it got.
    kit->CurrentBrush = Brush(20, 20, 20, 20, [](int x) -> uint8_t { return static_cast<uint8_t>(x + 1); });
    struct Case {
        Vector2 corner;
        // An empty list means that the stamp lies wholly outside, and then the last two fields are
        // not read.
        std::vector<int> columns; // of the first painted row
        int firstRow;
        int rowCount;
        // Alpha of the first painted pixel. It shows that clipping on the left also skips brush
        // columns: with the corner at -10, canvas column 0 gets brush column 10, whose alpha is
        // 11.
        uint8_t firstAlpha;
    };
    // Both ends are included, so range(195, 199) has five entries.
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            v.push_back(i);
        return v;
    };
    const Case cases[] = {
        {{0, 0}, range(0, 19), 0, 20, 1},
        {{-0.5f, 0}, range(0, 19), 0, 20, 1}, // truncated toward zero
        {{-10, 0}, range(0, 9), 0, 20, 11},   // the first ten brush columns are skipped
        {{Size - 5, 30}, range(Size - 5, Size - 1), 30, 20, 1},
        {{40, Size - 5}, range(40, 59), Size - 5, 5, 1},
        {{Size, 0}, {}, 0, 0, 0},
        {{0, Size}, {}, 0, 0, 0},
        {{-20, 0}, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.corner.x << ", " << c.corner.y);
        // Stamps add to the alpha already on the layer, so each case has to start from an empty
        // one or firstAlpha would depend on the case before it.
        kit->Reset();
        kit->PaintTap(c.corner, kit->PaintPixelFunc);
        EXPECT_THAT(PaintedColumns(c.firstRow), testing::ElementsAreArray(c.columns));
        // Has to come before the checks below, since front() on an empty vector is undefined.
        if (c.columns.empty())
            continue;
        EXPECT_EQ(PaintedRows(c.columns.front()), range(c.firstRow, c.firstRow + c.rowCount - 1));
        EXPECT_EQ(LayerAt(c.columns.front(), c.firstRow).a, c.firstAlpha);
    }
}

// Checks the colour and alpha rules on PaintPixel first, then the build-up over repeated stamps
// through PaintTap.
TEST_F(PaintKitTest, ThePixelFunctionOverlaysThePatternAndBuildsUpAlpha)
{
    struct Case {
        Color32 pattern;
        Color32 mix;
        Color32 expected;
    };
    // The pattern channel picks the overlay branch. In the first case 50 is dark, so 2 * 50 * 100
    // / 255 gives 39, and 200 is bright, so 255 - 2 * 55 * 155 / 255 gives 189. On an empty layer
    // the alpha is simply the brush's 100.
    const Case cases[] = {
        {{200, 50, 0, 255}, {100, 100, 100, 255}, {189, 39, 0, 100}},
        {{255, 0, 128, 255}, {128, 128, 128, 255}, {255, 0, 129, 100}}, // grey mix: the pattern within 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit->PaintPixel(Clear, 255, 100, c.mix, c.pattern), c.expected);
    // All four channels differ, so a change to any one of them, or a swap, would show when a
    // closed mask or brush must return the pixel untouched.
    const Color32 layer{1, 2, 3, 4};
    EXPECT_EQ(kit->PaintPixel(layer, 0, 100, {}, {255, 255, 255, 255}), layer) << "paint mask closed";
    EXPECT_EQ(kit->PaintPixel(layer, 255, 0, {}, {255, 255, 255, 255}), layer) << "brush closed";

    struct Stamps {
        WeppMakeupPattern::FillMode mode;
        std::vector<uint8_t> alphas;
    };
    // Three stamps of alpha 100 on one pixel. BrushArea adds up to 100, 200 and then stops at 255
    // instead of wrapping, and the pattern's own 150 does not limit it. CanvasArea stops at that
    // 150.
    const Stamps stamps[] = {
        {WeppMakeupPattern::FillMode::BrushArea, {100, 200, 255}},
        {WeppMakeupPattern::FillMode::CanvasArea, {100, 150, 150}}, // up to the pattern's alpha
    };
    kit->CurrentBrush = Brush(1, 1, 1, 1, [](int) -> uint8_t { return 100; });
    for (const Stamps& s : stamps) {
        kit->Reset();
        kit->CurrentPattern = Pattern({255, 0, 0, 150}, s.mode);
        std::vector<uint8_t> seen;
        for (int i = 0; i < 3; ++i) {
            // The same corner is stamped each time with no reset between, so the alpha sequence
            // shows the build-up.
            kit->PaintTap({7, 9}, kit->PaintPixelFunc);
            seen.push_back(LayerAt(7, 9).a);
        }
        EXPECT_EQ(seen, s.alphas);
    }
}

// Each pixel has 255 parts of alpha to give away. The topmost layer takes its share first, each
// lower layer gets at most what is left, and the origin fills the rest.
TEST_F(PaintKitTest, CompositionSharesAlphaFromTheTopLayerDown)
{
    const size_t i = 5;
    // Writing to LayerPixels directly does not touch the composed target, so UpdateTargetPixel has
    // to follow before TargetPixels is read.
    kit->CurrentCanvasLayer()->LayerPixels[i] = {255, 0, 0, 128};
    kit->UpdateTargetPixel(i, false);
    EXPECT_EQ(kit->TargetPixels()[i], Color32(128, 0, 127, 255)) << "the origin takes the 127 left";

    // Layer 1 lies above layer 0. Both ask for 200, but after the upper one only 255 - 200 = 55 is
    // left, so green ends at 55 and the blue origin adds nothing.
    kit->SetCurrentCanvasLayer(1);
    kit->CanvasLayer(0)->LayerPixels[i] = {0, 255, 0, 200};
    kit->CanvasLayer(1)->LayerPixels[i] = {255, 0, 0, 200};
    kit->UpdateTargetPixel(i, false);
    EXPECT_EQ(kit->TargetPixels()[i], Color32(200, 55, 0, 255)) << "the upper 200, the lower 55, the origin none";

    kit->SetMixMode(QzPaintMode::NonMixOrigin);
    // A kit of its own with only 16 pixels, whose layer has never been painted, so what shows
    // comes from the mode and not from earlier strokes.
    WeppMakeupPaintKit fresh(MaterialWith(4, 4, Blue), "_MainTex");
    fresh.SetMixMode(QzPaintMode::NonMixOrigin);
    fresh.SetCurrentCanvasLayer(0);
    fresh.UpdateTargetPixel(3, false);
    EXPECT_EQ(fresh.TargetPixels()[3], Clear) << "without the origin, an empty pixel shows the unused slot";
    fresh.ResetCurrentLayer();
    EXPECT_EQ(fresh.TargetPixels()[3], Blue) << "the reset composes with the origin";
    EXPECT_THAT(fresh.TargetTexture()->GetPixels32(), testing::Each(Blue)) << "and uploads";
}

// The erasing brush takes 80 from an alpha of 50, which has to stop at 0 and not wrap round to
// 226. The colour channels stay as they were, and the opaque green of layer 0 then shows through.
TEST_F(PaintKitTest, ErasingLowersOnlyTheCurrentLayerAndShowsTheLayersBelow)
{
    const int x = 50, y = 60;
    const size_t i = static_cast<size_t>(y) * Size + x;
    kit->SetCurrentCanvasLayer(1);
    kit->CanvasLayer(0)->LayerPixels[i] = {0, 255, 0, 255};
    kit->CanvasLayer(1)->LayerPixels[i] = {10, 20, 30, 50};
    kit->CurrentBrush = Brush(1, 1, 1, 1, [](int) -> uint8_t { return 80; });
    kit->IsEraseMode = true;
    // The half pixel offsets the centring: a brush of size 1 is moved back by 0.5, so its corner
    // is exactly (x, y).
    kit->Paint(Uv(x + 0.5f, y + 0.5f));
    EXPECT_EQ(kit->CanvasLayer(1)->LayerPixels[i], Color32(10, 20, 30, 0));
    EXPECT_EQ(kit->CanvasLayer(0)->LayerPixels[i], Color32(0, 255, 0, 255));
    EXPECT_EQ(kit->TargetPixels()[i], Color32(0, 255, 0, 255));
    // The texture is read as well as the pixel array, because a stroke must reach the uploaded
    // image too.
    EXPECT_EQ(kit->TargetTexture()->GetPixels32()[i], Color32(0, 255, 0, 255));
}

// After baking, the painted red counts as the origin. The layer is empty, yet neither kind of
// reset can bring the blue back.
TEST_F(PaintKitTest, ApplyToTargetBakesThePaintingIntoTheOrigin)
{
    kit->CurrentBrush = Brush(4, 4, 4, 4, [](int) -> uint8_t { return 255; });
    kit->CurrentPattern = Pattern({255, 0, 0, 255}, WeppMakeupPattern::FillMode::CanvasArea);
    // The 4 by 4 stamp starts at 10 - 2 = 8 and covers 8 to 11 both ways, so pixel (10, 10) lies
    // inside it.
    kit->Paint(Uv(10, 10));
    kit->PaintEnd();
    const size_t i = 10 * Size + 10;
    ASSERT_EQ(kit->TargetPixels()[i], Color32(255, 0, 0, 255));
    kit->ApplyToTarget();
    EXPECT_THAT(kit->CurrentCanvasLayer()->LayerPixels, testing::Each(Clear));
    kit->ResetCurrentLayer();
    EXPECT_EQ(kit->TargetPixels()[i], Color32(255, 0, 0, 255));
    EXPECT_EQ(kit->TargetOriginPixels()[i], Color32(255, 0, 0, 255));
    kit->Reset();
    EXPECT_EQ(kit->TargetPixels()[i], Color32(255, 0, 0, 255));
}

// Layer buffers, target texture and material have to change size together. A layer left at the old
// size would be indexed with the wrong row length or past its end.
TEST_F(PaintKitTest, ResetByTextureOfAnotherSizeResetsEveryLayerAtTheNewSize)
{
    kit->SetCurrentCanvasLayer(4);
    Engine::Texture2D larger(Size * 2, Size);
    larger.Fill(Engine::Color(0, 1, 0, 1));
    kit->ResetByTexture(&larger);
    for (WeppMakeupCanvasLayer* layer : kit->SortedCanvasLayers())
        EXPECT_EQ(layer->LayerPixels.size(), static_cast<size_t>(2 * Size * Size));
    EXPECT_EQ(kit->TargetTexture()->Width(), 2 * Size);
    // The material has to hold the very texture that the kit draws into, or later strokes would
    // not be seen on it.
    EXPECT_EQ(kit->TargetMaterial->MainTexture(), kit->TargetTexture());

    kit->CurrentBrush = Brush(8, 8, 8, 8, [](int) -> uint8_t { return 255; });
    // The centre is near (399.6, 199.8), so the corner is at (395, 195) and the 8 by 8 brush is
    // clipped to 5 by 5. It still reaches the last pixel, which is what back() reads.
    kit->Paint({0.999f, 0.999f}); // the far corner of the new size
    EXPECT_EQ(kit->TargetPixels().back(), Color32(255, 255, 255, 255));
    EXPECT_EQ(kit->CurrentCanvasLayer()->LayerPixels.back().a, 255);
}

// The messages are compared in order, so they follow the order of the constructions. The last two
// come from the single-canvas kit: one from its constructor and one from ResetTexture with a null
// texture.
TEST_F(PaintKitTest, FailuresAreLoggedAndLeaveAKitThatCannotPaint)
{
    Engine::SceneObject* bare = Engine::SceneObject::Create("Bare");
    WeppMakeupPaintKit noRenderer(bare, "");
    auto noProperty = std::make_shared<Engine::Material>("Standard");
    WeppMakeupPaintKit unknownProperty(noProperty, "_LayerTex1");
    // An empty property name falls back to _MainTex, as the logged message shows.
    WeppMakeupPaintKit noTexture(noProperty, "");
    WeppPaintKit single(noProperty, "");
    single.ResetTexture(noProperty, nullptr);
    EXPECT_THAT(
        Log().Messages(Engine::LogType::Error),
        testing::ElementsAre("Quorvane.WeppMakeupPaintKit->Constructor: target material not found in object !",
                             "Quorvane.WeppMakeupPaintKit->InitMaterial: target material or property not found !",
                             "Quorvane.WeppMakeupPaintKit->InitTarget: target texture not found ! = _MainTex",
                             "Quorvane.WeppPaintKit->InitTarget: target texture not found !",
                             "Quorvane.WeppPaintKit->InitTarget: target texture not found !"));
    for (WeppMakeupPaintKit* broken : {&noRenderer, &unknownProperty, &noTexture}) {
        // Brush, mask, pattern and layer are all supplied, so the target that was not found is the
        // only reason left for CanPaint to be false.
        broken->CurrentBrush = Brush(1, 1, 1, 1, [](int) -> uint8_t { return 255; });
        broken->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
        broken->CurrentPattern = Pattern({255, 0, 0, 255}, WeppMakeupPattern::FillMode::CanvasArea);
        broken->SetCurrentCanvasLayer(0);
        EXPECT_FALSE(broken->CanPaint());
        broken->Paint({0.5f, 0.5f});
        EXPECT_FALSE(broken->IsPainting());
    }
    EXPECT_EQ(noProperty->MainTexture(), nullptr);
}

TEST_F(PaintKitTest, TheSingleCanvasKitTakesTheBrushAlphaAndKeepsTheLargerOne)
{
    WeppPaintKit single(MaterialWith(Size, Size, Clear), "_MainTex");
    single.CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
    struct Case {
        WeppMakeupPattern::FillMode mode;
        uint8_t brushAlpha;
        Color32 pattern;
        Color32 expected;
    };
    // The cases share one pixel and are not reset, so their order matters. The second stamp of 100
    // leaves 100, not 200. In the last, the smaller alpha of 50 changes the colour to blue but
    // keeps the 150 of the case before.
    const Case cases[] = {
        {WeppMakeupPattern::FillMode::BrushArea, 100, {255, 0, 0, 150}, {255, 0, 0, 100}},
        {WeppMakeupPattern::FillMode::BrushArea, 100, {255, 0, 0, 150}, {255, 0, 0, 100}}, // no build-up
        {WeppMakeupPattern::FillMode::CanvasArea, 200, {0, 255, 0, 150}, {0, 255, 0, 150}},
        {WeppMakeupPattern::FillMode::CanvasArea, 50, {0, 0, 255, 255}, {0, 0, 255, 150}}, // the larger alpha stays
    };
    for (const Case& c : cases) {
        single.CurrentBrush = std::make_shared<WeppMakeupBrush>(std::vector<uint8_t>{c.brushAlpha}, 1, Vector2(1, 1),
                                                                Color32(128, 128, 128, 255));
        single.CurrentPattern = Pattern(c.pattern, c.mode);
        single.PaintTap({3, 4}, single.PaintPixelFunc);
        EXPECT_EQ(single.TargetPixels()[4 * Size + 3], c.expected);
    }
    Engine::Texture2D other(2, 2);
    other.Fill(Engine::Color(1, 0, 0, 1));
    // The material's own texture is 1 by 1 and clear, so a red result shows that the texture
    // passed in is the one used.
    auto material = MaterialWith(1, 1, Clear);
    single.ResetTexture(material, &other);
    EXPECT_EQ(single.TargetMaterial, material);
    EXPECT_EQ(material->MainTexture(), single.TargetTexture());
    EXPECT_THAT(single.TargetTexture()->GetPixels32(), testing::Each(Color32(255, 0, 0, 255)));
}

} // namespace

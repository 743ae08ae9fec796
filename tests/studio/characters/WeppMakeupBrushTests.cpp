// Brushes, masks, patterns and canvas layers: the spacing clamp, sizes and the defaults.

#include "studio/characters/WeppMakeupBrush.h"

#include "engine/render/Texture2D.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Quorvane;
using Engine::Color32;
using Engine::Vector2;

namespace {

// The expected values follow from raising the size to at least 1, then holding the spacing between
// the larger of size / 8 and 1 and the size itself. For size 60 and spacing 2, 60 / 8 = 7.5 wins.
TEST(WeppMakeupBrush, SpacingIsClampedToTheSizePerAxis)
{
    struct Case {
        float size;
        float spacing;
        float expected;
    };
    const Case cases[] = {
        {60, 100, 60}, // at most the size
        {60, 2, 7.5f}, // at least an eighth of it
        {60, 30, 30},  // unchanged in between
        {4, 0.2f, 1},  // an eighth is 0.5, then the floor of 1
        {0.5f, 5, 1},  // the size itself is at least 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " spacing " << c.spacing);
        // Four alpha bytes with a height of 2 make a 2 by 2 brush. The clamp under test depends on
        // the size given, not on these pixels.
        WeppMakeupBrush brush(std::vector<uint8_t>(4, 255), 2, {c.size, c.size}, {255, 0, 0, 255},
                              {c.spacing, c.spacing});
        EXPECT_FLOAT_EQ(brush.PointMaxSpacing().x, c.expected);
        EXPECT_FLOAT_EQ(brush.PointMaxSpacing().y, c.expected);
    }
    WeppMakeupBrush brush(std::vector<uint8_t>(4, 255), 2, {60, 60}, {255, 0, 0, 255}, {30, 30});
    // A spacing of 30 is valid for size 60 but exceeds 20, so SetSize has to apply the clamp again
    // and not just store the new size.
    brush.SetSize(20);
    EXPECT_FLOAT_EQ(brush.PointMaxSpacing().x, 20) << "a smaller size clamps the spacing again";
}

TEST(WeppMakeupBrush, SizeComponentsAreAtLeastOneAndTheExtentsHalfOfThem)
{
    WeppMakeupBrush brush(std::vector<uint8_t>(4, 255), 2);
    // The components are clamped separately: 0.5 rises to 1 while 300 stays. The extents are
    // halves of the clamped size, so x gives 0.5 and not 0.25.
    brush.SetSize(Vector2(0.5f, 300));
    EXPECT_EQ(brush.Size(), Vector2(1, 300));
    EXPECT_EQ(brush.Extents(), Vector2(0.5f, 150));
}

TEST(WeppMakeupBrush, ABrushFromATextureAloneTakesItsSizeHalfOfItAsSpacingAndGreyMix)
{
    Engine::Texture2D texture(64, 32);
    // An alpha of 0.5 is 127.5 on the byte scale and is expected to round up to 128.
    texture.Fill(Engine::Color(1, 1, 1, 0.5f));
    WeppMakeupBrush brush(&texture);
    EXPECT_EQ(brush.Size(), Vector2(64, 32));
    EXPECT_EQ(brush.PointMaxSpacing(), Vector2(32, 16));
    EXPECT_EQ(brush.MixColor, Color32(128, 128, 128, 255));
    ASSERT_EQ(brush.MaskAlphas().size(), 64u * 32u);
    EXPECT_EQ(brush.MaskAlphas().front(), 128) << "the alpha byte of each pixel";
}

TEST(WeppMakeupMask, NullTexturesGiveOneOpaquePixelAndAlphasTheirHeightByWidth)
{
    WeppMakeupMask mask(nullptr);
    EXPECT_EQ(mask.MaskWidth(), 1);
    EXPECT_EQ(mask.MaskHeight(), 1);
    EXPECT_THAT(mask.MaskAlphas(), testing::ElementsAre(255));

    WeppMakeupPattern pattern(nullptr, WeppMakeupPattern::FillMode::BrushArea);
    EXPECT_THAT(pattern.PatternPixels(), testing::ElementsAre(Color32(255, 255, 255, 255)));
    EXPECT_EQ(pattern.PatternFillMode, WeppMakeupPattern::FillMode::BrushArea);

    // Ten alphas do not divide evenly by 3, and a height of 0 would not do as a divisor at all.
    // Both heights must still be reported as given.
    EXPECT_EQ(WeppMakeupMask(std::vector<uint8_t>(10, 1), 3).MaskHeight(), 3);
    EXPECT_EQ(WeppMakeupMask(std::vector<uint8_t>(10, 1), 0).MaskHeight(), 0);
}

TEST(WeppMakeupCanvasLayer, LayersSortByIdAndNullComparesSmaller)
{
    WeppMakeupCanvasLayer a(3, 4), b(0, 4), c(1, 4);
    std::vector<WeppMakeupCanvasLayer*> layers = {&a, &b, &c};
    // A negative CompareTo means that the left layer goes first, which turns the three-way result
    // into the less-than test that std::sort needs.
    std::sort(layers.begin(), layers.end(), [](auto* x, auto* y) { return x->CompareTo(y) < 0; });
    EXPECT_THAT(layers, testing::ElementsAre(&b, &c, &a));
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&a), 0);
    EXPECT_THAT(a.LayerPixels, testing::Each(Color32(0, 0, 0, 0)));
}

} // namespace

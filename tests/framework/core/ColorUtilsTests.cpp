/*
 * Tests color conversions between float channels, bytes, hex text and HSV, plus the grey, opposite
 * and texture fill helpers. Expected values are written as fractions of 255 because results pass
 * through bytes. Some conversions round and others truncate, so 0.5 may turn into 128 or 127
 * depending on the method, and the cases pin down which.
 */
#include "framework/core/ColorUtils.h"

#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace Vostrel;
using Engine::Color;

namespace {

void ExpectColor(Color actual, Color expected)
{
    // Channels are compared one by one, within a few float steps, so a failure names the channel
    // that is off.
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorUtils, HexTexts)
{
    EXPECT_EQ(ColorUtils::ColorToHex(Engine::Color32(255, 128, 0, 64), false), "FF8000");
    EXPECT_EQ(ColorUtils::ColorToHex(Engine::Color32(255, 128, 0, 64), true), "FF800040");
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(ColorExtensions::ToHex(Color(1, 0.5f, 0, 1), false), "FF8000");
    ExpectColor(ColorUtils::HexToColor("FF8000"), Color(1, 128 / 255.0f, 0, 1));
    ExpectColor(ColorUtils::HexToColor("ff800040"), Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    EXPECT_THROW(ColorUtils::HexToColor("FF80"), ArgumentError);
    EXPECT_THROW(ColorUtils::HexToColor("FF80001"), ArgumentError);
    // Length is checked before the digits. "#FF8000" has 7 characters and fails on length, while
    // "#FF80000" has an accepted 8 and fails only when "#F" is parsed.
    EXPECT_THROW(ColorUtils::HexToColor("#FF8000"), ArgumentError);
    EXPECT_THROW(ColorUtils::HexToColor("#FF80000"), FormatError);
    EXPECT_THROW(ColorUtils::HexToColor("GG8000"), FormatError);
}

TEST(ColorUtils, ChannelsAndArgb)
{
    // Alpha comes first, and values are not clamped: 510 / 255 gives a red of 2.
    ExpectColor(ColorUtils::FromArgb(255, 510, 0, 51), Color(2, 0, 0.2f, 1));
    // Truncated, not rounded: 0.999 * 255 = 254.745 gives 254.
    EXPECT_EQ(ColorUtils::R(Color(0.999f, 0, 0, 0)), 254);
    EXPECT_EQ(ColorUtils::A(Color(0, 0, 0, 1)), 255);
}

TEST(ColorUtils, HueOfPrimariesAndGreys)
{
    // Pure red answers 360, not 0; 0 is the answer for greys, which have no hue.
    EXPECT_FLOAT_EQ(ColorUtils::GetHue(Color(1, 0, 0, 1)), 360.0f);
    EXPECT_FLOAT_EQ(ColorUtils::GetHue(Color(0, 1, 0, 1)), 120.0f);
    EXPECT_FLOAT_EQ(ColorUtils::GetHue(Color(0, 0, 1, 1)), 240.0f);
    EXPECT_FLOAT_EQ(ColorUtils::GetHue(Color(0.4f, 0.4f, 0.4f, 1)), 0.0f);
    double h = 0, s = 0, v = 0;
    ColorUtils::ColorToHSV(Color(0, 0.5f, 1, 1), h, s, v);
    // This equals 4 - 127 / 255, about 3.502, times 60: a hue near 210.12.
    EXPECT_NEAR(h, (4 + 128 / 255.0 - 1) * 60, 1e-3); // green 0.5 reads as 127
    EXPECT_DOUBLE_EQ(s, 1.0);
    EXPECT_DOUBLE_EQ(v, 1.0);
    // For black the largest channel is 0, and saturation divides by it, so this case needs its own
    // answer of 0.
    ColorUtils::ColorToHSV(Color(0, 0, 0, 1), h, s, v);
    EXPECT_EQ(s, 0.0);
}

TEST(ColorUtils, ColorFromHSV)
{
    ExpectColor(ColorUtils::ColorFromHSV(0, 1, 1), Color(1, 0, 0, 1));
    // Hue wraps around in both directions: 360 is red again, and -60 is the same as 300, magenta.
    ExpectColor(ColorUtils::ColorFromHSV(360, 1, 1), Color(1, 0, 0, 1));
    ExpectColor(ColorUtils::ColorFromHSV(120, 1, 1), Color(0, 1, 0, 1));
    ExpectColor(ColorUtils::ColorFromHSV(-60, 1, 1), Color(1, 0, 1, 1));
    // V = 127.5 rounds to the even 128.
    ExpectColor(ColorUtils::ColorFromHSV(0, 0, 0.5), Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
}

TEST(ColorUtils, GreysAndOpposite)
{
    // Black gives 107 and white 183, so the full range is squeezed into a band of middle greys.
    ExpectColor(ColorUtils::RGB2GRAY(Color(0, 0, 0, 1)), Color(107 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1));
    ExpectColor(ColorUtils::RGB2GRAY(Color(1, 1, 1, 1)), Color(183 / 255.0f, 183 / 255.0f, 183 / 255.0f, 1));
    // The darker form maps black to 44 and keeps the alpha, which is truncated from 127.5 to 127.
    ExpectColor(ColorUtils::RGB2GRAYBlack(Color(0, 0, 0, 0.5f)),
                Color(44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 127 / 255.0f));
    // Green shows the truncation: 0.5 reads as 127, and 255 - 127 = 128. Alpha is not inverted.
    ExpectColor(ColorUtils::Opposite(Color(1, 0, 0.5f, 1)), Color(0, 1, 128 / 255.0f, 1));
}

TEST(ColorUtils, SetTextureColorPaintsEveryPixel)
{
    // Width and height differ, so a loop that swapped them would miss pixels.
    Engine::Texture2D texture(3, 2, Engine::TextureFormat::RGBA32, false);
    ColorUtils::SetTextureColor(texture, Color(0, 1, 0, 1));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            ExpectColor(texture.GetPixel(x, y), Color(0, 1, 0, 1));
}

} // namespace

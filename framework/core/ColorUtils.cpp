/*
 * Converts colours between float channels, whole numbers up to 255, hexadecimal text, and hue,
 * saturation and value. Many results are quantised to steps of 1/255: reading a float channel
 * truncates, while building a colour from hue, saturation and value rounds. The grey and inverted
 * forms use the truncating reader for alpha too. No state is kept between calls.
 */
#include "framework/core/ColorUtils.h"

#include "engine/core/Hex.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vostrel {
namespace {

// Truncation makes 0.5 (127.5) read as 127. There is no clamp, so a channel of 2.0 gives 510.
int32_t Channel(float value) { return static_cast<int32_t>(value * 255.0f); }

int HexDigit(char c)
{
    const int value = Engine::Hex::DigitValue(c);
    if (value < 0)
        throw FormatError("Could not find any recognizable digits.");
    return value;
}

int HexByte(std::string_view hex, size_t at) { return HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]); }

float RoundedChannel(double value) { return static_cast<float>(std::nearbyint(value)) / 255.0f; }

} // namespace

std::string ColorUtils::ColorToHex(Engine::Color32 color, bool alpha)
{
    char text[9];
    if (alpha)
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    else
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

Engine::Color ColorUtils::HexToColor(std::string_view hex)
{
    // Seven characters would leave alpha with a single digit. Characters past the eighth are not
    // read.
    if (hex.size() < 6 || hex.size() == 7)
        throw ArgumentError("Index and length must refer to a location within the string.", "length");
    int r = HexByte(hex, 0);
    int g = HexByte(hex, 2);
    int b = HexByte(hex, 4);
    int a = hex.size() > 6 ? HexByte(hex, 6) : 255;
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Engine::Color ColorUtils::FromArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue)
{
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f,
            static_cast<float>(alpha) / 255.0f};
}

int32_t ColorUtils::R(Engine::Color col) { return Channel(col.r); }
int32_t ColorUtils::G(Engine::Color col) { return Channel(col.g); }
int32_t ColorUtils::B(Engine::Color col) { return Channel(col.b); }
int32_t ColorUtils::A(Engine::Color col) { return Channel(col.a); }

float ColorUtils::GetHue(Engine::Color c)
{
    const int32_t r = Channel(c.r);
    const int32_t g = Channel(c.g);
    const int32_t b = Channel(c.b);
    const int32_t max = static_cast<uint8_t>(std::max({r, g, b}));
    const int32_t min = static_cast<uint8_t>(std::min({r, g, b}));
    // Greys must leave here, because d below would be zero.
    if (max == min)
        return 0.0f;
    const float d = static_cast<float>(max - min);
    const float rd = static_cast<float>(max - r) / d;
    const float gd = static_cast<float>(max - g) / d;
    const float bd = static_cast<float>(max - b) / d;
    float hue = 0.0f;
    // Ties go to blue first, then green. Yellow (255, 255, 0) takes the green branch with rd = 0
    // and bd = 1, so (2 + 0 - 1) * 60 = 60.
    if (b == max)
        hue = (4.0f + gd - rd) * 60.0f;
    else if (g == max)
        hue = (2.0f + rd - bd) * 60.0f;
    else if (r == max)
        hue = (6.0f + bd - gd) * 60.0f;
    // Only the red branch can pass 360: (255, 127, 0) gives about 389.9, which becomes 29.9.
    // Exactly 360 stays, and ColorFromHSV treats it like 0.
    if (hue > 360.0f)
        hue -= 360.0f;
    return hue;
}

void ColorUtils::ColorToHSV(Engine::Color color, double& hue, double& saturation, double& value)
{
    const int32_t r = Channel(color.r);
    const int32_t g = Channel(color.g);
    const int32_t b = Channel(color.b);
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    hue = GetHue(color);
    saturation = max == 0 ? 0.0 : 1.0 - static_cast<double>(min) / static_cast<double>(max);
    value = static_cast<double>(max) / 255.0;
}

Engine::Color ColorUtils::ColorFromHSV(double hue, double saturation, double value)
{
    const double sector = std::floor(hue / 60.0);
    const int i = static_cast<int>(sector);
    const double f = hue / 60.0 - sector;
    const double scaled = value * 255.0;
    const float v = RoundedChannel(scaled);
    const float p = RoundedChannel(scaled * (1.0 - saturation));
    const float q = RoundedChannel(scaled * (1.0 - f * saturation));
    const float t = RoundedChannel(scaled * (1.0 - (1.0 - f) * saturation));
    // Across a sector q falls from v towards p while t rises from p towards v. Hue 30 at full
    // saturation and value gives sector 0, f = 0.5 and t = 128 / 255, so about (1, 0.502, 0).
    switch (i % 6) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

Engine::Color ColorUtils::RGB2GRAY(Engine::Color c)
{
    const float luminance = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    // The weights sum to 1, so for channels from 0 to 1 grey stays in a middle band: black gives
    // 107 / 255 and white 183 / 255.
    const float grey = static_cast<float>(static_cast<int32_t>((luminance * 0.3f + 0.42000002f) * 255.0f)) / 255.0f;
    return {grey, grey, grey, static_cast<float>(Channel(c.a)) / 255.0f};
}

Engine::Color ColorUtils::RGB2GRAYBlack(Engine::Color c)
{
    const float luminance = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    // The halving yields a darker band, from 44 / 255 for black to 82 / 255 for white.
    const float grey = static_cast<float>(static_cast<int32_t>((luminance * 0.3f + 0.35f) * 0.5f * 255.0f)) / 255.0f;
    return {grey, grey, grey, static_cast<float>(Channel(c.a)) / 255.0f};
}

Engine::Color ColorUtils::Opposite(Engine::Color c)
{
    // Truncation comes before the subtraction, so 0.5 reads as 127 and returns as 128 / 255.
    auto invert = [](float channel) { return static_cast<float>(255 - Channel(channel)) / 255.0f; };
    return {invert(c.r), invert(c.g), invert(c.b), static_cast<float>(Channel(c.a)) / 255.0f};
}

void ColorUtils::SetTextureColor(Engine::Texture2D& texture, Engine::Color color)
{
    for (int x = 0; x < texture.Width(); ++x)
        for (int y = 0; y < texture.Height(); ++y)
            texture.SetPixel(x, y, color);
}

} // namespace Vostrel

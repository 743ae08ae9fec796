/*
 * Colours are taken apart and rebuilt along two separate paths. The hue replacements go through
 * the file-local HSV pair, ToHsv and FromHsv, while WeppColorConvert works in HSL, whose
 * saturation is computed differently, so values from one path must not be fed to the other. Hue is
 * a fraction of a turn on both. The blend functions take single colours; WeppTexture applies a
 * given one to a whole texture by reading the pixel array, changing it and writing it back.
 */
#include "studio/core/WeppColor.h"

#include "engine/core/Debug.h"
#include "studio/core/WeppData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quorvane {
namespace {

constexpr float OneThird = 0.33333334f;
constexpr float TwoThirds = 0.6666667f;

struct Hsv {
    float h, s, v;
};

Hsv ToHsv(Engine::Color c)
{
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    Hsv out{0, max > 0 ? d / max : 0, max};
    // A grey has no spread between its channels, so it skips the division and keeps hue 0 and
    // saturation 0.
    if (d > 0) {
        if (max == c.r)
            out.h = (c.g - c.b) / d / 6.0f;
        else if (max == c.g)
            out.h = (2.0f + (c.b - c.r) / d) / 6.0f;
        else
            out.h = (4.0f + (c.r - c.g) / d) / 6.0f;
        // Only the red case can go negative, when blue exceeds green: (1, 0, 0.5) gives -0.083,
        // which becomes 0.917.
        if (out.h < 0)
            out.h += 1;
    }
    return out;
}

// Without clamping the value, so channels may exceed 1.
Engine::Color FromHsv(float h, float s, float v)
{
    // Dropping whole turns admits hue 1 and negative hues. For a tiny negative hue the remainder
    // can round up to 1, making this 6, and the modulo below brings that back to sector 0. Hue 0.5
    // with s = v = 1 lands in sector 3 with f = 0 and gives (0, 1, 1).
    const float scaled = (h - std::floor(h)) * 6.0f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

std::string FormatName(Engine::TextureFormat format) { return std::to_string(static_cast<int>(format)); }

} // namespace

float WeppColorConvert::H2Rgb(float t1, float t2, float h)
{
    // At most one turn is added or removed, enough for the third that Hsl2Rgb adds to or takes
    // from a hue in 0..1.
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    // One channel's curve over the turn: it climbs from t1 to t2 in the first sixth, stays at t2
    // up to a half, falls back by two thirds and rests at t1.
    if (6 * h < 1)
        return t1 + (t2 - t1) * 6 * h;
    if (2 * h < 1)
        return t2;
    if (3 * h < 2)
        return t1 + (t2 - t1) * (TwoThirds - h) * 6;
    return t1;
}

Engine::Color WeppColorConvert::Hsl2Rgb(float hue, float saturation, float lightness)
{
    if (saturation == 0)
        return {lightness, lightness, lightness, 1};
    // t2 is the highest channel and t1 the lowest, with the lightness midway between them. Hue 0,
    // saturation 1, lightness 0.5 gives t2 = 1 and t1 = 0, which is pure red.
    const float t2 =
        lightness < 0.5f ? lightness * (1 + saturation) : (lightness + saturation) - saturation * lightness;
    const float t1 = 2 * lightness - t2;
    return {H2Rgb(t1, t2, hue + OneThird), H2Rgb(t1, t2, hue), H2Rgb(t1, t2, hue - OneThird), 1};
}

Engine::Vector3 WeppColorConvert::Rgb2Hsl(Engine::Color rgb)
{
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float l = (max + min) / 2;
    const float d = max - min;
    // Black and white must leave here as well, since the saturation divisor below is 0 for them.
    if (d == 0)
        return {0, 0, l};
    const float s = l < 0.5f ? d / (max + min) : d / (2 - max - min);
    // Each term is the channel's distance from the maximum, in sixths of a turn, plus a half; the
    // halves cancel in the subtractions below. For (0, 1, 0) both dr and db are 0.667, so the hue
    // is 0.333.
    const float dr = ((max - rgb.r) / 6 + d / 2) / d;
    const float dg = ((max - rgb.g) / 6 + d / 2) / d;
    const float db = ((max - rgb.b) / 6 + d / 2) / d;
    float h;
    if (rgb.r == max)
        h = db - dg;
    else if (rgb.g == max)
        h = OneThird + dr - db;
    else
        h = TwoThirds + dg - dr;
    if (h < 0)
        h += 1;
    else if (h > 1)
        h -= 1;
    return {h, s, l};
}

Engine::Color WeppColorBlend::Multiply(Engine::Color a, Engine::Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Engine::Color WeppColorBlend::Multiply_NoAlpha(Engine::Color a, Engine::Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a};
}

Engine::Color WeppColorBlend::ReplaceHue(Engine::Color color, float hue)
{
    const Hsv hsv = ToHsv(color);
    return FromHsv(hue, hsv.s, hsv.v);
}

Engine::Color WeppColorBlend::ReplaceHue(Engine::Color colorA, Engine::Color colorB)
{
    // A grey colorB reads as hue 0, so it turns a coloured colorA red instead of leaving it alone.
    return ReplaceHue(colorA, ToHsv(colorB).h);
}

Engine::Color WeppColorBlend::ReplaceHue(Engine::Color color, float hue, Engine::Vector3 saturationFix,
                                         Engine::Vector3 lightFix)
{
    Hsv hsv = ToHsv(color);
    // With the correction (0.3, 0.5, 0.2) a saturation of 0.1 becomes 0.25, and a grey becomes
    // 0.2, so it takes on the hue, which the plain overload never does.
    if (hsv.s < saturationFix.x)
        hsv.s = saturationFix.z + saturationFix.y * hsv.s;
    if (hsv.v > lightFix.x)
        hsv.v = lightFix.z + lightFix.y * hsv.v;
    return FromHsv(hue, hsv.s, hsv.v);
}

Engine::Color WeppColorBlend::ReplaceHue(Engine::Color colorA, Engine::Color colorB, Engine::Vector3 saturationFix,
                                         Engine::Vector3 lightFix)
{
    return ReplaceHue(colorA, ToHsv(colorB).h, saturationFix, lightFix);
}

std::shared_ptr<Engine::Texture2D> WeppTexture::CreateColor32Texture(int width, int height, bool applied,
                                                                     Engine::TextureFormat format,
                                                                     Engine::Color32 color32)
{
    if (format != Engine::TextureFormat::ARGB32) {
        Engine::Debug::LogError("WeppTexture->CreateColor32Texture: texture format [" + FormatName(format) +
                                "] NOT supported.");
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(width, height, format, false);
    texture->SetPixels32(WeppData::CreateArray(width * height, color32));
    if (applied)
        texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Texture2D> WeppTexture::CreateColorTexture(int width, int height, bool applied,
                                                                   Engine::TextureFormat format, Engine::Color color)
{
    if (format != Engine::TextureFormat::Alpha8 && format != Engine::TextureFormat::RGB24 &&
        format != Engine::TextureFormat::ARGB32) {
        Engine::Debug::LogError("WeppTexture->CreateColorTexture: texture format [" + FormatName(format) +
                                "] NOT supported.");
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(width, height, format, false);
    texture->SetPixels(WeppData::CreateArray(width * height, color));
    if (applied)
        texture->Apply();
    return texture;
}

void WeppTexture::BlendTextureColor(Engine::Texture2D& texture, Engine::Color color,
                                    const WeppColorBlend::BlendAlgorithm& blendFunc, float mixingFactor)
{
    std::vector<Engine::Color> pixels = texture.GetPixels();
    for (Engine::Color& p : pixels) {
        // The factor scales the result of the blend, not the share of the old pixel: 0.8
        // multiplied by 0.5 with factor 0.5 ends at 0.2. Alpha comes from the blend unscaled.
        const Engine::Color q = blendFunc(p, color);
        p = {q.r * mixingFactor, q.g * mixingFactor, q.b * mixingFactor, q.a};
    }
    texture.SetPixels(pixels);
}

void WeppTexture::BlendTextureColorHSL(Engine::Texture2D& texture, Engine::Vector3 hsl,
                                       const WeppColorBlend::BlendAlgorithm& blendFunc, float mixingFactor)
{
    // The converted colour has alpha 1, so Multiply keeps the pixel's own alpha.
    BlendTextureColor(texture, WeppColorConvert::Hsl2Rgb(hsl), blendFunc, mixingFactor);
}

} // namespace Quorvane

#pragma once

// Colour conversions between RGB and HSL (all values 0..1), blend functions, and textures filled
// with one colour or with a colour blended into every pixel. The hair salon replaces hues with
// saturation and lightness corrections; callers pass a hue as degrees / 359.

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <memory>

namespace Quorvane {

class WeppColorConvert {
public:
    static Engine::Color Hsl2Rgb(float hue, float saturation, float lightness);
    static Engine::Color Hsl2Rgb(Engine::Vector3 hsl) { return Hsl2Rgb(hsl.x, hsl.y, hsl.z); }
    // The alpha is ignored.
    static Engine::Vector3 Rgb2Hsl(Engine::Color rgb);
    static float H2Rgb(float t1, float t2, float h);
};

class WeppColorBlend {
public:
    using BlendAlgorithm = std::function<Engine::Color(Engine::Color colorA, Engine::Color colorB)>;

    static Engine::Color Multiply(Engine::Color colorA, Engine::Color colorB);
    static Engine::Color Multiply_NoAlpha(Engine::Color colorA, Engine::Color colorB);
    // The colour with another hue; alpha 1.
    static Engine::Color ReplaceHue(Engine::Color color, float hue);
    static Engine::Color ReplaceHue(Engine::Color colorA, Engine::Color colorB);
    // With corrections (threshold, ratio, add): a saturation below the threshold becomes
    // add + ratio * saturation, a value above it add + ratio * value; channels may exceed 1.
    static Engine::Color ReplaceHue(Engine::Color color, float hue, Engine::Vector3 saturationFix,
                                    Engine::Vector3 lightFix);
    static Engine::Color ReplaceHue(Engine::Color colorA, Engine::Color colorB, Engine::Vector3 saturationFix,
                                    Engine::Vector3 lightFix);
};

class WeppTexture {
public:
    // Only the 32-bit ARGB format; null (logged) for any other.
    static std::shared_ptr<Engine::Texture2D>
    CreateColor32Texture(int width, int height, bool applied, Engine::TextureFormat format, Engine::Color32 color32);
    // The alpha-only, 24-bit RGB and 32-bit ARGB formats; null (logged) for any other.
    static std::shared_ptr<Engine::Texture2D> CreateColorTexture(int width, int height, bool applied,
                                                                 Engine::TextureFormat format, Engine::Color color);
    // Every pixel p becomes blend(p, colour) with its colour channels scaled by the factor; the
    // texture is not uploaded.
    static void BlendTextureColor(Engine::Texture2D& texture, Engine::Color color,
                                  const WeppColorBlend::BlendAlgorithm& blendFunc, float mixingFactor);
    static void BlendTextureColorHSL(Engine::Texture2D& texture, Engine::Vector3 hsl,
                                     const WeppColorBlend::BlendAlgorithm& blendFunc, float mixingFactor);
};

} // namespace Quorvane

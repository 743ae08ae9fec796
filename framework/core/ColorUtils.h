#pragma once

// Colour helpers: hexadecimal text, hue-saturation-value, grey and inverted colours. Byte
// channels are read as the float channel times 255, truncated toward zero, in single precision;
// a float colour becomes a byte colour the engine's way (clamped, times 255, rounded half to even).

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Texture2D;
}

namespace Vostrel {

class ColorUtils {
public:
    // "RRGGBB", or "RRGGBBAA" with alpha; upper-case digits, no prefix.
    static std::string ColorToHex(Engine::Color32 color, bool alpha);
    // Two hexadecimal digits each for red, green, blue and, past six characters, alpha (255
    // otherwise). Throws ArgumentError for a text shorter than 6 or of length 7, FormatError for
    // anything that is not a hexadecimal digit (a leading '#' included).
    static Engine::Color HexToColor(std::string_view hex);
    // Alpha first, as the name says; each divided by 255, unclamped.
    static Engine::Color FromArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue);
    static int32_t R(Engine::Color col);
    static int32_t G(Engine::Color col);
    static int32_t B(Engine::Color col);
    static int32_t A(Engine::Color col);
    // Degrees; 0 for greys, and a pure red gives 360.
    static float GetHue(Engine::Color c);
    static void ColorToHSV(Engine::Color color, double& hue, double& saturation, double& value);
    static Engine::Color ColorFromHSV(double hue, double saturation, double value);
    static Engine::Color RGB2GRAY(Engine::Color c);
    static Engine::Color RGB2GRAYBlack(Engine::Color c);
    static Engine::Color Opposite(Engine::Color c);
    // Every pixel, column by column; the caller applies the texture.
    static void SetTextureColor(Engine::Texture2D& texture, Engine::Color color);
};

class ColorExtensions {
public:
    static std::string ToHex(Engine::Color _this, bool alpha)
    {
        return ColorUtils::ColorToHex(Engine::Color32(_this), alpha);
    }
};

} // namespace Vostrel

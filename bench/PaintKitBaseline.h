#pragma once

// The layered paint kit's per-pixel arithmetic written out over plain arrays, for the benches that
// set the kit beside it: the composition of three canvas layers over the origin, the painted
// pixel (overlay with the brush's mix colour, alpha built up to the pattern's), and a copy of a
// kit's layers and pictures with a texture to upload into.

#include "engine/render/Texture2D.h"
#include "studio/characters/WeppMakeupPaintKit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Bench {

using Engine::Color32;

constexpr int Side = 512;
constexpr int Layers = 3;
constexpr size_t Pixels = static_cast<size_t>(Side) * Side;

// The same composition as the kit's, written out over plain arrays.
inline Color32 Compose(const std::array<const Color32*, Layers>& layers, const Color32* origin, size_t i)
{
    std::array<Color32, Layers + 1> slots{};
    int alpha = 0;
    int lowest = Layers;
    for (int k = Layers - 1; k >= 0; --k) {
        const Color32 c = layers[static_cast<size_t>(k)][i];
        lowest = k;
        if (alpha + c.a < 255) {
            slots[static_cast<size_t>(k) + 1] = c;
            alpha += c.a;
        } else {
            slots[static_cast<size_t>(k) + 1] = Color32(c.r, c.g, c.b, static_cast<uint8_t>(255 - alpha));
            alpha = 255;
            break;
        }
    }
    bool originShare = false;
    if (alpha <= 254) {
        const Color32 o = origin[i];
        slots[0] = alpha + o.a < 255 ? o : Color32(o.r, o.g, o.b, static_cast<uint8_t>(255 - alpha));
        alpha = std::min(255, alpha + o.a);
        originShare = true;
    }
    if (alpha == 0)
        return slots[0];
    int r = 0, g = 0, b = 0;
    auto add = [&](Color32 c) {
        r += c.r * c.a * 255 / alpha;
        g += c.g * c.a * 255 / alpha;
        b += c.b * c.a * 255 / alpha;
    };
    for (int s = lowest + 1; s <= Layers; ++s)
        add(slots[static_cast<size_t>(s)]);
    if (originShare)
        add(slots[0]);
    auto ch = [](int sum) { return static_cast<uint8_t>(sum > 65025 ? 255 : sum / 255); };
    return Color32(ch(r), ch(g), ch(b), static_cast<uint8_t>(alpha));
}

// The kit's layers, origin and picture copied into plain arrays, and a texture to upload to.
struct PlainCopy {
    explicit PlainCopy(const Quorvane::WeppMakeupPaintKit& kit)
        : origin(kit.TargetOriginPixels()), target(kit.TargetPixels())
    {
        for (int k = 0; k < Layers; ++k)
            layers[static_cast<size_t>(k)] = kit.CanvasLayer(k)->LayerPixels;
        view = {layers[0].data(), layers[1].data(), layers[2].data()};
    }
    std::array<std::vector<Color32>, Layers> layers;
    void Upload()
    {
        std::copy(target.begin(), target.end(), texture.MutablePixels().Bytes());
        texture.Apply(false);
    }

    std::array<const Color32*, Layers> view{};
    std::vector<Color32> origin;
    std::vector<Color32> target;
    Engine::Texture2D texture{Side, Side, Engine::TextureFormat::ARGB32, false};
};

// The kit's PaintPixel for a canvas-area pattern.
inline Color32 PaintPixel(Color32 layer, uint8_t maskAlpha, uint8_t brushAlpha, Color32 mix, Color32 pattern)
{
    if (maskAlpha == 0 || brushAlpha == 0)
        return layer;
    const int alpha = std::min(layer.a + brushAlpha, static_cast<int>(pattern.a));
    return {Quorvane::OverlayChannel(pattern.r, mix.r), Quorvane::OverlayChannel(pattern.g, mix.g),
            Quorvane::OverlayChannel(pattern.b, mix.b), static_cast<uint8_t>(alpha)};
}

} // namespace Bench

// Writes the placeholder sprites of the cover shoot's stickers until real art replaces them:
//   sticker_art_tool <output folder>
// "Stickers/icon_000" to "icon_054", 100 by 100 PNG with alpha: a round badge, a heart or a
// diamond by turn, in a colour of its own, with the sticker's number across it in white.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int Size = 100;
constexpr int Count = 55;

bool InShape(int shape, float x, float y)
{
    switch (shape) {
    case 0:
        return InEllipse(x, y, 50, 50, 46, 46);
    case 1: // two lobes over a point
        return InEllipse(x, y, 32, 62, 22, 22) || InEllipse(x, y, 68, 62, 22, 22) ||
               (y <= 62 && y >= 8 && std::fabs(x - 50) <= (y - 8) * 0.78f);
    default:
        return std::fabs(x - 50) + std::fabs(y - 50) <= 46;
    }
}

Painter Sticker(int index)
{
    // Hues spread round the wheel, so neighbours in the list differ.
    const float hue = std::fmod(static_cast<float>(index) * 0.381966f, 1.0f) * 6.0f;
    auto channel = [hue](float offset) {
        const float h = std::fmod(hue + offset, 6.0f);
        const float v = h < 1 ? h : h < 3 ? 1 : h < 4 ? 4 - h : 0;
        return static_cast<uint8_t>(90 + 150 * v);
    };
    const Color32 colour{channel(0), channel(4), channel(2), 255};
    const int shape = index % 3;
    const std::string number = std::to_string(index);
    return [=](float x, float y) -> Color32 {
        if (!InShape(shape, x, y))
            return Clear;
        if (OnNumber(x, y, number, 5, Size, Size))
            return {255, 255, 255, 255};
        return Shade(colour, 0.8f + 0.4f * y / Size);
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sticker_art_tool <output folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    Writer art("sticker_art_tool");
    for (int index = 0; index < Count; ++index) {
        char name[32];
        std::snprintf(name, sizeof name, "icon_%03d.png", index);
        art.Png(root / "Stickers" / name, Size, Size, Sticker(index));
    }
    return art.Ok() ? 0 : 1;
}

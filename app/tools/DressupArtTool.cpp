// Writes the placeholder sprites of the dress-up scene until real art replaces them:
//   dressup_art_tool <output folder>
// Under the folder: the category icons under Sprite/UI/ ("icon_tops", "icon_bottoms", "icon_shoes",
// "icon_skirts", "icon_socks", "icon_coat", "icon_Accessories"; a simple outline of the kind of
// clothes each) and the boy's scene background "dressup-boy" (a soft blue wall over a floor), PNG
// with alpha.

#include "app/tools/ArtCanvas.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int IconSize = 100;

// A round badge behind a shape: the shape in the icon's colour on a pale disc.
Painter Icon(Color32 colour, std::function<bool(float x, float y)> shape)
{
    return [colour, shape](float x, float y) -> Color32 {
        const float half = IconSize * 0.5f;
        if (!InEllipse(x, y, half, half, half, half))
            return Clear;
        return shape(x, y) ? colour : Color32{255, 250, 252, 235};
    };
}

bool Top(float x, float y) { return InBox(x, y, 32, 20, 68, 70) || InBox(x, y, 18, 50, 82, 70); }
bool Bottoms(float x, float y)
{
    return InBox(x, y, 30, 62, 70, 78) || InBox(x, y, 30, 18, 47, 64) || InBox(x, y, 53, 18, 70, 64);
}
bool Shoe(float x, float y) { return InBox(x, y, 22, 28, 44, 60) || InEllipse(x, y, 52, 34, 28, 10); }
bool Skirt(float x, float y) { return y >= 22 && y <= 72 && std::abs(x - 50) <= 14 + (72 - y) * 0.4f; }
bool Sock(float x, float y) { return InBox(x, y, 40, 34, 56, 80) || InEllipse(x, y, 46, 30, 16, 9); }
bool Coat(float x, float y)
{
    return (InBox(x, y, 26, 16, 74, 72) && std::abs(x - 50) > 3) || InBox(x, y, 14, 44, 86, 72);
}
bool Accessory(float x, float y)
{
    const float r = (x - 50) * (x - 50) + (y - 50) * (y - 50);
    return r >= 18 * 18 && r <= 26 * 26;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dressup_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path icons = folder / "Sprite" / "UI";
    Writer art("dressup_art_tool");
    art.Png(icons / "icon_tops.png", IconSize, IconSize, Icon({235, 95, 150, 255}, Top));
    art.Png(icons / "icon_bottoms.png", IconSize, IconSize, Icon({90, 120, 220, 255}, Bottoms));
    art.Png(icons / "icon_shoes.png", IconSize, IconSize, Icon({200, 70, 90, 255}, Shoe));
    art.Png(icons / "icon_skirts.png", IconSize, IconSize, Icon({245, 140, 60, 255}, Skirt));
    art.Png(icons / "icon_socks.png", IconSize, IconSize, Icon({120, 190, 110, 255}, Sock));
    art.Png(icons / "icon_coat.png", IconSize, IconSize, Icon({110, 90, 70, 255}, Coat));
    art.Png(icons / "icon_Accessories.png", IconSize, IconSize, Icon({220, 180, 50, 255}, Accessory));
    art.Png(folder / "dressup-boy.png", 270, 480, [](float, float y) -> Color32 {
        if (y < 120)
            return {205, 210, 225, 255};
        const auto shade = static_cast<uint8_t>(215 + y * 0.06f);
        return {170, 200, shade, 255};
    });
    return art.Ok() ? 0 : 1;
}

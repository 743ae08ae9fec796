// Writes the placeholder art of the spa's drag tools until real art replaces them:
//   spa_tool_art_tool <output folder>
// Under the folder, spa_tools/: the tools' pictures (a bottle, tube, needle, swab or steamer in
// the tool's colour, 120 x 160: "cleanser", "concealer", "pouch", "needle", "swab", "steam",
// "steam_drag" with a white cloud over the outlet, "perfume"), the soft shadow under a tool
// ("shadow", 120 x 40), the progress bar ("bar_back", "bar_fill", 200 x 24); the painting masks:
// "brush_mask" (a round brush, 63 x 63, so the cleanser's brush is 32 pixels), "foam" (white foam
// bubbles, 128 x 128, the cleanser's canvas pattern), "pimple_mask" (a round white spot, 32 x 32)
// and "water_erase" (a soft disc, 180 x 180, the nozzle's erasing brush). All PNG with alpha, y up.

#include "app/tools/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr Color32 White{255, 255, 255, 255};

uint8_t Alpha(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f); }

// A 120 x 160 tool: a body of the colour with a darker cap, the shape by kind.
enum class Shape { Bottle, Tube, Needle, Swab, Steamer };

Painter Tool(Shape shape, Color32 colour, bool cloud = false)
{
    return [=](float x, float y) -> Color32 {
        const Color32 cap = Shade(colour, 0.7f);
        switch (shape) {
        case Shape::Bottle:
            if (InEllipse(x, y, 60, 60, 40, 50))
                return colour;
            return InBox(x, y, 48, 100, 72, 140) ? cap : Clear;
        case Shape::Tube:
            if (InBox(x, y, 38, 20, 82, 120))
                return colour;
            return InBox(x, y, 50, 120, 70, 150) ? cap : Clear;
        case Shape::Needle:
            if (InBox(x, y, 56, 10, 64, 90))
                return Color32{200, 205, 215, 255};
            return InBox(x, y, 46, 90, 74, 150) ? colour : Clear;
        case Shape::Swab:
            if (InEllipse(x, y, 60, 20, 14, 14) || InEllipse(x, y, 60, 140, 14, 14))
                return White;
            return InBox(x, y, 56, 20, 64, 140) ? colour : Clear;
        case Shape::Steamer:
            if (cloud && (InEllipse(x, y, 60, 138, 26, 16) || InEllipse(x, y, 42, 130, 14, 12)))
                return Color32{255, 255, 255, 220};
            if (InBox(x, y, 30, 10, 90, 90))
                return colour;
            return InBox(x, y, 52, 90, 68, 120) ? cap : Clear;
        }
        return Clear;
    };
}

Color32 Shadow(float x, float y)
{
    const float d = std::hypot((x - 60) / 56, (y - 20) / 18);
    return d < 1 ? Color32{40, 20, 40, Alpha(0.35f * (1 - d))} : Clear;
}

Painter Bar(Color32 colour)
{
    return [colour](float x, float y) { return InBox(x, y, 2, 2, 198, 22) ? colour : Clear; };
}

Color32 Round(float x, float y) { return std::hypot(x - 31.5f, y - 31.5f) < 30 ? White : Clear; }

Color32 Foam(float x, float y)
{
    // Bubbles on a grid, each a little off its place, over a thin white film.
    float best = 1e9f;
    for (int gy = 0; gy < 5; ++gy)
        for (int gx = 0; gx < 5; ++gx) {
            const float cx = 12.0f + gx * 26.0f + ((gx * 7 + gy * 3) % 5) * 2.0f;
            const float cy = 12.0f + gy * 26.0f + ((gx * 5 + gy * 11) % 5) * 2.0f;
            best = std::min(best, std::hypot(x - cx, y - cy) / (9.0f + static_cast<float>((gx + gy) % 3) * 2));
        }
    return best < 1 ? Color32{255, 255, 255, Alpha(0.9f - 0.3f * best)} : Color32{250, 250, 255, 150};
}

Color32 Spot(float x, float y) { return std::hypot(x - 15.5f, y - 15.5f) < 14 ? White : Clear; }

Color32 Erase(float x, float y)
{
    const float d = std::hypot(x - 89.5f, y - 89.5f) / 88;
    return d < 1 ? Color32{255, 255, 255, Alpha(1.4f * (1 - d * d))} : Clear;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: spa_tool_art_tool <output folder>\n");
        return 2;
    }
    const fs::path dir = fs::path(argv[1]) / "spa_tools";
    Writer art("spa_tool_art_tool");
    art.Png(dir / "cleanser.png", 120, 160, Tool(Shape::Bottle, {120, 200, 240, 255}));
    art.Png(dir / "concealer.png", 120, 160, Tool(Shape::Tube, {235, 190, 160, 255}));
    art.Png(dir / "pouch.png", 120, 160, Tool(Shape::Tube, {170, 140, 230, 255}));
    art.Png(dir / "needle.png", 120, 160, Tool(Shape::Needle, {90, 170, 120, 255}));
    art.Png(dir / "swab.png", 120, 160, Tool(Shape::Swab, {120, 170, 230, 255}));
    art.Png(dir / "steam.png", 120, 160, Tool(Shape::Steamer, {150, 210, 200, 255}));
    art.Png(dir / "steam_drag.png", 120, 160, Tool(Shape::Steamer, {150, 210, 200, 255}, true));
    art.Png(dir / "perfume.png", 120, 160, Tool(Shape::Bottle, {240, 130, 180, 255}));
    art.Png(dir / "shadow.png", 120, 40, Shadow);
    art.Png(dir / "bar_back.png", 200, 24, Bar({60, 50, 70, 200}));
    art.Png(dir / "bar_fill.png", 200, 24, Bar({120, 220, 140, 255}));
    art.Png(dir / "brush_mask.png", 63, 63, Round);
    art.Png(dir / "foam.png", 128, 128, Foam);
    art.Png(dir / "pimple_mask.png", 32, 32, Spot);
    art.Png(dir / "water_erase.png", 180, 180, Erase);
    return art.Ok() ? 0 : 1;
}

// Writes the placeholder sprites of the dating win popup until real art replaces them:
//   date_win_popup_art_tool <output folder>
// Under the folder, UI/DateGame/: the star that flies into the time gift ("win_star", gold) and
// the heart that flies into the experience bar ("win_heart", pink), PNG with alpha.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr float Pi = 3.14159265f;

// A five-pointed star filling a size x size picture, points up, with a darker rim.
Painter Star(int size, Color32 colour)
{
    return [size, colour](float x, float y) -> Color32 {
        const float half = static_cast<float>(size) * 0.5f;
        const float dx = x - half;
        const float dy = y - half;
        const float radius = std::sqrt(dx * dx + dy * dy);
        // The outline's radius at this angle swings between the inner and outer radius five times.
        const float angle = std::atan2(dx, dy);
        const float sector = std::fmod(std::fabs(angle), 2 * Pi / 5) / (2 * Pi / 5);
        const float edge = half * (0.42f + 0.53f * std::fabs(1 - 2 * sector));
        if (radius > edge)
            return Clear;
        return radius > edge - 3 ? Shade(colour, 0.8f) : colour;
    };
}

// A heart in a width x height picture: two round lobes over a point.
Painter Heart(int width, int height, Color32 colour)
{
    return [width, height, colour](float x, float y) -> Color32 {
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        const float lobe = w * 0.26f;
        const float lobeY = h - lobe;
        if (InEllipse(x, y, w * 0.27f, lobeY, lobe, lobe) || InEllipse(x, y, w * 0.73f, lobeY, lobe, lobe))
            return colour;
        // Below the lobes the sides run straight down to the point at the bottom middle.
        const float share = y / lobeY;
        if (y >= 0 && y <= lobeY && std::fabs(x - w * 0.5f) <= share * w * 0.5f)
            return colour;
        return Clear;
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: date_win_popup_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "DateGame";
    Writer art("date_win_popup_art_tool");
    art.Png(folder / "win_star.png", 56, 56, Star(56, {250, 200, 50, 255}));
    art.Png(folder / "win_heart.png", 48, 42, Heart(48, 42, {240, 80, 130, 255}));
    return art.Ok() ? 0 : 1;
}

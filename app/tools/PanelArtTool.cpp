// Writes the placeholder sprites of the map's cupid level panel until real art replaces them:
//   panel_art_tool <output folder>
// Under the folder, UI/CupidLevel/: three balloons ("balloon_01" pink, "balloon_02" yellow,
// "balloon_03" blue: an oval with a knot and a highlight), three level-number backgrounds
// ("number_01" passed, grey; "number_02" current, gold; "number_03" coming, white: round badges)
// and the love potion ("potion": a round flask with a neck and a cork); at the top of the folder the
// potion gift's icon ("icon_bounspotion", the same flask), all PNG with alpha.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

Painter Balloon(Color32 colour)
{
    return [colour](float x, float y) -> Color32 {
        if (InEllipse(x, y, 56.0f, 50.0f, 17.0f, 12.0f)) // highlight
            return {255, 255, 255, 220};
        if (InEllipse(x, y, 48.0f, 40.0f, 34.0f, 32.0f)) // body, darker towards its lower rim
            return Shade(colour, 0.8f + 0.2f * (y / 72.0f));
        if (y < 10.0f && std::fabs(x - 48.0f) < (10.0f - y) * 0.6f + 1.0f) // knot
            return Shade(colour, 0.7f);
        return Clear;
    };
}

Painter Badge(Color32 fill)
{
    return [fill](float x, float y) -> Color32 {
        if (InEllipse(x, y, 24.0f, 24.0f, 20.0f, 20.0f))
            return fill;
        if (InEllipse(x, y, 24.0f, 24.0f, 23.0f, 23.0f))
            return {120, 60, 90, 255};
        return Clear;
    };
}

Color32 Potion(float x, float y)
{
    if (y > 50.0f && y < 58.0f && std::fabs(x - 32.0f) < 6.0f) // cork
        return {150, 100, 60, 255};
    if (y >= 36.0f && y <= 50.0f && std::fabs(x - 32.0f) < 5.0f) // neck
        return {220, 230, 245, 200};
    if (InEllipse(x, y, 32.0f, 22.0f, 20.0f, 18.0f)) // flask, filled with the potion below y 26
        return y < 26.0f ? Color32{235, 70, 150, 255} : Color32{220, 230, 245, 200};
    return Clear;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "CupidLevel";
    Writer art("panel_art_tool");
    art.Png(folder / "balloon_01.png", 96, 96, Balloon({240, 110, 160, 255}));
    art.Png(folder / "balloon_02.png", 96, 96, Balloon({250, 200, 70, 255}));
    art.Png(folder / "balloon_03.png", 96, 96, Balloon({90, 170, 240, 255}));
    art.Png(folder / "number_01.png", 48, 48, Badge({170, 170, 180, 255}));
    art.Png(folder / "number_02.png", 48, 48, Badge({255, 205, 60, 255}));
    art.Png(folder / "number_03.png", 48, 48, Badge({255, 255, 255, 255}));
    art.Png(folder / "potion.png", 64, 64, Potion);
    art.Png(fs::path(argv[1]) / "icon_bounspotion.png", 64, 64, Potion);
    return art.Ok() ? 0 : 1;
}

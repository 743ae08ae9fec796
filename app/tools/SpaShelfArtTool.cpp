// Writes the placeholder icons of the spa's step shelf until real art replaces them:
//   spa_shelf_art_tool <output folder>
// For each of the eight steps, at the step's icon sprite name, a round badge in the step's colour
// with the step's number in white; the selected look (the name with "_xz") is brighter, in a white
// ring. PNG with alpha.

#include "app/tools/ArtCanvas.h"
#include "game/model/spa/SpaCategory.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int Side = 110;

Painter Badge(Color32 colour, int number, bool selected)
{
    return [colour, number, selected](float x, float y) -> Color32 {
        const float half = Side * 0.5f;
        if (!InEllipse(x, y, half, half, half - 2, half - 2))
            return Clear;
        if (selected && !InEllipse(x, y, half, half, half - 10, half - 10))
            return {255, 255, 255, 255};
        if (OnNumber(x, y, std::to_string(number), 8, Side, Side))
            return {255, 255, 255, 255};
        return selected ? Shade(colour, 1.25f) : colour;
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: spa_shelf_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder(argv[1]);
    Writer art("spa_shelf_art_tool");
    const std::array<Color32, 8> colours{{{120, 190, 230, 255},
                                          {120, 200, 120, 255},
                                          {235, 110, 110, 255},
                                          {200, 150, 100, 255},
                                          {170, 170, 200, 255},
                                          {190, 130, 210, 255},
                                          {230, 180, 120, 255},
                                          {240, 130, 190, 255}}};
    int index = 0;
    for (Game::SpaCategory step : Game::SpaSteps()) {
        const std::string name = Game::SpaCategoryExtensions::GetSpriteName_Normal(step);
        const Color32 colour = colours[static_cast<size_t>(index)];
        ++index;
        art.Png(folder / (name + ".png"), Side, Side, Badge(colour, index, false));
        art.Png(folder / (name + "_xz.png"), Side, Side, Badge(colour, index, true));
    }
    return art.Ok() ? 0 : 1;
}

// Writes the placeholder sprites of the mission cards until real art replaces them:
//   mission_pop_art_tool <output folder>
// Under the folder, mission_pop/: one round task icon per scene ("task_spa", "task_nail", ...; a
// badge in the scene's colour with a white mark, the girl's and the boy's versions with a pink or
// blue rim) and one sketch per dating location ("location_park", ...: a framed picture with sky,
// ground and a building in the location's colours), all PNG with alpha.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// A 64 x 64 badge: the rim, the fill and a white mark (a ring, a bar or a dot by `mark`).
Painter Icon(Color32 fill, Color32 rim, int mark)
{
    return [fill, rim, mark](float x, float y) -> Color32 {
        const float r = Distance(x, y, 32.0f, 32.0f);
        if (r > 30.0f)
            return Clear;
        if (r > 26.0f)
            return rim;
        const bool white = (mark == 0 && r > 10.0f && r < 15.0f) ||
                           (mark == 1 && std::fabs(y - 32.0f) < 4.0f && std::fabs(x - 32.0f) < 14.0f) ||
                           (mark == 2 && r < 9.0f);
        return white ? Color32{255, 255, 255, 255} : fill;
    };
}

// A 200 x 120 framed sketch: sky above, ground below, a block standing on the ground.
Painter Sketch(Color32 sky, Color32 ground, Color32 building)
{
    return [sky, ground, building](float x, float y) -> Color32 {
        if (x < 4.0f || x > 196.0f || y < 4.0f || y > 116.0f)
            return {90, 70, 60, 255};
        if (y < 40.0f)
            return ground;
        if (x > 60.0f && x < 140.0f && y < 90.0f)
            return building;
        return sky;
    };
}

struct Named {
    const char* name;
    Painter paint;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mission_pop_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "mission_pop";
    const Color32 plain{250, 250, 250, 255}, girl{240, 120, 170, 255}, boy{90, 150, 230, 255};
    const std::vector<Named> icons = {
        {"task_dance", Icon({170, 90, 220, 255}, plain, 0)},     {"task_du_girl", Icon({250, 160, 190, 255}, girl, 1)},
        {"task_du_boy", Icon({250, 160, 190, 255}, boy, 1)},     {"task_gym", Icon({90, 190, 120, 255}, plain, 1)},
        {"task_kiss", Icon({230, 60, 90, 255}, plain, 2)},       {"task_mu_girl", Icon({250, 120, 140, 255}, girl, 2)},
        {"task_mu_boy", Icon({250, 120, 140, 255}, boy, 2)},     {"task_nail", Icon({240, 150, 60, 255}, plain, 0)},
        {"task_photoshot", Icon({80, 80, 100, 255}, plain, 0)},  {"task_spa", Icon({80, 200, 210, 255}, plain, 2)},
        {"task_hair_salon", Icon({200, 140, 70, 255}, plain, 1)}};
    const std::vector<Named> sketches = {
        {"location_bar", Sketch({40, 30, 80, 255}, {70, 50, 60, 255}, {200, 80, 160, 255})},
        {"location_park", Sketch({150, 210, 250, 255}, {90, 180, 90, 255}, {60, 130, 60, 255})},
        {"location_restrant", Sketch({250, 220, 180, 255}, {160, 110, 80, 255}, {230, 230, 230, 255})},
        {"location_cinema", Sketch({30, 30, 50, 255}, {120, 20, 40, 255}, {240, 240, 200, 255})},
        {"location_school", Sketch({160, 210, 240, 255}, {200, 190, 150, 255}, {220, 120, 90, 255})},
        {"location_GYM", Sketch({200, 220, 230, 255}, {120, 120, 130, 255}, {80, 90, 160, 255})},
        {"location_home", Sketch({250, 240, 220, 255}, {190, 150, 110, 255}, {240, 180, 120, 255})},
        {"location_shop", Sketch({240, 230, 250, 255}, {180, 180, 190, 255}, {250, 150, 200, 255})}};
    Writer art("mission_pop_art_tool");
    for (const Named& icon : icons)
        art.Png(folder / (std::string(icon.name) + ".png"), 64, 64, icon.paint);
    for (const Named& sketch : sketches)
        art.Png(folder / (std::string(sketch.name) + ".png"), 200, 120, sketch.paint);
    return art.Ok() ? 0 : 1;
}

// Writes the placeholder head sprites of the story dialogs' speakers until real art replaces them:
//   story_art_tool <output folder>
// One round face per speaker ("StoryCaptain", "StoryMean", "StoryJudge", "StoryBasketball",
// "StoryCharacter", "StoryKIss"), 120 by 120 PNG with alpha: skin, a cap of hair in the speaker's
// colour, two eyes and a mouth, so each speaker is told apart at a glance.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int Size = 120;

// A head with hair of the colour, y up.
Painter Head(Color32 hair)
{
    return [hair](float x, float y) -> Color32 {
        constexpr Color32 Skin{250, 214, 190, 255};
        constexpr Color32 Ink{70, 40, 50, 255};
        if (!InEllipse(x, y, 60, 60, 54, 56))
            return Clear;
        if (y > 78 || (y > 50 && std::fabs(x - 60) > 44)) // hair over the top and down the sides
            return hair;
        if (InEllipse(x, y, 42, 60, 6, 8) || InEllipse(x, y, 78, 60, 6, 8)) // eyes
            return Ink;
        if (y < 40 && y > 32 && std::fabs(x - 60) < 14 - (40 - y)) // smile
            return {210, 80, 110, 255};
        return Skin;
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: story_art_tool <output folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    struct Speaker {
        const char* name;
        Color32 hair;
    };
    const Speaker speakers[] = {{"StoryCaptain", {200, 60, 60, 255}},   {"StoryMean", {40, 30, 40, 255}},
                                {"StoryJudge", {150, 150, 160, 255}},   {"StoryBasketball", {230, 140, 40, 255}},
                                {"StoryCharacter", {120, 80, 50, 255}}, {"StoryKIss", {240, 120, 170, 255}}};
    Writer art("story_art_tool");
    for (const Speaker& speaker : speakers)
        art.Png(root / (std::string(speaker.name) + ".png"), Size, Size, Head(speaker.hair));
    return art.Ok() ? 0 : 1;
}

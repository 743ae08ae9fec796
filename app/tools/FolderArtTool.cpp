// Writes the placeholder sprites of the map's mission folders, letter balloons and gift boxes until
// real art replaces them:
//   folder_art_tool <output folder>
// Under the folder, UI/Map/: the folders ("mission_folder" closed and "folder_open" open, pink;
// "folder_yellow" and "folder open_yellow" for gold missions), the letter balloon
// ("letter_balloon"), its letter ("letter") and hand hint ("hand_tip"), the level gift boxes
// ("gift_red", and "Gift_01" gold) and the light behind an opening box ("gift_bg_light"), all PNG
// with alpha.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

// A 96 x 80 folder: a tab on the back sheet; open, the front sheet leans down and a paper shows.
Painter Folder(Color32 colour, bool open)
{
    return [colour, open](float x, float y) -> Color32 {
        const float front = open ? 44.0f : 62.0f;
        if (InBox(x, y, 8, 6, 88, front) && y < front - (open ? (x - 8) * 0.1f : 0.0f))
            return colour;
        if (open && InBox(x, y, 16, 20, 80, 70))
            return {250, 250, 245, 255};
        if (InBox(x, y, 8, 6, 88, 66) || InBox(x, y, 10, 66, 40, 74))
            return Shade(colour, 0.75f);
        return Clear;
    };
}

// A 64 x 56 gift box with a ribbon and a bow.
Painter Gift(Color32 box, Color32 ribbon)
{
    return [box, ribbon](float x, float y) -> Color32 {
        if (InEllipse(x, y, 24, 48, 8, 6) || InEllipse(x, y, 40, 48, 8, 6))
            return ribbon;
        if (InBox(x, y, 28, 2, 36, 42) || InBox(x, y, 6, 30, 58, 36))
            return ribbon;
        if (InBox(x, y, 8, 2, 56, 30))
            return box;
        if (InBox(x, y, 4, 30, 60, 42))
            return Shade(box, 1.2f);
        return Clear;
    };
}

Color32 Balloon(float x, float y)
{
    if (InEllipse(x, y, 56, 96, 12, 9))
        return {255, 255, 255, 220};
    if (InEllipse(x, y, 48, 84, 38, 42))
        return Shade({240, 90, 130, 255}, 0.8f + 0.2f * (y / 126.0f));
    if (std::fabs(x - 48.0f - std::sin(y * 0.2f) * 2.0f) < 1.0f && y < 42.0f)
        return {120, 80, 80, 255};
    return Clear;
}

Color32 Letter(float x, float y)
{
    if (!InBox(x, y, 2, 2, 62, 42))
        return Clear;
    // The flap: two edges meeting in the middle.
    if (std::fabs(y - (42.0f - std::fabs(x - 32.0f) * 0.7f)) < 1.5f)
        return {200, 120, 130, 255};
    if (InEllipse(x, y, 32, 22, 5, 5))
        return {230, 60, 90, 255};
    return {250, 240, 225, 255};
}

Color32 Hand(float x, float y)
{
    if (InBox(x, y, 26, 30, 36, 60) || InEllipse(x, y, 31, 60, 5, 4))
        return {255, 225, 200, 255};
    if (InEllipse(x, y, 32, 22, 16, 16))
        return {255, 225, 200, 255};
    return Clear;
}

Color32 Light(float x, float y)
{
    const float dx = x - 64.0f, dy = y - 64.0f;
    const float r = std::sqrt(dx * dx + dy * dy) / 64.0f;
    if (r > 1.0f)
        return Clear;
    const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 8.0f);
    return {255, 240, 170, static_cast<uint8_t>(200.0f * (1.0f - r) * (0.4f + 0.6f * rays))};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: folder_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "Map";
    const Color32 pink{240, 130, 170, 255};
    const Color32 yellow{250, 200, 60, 255};
    Writer art("folder_art_tool");
    art.Png(folder / "mission_folder.png", 96, 80, Folder(pink, false));
    art.Png(folder / "folder_open.png", 96, 80, Folder(pink, true));
    art.Png(folder / "folder_yellow.png", 96, 80, Folder(yellow, false));
    art.Png(folder / "folder open_yellow.png", 96, 80, Folder(yellow, true));
    art.Png(folder / "gift_red.png", 64, 56, Gift({220, 50, 70, 255}, {255, 220, 90, 255}));
    art.Png(folder / "Gift_01.png", 64, 56, Gift({250, 190, 40, 255}, {230, 60, 110, 255}));
    art.Png(folder / "letter_balloon.png", 96, 128, Balloon);
    art.Png(folder / "letter.png", 64, 44, Letter);
    art.Png(folder / "hand_tip.png", 64, 64, Hand);
    art.Png(folder / "gift_bg_light.png", 128, 128, Light);
    return art.Ok() ? 0 : 1;
}

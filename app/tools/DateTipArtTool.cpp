// Writes the placeholder sprites of the dating levels' tutorial tips until real art replaces them:
//   date_tip_art_tool <output folder>
// Under the folder, UI/DateGame/: "tip_hand" (a pointing hand, white with a dark outline),
// "tip_hold" (a pink ring pulsing out from a held finger), "tip_dont_touch" (a red no-entry ring
// with a bar), "tip_lift" (a green arrow pointing up) and "heart" (the flirt's flying heart, pink
// with a highlight), 160 by 160 PNG with alpha.

#include "app/tools/ArtCanvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int Size = 160;
constexpr Color32 Outline{70, 40, 60, 255};
constexpr Color32 Skin{255, 246, 240, 255};

// The hand's shape: a palm and a raised index finger, y up.
bool InHand(float x, float y, float grow)
{
    const bool palm =
        InBox(x, y, 46 - grow, 20 - grow, 114 + grow, 78 + grow) || InEllipse(x, y, 80, 24, 34 + grow, 14 + grow);
    const bool finger =
        InBox(x, y, 64 - grow, 70, 88 + grow, 138 + grow) || InEllipse(x, y, 76, 138, 12 + grow, 10 + grow);
    return palm || finger;
}

Color32 Hand(float x, float y)
{
    if (InHand(x, y, 0))
        return Skin;
    if (InHand(x, y, 5))
        return Outline;
    return Clear;
}

Color32 Hold(float x, float y)
{
    const float r = std::hypot(x - 80, y - 80);
    if (r < 26)
        return {255, 90, 140, 255};
    if (r > 44 && r < 54)
        return {255, 120, 170, 220};
    if (r > 64 && r < 72)
        return {255, 160, 200, 150};
    return Clear;
}

Color32 DontTouch(float x, float y)
{
    constexpr Color32 Red{230, 50, 60, 255};
    const float r = std::hypot(x - 80, y - 80);
    if (r > 58 && r < 74)
        return Red;
    // The bar from top left to bottom right, inside the ring.
    if (r <= 58 && std::fabs((x - 80) + (y - 80)) < 12)
        return Red;
    if (r <= 58)
        return {255, 255, 255, 200};
    return Clear;
}

Color32 Lift(float x, float y)
{
    constexpr Color32 Green{70, 190, 110, 255};
    if (InBox(x, y, 62, 14, 98, 92)) // shaft
        return Green;
    if (y >= 86 && y <= 150 && std::fabs(x - 80) < (150 - y) * 0.85f) // head
        return Green;
    return Clear;
}

Color32 Heart(float x, float y)
{
    const bool lobes = InEllipse(x, y, 54, 100, 32, 32) || InEllipse(x, y, 106, 100, 32, 32);
    const bool point = y <= 100 && y >= 18 && std::fabs(x - 80) < (y - 18) * 0.82f;
    if (!lobes && !point)
        return Clear;
    if (InEllipse(x, y, 50, 108, 10, 8))
        return {255, 255, 255, 230};
    return {255, 70, 120, 255};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: date_tip_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "DateGame";
    Writer art("date_tip_art_tool");
    art.Png(folder / "tip_hand.png", Size, Size, Hand);
    art.Png(folder / "tip_hold.png", Size, Size, Hold);
    art.Png(folder / "tip_dont_touch.png", Size, Size, DontTouch);
    art.Png(folder / "tip_lift.png", Size, Size, Lift);
    art.Png(folder / "heart.png", Size, Size, Heart);
    return art.Ok() ? 0 : 1;
}

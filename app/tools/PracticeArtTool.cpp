// Writes the placeholder sprites of the practice panel until real art replaces them:
//   practice_art_tool <output folder>
// Under the folder, UI/Practice/: the floating action bubble ("action_bubble", a pale ring), the
// icons of the five dance moves ("dance_01" .. "dance_05", a coloured figure each, its arms set
// differently per move) and the small gold bubble ("small_bubble"), PNG with alpha.

#include "app/tools/ArtCanvas.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

// A round bubble filling a size x size picture: a soft body, a brighter rim and a highlight.
Painter Bubble(int size, Color32 body, Color32 rim)
{
    return [size, body, rim](float x, float y) -> Color32 {
        const float half = static_cast<float>(size) * 0.5f;
        if (!InEllipse(x, y, half, half, half, half))
            return Clear;
        if (InEllipse(x, y, half * 0.62f, half * 1.38f, half * 0.18f, half * 0.12f))
            return {255, 255, 255, 230};
        return InEllipse(x, y, half, half, half - 5, half - 5) ? body : rim;
    };
}

// A dancing figure in a size x size picture: head, body, legs apart and arms raised at the angles
// given (degrees from straight up, left and right).
Painter Dancer(int size, Color32 colour, float leftArm, float rightArm)
{
    return [size, colour, leftArm, rightArm](float x, float y) -> Color32 {
        const float s = static_cast<float>(size);
        const float cx = s * 0.5f;
        if (InEllipse(x, y, cx, s * 0.78f, s * 0.1f, s * 0.1f) ||
            InBox(x, y, cx - s * 0.08f, s * 0.38f, cx + s * 0.08f, s * 0.66f))
            return colour;
        // Legs: two slanted bars from the hips down.
        const float below = s * 0.38f - y;
        if (below >= 0 && below <= s * 0.3f && std::fabs(std::fabs(x - cx) - below * 0.45f) <= s * 0.05f)
            return colour;
        // Arms: bars from the shoulders at their angles.
        const float shoulderY = s * 0.62f;
        for (const auto& [side, degrees] : {std::pair{-1.0f, leftArm}, std::pair{1.0f, rightArm}}) {
            const float a = degrees * 3.14159265f / 180.0f;
            const float dx = side * std::sin(a);
            const float dy = std::cos(a);
            const float px = x - (cx + side * s * 0.07f);
            const float py = y - shoulderY;
            const float along = px * dx + py * dy;
            const float across = std::fabs(px * dy - py * dx);
            if (along >= 0 && along <= s * 0.28f && across <= s * 0.045f)
                return colour;
        }
        return Clear;
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: practice_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "Practice";
    Writer art("practice_art_tool");
    art.Png(folder / "action_bubble.png", 200, 200, Bubble(200, {255, 255, 255, 120}, {255, 255, 255, 230}));
    art.Png(folder / "small_bubble.png", 96, 96, Bubble(96, {250, 205, 70, 200}, {255, 235, 150, 255}));
    struct Move {
        Color32 colour;
        float leftArm, rightArm;
    };
    const std::array<Move, 5> moves{{{{240, 90, 150, 255}, 20, 20},
                                     {{140, 110, 240, 255}, 90, 20},
                                     {{60, 190, 210, 255}, 150, 150},
                                     {{250, 160, 60, 255}, 20, 120},
                                     {{110, 200, 90, 255}, 60, 60}}};
    for (size_t i = 0; i < moves.size(); ++i)
        art.Png(folder / ("dance_0" + std::to_string(i + 1) + ".png"), 130, 130,
                Dancer(130, moves[i].colour, moves[i].leftArm, moves[i].rightArm));
    return art.Ok() ? 0 : 1;
}

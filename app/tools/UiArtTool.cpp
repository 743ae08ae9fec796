// Writes the placeholder interface art the game ships until real art replaces it:
//   ui_art_tool <output folder>
// Each picture is drawn from a shape in code and saved as a PNG named after the sprite the game
// asks for ("progress bar_heart_small.png": the heart of the gold score bar in the body scenes).

#include "app/tools/ArtCanvas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

// Inside the classic heart curve (x² + y² − 1)³ − x² y³ ≤ 0, for x in [-1.2, 1.2] and y in [-1, 1.3].
bool InHeart(float u, float v)
{
    const float x = (u * 2.0f - 1.0f) * 1.2f;
    const float y = v * 2.3f - 1.0f;
    const float a = x * x + y * y - 1.0f;
    return a * a * a - x * x * y * y * y <= 0.0f;
}

// Fills the shape (tested at u, v in [0, 1] across the picture) with the colour, with a lighter band
// in its upper part; the rest is clear.
Painter Fill(int width, int height, std::function<bool(float, float)> inside, Color32 fill)
{
    return [width, height, inside = std::move(inside), fill](float x, float y) -> Color32 {
        const float u = x / static_cast<float>(width);
        const float v = y / static_cast<float>(height);
        if (!inside(u, v))
            return Clear;
        Color32 c = fill;
        if (v > 0.7f) {
            c.r = static_cast<uint8_t>(std::min(255, c.r + 40));
            c.g = static_cast<uint8_t>(std::min(255, c.g + 40));
            c.b = static_cast<uint8_t>(std::min(255, c.b + 40));
        }
        return c;
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_art_tool <output folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    constexpr int HeartWidth = 48;
    constexpr int HeartHeight = 42;
    Writer art("ui_art_tool");
    art.Png(root / "progress bar_heart_small.png", HeartWidth, HeartHeight,
            Fill(HeartWidth, HeartHeight, InHeart, Color32{232, 72, 120, 255}));
    return art.Ok() ? 0 : 1;
}

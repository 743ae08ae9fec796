// Writes the placeholder sprites of the dating onlookers' marks until real art replaces them:
//   watch_art_tool <output folder>
// Under the folder, UI/DateGame/: the attention mark ("watch_mark", a red exclamation mark with a
// white rim) and its blinking halo ("watch_mark_glow", a soft yellow disc); three think bubbles
// ("think_bubble_001" with a heart, "think_bubble_002" with three dots, "think_bubble_003" with a
// question mark: a white cloud with two small puffs below); the watch beam ("watch_beam", a pale
// yellow cone widening and fading to the right from its left end); and the screen-edge warning
// ("edge_warning_glow", red fading away from the left edge; "edge_warning_arrow", a red chevron
// pointing left). All PNG with alpha, y up.

#include "app/tools/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr Color32 Red{225, 50, 60, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Ink{90, 60, 80, 255};
constexpr Color32 Pink{240, 90, 140, 255};

uint8_t Alpha(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f); }

// 48 x 80: a tapering bar over a dot, rimmed in white.
Color32 Mark(float x, float y)
{
    const float half = 6.0f + (y - 30.0f) * 0.08f; // the bar widens upwards
    auto bar = [&](float grow) { return y > 28.0f - grow && y < 76.0f + grow && std::fabs(x - 24.0f) < half + grow; };
    auto dot = [&](float grow) { return InEllipse(x, y, 24.0f, 12.0f, 8.0f + grow, 8.0f + grow); };
    if (bar(0) || dot(0))
        return Red;
    if (bar(3.5f) || dot(3.5f))
        return White;
    return Clear;
}

// 96 x 96: brightest in the middle.
Color32 Glow(float x, float y)
{
    const float d = std::hypot(x - 48.0f, y - 48.0f) / 46.0f;
    return d < 1.0f ? Color32{255, 230, 90, Alpha(0.8f * (1.0f - d * d))} : Clear;
}

bool InCloud(float x, float y, float grow)
{
    return InEllipse(x, y, 85.0f, 70.0f, 66.0f + grow, 40.0f + grow) ||
           InEllipse(x, y, 55.0f, 88.0f, 34.0f + grow, 26.0f + grow) ||
           InEllipse(x, y, 110.0f, 90.0f, 36.0f + grow, 26.0f + grow) ||
           InEllipse(x, y, 30.0f, 22.0f, 10.0f + grow, 8.0f + grow) ||
           InEllipse(x, y, 14.0f, 8.0f, 6.0f + grow, 5.0f + grow);
}

bool InHeart(float x, float y, float cx, float cy, float size)
{
    const float u = (x - cx) / size, v = (y - cy) / size;
    const float a = u * u + v * v - 1.0f;
    return a * a * a - u * u * v * v * v <= 0.0f;
}

bool InQuestion(float x, float y, float cx, float cy)
{
    const float r = std::hypot(x - cx, y - (cy + 14.0f));
    const bool hook = r > 9.0f && r < 16.0f && !(y < cy + 14.0f && x < cx);
    const bool stem = std::fabs(x - cx) < 3.5f && y > cy - 6.0f && y < cy + 2.0f;
    return hook || stem || InEllipse(x, y, cx, cy - 14.0f, 4.5f, 4.5f);
}

// 160 x 120: a cloud with a sign of what the onlooker muses on.
Painter Bubble(int kind)
{
    return [kind](float x, float y) -> Color32 {
        if (!InCloud(x, y, 3.0f))
            return Clear;
        if (!InCloud(x, y, 0.0f))
            return Ink;
        switch (kind) {
        case 1:
            if (InHeart(x, y, 85.0f, 74.0f, 22.0f))
                return Pink;
            break;
        case 2:
            for (float cx : {62.0f, 85.0f, 108.0f})
                if (InEllipse(x, y, cx, 72.0f, 7.0f, 7.0f))
                    return Ink;
            break;
        default:
            if (InQuestion(x, y, 85.0f, 72.0f))
                return Ink;
            break;
        }
        return White;
    };
}

// 420 x 72: a cone from the left middle, fading towards its far end.
Color32 Beam(float x, float y)
{
    const float t = x / 420.0f;
    const float half = 6.0f + 30.0f * t;
    const float across = std::fabs(y - 36.0f) / half;
    if (across > 1.0f)
        return Clear;
    return {255, 245, 150, Alpha((0.85f - 0.6f * t) * (1.0f - across * across))};
}

// 200 x 160: red against the left edge, gone by the right.
Color32 EdgeGlow(float x, float y)
{
    const float fade = 1.0f - x / 200.0f;
    const float middle = 1.0f - std::fabs(y - 80.0f) / 76.0f; // clear along the top and bottom rows
    return {230, 40, 50, Alpha(0.6f * fade * fade * std::sqrt(std::max(0.0f, middle)))};
}

// 48 x 64: a chevron pointing left.
Color32 Arrow(float x, float y)
{
    const float tip = 10.0f + std::fabs(y - 32.0f) * 0.8f; // the chevron's left edge at this height
    return x > tip && x < tip + 14.0f && std::fabs(y - 32.0f) < 28.0f ? Red : Clear;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: watch_art_tool <output folder>\n");
        return 2;
    }
    const fs::path dir = fs::path(argv[1]) / "UI" / "DateGame";
    Writer art("watch_art_tool");
    art.Png(dir / "watch_mark.png", 48, 80, Mark);
    art.Png(dir / "watch_mark_glow.png", 96, 96, Glow);
    for (int kind = 1; kind <= 3; ++kind)
        art.Png(dir / ("think_bubble_00" + std::to_string(kind) + ".png"), 160, 120, Bubble(kind));
    art.Png(dir / "watch_beam.png", 420, 72, Beam);
    art.Png(dir / "edge_warning_glow.png", 200, 160, EdgeGlow);
    art.Png(dir / "edge_warning_arrow.png", 48, 64, Arrow);
    return art.Ok() ? 0 : 1;
}

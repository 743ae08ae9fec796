// Writes the placeholder sprites of the map's cupid level panel until real art replaces them:
//   panel_art_tool <output folder>
// Under the folder, UI/CupidLevel/: three balloons ("balloon_01" pink, "balloon_02" yellow,
// "balloon_03" blue: an oval with a knot and a highlight), three level-number backgrounds
// ("number_01" passed, grey; "number_02" current, gold; "number_03" coming, white: round badges)
// and the love potion ("potion": a round flask with a neck and a cork); at the folder's top, the
// level gift on the experience bar ("Gift_01" gold, "gift_red" red: a box with a ribbon and a
// bow), all PNG with alpha.

#include "engine/render/ImageCodec.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Color32;

// Colour of a pixel centre (x, y) in a width x height picture, y up; transparent outside.
using Painter = std::function<Color32(float x, float y)>;

bool WritePng(const fs::path& file, int width, int height, const Painter& paint)
{
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    const std::vector<uint8_t> png = Engine::ImageCodec::EncodePng(width, height, pixels);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        std::fprintf(stderr, "panel_art_tool: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// Inside the ellipse of centre (cx, cy) and radii (rx, ry).
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

Color32 Shade(Color32 c, float factor)
{
    auto f = [factor](uint8_t v) { return static_cast<uint8_t>(std::fmin(255.0f, static_cast<float>(v) * factor)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

Painter Balloon(Color32 colour)
{
    return [colour](float x, float y) -> Color32 {
        if (InEllipse(x, y, 56.0f, 50.0f, 17.0f, 12.0f)) // highlight
            return {255, 255, 255, 220};
        if (InEllipse(x, y, 48.0f, 40.0f, 34.0f, 32.0f)) // body, darker towards its lower rim
            return Shade(colour, 0.8f + 0.2f * (y / 72.0f));
        if (y < 10.0f && std::fabs(x - 48.0f) < (10.0f - y) * 0.6f + 1.0f) // knot
            return Shade(colour, 0.7f);
        return {0, 0, 0, 0};
    };
}

Painter Badge(Color32 fill)
{
    return [fill](float x, float y) -> Color32 {
        if (InEllipse(x, y, 24.0f, 24.0f, 20.0f, 20.0f))
            return fill;
        if (InEllipse(x, y, 24.0f, 24.0f, 23.0f, 23.0f))
            return {120, 60, 90, 255};
        return {0, 0, 0, 0};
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
    return {0, 0, 0, 0};
}

Painter GiftBox(Color32 box)
{
    return [box](float x, float y) -> Color32 {
        const Color32 ribbon{255, 250, 235, 255};
        if (y > 46.0f && (InEllipse(x, y, 24.0f, 52.0f, 9.0f, 6.0f) || InEllipse(x, y, 40.0f, 52.0f, 9.0f, 6.0f)))
            return ribbon; // bow
        if (x < 6.0f || x > 58.0f || y < 4.0f || y > 46.0f)
            return {0, 0, 0, 0};
        if (std::fabs(x - 32.0f) < 5.0f || (y > 30.0f && y < 36.0f))
            return ribbon;
        return Shade(box, y > 36.0f ? 1.1f : 0.85f + 0.15f * (y / 30.0f)); // lid lighter than the box
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_art_tool <output folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "UI" / "CupidLevel";
    bool ok = true;
    ok &= WritePng(folder / "balloon_01.png", 96, 96, Balloon({240, 110, 160, 255}));
    ok &= WritePng(folder / "balloon_02.png", 96, 96, Balloon({250, 200, 70, 255}));
    ok &= WritePng(folder / "balloon_03.png", 96, 96, Balloon({90, 170, 240, 255}));
    ok &= WritePng(folder / "number_01.png", 48, 48, Badge({170, 170, 180, 255}));
    ok &= WritePng(folder / "number_02.png", 48, 48, Badge({255, 205, 60, 255}));
    ok &= WritePng(folder / "number_03.png", 48, 48, Badge({255, 255, 255, 255}));
    ok &= WritePng(folder / "potion.png", 64, 64, Potion);
    ok &= WritePng(fs::path(argv[1]) / "Gift_01.png", 64, 64, GiftBox({240, 180, 40, 255}));
    ok &= WritePng(fs::path(argv[1]) / "gift_red.png", 64, 64, GiftBox({220, 60, 70, 255}));
    return ok ? 0 : 1;
}

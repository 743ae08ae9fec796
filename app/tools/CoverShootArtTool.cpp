// Writes the placeholder art of the cover shoot until real art replaces them:
//   cover_shoot_art_tool <output folder>
// Under the folder, filter/: every texture the filter table names, drawn by the filters' own
// placeholder maker (curves 256 x 1, tone maps 64 x 64), so each filter's look comes from its
// table; Stickers/: the sticker catalogue ("icon_000" .. "icon_054", 128 x 128), a heart, star,
// disc, diamond or flower in a colour of its own with a white border. All PNG, y up.

#include "app/tools/ArtCanvas.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/covershoot/InstaFilterShaders.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Tools::Art;

constexpr int StickerSide = 128;
constexpr float Pi = 3.14159265f;

// Whether the point (centred coordinates, -1..1) lies inside the shape, grown by `grow`.
bool InShape(int shape, float x, float y, float grow)
{
    const float r = std::sqrt(x * x + y * y);
    const float angle = std::atan2(y, x);
    switch (shape) {
    case 0: { // heart
        const float hx = x / (0.8f + grow), hy = (y + 0.1f) / (0.8f + grow);
        const float a = hx * hx + hy * hy - 0.6f;
        return a * a * a - hx * hx * hy * hy * hy < 0;
    }
    case 1: // star: five points
        return r < (0.45f + 0.35f * std::pow(std::fabs(std::cos(2.5f * (angle - Pi / 2))), 3.0f)) + grow;
    case 2: // disc
        return r < 0.75f + grow;
    case 3: // diamond
        return std::fabs(x) + std::fabs(y) < 0.85f + grow;
    default: // flower: six petals
        return r < 0.55f + 0.25f * std::fabs(std::cos(3 * angle)) + grow;
    }
}

Painter Sticker(int index)
{
    // Colours round the hue circle in steps that do not repeat soon.
    const float hue = std::fmod(static_cast<float>(index) * 0.618034f, 1.0f) * 6;
    const auto channel = [hue](float offset) {
        const float h = std::fmod(hue + offset, 6.0f);
        const float v = std::clamp(std::fabs(h - 3) - 1, 0.0f, 1.0f);
        return static_cast<uint8_t>(80 + v * 175);
    };
    const Color32 colour{channel(0), channel(4), channel(2), 255};
    const int shape = index % 5;
    return [colour, shape](float px, float py) -> Color32 {
        const float x = px / StickerSide * 2 - 1;
        const float y = py / StickerSide * 2 - 1;
        if (InShape(shape, x, y, 0))
            return x + y > 0.4f ? Shade(colour, 1.15f) : colour;
        return InShape(shape, x, y, 0.08f) ? Color32{255, 255, 255, 255} : Clear;
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cover_shoot_art_tool <output folder>\n");
        return 2;
    }
    const fs::path root(argv[1]);
    Writer art("cover_shoot_art_tool");
    const Game::CoverShootData data;
    std::set<std::string> written;
    for (const auto& [type, filter] : data.FilterDataDic)
        for (const auto& [property, path] : filter->TexturePropertyDic) {
            if (!written.insert(path).second)
                continue;
            const auto texture = Game::InstaFilterShaders::MakePlaceholderTexture(
                path, Game::InstaFilterShaders::KindOf(filter->ShaderName, property));
            art.Bytes(root / (path + ".png"), texture->EncodeToPNG());
        }
    for (size_t i = 0; i < data.StickerFileNames.size(); ++i)
        art.Png(root / Game::CoverShootData::StickerResourceFolder / (data.StickerFileNames[i] + ".png"), StickerSide,
                StickerSide, Sticker(static_cast<int>(i)));
    return art.Ok() ? 0 : 1;
}

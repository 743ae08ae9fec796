// Writes the placeholder head sprites of the story dialogs' speakers until real art replaces them:
//   story_art_tool <output folder>
// One round face per speaker ("StoryCaptain", "StoryMean", "StoryJudge", "StoryBasketball",
// "StoryCharacter", "StoryKIss"), 120 by 120 PNG with alpha: skin, a cap of hair in the speaker's
// colour, two eyes and a mouth, so each speaker is told apart at a glance.

#include "engine/render/ImageCodec.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Color32;

constexpr int Size = 120;

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Pixel (x, y) of a head, y up.
Color32 Head(float x, float y, Color32 hair)
{
    constexpr Color32 Skin{250, 214, 190, 255};
    constexpr Color32 Ink{70, 40, 50, 255};
    if (!InEllipse(x, y, 60, 60, 54, 56))
        return {0, 0, 0, 0};
    if (y > 78 || (y > 50 && std::fabs(x - 60) > 44)) // hair over the top and down the sides
        return hair;
    if (InEllipse(x, y, 42, 60, 6, 8) || InEllipse(x, y, 78, 60, 6, 8)) // eyes
        return Ink;
    if (y < 40 && y > 32 && std::fabs(x - 60) < 14 - (40 - y)) // smile
        return {210, 80, 110, 255};
    return Skin;
}

bool WriteHead(const fs::path& file, Color32 hair)
{
    std::vector<Color32> pixels(static_cast<size_t>(Size) * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            pixels[static_cast<size_t>(y) * Size + static_cast<size_t>(x)] =
                Head(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, hair);
    const std::vector<uint8_t> png = Engine::ImageCodec::EncodePng(Size, Size, pixels);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        std::fprintf(stderr, "story_art_tool: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: story_art_tool <output folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code error;
    fs::create_directories(root, error);
    if (error) {
        std::fprintf(stderr, "story_art_tool: cannot create %s\n", root.string().c_str());
        return 1;
    }
    struct Speaker {
        const char* name;
        Color32 hair;
    };
    const Speaker speakers[] = {{"StoryCaptain", {200, 60, 60, 255}},   {"StoryMean", {40, 30, 40, 255}},
                                {"StoryJudge", {150, 150, 160, 255}},   {"StoryBasketball", {230, 140, 40, 255}},
                                {"StoryCharacter", {120, 80, 50, 255}}, {"StoryKIss", {240, 120, 170, 255}}};
    bool ok = true;
    for (const Speaker& speaker : speakers)
        ok &= WriteHead(root / (std::string(speaker.name) + ".png"), speaker.hair);
    return ok ? 0 : 1;
}

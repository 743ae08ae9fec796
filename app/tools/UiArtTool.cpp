// Writes the placeholder interface art the game ships until real art replaces it:
//   ui_art_tool <output folder>
// Each picture is drawn from a shape in code and saved as a PNG named after the sprite the game
// asks for ("progress bar_heart_small.png": the heart of the gold score bar in the body scenes).

#include "engine/core/Math.h"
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

// Inside the classic heart curve (x² + y² − 1)³ − x² y³ ≤ 0, for x in [-1.2, 1.2] and y in [-1, 1.3].
bool InHeart(float u, float v)
{
    const float x = (u * 2.0f - 1.0f) * 1.2f;
    const float y = v * 2.3f - 1.0f;
    const float a = x * x + y * y - 1.0f;
    return a * a * a - x * x * y * y * y <= 0.0f;
}

// Fills the shape with the colour, with a lighter band in its upper part; the rest is clear.
// Pixel rows run from the bottom (v = 0) up.
std::vector<Color32> Draw(int width, int height, const std::function<bool(float, float)>& inside, Color32 fill)
{
    std::vector<Color32> pixels(static_cast<size_t>(width * height), Color32{0, 0, 0, 0});
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const float u = (static_cast<float>(col) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
            if (!inside(u, v))
                continue;
            Color32 c = fill;
            if (v > 0.7f) {
                c.r = static_cast<uint8_t>(std::min(255, c.r + 40));
                c.g = static_cast<uint8_t>(std::min(255, c.g + 40));
                c.b = static_cast<uint8_t>(std::min(255, c.b + 40));
            }
            pixels[static_cast<size_t>(row * width + col)] = c;
        }
    return pixels;
}

bool Save(const fs::path& file, int width, int height, const std::vector<Color32>& pixels)
{
    const std::vector<uint8_t> png = Engine::ImageCodec::EncodePng(width, height, pixels);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && out.good();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_art_tool <output folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code error;
    fs::create_directories(root, error);
    if (error) {
        std::fprintf(stderr, "ui_art_tool: cannot create %s\n", root.string().c_str());
        return 1;
    }
    constexpr int HeartWidth = 48;
    constexpr int HeartHeight = 42;
    if (!Save(root / "progress bar_heart_small.png", HeartWidth, HeartHeight,
              Draw(HeartWidth, HeartHeight, InHeart, Color32{232, 72, 120, 255}))) {
        std::fprintf(stderr, "ui_art_tool: cannot write the heart\n");
        return 1;
    }
    return 0;
}

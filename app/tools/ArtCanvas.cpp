#include "app/tools/ArtCanvas.h"

#include "engine/render/ImageCodec.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace Tools::Art {

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

bool InBox(float x, float y, float left, float bottom, float right, float top)
{
    return x >= left && x <= right && y >= bottom && y <= top;
}

Color32 Shade(Color32 c, float factor)
{
    auto f = [factor](uint8_t v) { return static_cast<uint8_t>(std::fmin(255.0f, static_cast<float>(v) * factor)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

bool Writer::Png(const std::filesystem::path& file, int width, int height, const Painter& paint)
{
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return Bytes(file, Engine::ImageCodec::EncodePng(width, height, pixels));
}

bool Writer::Bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (bytes.empty() || !out) {
        std::fprintf(stderr, "%s: cannot write %s\n", m_tool.c_str(), file.string().c_str());
        m_ok = false;
        return false;
    }
    return true;
}

} // namespace Tools::Art

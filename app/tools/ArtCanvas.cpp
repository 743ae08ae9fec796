/*
 * Turns a function of position into a picture file: a painter gives the colour at each pixel
 * centre, and the finished grid is encoded and written to disk. Swatch builds such a painter from
 * the box and number tests. Writer::Png runs a painter over the grid and hands the encoded bytes
 * to Writer::Bytes, where a failure sets a flag that later successes do not clear.
 */
#include "app/tools/ArtCanvas.h"

#include "engine/render/ImageCodec.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace Tools::Art {

namespace {

// Digits 3 wide and 5 high, rows top to bottom, bit 2 the left column.
constexpr std::array<std::array<uint8_t, 5>, 10> Digits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

} // namespace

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
    // The cap comes before the cast, since a float above 255 does not fit uint8_t; fractions are
    // dropped.
    auto f = [factor](uint8_t v) { return static_cast<uint8_t>(std::fmin(255.0f, static_cast<float>(v) * factor)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

bool OnNumber(float x, float y, const std::string& text, float scale, int width, int height)
{
    // Each character takes 4 cells, less the gap after the last: "12" at scale 3 is (8 - 1) * 3 =
    // 21 pixels wide.
    const float textWidth = (static_cast<float>(text.size()) * 4.0f - 1.0f) * scale;
    const float left = (static_cast<float>(width) - textWidth) / 2.0f;
    const float bottom = (static_cast<float>(height) - 5.0f * scale) / 2.0f;
    const int column = static_cast<int>(std::floor((x - left) / scale));
    // Flipped because y runs up while the digit rows run top to bottom.
    const int row = 4 - static_cast<int>(std::floor((y - bottom) / scale));
    if (x < left || y < bottom || column < 0 || row < 0 || row > 4)
        return false;
    const size_t digit = static_cast<size_t>(column / 4);
    const int bit = column % 4;
    // Column 3 of each 4 is the gap; the size check also rejects points right of the text.
    if (digit >= text.size() || bit == 3 || text[digit] < '0' || text[digit] > '9')
        return false;
    return (Digits[static_cast<size_t>(text[digit] - '0')][static_cast<size_t>(row)] >> (2 - bit)) & 1;
}

Painter Swatch(Color32 colour, int number, int side)
{
    const std::string text = std::to_string(number);
    // On a side of 32, three digits at scale 3 would need 33 pixels; at 2 they take 22.
    const float scale = (text.size() > 2 ? 2.0f : 3.0f) * static_cast<float>(side) / 32.0f;
    return [colour, text, scale, side](float x, float y) {
        const float edge = static_cast<float>(side) - 2.0f;
        if (!InBox(x, y, 2, 2, edge, edge))
            return Clear;
        return OnNumber(x, y, text, scale, side, side) ? Color32{255, 255, 255, 255} : colour;
    };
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
    // The error is not read here; a missing folder shows up as a failed stream below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Empty input counts as a failure too.
    if (bytes.empty() || !out) {
        std::fprintf(stderr, "%s: cannot write %s\n", m_tool.c_str(), file.string().c_str());
        m_ok = false;
        return false;
    }
    return true;
}

} // namespace Tools::Art

#pragma once

// What the placeholder art tools share: painting a picture pixel by pixel, the shapes they test
// pixels against, and writing the result with a clear message when it cannot be written.

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>

namespace Tools::Art {

using Engine::Color32;

// Colour of a pixel centre (x, y) in a width x height picture, y up; transparent outside.
using Painter = std::function<Color32(float x, float y)>;

inline constexpr Color32 Clear{0, 0, 0, 0};

// Inside the ellipse of centre (cx, cy) and radii (rx, ry).
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry);
// Inside the box, edges included.
bool InBox(float x, float y, float left, float bottom, float right, float top);
// The colour with its red, green and blue scaled by the factor (capped at 255), alpha kept.
Color32 Shade(Color32 c, float factor);
// Whether the pixel centre (x, y) falls on the decimal number `text` written centred in a
// width x height picture: digits 3 cells wide and 5 high, each cell a `scale` x `scale` block, one
// cell between digits. Characters other than digits leave their place blank.
bool OnNumber(float x, float y, const std::string& text, float scale, int width, int height);
// A side x side square of the colour, a margin of 2 pixels clear, with the number written in white
// across it (smaller from three digits on).
Painter Swatch(Color32 colour, int number, int side);

// Writes files under a tool's name: every write creates the folders it needs, and a failed one is
// reported on stderr as "<tool>: cannot write <file>" and remembered in Ok().
class Writer {
public:
    explicit Writer(std::string tool) : m_tool(std::move(tool)) {}

    // The picture painted pixel centre by pixel centre, row 0 at the bottom, as a PNG with alpha.
    bool Png(const std::filesystem::path& file, int width, int height, const Painter& paint);
    bool Bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);

    // Whether every write so far succeeded.
    bool Ok() const { return m_ok; }

private:
    std::string m_tool;
    bool m_ok = true;
};

} // namespace Tools::Art

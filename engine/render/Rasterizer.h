#pragma once

// The software rasterizer: fills the triangles of a draw batch into a pixel buffer, with
// perspective-correct texture coordinates and colours, an optional depth test (less or equal)
// and depth write, alpha or additive blending, and a scissor rectangle. Pixel centres sit at
// half steps and edges follow the top-left rule, so the two triangles of a quad never cover a
// pixel twice. Triangles that reach behind the camera are dropped, not clipped. Textured rects
// square to the raster whose texels follow the axes are sampled and blended into byte targets in
// 8-bit fixed point. Other triangles of one colour into byte targets are drawn row by row, several
// pixels at a time, each with the per-pixel loop's float arithmetic, so the bytes are its bytes.

#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"

#include <span>

namespace Engine {

struct RasterTarget {
    PixelBuffer* color = nullptr;
    // One value per pixel of `color`, 0 near to 1 far; null for no depth buffer.
    float* depth = nullptr;
    // The part of the target drawn into, in pixels.
    RectInt viewport;
    // World to clip space, for batches that are not in screen space.
    Matrix4x4 viewProjection;
    // When set, only pixels inside it are written (colour and depth). Everything else is worked
    // out as in a whole draw, so a part drawn alone gets the same bytes as the whole.
    bool hasLimit = false;
    RectInt limit{};
    // Draws every pixel through the per-pixel paths the span paths are kept equal to, for tests.
    bool reference = false;
};

namespace Rasterizer {
void Draw(const RasterTarget& target, const DrawBatch& batch);
// Draws a batch into each of `limits` (rects that do not overlap; the target's own limit is not
// used; none draws nothing), with the bytes that many limited draws give: the vertices are worked out once, and each
// primitive is tested against each rect before it is drawn there.
void DrawLimited(const RasterTarget& target, const DrawBatch& batch, std::span<const RectInt> limits);
// The pixels a primitive whose vertices' box (in target pixels, finite) is [minX, maxX] x
// [minY, maxY] can write. A pixel is drawn only when its centre is covered, so none outside
// [floor(min), ceil(max)) on either axis is.
RectInt CoveredPixels(float minX, float minY, float maxX, float maxY);
// The pixels a batch's clip lets through: those whose centres lie in [min, max). A side that is
// not a number, or lies beyond a hundred million pixels, is open.
RectInt ClipPixels(const Rect& clip);
// Blends one colour into one pixel as `mode` does; for clears and tests.
Color Blend(Color destination, Color source, BlendMode mode);
// Whether the span loops may use 256-bit vectors where the processor has them (the default);
// off, they keep to the 128-bit loops every x86-64 processor runs. For tests.
void AllowWideVectors(bool allowed);
} // namespace Rasterizer

} // namespace Engine

#include "engine/render/Rasterizer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine::Rasterizer {

namespace {

struct ScreenVertex {
    float x, y, z; // pixels and depth 0..1
    float invW;
    Vector2 uv;
    Color color;
    bool valid;
};

inline float ToUnit(uint8_t v) { return static_cast<float>(v) * (1.0f / 255.0f); }

inline void BlendBytes(Color32& d, const Color& s, BlendMode mode)
{
    if (mode == BlendMode::Opaque || (mode == BlendMode::Alpha && s.a >= 1.0f)) {
        d = Color32(s);
        return;
    }
    Color dc(ToUnit(d.r), ToUnit(d.g), ToUnit(d.b), ToUnit(d.a));
    d = Color32(Blend(dc, s, mode));
}

// Top-left rule: a pixel centre exactly on an edge belongs to the triangle only for top edges
// and left edges (with counter-clockwise winding in a y-up raster).
inline bool IsTopLeft(float ax, float ay, float bx, float by)
{
    float ex = bx - ax, ey = by - ay;
    return (ey < 0) || (ey == 0 && ex > 0);
}

void DrawTriangle(const RasterTarget& t, const DrawBatch& batch, ScreenVertex a, ScreenVertex b, ScreenVertex c,
                  RectInt scissor, bool flatColor)
{
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-12f || !std::isfinite(area))
        return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    int minX = std::max(scissor.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int maxX = std::min(scissor.x + scissor.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int minY = std::max(scissor.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int maxY = std::min(scissor.y + scissor.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (minX > maxX || minY > maxY)
        return;

    // Edge functions: w0 for edge b->c (weight of a), w1 for c->a, w2 for a->b.
    auto edge = [](const ScreenVertex& p, const ScreenVertex& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    bool tl0 = IsTopLeft(b.x, b.y, c.x, c.y);
    bool tl1 = IsTopLeft(c.x, c.y, a.x, a.y);
    bool tl2 = IsTopLeft(a.x, a.y, b.x, b.y);
    float dw0dx = -(c.y - b.y), dw1dx = -(a.y - c.y), dw2dx = -(b.y - a.y);
    float invArea = 1.0f / area;

    PixelBuffer& px = *t.color;
    const int width = px.Width();
    const Texture* tex = batch.texture;
    const bool floats = px.IsFloat();
    const bool useDepth = t.depth && (batch.depthTest || batch.depthWrite);
    // Per-vertex values premultiplied by 1/w for perspective-correct interpolation.
    const float au = a.uv.x * a.invW, av = a.uv.y * a.invW;
    const float bu = b.uv.x * b.invW, bv = b.uv.y * b.invW;
    const float cu = c.uv.x * c.invW, cv = c.uv.y * c.invW;

    for (int y = minY; y <= maxY; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        float px0 = static_cast<float>(minX) + 0.5f;
        float w0 = edge(b, c, px0, py), w1 = edge(c, a, px0, py), w2 = edge(a, b, px0, py);
        bool inside = false;
        for (int x = minX; x <= maxX; ++x, w0 += dw0dx, w1 += dw1dx, w2 += dw2dx) {
            bool in = (w0 > 0 || (w0 == 0 && tl0)) && (w1 > 0 || (w1 == 0 && tl1)) && (w2 > 0 || (w2 == 0 && tl2));
            if (!in) {
                if (inside)
                    break; // a triangle row is one run
                continue;
            }
            inside = true;
            float l0 = w0 * invArea, l1 = w1 * invArea, l2 = w2 * invArea;
            size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            if (useDepth) {
                float z = l0 * a.z + l1 * b.z + l2 * c.z;
                if (z < 0.0f || z > 1.0f)
                    continue;
                if (batch.depthTest && z > t.depth[index])
                    continue;
                if (batch.depthWrite)
                    t.depth[index] = z;
            }
            Color color;
            float iw = 1.0f;
            if (!flatColor || tex)
                iw = 1.0f / (l0 * a.invW + l1 * b.invW + l2 * c.invW);
            if (flatColor) {
                color = a.color;
            } else {
                float p0 = l0 * a.invW * iw, p1 = l1 * b.invW * iw, p2 = l2 * c.invW * iw;
                color = a.color * p0 + b.color * p1 + c.color * p2;
            }
            if (tex) {
                float u = (l0 * au + l1 * bu + l2 * cu) * iw;
                float v = (l0 * av + l1 * bv + l2 * cv) * iw;
                color = color * tex->Sample(u, v);
            }
            if (color.a <= 0.0f && batch.blend != BlendMode::Opaque)
                continue;
            if (floats) {
                Color& d = px.Floats()[index];
                d = Blend(d, color, batch.blend);
            } else {
                BlendBytes(px.Bytes()[index], color, batch.blend);
            }
        }
    }
}

} // namespace

Color Blend(Color d, Color s, BlendMode mode)
{
    switch (mode) {
    case BlendMode::Opaque:
        return s;
    case BlendMode::Additive:
        return {d.r + s.r * s.a, d.g + s.g * s.a, d.b + s.b * s.a, d.a};
    case BlendMode::Alpha:
    default: {
        float k = 1.0f - s.a;
        return {s.r * s.a + d.r * k, s.g * s.a + d.g * k, s.b * s.a + d.b * k, s.a + d.a * k};
    }
    }
}

void Draw(const RasterTarget& target, const DrawBatch& batch)
{
    if (!target.color || target.color->Empty() || batch.indices.size() < 3)
        return;
    PixelBuffer& px = *target.color;
    RectInt scissor = target.viewport;
    int x0 = std::max(0, scissor.x), y0 = std::max(0, scissor.y);
    int x1 = std::min(px.Width(), scissor.x + scissor.width), y1 = std::min(px.Height(), scissor.y + scissor.height);
    if (batch.hasClip) {
        x0 = std::max(x0, static_cast<int>(std::ceil(batch.clip.XMin() - 0.5f)));
        y0 = std::max(y0, static_cast<int>(std::ceil(batch.clip.YMin() - 0.5f)));
        x1 = std::min(x1, static_cast<int>(std::ceil(batch.clip.XMax() - 0.5f)));
        y1 = std::min(y1, static_cast<int>(std::ceil(batch.clip.YMax() - 0.5f)));
    }
    if (x0 >= x1 || y0 >= y1)
        return;
    scissor = {x0, y0, x1 - x0, y1 - y0};

    std::vector<ScreenVertex> screen(batch.vertices.size());
    const RectInt& vp = target.viewport;
    bool sameColor = true;
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
        const DrawVertex& v = batch.vertices[i];
        ScreenVertex& s = screen[i];
        s.uv = v.uv;
        s.color = v.color;
        if (!(v.color == batch.vertices[0].color))
            sameColor = false;
        if (batch.screenSpace) {
            s = {v.position.x, v.position.y, 0.0f, 1.0f, v.uv, v.color, true};
            continue;
        }
        Vector4 clip = target.viewProjection * Vector4(v.position, 1.0f);
        s.valid = clip.w > 1e-6f;
        if (!s.valid)
            continue;
        float invW = 1.0f / clip.w;
        s.x = static_cast<float>(vp.x) + (clip.x * invW + 1.0f) * 0.5f * static_cast<float>(vp.width);
        s.y = static_cast<float>(vp.y) + (clip.y * invW + 1.0f) * 0.5f * static_cast<float>(vp.height);
        s.z = clip.z * invW * 0.5f + 0.5f;
        s.invW = invW;
    }
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        uint32_t ia = batch.indices[i], ib = batch.indices[i + 1], ic = batch.indices[i + 2];
        if (ia >= screen.size() || ib >= screen.size() || ic >= screen.size())
            continue;
        const ScreenVertex &a = screen[ia], &b = screen[ib], &c = screen[ic];
        if (!a.valid || !b.valid || !c.valid)
            continue;
        if ((a.z < 0 && b.z < 0 && c.z < 0) || (a.z > 1 && b.z > 1 && c.z > 1))
            continue;
        DrawTriangle(target, batch, a, b, c, scissor, sameColor);
    }
}

} // namespace Engine::Rasterizer

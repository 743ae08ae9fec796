#include "engine/render/Rasterizer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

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

// Clamps to 0..1, scales to 0..255 and rounds half to even, as Color32(Color) does, without a
// library call: adding 1.5 * 2^23 leaves the rounded integer in the low mantissa bits.
inline uint8_t ToByte(float v)
{
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    float t = v * 255.0f + 12582912.0f;
    return static_cast<uint8_t>(std::bit_cast<uint32_t>(t) - 0x4B400000u);
}

inline Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The blend in one place, inline in the pixel loops.
inline Color BlendColors(Color d, Color s, BlendMode mode)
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

inline void BlendBytes(Color32& d, const Color& s, BlendMode mode)
{
    if (mode == BlendMode::Opaque || (mode == BlendMode::Alpha && s.a >= 1.0f)) {
        d = ToColor32(s);
        return;
    }
    Color dc(ToUnit(d.r), ToUnit(d.g), ToUnit(d.b), ToUnit(d.a));
    d = ToColor32(BlendColors(dc, s, mode));
}

// One source colour onto pixel `index` of either storage. A fully transparent source leaves the
// pixel as it is, except in the opaque mode, which writes it.
inline void BlendPixel(PixelBuffer& px, bool floats, size_t index, const Color& s, BlendMode mode)
{
    if (s.a <= 0.0f && mode != BlendMode::Opaque)
        return;
    if (floats) {
        Color& d = px.Floats()[index];
        d = BlendColors(d, s, mode);
    } else {
        BlendBytes(px.Bytes()[index], s, mode);
    }
}

// Samples a byte texture with its filter and wrap, without per-texel conversions. The texture's
// size, wrap and filter are read once per triangle or quad, not once per pixel.
class Sampler {
public:
    explicit Sampler(const Texture& texture) : m_texture(texture)
    {
        const PixelBuffer& px = texture.Pixels();
        m_generic = px.IsFloat() || px.Empty();
        m_bytes = px.Bytes();
        m_width = px.Width();
        m_height = px.Height();
        m_wrap = texture.WrapMode();
        m_point = texture.GetFilterMode() == FilterMode::Point;
    }

    // Where one coordinate falls: the texel for point filtering, or the two texels and the weight
    // of the second for bilinear filtering.
    struct Axis {
        int i0, i1;
        float t;
    };
    bool Generic() const { return m_generic; }
    Axis AxisX(float u) const { return MakeAxis(u, m_width); }
    Axis AxisY(float v) const { return MakeAxis(v, m_height); }

    Color Sample(float u, float v) const
    {
        if (m_generic)
            return m_texture.Sample(u, v);
        return At(AxisX(u), AxisY(v));
    }

    // The filtered texel at two prepared coordinates; a byte texture only.
    Color At(const Axis& ax, const Axis& ay) const
    {
        const int w = m_width;
        const Color32* bytes = m_bytes;
        const float k = 1.0f / 255.0f;
        if (m_point) {
            Color32 c = bytes[static_cast<size_t>(ay.i0) * w + ax.i0];
            return {ToUnit(c.r), ToUnit(c.g), ToUnit(c.b), ToUnit(c.a)};
        }
        const float tx = ax.t, ty = ay.t;
        const Color32 a = bytes[static_cast<size_t>(ay.i0) * w + ax.i0];
        // On a texel centre the other three weights are zero: the same value, without them.
        if (tx == 0.0f && ty == 0.0f)
            return {a.r * k, a.g * k, a.b * k, a.a * k};
        const Color32 b = bytes[static_cast<size_t>(ay.i0) * w + ax.i1];
        const Color32 c = bytes[static_cast<size_t>(ay.i1) * w + ax.i0],
                      d = bytes[static_cast<size_t>(ay.i1) * w + ax.i1];
        float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
        return {
            (a.r * w00 + b.r * w10 + c.r * w01 + d.r * w11) * k, (a.g * w00 + b.g * w10 + c.g * w01 + d.g * w11) * k,
            (a.b * w00 + b.b * w10 + c.b * w01 + d.b * w11) * k, (a.a * w00 + b.a * w10 + c.a * w01 + d.a * w11) * k};
    }

private:
    Axis MakeAxis(float coord, int size) const
    {
        float f = coord * static_cast<float>(size) - 0.5f;
        if (m_point) {
            int i = Fix(FloorInt(f + 0.5f), size);
            return {i, i, 0.0f};
        }
        int i = FloorInt(f);
        return {Fix(i, size), Fix(i + 1, size), f - static_cast<float>(i)};
    }
    int Fix(int i, int size) const
    {
        if (i >= 0 && i < size)
            return i;
        if (m_wrap == TextureWrapMode::Clamp)
            return i < 0 ? 0 : (i >= size ? size - 1 : i);
        if (m_wrap == TextureWrapMode::Repeat) {
            int r = i % size;
            return r < 0 ? r + size : r;
        }
        return PixelBuffer::WrapCoordinate(i, size, m_wrap);
    }
    // Floor without a library call, for the coordinates textures use.
    static int FloorInt(float f)
    {
        if (!(f > -1e8f && f < 1e8f))
            return 0;
        int i = static_cast<int>(f);
        return i - (static_cast<float>(i) > f ? 1 : 0);
    }

    const Texture& m_texture;
    const Color32* m_bytes = nullptr;
    int m_width = 0;
    int m_height = 0;
    TextureWrapMode m_wrap = TextureWrapMode::Clamp;
    bool m_point = false;
    bool m_generic = true;
};

// Top-left rule: a pixel centre exactly on an edge belongs to the triangle only for top edges
// and left edges (with counter-clockwise winding in a y-up raster).
inline bool IsTopLeft(float ax, float ay, float bx, float by)
{
    float ex = bx - ax, ey = by - ay;
    return (ey < 0) || (ey == 0 && ex > 0);
}

// `limit` bounds the pixels written; the rows' runs still start from the scissor, so every
// pixel's edge values are the ones a whole draw works out.
void DrawTriangle(const RasterTarget& t, const DrawBatch& batch, ScreenVertex a, ScreenVertex b, ScreenVertex c,
                  RectInt scissor, RectInt limit, bool flatColor)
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

    const bool affine = a.invW == b.invW && b.invW == c.invW;
    std::optional<Sampler> sampler;
    if (tex)
        sampler.emplace(*tex);
    const int limitX0 = limit.x, limitX1 = limit.x + limit.width;
    for (int y = std::max(minY, limit.y); y <= std::min(maxY, limit.y + limit.height - 1); ++y) {
        float py = static_cast<float>(y) + 0.5f;
        float px0 = static_cast<float>(minX) + 0.5f;
        float e0 = edge(b, c, px0, py), e1 = edge(c, a, px0, py), e2 = edge(a, b, px0, py);
        // The row's run from the edge functions, one pixel wider each side for rounding; the
        // exact test below decides each pixel.
        float from = 0, to = static_cast<float>(maxX - minX);
        bool empty = false;
        auto limit = [&](float e, float dedx) {
            if (dedx > 0)
                from = std::max(from, -e / dedx);
            else if (dedx < 0)
                to = std::min(to, e / -dedx);
            else if (e < 0)
                empty = true;
        };
        limit(e0, dw0dx);
        limit(e1, dw1dx);
        limit(e2, dw2dx);
        if (empty || from > to + 1)
            continue;
        int start = minX + std::max(0, static_cast<int>(std::floor(from)) - 1);
        int end = std::min(maxX, minX + static_cast<int>(std::ceil(to)) + 1);
        float skip = static_cast<float>(start - minX);
        float w0 = e0 + dw0dx * skip, w1 = e1 + dw1dx * skip, w2 = e2 + dw2dx * skip;
        bool inside = false;
        for (int x = start; x <= end; ++x, w0 += dw0dx, w1 += dw1dx, w2 += dw2dx) {
            bool in = (w0 > 0 || (w0 == 0 && tl0)) && (w1 > 0 || (w1 == 0 && tl1)) && (w2 > 0 || (w2 == 0 && tl2));
            if (!in) {
                if (inside)
                    break; // a triangle row is one run
                continue;
            }
            inside = true;
            if (x < limitX0)
                continue;
            if (x >= limitX1)
                break;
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
            float iw = 1.0f / a.invW;
            if (!affine && (!flatColor || tex))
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
                color = color * sampler->Sample(u, v);
            }
            BlendPixel(px, floats, index, color, batch.blend);
        }
    }
}

// One colour over whole rows of a byte target: a fill when it covers, else the alpha blend with
// its source terms worked out once per quad and the destination's per byte once per value. The
// arithmetic is the per-pixel blend's, term by term, so the bytes are the same. False for a blend
// it does not do.
bool DrawSolidSpans(PixelBuffer& px, const Color& s, Color32 solid, bool opaque, BlendMode mode, int x0, int x1, int y0,
                    int y1)
{
    const size_t width = static_cast<size_t>(px.Width());
    const size_t count = static_cast<size_t>(x1 - x0);
    Color32* bytes = px.Bytes();
    if (opaque) {
        for (int y = y0; y < y1; ++y)
            std::fill_n(bytes + static_cast<size_t>(y) * width + static_cast<size_t>(x0), count, solid);
        return true;
    }
    if (mode != BlendMode::Alpha)
        return false;
    const float k = 1.0f - s.a;
    const float r = s.r * s.a, g = s.g * s.a, b = s.b * s.a;
    float kept[256];
    for (int v = 0; v < 256; ++v)
        kept[v] = ToUnit(static_cast<uint8_t>(v)) * k;
    const size_t rows = static_cast<size_t>(y1 - y0);
    if (count * rows < 1024) {
        for (int y = y0; y < y1; ++y) {
            Color32* d = bytes + static_cast<size_t>(y) * width + static_cast<size_t>(x0);
            for (size_t i = 0; i < count; ++i, ++d)
                *d = {ToByte(r + kept[d->r]), ToByte(g + kept[d->g]), ToByte(b + kept[d->b]), ToByte(s.a + kept[d->a])};
        }
        return true;
    }
    // Over a larger area every result byte is looked up: the same sums, made once per value.
    uint8_t outR[256], outG[256], outB[256], outA[256];
    for (int v = 0; v < 256; ++v) {
        outR[v] = ToByte(r + kept[v]);
        outG[v] = ToByte(g + kept[v]);
        outB[v] = ToByte(b + kept[v]);
        outA[v] = ToByte(s.a + kept[v]);
    }
    for (int y = y0; y < y1; ++y) {
        Color32* d = bytes + static_cast<size_t>(y) * width + static_cast<size_t>(x0);
        for (size_t i = 0; i < count; ++i, ++d)
            *d = {outR[d->r], outG[d->g], outB[d->b], outA[d->a]};
    }
    return true;
}

// A textured quad square to the raster whose u follows x alone and v follows y alone, into a byte
// target without depth: the texel positions and weights are worked out once per column and once
// per row, the rest per pixel as the general quad loop does it, so the bytes are the same.
void DrawTexturedSpans(PixelBuffer& px, const Sampler& sampler, const Color& base, BlendMode mode,
                       const ScreenVertex& bl, float dudx, float dvdy, int x0, int x1, int y0, int y1)
{
    const size_t width = static_cast<size_t>(px.Width());
    thread_local std::vector<Sampler::Axis> columns;
    columns.clear();
    for (int x = x0; x < x1; ++x) {
        float cx = static_cast<float>(x) + 0.5f - bl.x;
        columns.push_back(sampler.AxisX(bl.uv.x + dudx * cx));
    }
    Color32* bytes = px.Bytes();
    for (int y = y0; y < y1; ++y) {
        float cy = static_cast<float>(y) + 0.5f - bl.y;
        const Sampler::Axis row = sampler.AxisY(bl.uv.y + dvdy * cy);
        Color32* d = bytes + static_cast<size_t>(y) * width + static_cast<size_t>(x0);
        for (const Sampler::Axis& column : columns) {
            Color color = base * sampler.At(column, row);
            if (!(color.a <= 0.0f && mode != BlendMode::Opaque))
                BlendBytes(*d, color, mode);
            ++d;
        }
    }
}

// Draws a quad that lies square to the raster with one colour and one depth: the common case of
// interface images, glyphs and unrotated sprites. Pixels whose centres lie in [min, max) on both
// axes are covered, as the triangle rule covers them.
bool TryDrawRectQuad(const RasterTarget& t, const DrawBatch& batch, const ScreenVertex* q, RectInt scissor)
{
    const ScreenVertex &bl = q[0], &br = q[1], &tr = q[2], &tl = q[3];
    if (!(bl.y == br.y && tr.y == tl.y && bl.x == tl.x && br.x == tr.x))
        return false;
    if (!(bl.invW == br.invW && br.invW == tr.invW && tr.invW == tl.invW))
        return false;
    if (!(bl.z == br.z && br.z == tr.z && tr.z == tl.z))
        return false;
    if (!(bl.color == br.color && br.color == tr.color && tr.color == tl.color))
        return false;
    float x0 = std::min(bl.x, br.x), x1 = std::max(bl.x, br.x);
    float y0 = std::min(bl.y, tl.y), y1 = std::max(bl.y, tl.y);
    int px0 = std::max(scissor.x, static_cast<int>(std::ceil(x0 - 0.5f)));
    int px1 = std::min(scissor.x + scissor.width, static_cast<int>(std::ceil(x1 - 0.5f)));
    int py0 = std::max(scissor.y, static_cast<int>(std::ceil(y0 - 0.5f)));
    int py1 = std::min(scissor.y + scissor.height, static_cast<int>(std::ceil(y1 - 0.5f)));
    if (px0 >= px1 || py0 >= py1)
        return true;
    const bool useDepth = t.depth && (batch.depthTest || batch.depthWrite);
    const float z = bl.z;
    if (useDepth && (z < 0 || z > 1))
        return true;
    // Texture coordinates run linearly from the left and bottom edges.
    float spanX = br.x - bl.x, spanY = tl.y - bl.y;
    float dudx = spanX != 0 ? (br.uv.x - bl.uv.x) / spanX : 0, dvdx = spanX != 0 ? (br.uv.y - bl.uv.y) / spanX : 0;
    float dudy = spanY != 0 ? (tl.uv.x - bl.uv.x) / spanY : 0, dvdy = spanY != 0 ? (tl.uv.y - bl.uv.y) / spanY : 0;
    PixelBuffer& px = *t.color;
    const int width = px.Width();
    const Texture* tex = batch.texture;
    const Color base = bl.color;
    const bool floats = px.IsFloat();
    const Color32 solid = ToColor32(base);
    const bool opaqueSolid =
        !tex && (batch.blend == BlendMode::Opaque || (batch.blend == BlendMode::Alpha && base.a >= 1));
    if (!tex && base.a <= 0 && batch.blend != BlendMode::Opaque)
        return true;
    if (!tex && !floats && !useDepth && DrawSolidSpans(px, base, solid, opaqueSolid, batch.blend, px0, px1, py0, py1))
        return true;
    std::optional<Sampler> sampler;
    if (tex)
        sampler.emplace(*tex);
    if (tex && !floats && !useDepth && !sampler->Generic() && dudy == 0 && dvdx == 0) {
        DrawTexturedSpans(px, *sampler, base, batch.blend, bl, dudx, dvdy, px0, px1, py0, py1);
        return true;
    }
    for (int y = py0; y < py1; ++y) {
        float cy = static_cast<float>(y) + 0.5f - bl.y;
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = px0; x < px1; ++x) {
            size_t index = row + static_cast<size_t>(x);
            if (useDepth) {
                if (batch.depthTest && z > t.depth[index])
                    continue;
                if (batch.depthWrite)
                    t.depth[index] = z;
            }
            if (opaqueSolid && !floats) {
                px.Bytes()[index] = solid;
                continue;
            }
            Color color = base;
            if (tex) {
                float cx = static_cast<float>(x) + 0.5f - bl.x;
                float u = bl.uv.x + dudx * cx + dudy * cy, v = bl.uv.y + dvdx * cx + dvdy * cy;
                color = color * sampler->Sample(u, v);
            }
            BlendPixel(px, floats, index, color, batch.blend);
        }
    }
    return true;
}

} // namespace

Color Blend(Color d, Color s, BlendMode mode) { return BlendColors(d, s, mode); }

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
    RectInt limit = scissor;
    if (target.hasLimit) {
        const RectInt& l = target.limit;
        int lx0 = std::max(x0, l.x), ly0 = std::max(y0, l.y);
        int lx1 = std::min(x1, l.x + l.width), ly1 = std::min(y1, l.y + l.height);
        if (lx0 >= lx1 || ly0 >= ly1)
            return;
        limit = {lx0, ly0, lx1 - lx0, ly1 - ly0};
    }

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
    const auto& idx = batch.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // Quads as AddQuad lays them out: (b, b+1, b+2) and (b, b+2, b+3).
        if (i + 5 < idx.size() && idx[i + 1] == idx[i] + 1 && idx[i + 2] == idx[i] + 2 && idx[i + 3] == idx[i] &&
            idx[i + 4] == idx[i] + 2 && idx[i + 5] == idx[i] + 3 && idx[i] + 3 < screen.size()) {
            const ScreenVertex* q = &screen[idx[i]];
            if (q[0].valid && q[1].valid && q[2].valid && q[3].valid && TryDrawRectQuad(target, batch, q, limit)) {
                i += 3;
                continue;
            }
        }
        uint32_t ia = idx[i], ib = idx[i + 1], ic = idx[i + 2];
        if (ia >= screen.size() || ib >= screen.size() || ic >= screen.size())
            continue;
        const ScreenVertex &a = screen[ia], &b = screen[ib], &c = screen[ic];
        if (!a.valid || !b.valid || !c.valid)
            continue;
        if ((a.z < 0 && b.z < 0 && c.z < 0) || (a.z > 1 && b.z > 1 && c.z > 1))
            continue;
        DrawTriangle(target, batch, a, b, c, scissor, limit, sameColor);
    }
}

} // namespace Engine::Rasterizer

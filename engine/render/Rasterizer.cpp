#include "engine/render/Rasterizer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
// Processors with 256-bit integer vectors run the span loops four pixels at a time.
#define HOUSE_RASTER_WIDE 1
#endif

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

// Textured rects square to the raster are drawn into byte targets in 8-bit fixed point: texel
// weights in 128ths, products of bytes divided by 255 with rounding. The per-pixel functions below
// are the reference the span loops must match bit for bit; every sum fits 16 bits (signed for the
// weighted texels), so the span loops can work eight channels at a time.

constexpr uint32_t WeightOne = 128;

// x / 255 rounded to nearest, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Where one coordinate falls in fixed point: the two texels and the weight of the second, 0..128.
struct FixedAxis {
    int i0, i1;
    uint32_t w;
};

// One texel column weighed between two rows; at most 255 * 128.
inline uint32_t Weigh(uint32_t first, uint32_t second, uint32_t w) { return first * (WeightOne - w) + second * w; }

// Two weighed columns weighed again and rounded back to a byte.
inline uint8_t Unweigh(uint32_t left, uint32_t right, uint32_t w)
{
    return static_cast<uint8_t>((left * (WeightOne - w) + right * w + 8192) >> 14);
}

inline Color32 SampleFixed(const Color32* bytes, int width, const FixedAxis& ax, const FixedAxis& ay)
{
    const size_t w = static_cast<size_t>(width);
    const Color32 a = bytes[static_cast<size_t>(ay.i0) * w + ax.i0], b = bytes[static_cast<size_t>(ay.i0) * w + ax.i1];
    const Color32 c = bytes[static_cast<size_t>(ay.i1) * w + ax.i0], d = bytes[static_cast<size_t>(ay.i1) * w + ax.i1];
    auto channel = [&](uint8_t Color32::*m) { return Unweigh(Weigh(a.*m, c.*m, ay.w), Weigh(b.*m, d.*m, ay.w), ax.w); };
    return {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)};
}

inline Color32 TintFixed(Color32 texel, Color32 tint)
{
    return {static_cast<uint8_t>(Div255(uint32_t{texel.r} * tint.r)),
            static_cast<uint8_t>(Div255(uint32_t{texel.g} * tint.g)),
            static_cast<uint8_t>(Div255(uint32_t{texel.b} * tint.b)),
            static_cast<uint8_t>(Div255(uint32_t{texel.a} * tint.a))};
}

// The blend modes in fixed point. The alpha blend is s * a + d * (255 - a) over 255 on colour and
// s.a * 255 + d.a * (255 - a) over 255 on alpha, one formula for all four channels. A transparent
// source leaves its pixel as it was and an opaque one replaces it, as the float blend does.
inline void BlendFixed(Color32& d, Color32 s, BlendMode mode)
{
    switch (mode) {
    case BlendMode::Opaque:
        d = s;
        return;
    case BlendMode::Additive: {
        auto add = [&](uint8_t dc, uint8_t sc) {
            return static_cast<uint8_t>(std::min<uint32_t>(255, dc + Div255(uint32_t{sc} * s.a)));
        };
        d = {add(d.r, s.r), add(d.g, s.g), add(d.b, s.b), d.a};
        return;
    }
    case BlendMode::Alpha:
    default: {
        const uint32_t k = 255u - s.a;
        d = {static_cast<uint8_t>(Div255(uint32_t{s.r} * s.a + uint32_t{d.r} * k)),
             static_cast<uint8_t>(Div255(uint32_t{s.g} * s.a + uint32_t{d.g} * k)),
             static_cast<uint8_t>(Div255(uint32_t{s.b} * s.a + uint32_t{d.b} * k)),
             static_cast<uint8_t>(Div255(uint32_t{s.a} * 255u + uint32_t{d.a} * k))};
        return;
    }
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
    FixedAxis FixedX(float u) const { return ToFixed(AxisX(u)); }
    FixedAxis FixedY(float v) const { return ToFixed(AxisY(v)); }
    const Color32* Bytes() const { return m_bytes; }
    int Width() const { return m_width; }

    // The fixed axes of `count` pixels in a row or column: pixel `first + i` has its centre at
    // `first + i + 0.5 - origin` from the rect's edge, and its coordinate is `start + step` times
    // that, as FixedX and FixedY work each out. Four at a time where all four fall inside the
    // texture, with the same float operations in the same order, so the axes are the same.
    void FixedAxes(bool xAxis, float start, float step, float origin, int first, size_t count, FixedAxis* out) const
    {
        const int size = xAxis ? m_width : m_height;
        size_t i = 0;
#if defined(__SSE2__)
        const __m128 half = _mm_set1_ps(0.5f), starts = _mm_set1_ps(start), steps = _mm_set1_ps(step);
        const __m128 origins = _mm_set1_ps(origin), sizes = _mm_set1_ps(static_cast<float>(size));
        // The last first texel whose pair lies inside the texture.
        const __m128i last = _mm_set1_epi32(m_point ? size - 1 : size - 2);
        // The last group takes what is left, its other lanes worked out and dropped.
        for (; i < count; i += 4) {
            const size_t n = std::min<size_t>(4, count - i);
            const int lanes = (1 << n) - 1;
            const __m128i pixels =
                _mm_add_epi32(_mm_set1_epi32(first + static_cast<int>(i)), _mm_setr_epi32(0, 1, 2, 3));
            const __m128 centres = _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(pixels), half), origins);
            __m128 f = _mm_sub_ps(_mm_mul_ps(_mm_add_ps(starts, _mm_mul_ps(steps, centres)), sizes), half);
            if (m_point)
                f = _mm_add_ps(f, half);
            const __m128 finite = _mm_and_ps(_mm_cmpgt_ps(f, _mm_set1_ps(-1e8f)), _mm_cmplt_ps(f, _mm_set1_ps(1e8f)));
            const __m128i truncated = _mm_cvttps_epi32(f);
            const __m128i floors =
                _mm_add_epi32(truncated, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), f)));
            const __m128i outside =
                _mm_or_si128(_mm_cmplt_epi32(floors, _mm_setzero_si128()), _mm_cmpgt_epi32(floors, last));
            if ((_mm_movemask_ps(finite) & lanes) != lanes ||
                (_mm_movemask_ps(_mm_castsi128_ps(outside)) & lanes) != 0) {
                for (size_t k = i; k < i + n; ++k)
                    out[k] = FixedAt(start, step, origin, first + static_cast<int>(k), size);
                continue;
            }
            alignas(16) int32_t i0[4], w[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(i0), floors);
            if (m_point) {
                for (size_t k = 0; k < n; ++k)
                    out[i + k] = {i0[k], i0[k], 0};
                continue;
            }
            const __m128 t = _mm_sub_ps(f, _mm_cvtepi32_ps(floors));
            _mm_store_si128(
                reinterpret_cast<__m128i*>(w),
                _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, _mm_set1_ps(static_cast<float>(WeightOne))), half)));
            for (size_t k = 0; k < n; ++k)
                out[i + k] = {i0[k], i0[k] + 1, static_cast<uint32_t>(w[k])};
        }
#endif
        for (; i < count; ++i)
            out[i] = FixedAt(start, step, origin, first + static_cast<int>(i), size);
    }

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

#if defined(__SSE2__)
    // At with the four channels in the lanes of one vector, each lane At's arithmetic.
    __m128 AtLanes(const Axis& ax, const Axis& ay) const
    {
        const size_t w = static_cast<size_t>(m_width);
        const __m128 k = _mm_set1_ps(1.0f / 255.0f);
        const Color32* row0 = m_bytes + static_cast<size_t>(ay.i0) * w;
        if (m_point)
            return _mm_mul_ps(Lanes(row0[ax.i0]), k);
        const Color32* row1 = m_bytes + static_cast<size_t>(ay.i1) * w;
        const float tx = ax.t, ty = ay.t;
        // On a texel centre the other three terms are zeros added: the same value.
        const __m128 sum =
            _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(Lanes(row0[ax.i0]), _mm_set1_ps((1 - tx) * (1 - ty))),
                                             _mm_mul_ps(Lanes(row0[ax.i1]), _mm_set1_ps(tx * (1 - ty)))),
                                  _mm_mul_ps(Lanes(row1[ax.i0]), _mm_set1_ps((1 - tx) * ty))),
                       _mm_mul_ps(Lanes(row1[ax.i1]), _mm_set1_ps(tx * ty)));
        return _mm_mul_ps(sum, k);
    }
    // AxisX (or AxisY) of four coordinates, lane by lane the same floats and floors.
    void AxesFour(bool xAxis, __m128 coord, Axis* out) const
    {
        const int size = xAxis ? m_width : m_height;
        const __m128 half = _mm_set1_ps(0.5f);
        __m128 f = _mm_sub_ps(_mm_mul_ps(coord, _mm_set1_ps(static_cast<float>(size))), half);
        const __m128 at = m_point ? _mm_add_ps(f, half) : f;
        // FloorInt: zero for what is not a number or lies beyond a hundred million.
        const __m128 finite = _mm_and_ps(_mm_cmpgt_ps(at, _mm_set1_ps(-1e8f)), _mm_cmplt_ps(at, _mm_set1_ps(1e8f)));
        const __m128i truncated = _mm_cvttps_epi32(at);
        const __m128i floors =
            _mm_and_si128(_mm_add_epi32(truncated, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), at))),
                          _mm_castps_si128(finite));
        alignas(16) int32_t i[4];
        alignas(16) float t[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(i), floors);
        _mm_store_ps(t, _mm_sub_ps(f, _mm_cvtepi32_ps(floors)));
        for (int k = 0; k < 4; ++k) {
            if (m_point) {
                const int texel = Fix(i[k], size);
                out[k] = {texel, texel, 0.0f};
            } else {
                out[k] = {Fix(i[k], size), Fix(i[k] + 1, size), t[k]};
            }
        }
    }
    // A texel's channels as floats.
    static __m128 Lanes(Color32 c)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(std::bit_cast<uint32_t>(c)));
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
    }
#endif

private:
    FixedAxis FixedAt(float start, float step, float origin, int pixel, int size) const
    {
        const float centre = static_cast<float>(pixel) + 0.5f - origin;
        return ToFixed(MakeAxis(start + step * centre, size));
    }
    static FixedAxis ToFixed(const Axis& a)
    {
        return {a.i0, a.i1, static_cast<uint32_t>(a.t * static_cast<float>(WeightOne) + 0.5f)};
    }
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

#if defined(HOUSE_RASTER_WIDE)
bool s_wideAllowed = true;

bool HasWideVectors()
{
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide && s_wideAllowed;
}
#endif

// The values an edge function takes along a row as the per-pixel loop steps it: out[k] is `w`
// after k additions of `step`, each one rounded. Rounded additions are not k times the step, but
// while the sums keep to one power of two they all round alike, so a value is guessed as the last
// true one plus its distance in steps times the rise the first step gave. Four guesses at a time
// are each checked, bit for bit, against one rounded addition to the value before it; at the
// first that fails the addition itself is taken and guessing starts again from there.
#if defined(__SSE2__)
// Guesses values from out[k] on, out[k - 1] and out[k] being true, four at a time while more than
// four are left; answers how far they held and whether one failed.
inline size_t GuessEdge(float* out, size_t k, size_t count, float step, bool& failed)
{
    const __m128 steps = _mm_set1_ps(step), origin = _mm_set1_ps(out[k]);
    const __m128 rise = _mm_set1_ps(out[k] - out[k - 1]);
    const size_t from = k;
    __m128 last = _mm_set_ss(out[k]);
    for (; k + 4 < count; k += 4) {
        const __m128 distance =
            _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(static_cast<int>(k - from)), _mm_setr_epi32(1, 2, 3, 4)));
        const __m128 guess = _mm_add_ps(origin, _mm_mul_ps(distance, rise));
        // Each guess's value before it: the last true one, then the guesses.
        const __m128 before = _mm_move_ss(_mm_shuffle_ps(guess, guess, _MM_SHUFFLE(2, 1, 0, 0)), last);
        const __m128i same = _mm_cmpeq_epi32(_mm_castps_si128(_mm_add_ps(before, steps)), _mm_castps_si128(guess));
        const unsigned held = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(same)));
        _mm_storeu_ps(out + k + 1, guess);
        if (held != 0xF) {
            failed = true;
            return k + static_cast<size_t>(std::countr_one(held));
        }
        last = _mm_shuffle_ps(guess, guess, _MM_SHUFFLE(3, 3, 3, 3));
    }
    failed = false;
    return k;
}
#endif

#if defined(HOUSE_RASTER_WIDE)
// Which of eight guesses are, bit for bit, one rounded step from the values before them.
__attribute__((target("avx2"))) inline unsigned HeldWide(__m256 before, __m256 guess, __m256 steps)
{
    const __m256i next = _mm256_castps_si256(_mm256_add_ps(before, steps));
    return static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(next, _mm256_castps_si256(guess)))));
}

// GuessEdge sixteen at a time while more than sixteen are left.
__attribute__((target("avx2"))) size_t GuessEdgeWide(float* out, size_t k, size_t count, float step, bool& failed)
{
    const __m256 steps = _mm256_set1_ps(step), origin = _mm256_set1_ps(out[k]);
    const __m256 rise = _mm256_set1_ps(out[k] - out[k - 1]);
    const __m256i lanes = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8);
    // Lane i from lane i - 1, lane 0 to be replaced.
    const __m256i back = _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6), top = _mm256_set1_epi32(7);
    const size_t from = k;
    __m256 last = _mm256_set1_ps(out[k]);
    for (; k + 16 < count; k += 16) {
        const __m256i distance = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(k - from)), lanes);
        const __m256 first = _mm256_add_ps(origin, _mm256_mul_ps(_mm256_cvtepi32_ps(distance), rise));
        const __m256 second = _mm256_add_ps(
            origin, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(distance, _mm256_set1_epi32(8))), rise));
        const __m256 lastOfFirst = _mm256_permutevar8x32_ps(first, top);
        const __m256 beforeFirst = _mm256_blend_ps(_mm256_permutevar8x32_ps(first, back), last, 1);
        const __m256 beforeSecond = _mm256_blend_ps(_mm256_permutevar8x32_ps(second, back), lastOfFirst, 1);
        const unsigned both = HeldWide(beforeFirst, first, steps) | HeldWide(beforeSecond, second, steps) << 8;
        _mm256_storeu_ps(out + k + 1, first);
        _mm256_storeu_ps(out + k + 9, second);
        if (both != 0xFFFF) {
            failed = true;
            return k + static_cast<size_t>(std::countr_one(both));
        }
        last = _mm256_permutevar8x32_ps(second, top);
    }
    failed = false;
    return k;
}
#endif

void StepEdge(float w, float step, size_t count, float* out)
{
    if (count == 0)
        return;
    out[0] = w;
    size_t k = 0; // out[0..k] hold what the additions give, the last of them in `value`
    float value = w;
    // Near zero a power of two holds few steps, so guesses would seldom last: there the additions
    // are taken one by one.
    const float near = 16.0f * std::fabs(step);
#if defined(HOUSE_RASTER_WIDE)
    const bool wide = HasWideVectors();
#endif
    while (k + 1 < count) {
        value += step;
        out[++k] = value;
#if defined(__SSE2__)
        if (!(std::fabs(value) >= near))
            continue;
        bool failed = false;
#if defined(HOUSE_RASTER_WIDE)
        if (wide)
            k = GuessEdgeWide(out, k, count, step, failed);
        if (!failed)
#endif
            k = GuessEdge(out, k, count, step, failed);
        value = out[k];
#endif
    }
}

// What the rows of a triangle of one colour drawn into a byte target need, beyond its edges.
struct FlatRows {
    Color32* color;
    float* depth;
    float invArea;
    float az, bz, cz;
    bool useDepth, depthTest, depthWrite;
    // Whether covered pixels take `solid` (else only their depth is written).
    bool store;
    Color32 solid;
};

// A triangle pixel's depth against the depth buffer: false for one outside 0..1 or behind what is
// there (with the test), else the depth written (with the write).
inline bool PassDepth(float z, float* depth, bool test, bool write)
{
    if (z < 0.0f || z > 1.0f)
        return false;
    if (test && z > *depth)
        return false;
    if (write)
        *depth = z;
    return true;
}

#if defined(__SSE2__)
// PassDepth for four pixels: the lanes it fails (all ones), the depths of the others written.
inline __m128 PassDepthFour(__m128 z, float* depth, bool test, bool write)
{
    __m128 skip = _mm_or_ps(_mm_cmplt_ps(z, _mm_setzero_ps()), _mm_cmpgt_ps(z, _mm_set1_ps(1.0f)));
    const __m128 stored = _mm_loadu_ps(depth);
    if (test)
        skip = _mm_or_ps(skip, _mm_cmpgt_ps(z, stored));
    if (write)
        _mm_storeu_ps(depth, _mm_or_ps(_mm_and_ps(skip, stored), _mm_andnot_ps(skip, z)));
    return skip;
}
#endif

// Whether the pixel with edge values w0, w1, w2 is covered, as the per-pixel loop decides.
inline bool Covered(float w0, float w1, float w2, bool tl0, bool tl1, bool tl2)
{
    return (w0 > 0 || (w0 == 0 && tl0)) && (w1 > 0 || (w1 == 0 && tl1)) && (w2 > 0 || (w2 == 0 && tl2));
}

// One pixel of a row of one colour: its depth worked out, tested and written as the per-pixel loop
// does, then its colour stored.
inline void FlatPixel(const FlatRows& f, size_t index, float w0, float w1, float w2)
{
    if (f.useDepth) {
        const float l0 = w0 * f.invArea, l1 = w1 * f.invArea, l2 = w2 * f.invArea;
        if (!PassDepth(l0 * f.az + l1 * f.bz + l2 * f.cz, f.depth + index, f.depthTest, f.depthWrite))
            return;
    }
    if (f.store)
        f.color[index] = f.solid;
}

#if defined(HOUSE_RASTER_WIDE)
// FlatRun's loop eight pixels at a time; answers where it stopped.
__attribute__((target("avx2"))) size_t FlatRunWide(const FlatRows& f, size_t first, size_t from, size_t to,
                                                   const float* e0, const float* e1, const float* e2)
{
    const __m256 invArea = _mm256_set1_ps(f.invArea), az = _mm256_set1_ps(f.az), bz = _mm256_set1_ps(f.bz),
                 cz = _mm256_set1_ps(f.cz);
    const __m256i solid = _mm256_set1_epi32(static_cast<int>(std::bit_cast<uint32_t>(f.solid)));
    size_t i = from;
    for (; i + 8 <= to; i += 8) {
        const __m256 l0 = _mm256_mul_ps(_mm256_loadu_ps(e0 + i), invArea);
        const __m256 l1 = _mm256_mul_ps(_mm256_loadu_ps(e1 + i), invArea);
        const __m256 l2 = _mm256_mul_ps(_mm256_loadu_ps(e2 + i), invArea);
        const __m256 z =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(l0, az), _mm256_mul_ps(l1, bz)), _mm256_mul_ps(l2, cz));
        __m256 skip = _mm256_or_ps(_mm256_cmp_ps(z, _mm256_setzero_ps(), _CMP_LT_OQ),
                                   _mm256_cmp_ps(z, _mm256_set1_ps(1.0f), _CMP_GT_OQ));
        float* depth = f.depth + first + i;
        const __m256 stored = _mm256_loadu_ps(depth);
        if (f.depthTest)
            skip = _mm256_or_ps(skip, _mm256_cmp_ps(z, stored, _CMP_GT_OQ));
        if (_mm256_movemask_ps(skip) == 0xFF)
            continue;
        if (f.depthWrite)
            _mm256_storeu_ps(depth, _mm256_blendv_ps(z, stored, skip));
        if (f.store) {
            __m256i* color = reinterpret_cast<__m256i*>(f.color + first + i);
            _mm256_storeu_si256(
                color, _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(solid),
                                                            _mm256_castsi256_ps(_mm256_loadu_si256(color)), skip)));
        }
    }
    return i;
}
#endif

// Pixels [from, to) of a row whose pixel 0 is `first` in the target and whose edge values are
// `e0`, `e1` and `e2` from pixel 0 on, every one covered: four at a time, each lane the per-pixel
// arithmetic.
void FlatRun(const FlatRows& f, size_t first, size_t from, size_t to, const float* e0, const float* e1, const float* e2)
{
    if (!f.useDepth) {
        if (f.store)
            FillPixels(f.color + first + from, to - from, f.solid);
        return;
    }
    size_t i = from;
#if defined(HOUSE_RASTER_WIDE)
    if (HasWideVectors())
        i = FlatRunWide(f, first, from, to, e0, e1, e2);
#endif
#if defined(__SSE2__)
    const __m128 invArea = _mm_set1_ps(f.invArea), az = _mm_set1_ps(f.az), bz = _mm_set1_ps(f.bz),
                 cz = _mm_set1_ps(f.cz);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(std::bit_cast<uint32_t>(f.solid)));
    for (; i + 4 <= to; i += 4) {
        const __m128 l0 = _mm_mul_ps(_mm_loadu_ps(e0 + i), invArea);
        const __m128 l1 = _mm_mul_ps(_mm_loadu_ps(e1 + i), invArea);
        const __m128 l2 = _mm_mul_ps(_mm_loadu_ps(e2 + i), invArea);
        const __m128 z = _mm_add_ps(_mm_add_ps(_mm_mul_ps(l0, az), _mm_mul_ps(l1, bz)), _mm_mul_ps(l2, cz));
        const __m128 skip = PassDepthFour(z, f.depth + first + i, f.depthTest, f.depthWrite);
        if (_mm_movemask_ps(skip) == 0xF)
            continue;
        if (f.store) {
            const __m128i keep = _mm_castps_si128(skip);
            __m128i* color = reinterpret_cast<__m128i*>(f.color + first + i);
            _mm_storeu_si128(color,
                             _mm_or_si128(_mm_and_si128(keep, _mm_loadu_si128(color)), _mm_andnot_si128(keep, solid)));
        }
    }
#endif
    for (; i < to; ++i)
        FlatPixel(f, first + i, e0[i], e1[i], e2[i]);
}

// The edges of a triangle along a row: each edge function's value at the row's first pixel, its
// step from one pixel to the next, and whether a pixel centre on it is covered.
struct RowEdges {
    float w[3];
    float step[3];
    bool topLeft[3];
};

// Calls `run(from, to, e)` with the pixels of a row of a triangle that the per-pixel loop draws:
// pixels `start` to `end` are stepped through as it steps them (e[k][i] is edge k's value at pixel
// start + i), and those drawn are the row's first covered run, within [limitX0, limitX1). False,
// calling nothing, for a row whose edge values do not all start and step finite, which the
// per-pixel loop draws.
template <typename Run> bool CoveredRun(int start, int end, const RowEdges& r, int limitX0, int limitX1, Run&& run)
{
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(r.w[k]) || !std::isfinite(r.step[k]))
            return false;
    if (end < start)
        return true;
    const size_t n = static_cast<size_t>(end - start) + 1;
    thread_local std::vector<float> values;
    values.resize(n * 3);
    const float* e[3] = {values.data(), values.data() + n, values.data() + 2 * n};
    for (int k = 0; k < 3; ++k)
        StepEdge(r.w[k], r.step[k], n, values.data() + static_cast<size_t>(k) * n);
    // Rounding keeps order, so from finite values each edge's values only rise, only fall or stay
    // along the row, and its side of the edge changes at most once: the covered pixels, the one
    // run the per-pixel loop draws, are where each edge's inner sides meet. The row's ends are
    // where the edges it starts and ends at cross it, give or take a pixel, so each change is
    // looked for from the end it lies near.
    size_t runFrom = 0, runTo = n;
    for (int k = 0; k < 3; ++k) {
        const float* w = e[k];
        const bool topLeft = r.topLeft[k];
        auto inside = [&](size_t i) { return w[i] > 0 || (w[i] == 0 && topLeft); };
        const bool first = inside(0), last = inside(n - 1);
        if (!first && !last)
            return true;
        if (!first) {
            size_t i = 1;
            while (!inside(i))
                ++i;
            runFrom = std::max(runFrom, i);
        } else if (!last) {
            size_t i = n - 1;
            while (!inside(i - 1))
                --i;
            runTo = std::min(runTo, i);
        }
    }
    // Within the limit, which may lie wholly to either side of the row.
    const long from = std::max<long>(static_cast<long>(runFrom), limitX0 - start);
    const long to = std::min<long>(static_cast<long>(runTo), limitX1 - start);
    if (from < to)
        run(static_cast<size_t>(from), static_cast<size_t>(to), e);
    return true;
}

#if defined(__SSE2__)
// Four float channels back to bytes with the clamp and rounding of ToByte.
inline Color32 ToColor32Lanes(__m128 v)
{
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128 t = _mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(12582912.0f));
    const __m128i c = _mm_sub_epi32(_mm_castps_si128(t), _mm_set1_epi32(0x4B400000));
    const __m128i words = _mm_packs_epi32(c, c);
    return std::bit_cast<Color32>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// BlendPixel into a byte pixel with the source's channels in the lanes of one vector, each lane
// the float blend's arithmetic (an alpha of 1 or 0 times a channel is that channel or zero).
inline void BlendLanes(Color32& d, __m128 s, BlendMode mode)
{
    const float alpha = _mm_cvtss_f32(_mm_shuffle_ps(s, s, _MM_SHUFFLE(3, 3, 3, 3)));
    if (alpha <= 0.0f && mode != BlendMode::Opaque)
        return;
    if (mode == BlendMode::Opaque || (mode == BlendMode::Alpha && alpha >= 1.0f)) {
        d = ToColor32Lanes(s);
        return;
    }
    const __m128 dc = _mm_mul_ps(Sampler::Lanes(d), _mm_set1_ps(1.0f / 255.0f));
    if (mode == BlendMode::Additive) {
        d = ToColor32Lanes(_mm_add_ps(dc, _mm_mul_ps(s, _mm_setr_ps(alpha, alpha, alpha, 0.0f))));
        return;
    }
    d = ToColor32Lanes(
        _mm_add_ps(_mm_mul_ps(s, _mm_setr_ps(alpha, alpha, alpha, 1.0f)), _mm_mul_ps(dc, _mm_set1_ps(1.0f - alpha))));
}
#endif

// What the rows of a textured triangle of one colour drawn into a byte target need, beyond its
// edges: the vertices after the winding is settled, their texture coordinates over w.
struct TexturedRows {
    Color32* color;
    float* depth;
    float invArea;
    const ScreenVertex *a, *b, *c;
    float au, av, bu, bv, cu, cv;
    bool affine, useDepth, depthTest, depthWrite;
    BlendMode blend;
    const Sampler* sampler;
};

// Pixels [from, to) of a row of a textured triangle whose pixel 0 is `first` in the target, every
// one covered: the per-pixel loop's arithmetic, with the sample and the blend four channels at a
// time.
void TexturedRun(const TexturedRows& t, size_t first, size_t from, size_t to, const float* const* e)
{
#if defined(__SSE2__)
    const ScreenVertex &a = *t.a, &b = *t.b, &c = *t.c;
    const __m128 base = _mm_setr_ps(a.color.r, a.color.g, a.color.b, a.color.a);
    auto draw = [&](size_t index, const Sampler::Axis& ax, const Sampler::Axis& ay) {
        BlendLanes(t.color[index], _mm_mul_ps(base, t.sampler->AtLanes(ax, ay)), t.blend);
    };
    size_t i = from;
    // Four pixels' depths and coordinates at a time, lane by lane the arithmetic below.
    const __m128 invArea = _mm_set1_ps(t.invArea);
    auto sum = [](__m128 l0, __m128 l1, __m128 l2, float p, float q, float r) {
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(l0, _mm_set1_ps(p)), _mm_mul_ps(l1, _mm_set1_ps(q))),
                          _mm_mul_ps(l2, _mm_set1_ps(r)));
    };
    for (; i + 4 <= to; i += 4) {
        const __m128 l0 = _mm_mul_ps(_mm_loadu_ps(e[0] + i), invArea);
        const __m128 l1 = _mm_mul_ps(_mm_loadu_ps(e[1] + i), invArea);
        const __m128 l2 = _mm_mul_ps(_mm_loadu_ps(e[2] + i), invArea);
        unsigned drawn = 0xF;
        if (t.useDepth) {
            const __m128 skip =
                PassDepthFour(sum(l0, l1, l2, a.z, b.z, c.z), t.depth + first + i, t.depthTest, t.depthWrite);
            drawn = ~static_cast<unsigned>(_mm_movemask_ps(skip)) & 0xF;
            if (drawn == 0)
                continue;
        }
        const __m128 iw = t.affine ? _mm_set1_ps(1.0f / a.invW)
                                   : _mm_div_ps(_mm_set1_ps(1.0f), sum(l0, l1, l2, a.invW, b.invW, c.invW));
        Sampler::Axis ax[4], ay[4];
        t.sampler->AxesFour(true, _mm_mul_ps(sum(l0, l1, l2, t.au, t.bu, t.cu), iw), ax);
        t.sampler->AxesFour(false, _mm_mul_ps(sum(l0, l1, l2, t.av, t.bv, t.cv), iw), ay);
        for (unsigned k = 0; k < 4; ++k)
            if (drawn & (1u << k))
                draw(first + i + k, ax[k], ay[k]);
    }
    for (; i < to; ++i) {
        const float l0 = e[0][i] * t.invArea, l1 = e[1][i] * t.invArea, l2 = e[2][i] * t.invArea;
        const size_t index = first + i;
        if (t.useDepth && !PassDepth(l0 * a.z + l1 * b.z + l2 * c.z, t.depth + index, t.depthTest, t.depthWrite))
            continue;
        const float iw = t.affine ? 1.0f / a.invW : 1.0f / (l0 * a.invW + l1 * b.invW + l2 * c.invW);
        const float u = (l0 * t.au + l1 * t.bu + l2 * t.cu) * iw;
        const float v = (l0 * t.av + l1 * t.bv + l2 * t.cv) * iw;
        draw(index, t.sampler->AxisX(u), t.sampler->AxisY(v));
    }
#else
    (void)t;
    (void)first;
    (void)from;
    (void)to;
    (void)e;
#endif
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
    // Within the pixels the vertices' box covers: a centre outside it is outside the triangle.
    const RectInt box = CoveredPixels(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                                      std::max({a.y, b.y, c.y}));
    int minX = std::max(scissor.x, box.x);
    int maxX = std::min(scissor.x + scissor.width, box.x + box.width) - 1;
    int minY = std::max(scissor.y, box.y);
    int maxY = std::min(scissor.y + scissor.height, box.y + box.height) - 1;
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
    // One colour into bytes that either replaces the pixels it covers or leaves them as they are
    // is drawn by rows.
    const float alpha = a.color.a;
    const bool replaces = batch.blend == BlendMode::Opaque || (batch.blend == BlendMode::Alpha && alpha >= 1.0f);
    const bool flatRows = !t.reference && !floats && !tex && flatColor && (replaces || alpha <= 0.0f);
    const FlatRows flat{px.Bytes(),       t.depth,  invArea,           a.z, b.z, c.z, useDepth, batch.depthTest,
                        batch.depthWrite, replaces, ToColor32(a.color)};
    // So is a texture the sampler reads as bytes under one finite colour.
#if defined(__SSE2__)
    const bool finite =
        std::isfinite(a.color.r) && std::isfinite(a.color.g) && std::isfinite(a.color.b) && std::isfinite(alpha);
    const bool texturedRows = !t.reference && !floats && tex && !sampler->Generic() && flatColor && finite;
#else
    const bool texturedRows = false;
#endif
    const TexturedRows textured{px.Bytes(),
                                t.depth,
                                invArea,
                                &a,
                                &b,
                                &c,
                                au,
                                av,
                                bu,
                                bv,
                                cu,
                                cv,
                                affine,
                                useDepth,
                                batch.depthTest,
                                batch.depthWrite,
                                batch.blend,
                                sampler ? &*sampler : nullptr};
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
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(start);
        if ((flatRows || texturedRows) &&
            CoveredRun(start, end, {{w0, w1, w2}, {dw0dx, dw1dx, dw2dx}, {tl0, tl1, tl2}}, limitX0, limitX1,
                       [&](size_t from, size_t to, const float* const* e) {
                           if (flatRows)
                               FlatRun(flat, first, from, to, e[0], e[1], e[2]);
                           else
                               TexturedRun(textured, first, from, to, e);
                       }))
            continue;
        bool inside = false;
        for (int x = start; x <= end; ++x, w0 += dw0dx, w1 += dw1dx, w2 += dw2dx) {
            const bool in = Covered(w0, w1, w2, tl0, tl1, tl2);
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
                if (!PassDepth(l0 * a.z + l1 * b.z + l2 * c.z, t.depth + index, batch.depthTest, batch.depthWrite))
                    continue;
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

#if defined(__SSE2__)
// Four pixels of the solid alpha blend, the per-pixel float arithmetic lane for lane: each byte
// to 0..1, times the kept share, plus the source term of its channel, then back to a byte with
// the clamp and rounding of ToByte.
inline __m128i SolidBlendFour(__m128i d, __m128 terms, __m128 kept)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
    auto pixel = [&](__m128i v) {
        const __m128 unit = _mm_mul_ps(_mm_cvtepi32_ps(v), _mm_set1_ps(1.0f / 255.0f));
        __m128 f = _mm_add_ps(terms, _mm_mul_ps(unit, kept));
        f = _mm_min_ps(_mm_max_ps(f, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        const __m128 t = _mm_add_ps(_mm_mul_ps(f, _mm_set1_ps(255.0f)), _mm_set1_ps(12582912.0f));
        return _mm_sub_epi32(_mm_castps_si128(t), _mm_set1_epi32(0x4B400000));
    };
    const __m128i p0 = pixel(_mm_unpacklo_epi16(lo, zero)), p1 = pixel(_mm_unpackhi_epi16(lo, zero));
    const __m128i p2 = pixel(_mm_unpacklo_epi16(hi, zero)), p3 = pixel(_mm_unpackhi_epi16(hi, zero));
    return _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
}
#endif

// One colour over whole rows of a byte target: a fill when it covers, else the alpha blend with
// its source terms worked out once per quad, four pixels at a time. The arithmetic is the
// per-pixel blend's, term by term, so the bytes are the same. False for a blend it does not do.
#if defined(HOUSE_RASTER_WIDE)
// Two pixels of the solid alpha blend from their eight bytes, as SolidBlendFour.
__attribute__((target("avx2"))) inline __m256i SolidBlendTwo(__m128i bytes, __m256 terms, __m256 kept)
{
    const __m256 unit = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes)), _mm256_set1_ps(1.0f / 255.0f));
    __m256 f = _mm256_add_ps(terms, _mm256_mul_ps(unit, kept));
    f = _mm256_min_ps(_mm256_max_ps(f, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    const __m256 t = _mm256_add_ps(_mm256_mul_ps(f, _mm256_set1_ps(255.0f)), _mm256_set1_ps(12582912.0f));
    return _mm256_sub_epi32(_mm256_castps_si256(t), _mm256_set1_epi32(0x4B400000));
}

// The solid alpha blend eight pixels at a time, as SolidBlendFour; answers how many it drew.
__attribute__((target("avx2"))) size_t SolidBlendRowWide(Color32* d, size_t count, const Color& s)
{
    const float k = 1.0f - s.a;
    const __m256 terms = _mm256_setr_ps(s.r * s.a, s.g * s.a, s.b * s.a, s.a, s.r * s.a, s.g * s.a, s.b * s.a, s.a);
    const __m256 kept = _mm256_set1_ps(k);
    // The packs leave pixels 0, 2, 4, 6 in the low half and 1, 3, 5, 7 in the high one.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    // Eight pixels the same as the eight before (a faded panel over a plain background) blend to
    // the same bytes: the last result, without the arithmetic.
    __m256i last = _mm256_setzero_si256(), lastOut = _mm256_setzero_si256();
    bool any = false;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        if (any && static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(in, last))) == 0xFFFFFFFFu) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), lastOut);
            continue;
        }
        const __m128i low = _mm256_castsi256_si128(in), high = _mm256_extracti128_si256(in, 1);
        const __m256i a =
            _mm256_packs_epi32(SolidBlendTwo(low, terms, kept), SolidBlendTwo(_mm_srli_si128(low, 8), terms, kept));
        const __m256i b =
            _mm256_packs_epi32(SolidBlendTwo(high, terms, kept), SolidBlendTwo(_mm_srli_si128(high, 8), terms, kept));
        const __m256i out = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(a, b), order);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        last = in;
        lastOut = out;
        any = true;
    }
    return i;
}
#endif

// One colour alpha-blended over a row in float arithmetic, as the per-pixel blend does.
void SolidBlendRow(Color32* d, size_t count, const Color& s)
{
    const float k = 1.0f - s.a;
    const float r = s.r * s.a, g = s.g * s.a, b = s.b * s.a;
    size_t i = 0;
#if defined(HOUSE_RASTER_WIDE)
    if (HasWideVectors())
        i = SolidBlendRowWide(d, count, s);
#endif
#if defined(__SSE2__)
    const __m128 terms = _mm_setr_ps(r, g, b, s.a), kept = _mm_set1_ps(k);
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), SolidBlendFour(four, terms, kept));
    }
#endif
    for (; i < count; ++i) {
        Color32& p = d[i];
        p = {ToByte(r + ToUnit(p.r) * k), ToByte(g + ToUnit(p.g) * k), ToByte(b + ToUnit(p.b) * k),
             ToByte(s.a + ToUnit(p.a) * k)};
    }
}

bool DrawSolidSpans(PixelBuffer& px, const Color& s, Color32 solid, bool opaque, BlendMode mode, int x0, int x1, int y0,
                    int y1)
{
    const size_t width = static_cast<size_t>(px.Width());
    const size_t count = static_cast<size_t>(x1 - x0);
    Color32* bytes = px.Bytes();
    if (opaque) {
        for (int y = y0; y < y1; ++y)
            FillPixels(bytes + static_cast<size_t>(y) * width + static_cast<size_t>(x0), count, solid);
        return true;
    }
    if (mode != BlendMode::Alpha)
        return false;
    for (int y = y0; y < y1; ++y)
        SolidBlendRow(bytes + static_cast<size_t>(y) * width + static_cast<size_t>(x0), count, s);
    return true;
}

#if defined(__SSE2__)
// x / 255 rounded, on eight 16-bit lanes, as Div255.
inline __m128i Div255x8(__m128i x)
{
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// One pixel's sample from two weighed texels (four 16-bit channels each) and the column's weights
// (128 - w, w) in each 32-bit lane: four 32-bit channels, as Unweigh.
inline __m128i UnweighPixel(const uint16_t* left, const uint16_t* right, __m128i weights)
{
    const __m128i l = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(left));
    const __m128i r = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(right));
    const __m128i sum = _mm_madd_epi16(_mm_unpacklo_epi16(l, r), weights);
    return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(8192)), 14);
}

// Two pixels' texels (eight 16-bit channels) tinted and blended into two target pixels.
template <BlendMode Mode> inline void BlendTwo(Color32* d, __m128i texels, __m128i tint)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = Div255x8(_mm_mullo_epi16(texels, tint));
    if constexpr (Mode == BlendMode::Opaque) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(s, zero));
        return;
    }
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // Both transparent (the space around a glyph) leaves the target as it is; both opaque in the
    // alpha blend writes the source: what the sums give, without them.
    const int transparent = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(s, alphaLanes), zero));
    if (transparent == 0xFFFF)
        return;
    if constexpr (Mode == BlendMode::Alpha) {
        const int opaque = _mm_movemask_epi8(
            _mm_cmpeq_epi16(_mm_or_si128(s, _mm_andnot_si128(alphaLanes, _mm_set1_epi16(255))), _mm_set1_epi16(255)));
        if (opaque == 0xFFFF) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(s, zero));
            return;
        }
    }
    const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)), zero);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i out;
    if constexpr (Mode == BlendMode::Additive) {
        const __m128i add = Div255x8(_mm_mullo_epi16(s, _mm_andnot_si128(alphaLanes, alpha)));
        out = _mm_add_epi16(dst, add);
    } else {
        const __m128i m =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
        const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        out = Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, m), _mm_mullo_epi16(dst, k)));
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(out, zero));
}
#endif

// Two texel rows weighed channel by channel, as Weigh, eight channels at a time where it can.
inline void WeighRows(uint16_t* out, const uint8_t* first, const uint8_t* second, size_t channels, uint32_t w)
{
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i w0 = _mm_set1_epi16(static_cast<short>(WeightOne - w)), w1 = _mm_set1_epi16(static_cast<short>(w));
    for (; k + 8 <= channels; k += 8) {
        const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + k)), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(second + k)), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_add_epi16(_mm_mullo_epi16(a, w0), _mm_mullo_epi16(b, w1)));
    }
#endif
    for (; k < channels; ++k)
        out[k] = static_cast<uint16_t>(Weigh(first[k], second[k], w));
}

// What the rows of one textured rect read and write: the first pixel of its first row and the
// pixels from one row to the next, each row's and each column's fixed axis (column texels in
// channels from the first texel any column reads), the texture from that texel on, and a row of
// weighed texels the columns read.
struct SpanRect {
    Color32* target;
    size_t stride;
    const FixedAxis* rows;
    size_t rowCount;
    const FixedAxis* columns;
    size_t count;
    const uint8_t* source;
    size_t sourceStride;
    size_t channels;
    uint16_t* weighed;
    Color32 tint;
    // Every column on a texel centre, and each reading the texel after the one before.
    bool onCentres, next;
    // Per group of four columns: whether each reads its first texel and the one after it.
    const uint8_t* adjacent;
    // Per column, four times over: its two texels' weights, 128 - w and w, as two 16-bit halves.
    const uint32_t* weights;
};

#if defined(HOUSE_RASTER_WIDE)
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x)
{
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// The first `count` (1..3) of four pixels, as a mask of 32-bit lanes.
__attribute__((target("avx2"))) inline __m128i FirstLanes(size_t count)
{
    return _mm_cmpgt_epi32(_mm_set1_epi32(static_cast<int>(count)), _mm_setr_epi32(0, 1, 2, 3));
}

// Four target pixels from sixteen 16-bit channels (pixels 0 and 1 in the low half): the bytes,
// in order; with `Masked`, only the pixels of `mask`.
template <bool Masked> __attribute__((target("avx2"))) inline void StoreFour(Color32* d, __m256i v, __m128i mask)
{
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(v, _mm256_setzero_si256()), 0x08);
    if constexpr (Masked)
        _mm_maskstore_epi32(reinterpret_cast<int*>(d), mask, _mm256_castsi256_si128(packed));
    else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(packed));
}

// Four pixels' texels tinted and blended into four target pixels, as BlendTwo does two. A white
// tint (`Tinted` off) leaves each texel as it is, as its multiply and division by 255 do. With
// `Masked`, only the pixels of `mask` are read and written; the others' texels must be zero.
// `Runs` looks for four transparent or four opaque pixels, which the sums leave as they are or
// set to the source: worth it where runs are long (a texture scaled up), not at a glyph's edges,
// where the groups alternate and the guesses miss.
template <BlendMode Mode, bool Tinted, bool Masked, bool Runs = true>
__attribute__((target("avx2"))) inline void BlendFour(Color32* d, __m256i texels, __m256i tint, __m128i mask)
{
    __m256i s = texels;
    if constexpr (Tinted)
        s = Div255x16(_mm256_mullo_epi16(texels, tint));
    if constexpr (Mode == BlendMode::Opaque) {
        StoreFour<Masked>(d, s, mask);
        return;
    }
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i all = _mm256_set1_epi16(255);
    // Every alpha zero, or (channels being at most 255) every alpha's low byte set.
    if (Runs && _mm256_testz_si256(s, alphaLanes))
        return;
    if constexpr (Mode == BlendMode::Alpha && Runs) {
        if (_mm256_testc_si256(s, _mm256_and_si256(alphaLanes, all))) {
            StoreFour<Masked>(d, s, mask);
            return;
        }
    }
    const __m128i bytes = Masked ? _mm_maskload_epi32(reinterpret_cast<const int*>(d), mask)
                                 : _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m256i dst = _mm256_cvtepu8_epi16(bytes);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i out;
    if constexpr (Mode == BlendMode::Additive) {
        out = _mm256_add_epi16(dst, Div255x16(_mm256_mullo_epi16(s, _mm256_andnot_si256(alphaLanes, alpha))));
    } else {
        const __m256i m = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, alpha), _mm256_and_si256(alphaLanes, all));
        const __m256i k = _mm256_sub_epi16(all, alpha);
        out = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s, m), _mm256_mullo_epi16(dst, k)));
    }
    StoreFour<Masked>(d, out, mask);
}

// Sixteen channels of two texel rows weighed, as Weigh.
__attribute__((target("avx2"))) inline __m256i WeighSixteen(__m128i a, __m128i b, __m256i w0, __m256i w1)
{
    return _mm256_add_epi16(_mm256_mullo_epi16(_mm256_cvtepu8_epi16(a), w0),
                            _mm256_mullo_epi16(_mm256_cvtepu8_epi16(b), w1));
}

// Two texel rows weighed channel by channel, as WeighRows, sixteen channels at a time; the last
// channels (`channels` is a multiple of four) read by mask, and `out` holds twelve more.
__attribute__((target("avx2"))) inline void WeighRowsWide(uint16_t* out, const uint8_t* first, const uint8_t* second,
                                                          size_t channels, uint32_t w)
{
    const __m256i w0 = _mm256_set1_epi16(static_cast<short>(WeightOne - w)),
                  w1 = _mm256_set1_epi16(static_cast<short>(w));
    size_t k = 0;
    for (; k + 16 <= channels; k += 16)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                            WeighSixteen(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first + k)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + k)), w0, w1));
    if (k < channels) {
        const __m128i mask = FirstLanes((channels - k) / 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                            WeighSixteen(_mm_maskload_epi32(reinterpret_cast<const int*>(first + k), mask),
                                         _mm_maskload_epi32(reinterpret_cast<const int*>(second + k), mask), w0, w1));
    }
}

// One pixel's sample from its column's two weighed texels, as Unweigh: four 32-bit channels.
__attribute__((target("avx2"))) inline __m128i UnweighColumn(const uint16_t* weighed, const FixedAxis& c)
{
    const __m128i w = _mm_set1_epi32(static_cast<int>((WeightOne - c.w) | c.w << 16));
    const __m128i l = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weighed + c.i0));
    const __m128i r = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weighed + c.i1));
    return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(l, r), w), _mm_set1_epi32(8192)), 14);
}

// Two pixels' samples from columns whose second texel follows the first in `weighed`: both
// texels a load, as UnweighColumn gives each (the first pixel in the low half).
__attribute__((target("avx2"))) inline __m256i UnweighAdjacentPair(const uint16_t* weighed, const FixedAxis& a,
                                                                   const FixedAxis& b, const uint32_t* weights)
{
    // The two texels' channels side by side: first.r, second.r, first.g, second.g, ...
    const __m256i interleave = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3,
                                                10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i texels =
        _mm256_shuffle_epi8(_mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + b.i0)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + a.i0))),
                            interleave);
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights));
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(texels, w), _mm256_set1_epi32(8192)), 14);
}

// The pixels of a textured row four at a time, the last one to three by mask. `adjacent` says
// of each group of four columns whether each column's second texel follows its first.
template <BlendMode Mode, bool Tinted>
__attribute__((target("avx2"))) inline void BlendRowWide(Color32* d, const uint16_t* weighed, const FixedAxis* columns,
                                                         size_t count, __m256i tints, const uint8_t* adjacent,
                                                         const uint32_t* weights)
{
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        if (adjacent[i / 4]) {
            const __m256i first = UnweighAdjacentPair(weighed, columns[i], columns[i + 1], weights + i * 4);
            const __m256i second = UnweighAdjacentPair(weighed, columns[i + 2], columns[i + 3], weights + i * 4 + 8);
            // The packs leave pixels 0 and 2 in the low half and 1 and 3 in the high one.
            const __m256i texels = _mm256_permute4x64_epi64(_mm256_packs_epi32(first, second), 0xD8);
            BlendFour<Mode, Tinted, false>(d + i, texels, tints, _mm_setzero_si128());
            continue;
        }
        const __m128i p0 = UnweighColumn(weighed, columns[i]), p1 = UnweighColumn(weighed, columns[i + 1]);
        const __m128i p2 = UnweighColumn(weighed, columns[i + 2]), p3 = UnweighColumn(weighed, columns[i + 3]);
        BlendFour<Mode, Tinted, false>(d + i, _mm256_set_m128i(_mm_packs_epi32(p2, p3), _mm_packs_epi32(p0, p1)), tints,
                                       _mm_setzero_si128());
    }
    if (i == count)
        return;
    const size_t left = count - i;
    __m128i p[4];
    for (size_t k = 0; k < 4; ++k)
        p[k] = k < left ? UnweighColumn(weighed, columns[i + k]) : _mm_setzero_si128();
    BlendFour<Mode, Tinted, true>(d + i, _mm256_set_m128i(_mm_packs_epi32(p[2], p[3]), _mm_packs_epi32(p[0], p[1])),
                                  tints, FirstLanes(left));
}

// Whether four texels are all transparent: they stay so tinted (the space around a glyph).
__attribute__((target("avx2"))) inline bool Transparent(__m128i four)
{
    return _mm_testz_si128(four, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// The pixels of a row on texel centres four at a time, the last one to three by mask. With
// `next`, each column reads the texel after the one before (texel for pixel): four texels a load.
template <BlendMode Mode, bool Tinted>
__attribute__((target("avx2"))) inline void
BlendTexelRowWide(Color32* d, const uint8_t* texels, const FixedAxis* columns, size_t count, __m256i tints, bool next)
{
    auto gather = [&](size_t i, size_t n) {
        uint32_t t[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < n; ++k)
            std::memcpy(&t[k], texels + columns[i + k].i0, 4);
        return _mm_setr_epi32(static_cast<int>(t[0]), static_cast<int>(t[1]), static_cast<int>(t[2]),
                              static_cast<int>(t[3]));
    };
    const uint8_t* run = texels + columns[0].i0;
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i four = next ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(run + i * 4)) : gather(i, 4);
        if (Mode == BlendMode::Opaque || !Transparent(four))
            BlendFour<Mode, Tinted, false, false>(d + i, _mm256_cvtepu8_epi16(four), tints, _mm_setzero_si128());
    }
    if (i == count)
        return;
    const __m128i mask = FirstLanes(count - i);
    const __m128i four =
        next ? _mm_maskload_epi32(reinterpret_cast<const int*>(run + i * 4), mask) : gather(i, count - i);
    if (Mode == BlendMode::Opaque || !Transparent(four))
        BlendFour<Mode, Tinted, true, false>(d + i, _mm256_cvtepu8_epi16(four), tints, mask);
}

// Every row of a textured rect with the 256-bit loops.
template <BlendMode Mode, bool Tinted> __attribute__((target("avx2"))) void DrawSpanRowsWide(const SpanRect& r)
{
    const Color32 t = r.tint;
    const __m256i tints =
        _mm256_set_epi16(t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r);
    for (size_t y = 0; y < r.rowCount; ++y) {
        const FixedAxis& row = r.rows[y];
        const uint8_t* r0 = r.source + static_cast<size_t>(row.i0) * r.sourceStride;
        Color32* d = r.target + y * r.stride;
        if (r.onCentres && row.w == 0) {
            BlendTexelRowWide<Mode, Tinted>(d, r0, r.columns, r.count, tints, r.next);
            continue;
        }
        WeighRowsWide(r.weighed, r0, r.source + static_cast<size_t>(row.i1) * r.sourceStride, r.channels, row.w);
        BlendRowWide<Mode, Tinted>(d, r.weighed, r.columns, r.count, tints, r.adjacent, r.weights);
    }
}
#endif

// One row of a textured span: each column's two weighed texels unweighed, tinted and blended,
// two pixels at a time where the target has them.
template <BlendMode Mode>
void BlendRow(Color32* d, const uint16_t* weighed, const FixedAxis* columns, size_t count, Color32 tint)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i tints = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
    for (; i + 2 <= count; i += 2) {
        const FixedAxis &c0 = columns[i], &c1 = columns[i + 1];
        const __m128i w0 = _mm_set1_epi32(static_cast<int>((WeightOne - c0.w) | c0.w << 16));
        const __m128i w1 = _mm_set1_epi32(static_cast<int>((WeightOne - c1.w) | c1.w << 16));
        const __m128i p0 = UnweighPixel(weighed + c0.i0, weighed + c0.i1, w0);
        const __m128i p1 = UnweighPixel(weighed + c1.i0, weighed + c1.i1, w1);
        BlendTwo<Mode>(d + i, _mm_packs_epi32(p0, p1), tints);
    }
#endif
    for (; i < count; ++i) {
        const FixedAxis& c = columns[i];
        const uint16_t *a = weighed + c.i0, *b = weighed + c.i1;
        const Color32 texel{Unweigh(a[0], b[0], c.w), Unweigh(a[1], b[1], c.w), Unweigh(a[2], b[2], c.w),
                            Unweigh(a[3], b[3], c.w)};
        BlendFixed(d[i], TintFixed(texel, tint), Mode);
    }
}

// One row whose pixels each fall on a texel centre (weights all zero: the sample is the texel
// itself, as Unweigh gives it), read straight from the texel row; `columns` index it in channels.
template <BlendMode Mode>
void BlendTexelRow(Color32* d, const uint8_t* texels, const FixedAxis* columns, size_t count, Color32 tint)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i tints = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
    for (; i + 2 <= count; i += 2) {
        uint32_t t0, t1;
        std::memcpy(&t0, texels + columns[i].i0, 4);
        std::memcpy(&t1, texels + columns[i + 1].i0, 4);
        const __m128i pair = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(t0)), _mm_setzero_si128());
        const __m128i second = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(t1)), _mm_setzero_si128());
        BlendTwo<Mode>(d + i, _mm_unpacklo_epi64(pair, second), tints);
    }
#endif
    for (; i < count; ++i) {
        const uint8_t* t = texels + columns[i].i0;
        BlendFixed(d[i], TintFixed({t[0], t[1], t[2], t[3]}, tint), Mode);
    }
}

// Every row of a textured rect with the loops every processor runs.
template <BlendMode Mode> void DrawSpanRows(const SpanRect& r)
{
    for (size_t y = 0; y < r.rowCount; ++y) {
        const FixedAxis& row = r.rows[y];
        const uint8_t* r0 = r.source + static_cast<size_t>(row.i0) * r.sourceStride;
        Color32* d = r.target + y * r.stride;
        if (r.onCentres && row.w == 0) {
            BlendTexelRow<Mode>(d, r0, r.columns, r.count, r.tint);
            continue;
        }
        WeighRows(r.weighed, r0, r.source + static_cast<size_t>(row.i1) * r.sourceStride, r.channels, row.w);
        BlendRow<Mode>(d, r.weighed, r.columns, r.count, r.tint);
    }
}

// A weight of a whole step on the second texel reads the second texel alone: as that texel at
// weight zero, which the loops on texel centres take. Weigh and Unweigh give the same sums.
inline void AsNextTexel(FixedAxis& a)
{
    if (a.w == WeightOne)
        a = {a.i1, a.i1, 0};
}

// Calls `draw` with the blend mode as a constant.
template <typename Draw> void WithMode(BlendMode mode, Draw&& draw)
{
    switch (mode) {
    case BlendMode::Opaque:
        draw(std::integral_constant<BlendMode, BlendMode::Opaque>{});
        break;
    case BlendMode::Additive:
        draw(std::integral_constant<BlendMode, BlendMode::Additive>{});
        break;
    case BlendMode::Alpha:
    default:
        draw(std::integral_constant<BlendMode, BlendMode::Alpha>{});
        break;
    }
}

// A textured quad square to the raster whose u follows x alone and v follows y alone, into a byte
// target without depth, in fixed point: the texel pairs and weights are worked out once per column
// and once per row, each row first weighs the two texel rows it falls between over the texels the
// columns read, then samples, tints and blends the whole span. The sums are the reference
// sample's, term for term, so the bytes are the same.
void DrawTexturedSpans(PixelBuffer& px, const Sampler& sampler, Color32 tint, BlendMode mode, const ScreenVertex& bl,
                       float dudx, float dvdy, int x0, int x1, int y0, int y1)
{
    const size_t width = static_cast<size_t>(px.Width());
    const size_t count = static_cast<size_t>(x1 - x0), rowCount = static_cast<size_t>(y1 - y0);
    thread_local std::vector<FixedAxis> columns, rows;
    thread_local std::vector<uint16_t> weighed;
    thread_local std::vector<uint8_t> adjacent;
    thread_local std::vector<uint32_t> weights;
    columns.resize(count);
    rows.resize(rowCount);
    FixedAxis* cols = columns.data();
    sampler.FixedAxes(true, bl.uv.x, dudx, bl.x, x0, count, cols);
    sampler.FixedAxes(false, bl.uv.y, dvdy, bl.y, y0, rowCount, rows.data());
    bool rowsOnCentres = true;
    for (FixedAxis& row : rows) {
        AsNextTexel(row);
        rowsOnCentres = rowsOnCentres && row.w == 0;
    }
    int lo = sampler.Width(), hi = 0;
    for (size_t i = 0; i < count; ++i) {
        AsNextTexel(cols[i]);
        lo = std::min(lo, std::min(cols[i].i0, cols[i].i1));
        hi = std::max(hi, std::max(cols[i].i0, cols[i].i1));
    }
    // Column texel indices relative to the first texel read, in channels. A column that reads one
    // texel twice weighs it whole, and one that weighs its second texel by zero may name any: the
    // one after the first (in the weighed row or the room after it), as most columns read.
    bool onCentres = true, next = true;
    for (size_t i = 0; i < count; ++i) {
        FixedAxis& c = cols[i];
        c.i0 = (c.i0 - lo) * 4;
        c.i1 = (c.i1 - lo) * 4;
        if (c.i0 == c.i1)
            c.w = 0;
        if (c.w == 0)
            c.i1 = c.i0 + 4;
        onCentres = onCentres && c.w == 0;
        next = next && c.i0 == cols[0].i0 + static_cast<int>(i) * 4;
    }
    // What the rows that weigh texels read (none, for a glyph drawn texel for pixel).
    adjacent.assign(count / 4 + 1, 1);
    weights.resize(count * 4);
    if (!(onCentres && rowsOnCentres))
        for (size_t i = 0; i < count; ++i) {
            const FixedAxis& c = cols[i];
            if (c.i1 != c.i0 + 4)
                adjacent[i / 4] = 0;
            std::fill_n(weights.data() + i * 4, 4, (WeightOne - c.w) | c.w << 16);
        }
    const size_t channels = static_cast<size_t>(hi - lo + 1) * 4;
    // Room for the wide loops' last sixteen channels and a last column's second texel.
    weighed.resize(channels + 16);
    const SpanRect r{px.Bytes() + static_cast<size_t>(y0) * width + static_cast<size_t>(x0),
                     width,
                     rows.data(),
                     rowCount,
                     cols,
                     count,
                     reinterpret_cast<const uint8_t*>(sampler.Bytes()) + static_cast<size_t>(lo) * 4,
                     static_cast<size_t>(sampler.Width()) * 4,
                     channels,
                     weighed.data(),
                     tint,
                     onCentres,
                     next,
                     adjacent.data(),
                     weights.data()};
#if defined(HOUSE_RASTER_WIDE)
    if (HasWideVectors()) {
        const bool tinted = !(tint == Color32(255, 255, 255, 255));
        WithMode(mode, [&](auto m) {
            if (tinted)
                DrawSpanRowsWide<decltype(m)::value, true>(r);
            else
                DrawSpanRowsWide<decltype(m)::value, false>(r);
        });
        return;
    }
#endif
    WithMode(mode, [&](auto m) { DrawSpanRows<decltype(m)::value>(r); });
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
    if (!tex && !floats && !useDepth && !t.reference &&
        DrawSolidSpans(px, base, solid, opaqueSolid, batch.blend, px0, px1, py0, py1))
        return true;
    std::optional<Sampler> sampler;
    if (tex)
        sampler.emplace(*tex);
    // Texels that follow the axes are drawn in fixed point, by spans or pixel by pixel.
    const bool fixedTexels = tex && !floats && !sampler->Generic() && dudy == 0 && dvdx == 0;
    if (fixedTexels && !useDepth && !t.reference) {
        DrawTexturedSpans(px, *sampler, solid, batch.blend, bl, dudx, dvdy, px0, px1, py0, py1);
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
            if (fixedTexels) {
                float cx = static_cast<float>(x) + 0.5f - bl.x;
                const Color32 texel =
                    SampleFixed(sampler->Bytes(), sampler->Width(), sampler->FixedX(bl.uv.x + dudx * cx),
                                sampler->FixedY(bl.uv.y + dvdy * cy));
                BlendFixed(px.Bytes()[index], TintFixed(texel, solid), batch.blend);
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

RectInt CoveredPixels(float minX, float minY, float maxX, float maxY)
{
    const int left = static_cast<int>(std::floor(minX)), bottom = static_cast<int>(std::floor(minY));
    const int right = static_cast<int>(std::ceil(maxX)), top = static_cast<int>(std::ceil(maxY));
    return {left, bottom, right - left, top - bottom};
}

RectInt ClipPixels(const Rect& clip)
{
    auto edge = [](float v, float open) {
        constexpr float Far = 1e8f;
        return static_cast<int>(std::ceil((std::isnan(v) ? open : std::clamp(v, -Far, Far)) - 0.5f));
    };
    const int left = edge(clip.XMin(), -1e8f), bottom = edge(clip.YMin(), -1e8f);
    const int right = edge(clip.XMax(), 1e8f), top = edge(clip.YMax(), 1e8f);
    return {left, bottom, right - left, top - bottom};
}

Color Blend(Color d, Color s, BlendMode mode) { return BlendColors(d, s, mode); }

void AllowWideVectors(bool allowed)
{
#if defined(HOUSE_RASTER_WIDE)
    s_wideAllowed = allowed;
#else
    (void)allowed;
#endif
}

void Draw(const RasterTarget& target, const DrawBatch& batch)
{
    DrawLimited(target, batch, {target.hasLimit ? &target.limit : &target.viewport, 1});
}

void DrawLimited(const RasterTarget& target, const DrawBatch& batch, std::span<const RectInt> limits)
{
    if (!target.color || target.color->Empty() || batch.indices.size() < 3)
        return;
    PixelBuffer& px = *target.color;
    RectInt scissor = target.viewport;
    int x0 = std::max(0, scissor.x), y0 = std::max(0, scissor.y);
    int x1 = std::min(px.Width(), scissor.x + scissor.width), y1 = std::min(px.Height(), scissor.y + scissor.height);
    if (batch.hasClip) {
        const RectInt clip = ClipPixels(batch.clip);
        x0 = std::max(x0, clip.x);
        y0 = std::max(y0, clip.y);
        x1 = std::min(x1, clip.x + clip.width);
        y1 = std::min(y1, clip.y + clip.height);
    }
    if (x0 >= x1 || y0 >= y1)
        return;
    scissor = {x0, y0, x1 - x0, y1 - y0};
    // The parts drawn: each limit within the scissor.
    thread_local std::vector<RectInt> parts;
    parts.clear();
    for (const RectInt& l : limits) {
        int lx0 = std::max(x0, l.x), ly0 = std::max(y0, l.y);
        int lx1 = std::min(x1, l.x + l.width), ly1 = std::min(y1, l.y + l.height);
        if (lx0 < lx1 && ly0 < ly1)
            parts.push_back({lx0, ly0, lx1 - lx0, ly1 - ly0});
    }
    if (parts.empty())
        return;

    thread_local std::vector<ScreenVertex> screen;
    screen.resize(batch.vertices.size());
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
            s.x = v.position.x;
            s.y = v.position.y;
            s.z = 0.0f;
            s.invW = 1.0f;
            s.valid = true;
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
    // Whether a primitive's vertices can reach a part: the pixels their box covers meet it; a box
    // that is not finite reaches everything.
    auto reaches = [](const ScreenVertex* const* v, size_t n, const RectInt& part) {
        float minX = v[0]->x, maxX = v[0]->x, minY = v[0]->y, maxY = v[0]->y;
        for (size_t k = 1; k < n; ++k) {
            minX = std::min(minX, v[k]->x);
            maxX = std::max(maxX, v[k]->x);
            minY = std::min(minY, v[k]->y);
            maxY = std::max(maxY, v[k]->y);
        }
        if (!(minX > -1e8f && maxX < 1e8f && minY > -1e8f && maxY < 1e8f))
            return true;
        const RectInt box = CoveredPixels(minX, minY, maxX, maxY);
        return box.x < part.x + part.width && box.x + box.width > part.x && box.y < part.y + part.height &&
               box.y + box.height > part.y;
    };
    const auto& idx = batch.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // Quads as AddQuad lays them out: (b, b+1, b+2) and (b, b+2, b+3).
        if (i + 5 < idx.size() && idx[i + 1] == idx[i] + 1 && idx[i + 2] == idx[i] + 2 && idx[i + 3] == idx[i] &&
            idx[i + 4] == idx[i] + 2 && idx[i + 5] == idx[i] + 3 && idx[i] + 3 < screen.size()) {
            const ScreenVertex* q = &screen[idx[i]];
            if (q[0].valid && q[1].valid && q[2].valid && q[3].valid) {
                const ScreenVertex* corners[] = {q, q + 1, q + 2, q + 3};
                bool rect = true, any = false;
                for (const RectInt& part : parts) {
                    if (!reaches(corners, 4, part))
                        continue;
                    any = true;
                    if (!TryDrawRectQuad(target, batch, q, part)) {
                        rect = false;
                        break;
                    }
                }
                if (rect || !any) {
                    i += 3;
                    continue;
                }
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
        const ScreenVertex* corners[] = {&a, &b, &c};
        for (const RectInt& part : parts)
            if (reaches(corners, 3, part))
                DrawTriangle(target, batch, a, b, c, scissor, part, sameColor);
    }
}

} // namespace Engine::Rasterizer

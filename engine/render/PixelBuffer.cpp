/*
 * Keeps a grid of pixels as bytes or floats and fills, samples, copies and rescales it. The
 * storage kind decides which of the two vectors holds the pixels; the other stays empty. Reset
 * sizes the grid through ResetUnset and then fills it, since new elements start without a value.
 * Resample copies through CopyBlock when the sizes agree; otherwise it calls Sample for each
 * target pixel, which wraps its coordinates before reading.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

// The buffer's allocator leaves new pixels unconstructed, and the code here writes them as raw
// memory. Both rest on the colour types staying trivial.
static_assert(std::is_trivially_copyable_v<Color32> && std::is_trivially_destructible_v<Color32>);
static_assert(std::is_trivially_copyable_v<Color> && std::is_trivially_destructible_v<Color>);

PixelBuffer::PixelBuffer(int width, int height, Storage storage, Color fill) { Reset(width, height, storage, fill); }

void PixelBuffer::Reset(int width, int height, Storage storage, Color fill)
{
    ResetUnset(width, height, storage);
    Fill(fill);
}

void PixelBuffer::ResetUnset(int width, int height, Storage storage)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    // Set before the resize below, because IsFloat reads it to choose the vector.
    m_storage = storage;
    // Emptying both first leaves nothing to carry over if the resize has to reallocate, and drops
    // the pixels of the other storage kind.
    m_bytes.clear();
    m_floats.clear();
    if (IsFloat())
        m_floats.resize(PixelCount());
    else
        m_bytes.resize(PixelCount());
}

void PixelBuffer::Fill(Color c)
{
    if (IsFloat()) {
        std::fill(m_floats.begin(), m_floats.end(), c);
        return;
    }
    FillPixels(m_bytes.data(), m_bytes.size(), Color32(c));
}

void FillPixels(Color32* first, size_t count, Color32 value)
{
    if constexpr (sizeof(wchar_t) == sizeof(Color32)) {
        // The C library's wide-character fill sets 32-bit words with its widest stores, and long
        // runs with string stores that skip reading the lines they write: about twice as fast as
        // a loop of 128-bit stores, on a screen and on an interface rect's rows alike.
        wchar_t word;
        // The pixel's bytes are copied as they lie in memory, so the channel order survives
        // whatever the byte order of the machine.
        std::memcpy(&word, &value, sizeof word);
        std::wmemset(reinterpret_cast<wchar_t*>(first), word, count);
        return;
    }
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels a store: a fill of pixel structs goes one pixel at a time.
    uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), four);
#endif
    // Finishes what the four-pixel stores left: of 10 pixels they set 0 to 7, and this sets 8 and
    // 9. Without SSE2 it fills the whole run.
    std::fill(first + i, first + count, value);
}

void PixelBuffer::FillRect(RectInt rect, Color c)
{
    int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    // The far edges are exclusive: in a buffer 10 wide, x -2 with width 5 fills columns 0 to 2.
    int x1 = std::min(m_width, rect.x + rect.width), y1 = std::min(m_height, rect.y + rect.height);
    // Also catches negative sizes, which would turn into a huge span in the unsigned conversion
    // below.
    if (x0 >= x1 || y0 >= y1)
        return;
    // The first row is filled and the others copied from it: a block copy of a row writes memory
    // faster than a fill loop does.
    const size_t span = static_cast<size_t>(x1 - x0);
    if (IsFloat()) {
        Color* first = m_floats.data() + Index(x0, y0);
        std::fill_n(first, span, c);
        for (int y = y0 + 1; y < y1; ++y)
            std::memcpy(m_floats.data() + Index(x0, y), first, span * sizeof(Color));
    } else {
        Color32* first = m_bytes.data() + Index(x0, y0);
        std::fill_n(first, span, Color32(c));
        for (int y = y0 + 1; y < y1; ++y)
            std::memcpy(m_bytes.data() + Index(x0, y), first, span * sizeof(Color32));
    }
}

int PixelBuffer::WrapCoordinate(int v, int size, TextureWrapMode mode)
{
    // Keeps the remainders below from dividing by zero. The 0 returned is not a readable pixel, so
    // callers must rule out an empty buffer themselves.
    if (size <= 0)
        return 0;
    switch (mode) {
    case TextureWrapMode::Repeat: {
        int r = v % size;
        // The remainder takes the sign of v, so for size 4 a v of -1 gives -1 and is moved up to
        // 3.
        return r < 0 ? r + size : r;
    }
    case TextureWrapMode::Mirror: {
        int period = size * 2;
        int r = v % period;
        if (r < 0)
            r += period;
        // The second half of the period runs backwards and the edge pixel repeats: for size 4, 3
        // and 4 both give 3, 5 gives 2, and -1 gives 0.
        return r < size ? r : period - 1 - r;
    }
    case TextureWrapMode::MirrorOnce: {
        // Reflects once about the left edge, then clamps: for size 4, -1 gives 0, -3 gives 2, and
        // -9 gives 3.
        int m = v < 0 ? -v - 1 : v;
        return std::clamp(m, 0, size - 1);
    }
    case TextureWrapMode::Clamp:
    default:
        return std::clamp(v, 0, size - 1);
    }
}

Color PixelBuffer::Sample(float u, float v, FilterMode filter, TextureWrapMode wrap) const
{
    // White leaves a colour multiplied by the sample unchanged.
    if (Empty())
        return Color::White();
    // Moves pixel centres onto whole numbers: at width 4, u 0.5 gives 1.5, an even mix of pixels 1
    // and 2.
    float fx = u * static_cast<float>(m_width) - 0.5f;
    float fy = v * static_cast<float>(m_height) - 0.5f;
    // Every other filter takes the four-pixel mix below, so Trilinear gives the same result as
    // Bilinear here.
    if (filter == FilterMode::Point) {
        int x = WrapCoordinate(static_cast<int>(std::floor(fx + 0.5f)), m_width, wrap);
        int y = WrapCoordinate(static_cast<int>(std::floor(fy + 0.5f)), m_height, wrap);
        return Get(x, y);
    }
    float flx = std::floor(fx), fly = std::floor(fy);
    float tx = fx - flx, ty = fy - fly;
    // Each neighbour is wrapped on its own, so Repeat blends across the seam: at width 4, u 0
    // mixes pixels 3 and 0 evenly.
    int x0 = WrapCoordinate(static_cast<int>(flx), m_width, wrap);
    int x1 = WrapCoordinate(static_cast<int>(flx) + 1, m_width, wrap);
    int y0 = WrapCoordinate(static_cast<int>(fly), m_height, wrap);
    int y1 = WrapCoordinate(static_cast<int>(fly) + 1, m_height, wrap);
    Color a = Get(x0, y0), b = Get(x1, y0), c = Get(x0, y1), d = Get(x1, y1);
    auto mix = [](Color p, Color q, float t) {
        return Color(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t);
    };
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

void PixelBuffer::CopyBlock(const PixelBuffer& source, RectInt from, int toX, int toY)
{
    // Whole rows of the same storage copy as memory.
    if (IsFloat() == source.IsFloat() && from.x >= 0 && toX >= 0 && from.x + from.width <= source.m_width &&
        toX + from.width <= m_width && from.width > 0) {
        // The columns are already known to fit both buffers, so only rows are checked. The memory
        // copy needs source and target spans that do not overlap.
        for (int y = 0; y < from.height; ++y) {
            int sy = from.y + y, dy = toY + y;
            if (sy < 0 || sy >= source.m_height || dy < 0 || dy >= m_height)
                continue;
            if (IsFloat())
                std::memcpy(&m_floats[Index(toX, dy)], &source.m_floats[source.Index(from.x, sy)],
                            static_cast<size_t>(from.width) * sizeof(Color));
            else
                std::memcpy(&m_bytes[Index(toX, dy)], &source.m_bytes[source.Index(from.x, sy)],
                            static_cast<size_t>(from.width) * sizeof(Color32));
        }
        return;
    }
    // Blocks that cross a side edge or change storage go pixel by pixel. A skipped pixel does not
    // shift the others: from x -1 to x 0 with width 3, targets 1 and 2 receive source 0 and 1.
    for (int y = 0; y < from.height; ++y) {
        int sy = from.y + y, dy = toY + y;
        if (sy < 0 || sy >= source.m_height || dy < 0 || dy >= m_height)
            continue;
        for (int x = 0; x < from.width; ++x) {
            int sx = from.x + x, dx = toX + x;
            if (sx < 0 || sx >= source.m_width || dx < 0 || dx >= m_width)
                continue;
            // Matching storage copies the stored value as it is; only mixed storage goes through a
            // colour conversion.
            if (IsFloat() && source.IsFloat())
                m_floats[Index(dx, dy)] = source.m_floats[source.Index(sx, sy)];
            else if (!IsFloat() && !source.IsFloat())
                m_bytes[Index(dx, dy)] = source.m_bytes[source.Index(sx, sy)];
            else
                Set(dx, dy, source.Get(sx, sy));
        }
    }
}

void PixelBuffer::Resample(const PixelBuffer& source, FilterMode filter)
{
    // At equal sizes every sample would fall on a pixel centre, so a plain copy serves for any
    // filter.
    if (source.m_width == m_width && source.m_height == m_height) {
        CopyBlock(source, {0, 0, m_width, m_height}, 0, 0);
        return;
    }
    // Each target pixel samples the source at its own centre. Shrinking 8 pixels to 2, target 0
    // has u 0.25 and mixes source pixels 1 and 2 alone, so 0 and 3 add nothing. An empty source
    // gives white throughout.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(m_width);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(m_height);
            Set(x, y, source.Sample(u, v, filter, TextureWrapMode::Clamp));
        }
}

} // namespace Engine

#pragma once

// The pixel store behind every texture: a width x height grid with row 0 at the bottom, kept as
// byte colours (8-bit formats) or float colours (half and float formats). Textures add format
// rules on top (an RGB texture has no alpha, a half texture rounds to half precision); the
// rasterizer reads and writes this store directly.

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Engine {

enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

namespace Detail {
// Leaves elements made without a value unset (the colour types are trivially copyable and
// destructible), so a buffer about to be written whole is not first filled; copies and fills
// construct as usual.
template <typename T> struct UnsetAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <typename U> UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <typename U> void construct(U*) noexcept {}
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
} // namespace Detail

// Sets `count` byte pixels from `first` on to `value`.
void FillPixels(Color32* first, size_t count, Color32 value);

class PixelBuffer {
public:
    enum class Storage { Bytes, Floats };

    PixelBuffer() = default;
    PixelBuffer(int width, int height, Storage storage, Color fill = Color::Clear());

    // Sizes below zero read as zero. Every pixel becomes `fill`.
    void Reset(int width, int height, Storage storage, Color fill = Color::Clear());
    // The same with the pixels left unset, for a caller that writes every one of them next.
    void ResetUnset(int width, int height, Storage storage);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Storage GetStorage() const { return m_storage; }
    bool IsFloat() const { return m_storage == Storage::Floats; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    size_t PixelCount() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

    // Coordinates must be inside; callers check or wrap first.
    Color Get(int x, int y) const
    {
        size_t i = Index(x, y);
        if (IsFloat())
            return m_floats[i];
        const Color32 c = m_bytes[i];
        constexpr float k = 1.0f / 255.0f;
        return {c.r * k, c.g * k, c.b * k, c.a * k};
    }
    Color32 Get32(int x, int y) const
    {
        size_t i = Index(x, y);
        return IsFloat() ? Color32(m_floats[i]) : m_bytes[i];
    }
    void Set(int x, int y, Color c)
    {
        size_t i = Index(x, y);
        if (IsFloat())
            m_floats[i] = c;
        else
            m_bytes[i] = Color32(c);
    }
    void Set32(int x, int y, Color32 c)
    {
        size_t i = Index(x, y);
        if (IsFloat())
            m_floats[i] = c;
        else
            m_bytes[i] = c;
    }
    void Fill(Color c);
    // Fills the rectangle, clipped to the buffer.
    void FillRect(RectInt rect, Color c);

    // Wraps or clamps integer coordinates into the buffer.
    static int WrapCoordinate(int v, int size, TextureWrapMode mode);
    // Samples at normalised coordinates (0,0 bottom left, 1,1 top right) with pixel centres at
    // half steps, as a GPU would.
    Color Sample(float u, float v, FilterMode filter, TextureWrapMode wrap) const;

    // Copies a block; parts outside either buffer are skipped.
    void CopyBlock(const PixelBuffer& source, RectInt from, int toX, int toY);
    // Resamples the whole of `source` onto the whole of this buffer.
    void Resample(const PixelBuffer& source, FilterMode filter);

    Color32* Bytes() { return m_bytes.data(); }
    const Color32* Bytes() const { return m_bytes.data(); }
    Color* Floats() { return m_floats.data(); }
    const Color* Floats() const { return m_floats.data(); }
    size_t SizeInBytes() const { return IsFloat() ? m_floats.size() * sizeof(Color) : m_bytes.size() * 4; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_width) + x; }

    int m_width = 0;
    int m_height = 0;
    Storage m_storage = Storage::Bytes;
    std::vector<Color32, Detail::UnsetAllocator<Color32>> m_bytes;
    std::vector<Color, Detail::UnsetAllocator<Color>> m_floats;
};

} // namespace Engine

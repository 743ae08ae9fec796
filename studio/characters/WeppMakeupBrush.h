#pragma once

// What the texture painters stamp with: a mask (a grid of alpha values), a brush (a mask with a
// stamp size, a stroke spacing and a mix colour), a pattern (a grid of colours stretched over the
// texture or over each stamp) and a canvas layer (one colour grid of the painted texture's size,
// ordered by its id). Plain values owned by whoever makes them; a paint kit only refers to the
// current ones. Grids are row-major with row 0 at the texture's v = 0 edge.

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Texture;
}

namespace Quorvane {

class WeppMakeupMask {
public:
    // A null texture gives a 1 x 1 mask of alpha 255.
    explicit WeppMakeupMask(const Engine::Texture* texture);
    // Keeps the alphas; the height is their count / width (0 for width 0).
    WeppMakeupMask(std::vector<uint8_t> alphas, int width);

    void SetMask(const Engine::Texture* texture);

    int MaskWidth() const { return mMaskWidth; }
    int MaskHeight() const { return mMaskHeight; }
    const std::vector<uint8_t>& MaskAlphas() const { return mMaskAlphas; }

protected:
    int mMaskWidth = 0;
    int mMaskHeight = 0;
    std::vector<uint8_t> mMaskAlphas;
};

// Spacing is kept within [size / 8, size] per axis and never below 1; setting the size clamps it
// again. Each size component is at least 1 and a stamp is centred on its painted point.
class WeppMakeupBrush : public WeppMakeupMask {
public:
    // (128, 128, 128, 255): the float grey 0.5 in bytes.
    static constexpr Engine::Color32 DefaultMixColor{128, 128, 128, 255};

    WeppMakeupBrush(const Engine::Texture* texture, Engine::Vector2 size, Engine::Color32 color,
                    Engine::Vector2 spacing);
    WeppMakeupBrush(const Engine::Texture* texture, Engine::Vector2 size, Engine::Color32 color);
    explicit WeppMakeupBrush(const Engine::Texture* texture);
    WeppMakeupBrush(std::vector<uint8_t> alphas, int width, Engine::Vector2 size, Engine::Color32 color,
                    Engine::Vector2 spacing);
    WeppMakeupBrush(std::vector<uint8_t> alphas, int width, Engine::Vector2 size, Engine::Color32 color);
    WeppMakeupBrush(std::vector<uint8_t> alphas, int width);

    Engine::Vector2 Size() const { return mSize; }
    void SetSize(Engine::Vector2 size);
    void SetSize(float size) { SetSize(Engine::Vector2(size, size)); }
    Engine::Vector2 Extents() const { return mExtents; }
    Engine::Vector2 PointMaxSpacing() const { return mMaxSpacing; }
    void SetPointMaxSpacing(Engine::Vector2 spacing);

    Engine::Color32 MixColor = DefaultMixColor;

private:
    void Setup(Engine::Vector2 size, Engine::Color32 color, Engine::Vector2 spacing);
    void ClampSpacing();

    Engine::Vector2 mSize{1, 1};
    Engine::Vector2 mExtents{0.5f, 0.5f};
    Engine::Vector2 mMaxSpacing{1, 1};
};

class WeppMakeupPattern {
public:
    enum class FillMode : int32_t {
        // Stretched over the whole painted texture.
        CanvasArea = 0,
        // Stretched over each stamp.
        BrushArea = 1,
    };

    WeppMakeupPattern(const Engine::Texture* texture, FillMode mode);

    // A null texture gives a 1 x 1 pattern of opaque white.
    void SetPatternMask(const Engine::Texture* texture);

    int MaskWidth() const { return mMaskWidth; }
    int MaskHeight() const { return mMaskHeight; }
    const std::vector<Engine::Color32>& PatternPixels() const { return mMaskPixels; }

    FillMode PatternFillMode = FillMode::CanvasArea;

private:
    int mMaskWidth = 0;
    int mMaskHeight = 0;
    std::vector<Engine::Color32> mMaskPixels;
};

class WeppMakeupCanvasLayer {
public:
    WeppMakeupCanvasLayer(int id, int pixelCount);

    // Every pixel transparent black.
    void Reset();
    // The same at another pixel count (the painted texture changed size).
    void Reset(int pixelCount);
    // 1 against null, else the order of the ids: sorting puts lower ids first.
    int CompareTo(const WeppMakeupCanvasLayer* other) const;

    int PixelCount() const { return mPixelCount; }

    int LayerId = 0;
    std::vector<Engine::Color32> LayerPixels;

private:
    int mPixelCount = 0;
};

// A texture's pixels as 32-bit colours, row 0 first; empty for null.
std::vector<Engine::Color32> ReadPixels32(const Engine::Texture* texture);

} // namespace Quorvane

/*
 * Holds the pixel grids that make-up painting stamps with and paints into. Masks and patterns
 * built from a texture copy its pixels through ReadPixels32 and keep no pointer to it. The brush
 * constructors all end in Setup, and later changes of size or spacing go through ClampSpacing, so
 * the spacing limits hold after each of these calls. A canvas layer just stores colours, which
 * Reset sizes and empties.
 */
#include "studio/characters/WeppMakeupBrush.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Quorvane {

std::vector<Engine::Color32> ReadPixels32(const Engine::Texture* texture)
{
    std::vector<Engine::Color32> out;
    if (!texture)
        return out;
    const Engine::PixelBuffer& pixels = texture->Pixels();
    // Byte pixels are copied as they stand; float pixels are converted one by one through a
    // Color32 constructor, so callers get one format either way.
    if (!pixels.IsFloat()) {
        out.assign(pixels.Bytes(), pixels.Bytes() + pixels.PixelCount());
        return out;
    }
    out.reserve(pixels.PixelCount());
    for (size_t i = 0; i < pixels.PixelCount(); ++i)
        out.emplace_back(pixels.Floats()[i]);
    return out;
}

WeppMakeupMask::WeppMakeupMask(const Engine::Texture* texture) { SetMask(texture); }

// The height is computed before the alphas are moved away, which relies on mMaskAlphas being
// declared last in the class. The division drops a partial row: 10 alphas at width 4 give height
// 2, while all 10 stay stored.
WeppMakeupMask::WeppMakeupMask(std::vector<uint8_t> alphas, int width)
    : mMaskWidth(width), mMaskHeight(width > 0 ? static_cast<int>(alphas.size()) / width : 0),
      mMaskAlphas(std::move(alphas))
{
}

void WeppMakeupMask::SetMask(const Engine::Texture* texture)
{
    if (!texture) {
        mMaskWidth = 1;
        mMaskHeight = 1;
        mMaskAlphas.assign(1, 255);
        return;
    }
    mMaskWidth = texture->Width();
    mMaskHeight = texture->Height();
    const std::vector<Engine::Color32> pixels = ReadPixels32(texture);
    mMaskAlphas.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), mMaskAlphas.begin(), [](Engine::Color32 c) { return c.a; });
}

WeppMakeupBrush::WeppMakeupBrush(const Engine::Texture* texture, Engine::Vector2 size, Engine::Color32 color,
                                 Engine::Vector2 spacing)
    : WeppMakeupMask(texture)
{
    Setup(size, color, spacing);
}

WeppMakeupBrush::WeppMakeupBrush(const Engine::Texture* texture, Engine::Vector2 size, Engine::Color32 color)
    : WeppMakeupBrush(texture, size, color, size * 0.5f)
{
}

// The base part is built first, so the mask dimensions are known here. A null texture gives size 1
// x 1, whose half spacing of 0.5 is raised to 1.
WeppMakeupBrush::WeppMakeupBrush(const Engine::Texture* texture) : WeppMakeupMask(texture)
{
    const Engine::Vector2 size(static_cast<float>(mMaskWidth), static_cast<float>(mMaskHeight));
    Setup(size, DefaultMixColor, size * 0.5f);
}

WeppMakeupBrush::WeppMakeupBrush(std::vector<uint8_t> alphas, int width, Engine::Vector2 size, Engine::Color32 color,
                                 Engine::Vector2 spacing)
    : WeppMakeupMask(std::move(alphas), width)
{
    Setup(size, color, spacing);
}

WeppMakeupBrush::WeppMakeupBrush(std::vector<uint8_t> alphas, int width, Engine::Vector2 size, Engine::Color32 color)
    : WeppMakeupBrush(std::move(alphas), width, size, color, size * 0.5f)
{
}

WeppMakeupBrush::WeppMakeupBrush(std::vector<uint8_t> alphas, int width) : WeppMakeupMask(std::move(alphas), width)
{
    const Engine::Vector2 size(static_cast<float>(mMaskWidth), static_cast<float>(mMaskHeight));
    Setup(size, DefaultMixColor, size * 0.5f);
}

// SetPointMaxSpacing would not do here: it would clamp against the initial 1 x 1 size and cut a
// spacing of 8, meant for size 16, down to 1.
void WeppMakeupBrush::Setup(Engine::Vector2 size, Engine::Color32 color, Engine::Vector2 spacing)
{
    // The spacing first, so that the size clamps it.
    mMaxSpacing = spacing;
    SetSize(size);
    MixColor = color;
}

void WeppMakeupBrush::SetSize(Engine::Vector2 size)
{
    mSize = Engine::Vector2(std::max(size.x, 1.0f), std::max(size.y, 1.0f));
    mExtents = mSize * 0.5f;
    ClampSpacing();
}

void WeppMakeupBrush::SetPointMaxSpacing(Engine::Vector2 spacing)
{
    mMaxSpacing = spacing;
    ClampSpacing();
}

// The floor of 1 comes last and cannot exceed the size, which SetSize keeps at 1 or more. For size
// 16, spacing 20 becomes 16 and 1 becomes 2; for size 4, 0.1 becomes 0.5 and then 1. The result
// overwrites the request, so enlarging the brush later does not bring an earlier spacing back.
void WeppMakeupBrush::ClampSpacing()
{
    auto clamp = [](float spacing, float size) {
        if (spacing > size)
            spacing = size;
        else if (spacing < size * 0.125f)
            spacing = size * 0.125f;
        return spacing < 1.0f ? 1.0f : spacing;
    };
    mMaxSpacing = Engine::Vector2(clamp(mMaxSpacing.x, mSize.x), clamp(mMaxSpacing.y, mSize.y));
}

WeppMakeupPattern::WeppMakeupPattern(const Engine::Texture* texture, FillMode mode)
{
    SetPatternMask(texture);
    PatternFillMode = mode;
}

void WeppMakeupPattern::SetPatternMask(const Engine::Texture* texture)
{
    if (!texture) {
        mMaskWidth = 1;
        mMaskHeight = 1;
        mMaskPixels.assign(1, Engine::Color32(255, 255, 255, 255));
        return;
    }
    mMaskWidth = texture->Width();
    mMaskHeight = texture->Height();
    mMaskPixels = ReadPixels32(texture);
}

WeppMakeupCanvasLayer::WeppMakeupCanvasLayer(int id, int pixelCount) : LayerId(id), mPixelCount(pixelCount) { Reset(); }

void WeppMakeupCanvasLayer::Reset()
{
    // A negative count is taken as 0; cast to size_t as it is, it would ask for a huge buffer.
    LayerPixels.assign(static_cast<size_t>(std::max(mPixelCount, 0)), Engine::Color32(0, 0, 0, 0));
}

void WeppMakeupCanvasLayer::Reset(int pixelCount)
{
    mPixelCount = pixelCount;
    Reset();
}

int WeppMakeupCanvasLayer::CompareTo(const WeppMakeupCanvasLayer* other) const
{
    if (!other)
        return 1;
    return LayerId < other->LayerId ? -1 : (LayerId > other->LayerId ? 1 : 0);
}

} // namespace Quorvane

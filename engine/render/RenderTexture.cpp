/*
 * Holds a render texture's settings, pixels and depth values from construction to destruction.
 * Size, depth and format are plain settings until Create() allocates pixels from them, and stay
 * locked until Release() gives the pixels up. Depth is handled lazily: a clear of the whole buffer
 * only sets a flag, which DepthBuffer() turns into real values, while a clear of part of it writes
 * at once unless that flag is already set. The active target and the temporary pool belong to
 * RenderSystem, and the static functions reach them there.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace Engine {

// Create() gives the listed formats float storage and the others bytes. A format added to the enum
// but not listed here therefore falls to bytes.
bool IsFloatFormat(RenderTextureFormat f)
{
    switch (f) {
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR:
    case RenderTextureFormat::ARGB64:
    case RenderTextureFormat::ARGBFloat:
    case RenderTextureFormat::RGFloat:
    case RenderTextureFormat::RGHalf:
    case RenderTextureFormat::RFloat:
    case RenderTextureFormat::RHalf:
    case RenderTextureFormat::Depth:
    case RenderTextureFormat::Shadowmap:
        return true;
    default:
        return false;
    }
}

// Negative sizes become 0, which is accepted here and refused later by Create().
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_depth(std::max(0, depth)), m_format(format)
{
    SetWrapMode(TextureWrapMode::Clamp);
}

// RenderSystem takes render textures by raw pointer, as in SetActiveTarget, so it is told when one
// goes away.
RenderTexture::~RenderTexture() { RenderSystem::ForgetTexture(this); }

void RenderTexture::SetWidth(int width)
{
    if (m_created) {
        Debug::LogError("RenderTexture '" + Name() + "': the size of a created render texture cannot change");
        return;
    }
    m_width = std::max(0, width);
}

void RenderTexture::SetHeight(int height)
{
    if (m_created) {
        Debug::LogError("RenderTexture '" + Name() + "': the size of a created render texture cannot change");
        return;
    }
    m_height = std::max(0, height);
}

void RenderTexture::SetDepth(int depth)
{
    if (m_created) {
        Debug::LogError("RenderTexture '" + Name() + "': the depth of a created render texture cannot change");
        return;
    }
    m_depth = std::max(0, depth);
}

void RenderTexture::SetFormat(RenderTextureFormat format)
{
    if (m_created) {
        Debug::LogError("RenderTexture '" + Name() + "': the format of a created render texture cannot change");
        return;
    }
    m_format = format;
}

bool RenderTexture::IsPowerOfTwo() const
{
    // A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64. Zero
    // would pass that test, hence v > 0.
    auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    return pow2(m_width) && pow2(m_height);
}

bool RenderTexture::Create()
{
    // A second call keeps the pixels already drawn.
    if (m_created)
        return true;
    if (m_width <= 0 || m_height <= 0) {
        Debug::LogError("RenderTexture '" + Name() + "': cannot create a render texture of size " +
                        std::to_string(m_width) + "x" + std::to_string(m_height));
        return false;
    }
    MutablePixels().Reset(m_width, m_height,
                          IsFloatFormat(m_format) ? PixelBuffer::Storage::Floats : PixelBuffer::Storage::Bytes,
                          Color::Clear());
    // The depth buffer is made, all far, when it is first asked for: a texture drawn only by lists
    // that never test depth (a 2D screen) never holds one.
    m_depthClearPending = m_depth > 0;
    m_created = true;
    return true;
}

void RenderTexture::Release()
{
    if (!m_created)
        return;
    MutablePixels().Reset(0, 0, m_pixels.GetStorage());
    m_depthBuffer.clear();
    m_depthBuffer.shrink_to_fit();
    m_depthClearPending = false;
    // From here the setters work again, and the next EnsureCreated() allocates with the new
    // settings.
    m_created = false;
}

void RenderTexture::EnsureCreated()
{
    if (!m_created)
        Create();
}

void RenderTexture::ClearDepth()
{
    // A texture not yet created needs no flag, since Create() sets it when there is depth.
    if (m_depth > 0 && m_created)
        m_depthClearPending = true;
}

void RenderTexture::ClearDepth(RectInt rect)
{
    if (m_depth <= 0 || !m_created)
        return;
    const int width = Width(), height = Height();
    const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    // Clipped to half-open ranges. With a width of 100, a rect at x 90 that is 20 wide gives x0 =
    // 90 and x1 = 100, so row 2 fills 10 values from index 290.
    const int x1 = std::min(width, rect.x + rect.width), y1 = std::min(height, rect.y + rect.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    if (x0 == 0 && y0 == 0 && x1 == width && y1 == height) {
        m_depthClearPending = true;
        return;
    }
    // A whole clear is still waiting, so the rect will be far anyway. The buffer may also be empty
    // at this point, with nothing to write into.
    if (m_depthClearPending)
        return;
    for (int y = y0; y < y1; ++y)
        std::fill_n(m_depthBuffer.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * width + x0), x1 - x0,
                    1.0f);
}

void RenderTexture::ResolveDepthClear()
{
    m_depthClearPending = false;
    // Makes the buffer on its first use, and fills it in place after.
    m_depthBuffer.assign(m_pixels.PixelCount(), 1.0f);
}

Color RenderTexture::GetPixel(int x, int y) const
{
    if (!m_created || x < 0 || y < 0 || x >= Width() || y >= Height())
        return Color::Clear();
    return m_pixels.Get(x, y);
}

RenderTexture* RenderTexture::Active() { return RenderSystem::ActiveTarget(); }
void RenderTexture::SetActive(RenderTexture* texture) { RenderSystem::SetActiveTarget(texture); }

const Texture* RenderTexture::ActiveOrScreen()
{
    if (RenderTexture* active = Active()) {
        // A target set active before its first draw has no pixels yet, so they are made before a
        // reader gets it.
        active->EnsureCreated();
        return active;
    }
    return RenderSystem::ScreenBuffer();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                           int antiAliasing)
{
    return RenderSystem::GetTemporary(width, height, depth, format, antiAliasing);
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) { RenderSystem::ReleaseTemporary(texture); }

size_t RenderTexture::TemporaryCount() { return RenderSystem::TemporaryCount(); }

} // namespace Engine

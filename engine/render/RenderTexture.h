#pragma once

// A texture that cameras and blits draw into, with an optional depth buffer. Its pixels exist
// once it is created (explicitly, or by the first draw into it) and go with Release().
// Temporary render textures come from a pool: GetTemporary hands out a free one of the same
// description or makes one, ReleaseTemporary gives it back, and ones unused for a few frames
// are dropped. One render texture at a time is the active target that ReadPixels reads from;
// with none active, reads go to the screen buffer.

#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

// Numbered as game code stores them.
enum class RenderTextureFormat : int {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGB64 = 10,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
};

class RenderTexture : public Texture {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.RenderTexture";
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    // Size and format can change only while not created; a change afterwards is refused.
    void SetWidth(int width);
    void SetHeight(int height);
    int ConfiguredWidth() const { return m_width; }
    int ConfiguredHeight() const { return m_height; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    RenderTextureFormat Format() const { return m_format; }
    void SetFormat(RenderTextureFormat format);
    int AntiAliasing() const { return m_antiAliasing; }
    void SetAntiAliasing(int samples) { m_antiAliasing = samples < 1 ? 1 : samples; }
    bool UseMipMap() const { return m_useMipMap; }
    void SetUseMipMap(bool use) { m_useMipMap = use; }
    bool IsPowerOfTwo() const;
    bool IsTemporary() const { return m_temporary; }

    bool Create();
    void Release();
    bool IsCreated() const { return m_created; }
    // Creates it when needed, for a draw.
    void EnsureCreated();
    void DiscardContents() {}

    // The depth buffer (1 is far), one value per pixel; empty when the texture has no depth or is
    // not created. It is made on its first use, all far.
    std::vector<float>& DepthBuffer()
    {
        if (m_depthClearPending)
            ResolveDepthClear();
        return m_depthBuffer;
    }
    bool HasDepthBuffer() const { return m_depth > 0; }
    // Every depth value (or those in `rect`, clipped to the texture) back to far. A clear of the
    // whole buffer is only noted, and written when the buffer is next asked for, so a render that
    // never tests depth does not pay for it.
    void ClearDepth();
    void ClearDepth(RectInt rect);

    // Reads one pixel, for tests and tools (game code reads through Texture2D.ReadPixels).
    Color GetPixel(int x, int y) const;

    static RenderTexture* Active();
    // Null makes the screen buffer the target again.
    static void SetActive(RenderTexture* texture);
    // The active render texture, or the screen buffer when none is active.
    static const Texture* ActiveOrScreen();

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                                       int antiAliasing = 1);
    static void ReleaseTemporary(RenderTexture* texture);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) { ReleaseTemporary(texture.get()); }
    // Temporaries in the pool, in use or free.
    static size_t TemporaryCount();

private:
    friend class RenderSystem;

    bool m_created = false;
    bool m_temporary = false;
    int m_width;
    int m_height;
    int m_depth;
    RenderTextureFormat m_format;
    int m_antiAliasing = 1;
    bool m_useMipMap = false;
    std::vector<float> m_depthBuffer;
    bool m_depthClearPending = false;

    void ResolveDepthClear();
};

bool IsFloatFormat(RenderTextureFormat format);

} // namespace Engine

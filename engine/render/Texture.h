#pragma once

// Base of the CPU textures: 2D textures with pixels set by code or read from image files, and
// render textures that cameras draw into. Textures are shared resources, held by std::shared_ptr;
// they carry the resource path they were loaded from (empty for textures made in code).

#include "engine/render/PixelBuffer.h"

#include <cstdint>
#include <string>

namespace Engine {

class Texture {
public:
    Texture();
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int64_t InstanceId() const { return m_instanceId; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Resource path (without extension) of a loaded texture; empty otherwise.
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    Vector2 TexelSize() const;

    FilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode) { m_filterMode = mode; }
    TextureWrapMode WrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }
    int AnisoLevel() const { return m_anisoLevel; }
    void SetAnisoLevel(int level) { m_anisoLevel = level; }
    virtual int MipmapCount() const { return 1; }

    // The pixels as drawn; the rasterizer reads and writes these directly.
    const PixelBuffer& Pixels() const { return m_pixels; }
    PixelBuffer& MutablePixels()
    {
        ++m_version;
        return m_pixels;
    }
    // Changes each time the pixels may have been written, so a pass can tell whether it drew.
    uint64_t Version() const { return m_version; }
    void MarkWritten() { ++m_version; }

    // Bilinear (or point, by the filter mode) sample at normalised coordinates.
    Color Sample(float u, float v) const { return m_pixels.Sample(u, v, m_filterMode, m_wrapMode); }

protected:
    PixelBuffer m_pixels;

private:
    int64_t m_instanceId;
    std::string m_name;
    std::string m_resourcePath;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    int m_anisoLevel = 1;
    uint64_t m_version = 0;
};

} // namespace Engine

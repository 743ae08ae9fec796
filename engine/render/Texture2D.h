#pragma once

// A 2D texture whose pixels live on the CPU: made in code with a size and a format, or decoded
// from PNG/JPEG bytes. Pixels are read and written one at a time or in blocks, as float or byte
// colours; the format rules apply on write (RGB24 keeps no alpha, Alpha8 keeps only alpha, the
// half format rounds to half precision, byte formats clamp to 0..1, scale by 255 and round half
// to even). Apply() is the upload step: it changes nothing here except that a texture made
// unreadable refuses later pixel reads and writes (with an error), while it still draws.

#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

// Numbered as game code stores them.
enum class TextureFormat : int {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    DXT1 = 10,
    DXT5 = 12,
    RGBA4444 = 13,
    BGRA32 = 14,
    RHalf = 15,
    RGHalf = 16,
    RGBAHalf = 17,
    RFloat = 18,
    RGFloat = 19,
    RGBAFloat = 20,
    ETC_RGB4 = 34,
    ETC2_RGB = 45,
    ETC2_RGBA8 = 47,
    ASTC_4x4 = 48,
    ASTC_6x6 = 50,
};

bool IsCompressedFormat(TextureFormat format);
bool IsFloatFormat(TextureFormat format);
bool HasAlphaChannel(TextureFormat format);

class RenderTexture;

class Texture2D : public Texture {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.Texture2D";
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    ~Texture2D() override;

    TextureFormat Format() const { return m_format; }
    int MipmapCount() const override { return m_mipCount; }
    bool IsReadable() const { return m_readable; }

    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> GetPixels32() const;

    void SetPixel(int x, int y, Color color);
    // Whole texture; the list must hold Width() * Height() colours, row by row from the bottom.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
    // Every pixel to one colour.
    void Fill(Color color);

    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size (and format); the content becomes clear black.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    // Copies a rectangle of the active render target (the screen buffer when none is active) to
    // (destX, destY) of this texture. Parts outside either are skipped.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    // A new width x height texture (as the constructor makes it) that has then read `source` of
    // the active target to its lower-left corner. When the read covers the whole texture no pixel
    // is written twice: the texture is not first cleared.
    static std::shared_ptr<Texture2D> FromActiveTarget(int width, int height, TextureFormat format, bool mipChain,
                                                       Rect source);

    // Replaces size and pixels with a decoded PNG or JPEG; false, and unchanged, on bad data.
    bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // A new texture with the same size, format and pixels.
    std::shared_ptr<Texture2D> Clone() const;

    // A readable RGBA32 texture decoded from an image file; null, with an error, on failure.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::filesystem::path& file);
    // The same from bytes in memory (a download, a resource). `name` is used in messages.
    static std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, const std::string& name = {});

    // Shared 4x4 textures of one colour.
    static const std::shared_ptr<Texture2D>& WhiteTexture();
    static const std::shared_ptr<Texture2D>& BlackTexture();
    static const std::shared_ptr<Texture2D>& GrayTexture();

private:
    bool CheckReadable(const char* operation) const;
    bool CheckWritable(const char* operation) const;
    void ReadOpaqueBytes(const PixelBuffer& source, RectInt block, int destX, int destY);
    static RectInt SourceBlock(Rect source);
    Color Conform(Color c) const;
    static int MipCountFor(int width, int height, bool mipChain);

    TextureFormat m_format;
    int m_mipCount = 1;
    bool m_readable = true;
};

} // namespace Engine

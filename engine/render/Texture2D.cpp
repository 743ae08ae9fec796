/*
 * Holds a texture's pixels in the CPU buffer m_pixels and turns every format into one of two
 * storage kinds, bytes or floats, chosen by IsFloatFormat. Pixel reads pass CheckReadable and
 * pixel writes pass CheckWritable first, so a refused call logs an error and changes nothing.
 * Written colours then go through Conform, which reduces them to what the format keeps, except on
 * paths where the bytes can be stored directly. ReadPixels and FromActiveTarget fill a texture
 * from the active render target, while LoadImage replaces format, size and pixels together. Code
 * that changes the size has to recompute m_mipCount as well, since the buffer doesn't do it.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
// Rounds a float to the nearest half-precision value (round half to even), as a half texture
// stores it. Out-of-range values become infinities, tiny ones flush through the subnormals.
float QuantizeHalf(float value)
{
    // NaN and infinities pass through unchanged; the bit arithmetic below assumes a finite value.
    if (!std::isfinite(value))
        return value;
    uint32_t bits = std::bit_cast<uint32_t>(value);
    uint32_t sign = bits & 0x80000000u;
    float magnitude = std::fabs(value);
    // 65520 lies halfway between 65504, the largest finite half, and 65536. The tie goes to
    // infinity, while 65519 still rounds down to 65504.
    if (magnitude >= 65520.0f)
        return std::bit_cast<float>(sign | 0x7F800000u);
    // Below 2^-14, the smallest normal half, the spacing is fixed, so the value is rounded as a
    // count of 2^-24 steps instead of by mantissa bits.
    if (magnitude < 6.103515625e-05f) {
        // Subnormal halves are multiples of 2^-24.
        float q = std::nearbyint(magnitude * 16777216.0f) / 16777216.0f;
        // The sign is put back last because q came from the magnitude; a tiny negative value
        // therefore ends as -0, not +0.
        return sign ? -q : q;
    }
    // Keep 10 mantissa bits, rounding half to even.
    uint32_t mag = bits & 0x7FFFFFFFu;
    // The lowest mantissa bit that is kept decides ties. With dropped bits 0x1000 (exactly half)
    // and lsb 0, the sum is 0x1FFF and nothing carries; with lsb 1 it is 0x2000 and the kept part
    // goes up to even. A carry out of the mantissa raises the exponent, which is the correct next
    // value.
    uint32_t lsb = (mag >> 13) & 1u;
    mag += 0x0FFFu + lsb;
    mag &= ~0x1FFFu;
    return std::bit_cast<float>(sign | mag);
}

bool InsideBlock(int x, int y, int w, int h, int width, int height)
{
    // A block may touch the far edge: in a width of 4, x 2 with w 2 passes and x 3 with w 2 fails.
    // Zero-sized blocks pass, so callers must cope with no pixels.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= width && y + h <= height;
}

std::shared_ptr<Texture2D> MakeSolid(Color c, const char* name)
{
    auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    t->Fill(c);
    t->SetName(name);
    return t;
}
} // namespace

// A format listed here refuses pixel writes through CheckWritable. A new block-compressed format
// has to be added, because the default treats it as writable.
bool IsCompressedFormat(TextureFormat f)
{
    switch (f) {
    case TextureFormat::DXT1:
    case TextureFormat::DXT5:
    case TextureFormat::ETC_RGB4:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::ASTC_4x4:
    case TextureFormat::ASTC_6x6:
        return true;
    default:
        return false;
    }
}

// Half formats count as float too: they are stored as full floats, and Conform does the rounding
// to half precision.
bool IsFloatFormat(TextureFormat f)
{
    switch (f) {
    case TextureFormat::RHalf:
    case TextureFormat::RGHalf:
    case TextureFormat::RGBAHalf:
    case TextureFormat::RFloat:
    case TextureFormat::RGFloat:
    case TextureFormat::RGBAFloat:
        return true;
    default:
        return false;
    }
}

// Decides the starting colour of new pixels and whether a PNG gets four channels or three.
// Unlisted formats, Alpha8 among them, count as having alpha.
bool HasAlphaChannel(TextureFormat f)
{
    switch (f) {
    case TextureFormat::RGB24:
    case TextureFormat::RGB565:
    case TextureFormat::DXT1:
    case TextureFormat::ETC_RGB4:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::RHalf:
    case TextureFormat::RGHalf:
    case TextureFormat::RFloat:
    case TextureFormat::RGFloat:
        return false;
    default:
        return true;
    }
}

int Texture2D::MipCountFor(int width, int height, bool mipChain)
{
    if (!mipChain)
        return 1;
    // The lower bound of 1 gives an empty texture one level. Otherwise the count is the bit width
    // of the longer side: 256x64 gives 9 levels (256 down to 1), and 5x3 gives 3 (5, 2, 1).
    int largest = std::max(1, std::max(width, height));
    return std::bit_width(static_cast<unsigned>(largest));
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : m_format(format)
{
    if (width < 0 || height < 0)
        Debug::LogError("Texture2D: negative size " + std::to_string(width) + "x" + std::to_string(height) +
                        "; made empty");
    m_pixels.Reset(width, height, IsFloatFormat(format) ? PixelBuffer::Storage::Floats : PixelBuffer::Storage::Bytes,
                   HasAlphaChannel(format) ? Color::Clear() : Color::Black());
    m_mipCount = MipCountFor(width, height, mipChain);
}

Texture2D::~Texture2D() = default;

bool Texture2D::CheckReadable(const char* operation) const
{
    if (m_readable)
        return true;
    Debug::LogError(std::string("Texture '") + Name() + "' is not readable; " + operation + " refused");
    return false;
}

bool Texture2D::CheckWritable(const char* operation) const
{
    // Readability is tested first, so an unreadable compressed texture logs one error, not two.
    // Losing readability thus blocks writes as well as reads.
    if (!CheckReadable(operation))
        return false;
    if (IsCompressedFormat(m_format)) {
        Debug::LogError(std::string("Texture '") + Name() + "' has a compressed format; " + operation + " refused");
        return false;
    }
    return true;
}

// What this format keeps of a colour.
Color Texture2D::Conform(Color c) const
{
    switch (m_format) {
    case TextureFormat::Alpha8:
        // Colour is replaced by white and alpha is snapped to a multiple of 1/255, the precision
        // of a byte.
        return Color(1, 1, 1, Color32::FromFloat(c.a) / 255.0f);
    case TextureFormat::RGB24:
    case TextureFormat::RGB565:
        // Only alpha changes here; RGB565 colours are not cut to 5 or 6 bits by this step.
        c.a = 1;
        return c;
    case TextureFormat::RHalf:
    case TextureFormat::RGHalf:
    case TextureFormat::RGBAHalf:
        c = Color(QuantizeHalf(c.r), QuantizeHalf(c.g), QuantizeHalf(c.b), QuantizeHalf(c.a));
        // Breaks out instead of returning, so that RHalf and RGHalf still lose their unused
        // channels below.
        break;
    default:
        break;
    }
    // One- and two-channel formats read back 0 in the missing colours and 1 in alpha, so (0.2,
    // 0.4, 0.6, 0.5) becomes (0.2, 0, 0, 1) in RFloat.
    if (m_format == TextureFormat::RHalf || m_format == TextureFormat::RFloat)
        c = Color(c.r, 0, 0, 1);
    else if (m_format == TextureFormat::RGHalf || m_format == TextureFormat::RGFloat)
        c = Color(c.r, c.g, 0, 1);
    return c;
}

Color Texture2D::GetPixel(int x, int y) const
{
    // An empty texture returns before the wrapping, which needs a size to wrap within. Coordinates
    // outside the texture are wrapped by the wrap mode, not refused as in GetPixels.
    if (!CheckReadable("GetPixel") || m_pixels.Empty())
        return Color::Clear();
    return m_pixels.Get(PixelBuffer::WrapCoordinate(x, Width(), WrapMode()),
                        PixelBuffer::WrapCoordinate(y, Height(), WrapMode()));
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    if (!CheckReadable("GetPixelBilinear"))
        return Color::Clear();
    return m_pixels.Sample(u, v, FilterMode::Bilinear, WrapMode());
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, Width(), Height()); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const
{
    std::vector<Color> out;
    if (!CheckReadable("GetPixels"))
        return out;
    if (!InsideBlock(x, y, w, h, Width(), Height())) {
        Debug::LogError("Texture2D.GetPixels: block outside the texture '" + Name() + "'");
        return out;
    }
    // Both factors are widened before multiplying, so a large block can't overflow int.
    out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Row by row with x running fastest: in a block 3 wide, column 1 of row 2 is element 7.
    // SetPixels reads its list in the same order, so a block can be read, changed and written
    // back.
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            out.push_back(m_pixels.Get(x + col, y + row));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    std::vector<Color32> out;
    if (!CheckReadable("GetPixels32"))
        return out;
    out.reserve(m_pixels.PixelCount());
    // Byte storage already holds Color32 values and is copied whole; float storage has to be
    // converted pixel by pixel.
    if (!m_pixels.IsFloat())
        out.assign(m_pixels.Bytes(), m_pixels.Bytes() + m_pixels.PixelCount());
    else
        for (size_t i = 0; i < m_pixels.PixelCount(); ++i)
            out.emplace_back(m_pixels.Floats()[i]);
    return out;
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    if (!CheckWritable("SetPixel") || m_pixels.Empty())
        return;
    MutablePixels().Set(PixelBuffer::WrapCoordinate(x, Width(), WrapMode()),
                        PixelBuffer::WrapCoordinate(y, Height(), WrapMode()), Conform(color));
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, Width(), Height(), colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors)
{
    if (!CheckWritable("SetPixels"))
        return;
    // The block test must come first: it rules out negative w and h, which would turn into huge
    // numbers in the size_t casts. Surplus colours are ignored, and too few refuse the call before
    // any pixel is written.
    if (!InsideBlock(x, y, w, h, Width(), Height()) ||
        colors.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Debug::LogError("Texture2D.SetPixels: block outside the texture '" + Name() + "' or too few colours");
        return;
    }
    PixelBuffer& px = MutablePixels();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            px.Set(x + col, y + row, Conform(colors[static_cast<size_t>(row) * w + col]));
}

void Texture2D::SetPixels32(std::span<const Color32> colors) { SetPixels32(0, 0, Width(), Height(), colors); }

void Texture2D::SetPixels32(int x, int y, int w, int h, std::span<const Color32> colors)
{
    if (!CheckWritable("SetPixels32"))
        return;
    if (!InsideBlock(x, y, w, h, Width(), Height()) ||
        colors.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Debug::LogError("Texture2D.SetPixels32: block outside the texture '" + Name() + "' or too few colours");
        return;
    }
    PixelBuffer& px = MutablePixels();
    // These formats keep all four bytes as given, and the channel order in their names doesn't
    // affect the storage here. The rest convert to Color and pass through Conform.
    bool direct =
        m_format == TextureFormat::RGBA32 || m_format == TextureFormat::ARGB32 || m_format == TextureFormat::BGRA32;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            Color32 c = colors[static_cast<size_t>(row) * w + col];
            if (direct)
                px.Set32(x + col, y + row, c);
            else
                px.Set(x + col, y + row, Conform(c));
        }
}

void Texture2D::Fill(Color color)
{
    if (!CheckWritable("Fill"))
        return;
    // One conformed colour serves all pixels, so the format rules are applied once.
    MutablePixels().Fill(Conform(color));
}

// Passing false for makeNoLongerReadable doesn't bring readability back; within this class only
// LoadImage sets the flag to true again. The mip argument has no effect.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable)
{
    MarkWritten();
    if (makeNoLongerReadable)
        m_readable = false;
}

// Whether the texture has a mip chain isn't stored separately: a level count above 1 stands for
// it.
bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, m_format, m_mipCount > 1); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain)
{
    // Refused before any member changes, so the old format and pixels survive. Readability is
    // neither required nor altered by this method.
    if (width < 0 || height < 0) {
        Debug::LogError("Texture2D.Reinitialize: negative size refused");
        return false;
    }
    m_format = format;
    MutablePixels().Reset(width, height,
                          IsFloatFormat(format) ? PixelBuffer::Storage::Floats : PixelBuffer::Storage::Bytes,
                          HasAlphaChannel(format) ? Color::Clear() : Color::Black());
    m_mipCount = MipCountFor(width, height, mipChain);
    return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/)
{
    if (!CheckWritable("ReadPixels"))
        return;
    const Texture* from = RenderTexture::ActiveOrScreen();
    if (!from) {
        Debug::LogError("Texture2D.ReadPixels: nothing to read from");
        return;
    }
    const RectInt block = SourceBlock(source);
    PixelBuffer& px = MutablePixels();
    const PixelBuffer& src = from->Pixels();
    // Conform would return colours unchanged for these formats, so the whole block can be copied
    // without visiting it pixel by pixel.
    bool direct = m_format == TextureFormat::RGBA32 || m_format == TextureFormat::ARGB32 ||
                  m_format == TextureFormat::BGRA32 || m_format == TextureFormat::RGBAFloat;
    if (direct) {
        px.CopyBlock(src, block, destX, destY);
        return;
    }
    // The word-wise copy works on Color32 data, so both buffers must be in byte storage. An RGB24
    // read from a float target takes the loop below.
    if (m_format == TextureFormat::RGB24 && !px.IsFloat() && !src.IsFloat()) {
        ReadOpaqueBytes(src, block, destX, destY);
        return;
    }
    // Handles the formats that need Conform. Each pixel is clipped against both source and
    // destination, so an offset on either side only skips pixels and never shifts the rest.
    for (int y = 0; y < block.height; ++y) {
        int sy = block.y + y, dy = destY + y;
        if (sy < 0 || sy >= src.Height() || dy < 0 || dy >= px.Height())
            continue;
        for (int x = 0; x < block.width; ++x) {
            int sx = block.x + x, dx = destX + x;
            if (sx < 0 || sx >= src.Width() || dx < 0 || dx >= px.Width())
                continue;
            px.Set(dx, dy, Conform(src.Get(sx, sy)));
        }
    }
}

RectInt Texture2D::SourceBlock(Rect source)
{
    // The origin is floored, not truncated, so x -0.5 becomes -1 and not 0. Sizes are rounded,
    // halves away from zero: 10.5 becomes 11. ReadPixels and FromActiveTarget must share this
    // rule, or the coverage test would judge another block than the one copied.
    return {static_cast<int>(std::floor(source.x)), static_cast<int>(std::floor(source.y)),
            static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
}

std::shared_ptr<Texture2D> Texture2D::FromActiveTarget(int width, int height, TextureFormat format, bool mipChain,
                                                       Rect source)
{
    const Texture* from = RenderTexture::ActiveOrScreen();
    const RectInt block = SourceBlock(source);
    // True only if the read will write every pixel, since the buffer is then left unset. With a
    // target 6 wide, a texture 4 wide fits at block.x 2 (2 + 4 = 6) but not at 3. No target or a
    // compressed format makes ReadPixels refuse, so both are excluded.
    const bool coversAll = from && !IsCompressedFormat(format) && width >= 0 && height >= 0 && block.x >= 0 &&
                           block.y >= 0 && block.width >= width && block.height >= height &&
                           block.x + width <= from->Width() && block.y + height <= from->Height();
    std::shared_ptr<Texture2D> texture;
    if (coversAll) {
        // Built at 0x0 so that the constructor has nothing to fill. The mip count it computes
        // belongs to that empty size and is worked out again below.
        texture = std::make_shared<Texture2D>(0, 0, format, mipChain);
        texture->m_pixels.ResetUnset(
            width, height, IsFloatFormat(format) ? PixelBuffer::Storage::Floats : PixelBuffer::Storage::Bytes);
        texture->m_mipCount = MipCountFor(width, height, mipChain);
    } else {
        texture = std::make_shared<Texture2D>(width, height, format, mipChain);
    }
    // ReadPixels looks up the active target again, so nothing between the coverage test and this
    // call may change the target.
    texture->ReadPixels(source, 0, 0);
    return texture;
}

// Needs byte storage on both sides, which ReadPixels has tested. It also called MutablePixels
// beforehand, which is why m_pixels is used directly here.
void Texture2D::ReadOpaqueBytes(const PixelBuffer& src, RectInt block, int destX, int destY)
{
    // Byte colours as they are, alpha made opaque: whole clipped rows at a time.
    PixelBuffer& px = m_pixels;
    int sx = block.x, dx = destX, width = block.width;
    // A negative start on one side moves the other side by the same amount and shortens the run.
    // With sx -2, dx 1 and width 5, the copy starts at source 0 and destination 3 with width 3.
    if (sx < 0) {
        dx -= sx;
        width += sx;
        sx = 0;
    }
    if (dx < 0) {
        sx -= dx;
        width += dx;
        dx = 0;
    }
    // Clips the right edge against both buffers. The result can be zero or negative when the block
    // lies wholly outside, hence the test that follows.
    width = std::min({width, src.Width() - sx, px.Width() - dx});
    if (width <= 0)
        return;
    // The mask is taken from the bytes of an opaque black Color32, so it hits the alpha byte
    // whatever the field order or endianness. This relies on Color32 being four bytes.
    const Color32 opaque(0, 0, 0, 255);
    uint32_t alphaBits;
    std::memcpy(&alphaBits, &opaque, sizeof alphaBits);
    for (int y = 0; y < block.height; ++y) {
        const int sy = block.y + y, dy = destY + y;
        if (sy < 0 || sy >= src.Height() || dy < 0 || dy >= px.Height())
            continue;
        const Color32* from = src.Bytes() + static_cast<size_t>(sy) * static_cast<size_t>(src.Width()) + sx;
        Color32* to = px.Bytes() + static_cast<size_t>(dy) * static_cast<size_t>(px.Width()) + dx;
        // OR with the mask sets alpha to 255 and leaves the colour bits alone. Going through
        // memcpy avoids reading Color32 objects as uint32_t, which the aliasing rules forbid.
        for (int x = 0; x < width; ++x) {
            uint32_t word;
            std::memcpy(&word, &from[x], sizeof word);
            word |= alphaBits;
            std::memcpy(static_cast<void*>(&to[x]), &word, sizeof word);
        }
    }
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable)
{
    std::string error;
    // Decoding comes before any member is touched, so bad data leaves the texture as it was.
    auto image = ImageCodec::Decode(bytes, &error);
    if (!image) {
        Debug::LogError("Texture2D.LoadImage: '" + Name() + "' could not be decoded (" + error + ")");
        return false;
    }
    // As Reinitialize to the image's size and a byte format, without filling pixels that the copy
    // writes every one of next.
    m_format = image->channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    PixelBuffer& px = MutablePixels();
    px.ResetUnset(image->width, image->height, PixelBuffer::Storage::Bytes);
    // The old count is read on the right before it is overwritten, so a texture with a mip chain
    // keeps one at the new size.
    m_mipCount = MipCountFor(image->width, image->height, m_mipCount > 1);
    // Loading works on a texture that was made unreadable and makes it readable again, unless
    // markNonReadable asks otherwise below.
    m_readable = true;
    // The length comes from the decoded list, which must hold exactly width * height Color32
    // values, for three-channel images too.
    std::memcpy(px.Bytes(), image->pixels.data(), image->pixels.size() * sizeof(Color32));
    if (markNonReadable)
        m_readable = false;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    if (!CheckReadable("EncodeToPNG"))
        return {};
    auto pixels = GetPixels32();
    // Pixels are passed as Color32 in either case; the last argument sets how many channels are
    // written. Float textures have already been reduced to bytes by GetPixels32.
    auto png = ImageCodec::EncodePng(Width(), Height(), pixels, HasAlphaChannel(m_format) ? 4 : 3);
    if (png.empty())
        Debug::LogError("Texture2D.EncodeToPNG: '" + Name() + "' could not be encoded");
    return png;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    if (!CheckReadable("EncodeToJPG"))
        return {};
    auto pixels = GetPixels32();
    return ImageCodec::EncodeJpg(Width(), Height(), pixels, quality);
}

std::shared_ptr<Texture2D> Texture2D::Clone() const
{
    // Starts empty because the buffer is assigned whole next; the mip count must then be copied,
    // as 0x0 gives 1. Copying m_pixels directly also lets an unreadable texture be cloned, and the
    // clone is unreadable too. Any new member of the class has to be added here.
    auto copy = std::make_shared<Texture2D>(0, 0, m_format, m_mipCount > 1);
    copy->m_pixels = m_pixels;
    copy->m_mipCount = m_mipCount;
    copy->m_readable = m_readable;
    copy->SetName(Name());
    copy->SetFilterMode(GetFilterMode());
    copy->SetWrapMode(WrapMode());
    return copy;
}

std::shared_ptr<Texture2D> Texture2D::DecodeImage(std::span<const uint8_t> bytes, const std::string& name)
{
    // The format is only a placeholder: LoadImage switches to RGB24 for a three-channel image. The
    // name is set before loading so that a decoding error can mention it.
    auto texture = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32, false);
    texture->SetName(name);
    if (!texture->LoadImage(bytes))
        return nullptr;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::filesystem::path& file)
{
    // Held, not copied: a bundle's image is decoded from the bundle's own bytes.
    auto bytes = Files::HoldBytes(file);
    if (!bytes)
        return nullptr;
    // The held bytes must stay alive until decoding ends, since only a view of them is passed on.
    // The texture is named after the file without folder or extension: "icons/box.png" gives
    // "box".
    return DecodeImage(bytes->bytes, file.stem().string());
}

const std::shared_ptr<Texture2D>& Texture2D::WhiteTexture()
{
    // Made on first use and then shared by all callers, so writing to it or changing its settings
    // affects everyone who holds it. The same goes for the black and grey textures.
    static const std::shared_ptr<Texture2D> t = MakeSolid(Color::White(), "white");
    return t;
}

const std::shared_ptr<Texture2D>& Texture2D::BlackTexture()
{
    static const std::shared_ptr<Texture2D> t = MakeSolid(Color::Black(), "black");
    return t;
}

const std::shared_ptr<Texture2D>& Texture2D::GrayTexture()
{
    static const std::shared_ptr<Texture2D> t = MakeSolid(Color(0.5f, 0.5f, 0.5f, 1), "grey");
    return t;
}

} // namespace Engine

/*
 * Compiles the stb implementations into this translation unit, which must be the only one to
 * define their IMPLEMENTATION macros, and wraps them for memory buffers only. Decoding widens any
 * file to four channels and flips its rows into Color32 pixels. Encoding goes the other way: Valid
 * checks the input, Interleave flips and packs the rows, and stb hands the finished bytes to
 * AppendBytes. Failures come back as an empty result, never as partial data.
 */
#include "engine/render/ImageCodec.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#endif
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <climits>

namespace Engine::ImageCodec {

std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error)
{
    // stb takes the length as an int, so a larger span must be turned away before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        if (error)
            *error = bytes.empty() ? "no image data" : "image data too large";
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb return RGBA whatever the file holds, while `channels` still receives
    // the file's own count. A grey file therefore gives channels = 1 but four bytes per pixel
    // here.
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        if (error)
            *error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    image.channels = channels;
    image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Flips the rows: with h = 3, output row 0 reads file row 2 and output row 2 reads file
        // row 0.
        const unsigned char* row = data + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        Color32* out = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x)
            out[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    // stb owns this allocation, so it goes back through stb once the pixels are copied out.
    stbi_image_free(data);
    return image;
}

namespace {
// The write callback for stb, which may call it several times for one image; each piece goes on
// the end of the vector passed as `context`.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Top-row-first interleaved channels, as the file formats store them.
std::vector<uint8_t> Interleave(int width, int height, std::span<const Color32> pixels, int channels)
{
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * channels);
    for (int y = 0; y < height; ++y) {
        const Color32* row = pixels.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        uint8_t* out = raw.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * channels;
        for (int x = 0; x < width; ++x) {
            out[x * channels] = row[x].r;
            out[x * channels + 1] = row[x].g;
            out[x * channels + 2] = row[x].b;
            if (channels == 4)
                out[x * channels + 3] = row[x].a;
        }
    }
    return raw;
}

// The signs are tested first, so the casts to size_t never see a negative number. A span longer
// than the image passes, and the extra pixels are ignored.
bool Valid(int width, int height, std::span<const Color32> pixels)
{
    return width > 0 && height > 0 && pixels.size() >= static_cast<size_t>(width) * static_cast<size_t>(height);
}
} // namespace

std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels, int channels)
{
    std::vector<uint8_t> out;
    if (!Valid(width, height, pixels))
        return out;
    // Any count other than 3 becomes 4, so asking for 1 still writes RGBA.
    channels = channels == 3 ? 3 : 4;
    auto raw = Interleave(width, height, pixels, channels);
    // The last argument is the row stride in bytes; Interleave leaves no padding, so it is exactly
    // width * channels. A failed write may have appended some bytes already, hence the clear.
    if (!stbi_write_png_to_func(&AppendBytes, &out, width, height, channels, raw.data(), width * channels))
        out.clear();
    return out;
}

std::vector<uint8_t> EncodeJpg(int width, int height, std::span<const Color32> pixels, int quality)
{
    std::vector<uint8_t> out;
    if (!Valid(width, height, pixels))
        return out;
    auto raw = Interleave(width, height, pixels, 3);
    // Out-of-range quality is pulled in rather than refused: 0 encodes as 1 and 150 as 100.
    if (!stbi_write_jpg_to_func(&AppendBytes, &out, width, height, 3, raw.data(), std::clamp(quality, 1, 100)))
        out.clear();
    return out;
}

} // namespace Engine::ImageCodec

#pragma once

// PNG and JPEG decoding and PNG/JPEG encoding, over the stb image library. Images cross this
// boundary as byte colours with row 0 at the bottom, the texture convention; the codec flips the
// rows of the files, which store the top row first.

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::ImageCodec {

struct Image {
    int width = 0;
    int height = 0;
    // Channels in the file: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
    int channels = 4;
    std::vector<Color32> pixels;
};

// Decodes PNG, JPEG (and the other formats stb reads). Nothing, with `error` set, on bad data.
std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Encodes pixels (row 0 at the bottom) as PNG with 3 or 4 channels. Empty on failure.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels, int channels = 4);
// Encodes as baseline JPEG with quality 1..100 (clamped); the alpha channel is dropped.
std::vector<uint8_t> EncodeJpg(int width, int height, std::span<const Color32> pixels, int quality = 75);

} // namespace Engine::ImageCodec

/*
 * Turns sound files into clips that hold a length and a format but no samples. The loader
 * registered at start-up passes a path to LoadClipFile, which reads the whole file and picks a
 * parser by extension. Both parsers finish in AudioClip::Create, so a clip from either form meets
 * the same last checks. The resource path is set only after parsing has succeeded.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Little-endian: bytes 44 AC 00 00 read as 0xAC44, 44100. The caller must have checked that four
// bytes exist at `at`. Widening before the shift keeps a high top byte out of the sign bit of an
// int.
uint32_t ReadU32(std::span<const uint8_t> b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

std::shared_ptr<AudioClip> ParseDescription(const std::string& text, const std::string& name)
{
    auto data = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, text that fails to parse gives a discarded value, which is no object
    // and so is refused here.
    if (!data.is_object() || !data.contains("length") || !data["length"].is_number())
        return nullptr;
    int frequency = JsonValue(data, "frequency", 44100);
    int channels = JsonValue(data, "channels", 2);
    double length = data["length"].get<double>();
    if (length < 0 || frequency <= 0)
        return nullptr;
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 1.26 s at 44100 Hz gives
    // 55566.
    return AudioClip::Create(name, static_cast<int64_t>(length * frequency + 0.5), channels, frequency);
}

const bool s_loaders = [] {
    Resources::RegisterLoader<AudioClip>({".wav", ".clip"},
                                         [](const std::filesystem::path& file) { return Audio::LoadClipFile(file); });
    return true;
}();

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int64_t lengthSamples, int channels, int frequency)
{
    // A length of 0 passes. Refusing a frequency of 0 matters because Length() divides by it.
    if (frequency <= 0 || lengthSamples < 0 || channels <= 0) {
        Debug::LogError("AudioClip '" + name + "': frequency, channels and length must be positive");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_samples = lengthSamples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    return clip;
}

namespace Audio {

std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string name)
{
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return nullptr;
    int channels = 0, frequency = 0, bitsPerSample = 0;
    size_t at = 12;
    // Each chunk is a four-byte id, a four-byte size and the body; unknown ids are stepped over.
    while (at + 8 <= bytes.size()) {
        std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 4));
        uint32_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            uint16_t format = ReadU16(bytes, body);
            if (format != 1 && format != 3 && format != 0xFFFE)
                return nullptr; // compressed
            channels = ReadU16(bytes, body + 2);
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
            bitsPerSample = ReadU16(bytes, body + 14);
        } else if (id == "data") {
            // Also refuses a data chunk that comes before any usable "fmt " chunk, as the three
            // values are then still 0. Passing means at least one byte per sample, so `frame`
            // below cannot be 0.
            if (channels <= 0 || frequency <= 0 || bitsPerSample <= 0 || bitsPerSample % 8 != 0)
                return nullptr;
            // A truncated file counts only the bytes it has.
            uint64_t available = std::min<uint64_t>(size, bytes.size() - body);
            uint64_t frame = static_cast<uint64_t>(channels) * (bitsPerSample / 8);
            // 16-bit stereo has 4-byte frames, so 176400 bytes make 44100 frames; a partial last
            // frame is dropped.
            return AudioClip::Create(std::move(name), static_cast<int64_t>(available / frame), channels, frequency);
        }
        // Chunk bodies are padded to an even size: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> LoadClipFile(const std::filesystem::path& file)
{
    auto bytes = Files::ReadAllBytes(file);
    if (!bytes)
        return nullptr;
    std::string name = file.stem().string();
    std::shared_ptr<AudioClip> clip = file.extension() == ".wav"
                                          ? ParseWav(*bytes, name)
                                          : ParseDescription(std::string(bytes->begin(), bytes->end()), name);
    if (!clip) {
        Debug::LogError("Audio: " + file.string() +
                        " is not a sound this engine reads (PCM WAV or a clip description)");
        return nullptr;
    }
    clip->SetResourcePath(Resources::PathOf(file));
    return clip;
}

} // namespace Audio

} // namespace Engine

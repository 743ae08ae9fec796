#pragma once

// A sound as the engine knows it without a device: its length and format, no samples. Clips are
// shared resources (std::shared_ptr), loaded by resource path from either
//   * a WAV file (".wav"): the RIFF header gives the sample rate, the channels and, from the size
//     of the data chunk, the length; or
//   * a clip description of ours (".clip"): {"length": 1.26, "frequency": 44100, "channels": 2}.
// Both loaders are registered with Resources at start-up; LoadClipFile reads one file directly.

#include "engine/resources/ResourceFieldCodec.h"
#include "engine/scene/FieldCodec.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class AudioClip {
public:
    // A clip of `lengthSamples` sample frames; a frequency of 0 or less is refused (null, error).
    static std::shared_ptr<AudioClip> Create(std::string name, int64_t lengthSamples, int channels, int frequency);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The resource path it was loaded from ("Sounds/click"); empty for clips made in code.
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    // Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(m_samples) / m_frequency); }
    int64_t Samples() const { return m_samples; }
    int Channels() const { return m_channels; }
    int Frequency() const { return m_frequency; }

private:
    std::string m_name;
    std::string m_resourcePath;
    int64_t m_samples = 0;
    int m_channels = 1;
    int m_frequency = 44100;
};

namespace Audio {
// Reads a ".wav" or ".clip" file; null, with an error naming the file, when it is not one.
std::shared_ptr<AudioClip> LoadClipFile(const std::filesystem::path& file);
// Parses WAV bytes; null when they are not a PCM or float RIFF/WAVE file with a data chunk.
std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string name);
} // namespace Audio

// Clip fields in scene and template files are resource paths.
template <> struct FieldCodec<std::shared_ptr<AudioClip>> : detail::ResourcePathCodec<AudioClip, AudioClip> {
};

} // namespace Engine

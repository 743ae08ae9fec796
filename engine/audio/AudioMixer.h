#pragma once

// A mixer: a tree of named groups that audio sources send their output to, and exposed
// parameters that code sets by name. Loaded by resource path from a ".mixer" file of ours:
//   {"groups": [{"name": "Master", "volume": 0, "children": [{"name": "Music"}, {"name": "Main"}]}],
//    "exposed": {"MusicVolume": 0}}
// Volumes are in decibels (0 is unchanged, -80 is silent). A group knows its mixer weakly, so a
// source that keeps a group does not keep the mixer alive.

#include "engine/resources/ResourceFieldCodec.h"
#include "engine/scene/FieldCodec.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return m_name; }
    // Names from the root group down, joined by '/' ("Master/Music").
    const std::string& Path() const { return m_path; }
    std::shared_ptr<AudioMixer> Mixer() const { return m_mixer.lock(); }
    AudioMixerGroup* Parent() const { return m_parent; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Children() const { return m_children; }
    float VolumeDecibels() const { return m_volume; }
    void SetVolumeDecibels(float db) { m_volume = db; }
    // The linear gain of this group and its parents together.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    std::string m_name;
    std::string m_path;
    std::weak_ptr<AudioMixer> m_mixer;
    AudioMixerGroup* m_parent = nullptr;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_children;
    float m_volume = 0;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);
    // Builds a mixer from the file form above; null, with an error naming `source`, when malformed.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& data, std::string name, std::string_view source);

    const std::string& Name() const { return m_name; }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    // Adds a group under `parent` (under no parent: a root group); the new group.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // Groups whose path contains `subPath`, breadth first ("Music" finds "Master/Music").
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // Exposed parameters. Setting or reading a name that is not exposed fails.
    void ExposeParameter(std::string name, float value = 0);
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the value it was exposed with.
    bool ClearFloat(std::string_view name);

private:
    std::string m_name;
    std::string m_resourcePath;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_roots;
    struct Parameter {
        float value = 0;
        float initial = 0;
    };
    std::map<std::string, Parameter, std::less<>> m_parameters;
};

namespace Audio {
// Reads a ".mixer" file; null, with an error, when malformed.
std::shared_ptr<AudioMixer> LoadMixerFile(const std::filesystem::path& file);
// Decibels to a linear gain and back; -80 dB and below is silence.
float DecibelsToGain(float db);
float GainToDecibels(float gain);
} // namespace Audio

template <> struct FieldCodec<std::shared_ptr<AudioMixer>> : detail::ResourcePathCodec<AudioMixer, AudioMixer> {
};

} // namespace Engine

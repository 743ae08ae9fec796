/*
 * Builds a mixer's tree of groups from JSON and works out gains, group searches and parameter
 * values on it. The mixer owns its root groups and each group owns its children, while the links
 * upward are a raw parent pointer and a weak mixer pointer. Loading runs from LoadMixerFile
 * through FromJson to ReadGroups, which adds groups one by one. Exposed parameters live in a map
 * apart from the tree, and setting one changes no group's volume.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <deque>

namespace Engine {
namespace {

// Adds each group before descending into its children, so a parent exists when they need it. A
// failure leaves the groups added so far in `mixer`; FromJson then drops the whole mixer.
bool ReadGroups(AudioMixer& mixer, const nlohmann::json& list, AudioMixerGroup* parent, std::string_view source)
{
    if (!list.is_array())
        return false;
    for (const auto& g : list) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
            Debug::LogError(std::string(source) + ": a mixer group needs a name");
            return false;
        }
        auto group = mixer.AddGroup(g["name"].get<std::string>(), parent);
        // A volume that is missing or not a number leaves the group at 0 dB.
        if (g.contains("volume") && g["volume"].is_number())
            group->SetVolumeDecibels(g["volume"].get<float>());
        if (g.contains("children") && !ReadGroups(mixer, g["children"], group.get(), source))
            return false;
    }
    return true;
}

const bool s_loader = [] {
    Resources::RegisterLoader<AudioMixer>({".mixer"},
                                          [](const std::filesystem::path& file) { return Audio::LoadMixerFile(file); });
    return true;
}();

} // namespace

float AudioMixerGroup::EffectiveGain() const
{
    float gain = 1.0f;
    // Gains multiply up to the root: two groups at -6 dB give about 0.5 * 0.5 = 0.25, and one
    // group at -80 dB silences everything under it. The parents must still be alive, which the
    // mixer sees to while it exists.
    for (const AudioMixerGroup* g = this; g; g = g->m_parent)
        gain *= Audio::DecibelsToGain(g->m_volume);
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name)
{
    auto mixer = std::make_shared<AudioMixer>();
    mixer->m_name = std::move(name);
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& data, std::string name, std::string_view source)
{
    if (!data.is_object()) {
        Debug::LogError(std::string(source) + ": a mixer must be one JSON object");
        return nullptr;
    }
    auto mixer = Create(std::move(name));
    if (data.contains("groups") && !ReadGroups(*mixer, data["groups"], nullptr, source)) {
        Debug::LogError(std::string(source) + ": bad mixer groups");
        return nullptr;
    }
    // A value that is not a number still exposes its name, starting at 0.
    if (data.contains("exposed") && data["exposed"].is_object())
        for (const auto& [key, value] : data["exposed"].items())
            mixer->ExposeParameter(key, value.is_number() ? value.get<float>() : 0.0f);
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent)
{
    auto group = std::make_shared<AudioMixerGroup>();
    // The path has to be built before `name` is moved from on the next line.
    group->m_path = parent ? parent->m_path + "/" + name : name;
    group->m_name = std::move(name);
    // Yields a usable link only when the mixer is held by a shared_ptr, as Create arranges.
    group->m_mixer = weak_from_this();
    group->m_parent = parent;
    (parent ? parent->m_children : m_roots).push_back(group);
    return group;
}

// The match is a plain, case-sensitive substring test, and a child's path contains its parent's,
// so everything below a match matches too. Breadth-first order puts the shallowest match first,
// which the group field's Read relies on when it takes the front.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    std::deque<std::shared_ptr<AudioMixerGroup>> queue(m_roots.begin(), m_roots.end());
    while (!queue.empty()) {
        auto g = queue.front();
        queue.pop_front();
        if (g->Path().find(subPath) != std::string::npos)
            out.push_back(g);
        queue.insert(queue.end(), g->Children().begin(), g->Children().end());
    }
    return out;
}

// Exposing a name again replaces both its current value and the one ClearFloat returns to.
void AudioMixer::ExposeParameter(std::string name, float value) { m_parameters[std::move(name)] = {value, value}; }

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    auto it = m_parameters.find(name);
    if (it == m_parameters.end())
        return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    auto it = m_parameters.find(name);
    // On failure the caller's `value` is left untouched.
    if (it == m_parameters.end())
        return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    auto it = m_parameters.find(name);
    if (it == m_parameters.end())
        return false;
    it->second.value = it->second.initial;
    return true;
}

namespace Audio {

std::shared_ptr<AudioMixer> LoadMixerFile(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file);
    if (!text)
        return nullptr;
    auto data = nlohmann::json::parse(*text, nullptr, false);
    auto mixer = AudioMixer::FromJson(data, file.stem().string(), file.string());
    if (mixer)
        mixer->SetResourcePath(Resources::PathOf(file));
    return mixer;
}

// -20 dB gives 0.1. The cut-off makes -80 dB exactly 0 instead of 0.0001.
float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }
// The floor mirrors that cut-off and keeps zero and negative gains away from log10.
float GainToDecibels(float gain) { return gain <= 0.0001f ? -80.0f : 20.0f * std::log10(gain); }

} // namespace Audio

} // namespace Engine

/*
 * Keeps the known tags and the 32 layer names in two tables that live for the whole run. Loading
 * the project settings first puts both back to the built-in entries and then adds what the
 * settings file defines, so loading again does not pile up old entries. Bad layer entries are
 * skipped with a warning and the rest still apply.
 */
#include "engine/scene/Tags.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

#include <array>
#include <set>

namespace Engine {
namespace {
const char* const BuiltinTags[] = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                   "MainCamera", "Player",  "GameController"};

// Built on first use, so it is ready even for code that runs during static initialisation. The
// transparent comparison std::less<> lets a string_view be looked up without making a string.
std::set<std::string, std::less<>>& TagSet()
{
    static std::set<std::string, std::less<>> tags(std::begin(BuiltinTags), std::end(BuiltinTags));
    return tags;
}

std::array<std::string, 32>& LayerNames()
{
    // Slots left empty, such as 3, are unnamed layers. LayerMask::Reset sets the same five names,
    // so a change to one list belongs in the other.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

namespace Tags {
bool IsDefined(std::string_view tag) { return TagSet().find(tag) != TagSet().end(); }
void Define(std::string_view tag)
{
    if (!tag.empty())
        TagSet().emplace(tag);
}
void Reset() { TagSet() = std::set<std::string, std::less<>>(std::begin(BuiltinTags), std::end(BuiltinTags)); }

void LoadProjectSettings()
{
    Reset();
    LayerMask::Reset();
    std::string path = Files::Combine(Application::AssetsPath(), "ProjectSettings/TagManager.json");
    // Having no settings file is normal and leaves the built-in set without a message.
    if (!Files::Exists(path))
        return;
    // Parsing with exceptions off gives a discarded value for bad text. An unreadable file becomes
    // empty text, which is no valid JSON either, so both end in the error below.
    auto data = nlohmann::json::parse(Files::ReadAllText(path).value_or(""), nullptr, false);
    if (!data.is_object()) {
        Debug::LogError(path + ": not a JSON object; only the built-in tags and layers are known");
        return;
    }
    if (data.contains("tags") && data["tags"].is_array())
        for (const auto& tag : data["tags"])
            if (tag.is_string())
                Define(tag.get<std::string>());
    if (data.contains("layers") && data["layers"].is_object())
        for (auto it = data["layers"].begin(); it != data["layers"].end(); ++it) {
            // Stays -1 when the key is not a number or is too large for an int, so the range test
            // turns such keys away along with ones like "32".
            int layer = -1;
            try {
                layer = std::stoi(it.key());
            } catch (...) {
            }
            if (layer < 0 || layer > 31 || !it.value().is_string())
                Debug::LogWarning(path + ": layer entry '" + it.key() + "' is not 0..31 with a name");
            else
                LayerMask::Define(layer, it.value().get<std::string>());
        }
}
} // namespace Tags

namespace LayerMask {
// The lowest index wins when two layers share a name. Empty slots are skipped, so an empty name
// gives -1 rather than the first unnamed layer.
int NameToLayer(std::string_view name)
{
    for (int i = 0; i < 32; ++i)
        if (!LayerNames()[static_cast<size_t>(i)].empty() && LayerNames()[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}
std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[static_cast<size_t>(layer)] : ""; }
uint32_t GetMask(std::initializer_list<std::string_view> names)
{
    uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33. The shift is unsigned so that
        // layer 31 can use the top bit.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return mask;
}
void Define(int layer, std::string_view name)
{
    // An index outside the table is ignored; an empty name makes the layer unnamed again.
    if (layer >= 0 && layer < 32)
        LayerNames()[static_cast<size_t>(layer)] = std::string(name);
}
void Reset()
{
    for (auto& n : LayerNames())
        n.clear();
    LayerNames()[0] = "Default";
    LayerNames()[1] = "TransparentFX";
    LayerNames()[2] = "Ignore Raycast";
    LayerNames()[4] = "Water";
    LayerNames()[5] = "UI";
}
} // namespace LayerMask

} // namespace Engine

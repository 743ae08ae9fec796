#include "engine/scene/Tags.h"

#include <array>
#include <set>

namespace Engine {
namespace {
const char* const BuiltinTags[] = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};

std::set<std::string, std::less<>>& TagSet()
{
    static std::set<std::string, std::less<>> tags(std::begin(BuiltinTags), std::end(BuiltinTags));
    return tags;
}

std::array<std::string, 32>& LayerNames()
{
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
} // namespace Tags

namespace LayerMask {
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
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return mask;
}
void Define(int layer, std::string_view name)
{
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

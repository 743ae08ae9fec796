#pragma once

// The project's tag list and its 32 named layers. Tags and layers beyond the built-in ones are
// defined at start-up (from "ProjectSettings/TagManager.json" under the assets folder, or by code).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

namespace Tags {
bool IsDefined(std::string_view tag);
void Define(std::string_view tag);
void Reset();
// Back to the built-in tags and layers, then the project's own from
// "<assets>/ProjectSettings/TagManager.json": {"tags": [...], "layers": {"8": "Name"}}.
void LoadProjectSettings();
} // namespace Tags

namespace LayerMask {
// -1 for an unknown name.
int NameToLayer(std::string_view name);
// "" for an unnamed layer.
std::string LayerToName(int layer);
// A mask with the bits of the named layers; unknown names add nothing.
uint32_t GetMask(std::initializer_list<std::string_view> names);
void Define(int layer, std::string_view name);
void Reset();
constexpr uint32_t Everything = 0xFFFFFFFFu;
} // namespace LayerMask

} // namespace Engine

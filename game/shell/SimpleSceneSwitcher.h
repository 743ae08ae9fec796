#pragma once

// A debug drop-down for jumping to any scene of the start module's table: "None", then each
// table scene not excluded (the cover page and the map by default), in table order.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "studio/core/WeppIds.h"

#include <vector>

namespace Game {

class SimpleSceneSwitcher : public Engine::Component {
public:
    // Found among the children when not set.
    Engine::Ref<Engine::Dropdown> _dropdown;
    std::vector<WeppSceneID> _excludedSceneIds = {WeppSceneID::CoverPage, WeppSceneID::Map};
    std::vector<WeppSceneID> _availableSceneIds;

    void Start() override;
    // Index 0 ("None") and indexes past the list do nothing.
    void OnSelectionChanged(int index);
};

} // namespace Game

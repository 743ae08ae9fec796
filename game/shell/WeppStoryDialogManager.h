#pragma once

// The story dialog service: one component, made by the game start module from the resource
// "WeppStoryDialogManager" and kept under the module's object. So far it is only the service's
// presence (the class-wide instance); the story scenes give it its dialogs.

#include "engine/scene/Component.h"

namespace Game {

class WeppStoryDialogManager : public Engine::Component {
public:
    static constexpr const char* ResourcePath = "WeppStoryDialogManager";

    // The live service, or null.
    static WeppStoryDialogManager* instance();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Game

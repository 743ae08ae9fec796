#pragma once

// Onlookers whose visible body is a fixed model instead of a dressed random character. They keep a
// hidden stand-in character as their role, so the warning marks have a character to follow, and
// show the model under the onlooker driven by the onlooker's controller.

#include "game/scenes/dating/DateGameObserverBase.h"

#include <string>

namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class DateGameObserverModel {
public:
    // The role id text of every stand-in character.
    static constexpr const char* StandInRoleId = "Wepp";

    // The stand-in character under the onlooker, made without recording its dress by the given role
    // control or else the character tool's; null (logged) without either.
    static Quorvane::WeppRoleEntity* CreateTempRole(DateGameObserverBase& observer, Quorvane::WeppRoleControl* control);
    // The model template (an empty object when it is missing) under the onlooker, its animator
    // driven by the controller at the path: the shared resource, or its own copy when asked. The
    // animator joins the onlooker's, the stand-in is hidden and the head is the model's.
    static Engine::SceneObject* ShowModel(DateGameObserverBase& observer, const std::string& modelPath,
                                          const std::string& controllerPath, bool ownCopy);
    // The stand-in goes out of sight; it stays the onlooker's role.
    static void HideRole(DateGameObserverBase& observer);
};

} // namespace Game

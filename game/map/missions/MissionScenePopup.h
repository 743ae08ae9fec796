#pragma once

// The scene's mission popup, made by the scene base from the resource "MissionScenePopup" under
// the scene's "MissionParent". So far it is the popup's showing and hiding: shown at a position for
// a time, it runs its end action when that time is over and hides itself when asked to. The map's
// missions give it its task panel.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Game {

class MissionScenePopup : public Engine::Component {
public:
    static constexpr const char* ResourcePath = "MissionScenePopup";

    void ShowPopup(Engine::Vector3 position, float time, std::function<void()> action, bool needHide, bool autoOpen,
                   bool enterSceneAnim);
    void HidePopup();

    bool IsShown() const { return m_shown; }
    bool AutoOpen() const { return m_autoOpen; }
    bool EnterSceneAnim() const { return m_enterSceneAnim; }

private:
    static Engine::Routine ShowFor(Engine::Ref<MissionScenePopup> self, float time, std::function<void()> action,
                                   bool needHide);

    bool m_shown = false;
    bool m_autoOpen = false;
    bool m_enterSceneAnim = false;
    Engine::RoutineHandle m_showing;
};

} // namespace Game

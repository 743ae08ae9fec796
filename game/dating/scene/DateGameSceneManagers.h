#pragma once

// The dance scene's manager and the dating half's debug level popup, at the size the game shell
// needs them now: the manager is the scene base under its own name, and the popup can skip the
// cover page's introduction.

#include "engine/scene/Component.h"
#include "game/dating/scene/DateGameSceneManagerBase.h"
#include "game/shell/GameGenericSceneBase.h"

namespace Game {

// The dance scene's manager.
class DanceSceneManager : public GameGenericSceneBase {};

class MissionDifficultTestPopup : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "MissionDifficultTestPopup";

    // Opens the popup from its template, or as a bare object with the popup when the game ships
    // none; an open popup is shown again rather than doubled.
    static MissionDifficultTestPopup* Show();
    // Skips the introduction on the cover page open in the scene; elsewhere it logs and does nothing.
    void SkipIntro();
};

} // namespace Game

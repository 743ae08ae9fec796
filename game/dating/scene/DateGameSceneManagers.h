#pragma once

// The dating half's scene managers and its debug level popup, at the size the game shell needs
// them now: the managers are the scene base under their own names (the dating levels and the
// dance scene fill in their hooks), and the popup can skip the cover page's introduction.

#include "engine/scene/Component.h"
#include "game/shell/GameGenericSceneBase.h"

namespace Game {

// The base of the eight dating levels' scene managers.
class DateGameSceneManagerBase : public GameGenericSceneBase {};

// The dance scene's manager.
class DanceSceneManager : public DateGameSceneManagerBase {};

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

#pragma once

// The spa scene's controller. Multi-touch is off while the spa is open (and as it was after). It builds the spa's own
// heroine (the mission's heroine in a towel, lying face up; the mission's character itself is put
// away until the scene ends) and starts the step shelf. A full gold bar completes the spa's task
// through the shell's reward flow; the completion counts one more spa visit in the game record
// ("Spa") and one more calm-cupid achievement step.

#include "engine/scene/Object.h"
#include "game/shell/GameGenericSceneBase.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class SpaCategoryControl;
class SpaCharacterControl;

class SpaSceneManager : public GameGenericSceneBase {
public:
    static constexpr const char* VisitCounter = "Spa";

    void Start() override;
    void initCharacter() override;
    void PlayEnd() override;
    void SceneComplete() override;
    void InitSpa();

    SpaCategoryControl* UIControl() const { return m_UIControl.Get(); }

    // Configured with the scene.
    Engine::Ref<SpaCharacterControl> characterController;
    Engine::Ref<Engine::SceneObject> bg_Category;

private:
    Engine::Ref<SpaCategoryControl> m_UIControl;
    // Multi-touch as the spa found it, given back when the spa ends.
    bool m_multiTouch = false;
};

} // namespace Game

#pragma once

// The nose-strip step: a blinking hint until the first strip is dragged; each strip that lands
// on the nose clears the nose layer and brings a tray; the strip taken off into it sends the tray
// away, and on its arrival the step is done.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class SpaNosestripButton;
class SpaPlantControl;
class SpaTrayView;

class SpaNosestripControl : public Engine::Component {
public:
    static constexpr const char* TrayTemplate = "spa_plant/nosestrip_tray";
    static constexpr float BlinkInterval = 0.5f;
    // How far the hint moves down on a wide screen.
    static constexpr float WideGuideDrop = 30.0f;

    void Start() override;
    void OnDestroy() override;

    Engine::Routine ShowGuide();
    void StopsGuide();
    void HidePlant();
    void OnMoveEnd(SpaNosestripButton* strip, bool pasted);

    Engine::Ref<Engine::SceneObject> m_Guide;
    Engine::RoutineHandle m_GuideBlink;
    std::vector<Engine::Ref<SpaNosestripButton>> buttons;
    Engine::Ref<SpaPlantControl> m_PlantControl;
    // The template path of the tray.
    std::string m_TrayTemplate = TrayTemplate;
    // The last tray made; each pasted strip makes one.
    Engine::Ref<SpaTrayView> m_Tray;

private:
    static Engine::Routine GuideRoutine(Engine::Ref<SpaNosestripControl> self);
    // Every tray made, for the tool set's end.
    std::vector<Engine::Ref<SpaTrayView>> m_Trays;
};

} // namespace Game

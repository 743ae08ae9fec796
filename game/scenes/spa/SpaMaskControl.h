#pragma once

// The mask step's sequence: once the cream covers the face and two cucumber slices lie on the
// eyes, the tool holder slides away and a tray slides in; the slices are taken off into it, and
// with the last one the tray leaves and the water nozzle comes to wash the cream off.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class SpaPasteButton;
class SpaPlantControl;
class SpaTrayView;

class SpaMaskControl : public Engine::Component {
public:
    static constexpr const char* TrayTemplate = "spa_plant/mask_tray";

    void Start() override;
    void OnDestroy() override;

    // Brings the tray once the cream is done and two slices lie on the face; only once.
    void CheckFaceFinished();
    // Sends the tray away (destroyed on arrival) and shows the water nozzle.
    void ShowNozzel();
    bool IsCucumberAddFinished() const { return m_Cucumbercount > 1; }
    void AddCucumber() { ++m_Cucumbercount; }
    void RemoveCucumber() { --m_Cucumbercount; }
    bool IsCucumberRemoveFinished() const { return m_Cucumbercount <= 0; }
    void HideMask();
    void HideCucumber();

    Engine::Ref<Engine::SceneObject> m_CucumberParent;
    Engine::Ref<Engine::SceneObject> m_MaskParent;
    Engine::Ref<SpaPlantControl> m_PlantControl;
    // The template path of the tray.
    std::string m_TrayTemplate = TrayTemplate;
    Engine::Ref<SpaTrayView> m_Tray;
    std::vector<Engine::Ref<SpaPasteButton>> m_Cucumbers;
    bool m_finisehd = false;
    int m_Cucumbercount = 0;

private:
    void OnPasteFinished();
    void OnRemoveFinished();
};

} // namespace Game

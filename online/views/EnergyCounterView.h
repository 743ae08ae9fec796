#pragma once

// The energy counter: the amount held, "Full" or the time until the next unit, and one of three
// sets of scene objects for an empty, a partly filled and a full tank. While it is enabled it asks
// for the time left once a second, which is also what turns elapsed intervals into units; a
// charge or a consumption refreshes it at once.

#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameView.h"
#include "online/liveops/EnergySystemService.h"

#include <memory>
#include <vector>

namespace Vostrel::Views {

class EnergyCounterView : public MainView {
public:
    static constexpr const char* FullText = "Full";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the amount and the set of objects that fits the tank.
    void GetEnergyAndHandleUI();
    void OnEnergyChargeComplete() { GetEnergyAndHandleUI(); }
    void OnEnergyConsumedComplete() { GetEnergyAndHandleUI(); }
    Engine::Routine UpdateTimeLeftCoro();

    // Set in the scene.
    std::vector<Engine::Ref<Engine::SceneObject>> emptyEnergyList;
    std::vector<Engine::Ref<Engine::SceneObject>> partialEnergyList;
    std::vector<Engine::Ref<Engine::SceneObject>> fullEnergyList;
    Engine::Ref<Engine::Text> energyCounter;
    Engine::Ref<Engine::Text> timerCounter;

    // Injected.
    std::shared_ptr<EnergySystemService> energySystemService;
    std::shared_ptr<EnergyChargeCompleteSignal> energyChargeCompleteSignal;
    std::shared_ptr<EnergyConsumedCompleteSignal> energyConsumedCompleteSignal;

private:
    void UpdateTimeLeft();
    void ShowLook(const std::vector<Engine::Ref<Engine::SceneObject>>& look);

    Platform::Ioc::Connection m_chargeConnection;
    Platform::Ioc::Connection m_consumeConnection;
    Engine::RoutineHandle m_timeLeftRoutine;
};

} // namespace Vostrel::Views

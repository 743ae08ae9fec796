#include "online/views/EnergyCounterView.h"

#include "engine/scene/TypeRegistry.h"
#include "online/views/SceneHelpers.h"

#include <string>

namespace Vostrel::Views {
namespace {

const Engine::TypeRegistrar<EnergyCounterView, Engine::Component>
    s_view("EnergyCounterView", [](Engine::TypeBuilder<EnergyCounterView>& t) {
        t.Field("emptyEnergyList", &EnergyCounterView::emptyEnergyList)
            .Field("partialEnergyList", &EnergyCounterView::partialEnergyList)
            .Field("fullEnergyList", &EnergyCounterView::fullEnergyList)
            .Field("energyCounter", &EnergyCounterView::energyCounter)
            .Field("timerCounter", &EnergyCounterView::timerCounter);
    });

void SetText(const Engine::Ref<Engine::Text>& label, std::string text)
{
    if (Engine::Text* target = label.Get())
        target->SetText(std::move(text));
}

} // namespace

void EnergyCounterView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(energySystemService)(energyChargeCompleteSignal)(energyConsumedCompleteSignal);
}

void EnergyCounterView::AddListeners()
{
    MainView::AddListeners();
    if (energyChargeCompleteSignal)
        m_chargeConnection = energyChargeCompleteSignal->AddListener(*this, [this] { OnEnergyChargeComplete(); });
    if (energyConsumedCompleteSignal)
        m_consumeConnection = energyConsumedCompleteSignal->AddListener(*this, [this] { OnEnergyConsumedComplete(); });
}

void EnergyCounterView::RemoveListeners()
{
    MainView::RemoveListeners();
    m_chargeConnection.Disconnect();
    m_consumeConnection.Disconnect();
}

void EnergyCounterView::OnEnable()
{
    MainView::OnEnable();
    if (logger)
        logger->Log(Tag(), "Updating the energy display and restarting the counter");
    GetEnergyAndHandleUI();
    StopRoutine(m_timeLeftRoutine);
    m_timeLeftRoutine = StartRoutine(UpdateTimeLeftCoro());
}

void EnergyCounterView::OnDisable()
{
    StopRoutine(m_timeLeftRoutine);
    m_timeLeftRoutine = {};
    MainView::OnDisable();
}

// The amount, and the given set of look objects alone.
void EnergyCounterView::ShowLook(const std::vector<Engine::Ref<Engine::SceneObject>>& look)
{
    SetText(energyCounter, std::to_string(energySystemService->EnergyAmount()));
    for (const auto* list : {&emptyEnergyList, &partialEnergyList, &fullEnergyList})
        if (list != &look)
            SetShown(*list, false);
    SetShown(look, true);
}

// The three tests run one after the other, so with a tank maximum of 0 (empty and full at once)
// the full look wins.
void EnergyCounterView::GetEnergyAndHandleUI()
{
    if (!energySystemService)
        return;
    if (energySystemService->IsEnergyEmpty())
        ShowLook(emptyEnergyList);
    if (energySystemService->IsEnergyFull()) {
        SetText(timerCounter, FullText);
        ShowLook(fullEnergyList);
    }
    if (energySystemService->IsEnergyPartial())
        ShowLook(partialEnergyList);
}

// Asking for the time left adds the units that came due; when they fill the tank the counter
// shows "Full" at once rather than a time until a unit that will not come.
void EnergyCounterView::UpdateTimeLeft()
{
    if (energySystemService->IsEnergyFull()) {
        SetText(timerCounter, FullText);
        return;
    }
    std::string timeLeft = energySystemService->TimeLeftUntilNextCharge();
    SetText(timerCounter, energySystemService->IsEnergyFull() ? std::string(FullText) : std::move(timeLeft));
}

Engine::Routine EnergyCounterView::UpdateTimeLeftCoro()
{
    while (energySystemService) {
        UpdateTimeLeft();
        co_yield Engine::WaitForSeconds{1.0f};
    }
}

} // namespace Vostrel::Views

/*
 * The shared base of the dating places, seen here as a thin layer over GameGenericSceneBase.
 * Wiring, start, end, back, button and popup calls pass straight to that class. Two steps differ:
 * injection also asks for three signals, and character set-up goes through BuildCouple.
 */
#include "game/dating/scene/DateGameSceneManagerBase.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/core/WeppSignals.h"

namespace Game {
namespace {

// Nothing refers to s_base by name; its constructor does the work during static initialisation.
const Engine::TypeRegistrar<DateGameSceneManagerBase, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_base("DateGameSceneManagerBase");

} // namespace

void DateGameSceneManagerBase::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    // Comes after the base's own declarations. Each call returns something callable again, which
    // is what lets the three signal members chain in one statement.
    in(OnSceneDown)(OnSceneUp)(removePopupSignal);
}

void DateGameSceneManagerBase::AddListeners() { GameGenericSceneBase::AddListeners(); }

void DateGameSceneManagerBase::RemoveListeners() { GameGenericSceneBase::RemoveListeners(); }

void DateGameSceneManagerBase::initScene() { GameGenericSceneBase::initScene(); }

// BuildCouple in turn calls GameGenericSceneBase::initCharacter, so the base set-up still runs,
// one step later. BuildCouple is not virtual: a place that needs other characters has to override
// initCharacter.
void DateGameSceneManagerBase::initCharacter() { BuildCouple(); }

void DateGameSceneManagerBase::PlayStart() { GameGenericSceneBase::PlayStart(); }

void DateGameSceneManagerBase::PlayEnd() { GameGenericSceneBase::PlayEnd(); }

void DateGameSceneManagerBase::OnBackButtonClick() { GameGenericSceneBase::OnBackButtonClick(); }

void DateGameSceneManagerBase::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button,
                                                           const std::string& buttonName)
{
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
}

void DateGameSceneManagerBase::OnPopupClose(const std::string& key) { GameGenericSceneBase::OnPopupClose(key); }

void DateGameSceneManagerBase::SceneDown(const Platform::Gestures::FingerDownEvent& /*e*/) {}

void DateGameSceneManagerBase::SceneUp(const Platform::Gestures::FingerUpEvent& /*e*/) {}

void DateGameSceneManagerBase::CreateObservers() {}

void DateGameSceneManagerBase::SetLevel() {}

void DateGameSceneManagerBase::ShowPowerPopup() {}

void DateGameSceneManagerBase::StartGame() {}

// The co_return is what makes this function a coroutine; with an empty body it would be a plain
// function that returns no Routine. It finishes without waiting on anything.
Engine::Routine DateGameSceneManagerBase::StartGameRoutine() { co_return; }

} // namespace Game

/*
 * Keeps the onlookers' signals bound for the life of the level; a signal added to one of the two
 * lists needs its partner in the other, and the base is set up first and cleaned last.
 */
#include "game/scenes/dating/DateGameGameModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/scenes/dating/DateGameObserverBase.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<DateGameGameModule, Engine::Component, Quorvane::WeppSceneModuleBase,
                            Quorvane::WeppModuleBase>
    s_type("DateGameGameModule");
} // namespace

void DateGameGameModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<WarningSingle>();
    Bind<WarningLeftSingle>();
    Bind<ObserberWatchBeamSingle>();
    Bind<RunObserberWatchBeamSingle>();
}

void DateGameGameModule::CleanSignals()
{
    Unbind<WarningSingle>();
    Unbind<WarningLeftSingle>();
    Unbind<ObserberWatchBeamSingle>();
    Unbind<RunObserberWatchBeamSingle>();
    WeppSceneModuleBase::CleanSignals();
}

} // namespace Game

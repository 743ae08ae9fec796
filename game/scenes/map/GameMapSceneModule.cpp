/*
 * Registers the map's scene module under the name the scene table gives it, and ties the life of
 * the map's signals to the two calls InitSignals and CleanSignals.
 */
#include "game/scenes/map/GameMapSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/scenes/map/GameMapSignals.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMapSceneModule, Engine::Component, Quorvane::WeppSceneModuleBase,
                            Quorvane::WeppModuleBase>
    s_type("GameMapSceneModule");
} // namespace

void GameMapSceneModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<GameCupidDuDressSignal>();
    Bind<MissionBalloonClickSignal>();
    Bind<CupidLevelUpAnimEndSignal>();
    Bind<CupidDuItemClickSignal>();
    Bind<CupidMapDuTweenEnd>();
    Bind<MissionPopupOpenWithSubTask>();
    Bind<OnRvReleasedSignal>();
}

void GameMapSceneModule::CleanSignals()
{
    // The list mirrors the one in InitSignals; a signal added there needs its line here too, or
    // nothing in this class takes its binding away.
    Unbind<GameCupidDuDressSignal>();
    Unbind<MissionBalloonClickSignal>();
    Unbind<CupidLevelUpAnimEndSignal>();
    Unbind<CupidDuItemClickSignal>();
    Unbind<CupidMapDuTweenEnd>();
    Unbind<MissionPopupOpenWithSubTask>();
    Unbind<OnRvReleasedSignal>();
    WeppSceneModuleBase::CleanSignals();
}

} // namespace Game

/*
 * Adds the five salon signals on top of the base module's set when a salon's signals are set up,
 * and takes them off again at clean-up. The registrar makes the module known by its type name,
 * together with its chain of base types.
 */
#include "game/scenes/makeup/GameMakeupSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupClearButton.h"
#include "game/scenes/makeup/MakeupClearTags.h"
#include "game/scenes/makeup/MakeupItemButton.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMakeupSceneModule, Engine::Component, Quorvane::WeppMakeupSceneModule,
                            Quorvane::WeppSceneModuleBase, Quorvane::WeppModuleBase>
    s_type("GameMakeupSceneModule");
} // namespace

void GameMakeupSceneModule::InitSignals()
{
    WeppMakeupSceneModule::InitSignals();
    Bind<MakeupCategoryClickSignal>();
    Bind<MakeupItemDragStartSignal>();
    Bind<MakeupItemClickSignal>();
    Bind<MakeupCleanItemSignal>();
    Bind<MakeupCleanDressItemSignal>();
}

void GameMakeupSceneModule::CleanSignals()
{
    // This list mirrors InitSignals: a signal bound there also needs its Unbind here, or it stays
    // bound after the clean-up.
    Unbind<MakeupCleanDressItemSignal>();
    Unbind<MakeupCleanItemSignal>();
    Unbind<MakeupItemClickSignal>();
    Unbind<MakeupItemDragStartSignal>();
    Unbind<MakeupCategoryClickSignal>();
    WeppMakeupSceneModule::CleanSignals();
}

} // namespace Game

/*
 * Binds the salon's five make-up signals on top of the studio module's own and unbinds them again.
 * InitSignals and CleanSignals mirror each other, so a signal added to one needs its line in the
 * other.
 */
#include "game/salons/makeup/GameMakeupSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/salons/makeup/MakeupCategoryButton.h"
#include "game/salons/makeup/MakeupClearButton.h"
#include "game/salons/makeup/MakeupClearTags.h"
#include "game/salons/makeup/MakeupItemButton.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMakeupSceneModule, Engine::Component, Quorvane::WeppMakeupSceneModule,
                            Quorvane::WeppSceneModuleBase, Quorvane::WeppModuleBase>
    s_type("GameMakeupSceneModule");
} // namespace

void GameMakeupSceneModule::InitSignals()
{
    // The base binds first here and unbinds last in CleanSignals, so the signals below exist only
    // within the base's span.
    WeppMakeupSceneModule::InitSignals();
    Bind<MakeupCategoryClickSignal>();
    Bind<MakeupItemDragStartSignal>();
    Bind<MakeupItemClickSignal>();
    Bind<MakeupCleanItemSignal>();
    Bind<MakeupCleanDressItemSignal>();
}

void GameMakeupSceneModule::CleanSignals()
{
    Unbind<MakeupCleanDressItemSignal>();
    Unbind<MakeupCleanItemSignal>();
    Unbind<MakeupItemClickSignal>();
    Unbind<MakeupItemDragStartSignal>();
    Unbind<MakeupCategoryClickSignal>();
    WeppMakeupSceneModule::CleanSignals();
}

} // namespace Game

/*
 * Registers the scene module by name and pairs every binding with an unbinding: each hook runs the
 * base's version first, then adds or removes this module's own types. A type added to a set-up
 * hook needs its line in the matching clean-up hook too.
 */
#include "game/scenes/covershoot/WeppCoverShootModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/scenes/covershoot/CoverShootSignals.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<WeppCoverShootModule, Engine::Component, Quorvane::WeppSceneModuleBase,
                            Quorvane::WeppModuleBase>
    s_type("WeppCoverShootModule");
} // namespace

void WeppCoverShootModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<CSCoverShowSingal>();
    Bind<CSStartSelectedSingal>();
    Bind<CSRetrySingal>();
    Bind<CSCreateStarSignal>();
}

void WeppCoverShootModule::CleanSignals()
{
    WeppSceneModuleBase::CleanSignals();
    Unbind<CSCoverShowSingal>();
    Unbind<CSStartSelectedSingal>();
    Unbind<CSRetrySingal>();
    Unbind<CSCreateStarSignal>();
}

void WeppCoverShootModule::InitDatas()
{
    WeppSceneModuleBase::InitDatas();
    // Binds the shared instance rather than a new object, so injected users and direct callers of
    // Instance() work on the same data.
    BindValue<CoverShootData>(CoverShootData::Instance());
}

void WeppCoverShootModule::CleanDatas()
{
    WeppSceneModuleBase::CleanDatas();
    Unbind<CoverShootData>();
}

} // namespace Game

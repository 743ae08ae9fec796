/*
 * Adds the spa scene's two signals to those of the base module. Setup runs base first and cleanup
 * runs in exact reverse, so the base is cleaned last.
 */
#include "game/spa/scene/SpaSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/spa/scene/SpaSignals.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<SpaSceneModule, Engine::Component, Quorvane::WeppSceneModuleBase, Quorvane::WeppModuleBase>
    s_type("SpaSceneModule");
} // namespace

void SpaSceneModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<SpaNextSignal>();
    Bind<SpaCategorySignal>();
}

void SpaSceneModule::CleanSignals()
{
    Unbind<SpaCategorySignal>();
    Unbind<SpaNextSignal>();
    WeppSceneModuleBase::CleanSignals();
}

} // namespace Game

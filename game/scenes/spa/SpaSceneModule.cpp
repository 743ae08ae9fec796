/*
 * Extends the base module's signal set-up and clean-up with the spa's step signals, binding after
 * the base and unbinding before it.
 */
#include "game/scenes/spa/SpaSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/scenes/spa/SpaSignals.h"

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
    // Unbinding mirrors InitSignals in reverse order.
    Unbind<SpaCategorySignal>();
    Unbind<SpaNextSignal>();
    WeppSceneModuleBase::CleanSignals();
}

} // namespace Game

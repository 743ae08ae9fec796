/*
 * Ties the dress-up scene's two click signals and its shared data to the scene's life, by binding
 * them when the base sets up and unbinding them when it cleans up.
 */
#include "game/scenes/dressup/WeppDressupSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/dressup/GameDressupSignals.h"
#include "game/model/dressup/WeppDressupData.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<WeppDressupSceneModule, Engine::Component, Quorvane::WeppSceneModuleBase,
                            Quorvane::WeppModuleBase>
    s_type("WeppDressupSceneModule");
} // namespace

void WeppDressupSceneModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<WeppDressupCategoryBtnClickSignal>();
    Bind<WeppDressupItemBtnClickSignal>();
}

void WeppDressupSceneModule::CleanSignals()
{
    // Unbinding runs in the reverse order of InitSignals, so the base's own signals are still
    // bound while these go.
    Unbind<WeppDressupItemBtnClickSignal>();
    Unbind<WeppDressupCategoryBtnClickSignal>();
    WeppSceneModuleBase::CleanSignals();
}

void WeppDressupSceneModule::InitDatas()
{
    WeppSceneModuleBase::InitDatas();
    Bind<WeppDressupData>();
}

void WeppDressupSceneModule::CleanDatas()
{
    Unbind<WeppDressupData>();
    WeppSceneModuleBase::CleanDatas();
}

} // namespace Game

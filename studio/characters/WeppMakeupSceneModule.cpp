/*
 * Registers the two salon scene modules by name and ties each one's signals to the module's set-up
 * and clean-up, on top of those the base handles.
 */
#include "studio/characters/WeppMakeupSceneModule.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/characters/WeppMakeupData.h"

namespace Quorvane {
namespace {

// Nothing here reads these two constants; they exist for what their constructors do during static
// initialisation.
const Engine::TypeRegistrar<WeppMakeupSceneModule, Engine::Component, WeppModuleBase> s_makeup("WeppMakeupSceneModule");
const Engine::TypeRegistrar<NailSceneModule, Engine::Component, WeppModuleBase> s_nail("NailSceneModule");

} // namespace

void WeppMakeupSceneModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<WeppMakeupPaintSignal>();
    Bind<WeppMakeupPaintEndSignal>();
    Bind<MakeupClearSignal>();
}

void WeppMakeupSceneModule::CleanSignals()
{
    // Each Bind in InitSignals has its Unbind here, so a new signal needs a line in both.
    Unbind<WeppMakeupPaintSignal>();
    Unbind<WeppMakeupPaintEndSignal>();
    Unbind<MakeupClearSignal>();
    WeppSceneModuleBase::CleanSignals();
}

void NailSceneModule::InitSignals()
{
    WeppSceneModuleBase::InitSignals();
    Bind<NailHideStateGuideSingal>();
    Bind<NailShapeMoveSetSignal>();
    Bind<NailItemClickSingal>();
    Bind<NailCleanSignal>();
}

void NailSceneModule::CleanSignals()
{
    WeppSceneModuleBase::CleanSignals();
    Unbind<NailHideStateGuideSingal>();
    Unbind<NailShapeMoveSetSignal>();
    Unbind<NailItemClickSingal>();
    Unbind<NailCleanSignal>();
}

} // namespace Quorvane

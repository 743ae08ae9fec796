/*
 * Names a module's object, runs its set-up and clean-up steps in a fixed order, and answers which
 * type names are modules.
 */
#include "studio/core/WeppModuleBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {

void WeppModuleBase::SetID(const std::string& value)
{
    m_ID = value;
    std::string name = "Module_" + Platform::Ioc::SimpleTypeName(typeid(*this));
    if (!m_ID.empty())
        name += "_" + m_ID;
    GetSceneObject()->SetName(std::move(name));
}

void WeppModuleBase::Init(const std::string& moduleId)
{
    // The id must be stored first, because the binding helpers called in the later steps use it as
    // the binding name.
    SetID(moduleId);
    InitSignals();
    StuffSignals();
    InitDatas();
    StuffDatas();
    InitObjects();
    StuffObjects();
    InitSubModules();
    StuffSubModules();
}

void WeppModuleBase::Clean()
{
    // Groups are undone in reverse order of Init, so sub-modules go while the signals and data are
    // still bound.
    CleanSubModules();
    CleanObjects();
    CleanDatas();
    CleanSignals();
}

WeppModuleContainer* WeppModuleBase::MainContainer() { return WeppMainController::Instance(); }

bool WeppModuleContainer::IsModuleType(const std::string& typeName)
{
    const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(typeName);
    return info && (info->type == typeid(WeppModuleBase) || info->Implements<WeppModuleBase>());
}

} // namespace Quorvane

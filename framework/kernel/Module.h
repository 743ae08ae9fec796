#pragma once

// Bases of the kernel's scene components.
//   Module       a component that is a task factory and an IModule: initialised at its stage
//                (loadingStage, set in the scene) by the module container through the routine its
//                ModuleInitializer() makes; StartModule, StopModule, Terminate and UpdateModule do
//                nothing unless overridden.
//   TarnService  a component that is an IService: activated by the resolver through the routine
//                its InitService() makes, which by default ends at its first step.

#include "framework/core/TaskFactory.h"
#include "framework/kernel/ModuleContainer.h"
#include "framework/kernel/ServiceResolver.h"

namespace Vostrel {

class Module : public TaskFactory, public IModule {
public:
    std::shared_ptr<ITask> GetInitializer(IModuleContainer& moduleContainer) override;
    void StartModule() override {}
    void StopModule() override {}
    void Terminate() override {}
    void UpdateModule(float) override {}
    int Stage() const override { return loadingStage; }

    // Set in the scene.
    int loadingStage = 0;

protected:
    // The routine that initialises the module. A member coroutine may use `this`: the module
    // outlives its routines.
    virtual Engine::Routine ModuleInitializer() = 0;

    IModuleContainer* m_moduleContainer = nullptr;
    IServiceResolver* m_serviceResolver = nullptr;
};

class TarnService : public Engine::Component, public virtual IService {
public:
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override;

protected:
    virtual Engine::Routine InitService(IServiceResolver& resolver);

    ITaskFactory* m_taskFactory = nullptr;
};

} // namespace Vostrel

#include "framework/kernel/Module.h"

#include "framework/core/CoreLogger.h"

namespace Vostrel {

std::shared_ptr<ITask> Module::GetInitializer(IModuleContainer& moduleContainer)
{
    m_moduleContainer = &moduleContainer;
    m_serviceResolver = moduleContainer.ServiceResolver();
    return FromEnumerableAction(RoutineFactory([this]() { return ModuleInitializer(); }));
}

std::shared_ptr<ITask> TarnService::GetInitializer(IServiceResolver& resolver)
{
    m_taskFactory = resolver.TaskFactory();
    if (!m_taskFactory) {
        CoreLogger::LogWarning("GameApplication", "service has no task factory to initialise on");
        return nullptr;
    }
    IServiceResolver* target = &resolver;
    return m_taskFactory->FromEnumerableAction(RoutineFactory([this, target]() { return InitService(*target); }));
}

Engine::Routine TarnService::InitService(IServiceResolver&) { co_return; }

} // namespace Vostrel

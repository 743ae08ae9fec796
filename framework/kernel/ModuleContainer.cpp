#include "framework/kernel/ModuleContainer.h"

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"

namespace Vostrel {
namespace {

int Module() { return LoggerModules::GameApplication(); }

} // namespace

ModuleContainer::ModuleContainer(ITaskFactory* taskFactory, IServiceResolver* serviceResolver)
    : m_taskFactory(taskFactory), m_serviceResolver(serviceResolver)
{
    auto* component = dynamic_cast<Engine::Component*>(taskFactory);
    if (!component || !component->GetSceneObject())
        return;
    for (IModule* module : component->GetSceneObject()->GetComponentsInChildren<IModule>(false)) {
        std::type_index type = typeid(*module);
        if (m_availableModules.ContainsKey(type)) {
            CoreLogger::LogWarning(Module(),
                                   "module " + NameOf(module) + " found twice; only the first one found is used");
            continue;
        }
        m_availableModules.Set(type, module);
    }
}

std::string ModuleContainer::NameOf(const IModule* module)
{
    return Engine::TypeRegistry::Instance().NameOf(typeid(*module));
}

std::vector<std::pair<std::type_index, IModule*>> ModuleContainer::Located(int fromStage, int toStage) const
{
    std::vector<std::pair<std::type_index, IModule*>> located;
    for (const auto& [type, module] : m_availableModules)
        if (module->Stage() >= fromStage && module->Stage() <= toStage)
            located.emplace_back(type, module);
    return located;
}

namespace {
// A blocking initialiser that throws fails its module; the exception goes no further.
TaskEnding HandleSafely(ITask& initializer, const std::string& moduleName)
{
    try {
        return initializer.Handle();
    } catch (...) {
        CoreLogger::LogError(Module(), "initializer of module " + moduleName +
                                           " threw: " + Engine::Debug::DescribeCurrentException());
        return TaskEnding::Exception;
    }
}
} // namespace

std::shared_ptr<ITask> ModuleContainer::InitializerOf(std::type_index type, IModule* module)
{
    if (m_modules.ContainsKey(type))
        return nullptr;
    std::shared_ptr<ITask> initializer = module->GetInitializer(*this);
    if (!initializer) {
        CoreLogger::LogError(Module(), "failed to retrieve initializer for module " + NameOf(module));
        m_failedModules.Set(type, module);
    }
    return initializer;
}

void ModuleContainer::Settle(std::type_index type, IModule* module, bool initialized)
{
    if (initialized)
        m_modules.Set(type, module);
    else
        m_failedModules.Set(type, module);
}

void ModuleContainer::Init(int fromStage, int toStage)
{
    CoreLogger::LogDebug(Module(), "requested blocking initialization of modules stages " + std::to_string(fromStage) +
                                       " to " + std::to_string(toStage));
    auto located = Located(fromStage, toStage);
    for (const auto& [type, module] : located) {
        CoreLogger::LogDebug(Module(), "located module " + NameOf(module));
        std::shared_ptr<ITask> initializer = InitializerOf(type, module);
        if (!initializer)
            continue;
        TaskEnding ending = HandleSafely(*initializer, NameOf(module));
        const bool ok = TaskEndingExtensions::IsOk(ending);
        CoreLogger::LogDebug(Module(), ok ? "successfully initialized module " + NameOf(module)
                                          : "failed to initalize module " + NameOf(module) + ": " +
                                                TaskEndingExtensions::Name(ending));
        Settle(type, module, ok);
    }
    for (const auto& [type, module] : located)
        m_availableModules.Remove(type);
}

void ModuleContainer::Init(int fromStage, int toStage, std::function<void()> completion)
{
    CoreLogger::LogDebug(Module(), "requesgted non blocking initialization of modules stages " +
                                       std::to_string(fromStage) + " to " + std::to_string(toStage) +
                                       "; total available: " + std::to_string(m_availableModules.Count()));
    auto located = Located(fromStage, toStage);
    std::vector<std::shared_ptr<ITask>> initializers;
    auto remaining = std::make_shared<int>(0);
    for (const auto& [type, module] : located) {
        std::shared_ptr<ITask> initializer = InitializerOf(type, module);
        if (!initializer)
            continue;
        initializers.push_back(initializer);
        ++*remaining;
        CoreLogger::LogDebug(Module(), "located module " + NameOf(module) + " - starting init");
        std::type_index moduleType = type;
        IModule* moduleRef = module;
        initializer->Done().Subscribe([this, moduleType, moduleRef, remaining](TaskEnding ending) {
            --*remaining;
            const std::string tail = std::string(" (") + TaskEndingExtensions::Name(ending) + "); " +
                                     std::to_string(*remaining) + " modules remaining";
            const bool ok = TaskEndingExtensions::IsOk(ending);
            CoreLogger::LogDebug(Module(), (ok ? "successfully done with module " : "failed with module ") +
                                               NameOf(moduleRef) + tail);
            Settle(moduleType, moduleRef, ok);
        });
    }
    for (const auto& [type, module] : located)
        m_availableModules.Remove(type);
    if (!m_taskFactory) {
        if (completion)
            completion();
        return;
    }
    m_taskFactory->Parallelize(std::move(initializers))
        ->Start(
            [completion](TaskEnding) {
                if (completion)
                    completion();
            },
            -1);
}

void ModuleContainer::Start()
{
    if (m_started) {
        CoreLogger::LogWarning(Module(), "Start called twice!");
        return;
    }
    for (IModule* module : m_modules.Values()) {
        CoreLogger::LogDebug(Module(), "starting module " + NameOf(module));
        try {
            module->StartModule();
        } catch (...) {
            CoreLogger::LogError(Module(), "failed to initialize module " + NameOf(module) + ":" +
                                               Engine::Debug::DescribeCurrentException());
        }
    }
    m_started = true;
}

void ModuleContainer::Stop()
{
    if (!m_started) {
        CoreLogger::LogWarning(Module(), "Stop called before Start!");
        return;
    }
    if (m_stopped) {
        CoreLogger::LogWarning(Module(), "Stop called twice!");
        return;
    }
    for (IModule* module : m_modules.Values()) {
        CoreLogger::LogDebug(Module(), "stopping and terminating module " + NameOf(module));
        module->StopModule();
        module->Terminate();
    }
    m_stopped = true;
}

void ModuleContainer::Started(IModule& module)
{
    module.StartModule();
    CoreLogger::LogDebug(Module(), "starting module " + NameOf(&module));
}

IModule* ModuleContainer::GetModule(std::type_index moduleClass)
{
    if (IModule* const* ready = m_modules.Find(moduleClass))
        return *ready;
    IModule* const* available = m_availableModules.Find(moduleClass);
    if (!available)
        return nullptr;
    IModule* module = *available;
    if (m_modulesInInitState.count(module)) {
        CoreLogger::LogError(Module(),
                             "module " + NameOf(module) + " is initializing and cannot be retrieved at the moment");
        return nullptr;
    }
    std::shared_ptr<ITask> initializer = module->GetInitializer(*this);
    if (!initializer) {
        CoreLogger::LogDebug(Module(), "unable to retrieve initializer for module " + NameOf(module) + " failed");
        m_failedModules.Set(moduleClass, module);
        m_availableModules.Remove(moduleClass);
        return nullptr;
    }
    m_modulesInInitState[module] = initializer;
    TaskEnding ending = HandleSafely(*initializer, NameOf(module));
    m_modulesInInitState.erase(module);
    if (TaskEndingExtensions::IsOk(ending)) {
        CoreLogger::LogDebug(Module(), "successfully initialized module " + NameOf(module));
        m_modules.Set(moduleClass, module);
        m_availableModules.Remove(moduleClass);
        if (m_started)
            Started(*module);
        return module;
    }
    CoreLogger::LogDebug(Module(), "failed to initialize module " + NameOf(module));
    m_failedModules.Set(moduleClass, module);
    m_availableModules.Remove(moduleClass);
    return nullptr;
}

void ModuleContainer::GetModule(std::type_index moduleClass, std::function<void(TaskEnding, IModule*)> handler)
{
    if (IModule* const* ready = m_modules.Find(moduleClass)) {
        handler(TaskEnding::Done, *ready);
        return;
    }
    IModule* const* available = m_availableModules.Find(moduleClass);
    if (!available) {
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    IModule* module = *available;
    auto running = m_modulesInInitState.find(module);
    if (running != m_modulesInInitState.end()) {
        running->second->Done().Subscribe([handler, module](TaskEnding ending) { handler(ending, module); });
        return;
    }
    std::shared_ptr<ITask> initializer = module->GetInitializer(*this);
    if (!initializer) {
        // Told as a cancelled request, so the caller is not left waiting.
        CoreLogger::LogDebug(Module(), "unable to retrieve initializer for module " + NameOf(module) + " failed");
        m_failedModules.Set(moduleClass, module);
        m_availableModules.Remove(moduleClass);
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    m_modulesInInitState[module] = initializer;
    initializer->Start(
        [this, moduleClass, module, handler](TaskEnding ending) {
            m_modulesInInitState.erase(module);
            m_availableModules.Remove(moduleClass);
            if (TaskEndingExtensions::IsOk(ending)) {
                CoreLogger::LogDebug(Module(), "successfully initialized module " + NameOf(module));
                m_modules.Set(moduleClass, module);
                handler(ending, module);
                if (m_started)
                    Started(*module);
            } else {
                CoreLogger::LogDebug(Module(), "failed to initialize module " + NameOf(module));
                m_failedModules.Set(moduleClass, module);
                handler(ending, nullptr);
            }
        },
        -1);
}

} // namespace Vostrel

#pragma once

// Finds the modules (components implementing IModule on the application object and its active
// children), initialises them by stage range on request, starts and stops them, and hands them out
// by class. A module moves from available to initialised or failed exactly once; failures never
// stop a run. One module per class: a second module of a class already found is left out with a
// warning. Messages go to the logger module GameApplication. Main thread only.

#include "framework/core/Dictionary.h"
#include "framework/kernel/ServiceResolver.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {
class Component;
}

namespace Vostrel {

class IModuleContainer;

class IModule {
public:
    virtual ~IModule() = default;
    // The task that initialises the module; null when it has none.
    virtual std::shared_ptr<ITask> GetInitializer(IModuleContainer& moduleContainer) = 0;
    virtual void StartModule() = 0;
    virtual void StopModule() = 0;
    virtual void Terminate() = 0;
    virtual void UpdateModule(float deltaTime) = 0;
    virtual int Stage() const = 0;
};

class IModuleContainer {
public:
    virtual ~IModuleContainer() = default;
    virtual IModule* GetModule(std::type_index moduleClass) = 0;
    virtual void GetModule(std::type_index moduleClass, std::function<void(TaskEnding, IModule*)> handler) = 0;
    virtual IServiceResolver* ServiceResolver() const = 0;
    virtual ITaskFactory* TaskFactory() const = 0;

    // The module of class T, initialising it now when it is available; null otherwise.
    template <class T> T* Get() { return dynamic_cast<T*>(GetModule(typeid(T))); }
    template <class T> void Get(std::function<void(TaskEnding, T*)> handler)
    {
        GetModule(typeid(T),
                  [handler](TaskEnding ending, IModule* module) { handler(ending, dynamic_cast<T*>(module)); });
    }
};

class ModuleContainer : public IModuleContainer {
public:
    // Finds the modules on the task factory's scene object and its active children.
    ModuleContainer(ITaskFactory* taskFactory, IServiceResolver* serviceResolver);

    // Initialises the available modules of stages [from, to] one after another inside the call.
    void Init(int fromStage, int toStage);
    // Starts their initialisers side by side; `completion` runs once all have ended.
    void Init(int fromStage, int toStage, std::function<void()> completion);
    void Start();
    void Stop();

    IModule* GetModule(std::type_index moduleClass) override;
    void GetModule(std::type_index moduleClass, std::function<void(TaskEnding, IModule*)> handler) override;
    using IModuleContainer::Get;

    std::vector<IModule*> Modules() const { return m_modules.Values(); }
    // The modules whose initialisation failed, for a caller that reports how the start-up went.
    std::vector<IModule*> FailedModules() const { return m_failedModules.Values(); }
    IServiceResolver* ServiceResolver() const override { return m_serviceResolver; }
    ITaskFactory* TaskFactory() const override { return m_taskFactory; }
    bool IsFailed(std::type_index moduleClass) const { return m_failedModules.ContainsKey(moduleClass); }
    bool IsAvailable(std::type_index moduleClass) const { return m_availableModules.ContainsKey(moduleClass); }

private:
    static std::string NameOf(const IModule* module);
    void Started(IModule& module);
    std::vector<std::pair<std::type_index, IModule*>> Located(int fromStage, int toStage) const;
    // The initialiser of a located module; null for a module already initialised, and for one
    // that hands none, which then counts as failed.
    std::shared_ptr<ITask> InitializerOf(std::type_index type, IModule* module);
    // Files a module whose initialiser ended among the initialised or the failed ones.
    void Settle(std::type_index type, IModule* module, bool initialized);

    Dictionary<std::type_index, IModule*> m_modules;
    Dictionary<std::type_index, IModule*> m_availableModules;
    Dictionary<std::type_index, IModule*> m_failedModules;
    bool m_started = false;
    bool m_stopped = false;
    ITaskFactory* m_taskFactory;
    IServiceResolver* m_serviceResolver;
    std::unordered_map<IModule*, std::shared_ptr<ITask>> m_modulesInInitState;
};

} // namespace Vostrel

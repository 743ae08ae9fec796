#pragma once

// The default asset service: built-in resources only, no catalog, server or bundle. A cascading
// look-up searches the framework's resource folders first (GameApplication's search), then the
// plain path. LoadResource answers a loader at once and starts it one frame later on the owner;
// a loader started again runs its steps again. Main thread only.

#include "framework/kernel/KernelServices.h"

#include <functional>
#include <string>
#include <typeindex>

namespace Vostrel {

class KestroAssetManager : public IAssetManager {
public:
    // The task of a built-in asset: taken (or loaded from its path) when it starts.
    class ResourceLoader : public ResourceTask {
    public:
        ResourceLoader(std::shared_ptr<void> resource, std::string name);
        ResourceLoader(std::type_index kind, std::string path);

        const std::shared_ptr<void>& Result() const override { return _resource; }
        Event<const std::shared_ptr<void>&>& ResultSet() override { return m_resultSet; }
        TaskState State() const override { return _taskState; }
        ITask& Start(ResultHandler resultHandler, float timeout) override;
        ITask& Start(float timeout) override
        {
            return Start(ResultHandler([](TaskEnding) {}), timeout);
        }
        Event<TaskEnding>& Done() override { return m_done; }
        // Not supported: logged, nothing changes.
        void Cancel() override;
        void Cancel(ResultHandler resultHandler) override;
        TaskEnding Handle() override { return TaskEnding::Done; }
        float StartTime() const override { return _startTime; }
        const std::string& Name() const override { return _name; }
        void SetName(std::string name) override { _name = std::move(name); }
        float Progress() const override { return 1.0f; }

    private:
        std::string _name;
        std::string _asset;
        std::type_index m_kind = typeid(void);
        bool m_fromPath = false;
        Event<TaskEnding> m_done;
        TaskState _taskState = TaskState::Ready;
        float _startTime = 0;
        std::shared_ptr<void> _resource;
        Event<const std::shared_ptr<void>&> m_resultSet;
    };

    explicit KestroAssetManager(ICoroutineFactory* owner = nullptr) : _owner(owner) {}
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    ICoroutineFactory* RoutineFactory() const { return _owner.Get(); }

    std::shared_ptr<void> GetResourceKind(std::type_index kind, std::string_view name, bool isCascading) override;
    std::shared_ptr<ResourceTask> LoadResourceKind(std::type_index kind, const std::string& path) override;
    void LoadResources(const std::vector<std::string>& resourceNames, std::function<void(const ResourceMap&)> handler,
                       std::type_index kind = typeid(Engine::TemplateAsset)) override;
    ::Vostrel::RoutineFactory GetBundleCacher(const std::vector<std::string>&) override;
    ::Vostrel::RoutineFactory GetResourceCacher(const std::vector<std::string>&) override;
    // Hands null to the handler; the address is not read.
    static Engine::Routine LoadValue(std::string url, std::function<void(Data::DataElementPtr)> handler);

    // Starts a load of every name and calls the handler once, after the last has ended, with the
    // assets of the loads that ended Done; an empty list calls it at once.
    static void LoadAll(IAssetManager& assets, const std::vector<std::string>& resourceNames,
                        std::function<void(const ResourceMap&)> handler, std::type_index kind);

private:
    InterfaceRef<ICoroutineFactory> _owner;
};

} // namespace Vostrel

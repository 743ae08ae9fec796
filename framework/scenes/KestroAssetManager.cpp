/*
 * Hands out built-in engine resources, looked up synchronously by type and path, and wraps each
 * one in a loader task that reports its ending through events. A single load fetches the asset at
 * once, then a routine on the owner starts the loader after a yield. LoadAll starts its loaders
 * itself and gathers their results in shared state that the ending handlers keep alive.
 */
#include "framework/scenes/KestroAssetManager.h"

#include "engine/core/Time.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/EnumerableAction.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {
namespace {

constexpr const char* Module = "KestroResourceManager";

// The loader is taken by value so that the coroutine frame shares ownership of it across the
// yield.
Engine::Routine Resulter(std::shared_ptr<KestroAssetManager::ResourceLoader> loader)
{
    // Lets the caller of LoadResourceKind subscribe to the loader's events before Start fires
    // them.
    co_yield nullptr;
    loader->Start(ResultHandler([](TaskEnding) {}), -1);
}

} // namespace

KestroAssetManager::ResourceLoader::ResourceLoader(std::shared_ptr<void> resource, std::string name)
    : _name("ResourceLoader:" + name), _startTime(Engine::Time::GameTime()), _resource(std::move(resource))
{
}

KestroAssetManager::ResourceLoader::ResourceLoader(std::type_index kind, std::string path)
    : _asset(std::move(path)), m_kind(kind), m_fromPath(true)
{
}

ITask& KestroAssetManager::ResourceLoader::Start(ResultHandler resultHandler, float)
{
    _taskState = TaskState::Started;
    // Subscribed before the Done event below, or this handler would miss the ending of its own
    // run.
    m_done.Subscribe(std::move(resultHandler));
    if (m_fromPath) {
        _resource = Engine::Resources::LoadKind(m_kind, _asset);
        if (!_resource)
            CoreLogger::LogWarning(Module, "resource " + _asset + " not found in project!");
    }
    _startTime = Engine::Time::GameTime();
    // _resource is settled by now because handlers read Result() inside this event, as LoadAll's
    // does. A missing asset also ends as Done, with a null result, and ResultSet then stays
    // silent.
    m_done.Fire(TaskEnding::Done);
    if (_resource)
        m_resultSet.Fire(_resource);
    _taskState = TaskState::Done;
    return *this;
}

void KestroAssetManager::ResourceLoader::Cancel()
{
    CoreLogger::LogWarning(LoggerModules::SceneManager(),
                           "resource loader " + _name + " received Cancel, which is not supported!");
}

void KestroAssetManager::ResourceLoader::Cancel(ResultHandler resultHandler)
{
    m_done.Subscribe(std::move(resultHandler));
    Cancel();
}

std::shared_ptr<void> KestroAssetManager::GetResourceKind(std::type_index kind, std::string_view name, bool isCascading)
{
    std::shared_ptr<void> resource;
    // The kind travels in the callback, so every path the framework search tries is loaded as the
    // same type.
    if (isCascading)
        resource = GameApplication::LoadFrameworkResource(
            name, [kind](const std::string& path) { return Engine::Resources::LoadKind(kind, path); });
    if (!resource)
        resource = Engine::Resources::LoadKind(kind, name);
    // A null result for a path that does exist is returned without a warning.
    if (!resource && !Engine::Resources::Exists(name))
        CoreLogger::LogWarning(Module, "resource " + std::string(name) + " not found in framework paths!");
    return resource;
}

std::shared_ptr<ResourceTask> KestroAssetManager::LoadResourceKind(std::type_index kind, const std::string& path)
{
    auto loader = std::make_shared<ResourceLoader>(GetResourceKind(kind, path, false), path);
    // Without an owner the loader is returned unstarted, and the caller has to call Start.
    if (ICoroutineFactory* owner = _owner.Get())
        owner->StartCoroutine(::Vostrel::RoutineFactory([loader]() { return Resulter(loader); }));
    return loader;
}

void KestroAssetManager::LoadAll(IAssetManager& assets, const std::vector<std::string>& resourceNames,
                                 std::function<void(const ResourceMap&)> handler, std::type_index kind)
{
    auto resources = std::make_shared<ResourceMap>(nullptr);
    // Set to the full count before any Start, since a ResourceLoader ends inside Start. With three
    // names the count goes 3, 2, 1, 0 and the handler runs within the third Start.
    auto pending = std::make_shared<size_t>(resourceNames.size());
    auto delivered = std::make_shared<bool>(false);
    if (resourceNames.empty()) {
        if (handler)
            handler(*resources);
        return;
    }
    for (const std::string& name : resourceNames) {
        std::shared_ptr<ResourceTask> task = assets.LoadResourceKind(kind, name);
        // The task's own done event stores the handler, so capturing the shared pointer there
        // could keep the task alive for good.
        std::weak_ptr<ResourceTask> weak = task;
        task->Start(
            [resources, pending, delivered, handler, name, weak](TaskEnding ending) {
                // A loader started again reports again; only its first ending counts.
                if (*delivered)
                    return;
                if (ending == TaskEnding::Done)
                    if (auto alive = weak.lock())
                        resources->Set(name, alive->Result());
                if (--*pending == 0) {
                    *delivered = true;
                    if (handler)
                        handler(*resources);
                }
            },
            -1);
    }
}

void KestroAssetManager::LoadResources(const std::vector<std::string>& resourceNames,
                                       std::function<void(const ResourceMap&)> handler, std::type_index kind)
{
    LoadAll(*this, resourceNames, std::move(handler), kind);
}

::Vostrel::RoutineFactory KestroAssetManager::GetBundleCacher(const std::vector<std::string>&)
{
    return ::Vostrel::RoutineFactory(&EnumerableAction::NullAction);
}

::Vostrel::RoutineFactory KestroAssetManager::GetResourceCacher(const std::vector<std::string>&)
{
    return ::Vostrel::RoutineFactory(&EnumerableAction::NullAction);
}

Engine::Routine KestroAssetManager::LoadValue(std::string, std::function<void(Data::DataElementPtr)> handler)
{
    if (handler)
        handler(nullptr);
    // With no co_yield in the body, this statement is what makes the function a coroutine.
    co_return;
}

} // namespace Vostrel

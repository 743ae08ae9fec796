#include "framework/kernel/ServiceResolver.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"

#include <algorithm>

namespace Vostrel {

namespace detail {

std::string ServiceTypeName(std::type_index type) { return Engine::TypeRegistry::Instance().NameOf(type); }

bool RegistryLists(std::type_index concrete, std::type_index service, bool& known)
{
    const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(concrete);
    known = info != nullptr;
    if (!info)
        return false;
    return std::find(info->bases.begin(), info->bases.end(), service) != info->bases.end();
}

} // namespace detail

ServiceResolver::ServiceResolver(ITaskFactory* taskFactory, int loggerModule)
    : m_loggerModule(loggerModule), m_taskFactory(taskFactory)
{
}

std::string ServiceResolver::ClassName(const IService* provider)
{
    return provider ? detail::ServiceTypeName(typeid(*provider)) : std::string("null");
}

int ServiceResolver::AddServices(const std::vector<ServiceType>& services)
{
    int added = 0;
    for (const ServiceType& service : services) {
        if (!service.isService || IsServiceKnown(service))
            continue;
        m_unprovidedServices.push_back(service);
        ++added;
    }
    return added;
}

bool ServiceResolver::AddService(const ServiceType& serviceType)
{
    if (!serviceType.isService) {
        CoreLogger::LogWarning(m_loggerModule,
                               "cannot add incompatible type " + serviceType.name + " to loader of IService");
        return false;
    }
    if (IsServiceKnown(serviceType)) {
        CoreLogger::LogDebug(m_loggerModule, "service " + serviceType.name + " already handled by this container");
        return true;
    }
    m_unprovidedServices.push_back(serviceType);
    return true;
}

bool ServiceResolver::IsServiceKnown(const ServiceType& serviceType) const
{
    return m_serviceProviders.ContainsKey(serviceType.type) ||
           std::find(m_unprovidedServices.begin(), m_unprovidedServices.end(), serviceType) !=
               m_unprovidedServices.end();
}

bool ServiceResolver::IsProviderKnown(const IService* provider) const
{
    for (const auto& entry : m_dormantProviders)
        if (entry.Provider == provider)
            return true;
    return std::find(m_failedProviders.begin(), m_failedProviders.end(), provider) != m_failedProviders.end() ||
           std::find(m_activeProviders.begin(), m_activeProviders.end(), provider) != m_activeProviders.end();
}

void ServiceResolver::AddProvider(IService* provider, int priority)
{
    if (!provider)
        return;
    if (IsProviderKnown(provider)) {
        CoreLogger::LogDebug(m_loggerModule, "provider " + ClassName(provider) + " already handled by this container");
        return;
    }
    m_dormantProviders.push_back({provider, priority});
}

int ServiceResolver::AddProviders(const std::vector<IService*>& providers)
{
    int added = 0;
    for (IService* provider : providers) {
        if (!provider || IsProviderKnown(provider))
            continue;
        m_dormantProviders.push_back({provider, 0});
        ++added;
    }
    return added;
}

std::vector<IService*> ServiceResolver::Providers() const
{
    std::vector<IService*> all;
    for (const auto& entry : m_dormantProviders)
        all.push_back(entry.Provider);
    all.insert(all.end(), m_activeProviders.begin(), m_activeProviders.end());
    return all;
}

bool ServiceResolver::Lists(IService* provider, const ServiceType& serviceType) const
{
    bool known = false;
    bool listed = detail::RegistryLists(typeid(*provider), serviceType.type, known);
    if (known)
        return listed;
    return serviceType.implementedBy && serviceType.implementedBy(provider);
}

IService* ServiceResolver::FetchService(const ServiceType& serviceType)
{
    if (IService* const* bound = m_serviceProviders.Find(serviceType.type))
        return *bound;
    if (std::find(m_unprovidedServices.begin(), m_unprovidedServices.end(), serviceType) ==
        m_unprovidedServices.end()) {
        CoreLogger::LogNotice(m_loggerModule,
                              "requested service " + serviceType.name + " is not known to this container!");
        return nullptr;
    }
    for (IService* provider : m_activeProviders) {
        if (!Lists(provider, serviceType))
            continue;
        CoreLogger::LogDebug(m_loggerModule,
                             "adding service " + serviceType.name + ", provided by " + ClassName(provider));
        m_serviceProviders.Set(serviceType.type, provider);
        return provider;
    }
    return nullptr;
}

bool ServiceResolver::InitNow(IService& provider)
{
    std::shared_ptr<ITask> initializer = provider.GetInitializer(*this);
    if (!initializer)
        return false;
    return TaskEndingExtensions::IsOk(initializer->Handle());
}

std::vector<IService*> ServiceResolver::Candidates(const ServiceType& serviceType) const
{
    std::vector<ProviderWithPriority> matching;
    for (const auto& entry : m_dormantProviders)
        if (entry.Provider && Lists(entry.Provider, serviceType))
            matching.push_back(entry);
    std::stable_sort(
        matching.begin(), matching.end(),
        [](const ProviderWithPriority& a, const ProviderWithPriority& b) { return a.Priority < b.Priority; });
    std::vector<IService*> candidates;
    for (const auto& entry : matching)
        candidates.push_back(entry.Provider);
    return candidates;
}

std::vector<ServiceResolver::FactoryEntry> ServiceResolver::FactoriesFor(const ServiceType& serviceType) const
{
    std::vector<FactoryEntry> factories;
    for (const auto& [type, entry] : m_providerFactories)
        if (!entry.lists || entry.lists(serviceType))
            factories.push_back(entry);
    return factories;
}

void ServiceResolver::RemoveDormant(IService* provider)
{
    auto it = std::find_if(m_dormantProviders.begin(), m_dormantProviders.end(),
                           [provider](const ProviderWithPriority& entry) { return entry.Provider == provider; });
    if (it != m_dormantProviders.end())
        m_dormantProviders.erase(it);
}

void ServiceResolver::Bind(const ServiceType& serviceType, IService* provider)
{
    m_serviceProviders.Set(serviceType.type, provider);
    m_activeProviders.push_back(provider);
    std::erase(m_unprovidedServices, serviceType);
}

void ServiceResolver::RecordSuccess(const ServiceType& serviceType, IService* provider)
{
    CoreLogger::LogDebug(m_loggerModule, "successfully iniialized provider " + ClassName(provider) + " for service " +
                                             serviceType.name);
    Bind(serviceType, provider);
    RemoveDormant(provider);
}

void ServiceResolver::RecordFailure(const ServiceType& serviceType, IService* provider)
{
    CoreLogger::LogDebug(m_loggerModule,
                         "failed to initalize provider " + ClassName(provider) + " for service " + serviceType.name);
    RemoveDormant(provider);
    m_failedProviders.push_back(provider);
}

IService* ServiceResolver::Get(const ServiceType& serviceType)
{
    if (IService* provider = FetchService(serviceType))
        return provider;
    // An undeclared service never activates anything.
    if (std::find(m_unprovidedServices.begin(), m_unprovidedServices.end(), serviceType) == m_unprovidedServices.end())
        return nullptr;
    CoreLogger::LogDebug(m_loggerModule, "adding service " + serviceType.name + ", now looking for provider...");
    for (IService* candidate : Candidates(serviceType)) {
        if (InitNow(*candidate)) {
            RecordSuccess(serviceType, candidate);
            return candidate;
        }
        RecordFailure(serviceType, candidate);
    }
    for (const FactoryEntry& factory : FactoriesFor(serviceType)) {
        std::shared_ptr<IService> made = factory.make();
        if (!made || (!factory.lists && !(serviceType.implementedBy && serviceType.implementedBy(made.get()))))
            continue;
        if (InitNow(*made)) {
            CoreLogger::LogDebug(m_loggerModule, "successfully iniialized provider " + ClassName(made.get()) +
                                                     " for service " + serviceType.name);
            m_ownedProviders.push_back(made);
            Bind(serviceType, made.get());
            return made.get();
        }
        CoreLogger::LogDebug(m_loggerModule, "failed to initalize provider for service " + serviceType.name);
    }
    return nullptr;
}

void ServiceResolver::GetAsync(const ServiceType& serviceType, std::function<void(TaskEnding, IService*)> handler)
{
    if (IService* provider = FetchService(serviceType)) {
        handler(TaskEnding::Done, provider);
        return;
    }
    CoreLogger::LogDebug(m_loggerModule, "adding service " + serviceType.name + ", now looking for provider...");
    if (!m_taskFactory) {
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    auto report = [handler](IService* provider) {
        handler(provider ? TaskEnding::Done : TaskEnding::Cancelled, provider);
    };
    std::shared_ptr<ITask> task = m_taskFactory->FromEnumerableAction(
        RoutineFactory([this, serviceType, report]() { return ActivateAsync(serviceType, report); }));
    task->Start(-1);
}

Engine::Routine ServiceResolver::ActivateAsync(ServiceType serviceType, std::function<void(IService*)> handler)
{
    // An undeclared service never activates anything.
    if (std::find(m_unprovidedServices.begin(), m_unprovidedServices.end(), serviceType) ==
        m_unprovidedServices.end()) {
        handler(nullptr);
        co_return;
    }
    for (IService* candidate : Candidates(serviceType)) {
        auto ending = std::make_shared<std::optional<TaskEnding>>();
        if (std::shared_ptr<ITask> initializer = candidate->GetInitializer(*this))
            initializer->Start([ending](TaskEnding e) { *ending = e; }, -1);
        else
            *ending = TaskEnding::Cancelled;
        while (!ending->has_value())
            co_yield nullptr;
        if (TaskEndingExtensions::IsOk(**ending)) {
            RecordSuccess(serviceType, candidate);
            handler(candidate);
            co_return;
        }
        RecordFailure(serviceType, candidate);
    }
    for (const FactoryEntry& factory : FactoriesFor(serviceType)) {
        std::shared_ptr<IService> made = factory.make();
        if (!made || (!factory.lists && !(serviceType.implementedBy && serviceType.implementedBy(made.get()))))
            continue;
        auto ending = std::make_shared<std::optional<TaskEnding>>();
        if (std::shared_ptr<ITask> initializer = made->GetInitializer(*this))
            initializer->Start([ending](TaskEnding e) { *ending = e; }, -1);
        else
            *ending = TaskEnding::Cancelled;
        while (!ending->has_value())
            co_yield nullptr;
        if (TaskEndingExtensions::IsOk(**ending)) {
            CoreLogger::LogDebug(m_loggerModule, "successfully iniialized provider " + ClassName(made.get()) +
                                                     " for service " + serviceType.name);
            m_ownedProviders.push_back(made);
            Bind(serviceType, made.get());
            handler(made.get());
            co_return;
        }
        CoreLogger::LogDebug(m_loggerModule, "failed to initalize provider for service " + serviceType.name);
    }
    handler(nullptr);
}

void ServiceResolver::StartProviders()
{
    CoreLogger::LogDebug(m_loggerModule, "resolver starting all providers...");
    std::vector<ServiceType> unprovided = m_unprovidedServices;
    for (const ServiceType& service : unprovided)
        if (IService* provider = Get(service))
            CoreLogger::LogDebug(m_loggerModule, "resolver will now provide for service " + service.name + " with " +
                                                     ClassName(provider));
}

} // namespace Vostrel

#pragma once

// Hands out the framework's services. A service is named by an interface that extends IService;
// a provider implements it and is activated once, by running its initialiser task, before it is
// handed out. Providers come ready-made (components of the application object, each with a
// priority: lower is tried first) or from factories registered under a concrete class, which are
// called only when no ready-made provider could be activated. A provider whose initialiser ends
// not ok is never tried again. Which services a provider's class lists directly is read from the
// type registry (the bases it registered with); an unregistered class counts as listing every
// service interface it implements. Service interfaces derive from IService virtually
// (`struct ISceneManager : virtual IService`), so that one provider can serve several. Nothing is
// ever unbound. Main thread only.

#include "framework/core/Dictionary.h"
#include "framework/core/TaskInterfaces.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Vostrel {

class IServiceResolver;

class IService {
public:
    virtual ~IService() = default;
    // The task that activates this provider; the resolver passes itself.
    virtual std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) = 0;
};

// A type as the resolver sees it: its identity, its name for messages, whether it is a service
// interface, and how to tell that a provider implements it.
struct ServiceType {
    std::type_index type = typeid(void);
    std::string name;
    bool isService = false;
    std::function<bool(IService*)> implementedBy;

    template <class T> static ServiceType Of();
    friend bool operator==(const ServiceType& a, const ServiceType& b) { return a.type == b.type; }
};

class IServiceResolver {
public:
    virtual ~IServiceResolver() = default;
    virtual IService* Get(const ServiceType& serviceType) = 0;
    virtual const std::vector<IService*>& ActiveProviders() const = 0;
    virtual std::vector<IService*> Providers() const = 0;
    virtual ITaskFactory* TaskFactory() const = 0;

    // The provider of T, activating one when needed; null when none can be.
    template <class T> T* Get() { return dynamic_cast<T*>(Get(ServiceType::Of<T>())); }
    // Asynchronous form: Done and the provider, or Cancelled and null when none could be activated.
    template <class T> void Get(std::function<void(TaskEnding, T*)> handler)
    {
        GetAsync(ServiceType::Of<T>(),
                 [handler](TaskEnding ending, IService* provider) { handler(ending, dynamic_cast<T*>(provider)); });
    }
    virtual void GetAsync(const ServiceType& serviceType, std::function<void(TaskEnding, IService*)> handler) = 0;
};

class ServiceResolver : public IServiceResolver {
public:
    struct ProviderWithPriority {
        IService* Provider = nullptr;
        int Priority = 0;
    };
    using ProviderFactory = std::function<std::shared_ptr<IService>()>;

    ServiceResolver(ITaskFactory* taskFactory, int loggerModule);
    ServiceResolver(const ServiceResolver&) = delete;
    ServiceResolver& operator=(const ServiceResolver&) = delete;

    // Declares the service types among `services` that are not known yet; non-service types are
    // dropped silently. Answers how many were added.
    int AddServices(const std::vector<ServiceType>& services);
    // False, with a warning, for a type that is not a service interface.
    bool AddService(const ServiceType& serviceType);
    bool IsServiceKnown(const ServiceType& serviceType) const;
    bool IsProviderKnown(const IService* provider) const;
    // A ready-made provider (not owned). A known one is refused with a debug line.
    void AddProvider(IService* provider, int priority);
    int AddProviders(const std::vector<IService*>& providers);
    // A factory for the concrete class P; a second one for the same class replaces the first.
    // The provider made is kept alive by the resolver once activated. The services P lists are
    // read from the type registry unless given as Interfaces.
    template <class P, class... Interfaces> void AddProvider(std::function<std::shared_ptr<P>()> factory);

    IService* Get(const ServiceType& serviceType) override;
    using IServiceResolver::Get;
    void GetAsync(const ServiceType& serviceType, std::function<void(TaskEnding, IService*)> handler) override;
    // The bound provider, or a bind of an active provider that lists the service; never activates.
    IService* FetchService(const ServiceType& serviceType);
    // Runs the provider's initialiser to its end inside the call; true for an ok ending.
    bool InitNow(IService& provider);
    // Tries every declared service that is still unprovided.
    void StartProviders();
    bool Init() { return true; }

    const std::vector<IService*>& ActiveProviders() const override { return m_activeProviders; }
    std::vector<IService*> Providers() const override;
    ITaskFactory* TaskFactory() const override { return m_taskFactory; }
    const std::vector<IService*>& FailedProviders() const { return m_failedProviders; }

private:
    struct FactoryEntry {
        ProviderFactory make;
        // Null when the class's services are unknown (not registered, none given): then the
        // object made is tested for the service instead.
        std::function<bool(const ServiceType&)> lists;
        std::string name;
    };

    bool Lists(IService* provider, const ServiceType& serviceType) const;
    std::vector<IService*> Candidates(const ServiceType& serviceType) const;
    std::vector<FactoryEntry> FactoriesFor(const ServiceType& serviceType) const;
    void RemoveDormant(IService* provider);
    void Bind(const ServiceType& serviceType, IService* provider);
    void RecordSuccess(const ServiceType& serviceType, IService* provider);
    void RecordFailure(const ServiceType& serviceType, IService* provider);
    Engine::Routine ActivateAsync(ServiceType serviceType, std::function<void(IService*)> handler);
    static std::string ClassName(const IService* provider);

    std::vector<IService*> m_activeProviders;
    std::vector<ProviderWithPriority> m_dormantProviders;
    Dictionary<std::type_index, FactoryEntry> m_providerFactories;
    std::vector<IService*> m_failedProviders;
    std::vector<ServiceType> m_unprovidedServices;
    Dictionary<std::type_index, IService*> m_serviceProviders;
    std::vector<std::shared_ptr<IService>> m_ownedProviders;
    int m_loggerModule;
    ITaskFactory* m_taskFactory;
};

namespace detail {
std::string ServiceTypeName(std::type_index type);
bool RegistryLists(std::type_index concrete, std::type_index service, bool& known);
} // namespace detail

template <class T> ServiceType ServiceType::Of()
{
    ServiceType result;
    result.type = typeid(T);
    result.name = detail::ServiceTypeName(typeid(T));
    result.isService = std::is_base_of_v<IService, T>;
    if constexpr (std::is_polymorphic_v<T>)
        result.implementedBy = [](IService* provider) { return dynamic_cast<T*>(provider) != nullptr; };
    else
        result.implementedBy = [](IService*) { return false; };
    return result;
}

template <class P, class... Interfaces> void ServiceResolver::AddProvider(std::function<std::shared_ptr<P>()> factory)
{
    FactoryEntry entry;
    entry.make = [factory]() -> std::shared_ptr<IService> { return factory(); };
    entry.name = detail::ServiceTypeName(typeid(P));
    if constexpr (sizeof...(Interfaces) > 0) {
        entry.lists = [](const ServiceType& service) {
            return ((service.type == std::type_index(typeid(Interfaces))) || ...);
        };
    } else {
        bool known = false;
        detail::RegistryLists(typeid(P), typeid(IService), known);
        if (known)
            entry.lists = [](const ServiceType& service) {
                bool registered = false;
                return detail::RegistryLists(typeid(P), service.type, registered);
            };
    }
    m_providerFactories.Set(typeid(P), std::move(entry));
}

} // namespace Vostrel

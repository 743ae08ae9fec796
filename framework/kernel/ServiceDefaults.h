#pragma once

// Where the application object finds the services it starts with. Their classes live in the
// layers above the kernel; each registers, when its library loads, how to make its class by name
// (given the application's routine factory). The application object makes its initial services
// and its resolver's provider factories from these, by the class names it knows.

#include "framework/kernel/ServiceResolver.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vostrel {

class ServiceDefaults {
public:
    using Maker = std::function<std::shared_ptr<IService>(ICoroutineFactory& routineFactory)>;
    using FactoryAdder = std::function<void(ServiceResolver& resolver, ICoroutineFactory& routineFactory)>;

    template <class P>
    static void Register(std::string className, std::function<std::shared_ptr<P>(ICoroutineFactory&)> make)
    {
        Maker maker = [make](ICoroutineFactory& factory) -> std::shared_ptr<IService> { return make(factory); };
        FactoryAdder adder = [make](ServiceResolver& resolver, ICoroutineFactory& factory) {
            ICoroutineFactory* routines = &factory;
            resolver.AddProvider<P>(
                std::function<std::shared_ptr<P>()>([make, routines]() { return make(*routines); }));
        };
        Add(std::move(className), std::move(maker), std::move(adder));
    }

    // A new object of the class as I; null when no layer registered the class.
    template <class I> static std::shared_ptr<I> Make(std::string_view className, ICoroutineFactory& routineFactory)
    {
        if (const Maker* maker = FindMaker(className))
            return std::dynamic_pointer_cast<I>((*maker)(routineFactory));
        return nullptr;
    }
    // Registers the class's provider factory with the resolver; false when it is unknown.
    static bool AddFactory(std::string_view className, ServiceResolver& resolver, ICoroutineFactory& routineFactory);

private:
    static void Add(std::string className, Maker maker, FactoryAdder adder);
    static const Maker* FindMaker(std::string_view className);
};

} // namespace Vostrel

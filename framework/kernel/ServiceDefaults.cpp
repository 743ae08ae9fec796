#include "framework/kernel/ServiceDefaults.h"

#include "framework/core/EnumerableAction.h"
#include "framework/core/TaskFactory.h"
#include "framework/kernel/KernelServices.h"

#include <map>

namespace Vostrel {
namespace {

struct Entry {
    ServiceDefaults::Maker maker;
    ServiceDefaults::FactoryAdder adder;
};

std::map<std::string, Entry, std::less<>>& Entries()
{
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

} // namespace

void ServiceDefaults::Add(std::string className, Maker maker, FactoryAdder adder)
{
    Entries()[std::move(className)] = Entry{std::move(maker), std::move(adder)};
}

const ServiceDefaults::Maker* ServiceDefaults::FindMaker(std::string_view className)
{
    auto found = Entries().find(className);
    return found == Entries().end() ? nullptr : &found->second.maker;
}

bool ServiceDefaults::AddFactory(std::string_view className, ServiceResolver& resolver,
                                 ICoroutineFactory& routineFactory)
{
    auto found = Entries().find(className);
    if (found == Entries().end())
        return false;
    found->second.adder(resolver, routineFactory);
    return true;
}

std::shared_ptr<ITask> ReadyInitializer(IServiceResolver& resolver)
{
    ITaskFactory* factory = resolver.TaskFactory();
    if (!factory)
        factory = ApplicationTaskFactory::Get();
    return factory->FromEnumerableAction(RoutineFactory(&EnumerableAction::NullAction));
}

} // namespace Vostrel

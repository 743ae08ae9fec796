/*
 * Keeps one process-wide table of context factories and makes contexts from it by name; it also
 * dispatches the start and destroy signals through a context's own binder. Create starts the
 * context before returning it, so a caller must not start it again.
 */
#include "framework/kernel/BaseContext.h"

#include "engine/core/Debug.h"
#include "framework/kernel/LifeCycleSignals.h"

#include <map>

namespace Vostrel {
namespace {

std::map<std::string, BaseContext::Factory, std::less<>>& Factories()
{
    // Built on first use, so a registration made during static initialization already finds a map.
    static std::map<std::string, BaseContext::Factory, std::less<>> factories;
    return factories;
}

template <class S> void Send(Platform::Ioc::InjectionBinder& binder)
{
    // Checked first, so an unbound signal costs a warning and GetInstance is not called for it.
    if (!binder.HasBinding<S>()) {
        Engine::Debug::LogWarning(Platform::Ioc::SimpleTypeName<S>() + " is not bound in this context; not sent");
        return;
    }
    if (auto signal = binder.GetInstance<S>())
        signal->Dispatch();
}

} // namespace

BaseContext& BaseContext::Start()
{
    Context::Start();
    return *this;
}

void BaseContext::SendStartSignal() { Send<StartSignal>(GetInjectionBinder()); }

void BaseContext::SendOnDestroySignal() { Send<OnDestroySignal>(GetInjectionBinder()); }

void BaseContext::RegisterFactory(std::string name, Factory factory)
{
    // A second registration under the same name replaces the first.
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<BaseContext> BaseContext::Create(std::string_view name, Engine::Component& contextView)
{
    std::unique_ptr<BaseContext> context;
    auto found = Factories().find(name);
    if (found != Factories().end() && found->second)
        context = found->second(contextView);
    // Covers an unknown name, an empty factory and a factory that returned null.
    if (!context) {
        Engine::Debug::LogWarning("no context registered as " + std::string(name) + "; using an empty context");
        context = std::make_unique<BaseContext>(contextView);
    }
    context->Start();
    return context;
}

} // namespace Vostrel

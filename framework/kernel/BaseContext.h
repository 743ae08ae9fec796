#pragma once

// Base of the framework's two contexts, the root context (made by the application's IoC root
// module) and the game-level context (made by "GameRoot"). Commands fire from signals; the
// context can send the start and destroy signals of its binder.
//
// Both contexts belong to layers above the kernel, so they are made by name: the layer that
// defines one registers a factory for it ("MainContext", "GameContext") when its library loads.

#include "engine/scene/Component.h"
#include "platform/ioc/Context.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vostrel {

class BaseContext : public Platform::Ioc::Context {
public:
    explicit BaseContext(Engine::Component& contextView) : Context(contextView) {}

    BaseContext& Start() override;

    // Dispatches the binder's StartSignal / OnDestroySignal; a context that binds none logs it.
    void SendStartSignal();
    void SendOnDestroySignal();

    using Factory = std::function<std::unique_ptr<BaseContext>(Engine::Component& contextView)>;
    static void RegisterFactory(std::string name, Factory factory);
    // The context registered under `name`, anchored to `contextView` and started. Without a
    // factory, a plain BaseContext with no bindings, and a warning.
    static std::unique_ptr<BaseContext> Create(std::string_view name, Engine::Component& contextView);

protected:
    // The platform's command binder is the signal-driven one already: every command binding of a
    // context is triggered by dispatching its signal, so there is nothing to replace here.
    void addCoreComponents() override {}
    void mapBindings() override {}
};

} // namespace Vostrel

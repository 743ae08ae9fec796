#pragma once

// A context: one injection binder, one command binder and the views registered with it,
// anchored to a component (its context view). The first context made becomes the root; every
// later one joins it as a child and shares its cross-context bindings. A context leaves the root
// when removed from it or destroyed; once the root is gone, the next context made is the root.
//
// Made in the constructor (so derived constructors may bind at once): the binders, and the
// bindings Context, CommandBinder, InjectionBinder, Injector and the context view's scene object
// (key Engine::SceneObject, name ContextKeys::ContextView), all in this context only.
// Start runs the hooks addCoreComponents and mapBindings, in this order, once.
//
// Main thread only.

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Platform::Ioc {

class View;

namespace ContextKeys {
// The name of the context view's scene object among the bindings.
inline constexpr const char* ContextView = "ContextView";
} // namespace ContextKeys

class Context {
public:
    explicit Context(Engine::Component& contextView);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Runs addCoreComponents, then mapBindings; later calls do nothing. Returns this context.
    virtual Context& Start();
    bool IsStarted() const { return m_started; }

    // The root of all contexts, or null.
    static Context* FirstContext() { return s_firstContext; }
    bool IsRoot() const { return s_firstContext == this; }
    // The root this context joined, or null for the root itself and for a removed context.
    Context* Parent() const { return m_parent; }
    const std::vector<Context*>& Children() const { return m_children; }
    void AddContext(Context& child);
    // Removes a child; removing the root from itself makes it no root any more.
    void RemoveContext(Context& child);

    InjectionBinder& GetInjectionBinder() { return m_injectionBinder; }
    CommandBinder& GetCommandBinder() { return m_commandBinder; }
    Injector& GetInjector() { return m_injectionBinder.GetInjector(); }
    // The anchoring component; null once it is destroyed.
    Engine::Component* GetContextView() const { return m_contextView.Get(); }

    // Fills the view's injections, marks it registered, and keeps it among this context's views.
    // A view registered here already is left as it is.
    void AddView(View& view);
    // Takes the view out of this context and clears its registered flag; a view this context
    // does not hold is left as it is.
    void RemoveView(View& view);
    bool HasView(const View& view) const;
    size_t ViewCount() const;

protected:
    virtual void addCoreComponents() {}
    virtual void mapBindings() {}

private:
    static inline Context* s_firstContext = nullptr;

    Engine::Ref<Engine::Component> m_contextView;
    Context* m_parent = nullptr;
    std::vector<Context*> m_children;
    InjectionBinder m_injectionBinder;
    CommandBinder m_commandBinder;
    std::vector<Engine::Ref<View>> m_views;
    bool m_started = false;
};

} // namespace Platform::Ioc

#pragma once

// Views: scene components that take part in injection. A view registers with the nearest
// context when it wakes, looking first on its own object, then up its parents, for a component
// that anchors a context (IContextView); the context fills its injections before the
// registration returns, so a derived Awake that calls View::Awake first has them for its own
// set-up. A view that found no context when it woke tries again when it starts; one that still
// finds none and requiresContext() logs a warning. A registered view leaves its context, found
// the same way, when it is destroyed.
//
// Derived views declare injected members in DeclareInjections (calling the base's first), and
// call the base's Awake, Start and OnDestroy from their own.

#include "engine/scene/Component.h"

namespace Platform::Ioc {

class Context;
class Injections;

// The flags every view-like component offers, views and context anchors alike.
class IView {
public:
    virtual ~IView() = default;
    virtual bool requiresContext() const = 0;
    virtual void SetRequiresContext(bool value) = 0;
    virtual bool registeredWithContext() const = 0;
    virtual void SetRegisteredWithContext(bool value) = 0;
    virtual bool autoRegisterWithContext() const = 0;
    virtual bool enabled() const = 0;
};

// A component that anchors a context; views below it register with that context.
class IContextView : public IView {
public:
    virtual Context* context() const = 0;
    virtual void SetContext(Context* context) = 0;
};

class View : public Engine::Component, public IView {
public:
    bool requiresContext() const override { return m_requiresContext; }
    void SetRequiresContext(bool value) override { m_requiresContext = value; }
    bool registeredWithContext() const override { return m_registeredWithContext; }
    void SetRegisteredWithContext(bool value) override { m_registeredWithContext = value; }
    bool autoRegisterWithContext() const override { return m_autoRegisterWithContext; }
    void SetAutoRegisterWithContext(bool value) { m_autoRegisterWithContext = value; }
    bool enabled() const override { return Enabled(); }

    // The view's injected members; called by the context that takes the view in.
    virtual void DeclareInjections(Injections& /*in*/) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    enum class Bubble { Add, Remove };
    // Passes the view up the hierarchy to the nearest context; true when one took it.
    virtual bool BubbleToContext(Bubble bubble, bool finalTry);

private:
    bool m_requiresContext = false;
    bool m_registeredWithContext = false;
    bool m_autoRegisterWithContext = true;
};

// A plain anchor: a component that owns one context and offers it to the views below it.
class ContextView : public Engine::Component, public IContextView {
public:
    ContextView();
    ~ContextView() override;

    // Makes the context this component anchors (C's constructor takes the component first).
    template <class C, class... A> C& CreateContext(A&&... args);

    Context* context() const override { return m_context; }
    void SetContext(Context* context) override { m_context = context; }
    bool requiresContext() const override { return false; }
    void SetRequiresContext(bool) override {}
    bool registeredWithContext() const override { return false; }
    void SetRegisteredWithContext(bool) override {}
    bool autoRegisterWithContext() const override { return false; }
    bool enabled() const override { return Enabled(); }

    // The owned context goes with the component.
    void OnDestroy() override;

private:
    std::unique_ptr<Context> m_owned;
    Context* m_context = nullptr;
};

} // namespace Platform::Ioc

#include "platform/ioc/Context.h"

namespace Platform::Ioc {

template <class C, class... A> C& ContextView::CreateContext(A&&... args)
{
    static_assert(std::is_base_of_v<Context, C>, "ContextView anchors contexts");
    auto context = std::make_unique<C>(*this, std::forward<A>(args)...);
    C& made = *context;
    m_owned = std::move(context);
    m_context = &made;
    return made;
}

} // namespace Platform::Ioc

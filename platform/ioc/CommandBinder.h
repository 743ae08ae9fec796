#pragma once

// Binds signals to commands. Each binding listens to the signal instance of the context's
// injection binder (binding the signal as a single instance of this context when nothing binds
// it yet, so that a signal bound to commands is injectable and its dispatches run them). On each
// dispatch the binding runs its commands in list order: all at once, or InSequence, where each
// command starts when the one before has finished or released itself. A Once binding is
// dropped at its first dispatch, before its commands run.
//
// Bind always adds a binding; several bindings of one signal all run, in binding order.
// Listeners and command bindings of a signal are called in the order they were added.

#include "platform/ioc/Command.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform::Ioc {

namespace detail {
using CommandFactory = std::shared_ptr<Command> (*)(InjectionBinder&);

struct CommandStep {
    CommandFactory make = nullptr;
    std::type_index type = typeid(void);
};

template <class C> std::shared_ptr<Command> MakeCommand(InjectionBinder& binder) { return binder.Create<C>(); }

class CommandBinderCore;
} // namespace detail

class CommandBinding {
public:
    // Appends a command to run on each dispatch.
    template <class C> CommandBinding& To()
    {
        static_assert(std::is_base_of_v<Command, C>, "commands derive from Platform::Ioc::Command");
        static_assert(Constructible<C>, "a command needs a default constructor or InjectConstructor");
        m_steps.push_back({&detail::MakeCommand<C>, typeid(C)});
        return *this;
    }
    CommandBinding& Once()
    {
        m_once = true;
        return *this;
    }
    CommandBinding& InSequence()
    {
        m_sequence = true;
        return *this;
    }
    CommandBinding& ToName(std::string name)
    {
        m_name = std::move(name);
        return *this;
    }

    bool IsOnce() const { return m_once; }
    bool IsInSequence() const { return m_sequence; }
    const std::string& Name() const { return m_name; }
    std::type_index SignalType() const { return m_signalType; }
    size_t CommandCount() const { return m_steps.size(); }
    // False once a Once binding has fired or the binding was unbound.
    bool IsActive() const { return m_connection.IsConnected(); }

private:
    friend class detail::CommandBinderCore;
    friend class CommandBinder;

    std::type_index m_signalType = typeid(void);
    std::string m_name;
    bool m_once = false;
    bool m_sequence = false;
    std::vector<detail::CommandStep> m_steps;
    std::shared_ptr<BaseSignal> m_signal;
    Connection m_connection;
};

class CommandBinder {
public:
    explicit CommandBinder(InjectionBinder& injectionBinder);
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    template <class S> CommandBinding& Bind()
    {
        static_assert(std::is_base_of_v<BaseSignal, S>, "commands are bound to signals");
        InjectionBinder& binder = Injection();
        if (!binder.HasBinding<S>())
            binder.Bind<S>().ToSingleton();
        return Add(typeid(S), binder.GetInstance<S>());
    }

    // The first binding of S with that name, or null.
    template <class S> CommandBinding* GetBinding(std::string_view name = {}) const
    {
        return GetBinding(typeid(S), name);
    }
    CommandBinding* GetBinding(std::type_index signal, std::string_view name = {}) const;

    // Removes every binding of S with that name; commands already running go on.
    template <class S> void Unbind(std::string_view name = {}) { Unbind(typeid(S), name); }
    void Unbind(std::type_index signal, std::string_view name = {});
    void UnbindAll();

    size_t BindingCount() const;
    // Runs waiting on a retained command.
    size_t WaitingCount() const;

private:
    InjectionBinder& Injection() const;
    CommandBinding& Add(std::type_index signalType, std::shared_ptr<BaseSignal> signal);

    std::shared_ptr<detail::CommandBinderCore> m_core;
};

} // namespace Platform::Ioc

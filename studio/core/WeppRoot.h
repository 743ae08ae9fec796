#pragma once

// The studio layer's one door into the game-level context: every operation forwards to the
// context of the persistent "GameRoot" object, found through the application's IoC root module.
// Bindings made here outlive every scene until they are removed. A binding's name tells apart
// bindings of one type; modules use their id. Without a context yet, binding operations answer
// null and instances are null.

#include "framework/kernel/BaseContext.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/TypeName.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vostrel {
class GameRoot;
}

namespace Quorvane {

class WeppRoot {
public:
    using Binding = Platform::Ioc::Binding;

    // The game-level context; null while the application, its IoC root or the game root is
    // missing (nothing is cached then, so a later call looks again).
    static Vostrel::BaseContext* Context();

    // T to one shared instance made on first request.
    template <class T> static Binding* Bind(const std::string& name = {})
    {
        auto* binder = Binder();
        return binder ? Named(binder->Bind<T>().ToSingleton(), name) : nullptr;
    }
    // T to one shared instance of TImpl.
    template <class T, class TImpl> static Binding* BindType(const std::string& name = {})
    {
        auto* binder = Binder();
        return binder ? Named(binder->Bind<T>().template To<TImpl>().ToSingleton(), name) : nullptr;
    }
    // T to one shared instance of the class named at run time. Only classes the program registered
    // for T in the bindable-types list (under T's simple name) can be named; any other name binds
    // nothing, logs an injection error and answers null.
    template <class T> static Binding* BindType(std::string_view typeName, const std::string& name = {})
    {
        return BindRuntimeType(Platform::Ioc::SimpleTypeName<T>(), typeName, name);
    }
    // T to the given instance: a pointer (an engine object is watched for destruction), a shared
    // pointer, or a plain value stored as a copy.
    template <class T, class V> static Binding* BindValue(V&& value, const std::string& name = {})
    {
        auto* binder = Binder();
        return binder ? Named(binder->Bind<T>().ToValue(std::forward<V>(value)), name) : nullptr;
    }
    // Every dispatch of TSignal runs a fresh TCommand; the name goes to the command binding.
    template <class TSignal, class TCommand>
    static Platform::Ioc::CommandBinding* BindCommand(const std::string& name = {})
    {
        Vostrel::BaseContext* context = Context();
        if (!context)
            return nullptr;
        auto& binding = context->GetCommandBinder().Bind<TSignal>().template To<TCommand>();
        if (!name.empty())
            binding.ToName(name);
        return &binding;
    }
    template <class T> static void Unbind(const std::string& name = {})
    {
        if (auto* binder = Binder())
            binder->Unbind<T>(name);
    }
    template <class T> static std::shared_ptr<T> GetInstance(const std::string& name = {})
    {
        auto* binder = Binder();
        return binder ? binder->GetInstance<T>(name) : nullptr;
    }

    // The fill-in forms: an existing binding of T under the name is answered untouched.
    template <class T> static Binding* StuffBind(const std::string& name = {})
    {
        if (Binding* found = Existing<T>(name))
            return found;
        return Bind<T>(name);
    }
    template <class T, class TImpl> static Binding* StuffBindType(const std::string& name = {})
    {
        if (Binding* found = Existing<T>(name))
            return found;
        return BindType<T, TImpl>(name);
    }
    template <class T> static Binding* StuffBindType(std::string_view typeName, const std::string& name = {})
    {
        if (Binding* found = Existing<T>(name))
            return found;
        return BindType<T>(typeName, name);
    }
    template <class T, class V> static Binding* StuffBindValue(V&& value, const std::string& name = {})
    {
        if (Binding* found = Existing<T>(name))
            return found;
        return BindValue<T>(std::forward<V>(value), name);
    }

private:
    static Platform::Ioc::InjectionBinder* Binder()
    {
        Vostrel::BaseContext* context = Context();
        return context ? &context->GetInjectionBinder() : nullptr;
    }
    template <class T> static Binding* Existing(const std::string& name)
    {
        auto* binder = Binder();
        return binder ? binder->GetBinding<T>(name) : nullptr;
    }
    static Binding* BindRuntimeType(const std::string& keyName, std::string_view typeName, const std::string& name);
    static Binding* Named(Binding& binding, const std::string& name)
    {
        if (!name.empty())
            binding.ToName(name);
        return &binding;
    }
};

} // namespace Quorvane

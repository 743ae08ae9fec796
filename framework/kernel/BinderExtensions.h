#pragma once

// Small operations on the binders that contexts use when they replace bindings.
//   SafeBind<T>   the command binding of signal T, made when there is none yet.
//   ReBind<T>     a new binding of T, after dropping T's binding from every context (when bound).
//   Wire<T, S>    S as a single instance of itself, and T rebound to S in every context.

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/InjectionBinder.h"

namespace Vostrel::BinderExtensions {

template <class T> Platform::Ioc::CommandBinding& SafeBind(Platform::Ioc::CommandBinder& binder)
{
    if (Platform::Ioc::CommandBinding* existing = binder.GetBinding<T>())
        return *existing;
    return binder.Bind<T>();
}

template <class T> Platform::Ioc::BindingBuilder<T> ReBind(Platform::Ioc::InjectionBinder& binder)
{
    if (binder.HasBinding<T>())
        binder.UnbindCrossContext<T>();
    return binder.Bind<T>();
}

template <class T, class S> void Wire(Platform::Ioc::InjectionBinder& binder)
{
    binder.Bind<S>().ToSingleton();
    ReBind<T>(binder).template To<S>().CrossContext();
}

} // namespace Vostrel::BinderExtensions

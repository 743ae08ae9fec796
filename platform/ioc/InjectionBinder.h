#pragma once

// Injection: bindings from key types to what serves them, and the filling of objects from them.
//
// C++ has no reflection, so a class names its injected members once, in a member function
//
//     void DeclareInjections(Platform::Ioc::Injections& in) { Base::DeclareInjections(in); in(model)(logger); }
//
// (virtual where objects are injected through a base, as views are). Members may be
// std::shared_ptr<T>, T*, Engine::Ref<T> or plain values (std::string, int, ...); a second
// argument names the binding: in(server, "primary"). A class whose constructor takes injected
// arguments says so with `using InjectConstructor = Platform::Ioc::ConstructorArgs<A, B>;`, the
// argument types spelt the same way as members. A public `void PostConstruct()` runs once right
// after an object made by the binder (or passed to Inject) has been filled.
//
// Failures are logged and leave the member as it was: a key without binding, a binding with
// nothing to make, a dependency cycle, a constructor or PostConstruct that throws.

#include "engine/core/Debug.h"
#include "platform/ioc/Binding.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Platform::Ioc {

class InjectionBinder;
class Injections;

template <class... Args> struct ConstructorArgs {
};

template <class T>
concept DeclaresInjections = requires(T& t, Injections& in)
{
    t.DeclareInjections(in);
};
template <class T>
concept HasPostConstruct = requires(T& t)
{
    t.PostConstruct();
};
template <class T>
concept HasInjectConstructor = requires
{
    typename T::InjectConstructor;
};
// A class the binder can make: not abstract, and default-constructible or with InjectConstructor.
template <class T>
concept Constructible =
    std::is_class_v<T> && !std::is_abstract_v<T> && (HasInjectConstructor<T> || std::is_default_constructible_v<T>);

namespace detail {
template <class T> struct IsSharedPtr : std::false_type {
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
};
template <class T> struct IsRef : std::false_type {
};
template <class T> struct IsRef<Engine::Ref<T>> : std::true_type {
};
template <class T>
inline constexpr bool IsPlainValue = !std::is_pointer_v<T> && !IsSharedPtr<T>::value && !IsRef<T>::value;
} // namespace detail

// What a resolution produced: the object as its key type, and the kind of binding behind it.
struct Resolution {
    std::shared_ptr<void> object;
    BindingKind kind = BindingKind::Value;
    explicit operator bool() const { return object != nullptr; }
};

// The context's injector: fills existing objects and hands out instances of its binder.
class Injector {
public:
    explicit Injector(InjectionBinder& binder) : m_binder(&binder) {}
    // Fills the object's declared members, then runs its PostConstruct.
    template <class T> void Inject(T& object);
    template <class K> std::shared_ptr<K> GetInstance(std::string_view name = {});
    InjectionBinder& Binder() const { return *m_binder; }

private:
    InjectionBinder* m_binder;
};
using IInjector = Injector;

// The visitor a class's DeclareInjections receives.
class Injections {
public:
    Injections(InjectionBinder& binder, const std::type_info& target) : m_binder(binder), m_target(target) {}

    template <class T> Injections& operator()(std::shared_ptr<T>& member, std::string_view name = {});
    template <class T> Injections& operator()(T*& member, std::string_view name = {});
    template <class T> Injections& operator()(Engine::Ref<T>& member, std::string_view name = {});
    template <class T>
    requires detail::IsPlainValue<T> Injections& operator()(T& member, std::string_view name = {});

    // How many members could not be filled.
    int Failures() const { return m_failures; }

private:
    bool Shared(const Resolution& r, std::type_index key);

    InjectionBinder& m_binder;
    const std::type_info& m_target;
    int m_failures = 0;
};

template <class... Keys> class BindingBuilder;

class InjectionBinder {
public:
    // A binder with a cross-context store of its own (a root).
    InjectionBinder();
    // A binder that shares the cross-context store of a root.
    explicit InjectionBinder(std::shared_ptr<BindingStore> crossContext);
    ~InjectionBinder();
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;

    // A new binding answering every key in Keys. Until To or ToValue says otherwise it makes
    // the first key itself, a new instance per request, in this context only.
    template <class... Keys> BindingBuilder<Keys...> Bind();

    // This context's binding for the key, else the cross-context one, else null.
    Binding* GetBinding(std::type_index key, std::string_view name = {}) const;
    template <class K> Binding* GetBinding(std::string_view name = {}) const { return GetBinding(typeid(K), name); }
    template <class K> bool HasBinding(std::string_view name = {}) const
    {
        return GetBinding(typeid(K), name) != nullptr;
    }

    // Removes the key from this context's binding, or, when this context has none, from the
    // cross-context binding. Other keys of the same binding stay. A missing binding is no error.
    void Unbind(std::type_index key, std::string_view name = {});
    template <class K> void Unbind(std::string_view name = {}) { Unbind(typeid(K), name); }
    // Removes the key from the cross-context store only.
    void UnbindCrossContext(std::type_index key, std::string_view name = {});
    template <class K> void UnbindCrossContext(std::string_view name = {}) { UnbindCrossContext(typeid(K), name); }

    // The instance bound to K (made on the first request for a single instance); null, with an
    // error line, when there is none.
    template <class K> std::shared_ptr<K> GetInstance(std::string_view name = {})
    {
        return std::static_pointer_cast<K>(Resolve(typeid(K), name).object);
    }
    // Resolution by key type at run time; logs and gives an empty result on failure.
    Resolution Resolve(std::type_index key, std::string_view name = {});

    // Makes a V that no binding holds: constructor arguments, members and PostConstruct.
    template <class V> std::shared_ptr<V> Create();
    // Fills an existing object's members, then runs its PostConstruct.
    template <class T> void InjectInto(T& object);

    Injector& GetInjector() { return m_injector; }
    const std::shared_ptr<BindingStore>& LocalStore() const { return m_local; }
    const std::shared_ptr<BindingStore>& CrossContextStore() const { return m_cross; }

    // While alive, unnamed requests for the payload's types are answered with its values
    // first. Commands get their signal's arguments this way.
    class PayloadScope {
    public:
        PayloadScope(InjectionBinder& binder, const SignalPayload& payload)
            : m_binder(binder), m_previous(binder.m_payload)
        {
            binder.m_payload = &payload;
        }
        ~PayloadScope() { m_binder.m_payload = m_previous; }
        PayloadScope(const PayloadScope&) = delete;
        PayloadScope& operator=(const PayloadScope&) = delete;

    private:
        InjectionBinder& m_binder;
        const SignalPayload* m_previous;
    };

    // Only the constructor step of Create: members are not filled, PostConstruct does not run.
    template <class V> std::shared_ptr<V> Construct();

    // For Injections and builders.
    static void LogInjectionError(const std::string& message);

private:
    template <class...> friend class BindingBuilder;

    template <class V, class... A> std::shared_ptr<V> ConstructWith(ConstructorArgs<A...>);
    template <class A> std::remove_cvref_t<A> ResolveArgument();

    std::shared_ptr<Binding> NewBinding();
    detail::RawInstance Instance(Binding& binding, std::type_index key);

    std::shared_ptr<BindingStore> m_local;
    std::shared_ptr<BindingStore> m_cross;
    Injector m_injector;
    const SignalPayload* m_payload = nullptr;
    int m_depth = 0;
};

namespace detail {
template <class V> RawInstance CreateInstance(InjectionBinder& binder);
template <class V> void FillInstance(InjectionBinder& binder, void* object)
{
    binder.InjectInto(*static_cast<V*>(object));
}
struct NoDefaultType {};
template <class V, class K> RawInstance CastInstance(const RawInstance& object)
{
    return std::static_pointer_cast<void>(std::static_pointer_cast<K>(std::static_pointer_cast<V>(object)));
}
} // namespace detail

// The typed face of a new binding, returned by InjectionBinder::Bind. Keys are added before To.
template <class... Keys> class BindingBuilder {
    static_assert(sizeof...(Keys) > 0, "a binding needs a key");
    using First = std::tuple_element_t<0, std::tuple<Keys...>>;

public:
    BindingBuilder(std::shared_ptr<Binding> binding) : m_binding(std::move(binding))
    {
        if constexpr (Constructible<First> && (std::is_convertible_v<First*, Keys*> && ...))
            SetConcrete<First>();
    }

    // Another key for the same binding; requests for either get the same single instance.
    template <class K> BindingBuilder<Keys..., K> Bind()
    {
        if (m_binding->m_concrete && !m_binding->m_casts.contains(typeid(K))) {
            InjectionBinder::LogInjectionError("cannot add key " + SimpleTypeName<K>() +
                                               " after the binding's type was set; add keys first");
            return BindingBuilder<Keys..., K>(m_binding, NoDefault{});
        }
        m_binding->AddKey(typeid(K));
        return BindingBuilder<Keys..., K>(m_binding, NoDefault{});
    }

    // The class that serves the keys, made by the binder (a new instance per request unless
    // ToSingleton).
    template <class V> BindingBuilder& To()
    {
        static_assert((std::is_convertible_v<V*, Keys*> && ...), "the bound class must derive from every key");
        static_assert(Constructible<V>,
                      "the bound class needs a default constructor or InjectConstructor, and must not be abstract");
        m_binding->m_instance.reset();
        m_binding->m_life.reset();
        if (m_binding->m_kind == BindingKind::Value)
            m_binding->m_kind = BindingKind::NewInstance;
        SetConcrete<V>();
        return *this;
    }

    // An object that exists already. A std::shared_ptr shares ownership; a raw pointer is not
    // owned (an engine object then reads as gone once destroyed); anything else is copied.
    template <class V> BindingBuilder& ToValue(V&& value)
    {
        using D = std::decay_t<V>;
        if constexpr (detail::IsSharedPtr<D>::value) {
            using E = std::remove_const_t<typename D::element_type>;
            static_assert((std::is_convertible_v<E*, Keys*> && ...), "the value must derive from every key");
            SetValue<E>(std::static_pointer_cast<void>(std::const_pointer_cast<E>(value)));
        } else if constexpr (std::is_pointer_v<D> && (std::is_convertible_v<D, Keys*> && ...)) {
            using E = std::remove_const_t<std::remove_pointer_t<D>>;
            E* raw = const_cast<E*>(value);
            SetValue<E>(detail::RawInstance(static_cast<void*>(raw), [](void*) {}));
            if constexpr (std::is_base_of_v<Engine::Object, E>) {
                if (raw)
                    m_binding->m_life = raw->Token();
            }
        } else if constexpr ((std::is_convertible_v<D*, Keys*> && ...)) {
            SetValue<D>(std::static_pointer_cast<void>(std::make_shared<D>(std::forward<V>(value))));
        } else {
            static_assert(sizeof...(Keys) == 1 && std::is_constructible_v<First, V&&>,
                          "the value must derive from every key, or be convertible to the only key");
            SetValue<First>(std::static_pointer_cast<void>(std::make_shared<First>(std::forward<V>(value))));
        }
        return *this;
    }

    BindingBuilder& ToSingleton()
    {
        m_binding->ToSingleton();
        return *this;
    }
    BindingBuilder& CrossContext()
    {
        m_binding->CrossContext();
        return *this;
    }
    BindingBuilder& ToName(std::string name)
    {
        m_binding->ToName(std::move(name));
        return *this;
    }

    Binding& Get() const { return *m_binding; }
    operator Binding&() const { return *m_binding; }

private:
    template <class...> friend class BindingBuilder;
    using NoDefault = detail::NoDefaultType;
    BindingBuilder(std::shared_ptr<Binding> binding, NoDefault) : m_binding(std::move(binding)) {}

    template <class V> void SetConcrete()
    {
        m_binding->m_concrete = std::type_index(typeid(V));
        m_binding->m_create = &detail::CreateInstance<V>;
        m_binding->m_fill = &detail::FillInstance<V>;
        m_binding->m_casts.clear();
        (m_binding->m_casts.emplace(std::type_index(typeid(Keys)), &detail::CastInstance<V, Keys>), ...);
    }

    template <class V> void SetValue(detail::RawInstance instance)
    {
        m_binding->m_kind = BindingKind::Value;
        m_binding->m_concrete = std::type_index(typeid(V));
        m_binding->m_create = nullptr;
        m_binding->m_fill = nullptr;
        m_binding->m_life.reset();
        m_binding->m_instance = std::move(instance);
        m_binding->m_casts.clear();
        (m_binding->m_casts.emplace(std::type_index(typeid(Keys)), &detail::CastInstance<V, Keys>), ...);
    }

    std::shared_ptr<Binding> m_binding;
};

// ---- templates ----

template <class... Keys> BindingBuilder<Keys...> InjectionBinder::Bind()
{
    std::shared_ptr<Binding> binding = NewBinding();
    (binding->AddKey(typeid(Keys)), ...);
    return BindingBuilder<Keys...>(std::move(binding));
}

template <class V> std::shared_ptr<V> InjectionBinder::Construct()
{
    try {
        if constexpr (HasInjectConstructor<V>)
            return ConstructWith<V>(typename V::InjectConstructor{});
        else
            return std::make_shared<V>();
    } catch (...) {
        LogInjectionError("constructing " + SimpleTypeName<V>() +
                          " failed: " + Engine::Debug::DescribeCurrentException());
        return nullptr;
    }
}

template <class V, class... A> std::shared_ptr<V> InjectionBinder::ConstructWith(ConstructorArgs<A...>)
{
    return std::make_shared<V>(ResolveArgument<A>()...);
}

template <class A> std::remove_cvref_t<A> InjectionBinder::ResolveArgument()
{
    using D = std::remove_cvref_t<A>;
    if constexpr (detail::IsSharedPtr<D>::value) {
        return GetInstance<typename D::element_type>();
    } else if constexpr (std::is_pointer_v<D>) {
        using E = std::remove_const_t<std::remove_pointer_t<D>>;
        return static_cast<D>(Resolve(typeid(E)).object.get());
    } else if constexpr (detail::IsRef<D>::value) {
        D ref;
        Injections in(*this, typeid(void));
        in(ref);
        return ref;
    } else {
        Resolution r = Resolve(typeid(D));
        if (!r)
            return D{};
        return *static_cast<const D*>(r.object.get());
    }
}

template <class V> std::shared_ptr<V> InjectionBinder::Create()
{
    std::shared_ptr<V> object = Construct<V>();
    if (object)
        InjectInto(*object);
    return object;
}

template <class T> void InjectionBinder::InjectInto(T& object)
{
    if constexpr (DeclaresInjections<T>) {
        Injections in(*this, typeid(object));
        object.DeclareInjections(in);
    }
    if constexpr (HasPostConstruct<T>) {
        try {
            object.PostConstruct();
        } catch (...) {
            LogInjectionError("PostConstruct of " + SimpleTypeName(typeid(object)) +
                              " failed: " + Engine::Debug::DescribeCurrentException());
        }
    }
}

namespace detail {
template <class V> RawInstance CreateInstance(InjectionBinder& binder)
{
    if constexpr (Constructible<V>)
        return std::static_pointer_cast<void>(binder.Construct<V>());
    else
        return nullptr;
}
} // namespace detail

template <class T> void Injector::Inject(T& object) { m_binder->InjectInto(object); }

template <class K> std::shared_ptr<K> Injector::GetInstance(std::string_view name)
{
    return m_binder->GetInstance<K>(name);
}

template <class T> Injections& Injections::operator()(std::shared_ptr<T>& member, std::string_view name)
{
    Resolution r = m_binder.Resolve(typeid(std::remove_const_t<T>), name);
    if (r)
        member = std::static_pointer_cast<T>(r.object);
    else
        ++m_failures;
    return *this;
}

template <class T> Injections& Injections::operator()(T*& member, std::string_view name)
{
    Resolution r = m_binder.Resolve(typeid(std::remove_const_t<T>), name);
    if (r && Shared(r, typeid(T)))
        member = static_cast<T*>(r.object.get());
    else
        ++m_failures;
    return *this;
}

template <class T> Injections& Injections::operator()(Engine::Ref<T>& member, std::string_view name)
{
    Resolution r = m_binder.Resolve(typeid(std::remove_const_t<T>), name);
    if (r && Shared(r, typeid(T)))
        member = Engine::Ref<T>(static_cast<T*>(r.object.get()));
    else
        ++m_failures;
    return *this;
}

template <class T>
requires detail::IsPlainValue<T> Injections& Injections::operator()(T& member, std::string_view name)
{
    Resolution r = m_binder.Resolve(typeid(T), name);
    if (r)
        member = *static_cast<const T*>(r.object.get());
    else
        ++m_failures;
    return *this;
}

} // namespace Platform::Ioc

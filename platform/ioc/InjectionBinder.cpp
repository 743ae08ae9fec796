/*
 * Finds the binding for a key and name and produces the object it serves. Resolve looks at the
 * signal payload, then the local store, then the cross-context store; Instance returns a kept
 * object or makes and fills a new one; a cast stored per key then gives the pointer for the
 * requested type. Making and filling can call back into this binder for dependencies, so m_depth
 * and m_creating guard the recursion. Failures are logged and come back as an empty result.
 */
#include "platform/ioc/InjectionBinder.h"

#include "engine/core/Debug.h"

namespace Platform::Ioc {

namespace {
// Deep enough for any real object graph; reached only by a cycle of new-instance bindings or of
// constructor arguments.
constexpr int MaxDepth = 64;

std::string Describe(std::type_index key, std::string_view name)
{
    std::string text = SimpleTypeName(key);
    if (!name.empty())
        text += " named \"" + std::string(name) + "\"";
    return text;
}
} // namespace

InjectionBinder::InjectionBinder() : InjectionBinder(std::make_shared<BindingStore>()) {}

InjectionBinder::InjectionBinder(std::shared_ptr<BindingStore> crossContext)
    : m_local(std::make_shared<BindingStore>()), m_cross(std::move(crossContext)), m_injector(*this)
{
    if (!m_cross)
        m_cross = std::make_shared<BindingStore>();
    Bind<Injector>().ToValue(&m_injector);
    Bind<InjectionBinder>().ToValue(this);
}

InjectionBinder::~InjectionBinder() = default;

void InjectionBinder::LogInjectionError(const std::string& message)
{
    Engine::Debug::LogError("Injection: " + message);
}

std::shared_ptr<Binding> InjectionBinder::NewBinding()
{
    auto binding = std::make_shared<Binding>();
    // The binding gets both stores because it moves itself between them; it enters one only when a
    // key is added.
    binding->m_localStore = m_local;
    binding->m_crossStore = m_cross;
    return binding;
}

Binding* InjectionBinder::GetBinding(std::type_index key, std::string_view name) const
{
    const std::string n(name);
    // A local binding hides a cross-context one with the same key and name.
    if (Binding* local = m_local->Find(key, n))
        return local;
    return m_cross->Find(key, n);
}

void InjectionBinder::Unbind(std::type_index key, std::string_view name)
{
    const std::string n(name);
    if (Binding* local = m_local->Find(key, n)) {
        // Only this key goes; the binding still answers its others. A cross-context binding of the
        // same key is untouched and serves the next request.
        local->RemoveKey(key);
        return;
    }
    UnbindCrossContext(key, name);
}

void InjectionBinder::UnbindCrossContext(std::type_index key, std::string_view name)
{
    if (Binding* cross = m_cross->Find(key, std::string(name)))
        cross->RemoveKey(key);
}

Resolution InjectionBinder::Resolve(std::type_index key, std::string_view name)
{
    // Payload values come before bindings, but only for requests without a name. The first value
    // of the type wins: with the ints 3 and 5 in the payload, an int request gets 3.
    if (name.empty() && m_payload) {
        for (const PayloadValue& value : *m_payload) {
            if (value.type == key)
                return {std::const_pointer_cast<void>(value.value), BindingKind::Value};
        }
    }
    Binding* found = GetBinding(key, name);
    if (!found) {
        LogInjectionError("no binding for " + Describe(key, name));
        return {};
    }
    // Held so that a binding unbound while its instance is made stays valid here.
    std::shared_ptr<Binding> binding = found->shared_from_this();
    detail::RawInstance instance = Instance(*binding, key);
    if (!instance)
        return {};
    // The instance is held as an untyped pointer, so each key needs its own cast from the concrete
    // class.
    auto cast = binding->m_casts.find(key);
    if (cast == binding->m_casts.end()) {
        LogInjectionError("the binding for " + Describe(key, name) + " cannot serve that key");
        return {};
    }
    return {cast->second(instance), binding->m_kind};
}

detail::RawInstance InjectionBinder::Instance(Binding& binding, std::type_index key)
{
    if (binding.m_kind == BindingKind::Value) {
        if (binding.m_life && binding.m_life->target == nullptr) {
            LogInjectionError("the value bound to " + Describe(key, binding.m_name) + " was destroyed");
            return nullptr;
        }
        if (!binding.m_instance)
            LogInjectionError("the value bound to " + Describe(key, binding.m_name) + " is null");
        return binding.m_instance;
    }
    if (binding.m_kind == BindingKind::Singleton && binding.m_instance)
        return binding.m_instance;
    if (!binding.m_create) {
        LogInjectionError("the binding for " + Describe(key, binding.m_name) + " has no class to make");
        return nullptr;
    }
    // If A's constructor needs B and B's needs A, the second request for A finds m_creating set
    // and fails. The depth limit catches cycles that run through members of new instances.
    if (binding.m_creating || m_depth >= MaxDepth) {
        LogInjectionError("dependency cycle while making " + Describe(key, binding.m_name));
        return nullptr;
    }
    ++m_depth;
    binding.m_creating = true;
    detail::RawInstance instance = binding.m_create(*this);
    // Cleared before filling, so a member that leads back to a new-instance binding makes another
    // object, one level deeper, until m_depth reaches 64.
    binding.m_creating = false;
    if (instance) {
        // A single instance is kept before it is filled, so members that lead back to it get it.
        if (binding.m_kind == BindingKind::Singleton)
            binding.m_instance = instance;
        // m_depth is still raised here, so objects made for members count as nested.
        binding.m_fill(*this, instance.get());
    }
    --m_depth;
    return instance;
}

bool Injections::Shared(const Resolution& r, std::type_index key)
{
    // Singletons and values have an owner elsewhere, but a new instance would be destroyed as soon
    // as the resolution lets go of it.
    if (r.kind != BindingKind::NewInstance)
        return true;
    InjectionBinder::LogInjectionError(SimpleTypeName(m_target) + ": a new instance of " + SimpleTypeName(key) +
                                       " cannot be held by a pointer that does not own it");
    return false;
}

} // namespace Platform::Ioc

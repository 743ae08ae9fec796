#pragma once

// One injection binding: the keys it answers (types, plus an optional name compared by value),
// what it hands out (a new instance per request, one shared instance made on first request, or a
// value that exists already) and where it is visible (its own context, or every context).
//
// Bindings live in binding stores, one per context plus one cross-context store that every
// context of a root shares. A store keeps one binding per (key type, name); a later binding of
// the same key and name replaces the earlier one, which comes back only if the later one moves
// away again (a new name, or cross-context) before anything else happens to it.

#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform::Ioc {

class InjectionBinder;
class BindingStore;

enum class BindingKind {
    NewInstance, // every request makes a new object
    Singleton,   // one object, made on the first request and shared
    Value,       // an object given at binding time
};

namespace detail {
using RawInstance = std::shared_ptr<void>;
using CreateFn = RawInstance (*)(InjectionBinder&);
using FillFn = void (*)(InjectionBinder&, void*);
using CastFn = RawInstance (*)(const RawInstance&);
} // namespace detail

class Binding : public std::enable_shared_from_this<Binding> {
public:
    const std::vector<std::type_index>& Keys() const { return m_keys; }
    const std::string& Name() const { return m_name; }
    BindingKind Kind() const { return m_kind; }
    bool IsCrossContext() const { return m_crossContext; }
    // The class that serves the keys, once To or ToValue set it.
    std::optional<std::type_index> ConcreteType() const { return m_concrete; }
    // True for a value, and for a single instance that has been made.
    bool HasInstance() const { return m_instance != nullptr; }

    // One shared instance, made on the first request.
    Binding& ToSingleton();
    // Visible in every context of the root, not only in the context that made it.
    Binding& CrossContext();
    // Names the binding; requests must then give the same name. An empty name is no name.
    Binding& ToName(std::string name);

private:
    friend class InjectionBinder;
    friend class BindingStore;
    template <class...> friend class BindingBuilder;

    BindingStore* CurrentStore() const;
    void AddKey(std::type_index key);
    void RemoveKey(std::type_index key);

    std::vector<std::type_index> m_keys;
    std::string m_name;
    BindingKind m_kind = BindingKind::NewInstance;
    bool m_crossContext = false;
    std::optional<std::type_index> m_concrete;
    detail::CreateFn m_create = nullptr;
    detail::FillFn m_fill = nullptr;
    std::map<std::type_index, detail::CastFn> m_casts;
    detail::RawInstance m_instance;
    // Set for values that are engine objects: the value reads as gone once they are destroyed.
    std::shared_ptr<Engine::detail::LifeToken> m_life;
    bool m_creating = false;

    std::weak_ptr<BindingStore> m_localStore;
    std::weak_ptr<BindingStore> m_crossStore;
    // Bindings this one replaced, by slot, restored if this one leaves the slot by a re-key.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Binding>> m_displaced;
};

class BindingStore {
public:
    Binding* Find(std::type_index key, const std::string& name) const;
    size_t Count() const { return m_slots.size(); }

private:
    friend class Binding;
    friend class InjectionBinder;

    void Put(const std::shared_ptr<Binding>& binding, std::type_index key);
    // Removes `binding` from the slot (key, name) if it holds it; `restore` puts back what it
    // had replaced there.
    void Take(Binding& binding, std::type_index key, const std::string& name, bool restore);

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Binding>> m_slots;
};

} // namespace Platform::Ioc

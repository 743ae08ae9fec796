/*
 * Keeps a binding's own keys, name and scope in step with the slots it fills in a store, where a
 * slot is one pair of key type and name. Changing the name or scope takes the binding out of its
 * old slots first and puts it into the new ones afterwards, because both steps work from the
 * current name. Put stores the binding it pushes out inside the newcomer, and Take hands it back
 * or lets it go.
 */
#include "platform/ioc/Binding.h"

#include <algorithm>

namespace Platform::Ioc {

Binding& Binding::ToSingleton()
{
    if (m_kind != BindingKind::Value)
        m_kind = BindingKind::Singleton;
    return *this;
}

Binding& Binding::CrossContext()
{
    if (m_crossContext)
        return *this;
    auto local = m_localStore.lock();
    auto cross = m_crossStore.lock();
    if (!cross)
        return *this;
    // The slots may hold the last references to this binding, so self keeps it alive between Take
    // and Put.
    auto self = shared_from_this();
    for (std::type_index key : m_keys) {
        if (local)
            local->Take(*this, key, m_name, true);
    }
    m_crossContext = true;
    for (std::type_index key : m_keys)
        cross->Put(self, key);
    return *this;
}

Binding& Binding::ToName(std::string name)
{
    if (name == m_name)
        return *this;
    BindingStore* store = CurrentStore();
    auto self = shared_from_this();
    if (store) {
        for (std::type_index key : m_keys)
            store->Take(*this, key, m_name, true);
    }
    m_name = std::move(name);
    if (store) {
        for (std::type_index key : m_keys)
            store->Put(self, key);
    }
    return *this;
}

BindingStore* Binding::CurrentStore() const
{
    return m_crossContext ? m_crossStore.lock().get() : m_localStore.lock().get();
}

void Binding::AddKey(std::type_index key)
{
    if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end())
        return;
    m_keys.push_back(key);
    if (BindingStore* store = CurrentStore())
        store->Put(shared_from_this(), key);
}

void Binding::RemoveKey(std::type_index key)
{
    auto it = std::find(m_keys.begin(), m_keys.end(), key);
    if (it == m_keys.end())
        return;
    // Take may drop the store's last reference while m_name is still passed to it by reference.
    auto keepAlive = shared_from_this();
    m_keys.erase(it);
    if (BindingStore* store = CurrentStore())
        store->Take(*this, key, m_name, false);
}

Binding* BindingStore::Find(std::type_index key, const std::string& name) const
{
    auto it = m_slots.find({key, name});
    return it == m_slots.end() ? nullptr : it->second.get();
}

void BindingStore::Put(const std::shared_ptr<Binding>& binding, std::type_index key)
{
    auto slot = std::make_pair(key, binding->m_name);
    auto it = m_slots.find(slot);
    if (it != m_slots.end()) {
        if (it->second == binding)
            return;
        // If B replaces A at (Foo, ""), B holds A under that slot. B.ToName("x") then puts A back
        // at (Foo, ""), while B.RemoveKey(Foo) releases A.
        binding->m_displaced[slot] = std::move(it->second);
        it->second = binding;
        return;
    }
    m_slots.emplace(std::move(slot), binding);
}

void BindingStore::Take(Binding& binding, std::type_index key, const std::string& name, bool restore)
{
    auto slot = std::make_pair(key, name);
    auto it = m_slots.find(slot);
    // A slot that a later binding has taken over is left alone.
    if (it == m_slots.end() || it->second.get() != &binding)
        return;
    std::shared_ptr<Binding> displaced;
    if (auto d = binding.m_displaced.find(slot); d != binding.m_displaced.end()) {
        displaced = std::move(d->second);
        binding.m_displaced.erase(d);
    }
    if (restore && displaced)
        it->second = std::move(displaced);
    else
        m_slots.erase(it);
}

} // namespace Platform::Ioc

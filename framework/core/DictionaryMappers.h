#pragma once

// Dictionaries that answer a read of a missing key by rule instead of failing. Each derives from
// Dictionary and keeps all of its operations; only Get() follows the rule below:
//   DefaultingDictionary  answers Default(); stores nothing.
//   DictionaryMapper      answers mapper(key); stores nothing, so the mapper runs on every such read.
//   CachedMapper          computes mapper(key) once, stores and answers it.
//   AutoDictionary        creates factory(key), stores and answers it.
//   Index                 an AutoDictionary of lists: a missing key gets a new empty list.
// Set() writes through (adds or replaces). References that Get() returns stay valid until the
// next insertion.

#include "framework/core/Dictionary.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vostrel {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class DefaultingDictionary : public Dictionary<K, V, Hash, Eq> {
public:
    explicit DefaultingDictionary(V defaultValue = V{}) : m_default(std::move(defaultValue)) {}

    const V& Get(const K& key) const
    {
        const V* found = this->Find(key);
        return found ? *found : m_default;
    }
    const V& operator[](const K& key) const { return Get(key); }

    const V& Default() const { return m_default; }
    void SetDefault(V value) { m_default = std::move(value); }

    // Stores the pair when the key is absent and answers true; leaves a present key alone.
    bool AddIfMissing(const K& key, V value)
    {
        if (this->ContainsKey(key))
            return false;
        this->Append(key, std::move(value));
        return true;
    }
    bool AddIfMissing(const std::pair<K, V>& pair) { return AddIfMissing(pair.first, pair.second); }

private:
    V m_default;
};

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class DictionaryMapper : public Dictionary<K, V, Hash, Eq> {
public:
    using Mapper = std::function<V(const K&)>;

    // An empty mapper answers the value type's default.
    explicit DictionaryMapper(Mapper mapper = {})
        : m_mapper(mapper ? std::move(mapper) : Mapper([](const K&) { return V{}; }))
    {
    }

    V Get(const K& key) const
    {
        const V* found = this->Find(key);
        return found ? *found : m_mapper(key);
    }
    V operator[](const K& key) const { return Get(key); }

private:
    Mapper m_mapper;
};

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class CachedMapper : public Dictionary<K, V, Hash, Eq> {
public:
    using Mapper = std::function<V(const K&)>;

    explicit CachedMapper(Mapper mapper = {})
        : m_mapper(mapper ? std::move(mapper) : Mapper([](const K&) { return V{}; }))
    {
    }

    V& Get(const K& key)
    {
        if (V* found = this->Find(key))
            return *found;
        V value = m_mapper(key);
        return this->Set(key, std::move(value));
    }
    V& operator[](const K& key) { return Get(key); }

private:
    Mapper m_mapper;
};

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class AutoDictionary : public Dictionary<K, V, Hash, Eq> {
public:
    using Factory = std::function<V(const K&)>;

    // Without a factory a missing key gets a value-initialised V.
    AutoDictionary() : m_factory([](const K&) { return V{}; }) {}
    explicit AutoDictionary(Factory factory) : m_factory(std::move(factory)) {}

    V& Get(const K& key)
    {
        if (V* found = this->Find(key))
            return *found;
        V value = m_factory(key);
        return this->Set(key, std::move(value));
    }
    V& operator[](const K& key) { return Get(key); }

private:
    Factory m_factory;
};

template <class K, class Item, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Index : public AutoDictionary<K, std::vector<Item>, Hash, Eq> {
public:
    Index() = default;
};

} // namespace Vostrel

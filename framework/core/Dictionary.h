#pragma once

// A hash map that enumerates its pairs in the order their keys were first added. Removing a key
// keeps the order of the others. Reading a missing key with At() is an error (KeyNotFoundError);
// the mappers in DictionaryMappers.h add reads that answer missing keys by rule instead.
// Pairs live in one vector and the hash index maps a key to its position, so enumeration is a
// plain walk. Not safe to change while it is being enumerated.

#include "framework/core/Exceptions.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vostrel {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>> class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> pairs)
    {
        for (const auto& pair : pairs)
            Add(pair.first, pair.second);
    }
    virtual ~Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;

    int32_t Count() const { return static_cast<int32_t>(m_pairs.size()); }
    bool IsEmpty() const { return m_pairs.empty(); }
    bool ContainsKey(const K& key) const { return m_index.find(key) != m_index.end(); }

    // The stored value, or null when the key is absent.
    const V* Find(const K& key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_pairs[it->second].second;
    }
    V* Find(const K& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_pairs[it->second].second;
    }
    bool TryGetValue(const K& key, V& value) const
    {
        if (const V* found = Find(key)) {
            value = *found;
            return true;
        }
        value = V{};
        return false;
    }
    // Throws KeyNotFoundError for a missing key.
    const V& At(const K& key) const
    {
        if (const V* found = Find(key))
            return *found;
        throw KeyNotFoundError();
    }
    V& At(const K& key)
    {
        if (V* found = Find(key))
            return *found;
        throw KeyNotFoundError();
    }

    // Adds the pair or replaces the stored value; returns the stored value.
    V& Set(const K& key, V value)
    {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return *found;
        }
        return Append(key, std::move(value));
    }
    // Throws ArgumentError when the key is already present.
    V& Add(const K& key, V value)
    {
        if (ContainsKey(key))
            throw ArgumentError("An item with the same key has already been added.", "key");
        return Append(key, std::move(value));
    }
    bool Remove(const K& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        size_t position = it->second;
        m_index.erase(it);
        m_pairs.erase(m_pairs.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < m_pairs.size(); ++i)
            m_index[m_pairs[i].first] = i;
        return true;
    }
    void Clear()
    {
        m_pairs.clear();
        m_index.clear();
    }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(m_pairs.size());
        for (const auto& pair : m_pairs)
            keys.push_back(pair.first);
        return keys;
    }
    std::vector<V> Values() const
    {
        std::vector<V> values;
        values.reserve(m_pairs.size());
        for (const auto& pair : m_pairs)
            values.push_back(pair.second);
        return values;
    }

    const_iterator begin() const { return m_pairs.begin(); }
    const_iterator end() const { return m_pairs.end(); }
    const std::vector<value_type>& Pairs() const { return m_pairs; }

protected:
    V& Append(const K& key, V value)
    {
        m_index.emplace(key, m_pairs.size());
        m_pairs.emplace_back(key, std::move(value));
        return m_pairs.back().second;
    }

private:
    std::vector<value_type> m_pairs;
    std::unordered_map<K, size_t, Hash, Eq> m_index;
};

} // namespace Vostrel

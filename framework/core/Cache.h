#pragma once

// Size-bounded caches that make values from keys on demand. Each entry counts how often its key
// was requested and how many users hold its value. When an insertion finds the cache full, it
// evicts the unheld entry with the lowest request frequency (requests per second of game time
// since the entry was made), handing its value to the destroyer first. At most one entry goes per
// insertion; when every entry is held or was made in this frame, nothing goes and the cache grows
// past its size. There is no removal by key.
//   MapCache     entries in a hash map; ties between equal frequencies go by the map's order.
//   SortedCache  entries in key order; ties go to the lowest key.
// Values are shared objects, and Release(value) matches them by identity. Users pair every
// Get(key, true) with one Release. Main thread only.

#include "engine/core/Time.h"
#include "framework/core/Exceptions.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace Vostrel {

template <class K, class V> class ICache {
public:
    using ValuePtr = std::shared_ptr<V>;
    // The size used when a cache is made without one; one setting per key and value type.
    static inline int32_t DefaultMaxSize = 20;

    virtual ~ICache() = default;
    virtual void Add(const K& key) = 0;
    virtual void Add(const K& key, ValuePtr value) = 0;
    virtual ValuePtr Get(const K& key, bool retain) = 0;
    virtual void Release(const K& key) = 0;
    virtual void Release(const ValuePtr& value) = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    virtual bool TryGetValue(const K& key, ValuePtr& value) const = 0;
};

template <class K, class V, bool Sorted> class Cache : public ICache<K, V> {
public:
    using ValuePtr = std::shared_ptr<V>;
    using Factory = std::function<ValuePtr(const K&)>;
    using Destroyer = std::function<void(const ValuePtr&)>;

    // Counts of one cached value. The holder count has no floor: releasing more often than
    // retaining leaves it negative, which protects the entry from eviction for good.
    class CacheEntry {
    public:
        explicit CacheEntry(ValuePtr value) : m_value(std::move(value)), m_creationTime(Engine::Time::GameTime()) {}

        const ValuePtr& Value() const { return m_value; }
        int32_t RequestCount() const { return m_requestCount; }
        int32_t RefCount() const { return m_refCount; }
        float CreationTime() const { return m_creationTime; }
        void IncRequestCount() { ++m_requestCount; }
        void Retain() { ++m_refCount; }
        void Release() { --m_refCount; }
        bool ReadyForGabage() const { return m_refCount == 0; }
        // Requests per second since the entry was made; infinite within its first frame.
        float RequestFrequency() const
        {
            float elapsed = Engine::Time::GameTime() - m_creationTime;
            if (elapsed == 0.0f)
                return std::numeric_limits<float>::infinity();
            return static_cast<float>(m_requestCount) / elapsed;
        }

    private:
        ValuePtr m_value;
        int32_t m_refCount = 0;
        int32_t m_requestCount = 1;
        float m_creationTime;
    };

    using Map = std::conditional_t<Sorted, std::map<K, CacheEntry>, std::unordered_map<K, CacheEntry>>;

    explicit Cache(Factory factory, Destroyer destroyer = {}, int32_t maxSize = ICache<K, V>::DefaultMaxSize)
        : m_maxSize(maxSize), m_factory(std::move(factory)),
          m_destroyer(destroyer ? std::move(destroyer) : Destroyer([](const ValuePtr&) {}))
    {
    }

    int32_t MaxSize() const { return m_maxSize; }
    // Takes effect at the next insertion; evicts nothing now.
    void SetMaxSize(int32_t maxSize) { m_maxSize = maxSize; }
    int32_t Count() const { return static_cast<int32_t>(m_data.size()); }

    // Makes and caches the value when the key is absent; a present key is left alone, uncounted.
    void Add(const K& key) override
    {
        if (m_data.find(key) != m_data.end())
            return;
        EvictIfFull();
        Insert(key, MakeValue(key), false);
    }
    // Caches the given value when the key is absent; otherwise the value is neither kept nor destroyed.
    void Add(const K& key, ValuePtr value) override
    {
        if (m_data.find(key) != m_data.end())
            return;
        EvictIfFull();
        Insert(key, std::move(value), false);
    }
    // The cached or newly made value; counts one request, and with `retain` one holder.
    // Throws NullReferenceError for a missing key on a cache made without a factory.
    ValuePtr Get(const K& key, bool retain) override
    {
        auto it = m_data.find(key);
        if (it != m_data.end()) {
            it->second.IncRequestCount();
            if (retain)
                it->second.Retain();
            return it->second.Value();
        }
        // The eviction runs first, so a factory that fails leaves it done and stores nothing.
        EvictIfFull();
        return Insert(key, MakeValue(key), retain);
    }
    void Release(const K& key) override
    {
        auto it = m_data.find(key);
        if (it != m_data.end())
            it->second.Release();
    }
    void Release(const ValuePtr& value) override
    {
        for (auto& [key, entry] : m_data)
            if (entry.Value() == value)
                entry.Release();
    }
    bool ContainsKey(const K& key) const override { return m_data.find(key) != m_data.end(); }
    bool TryGetValue(const K& key, ValuePtr& value) const override
    {
        auto it = m_data.find(key);
        value = it == m_data.end() ? ValuePtr{} : it->second.Value();
        return it != m_data.end();
    }

    // For inspection: the entry of a key, or null.
    const CacheEntry* Entry(const K& key) const
    {
        auto it = m_data.find(key);
        return it == m_data.end() ? nullptr : &it->second;
    }

private:
    ValuePtr MakeValue(const K& key)
    {
        if (!m_factory)
            throw NullReferenceError("cache has no factory to make a missing value");
        return m_factory(key);
    }
    const ValuePtr& Insert(const K& key, ValuePtr value, bool retain)
    {
        auto [it, inserted] = m_data.emplace(key, CacheEntry(std::move(value)));
        if (retain)
            it->second.Retain();
        return it->second.Value();
    }
    void EvictIfFull()
    {
        if (Count() >= m_maxSize)
            Evict();
    }
    void Evict()
    {
        auto chosen = m_data.end();
        float lowest = std::numeric_limits<float>::max();
        for (auto it = m_data.begin(); it != m_data.end(); ++it) {
            if (!it->second.ReadyForGabage())
                continue;
            float frequency = it->second.RequestFrequency();
            if (frequency < lowest) {
                lowest = frequency;
                chosen = it;
            }
        }
        if (chosen == m_data.end())
            return;
        if (chosen->second.Value())
            m_destroyer(chosen->second.Value());
        m_data.erase(chosen);
    }

    Map m_data;
    int32_t m_maxSize;
    Factory m_factory;
    Destroyer m_destroyer;
};

template <class K, class V> class MapCache : public Cache<K, V, false> {
public:
    using Cache<K, V, false>::Cache;
};

template <class K, class V> class SortedCache : public Cache<K, V, true> {
public:
    using Cache<K, V, true>::Cache;
};

} // namespace Vostrel

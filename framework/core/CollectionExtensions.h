#pragma once

// Eager helpers over collections, lists and dictionaries. Every result is a new container owned
// by the caller; nothing keeps a reference to its arguments.
//   ICollectionExtensions  deep clone, mapped copy, filter by type, and the "[a,b,c]" text form.
//   IListExtensions        a random item, removal by predicate from the back, a shuffled copy.
//   ListUtils              the in-place Fisher-Yates shuffle.
//   DictionaryExtensions   the pairs of one dictionary whose keys the other lacks.

#include "engine/core/Random.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/TextForm.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vostrel {

class ICollectionExtensions {
public:
    // Each item's own Clone(), in order. A null item throws NullReferenceError; a clone that is
    // not of the element type throws InvalidCastError; a null clone stays null.
    template <class T> static std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& collection)
    {
        std::vector<std::shared_ptr<T>> copies;
        copies.reserve(collection.size());
        for (const auto& item : collection) {
            if (!item)
                throw NullReferenceError();
            auto clone = item->Clone();
            if (!clone) {
                copies.push_back(nullptr);
                continue;
            }
            std::shared_ptr<T> typed =
                std::dynamic_pointer_cast<T>(std::shared_ptr<typename decltype(clone)::element_type>(std::move(clone)));
            if (!typed)
                throw InvalidCastError();
            copies.push_back(std::move(typed));
        }
        return copies;
    }
    // Value items with a Clone() that returns a value of their type.
    template <class T>
    requires(!requires { typename T::element_type; }) static std::vector<T> Clone(const std::vector<T>& collection)
    {
        std::vector<T> copies;
        copies.reserve(collection.size());
        for (const auto& item : collection)
            copies.push_back(item.Clone());
        return copies;
    }

    // "[" + the items' text forms joined by "," + "]"; "null" for no collection. A null item
    // inside throws NullReferenceError.
    template <class Collection> static std::string ArrayString(const Collection* collection)
    {
        return collection ? ArrayString(*collection) : std::string("null");
    }
    template <class Collection> static std::string ArrayString(const Collection& collection)
    {
        std::string text = "[";
        bool first = true;
        for (const auto& item : collection) {
            if (!first)
                text.push_back(',');
            first = false;
            text += ToText(item);
        }
        text.push_back(']');
        return text;
    }

    template <class Collection, class Selector> static auto Select(const Collection& collection, Selector selector)
    {
        using R = std::decay_t<decltype(selector(*std::begin(collection)))>;
        std::vector<R> results;
        for (const auto& item : collection)
            results.push_back(selector(item));
        return results;
    }

    // The items that are a Target, in order; null items and other kinds are dropped.
    template <class Target, class Collection>
    static std::vector<std::shared_ptr<Target>> OfType(const Collection& collection)
    {
        std::vector<std::shared_ptr<Target>> results;
        for (const auto& item : collection)
            if (auto typed = std::dynamic_pointer_cast<Target>(item))
                results.push_back(std::move(typed));
        return results;
    }
};

class ListUtils {
public:
    // Fisher-Yates from the top, with a generator of its own (the shared one is not touched).
    // A list of 0 or 1 items draws nothing.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        Engine::SystemRandom generator;
        Shuffle(list, generator);
    }
    template <class T> static void Shuffle(std::vector<T>& list, Engine::SystemRandom& generator)
    {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = generator.Next(n);
            --n;
            if (k != n)
                std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};

class IListExtensions {
public:
    // An item drawn uniformly by the engine's shared generator. An empty list throws
    // IndexOutOfRangeError; callers must not pass one.
    template <class T> static const T& GetRandomItem(const std::vector<T>& list)
    {
        int index = Engine::Random::Range(0, static_cast<int>(list.size()));
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw IndexOutOfRangeError();
        return list[static_cast<size_t>(index)];
    }

    // Walks from the last position to the first and removes each item the predicate holds for.
    template <class T, class Predicate> static void RemoveAll(std::vector<T>& list, Predicate predicate)
    {
        for (size_t i = list.size(); i-- > 0;)
            if (predicate(list[i]))
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A shuffled copy; the list itself is left as it was.
    template <class T> static std::vector<T> Shuffle(const std::vector<T>& _this)
    {
        std::vector<T> copy = _this;
        ListUtils::Shuffle(copy);
        return copy;
    }
};

class DictionaryExtensions {
public:
    // The pairs of `_this` whose keys `subtrahend` lacks, in the order of `_this`.
    template <class Map, class Other> static auto Minus(const Map& _this, const Other& subtrahend)
    {
        using K = std::decay_t<decltype(std::begin(_this)->first)>;
        using V = std::decay_t<decltype(std::begin(_this)->second)>;
        Dictionary<K, V> result;
        for (const auto& [key, value] : _this)
            if (!Contains(subtrahend, key))
                result.Set(key, value);
        return result;
    }

private:
    template <class Map, class K> static bool Contains(const Map& map, const K& key)
    {
        if constexpr (requires { map.ContainsKey(key); })
            return map.ContainsKey(key);
        else
            return map.find(key) != map.end();
    }
};

} // namespace Vostrel

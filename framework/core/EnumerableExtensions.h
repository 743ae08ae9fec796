#pragma once

// Sums, maxima, a fold, a content hash, index search, iteration, distinct-by-key selection and
// conversion to a DefaultingDictionary, over any range. Each walks its range once, in order.
// Sums and hashes wrap on overflow. Failures of a selector or action pass to the caller.

#include "framework/core/DictionaryMappers.h"
#include "framework/core/HashCode.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace Vostrel {

// A sequence computed when it is walked, anew on every walk, so changes to its source between
// two walks are seen. Walk it with a range-for (begin() computes; end() belongs to that walk).
template <class T> class DeferredSequence {
public:
    explicit DeferredSequence(std::function<std::vector<T>()> make) : m_make(std::move(make)) {}

    typename std::vector<T>::const_iterator begin() const
    {
        m_current = std::make_shared<const std::vector<T>>(m_make());
        return m_current->begin();
    }
    typename std::vector<T>::const_iterator end() const
    {
        if (!m_current)
            m_current = std::make_shared<const std::vector<T>>(m_make());
        return m_current->end();
    }
    std::vector<T> ToList() const { return m_make(); }

private:
    std::function<std::vector<T>()> m_make;
    mutable std::shared_ptr<const std::vector<T>> m_current;
};

class EnumerableExtensions {
public:
    template <class Range> static int32_t Sum(const Range& values)
    {
        uint32_t sum = 0;
        for (const auto& v : values)
            sum += static_cast<uint32_t>(static_cast<int32_t>(v));
        return static_cast<int32_t>(sum);
    }
    template <class Range, class Selector> static int32_t Sum(const Range& _this, Selector selector)
    {
        uint32_t sum = 0;
        for (const auto& item : _this)
            sum += static_cast<uint32_t>(static_cast<int32_t>(selector(item)));
        return static_cast<int32_t>(sum);
    }

    // Starts at the lowest int and keeps strictly greater items; an empty range gives INT32_MIN.
    template <class Range> static auto Max(const Range& values)
    {
        using V = std::ranges::range_value_t<Range>;
        if constexpr (std::is_floating_point_v<V>) {
            // NaN items never replace the running value; empty gives the lowest finite double.
            double max = std::numeric_limits<double>::lowest();
            for (const auto& v : values)
                if (static_cast<double>(v) > max)
                    max = static_cast<double>(v);
            return max;
        } else {
            int32_t max = std::numeric_limits<int32_t>::min();
            for (const auto& v : values)
                if (static_cast<int32_t>(v) > max)
                    max = static_cast<int32_t>(v);
            return max;
        }
    }
    template <class Range, class Selector> static int32_t Max(const Range& _this, Selector selector)
    {
        int32_t max = std::numeric_limits<int32_t>::min();
        for (const auto& item : _this) {
            int32_t v = static_cast<int32_t>(selector(item));
            if (v > max)
                max = v;
        }
        return max;
    }

    template <class Range, class Accumulate, class Func>
    static Accumulate Aggregate(const Range& _this, Accumulate seed, Func func)
    {
        for (const auto& item : _this)
            seed = func(std::move(seed), item);
        return seed;
    }

    // hash = hash * 31 + the item's hash code (0 for a null item), wrapping.
    template <class Range> static int32_t CalculateHash(const Range& _this)
    {
        uint32_t hash = 0;
        for (const auto& item : _this)
            hash = hash * 31u + static_cast<uint32_t>(GetHashCode(item));
        return static_cast<int32_t>(hash);
    }

    // Position of the first match, or -1.
    template <class Range, class Predicate> static int32_t FirstIndex(const Range& _this, Predicate predicate)
    {
        int32_t index = 0;
        for (const auto& item : _this) {
            if (predicate(item))
                return index;
            ++index;
        }
        return -1;
    }

    template <class Range, class Action> static void ForEach(const Range& value, Action action)
    {
        for (const auto& item : value)
            action(item);
    }

    // The first item of each key, in the order keys first occur; computed on every walk. The
    // range is referred to, not copied, and must outlive the result.
    template <class Range, class Selector> static auto SelectDistinct(const Range& _this, Selector groupSelector)
    {
        using T = std::ranges::range_value_t<Range>;
        using K = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
        const Range* source = &_this;
        return DeferredSequence<T>([source, groupSelector]() {
            std::vector<T> result;
            std::unordered_set<K> seen;
            for (const auto& item : *source)
                if (seen.insert(groupSelector(item)).second)
                    result.push_back(item);
            return result;
        });
    }

    // A later item with the same key replaces the earlier one; the default is the item type's.
    template <class Range, class KeySelector>
    static auto ToDefaultingDictionary(const Range& _this, KeySelector keySelector)
    {
        using T = std::ranges::range_value_t<Range>;
        using K = std::decay_t<std::invoke_result_t<KeySelector&, const T&>>;
        DefaultingDictionary<K, T> map{T{}};
        for (const auto& item : _this)
            map.Set(keySelector(item), item);
        return map;
    }
    template <class Range, class KeySelector, class ValueSelector>
    static auto ToDefaultingDictionary(const Range& _this, KeySelector keySelector, ValueSelector valueSelector)
    {
        using T = std::ranges::range_value_t<Range>;
        using V = std::decay_t<std::invoke_result_t<ValueSelector&, const T&>>;
        return ToDefaultingDictionary(_this, keySelector, valueSelector, V{});
    }
    template <class Range, class KeySelector, class ValueSelector, class V>
    static auto ToDefaultingDictionary(const Range& _this, KeySelector keySelector, ValueSelector valueSelector,
                                       V defaultValue)
    {
        using T = std::ranges::range_value_t<Range>;
        using K = std::decay_t<std::invoke_result_t<KeySelector&, const T&>>;
        DefaultingDictionary<K, V> map{std::move(defaultValue)};
        for (const auto& item : _this)
            map.Set(keySelector(item), static_cast<V>(valueSelector(item)));
        return map;
    }
};

} // namespace Vostrel

#pragma once

// An ordered view of a sequence with secondary sort keys. Each walk copies the source, sorts the
// copy with the whole comparison (all keys) and yields it; a new walk sees changes made to the
// source in between. Elements that tie on every key may come out in any order.
//   auto byAge = OrderedEnumerable<Person>::OrderBy(people, [](auto& p) { return p.age; });
//   for (auto& p : ThenByDescending(byAge, [](auto& p) { return p.name; })) ...
// The source is referred to, not copied, and must outlive the view.

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Vostrel {

// The default three-way comparison of two keys: negative, zero or positive.
template <class K> int DefaultCompare(const K& a, const K& b)
{
    if (a < b)
        return -1;
    if (b < a)
        return 1;
    return 0;
}

template <class TElement> class OrderedEnumerable {
public:
    using Comparison = std::function<int(const TElement&, const TElement&)>;
    using Source = std::function<std::vector<TElement>()>;

    OrderedEnumerable(Source source, Comparison comparison)
        : m_source(std::move(source)), m_comparison(std::move(comparison))
    {
    }

    // The first ordering of a range, ascending by one key.
    template <class Range, class KeySelector>
    static OrderedEnumerable OrderBy(const Range& source, KeySelector keySelector)
    {
        const Range* range = &source;
        return OrderedEnumerable(
            [range]() { return std::vector<TElement>(std::ranges::begin(*range), std::ranges::end(*range)); },
            [keySelector](const TElement& a, const TElement& b) {
                return DefaultCompare(keySelector(a), keySelector(b));
            });
    }

    // A new ordering over the same source: this comparison first, then the key (for descending,
    // the key of the second element compared with that of the first). Keys are computed anew at
    // every comparison. This ordering is not changed.
    template <class KeySelector, class KeyComparer>
    OrderedEnumerable CreateOrderedEnumerable(KeySelector keySelector, KeyComparer keyComparer, bool descending) const
    {
        Comparison first = m_comparison;
        return OrderedEnumerable(m_source,
                                 [first, keySelector, keyComparer, descending](const TElement& e1, const TElement& e2) {
                                     int r = first(e1, e2);
                                     if (r != 0)
                                         return r;
                                     return descending ? keyComparer(keySelector(e2), keySelector(e1))
                                                       : keyComparer(keySelector(e1), keySelector(e2));
                                 });
    }

    typename std::vector<TElement>::const_iterator begin() const
    {
        auto sorted = std::make_shared<std::vector<TElement>>(m_source());
        std::sort(sorted->begin(), sorted->end(),
                  [this](const TElement& a, const TElement& b) { return m_comparison(a, b) < 0; });
        m_current = std::move(sorted);
        return m_current->begin();
    }
    typename std::vector<TElement>::const_iterator end() const
    {
        if (!m_current)
            begin();
        return m_current->end();
    }
    std::vector<TElement> ToList() const
    {
        begin();
        return *m_current;
    }

private:
    Source m_source;
    Comparison m_comparison;
    mutable std::shared_ptr<const std::vector<TElement>> m_current;
};

template <class TElement, class KeySelector>
OrderedEnumerable<TElement> ThenBy(const OrderedEnumerable<TElement>& source, KeySelector keySelector)
{
    using K = std::decay_t<std::invoke_result_t<KeySelector&, const TElement&>>;
    return source.CreateOrderedEnumerable(keySelector, &DefaultCompare<K>, false);
}

template <class TElement, class KeySelector>
OrderedEnumerable<TElement> ThenByDescending(const OrderedEnumerable<TElement>& source, KeySelector keySelector)
{
    using K = std::decay_t<std::invoke_result_t<KeySelector&, const TElement&>>;
    return source.CreateOrderedEnumerable(keySelector, &DefaultCompare<K>, true);
}

} // namespace Vostrel

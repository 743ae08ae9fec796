/*
 * Builds value-like tuples by expanding the item pack and handing each item to a small set of
 * helpers. The hash, equality, ordering and text helpers first ask whether the item is empty and
 * only then look through a pointer or optional at the value inside, so two pointers to equal
 * values count as equal. Items that are tuples themselves answer through their own members, which
 * lets the rest of an eight-item tuple take part as one item. Creation goes through the empty
 * specialization, which picks the stored types and wraps the eighth item.
 */
#pragma once

// Immutable tuples of one to eight items with structural equality, hashing, ordering and a flat
// text form, and a plain mutable pair. An item may be "empty" (a null pointer or an empty
// optional): empty items are equal to each other, hash to 0, order before any other item and
// print as nothing. The eight-item tuple keeps its last item as a tuple of the rest, which
// compares, hashes and prints as one item ("(1, 2, 3, 4, 5, 6, 7, 8)", no inner parentheses).
//
// Hashes combine item hashes pairwise in a fixed tree with C(a, b) = (a * 33) ^ b, wrapping in
// 32 bits. An integer hashes to itself (a 64-bit one to its two halves XORed).

#include "framework/core/TextForm.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vostrel {

// Declared ahead of its definition so that IsTuple can name it.
template <class... T> class Tuple;

namespace detail {

template <class T> struct IsTuple : std::false_type {
};
template <class... T> struct IsTuple<Tuple<T...>> : std::true_type {
};

// Raw pointers, smart pointers and optionals are told apart by the operations they offer. A type
// that offers none of these, such as an int, is never empty.
template <class T> bool IsEmptyItem(const T& item)
{
    if constexpr (std::is_pointer_v<T> || requires {
                      item.get();
                      item == nullptr;
                  })
        return item == nullptr;
    else if constexpr (requires { item.has_value(); })
        return !item.has_value();
    else if constexpr (std::is_same_v<T, std::nullptr_t>)
        return true;
    else
        return false;
}

// The item must not be empty, since a pointer or optional is dereferenced unchecked. One layer is
// removed: a pointer to a pointer still yields a pointer.
template <class T> decltype(auto) Inner(const T& item)
{
    if constexpr (std::is_pointer_v<T> || requires { item.get(); })
        return *item;
    else if constexpr (requires { item.has_value(); })
        return *item;
    else
        return (item);
}

// Works in unsigned arithmetic because signed overflow is undefined. The order of the arguments
// matters: Combine(1, 2) is 33 ^ 2 = 35, while Combine(2, 1) is 66 ^ 1 = 67.
inline int32_t Combine(int32_t a, int32_t b)
{
    return static_cast<int32_t>((static_cast<uint32_t>(a) * 33u) ^ static_cast<uint32_t>(b));
}

template <class T> int32_t ItemHash(const T& item)
{
    if (IsEmptyItem(item))
        return 0;
    const auto& value = Inner(item);
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        // Up to four bytes the low 32 bits are kept. A 64-bit 4294967301 has the halves 1 and 5
        // and hashes to 1 ^ 5 = 4.
        const auto wide = static_cast<int64_t>(value);
        if constexpr (sizeof(V) <= 4)
            return static_cast<int32_t>(wide);
        else
            return static_cast<int32_t>(static_cast<uint64_t>(wide) ^ (static_cast<uint64_t>(wide) >> 32));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        // FNV-1a: the same text hashes the same in every run.
        uint32_t hash = 2166136261u;
        // The cast keeps characters above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        for (char c : std::string_view(value))
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int32_t>(hash);
    } else if constexpr (requires { value.GetHashCode(); }) {
        return static_cast<int32_t>(value.GetHashCode());
    } else {
        return static_cast<int32_t>(std::hash<V>{}(value));
    }
}

template <class T> bool ItemEquals(const T& a, const T& b)
{
    const bool emptyA = IsEmptyItem(a);
    const bool emptyB = IsEmptyItem(b);
    // Settles the cases with an empty side first, so Inner below sees only items that hold a
    // value.
    if (emptyA || emptyB)
        return emptyA == emptyB;
    return Inner(a) == Inner(b);
}

// Only the sign of the answer counts, as an item's own CompareTo is passed through unchanged.
// Other types need just operator<, and two values where neither is less compare as 0.
template <class T> int ItemCompare(const T& a, const T& b)
{
    const bool emptyA = IsEmptyItem(a);
    const bool emptyB = IsEmptyItem(b);
    if (emptyA || emptyB)
        return emptyA == emptyB ? 0 : (emptyA ? -1 : 1);
    const auto& x = Inner(a);
    const auto& y = Inner(b);
    if constexpr (requires { x.CompareTo(y); })
        return x.CompareTo(y);
    else
        return x < y ? -1 : (y < x ? 1 : 0);
}

template <class T> std::string ItemText(const T& item)
{
    if (IsEmptyItem(item))
        return {};
    // A tuple in any position gives its text without parentheses, so a pair of 1 and the tuple (2,
    // 3) prints as "(1, 2, 3)".
    if constexpr (IsTuple<T>::value)
        return item.ITupleText();
    else
        return ToText(Inner(item));
}

} // namespace detail

template <class... T> class Tuple {
    static constexpr size_t N = sizeof...(T);
    static_assert(N >= 1 && N <= 8, "tuples hold one to eight items");
    using Items = std::tuple<T...>;

public:
    explicit Tuple(T... items) : m_items(std::move(items)...)
    {
        // The type of the eighth item is looked up only when there is one, as naming it for a
        // shorter tuple would not compile.
        if constexpr (N == 8)
            static_assert(detail::IsTuple<std::tuple_element_t<7, Items>>::value,
                          "The last element of an eight element tuple must be a Tuple.");
    }

    // Counts from zero, so Item<0>() is Item1().
    template <size_t I> const auto& Item() const { return std::get<I>(m_items); }
    const auto& Item1() const { return std::get<0>(m_items); }
    const auto& Item2() const requires(N >= 2) { return std::get<1>(m_items); }
    const auto& Item3() const requires(N >= 3) { return std::get<2>(m_items); }
    const auto& Item4() const requires(N >= 4) { return std::get<3>(m_items); }
    const auto& Item5() const requires(N >= 5) { return std::get<4>(m_items); }
    const auto& Item6() const requires(N >= 6) { return std::get<5>(m_items); }
    const auto& Item7() const requires(N >= 7) { return std::get<6>(m_items); }
    // Gives the nested tuple, not the eighth item itself, which is Rest().Item1().
    const auto& Rest() const requires(N == 8) { return std::get<7>(m_items); }

    bool Equals(const Tuple& other) const { return EqualsFrom(other, std::index_sequence_for<T...>{}); }
    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

    int32_t GetHashCode() const
    {
        // Every case below is compiled for every size of tuple, so the hashes sit in a vector
        // indexed at run time. For the items 1, 2, 3, 4 the pairs give 35 and 103, and Combine(35,
        // 103) is 1155 ^ 103 = 1252.
        std::vector<int32_t> h;
        std::apply([&h](const auto&... items) { (h.push_back(HashItem(items)), ...); }, m_items);
        using detail::Combine;
        switch (N) {
        case 1:
            return h[0];
        case 2:
            return Combine(h[0], h[1]);
        case 3:
            return Combine(Combine(h[0], h[1]), h[2]);
        case 4:
            return Combine(Combine(h[0], h[1]), Combine(h[2], h[3]));
        case 5:
            return Combine(Combine(Combine(h[0], h[1]), Combine(h[2], h[3])), h[4]);
        case 6:
            return Combine(Combine(Combine(h[0], h[1]), Combine(h[2], h[3])), Combine(h[4], h[5]));
        case 7:
            return Combine(Combine(Combine(h[0], h[1]), Combine(h[2], h[3])), Combine(Combine(h[4], h[5]), h[6]));
        default:
            return Combine(Combine(Combine(h[0], h[1]), Combine(h[2], h[3])),
                           Combine(Combine(h[4], h[5]), Combine(h[6], h[7])));
        }
    }

    // Lexicographic; 1 against no tuple.
    int CompareTo(const Tuple* other) const { return other ? CompareTo(*other) : 1; }
    int CompareTo(const Tuple& other) const { return CompareFrom(other, std::index_sequence_for<T...>{}); }
    friend bool operator<(const Tuple& a, const Tuple& b) { return a.CompareTo(b) < 0; }

    // The items joined by ", ", the rest of an eight-item tuple flat.
    std::string ITupleText() const
    {
        // The fold runs from left to right and clears first after each item. An empty item still
        // gets its separator: 1, a null pointer and 3 give "1, , 3".
        std::string text;
        bool first = true;
        std::apply(
            [&](const auto&... items) {
                ((text += (first ? "" : ", ") + detail::ItemText(items), first = false), ...);
            },
            m_items);
        return text;
    }
    std::string ToString() const
    {
        std::string text(1, '(');
        text += ITupleText();
        text += ')';
        return text;
    }

private:
    template <class I> static int32_t HashItem(const I& item)
    {
        if constexpr (detail::IsTuple<I>::value)
            return item.GetHashCode();
        else
            return detail::ItemHash(item);
    }
    template <size_t... I> bool EqualsFrom(const Tuple& other, std::index_sequence<I...>) const
    {
        return (detail::ItemEquals(std::get<I>(m_items), std::get<I>(other.m_items)) && ...);
    }
    template <size_t... I> int CompareFrom(const Tuple& other, std::index_sequence<I...>) const
    {
        // The first difference is kept and later items are no longer compared. (1, 5, 0) against
        // (1, 3, 9) gives 0, then 1, and stays 1.
        int result = 0;
        ((result = result != 0 ? result : CompareItem(std::get<I>(m_items), std::get<I>(other.m_items))), ...);
        return result;
    }
    template <class I> static int CompareItem(const I& a, const I& b)
    {
        if constexpr (detail::IsTuple<I>::value)
            return a.CompareTo(b);
        else
            return detail::ItemCompare(a, b);
    }

    // Not const, so a whole tuple can still be assigned or moved from, but the accessors hand out
    // const references only.
    Items m_items;
};

// The factory: Tuple<>::Create(1, "a") is a Tuple<int, std::string>; eight items keep the eighth
// in a one-item rest.
template <> class Tuple<> {
public:
    // Taking the items by value turns a text literal into a pointer, which Stored then maps to
    // std::string. A string_view is not a pointer and stays a view, so its text must outlive the
    // tuple.
    template <class... A> static auto Create(A... items)
    {
        static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 8, "tuples hold one to eight items");
        if constexpr (sizeof...(A) == 8)
            return CreateEight(std::move(items)...);
        else
            return Tuple<Stored<A>...>(Stored<A>(std::move(items))...);
    }

private:
    // Text literals are kept as texts.
    template <class A>
    using Stored =
        std::conditional_t<std::is_convertible_v<A, std::string_view> && std::is_pointer_v<A>, std::string, A>;
    template <class A1, class A2, class A3, class A4, class A5, class A6, class A7, class A8>
    static auto CreateEight(A1 a1, A2 a2, A3 a3, A4 a4, A5 a5, A6 a6, A7 a7, A8 a8)
    {
        using Rest = Tuple<Stored<A8>>;
        // The items are copied here, not moved as in the shorter path, so each type needs a copy
        // constructor.
        return Tuple<Stored<A1>, Stored<A2>, Stored<A3>, Stored<A4>, Stored<A5>, Stored<A6>, Stored<A7>, Rest>(
            Stored<A1>(a1), Stored<A2>(a2), Stored<A3>(a3), Stored<A4>(a4), Stored<A5>(a5), Stored<A6>(a6),
            Stored<A7>(a7), Rest(Stored<A8>(a8)));
    }
};

// A plain pair of two writable fields; equal only to itself.
template <class F, class S> class Pair {
public:
    Pair() = default;
    Pair(F first, S second) : First(std::move(first)), Second(std::move(second)) {}
    Pair(const Pair&) = default;
    Pair& operator=(const Pair&) = default;
    // Comparing two pairs with == does not compile; callers compare the fields or the addresses.
    bool operator==(const Pair&) const = delete;

    F First{};
    S Second{};
};

} // namespace Vostrel

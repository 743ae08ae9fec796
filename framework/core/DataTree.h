/*
 * Turns C++ values into data elements by giving DataElement's conversion templates their bodies.
 * ToDataElement picks one branch at compile time and calls itself for the contents of optionals,
 * pairs and ranges, while ToDataPrimitive makes the leaves. The two Enumerable functions apply the
 * same conversion lazily through TransformedRange, which borrows the source range.
 */
#pragma once

// The whole JSON data tree: elements, primitives, objects, arrays, the parser, and the templates
// that turn values and ranges into elements.

#include "framework/core/DataArray.h"
#include "framework/core/DataElement.h"
#include "framework/core/DataJsonParser.h"
#include "framework/core/DataObject.h"
#include "framework/core/DataPrimitve.h"

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace Vostrel::Data {
namespace detail {

// A std::map<std::string, int> matches and becomes an object. With int keys it falls through to
// the array branch, where each pair, having no conversion of its own, turns into Null().
template <class T>
concept TextKeyedPairRange = std::ranges::input_range<T> && requires(std::ranges::range_value_t<T> pair)
{
    {
        pair.first
        } -> std::convertible_to<std::string_view>;
    pair.second;
};

template <class T>
concept ElementPointer = requires(const T& p)
{
    {std::shared_ptr<DataElement>(p)};
}
&&requires { typename T::element_type; }
&&std::is_base_of_v<DataElement, typename T::element_type>;

template <class T>
concept Optional = requires(const T& o)
{
    o.has_value();
    *o;
    typename T::value_type;
}
&&!std::ranges::range<T>;

} // namespace detail

// A type outside IsPrimitiveValue compiles and gives Null(), so a new value type must satisfy that
// concept first.
template <class T> DataElementPtr DataElement::ToDataPrimitive(const T& value)
{
    if constexpr (std::is_same_v<T, std::nullptr_t>)
        return Null();
    else if constexpr (IsPrimitiveValue<T>)
        return std::make_shared<DataPrimitve>(value);
    else
        return Null();
}

template <class T> DataElementPtr DataElement::ToDataElement(const T& value)
{
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (detail::ElementPointer<T>) {
        return value;
    } else if constexpr (IsPrimitiveValue<T>) {
        // Texts must be caught before the range tests: std::string is itself a range and would
        // otherwise become an array of its characters.
        return ToDataPrimitive(value);
    } else if constexpr (detail::Optional<T>) {
        // An empty optional gives a null pointer, the same as nullptr above, whereas
        // ToDataPrimitive(nullptr) gives Null().
        return value.has_value() ? ToDataElement(*value) : nullptr;
    } else if constexpr (detail::TextKeyedPairRange<T>) {
        auto object = std::make_shared<DataObject>();
        for (const auto& pair : value)
            object->Add(std::string(std::string_view(pair.first)), ToDataElement(pair.second));
        return object;
    } else if constexpr (std::ranges::input_range<T>) {
        std::vector<DataElementPtr> items;
        for (const auto& item : value)
            items.push_back(ToDataElement(item));
        return std::make_shared<DataArray>(std::move(items));
    } else {
        return ToDataPrimitive(value);
    }
}

namespace detail {

// A lazy forward view of a range through `f`. std::views::transform would do, but Debian's clang 14
// cannot compile it over a container with libstdc++ 12.
template <class Range, class F> class TransformedRange {
    using Inner = decltype(std::begin(std::declval<const Range&>()));

public:
    class Iterator {
    public:
        using value_type = std::invoke_result_t<const F&, decltype(*std::declval<Inner>())>;
        using difference_type = std::ptrdiff_t;

        // Forward iterators must be default-constructible, which needs the same of F. Lambdas are
        // so only without captures, so the convert lambdas below must not gain any.
        Iterator() = default;
        Iterator(Inner at, F f) : m_at(at), m_f(f) {}
        // Calls f anew on each dereference, so reading one position twice converts the item twice.
        value_type operator*() const { return m_f(*m_at); }
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        Inner m_at{};
        F m_f{};
    };

    TransformedRange(const Range& range, F f) : m_range(&range), m_f(f) {}
    Iterator begin() const { return Iterator(std::begin(*m_range), m_f); }
    Iterator end() const { return Iterator(std::end(*m_range), m_f); }

private:
    const Range* m_range;
    F m_f;
};

} // namespace detail

// Nothing is converted until the result is iterated, so the range must still exist then; a
// temporary passed here is gone once the full expression ends.
template <class Range> auto DataElement::ToDataPairEnumerable(const Range& pairs)
{
    auto convert = [](const auto& pair) {
        return DataPair(std::string(std::string_view(pair.first)), ToDataElement(pair.second));
    };
    return detail::TransformedRange<Range, decltype(convert)>(pairs, convert);
}

template <class Range> auto DataElement::ToDataElementEnumerable(const Range& items)
{
    auto convert = [](const auto& item) { return ToDataElement(item); };
    return detail::TransformedRange<Range, decltype(convert)>(items, convert);
}

// Unlike ToDataPrimitive, this fails to compile for a type that no DataPrimitve constructor
// accepts.
template <class T> DataElementPtr DataElement::From(T value)
{
    return std::make_shared<DataPrimitve>(std::move(value));
}

} // namespace Vostrel::Data

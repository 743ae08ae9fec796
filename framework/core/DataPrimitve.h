#pragma once

// A leaf of the data tree holding one value of nineteen kinds, or no value at all. Its DataType
// follows the value: booleans are Boolean; integers, floats and decimals are Number; texts,
// characters, dates, identifiers, spans and addresses are String; no value is Null.

#include "framework/core/DataElement.h"
#include "framework/core/DateTime.h"
#include "framework/core/Decimal.h"
#include "framework/core/Guid.h"
#include "framework/core/Uri.h"

#include <optional>
#include <variant>

namespace Vostrel::Data {

using PrimitiveValue =
    std::variant<std::monostate, bool, uint8_t, char16_t, Decimal, double, float, int32_t, int64_t, int8_t, int16_t,
                 std::string, DateTime, uint32_t, uint64_t, uint16_t, DateTimeOffset, Guid, TimeSpan, Uri>;

namespace detail {

template <class T, class Variant> struct IsAlternative;
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {
};

// long long and unsigned long long are 64-bit integers under another name on this platform.
template <class T>
using Normalised = std::conditional_t<std::is_same_v<T, long long>, int64_t,
                                      std::conditional_t<std::is_same_v<T, unsigned long long>, uint64_t, T>>;

} // namespace detail

template <class T>
concept IsPrimitiveValue = (detail::IsAlternative<detail::Normalised<std::remove_cvref_t<T>>, PrimitiveValue>::value &&
                            !std::is_same_v<std::remove_cvref_t<T>, std::monostate> &&
                            !std::is_same_v<std::remove_cvref_t<T>, char>) ||
                           std::is_convertible_v<const T&, std::string_view>;

class DataPrimitve : public DataElement {
public:
    // No value.
    DataPrimitve() = default;
    explicit DataPrimitve(std::nullptr_t) {}
    template <class T>
    requires IsPrimitiveValue<T> DataPrimitve(T value)
    {
        using V = detail::Normalised<std::remove_cvref_t<T>>;
        if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<V, std::string>)
            m_value = std::string(std::string_view(value));
        else
            m_value = static_cast<V>(std::move(value));
    }
    // An absent text gives no value.
    explicit DataPrimitve(const std::optional<std::string>& text)
    {
        if (text)
            m_value = *text;
    }

    const PrimitiveValue& Value() const { return m_value; }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(m_value); }

    ::Vostrel::Data::DataType DataType() const override;
    // The value's own text form ("en-US"): "True"/"False", floats with 7 digits, doubles with 15,
    // the date in the general form; no value gives the empty text.
    std::string ToString() const override;
    void Save(std::ostream& stream) const override;
    void AppendJson(std::string& out) const override;

    // The value converted to a 32-bit integer by the general conversion (see ConvertValue).
    int32_t ToInt() const;
    // The JSON form of the value: a text as is, numbers in their invariant round-trip form.
    // Throws NotImplementedError for a text-kind value that is not a text.
    std::string GetFormattedString() const;

private:
    PrimitiveValue m_value;
};

// The general conversion of a value to T, invariant culture:
//   number to number: OverflowError outside the target's range; floats and decimals to integers
//     round half to even;
//   text to number: parsed (blanks and a sign; point and group commas for floats and decimals;
//     an exponent for floats), FormatError when it does not read;
//   text to bool: "true"/"false" in any case, blanks allowed, else FormatError;
//   bool to number 1 or 0; number to bool: not zero; character to integer: its code; integer to
//     character: that code; a one-character text to character;
//   anything else (dates to numbers, characters to floats, ...) InvalidCastError.
// Dates, spans, identifiers and addresses convert only to their own type. No value gives
// false, 0, the empty text or the type's minimum.
template <class T> T ConvertValue(const PrimitiveValue& value);

// The conversions from an element; `element` may be no element at all.
//   text: "" for no element or the Null element, the JSON of an object or array, the text form
//     of a primitive;
//   int32_t: 0 for no element, an object, an array or the Null element, else ToInt();
//   every other number, bool and char16_t: false or 0 for no element, InvalidCastError for an
//     object, an array or the Null element, else ConvertValue;
//   DateTime, DateTimeOffset, TimeSpan, Guid: the minimum (empty) value for no element,
//     InvalidCastError for containers and the Null element;
//   std::optional<Uri>: ErrorUri() for no element, nothing for a primitive without value.
template <class T> T As(const DataElementPtr& element);

inline std::string ToText(const DataElementPtr& element) { return As<std::string>(element); }

} // namespace Vostrel::Data

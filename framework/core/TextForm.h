#pragma once

// The text form of a value as log lines and record dumps show it: "True"/"False" for booleans,
// plain digits for integers, 7 significant digits for floats and 15 for doubles, a text as itself,
// an object by its ToString(). A pointer shows its target; a null pointer is a usage error
// (NullReferenceError), as reading the text of nothing is.

#include "framework/core/Exceptions.h"
#include "framework/core/NumberFormat.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Vostrel {

template <class T> std::string ToText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberFormat::ToText(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_pointer_v<T> || requires {
                             value.get();
                             value == nullptr;
                         }) {
        if (!value)
            throw NullReferenceError();
        return ToText(*value);
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
        return {};
    }
}

} // namespace Vostrel

#pragma once

// Reading values out of JSON that comes from outside (files, downloads, rows) without the JSON
// library's exceptions or out-of-range conversions. JsonAs gives a value only when it has the
// asked kind and fits it: a boolean for bool; a whole number in range for integers (5.0 counts);
// a finite number for floating point; a text for std::string; anything for nlohmann::json.
// JsonValue reads an object's member the same way and falls back to a default when the data is
// not an object, lacks the member or holds another kind there; given `where` (the file, and the
// path inside it), a member of the wrong kind is also logged. JsonDescribe names a value for a
// message: small values in full, larger lists and objects by their size only. It takes either
// kind of JSON value (member order kept or not) as it is, since a conversion between the two
// would copy the whole value, one call deeper per level.

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value std::string JsonDescribe(const Json& value)
{
    // Small values are written out (with invalid UTF-8 replaced); others only named, since the
    // JSON writer recurses once per level and a message needs no more than a glimpse.
    constexpr size_t kMostNodes = 64;
    constexpr int kDeepest = 8;
    std::vector<std::pair<const Json*, int>> pending{{&value, 0}};
    size_t nodes = 0;
    bool small = true;
    while (small && !pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        small = ++nodes <= kMostNodes && depth <= kDeepest;
        if (small && node->is_structured())
            for (const auto& child : *node)
                pending.emplace_back(&child, depth + 1);
    }
    if (small)
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (value.is_array())
        return "a list of " + std::to_string(value.size());
    if (value.is_object())
        return "an object of " + std::to_string(value.size()) + " members";
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T> std::optional<T> JsonAs(const nlohmann::json& value)
{
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean())
            return value.get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(number);
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max())
                    return static_cast<T>(number);
            } else if (number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<T>::max()) {
                return static_cast<T>(number);
            }
        } else if (value.is_number_float()) {
            const double number = value.get<double>();
            // Both bounds are exact in a double: 0 or -2^(n-1), and 2^n or 2^(n-1).
            const double low = static_cast<double>(std::numeric_limits<T>::min());
            const double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            if (std::isfinite(number) && number == std::trunc(number) && number >= low && number < high)
                return static_cast<T>(number);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            return std::nullopt;
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(number);
    } else {
        static_assert(std::is_same_v<T, std::string>, "JsonAs reads booleans, numbers, texts and JSON");
        if (value.is_string())
            return value.get<std::string>();
        return std::nullopt;
    }
}

// The same with the place made only when a member of the wrong kind is logged: `where()` gives
// it (nothing is logged when it is empty). For readers of many members that a sound file never
// logs for.
template <class T, class Where>
requires std::invocable<const Where&> T JsonValue(const nlohmann::json& object, std::string_view key, T fallback,
                                                  const Where& where)
{
    if (!object.is_object())
        return fallback;
    const auto member = object.find(std::string(key));
    if (member == object.end())
        return fallback;
    if (std::optional<T> value = JsonAs<T>(*member))
        return std::move(*value);
    if (const std::string place = where(); !place.empty())
        Debug::LogWarning(place + "." + std::string(key) + ": " + JsonDescribe(*member) +
                          " is not of the expected kind; the default is used");
    return fallback;
}

template <class T>
T JsonValue(const nlohmann::json& object, std::string_view key, T fallback, std::string_view where = {})
{
    return JsonValue(object, key, std::move(fallback), [where] { return std::string(where); });
}

// The literal forms: JsonValue(data, "name", "default") reads a text.
inline std::string JsonValue(const nlohmann::json& object, std::string_view key, const char* fallback,
                             std::string_view where = {})
{
    return JsonValue<std::string>(object, key, std::string(fallback), where);
}

} // namespace Engine

#pragma once

// 32-bit hash codes that stay the same from run to run, for content hashes and keyed records.
// Integers of up to 32 bits hash to their own value, wider ones fold their halves, texts use a
// fixed FNV-1a, a type with a `GetHashCode()` member uses it, and a pointer hashes to 0 when null,
// else to its target's own hash or, lacking one, its identity. Anything else uses std::hash.

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vostrel {

inline int32_t TextHashCode(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

template <class T>
concept HasOwnHashCode = requires(const T& value)
{
    {
        value.GetHashCode()
        } -> std::convertible_to<int32_t>;
};

template <class T> int32_t GetHashCode(const T& value)
{
    if constexpr (HasOwnHashCode<T>) {
        return static_cast<int32_t>(value.GetHashCode());
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t bits = static_cast<uint64_t>(value);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    } else if constexpr (std::is_same_v<T, float>) {
        return value == 0.0f ? 0 : static_cast<int32_t>(std::bit_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
        uint64_t bits = value == 0.0 ? 0 : std::bit_cast<uint64_t>(value);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return TextHashCode(std::string_view(value));
    } else if constexpr (std::is_pointer_v<T> || requires {
                             value.get();
                             value == nullptr;
                         }) {
        // Pointers: 0 for none, the target's own hash when it has one, else its identity.
        if (!value)
            return 0;
        if constexpr (HasOwnHashCode<std::remove_cvref_t<decltype(*value)>>)
            return static_cast<int32_t>((*value).GetHashCode());
        else
            return GetHashCode(reinterpret_cast<uintptr_t>(&*value));
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value ? GetHashCode(*value) : 0;
    } else {
        return static_cast<int32_t>(std::hash<T>{}(value));
    }
}

} // namespace Vostrel

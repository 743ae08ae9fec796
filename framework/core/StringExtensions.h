#pragma once

// Small stateless helpers on texts and numbers. Texts are UTF-8; lengths and positions count
// 16-bit text units, as the rest of the framework does (an ASCII text: one unit per byte).

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vostrel {

class StringExtensions {
public:
    enum class Encoding { Ascii, Utf8 };
    // The encoding of ToByteArray(s): ASCII, every character outside it written as '?' (63).
    static constexpr Encoding DefaultEncoding = Encoding::Ascii;

    static std::vector<uint8_t> ToByteArray(std::string_view s, Encoding encoding = DefaultEncoding);
    static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

    // A compact count: below 1000 the number itself; then "1.234K", "12.3K", "1.235M", "12.3M",
    // "1.235G". The quotient is a float, written with 7 significant digits, then rounded half away
    // from zero.
    static std::string KiloFormat(int32_t num);
    // KiloFormat of the floor; a floor outside the 32-bit range (or NaN) is clamped to it.
    static std::string KiloFormat(float num);

    // The first `maxSize` text units followed by "... TRUNCATED" when the text is longer, else the
    // text itself. A negative size throws IndexOutOfRangeError.
    static std::string SSubstring(std::string_view str, int32_t maxSize);
    // Lower case, then the first letter of every word upper case ("hELLO wORLD" gives "Hello World").
    static std::string ToTitle(std::string_view value);

    // Number of 16-bit text units of a UTF-8 text.
    static int32_t Utf16Length(std::string_view text);
};

// A pair of texts kept in scene data (the scene-name mapping rows). Equality is identity; the
// hash combines both texts, so equal pairs hash alike.
class StringPair {
public:
    StringPair() = default;
    StringPair(std::string first, std::string second) : First(std::move(first)), Second(std::move(second)) {}

    int32_t GetHashCode() const;

    std::string First;
    std::string Second;
};

class DoubleExtensions {
public:
    // The population standard deviation; 0 for an empty list.
    static double StandardDeviation(const std::vector<double>& values);
};

class ObjectExtensions {
public:
    // True for a boxed signed or unsigned 8, 16, 32 or 64-bit integer, a float, a double or a
    // Decimal; false for empty, booleans, characters and everything else. An optional counts as
    // its content.
    static bool IsNumber(const std::any& obj);
    static bool IsNumberType(const std::type_info& type);
};

} // namespace Vostrel

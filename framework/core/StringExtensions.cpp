/*
 * Converts, measures, shortens and formats texts, and classifies and summarizes numbers, without
 * keeping state between calls. The helpers that count or replace characters share NextCodePoint,
 * so they agree on where a character ends and on how malformed input reads. A code point above
 * 0xFFFF counts as two text units throughout.
 */
#include "framework/core/StringExtensions.h"

#include "framework/core/Decimal.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HashCode.h"
#include "framework/core/NumberFormat.h"

#include <cmath>
#include <limits>

namespace Vostrel {
namespace {

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i)
{
    // The caller must ensure that i is inside the text. At least one byte is consumed per call, so
    // loops over malformed text still end.
    auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80)
        return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    // The mask keeps the payload bits of the lead byte. For the euro sign E2 82 AC, extra is 2:
    // 0xE2 gives 0x2, then 0x82, then 0x20AC.
    char32_t code = byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed; the next call reads it as a new
        // start.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

template <class... Numbers> bool OptionalHoldsNumber(const std::any& obj)
{
    // The fold stops at the first matching optional type, even an empty one, because the comma
    // expression yields true; holds then carries the answer.
    bool holds = false;
    static_cast<void>(((obj.type() == typeid(std::optional<Numbers>)
                            ? (holds = std::any_cast<const std::optional<Numbers>&>(obj).has_value(), true)
                            : false) ||
                       ...));
    return holds;
}

} // namespace

std::vector<uint8_t> StringExtensions::ToByteArray(std::string_view s, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return std::vector<uint8_t>(s.begin(), s.end());
    std::vector<uint8_t> bytes;
    // The input size is enough: a character yields at most one '?' per input byte, and four-byte
    // ones yield two.
    bytes.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t code = NextCodePoint(s, i);
        if (code < 0x80) {
            bytes.push_back(static_cast<uint8_t>(code));
        } else {
            // A character beyond the 16-bit range is two text units, so two question marks.
            bytes.push_back('?');
            if (code > 0xFFFF)
                bytes.push_back('?');
        }
    }
    return bytes;
}

std::string StringExtensions::KiloFormat(int32_t num)
{
    // Thresholds are tested from the largest down, so the first match picks the unit: 12345
    // becomes 12.345 and then "12.3K". Negative numbers reach no threshold and are written in
    // full, -5000 as "-5000".
    const float value = static_cast<float>(num);
    if (num >= 1000000000)
        return NumberFormat::Fixed(value / 1000000000.0f, 3) + "G";
    if (num >= 10000000)
        return NumberFormat::Fixed(value / 1000000.0f, 1) + "M";
    if (num >= 1000000)
        return NumberFormat::Fixed(value / 1000000.0f, 3) + "M";
    if (num >= 10000)
        return NumberFormat::Fixed(value / 1000.0f, 1) + "K";
    if (num >= 1000)
        return NumberFormat::Fixed(value / 1000.0f, 3) + "K";
    return std::to_string(num);
}

std::string StringExtensions::KiloFormat(float num)
{
    // The limits are compared in double, which holds the 32-bit bounds exactly where float does
    // not. Flooring goes downward: 1999.9 gives "1.999K" and -0.5 gives "-1".
    double floored = std::floor(static_cast<double>(num));
    // NaN is handled first because it fails both comparisons below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(floored))
        floored = 0;
    if (floored > std::numeric_limits<int32_t>::max())
        floored = std::numeric_limits<int32_t>::max();
    if (floored < std::numeric_limits<int32_t>::min())
        floored = std::numeric_limits<int32_t>::min();
    return KiloFormat(static_cast<int32_t>(floored));
}

int32_t StringExtensions::Utf16Length(std::string_view text)
{
    int32_t units = 0;
    for (size_t i = 0; i < text.size();)
        units += NextCodePoint(text, i) > 0xFFFF ? 2 : 1;
    return units;
}

std::string StringExtensions::SSubstring(std::string_view str, int32_t maxSize)
{
    if (maxSize < 0)
        throw IndexOutOfRangeError("Length cannot be less than zero.");
    if (maxSize >= Utf16Length(str))
        return std::string(str);
    // Cut after `maxSize` units; a character of two units that straddles the cut is left out.
    size_t i = 0;
    int32_t units = 0;
    while (i < str.size()) {
        // The start is kept because NextCodePoint has already moved past the character when its
        // width is known. With maxSize 2, an "a" followed by a two-unit emoji would need 3 units,
        // so the cut returns to just after "a".
        size_t start = i;
        int32_t width = NextCodePoint(str, i) > 0xFFFF ? 2 : 1;
        if (units + width > maxSize) {
            i = start;
            break;
        }
        units += width;
    }
    // The suffix comes on top of maxSize; a size of 0 on a non-empty text gives the suffix alone.
    return std::string(str.substr(0, i)) + "... TRUNCATED";
}

std::string StringExtensions::ToTitle(std::string_view value)
{
    std::string text(value);
    bool atWordStart = true;
    for (char& c : text) {
        auto byte = static_cast<unsigned char>(c);
        bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (letter) {
            // ASCII letter cases differ in bit 0x20: clearing it turns 'h' (0x68) into 'H' (0x48),
            // setting it does the reverse. Bytes from 0x80 up are left unchanged and continue a
            // word.
            c = static_cast<char>(atWordStart ? (byte & ~0x20) : (byte | 0x20));
            atWordStart = false;
        } else {
            // Digits and apostrophes continue a word; blanks and punctuation start a new one.
            atWordStart = !((byte >= '0' && byte <= '9') || byte == '\'' || byte >= 0x80);
        }
    }
    return text;
}

// XOR ignores order, so ("a", "b") and ("b", "a") share a hash.
int32_t StringPair::GetHashCode() const { return TextHashCode(First) ^ TextHashCode(Second); }

double DoubleExtensions::StandardDeviation(const std::vector<double>& values)
{
    // Without this return, the average would be 0 divided by 0, which is NaN.
    if (values.empty())
        return 0;
    double sum = 0;
    for (double v : values)
        sum += v;
    const double average = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values)
        squares += std::pow(v - average, 2);
    // Dividing by the full count, not one less, gives 1 for the values 2 and 4.
    return std::sqrt(squares / static_cast<double>(values.size()));
}

bool ObjectExtensions::IsNumberType(const std::type_info& type)
{
    // Types must match exactly: char is distinct from int8_t, so a boxed char is not a number.
    // Keep this list in step with the one in IsNumber.
    return type == typeid(int8_t) || type == typeid(uint8_t) || type == typeid(int16_t) || type == typeid(uint16_t) ||
           type == typeid(int32_t) || type == typeid(uint32_t) || type == typeid(int64_t) || type == typeid(uint64_t) ||
           type == typeid(float) || type == typeid(double) || type == typeid(Decimal);
}

bool ObjectExtensions::IsNumber(const std::any& obj)
{
    if (!obj.has_value())
        return false;
    const std::type_info& type = obj.type();
    if (IsNumberType(type))
        return true;
    // An optional counts as its content; an empty one is null.
    return OptionalHoldsNumber<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                               Decimal>(obj);
}

} // namespace Vostrel

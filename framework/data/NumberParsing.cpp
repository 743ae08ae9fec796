#include "framework/data/NumberParsing.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Vostrel::Data {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    // Read the magnitude as unsigned so that the most negative value still fits.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit)
        return std::nullopt;
    if (negative)
        return static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
    return static_cast<T>(magnitude);
}

} // namespace

std::optional<int32_t> ParseInt32(std::string_view text)
{
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text)
{
    return ParseInteger<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    text = Trim(text);
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain.push_back(text[i++]);
    bool digits = false;
    // The whole part: thousands commas may follow any digit.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            digits = true;
        } else if (c == ',' && digits) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain.push_back(text[i++]);
        bool exponentDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            plain.push_back(text[i]);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // from_chars takes no leading '+'.
    std::string_view number = plain;
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (end != number.data() + number.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return std::nullopt;
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text)
{
    std::optional<double> value = ParseDouble(text);
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> ParseBool(std::string_view text)
{
    text = Trim(text);
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
                return false;
        return true;
    };
    if (equalsIgnoringCase(text, "true"))
        return true;
    if (equalsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace Vostrel::Data

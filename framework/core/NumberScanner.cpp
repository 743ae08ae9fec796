#include "framework/core/NumberScanner.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Vostrel::Data {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The real's text with group commas dropped, ready for strtod; empty when it does not read.
std::string PlainReal(std::string_view text)
{
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain.push_back(text[i++]);
    bool digits = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits)); ++i) {
        if (text[i] != ',') {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back(text[i++]);
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain.push_back(text[i++]);
        bool exponentDigits = false;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return {};
    }
    return i == text.size() ? plain : std::string();
}

template <class T> Scanned<T> ScanReal(std::string_view text, NamedReals named)
{
    text = TrimBlanks(text);
    if (named == NamedReals::Accept) {
        if (text == "NaN")
            return {std::numeric_limits<T>::quiet_NaN()};
        if (text == "Infinity" || text == "+Infinity")
            return {std::numeric_limits<T>::infinity()};
        if (text == "-Infinity")
            return {-std::numeric_limits<T>::infinity()};
    }
    std::string plain = PlainReal(text);
    if (plain.empty())
        return {T{}, ScanError::BadFormat};
    T value;
    if constexpr (std::is_same_v<T, float>)
        value = std::strtof(plain.c_str(), nullptr);
    else
        value = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(value))
        return {T{}, ScanError::OutOfRange};
    return {value};
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lower[i])
            return false;
    return true;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

Scanned<Int128> ScanWhole(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return {0, ScanError::BadFormat};
    Int128 value = 0;
    bool tooLarge = false;
    for (char c : text) {
        if (!IsDigit(c))
            return {0, ScanError::BadFormat};
        if (!tooLarge) {
            value = value * 10 + (c - '0');
            tooLarge = value > (static_cast<Int128>(1) << 100);
        }
    }
    if (tooLarge)
        return {0, ScanError::OutOfRange};
    return {negative ? -value : value};
}

Scanned<double> ScanDouble(std::string_view text, NamedReals named) { return ScanReal<double>(text, named); }

Scanned<float> ScanFloat(std::string_view text, NamedReals named) { return ScanReal<float>(text, named); }

Scanned<bool> ScanBoolean(std::string_view text)
{
    text = TrimBlanks(text);
    if (EqualsIgnoringCase(text, "true"))
        return {true};
    if (EqualsIgnoringCase(text, "false"))
        return {false};
    return {false, ScanError::BadFormat};
}

} // namespace Vostrel::Data

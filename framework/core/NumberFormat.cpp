/*
 * Reduces a value to a string of significant decimal digits and an exponent, then lays those
 * digits out as text. General drops trailing zeros and picks fixed or exponent notation;
 * FixedFromDigits rounds the digits a second time and pads to a set number of decimals. The public
 * forms choose the digit counts for float and double. NaN and the infinities are answered before
 * digits are taken.
 */
#include "framework/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Vostrel::NumberFormat {
namespace {

// The value's first `count` significant decimal digits (correctly rounded) and the decimal
// exponent of the first one: value = 0.d1 d2 ... x 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// The value must be finite and count at least 1. For example, 1234.5 with count 7 is written as
// 1.234500e+03, which gives the digits 1234500 and exponent 3.
Digits SignificantDigits(double value, int count)
{
    char buffer[64];
    // to_chars writes what printf's %.*e writes, without the stream and locale machinery.
    auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, count - 1);
    if (written.ec == std::errc())
        *written.ptr = '\0';
    else
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
    Digits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            result.digits.push_back(*p);
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

const char* SpecialText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

std::string ExponentText(int exponent)
{
    std::string text = exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10)
        text.push_back('0');
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string General(double value, int precision)
{
    if (const char* special = SpecialText(value))
        return special;
    // Negative zero compares equal too, so it loses its sign here.
    if (value == 0)
        return "0";
    if (precision < 1)
        precision = 1;
    Digits d = SignificantDigits(value, precision);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string text = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // The exponent is the one after rounding: 9999999.6 at precision 7 becomes 1.000000e+07 and is
    // written as 1E+07.
    if (d.exponent < -4 || d.exponent >= precision) {
        text.push_back(d.digits[0]);
        if (count > 1) {
            text.push_back('.');
            text.append(d.digits, 1);
        }
        text += ExponentText(d.exponent);
    } else if (d.exponent >= 0) {
        // Zeros stripped above return in front of the point: 1200 has digits 12 and exponent 3, so
        // two zeros are added.
        const int integerDigits = d.exponent + 1;
        for (int i = 0; i < integerDigits; ++i)
            text.push_back(i < count ? d.digits[static_cast<size_t>(i)] : '0');
        if (count > integerDigits) {
            text.push_back('.');
            text.append(d.digits, static_cast<size_t>(integerDigits));
        }
    } else {
        text += "0.";
        text.append(static_cast<size_t>(-d.exponent - 1), '0');
        text += d.digits;
    }
    return text;
}

// Seven digits hide the tail that widening to double exposes: 0.1f gives 0.1, not
// 0.100000001490116.
std::string ToText(float value) { return General(value, 7); }
std::string ToText(double value) { return General(value, 15); }

std::string RoundTrip(float value)
{
    std::string text = General(value, 7);
    if (SpecialText(value) || std::strtof(text.c_str(), nullptr) == value)
        return text;
    return General(value, 9);
}

std::string RoundTrip(double value)
{
    std::string text = General(value, 15);
    if (SpecialText(value))
        return text;
    // Read back as strtod reads it (correctly rounded), without its locale look-ups.
    double back = 0;
    // The largest double has the 15-digit text 1.79769313486232E+308, which is out of range.
    // strtod then answers infinity, the comparison fails and 17 digits are used.
    auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        back = std::strtod(text.c_str(), nullptr);
    if (back == value)
        return text;
    return General(value, 17);
}

namespace {

// The second rounding sees decimal digits, not the binary value: the double 1.005 lies slightly
// below the half, yet gives 1.01 at two decimals.
std::string FixedFromDigits(double value, int significant, int decimals)
{
    if (const char* special = SpecialText(value))
        return special;
    if (decimals < 0)
        decimals = 0;
    Digits d;
    if (value != 0)
        d = SignificantDigits(value, significant);
    else
        d.digits.assign(1, '0');

    // Keep the digits down to the last decimal, rounding the first dropped one half away from zero.
    int keep = d.exponent + 1 + decimals;
    // The value is below a tenth of the last decimal's unit, so it rounds to zero.
    if (keep < 0) {
        d.digits.assign(1, '0');
        d.exponent = 0;
    } else if (keep < static_cast<int>(d.digits.size())) {
        bool roundUp = d.digits[static_cast<size_t>(keep)] >= '5';
        d.digits.resize(static_cast<size_t>(keep));
        // The carry runs left through nines: 9.996 at two decimals keeps 999, which becomes 1000
        // with exponent 1, giving 10.00. When keep is 0, as for 0.006, no digit is left to raise
        // and the inserted 1 stands alone, giving 0.01.
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
                d.digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++d.digits[static_cast<size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
        // Reached when keep is 0 and the first digit is under 5, as for 0.004 at two decimals.
        if (d.digits.empty()) {
            d.digits.assign(1, '0');
            d.exponent = 0;
        }
    }

    // Lay the digits out around the point.
    std::string integerPart;
    std::string fraction;
    const int count = static_cast<int>(d.digits.size());
    for (int position = 0; position < count; ++position) {
        int power = d.exponent - position;
        if (power >= 0)
            integerPart.push_back(d.digits[static_cast<size_t>(position)]);
        else
            fraction.push_back(d.digits[static_cast<size_t>(position)]);
    }
    // Places beyond the significant digits become zeros, so large values keep their magnitude.
    for (int power = d.exponent - count; power >= 0; --power)
        integerPart.push_back('0');
    if (d.exponent < -1)
        fraction.insert(0, static_cast<size_t>(-d.exponent - 1), '0');
    // The rounding above leaves at most this many decimals, so this pads and never cuts.
    fraction.resize(static_cast<size_t>(decimals), '0');
    size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? std::string(1, '0') : integerPart.substr(firstNonZero);

    // A negative value that rounds to nothing drops its sign: -0.001 at two decimals is 0.00.
    bool allZero = integerPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = d.negative && !allZero ? "-" : "";
    text += integerPart;
    if (decimals > 0) {
        text.push_back('.');
        text += fraction;
    }
    return text;
}

} // namespace

std::string Fixed(float value, int decimals) { return FixedFromDigits(value, 7, decimals); }
std::string Fixed(double value, int decimals) { return FixedFromDigits(value, 15, decimals); }

// nearbyint follows the current floating-point rounding mode; halves go to even under the default
// one.
double RoundHalfToEven(double value) { return std::nearbyint(value); }

} // namespace Vostrel::NumberFormat

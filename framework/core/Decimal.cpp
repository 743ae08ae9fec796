#include "framework/core/Decimal.h"

#include "framework/core/Exceptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Vostrel {
namespace {

constexpr UInt128 MaxMantissa = (static_cast<UInt128>(1) << 96) - 1;

UInt128 Pow10(int n)
{
    UInt128 value = 1;
    while (n-- > 0)
        value *= 10;
    return value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

Decimal::Decimal(int64_t value)
    : m_mantissa(value < 0 ? static_cast<UInt128>(-(static_cast<Int128>(value))) : static_cast<UInt128>(value)),
      m_negative(value < 0)
{
}

Decimal::Decimal(uint64_t value) : m_mantissa(value) {}

Decimal::Decimal(UInt128 mantissa, int scale, bool negative)
    : m_mantissa(mantissa), m_scale(static_cast<uint8_t>(scale)), m_negative(negative && mantissa != 0)
{
    if (mantissa > MaxMantissa || scale < 0 || scale > MaxScale)
        throw OverflowError("Value was either too large or too small for a Decimal.");
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    UInt128 mantissa = 0;
    int scale = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    bool rounding = false; // digits beyond what 96 bits hold after the point are rounded off
    bool roundUp = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (rounding) {
                continue;
            }
            UInt128 next = mantissa * 10 + static_cast<UInt128>(c - '0');
            if (next > MaxMantissa || (afterPoint && scale >= MaxScale)) {
                if (!afterPoint)
                    throw OverflowError("Value was either too large or too small for a Decimal.");
                rounding = true;
                roundUp = c >= '5';
                continue;
            }
            mantissa = next;
            if (afterPoint)
                ++scale;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == ',' && !afterPoint && anyDigit) {
            continue;
        } else {
            break;
        }
    }
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (!anyDigit || i != text.size())
        return std::nullopt;
    if (roundUp && mantissa < MaxMantissa)
        ++mantissa;
    return Decimal(mantissa, scale, negative);
}

Decimal Decimal::FromDouble(double value, int significant)
{
    if (!std::isfinite(value) || std::fabs(value) > 7.9228162514264337593543950335e28)
        throw OverflowError("Value was either too large or too small for a Decimal.");
    // The significant digits, then trailing zeros dropped.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant < 1 ? 0 : significant - 1, value);
    std::string digits;
    const char* p = buffer;
    bool negative = *p == '-';
    if (negative)
        ++p;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // value = digits x 10^(exponent - (digits - 1))
    int power = exponent - static_cast<int>(digits.size()) + 1;
    UInt128 mantissa = 0;
    for (char c : digits)
        mantissa = mantissa * 10 + static_cast<UInt128>(c - '0');
    int scale = 0;
    if (power >= 0) {
        mantissa *= Pow10(power);
    } else {
        scale = -power;
        while (scale > MaxScale) {
            UInt128 remainder = mantissa % 10;
            mantissa /= 10;
            if (remainder >= 5)
                ++mantissa;
            --scale;
        }
    }
    return Decimal(mantissa, scale, negative);
}

double Decimal::ToDouble() const
{
    double magnitude = static_cast<double>(m_mantissa) / std::pow(10.0, m_scale);
    return m_negative ? -magnitude : magnitude;
}

Int128 Decimal::RoundToInteger() const
{
    UInt128 divisor = Pow10(m_scale);
    UInt128 whole = m_mantissa / divisor;
    UInt128 remainder = m_mantissa % divisor;
    UInt128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (whole % 2) == 1))
        ++whole;
    Int128 result = static_cast<Int128>(whole);
    return m_negative ? -result : result;
}

std::string Decimal::ToString() const
{
    std::string digits;
    UInt128 value = m_mantissa;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    if (static_cast<int>(digits.size()) <= m_scale)
        digits.insert(0, static_cast<size_t>(m_scale) - digits.size() + 1, '0');
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, 1, '.');
    return m_negative ? "-" + digits : digits;
}

bool operator==(const Decimal& a, const Decimal& b)
{
    if (a.m_mantissa == 0 && b.m_mantissa == 0)
        return true;
    if (a.m_negative != b.m_negative)
        return false;
    // Bring both to the larger scale; 96 bits times 10^28 still fits in 128 bits only partly,
    // so compare by stripping trailing zeros instead.
    auto normalise = [](UInt128 mantissa, int scale) {
        while (scale > 0 && mantissa % 10 == 0) {
            mantissa /= 10;
            --scale;
        }
        return std::pair<UInt128, int>(mantissa, scale);
    };
    return normalise(a.m_mantissa, a.m_scale) == normalise(b.m_mantissa, b.m_scale);
}

} // namespace Vostrel

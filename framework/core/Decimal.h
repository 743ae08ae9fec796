#pragma once

// A 128-bit decimal number: a 96-bit unsigned integer, a sign and a scale of 0 to 28 decimal
// places, so 1.50 keeps its two places. It carries what the JSON reader finds in integers too big
// for 64 bits, and converts to the other number types with half-to-even rounding.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vostrel {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    Decimal(int64_t value);
    Decimal(uint64_t value);
    Decimal(int32_t value) : Decimal(static_cast<int64_t>(value)) {}
    // Throws OverflowError when the magnitude exceeds 96 bits or the scale is above 28.
    Decimal(UInt128 mantissa, int scale, bool negative);

    // Invariant text: blanks, a sign, digits with group commas, a point and decimals. A text that
    // does not read gives nothing; one too large throws OverflowError.
    static std::optional<Decimal> Parse(std::string_view text);
    // The double rounded to `digits` significant digits (15 for a double, 7 for a float), as
    // decimal conversions do; OverflowError beyond the decimal range or for NaN and the infinities.
    static Decimal FromDouble(double value, int digits = 15);

    UInt128 Mantissa() const { return m_mantissa; }
    int Scale() const { return m_scale; }
    bool IsNegative() const { return m_negative; }

    double ToDouble() const;
    // Rounded to an integer, a half to the even neighbour.
    Int128 RoundToInteger() const;
    // The digits it holds with its scale: "1.50", "-3", "0.001".
    std::string ToString() const;

    // Value equality: 1.5 equals 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    UInt128 m_mantissa = 0;
    uint8_t m_scale = 0;
    bool m_negative = false;
};

} // namespace Vostrel

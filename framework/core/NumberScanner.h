#pragma once

// The one reader of numbers and booleans written as invariant ("en-US") text, under both the
// throwing conversions of the data tree and the optional readers of configuration rows:
//   integers  blanks around, an optional sign, decimal digits only;
//   reals     as integers, plus group commas after a digit of the whole part, a point with
//             decimals and an exponent; the words NaN, Infinity and -Infinity only when asked;
//   booleans  "true" or "false" in any letter case, blanks around.
// A scan gives the value, or says whether the text does not read or reads out of range. Reals
// too small to hold read as zero; too large ones are out of range.

#include "framework/core/Decimal.h"

#include <limits>
#include <string_view>

namespace Vostrel::Data {

enum class ScanError { None, BadFormat, OutOfRange };

template <class T> struct Scanned {
    T value{};
    ScanError error = ScanError::None;
    bool Ok() const { return error == ScanError::None; }
};

enum class NamedReals { Reject, Accept };

// The text without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

// A whole number; out of range only far beyond 64 bits.
Scanned<Int128> ScanWhole(std::string_view text);
Scanned<double> ScanDouble(std::string_view text, NamedReals named = NamedReals::Reject);
// Rounded once, straight to single precision.
Scanned<float> ScanFloat(std::string_view text, NamedReals named = NamedReals::Reject);
Scanned<bool> ScanBoolean(std::string_view text);

// A whole number in T's range.
template <class T> Scanned<T> ScanInteger(std::string_view text)
{
    Scanned<Int128> whole = ScanWhole(text);
    if (!whole.Ok())
        return {T{}, whole.error};
    if (whole.value < static_cast<Int128>(std::numeric_limits<T>::min()) ||
        whole.value > static_cast<Int128>(std::numeric_limits<T>::max()))
        return {T{}, ScanError::OutOfRange};
    return {static_cast<T>(whole.value)};
}

} // namespace Vostrel::Data

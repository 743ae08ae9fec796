#pragma once

// Number texts in the invariant form the framework writes everywhere ("en-US" gives the same
// texts for these patterns): a point as decimal separator, no group separators.
//   General(v, p)   p significant digits; fixed notation unless the decimal exponent is below -4
//                   or not below p, then a mantissa, "E", a sign and at least two exponent digits
//                   (1E+20, 1E-05); trailing zeros and a bare point are dropped. Zero is "0".
//   ToText(float)   the default text of a float: General(v, 7). ToText(double): General(v, 15).
//   RoundTrip(v)    7 significant digits for a float (15 for a double) when that text reads back
//                   to the same value, else 9 (17).
//   Fixed(v, n)     exactly n decimals, after writing the value with 7 significant digits for a
//                   float (15 for a double) and rounding that decimal text half away from zero,
//                   as the "0.000"-style patterns do.
// NaN and the infinities are "NaN", "Infinity" and "-Infinity" in every form.

#include <cstdint>
#include <string>

namespace Vostrel::NumberFormat {

std::string General(double value, int precision);
std::string ToText(float value);
std::string ToText(double value);
std::string RoundTrip(float value);
std::string RoundTrip(double value);
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

// Rounds to the nearest integer, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfToEven(double value);

} // namespace Vostrel::NumberFormat

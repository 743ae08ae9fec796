#pragma once

// Reading numbers and booleans from the texts that configuration rows and properties hold. The
// rules are those of the "en-US" culture, which the game fixes at start-up, so a device set to
// another language reads the same values:
//   integers  white space around, an optional leading sign, decimal digits only;
//   reals     as integers, plus thousands commas in the whole part, a decimal point and an exponent;
//   booleans  "true" or "false" in any letter case, white space around.
// Anything else, or a value out of range, reads as nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vostrel::Data {

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

} // namespace Vostrel::Data

#pragma once

// Reading numbers and booleans from the texts that configuration rows and properties hold, by the
// "en-US" rules the game fixes at start-up (framework/core/NumberScanner.h), so a device set to
// another language reads the same values. A text that does not read, or reads out of range, gives
// nothing.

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

#include "framework/data/NumberParsing.h"

#include "framework/core/NumberScanner.h"

namespace Vostrel::Data {
namespace {

template <class T> std::optional<T> Optional(const Scanned<T>& scanned)
{
    return scanned.Ok() ? std::optional<T>(scanned.value) : std::nullopt;
}

} // namespace

std::optional<int32_t> ParseInt32(std::string_view text) { return Optional(ScanInteger<int32_t>(text)); }

std::optional<int64_t> ParseInt64(std::string_view text) { return Optional(ScanInteger<int64_t>(text)); }

std::optional<double> ParseDouble(std::string_view text) { return Optional(ScanDouble(text)); }

std::optional<float> ParseFloat(std::string_view text) { return Optional(ScanFloat(text)); }

std::optional<bool> ParseBool(std::string_view text) { return Optional(ScanBoolean(text)); }

} // namespace Vostrel::Data

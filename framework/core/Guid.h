#pragma once

// A 128-bit unique identifier, written in the usual hyphenated lower-case form
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx". The default value is the empty (all-zero) identifier.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Vostrel {

class Guid {
public:
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<uint8_t, 16>& bytes) : m_bytes(bytes) {}
    static constexpr Guid Empty() { return Guid(); }

    const std::array<uint8_t, 16>& Bytes() const { return m_bytes; }
    std::string ToString() const
    {
        char text[37];
        const auto& b = m_bytes;
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                      b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
        return text;
    }
    friend bool operator==(const Guid& a, const Guid& b) = default;

private:
    std::array<uint8_t, 16> m_bytes{};
};

} // namespace Vostrel

#pragma once

// SHA-256 digests, for the content hashes of bundle manifests and checked downloads.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine::ContentHash {

// The digest as 64 lowercase hexadecimal characters.
std::string Sha256Hex(std::span<const uint8_t> bytes);
std::string Sha256Hex(std::string_view text);

// Incremental form, for data that arrives in parts.
class Sha256 {
public:
    Sha256();
    void Update(std::span<const uint8_t> bytes);
    std::string FinishHex();

private:
    void Block(const uint8_t* block);
    uint32_t m_state[8];
    uint8_t m_buffer[64];
    size_t m_buffered = 0;
    uint64_t m_length = 0;
};

} // namespace Engine::ContentHash

#pragma once

// SHA-256 digests, for the content hashes of bundle manifests and checked downloads. Where the
// processor has the SHA extensions, blocks are hashed with them; the portable path, kept beside it,
// gives the same digests and is what the tests hold the fast one to.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine::ContentHash {

// The digest as 64 lowercase hexadecimal characters.
std::string Sha256Hex(std::span<const uint8_t> bytes);
std::string Sha256Hex(std::string_view text);

// A quick 64-bit checksum, to tell bytes already hashed from others. It catches accidents (a file
// changed since), not a forger: outside data is vouched for by its SHA-256 digest.
uint64_t Checksum64(std::span<const uint8_t> bytes);

// True when this processor hashes with its SHA extensions.
bool HasSha256Instructions();

// Incremental form, for data that arrives in parts.
class Sha256 {
public:
    enum class Path { Fastest, Portable };
    explicit Sha256(Path path = Path::Fastest);
    void Update(std::span<const uint8_t> bytes);
    std::string FinishHex();

private:
    void Blocks(const uint8_t* blocks, size_t count);
    bool m_fast;
    uint32_t m_state[8];
    uint8_t m_buffer[64];
    size_t m_buffered = 0;
    uint64_t m_length = 0;
};

} // namespace Engine::ContentHash

/*
 * Computes SHA-256 digests, whole or in parts, and a separate quick 64-bit checksum. Update
 * gathers bytes into 64-byte blocks, Blocks passes them to one of two interchangeable
 * compressions, and FinishHex sends the padding through Update before printing the state. The
 * constructor settles which compression an object uses, from a processor query that runs once. The
 * checksum uses none of the digest's state.
 */
#include "engine/resources/ContentHash.h"

#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace Engine::ContentHash {
namespace {

// The round constants, in round order. The fast path loads them four at a time from K + 4 * step,
// so they must stay contiguous.
constexpr uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// The finaliser of a well-known 64-bit mixer: every input bit reaches every output bit.
constexpr uint64_t Mix(uint64_t x)
{
    // Each step can be undone (a shift folded in, or a product with an odd number), so different
    // inputs never give the same output. Zero maps to zero.
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// Builds the word lowest byte first, so the result does not depend on the host's byte order or on
// alignment: bytes 01 02 followed by zeros give 0x0201. It reads exactly 8 bytes.
uint64_t LoadWord(const uint8_t* p)
{
    uint64_t word = 0;
    for (int i = 0; i < 8; ++i)
        word |= uint64_t(p[i]) << (8 * i);
    return word;
}

// The portable compression of one 64-byte block into the state.
void PortableBlock(uint32_t* state, const uint8_t* p)
{
    uint32_t w[64];
    // The block's words are big-endian: bytes 61 62 63 80 become 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The shift runs from h upwards so that each variable takes its neighbour's old value; e
        // needs d before d is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the state it started from, wrapping at 32 bits; the next
    // block continues from the sum.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

#if defined(__x86_64__)

bool DetectShaInstructions()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    // Both flags are taken from c before the second query overwrites it. All three features are
    // needed, since ShaInstructionBlocks is compiled for all three.
    const bool ssse3 = (c & (1u << 9)) != 0, sse41 = (c & (1u << 19)) != 0;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return ssse3 && sse41 && (b & (1u << 29)) != 0;
}

// The same compression with the processor's SHA instructions, over `count` blocks. The state is
// held as the two halves the instructions work on (ABEF and CDGH); each step of four rounds adds
// the round constants to four schedule words, and the schedule for the step after next is made
// from the four words of the last four steps.
__attribute__((target("sha,sse4.1,ssse3"))) void ShaInstructionBlocks(uint32_t* state, const uint8_t* p, size_t count)
{
    // Reverses the bytes inside each 32-bit lane, the vector form of the big-endian load in
    // PortableBlock.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // Names of state vectors list the lanes from highest to lowest: a b c d in memory becomes C D
    // A B here. The align and the blend below then regroup the two vectors into ABEF and CDGH.
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; count > 0; --count, p += 64) {
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        __m128i w[4];
        for (int step = 0; step < 16; ++step) {
            __m128i& now = w[step % 4];
            if (step < 4)
                now = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * step)), byteSwap);
            __m128i words = _mm_add_epi32(now, _mm_loadu_si128(reinterpret_cast<const __m128i*>(K + 4 * step)));
            // Two rounds turn the old ABEF into the new CDGH, so the result goes into the other
            // variable and the roles swap. The second call takes the upper two words, moved down
            // by 0x0E, and swaps them back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
            if (step >= 3 && step <= 14) {
                __m128i& next = w[(step + 1) % 4];
                // At step 3, now holds w12 to w15 and next holds w0 to w3 already put through
                // msg1. Adding w9 to w12 and applying msg2 makes w16 to w19 for step 4. This must
                // precede the msg1 below, which overwrites the previous step's words read here.
                next = _mm_add_epi32(next, _mm_alignr_epi8(now, w[(step + 3) % 4], 4));
                next = _mm_sha256msg2_epu32(next, now);
            }
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
            if (step >= 1 && step <= 12) {
                __m128i& before = w[(step + 3) % 4];
                before = _mm_sha256msg1_epu32(before, now);
            }
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    // Undoes the regrouping, so that the state in memory is a to h again, as PortableBlock expects
    // it.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

#else

// With this answer m_fast stays false, so Blocks never reaches the empty function below, which is
// there only for it to compile.
bool DetectShaInstructions() { return false; }
void ShaInstructionBlocks(uint32_t*, const uint8_t*, size_t) {}

#endif

} // namespace

bool HasSha256Instructions()
{
    static const bool has = DetectShaInstructions();
    return has;
}

Sha256::Sha256(Path path)
    : m_fast(path == Path::Fastest && HasSha256Instructions()), m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19},
      m_buffer{}
{
}

void Sha256::Blocks(const uint8_t* blocks, size_t count)
{
    // Both ways take whole blocks only and carry m_state from one to the next; a count of zero
    // changes nothing.
    if (m_fast) {
        ShaInstructionBlocks(m_state, blocks, count);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        PortableBlock(m_state, blocks + 64 * i);
}

void Sha256::Update(std::span<const uint8_t> bytes)
{
    m_length += bytes.size();
    size_t i = 0;
    if (m_buffered > 0) {
        // Tops up a partial block first. With 60 bytes held and 10 arriving, 4 complete the block
        // and the other 6 start the next one. Fewer than 64 bytes are held whenever Update
        // returns.
        size_t take = std::min(bytes.size(), 64 - m_buffered);
        std::memcpy(m_buffer + m_buffered, bytes.data(), take);
        m_buffered += take;
        i = take;
        if (m_buffered < 64)
            return;
        Blocks(m_buffer, 1);
        m_buffered = 0;
    }
    const size_t whole = (bytes.size() - i) / 64;
    Blocks(bytes.data() + i, whole);
    i += 64 * whole;
    if (i < bytes.size()) {
        m_buffered = bytes.size() - i;
        std::memcpy(m_buffer, bytes.data() + i, m_buffered);
    }
}

// Call it once, after the last Update: the padding is hashed into m_state, which is not put back.
std::string Sha256::FinishHex()
{
    uint64_t bits = m_length * 8;
    uint8_t pad[72] = {0x80};
    // Pads to 8 bytes short of a block end. With 3 bytes held that is 53, filling one block; with
    // 60 it is also 60, running into a second. The longest case, 56 held, gives 64 + 8 and fills
    // pad exactly.
    size_t padLength = (m_buffered < 56 ? 56 : 120) - m_buffered;
    for (int i = 0; i < 8; ++i)
        pad[padLength + size_t(i)] = uint8_t(bits >> (56 - 8 * i));
    // Update counts the padding as data too, so the message length is saved around it; bits was
    // computed before for the same reason.
    uint64_t keep = m_length;
    Update(std::span<const uint8_t>(pad, padLength + 8));
    m_length = keep;
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (uint32_t word : m_state)
        for (int shift = 28; shift >= 0; shift -= 4)
            out.push_back(hex[(word >> shift) & 0xF]);
    return out;
}

std::string Sha256Hex(std::span<const uint8_t> bytes)
{
    Sha256 h;
    h.Update(bytes);
    return h.FinishHex();
}

uint64_t Checksum64(std::span<const uint8_t> bytes)
{
    // Four independent lanes of multiply and rotate over 32-byte strides, folded at the end.
    constexpr uint64_t Prime = 0x9e3779b97f4a7c15ULL;
    // Different starting values make equal words in different lanes count differently.
    uint64_t lanes[4] = {Prime, Prime ^ 1, Prime ^ 2, Prime ^ 3};
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 32; p += 32, left -= 32)
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t x = lanes[lane] + LoadWord(p + 8 * lane) * 0xc2b2ae3d27d4eb4fULL;
            lanes[lane] = ((x << 31) | (x >> 33)) * Prime;
        }
    uint8_t tail[32] = {};
    if (left > 0)
        std::memcpy(tail, p, left);
    // The length tells apart inputs whose zero-filled tails match: three bytes, and the same three
    // followed by a zero, start from Mix(3) and Mix(4).
    uint64_t h = Mix(bytes.size());
    for (int lane = 0; lane < 4; ++lane)
        h = Mix(h ^ lanes[lane] ^ LoadWord(tail + 8 * lane));
    return h;
}

std::string Sha256Hex(std::string_view text)
{
    // Hashes the characters as raw bytes, without a terminator.
    return Sha256Hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace Engine::ContentHash

/*
 * Decodes from the lead byte on: DecodeOne checks one sequence and reports its length, and Decode
 * either steps past it or marks one bad byte and tries the next.
 */
#include "engine/core/Utf8.h"

namespace Engine::Utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point of the sequence at `i` and its length, or a length of 0 when it is malformed.
char32_t DecodeOne(std::string_view text, size_t i, size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    length = 0;
    size_t extra = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // Refuses a sequence cut off by the end: E2 82 alone has i = 0, extra = 2 and size 2.
    if (i + extra >= text.size())
        return 0;
    for (size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(c))
            return 0;
        // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (c & 0x3F);
    }
    // E0 80 80 comes to 0, under 0x800, and F4 90 80 80 to 0x110000; both are refused.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    length = extra + 1;
    return code;
}

} // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        char32_t code = DecodeOne(text, i, length);
        // The length marks failure, not the code: a zero byte is a valid code point 0 of length 1.
        if (length == 0) {
            out.push_back(InvalidByte);
            ++i;
            continue;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

} // namespace Engine::Utf8

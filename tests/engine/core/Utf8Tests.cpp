#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr char32_t Bad = Utf8::InvalidByte;

// Well-formed sequences of every length decode to their code points; each byte of a malformed
// one (stray continuation, truncated, overlong, surrogate, past U+10FFFF, never a lead) is one
// InvalidByte, and decoding goes on with the next byte.
TEST(Utf8, DecodesCodePointsAndCountsEveryBadByteOnce)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"two bytes", "\xD0\x9F\xD1\x80", U"\u041F\u0440"},
        {"three bytes", "\xE3\x83\x89", U"\u30C9"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', Bad, U'b'}},
        {"truncated at the end", "a\xE3\x83", {U'a', Bad, Bad}},
        {"truncated before ascii",
         "\xE3\x83"
         "A",
         {Bad, Bad, U'A'}},
        {"overlong slash", "\xC0\xAF", {Bad, Bad}},
        {"overlong three bytes", "\xE0\x80\xAF", {Bad, Bad, Bad}},
        {"surrogate", "\xED\xA0\x80", {Bad, Bad, Bad}},
        {"past the last code point", "\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}},
        {"never a lead byte", "\xFF\xFE", {Bad, Bad}},
        {"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"empty", "", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.name;
}

} // namespace

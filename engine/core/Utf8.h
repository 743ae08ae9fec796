#pragma once

// UTF-8 text to code points. A byte that does not start a well-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a value past U+10FFFF) turns
// into one InvalidByte and decoding goes on at the next byte, so every bad byte is counted once
// and nothing is skipped silently.

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Outside the Unicode range, so no font has a glyph for it.
constexpr char32_t InvalidByte = 0x110000;

std::u32string Decode(std::string_view text);

} // namespace Engine::Utf8

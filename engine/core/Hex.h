#pragma once

// Hexadecimal digits, as percent-escapes and colour codes write them.

namespace Engine::Hex {

// The value of one hexadecimal digit, either case; -1 for any other character.
constexpr int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace Engine::Hex

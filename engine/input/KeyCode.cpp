/*
 * Turns a key's name, in upper or lower case, into a KeyCode. A single letter or digit is tried
 * first, then F1 to F12, then a table of words in which some keys have two names; a name that fits
 * none of them gives nullopt.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine {

std::optional<KeyCode> KeyCodeFromName(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1) {
        char c = lower[0];
        // The cast needs KeyCode to give letters and digits their lowercase ASCII values: "A"
        // becomes 'a', 97.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            return static_cast<KeyCode>(c);
    }
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f' &&
        std::isdigit(static_cast<unsigned char>(lower[1]))) {
        // The digit check above means stoi has a number to read and cannot throw. "f12" gives F1 +
        // 11, so F1 to F12 must be consecutive; "f13" falls through to the table.
        int n = std::stoi(lower.substr(1));
        if (n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    static const std::pair<const char*, KeyCode> names[] = {
        {"escape", KeyCode::Escape},       {"back", KeyCode::Escape},           {"space", KeyCode::Space},
        {"return", KeyCode::Return},       {"enter", KeyCode::Return},          {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},         {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},        {"right", KeyCode::RightArrow},
        {"leftshift", KeyCode::LeftShift}, {"rightshift", KeyCode::RightShift}, {"leftcontrol", KeyCode::LeftControl},
        {"menu", KeyCode::Menu},
    };
    for (const auto& [text, code] : names)
        if (lower == text)
            return code;
    return std::nullopt;
}

} // namespace Engine

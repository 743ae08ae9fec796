#pragma once

// Rich-text markup for log tags: colours by the engine's rich-text colour names, bold, italics.

#include <string>

namespace Vostrel::Publishing {

enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};

class StringLoggingExtensions {
public:
    // "<color=NAME>message</color>" with the colour's name.
    static std::string Colored(const std::string& message, Colors color);
    static std::string Bold(const std::string& message) { return "<b>" + message + "</b>"; }
    static std::string Italics(const std::string& message) { return "<i>" + message + "</i>"; }
};

// The version of the game's content bundles.
struct WeppCurrentBundleVersion {
    static constexpr const char* version = "1.0.2";
};

} // namespace Vostrel::Publishing

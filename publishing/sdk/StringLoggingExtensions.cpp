/*
 * Wraps a log message in a rich-text colour tag, using the enum value as an index into a table of
 * names.
 */
#include "publishing/sdk/StringLoggingExtensions.h"

#include <array>

namespace Vostrel::Publishing {

std::string StringLoggingExtensions::Colored(const std::string& message, Colors color)
{
    // The order must match Colors exactly, since the value is the index: red is 16 and picks
    // "red".
    static constexpr std::array<const char*, 21> names = {
        "aqua",    "black",  "blue", "brown", "cyan",   "darkblue", "fuchsia", "green", "grey",  "lightblue", "lime",
        "magenta", "maroon", "navy", "olive", "purple", "red",      "silver",  "teal",  "white", "yellow"};
    // A negative value becomes a huge unsigned index, so the single upper-bound test below also
    // sends it to white.
    const auto index = static_cast<size_t>(color);
    const char* name = index < names.size() ? names[index] : "white";
    return std::string("<color=") + name + ">" + message + "</color>";
}

} // namespace Vostrel::Publishing

#pragma once

// The game's localized texts in the current language. Until the localization tables are loaded
// by the localization module, a key reads as itself, so callers always get a printable text.

#include <string>

namespace Quorvane {

class GameLocalization {
public:
    static std::string Get(const std::string& key) { return key; }
};

} // namespace Quorvane

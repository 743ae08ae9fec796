#pragma once

// The player's language: the one stored under "WeppLanguageSetting_SAVEKEY" (a WeppLanguage
// member name, written when the player chooses), or the first time the device's language. It
// selects the matching column of the localization table. Class-wide state, main thread only.

#include "engine/core/Application.h"
#include "studio/core/WeppIds.h"

#include <string>

namespace Quorvane {

class WeppLanguageSetting {
public:
    static constexpr const char* SAVEKEY = "WeppLanguageSetting_SAVEKEY";

    static Game::WeppLanguage Language() { return m_Language; }
    // The localization column of a language ("language_fr"); "language_en" for any value
    // without a column.
    static std::string GetLanguageName(Game::WeppLanguage language);
    static Game::WeppLanguage GetDeviceLanguage();

    // Selects the stored language, or the device's, once the table answers; until then (a failed
    // load) every call tries again. A stored name that is no language reads as English, logged.
    static void LoadLanguage();
    // Stores the choice and selects its column.
    static void SetLanguage(Game::WeppLanguage language);

    // The language a device text begins with, among the first `count` entries of the device
    // table (zh_CN, ja, ko, zh_TW, zh_HK, ru, fr, it, de, es, pt); English when none matches.
    static Game::WeppLanguage LanguageOfDeviceText(const std::string& text, int count);

    // The engine's system language as a game language; English for one the game has not.
    static Game::WeppLanguage LanguageOfSystem(Engine::SystemLanguage language);

    // Back to English and not loaded, as a new process starts.
    static void Reset();

private:
    static inline Game::WeppLanguage m_Language = Game::WeppLanguage::English;
    static inline bool m_LanguageLoaded = false;
};

} // namespace Quorvane
